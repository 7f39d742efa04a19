// Builders join, pad and cut texts, none beyond 250 characters; the suffix
// words cut a file-name suffix; `hex2dec` reads a hexadecimal text.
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

// ( a b -- ab ): a is cut to 250 first and keeps all of that; b gets what
// room is left.
void concat_top_two() {
  const Text* a = stk(morenow - 1);
  const Text* b = top();
  int la = a[0] > BUILD_LIMIT ? BUILD_LIMIT : a[0];
  int lb = b[0] > BUILD_LIMIT ? BUILD_LIMIT : b[0];
  if (la + lb > BUILD_LIMIT) lb = BUILD_LIMIT - la;
  uint8_t joined[256];
  std::memcpy(joined, a + 1, static_cast<size_t>(la));
  std::memcpy(joined + la, b + 1, static_cast<size_t>(lb));
  pop_text();
  rebuild(morenow, joined, la + lb);
}

}  // namespace

void RIDEREVURconcat() {
  if (!holds(2)) return;
  concat_top_two();
}

// ( n -- t ): n blanks, at most 250; a count below 1 gives the empty text.
void RIDEREVURmakebl() {
  if (!holds(1)) return;
  int32_t n = fromstk();
  if (n > BUILD_LIMIT) n = BUILD_LIMIT;
  if (n < 0) n = 0;
  uint8_t blanks[BUILD_LIMIT];
  std::memset(blanks, ' ', sizeof blanks);
  push_bytes(blanks, n);
}

// ( t w -- t' ): blanks on the left up to the width w (at most 250).
void RIDEREVURalignr() {
  if (!holds(2)) return;
  int32_t w = fromstk();
  if (w > BUILD_LIMIT) w = BUILD_LIMIT;
  const Text* t = top();
  const int L = t[0];
  if (L >= w) return;
  uint8_t padded[256];
  std::memset(padded, ' ', static_cast<size_t>(w - L));
  std::memcpy(padded + (w - L), t + 1, static_cast<size_t>(L));
  rebuild(morenow, padded, w);
}

// ( t n -- t' ): only the length byte changes; a negative limit empties
// the text.
void RIDEREVURsetmaxlen() {
  if (!holds(2)) return;
  const int32_t n = fromstk();
  Text* t = top();
  if (t[0] > n) t[0] = static_cast<uint8_t>(n < 0 ? 0 : n);
}

void RIDEREVURrmsuffix() {
  if (!holds(1)) return;
  Text* t = top();
  t[0] = static_cast<uint8_t>(suffix_cut_length(t));
}

// ( name suf -- name' ): the name loses its suffix, then gets suf. A name
// that is empty or blanks only stays as it is and suf goes.
void RIDEREVURfixsuffix() {
  if (!holds(2)) return;
  Text* name = stk(morenow - 1);
  if (check_if_spaces(name)) {
    pop_text();
    return;
  }
  name[0] = static_cast<uint8_t>(suffix_cut_length(name));
  concat_top_two();
}

void RIDEREVURhex2dec() {
  if (!holds(1)) return;
  uint8_t n[256];
  totext(hex_value(top()), n);
  rebuild(morenow, n + 1, n[0]);
}

namespace {
const WordBinding bind_concat("concat", RIDEREVURconcat);
const WordBinding bind_makebl("makebl", RIDEREVURmakebl);
const WordBinding bind_alignr("alignr", RIDEREVURalignr);
const WordBinding bind_setmaxlen("setmaxlen", RIDEREVURsetmaxlen);
const WordBinding bind_rmsuffix("rmsuffix", RIDEREVURrmsuffix);
const WordBinding bind_fixsuffix("fixsuffix", RIDEREVURfixsuffix);
const WordBinding bind_hex2dec("hex2dec", RIDEREVURhex2dec);
}  // namespace
