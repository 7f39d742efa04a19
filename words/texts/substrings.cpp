// Cutting, deleting, inserting and overwriting pieces of a text. A result
// of `insert` over 250 characters is refused; a position below 1 for
// `insert` and `overwrite` leaves the text as it is.
#include <cstdint>
#include <cstring>

#include "core/stacks.h"
#include "core/text.h"
#include "core/word_registry.h"
#include "words/texts/text_rules.h"
#include "words/texts/text_word_support.h"
#include "words/texts/text_words.h"

using namespace textwords;

namespace {

// ( t pos count -- rest [part] ): rest is t without the piece; it takes
// t's slot, and part goes above it when asked for. A request that leaves
// nothing valid keeps t as it was.
void cut_piece(bool keep_part) {
  if (!holds(3)) return;
  const int32_t count = fromstk();
  const int32_t pos = fromstk();
  const Text* t = top();
  const int L = t[0];
  int first = 0, n = 0;
  if (!piece_bounds(L, pos, count, first, n)) return;
  uint8_t part[256], rest[256];
  std::memcpy(part, t + first, static_cast<size_t>(n));
  std::memcpy(rest, t + 1, static_cast<size_t>(first - 1));
  std::memcpy(rest + first - 1, t + first + n, static_cast<size_t>(L - (first - 1) - n));
  rebuild(morenow, rest, L - n);
  if (keep_part) push_bytes(part, n);
}

}  // namespace

void RIDEREVURsubstr() { cut_piece(true); }
void RIDEREVURdell() { cut_piece(false); }

// ( t s pos -- t' ): s goes in front of character pos. Position L + 1 is no
// position of t, so nothing is appended and nothing enters an empty text.
void RIDEREVURinsert() {
  if (!holds(3)) return;
  const int32_t pos = fromstk();
  const Text* s = top();
  const Text* t = stk(morenow - 1);
  const int L = t[0], Ls = s[0];
  if (pos < 1 || pos > L || L + Ls > BUILD_LIMIT) {
    pop_text();
    return;
  }
  uint8_t joined[256];
  std::memcpy(joined, t + 1, static_cast<size_t>(pos - 1));
  std::memcpy(joined + pos - 1, s + 1, static_cast<size_t>(Ls));
  std::memcpy(joined + pos - 1 + Ls, t + pos, static_cast<size_t>(L - pos + 1));
  pop_text();
  rebuild(morenow, joined, L + Ls);
}

// ( t s pos -- t' ): in place, never past the end of t.
void RIDEREVURoverwrite() {
  if (!holds(3)) return;
  const int32_t pos = fromstk();
  const Text* s = top();
  Text* t = stk(morenow - 1);
  const int L = t[0];
  if (pos >= 1 && pos <= L) {
    const int last = pos + s[0] - 1 < L ? pos + s[0] - 1 : L;
    for (int p = pos; p <= last; ++p) t[p] = s[p - pos + 1];
  }
  pop_text();
}

namespace {
const WordBinding bind_substr("substr", RIDEREVURsubstr);
const WordBinding bind_dell("dell", RIDEREVURdell);
const WordBinding bind_insert("insert", RIDEREVURinsert);
const WordBinding bind_overwrite("overwrite", RIDEREVURoverwrite);
}  // namespace
