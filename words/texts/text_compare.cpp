// Comparisons of two texts. The deeper text is the left-hand side; both
// are consumed and the answer takes the deeper slot, except for the words
// that keep the deeper text and put their answer above it.
#include <cstdint>
#include <cstring>

#include "core/stacks.h"
#include "core/text.h"
#include "core/word_registry.h"
#include "words/texts/text_word_support.h"
#include "words/texts/text_words.h"

using namespace textwords;

namespace {

bool folded_equal(const Text* a, const Text* b) {
  if (a[0] != b[0]) return false;
  for (int i = 1; i <= a[0]; ++i)
    if (up(a[i]) != up(b[i])) return false;
  return true;
}

// ( a b -- f ) for a test of a and b.
template <typename Test>
void two_texts(Test test) {
  if (!holds(2)) return;
  answer_two(test(stk(morenow - 1), top()));
}

// ( a b -- f ) for a relation on the three-way order of a against b.
template <typename Relation>
void ordered(int (*order)(const Text*, const Text*), Relation rel) {
  if (!holds(2)) return;
  answer_two(rel(order(stk(morenow - 1), top())));
}

// ( a b -- n ): "1", "0" or "-1".
void three_way(int (*order)(const Text*, const Text*)) {
  if (!holds(2)) return;
  const int r = order(stk(morenow - 1), top());
  pop_text();
  pop_text();
  tostk(r);
}

bool txt_equal(const Text* a, const Text* b) { return texts_equal(a, b) != 0; }
bool cf_equal(const Text* a, const Text* b) { return folded_equal(a, b); }
bool spfree(const Text* a, const Text* b) { return except_blanks_equals(a, b) != 0; }
bool cf_spfree(const Text* a, const Text* b) { return cf_except_blanks_equals(a, b) != 0; }

}  // namespace

void RIDEREVURtxtequal() { two_texts(txt_equal); }
void RIDEREVURnot_txtequal() {
  two_texts([](const Text* a, const Text* b) { return !txt_equal(a, b); });
}
void RIDEREVURcfequal() { two_texts(cf_equal); }
void RIDEREVURnot_cfequal() {
  two_texts([](const Text* a, const Text* b) { return !cf_equal(a, b); });
}
void RIDEREVURtxtequal_spfree() { two_texts(spfree); }
void RIDEREVURnot_txtequal_spfree() {
  two_texts([](const Text* a, const Text* b) { return !spfree(a, b); });
}
void RIDEREVURcfequal_spfree() { two_texts(cf_spfree); }
void RIDEREVURnot_cfequal_spfree() {
  two_texts([](const Text* a, const Text* b) { return !cf_spfree(a, b); });
}
void RIDEREVUReq() { two_texts(cf_spfree); }

// ( a b -- "y" ) when the folded, blank-free test holds; otherwise
// ( a b -- a "n" ): only b goes.
void RIDEREVURteq() {
  if (!holds(2)) return;
  if (cf_spfree(stk(morenow - 1), top())) {
    answer_two(true);
  } else {
    pop_text();
    push_truth(false);
  }
}

// ( a b -- f ): a begins with b, case counting; every text begins with the
// empty text.
void RIDEREVUReqstart() {
  two_texts([](const Text* a, const Text* b) {
    if (b[0] > a[0]) return false;
    return std::memcmp(a + 1, b + 1, b[0]) == 0;
  });
}

// ( t c -- t f ): the last character of t against the first of c.
void RIDEREVURlastchareq() {
  if (!holds(2)) return;
  const Text* t = stk(morenow - 1);
  const Text* c = top();
  const bool same = t[0] != 0 && c[0] != 0 && t[t[0]] == c[1];
  pop_text();
  push_truth(same);
}

// ( t s -- t f ): the blank-trimmed s, folded, ends the blank-trimmed t.
void RIDEREVURhassuffix() {
  if (!holds(2)) return;
  const bool yes = cf_except_blanks_equal_suffix(stk(morenow - 1), top()) != 0;
  pop_text();
  push_truth(yes);
}

void RIDEREVURtxtgreater() {
  ordered(ASCIItxtcompare, [](int r) { return r > 0; });
}
void RIDEREVURtxtlessthan() {
  ordered(ASCIItxtcompare, [](int r) { return r < 0; });
}
void RIDEREVURtxtgtorequal() {
  ordered(ASCIItxtcompare, [](int r) { return r >= 0; });
}
void RIDEREVURtxtltorequal() {
  ordered(ASCIItxtcompare, [](int r) { return r <= 0; });
}
void RIDEREVURtxtcompare() { three_way(ASCIItxtcompare); }
void RIDEREVURcfgreater() {
  ordered(ASCIIcfcompare, [](int r) { return r > 0; });
}
void RIDEREVURcflessthan() {
  ordered(ASCIIcfcompare, [](int r) { return r < 0; });
}
void RIDEREVURcfgtorequal() {
  ordered(ASCIIcfcompare, [](int r) { return r >= 0; });
}
void RIDEREVURcfltorequal() {
  ordered(ASCIIcfcompare, [](int r) { return r <= 0; });
}
void RIDEREVURcfcompare() { three_way(ASCIIcfcompare); }

namespace {
const WordBinding bind_txtequal("txtequal", RIDEREVURtxtequal);
const WordBinding bind_not_txtequal("not_txtequal", RIDEREVURnot_txtequal);
const WordBinding bind_cfequal("cfequal", RIDEREVURcfequal);
const WordBinding bind_not_cfequal("not_cfequal", RIDEREVURnot_cfequal);
const WordBinding bind_txtequal_spfree("txtequal_spfree", RIDEREVURtxtequal_spfree);
const WordBinding bind_not_txtequal_spfree("not_txtequal_spfree", RIDEREVURnot_txtequal_spfree);
const WordBinding bind_cfequal_spfree("cfequal_spfree", RIDEREVURcfequal_spfree);
const WordBinding bind_not_cfequal_spfree("not_cfequal_spfree", RIDEREVURnot_cfequal_spfree);
const WordBinding bind_eq("eq", RIDEREVUReq);
const WordBinding bind_teq("teq", RIDEREVURteq);
const WordBinding bind_eqstart("eqstart", RIDEREVUReqstart);
const WordBinding bind_lastchareq("lastchareq", RIDEREVURlastchareq);
const WordBinding bind_hassuffix("hassuffix", RIDEREVURhassuffix);
const WordBinding bind_txtgreater("txtgreater", RIDEREVURtxtgreater);
const WordBinding bind_txtlessthan("txtlessthan", RIDEREVURtxtlessthan);
const WordBinding bind_txtgtorequal("txtgtorequal", RIDEREVURtxtgtorequal);
const WordBinding bind_txtltorequal("txtltorequal", RIDEREVURtxtltorequal);
const WordBinding bind_txtcompare("txtcompare", RIDEREVURtxtcompare);
const WordBinding bind_cfgreater("cfgreater", RIDEREVURcfgreater);
const WordBinding bind_cflessthan("cflessthan", RIDEREVURcflessthan);
const WordBinding bind_cfgtorequal("cfgtorequal", RIDEREVURcfgtorequal);
const WordBinding bind_cfltorequal("cfltorequal", RIDEREVURcfltorequal);
const WordBinding bind_cfcompare("cfcompare", RIDEREVURcfcompare);
}  // namespace
