// Truth values are the one-character texts "y" and "n"; only the text "y"
// itself is true. Every answer is a fresh text, except that `not` and
// `and` may write into a one-character operand.
#include <cstdint>

#include "core/stacks.h"
#include "core/text.h"
#include "core/word_registry.h"
#include "words/texts/text_word_support.h"
#include "words/texts/text_words.h"

using namespace textwords;

namespace {

// ( f1 f2 -- f ) and ( f1 f2 f3 -- f ) with fresh answers.
template <typename Logic>
void two_truths(Logic logic) {
  if (!holds(2)) return;
  const bool r = logic(is_true(stk(morenow - 1)), is_true(top()));
  answer_two(r);
}

template <typename Logic>
void three_truths(Logic logic) {
  if (!holds(3)) return;
  const bool r = logic(is_true(stk(morenow - 2)), is_true(stk(morenow - 1)), is_true(top()));
  pop_text();
  answer_two(r);
}

}  // namespace

void RIDEREVURyes() { push_truth(true); }
void RIDEREVURno() { push_truth(false); }

// A one-character text turns round in its own allocation ("y" to "n",
// anything else to "y"); any other text becomes a fresh "y".
void RIDEREVURnot() {
  if (!holds(1)) return;
  Text* t = top();
  if (t[0] == 1) {
    t[1] = t[1] == 'y' ? 'n' : 'y';
  } else {
    const uint8_t y = 'y';
    rebuild(morenow, &y, 1);
  }
}

// The answer goes into f1's own allocation when f1 has one character.
void RIDEREVURand() {
  if (!holds(2)) return;
  Text* f1 = stk(morenow - 1);
  const bool r = is_true(f1) && is_true(top());
  if (f1[0] == 1) {
    f1[1] = r ? 'y' : 'n';
    pop_text();
  } else {
    answer_two(r);
  }
}

void RIDEREVURorr() {
  two_truths([](bool a, bool b) { return a || b; });
}
void RIDEREVURxor() {
  two_truths([](bool a, bool b) { return a != b; });
}
void RIDEREVURtripleand() {
  three_truths([](bool a, bool b, bool c) { return a && b && c; });
}
void RIDEREVURtripleorr() {
  three_truths([](bool a, bool b, bool c) { return a || b || c; });
}

namespace {
const WordBinding bind_yes("yes", RIDEREVURyes);  // also `y`
const WordBinding bind_no("no", RIDEREVURno);     // also `n`
const WordBinding bind_not("not", RIDEREVURnot);
const WordBinding bind_and("and", RIDEREVURand);
const WordBinding bind_orr("orr", RIDEREVURorr);
const WordBinding bind_xor("xor", RIDEREVURxor);
const WordBinding bind_tripleand("tripleand", RIDEREVURtripleand);
const WordBinding bind_tripleorr("tripleorr", RIDEREVURtripleorr);
}  // namespace
