// Character and code words, the measures of a text and the code
// arithmetic of two texts. Positions are 1-based; a position outside the
// text gives the word's own answer or leaves the text alone.
#include <cstdint>
#include <cstring>

#include "core/console.h"
#include "core/stacks.h"
#include "core/text.h"
#include "core/word_registry.h"
#include "words/texts/text_word_support.h"
#include "words/texts/text_words.h"

using namespace textwords;

namespace {

inline bool valid_position(const Text* t, int32_t pos) { return pos >= 1 && pos <= t[0]; }

// ( t pos -- t c ): the code at pos, or `otherwise`.
void code_at(int32_t otherwise) {
  if (!holds(2)) return;
  const int32_t pos = fromstk();
  const Text* t = top();
  tostk(valid_position(t, pos) ? t[pos] : otherwise);
}

// ( t c pos -- t ): character pos of t becomes ch, in place.
void put_at(int32_t pos, uint8_t ch) {
  Text* t = top();
  if (valid_position(t, pos)) t[pos] = ch;
}

// ( a b -- c ): the longer text (a on a tie) is the base and is changed in
// place; the other gives the right-hand codes.
template <typename Op>
void code_arithmetic(Op op) {
  if (!holds(2)) return;
  const int ia = morenow - 1, ib = morenow;
  Text* a = stk(ia);
  Text* b = stk(ib);
  const bool base_is_a = a[0] >= b[0];
  Text* base = base_is_a ? a : b;
  const Text* operand = base_is_a ? b : a;
  for (int i = 1; i <= operand[0]; ++i)
    base[i] = static_cast<uint8_t>(op(uint32_t{base[i]}, uint32_t{operand[i]}));
  if (!base_is_a) {
    // The base moves down into a's slot and a goes in its place.
    const uint32_t moved = strstk[ib];
    strstk[ib] = strstk[ia];
    strstk[ia] = moved;
  }
  pop_text();
}

}  // namespace

void RIDEREVURch() {
  if (!holds(2)) return;
  const int32_t pos = fromstk();
  const Text* t = top();
  if (valid_position(t, pos))
    push_bytes(t + pos, 1);
  else
    push_bytes(nullptr, 0);
}

void RIDEREVURchn() { code_at(0); }
void RIDEREVURfromch() { code_at(-1); }

// ( t -- c ): 32 for the empty text.
void RIDEREVURgetascii() {
  if (!holds(1)) return;
  const int32_t c = top()[0] ? top()[1] : 32;
  pop_text();
  tostk(c);
}

void RIDEREVURascii() {
  if (!holds(1)) return;
  const uint8_t c = static_cast<uint8_t>(fromstk() & 0xFF);
  push_bytes(&c, 1);
}

// ( t c pos -- t ): the first character of c, a newline for an empty c.
void RIDEREVURtoch() {
  if (!holds(3)) return;
  const int32_t pos = fromstk();
  const uint8_t ch = top()[0] ? top()[1] : 10;
  pop_text();
  put_at(pos, ch);
}

// ( t c pos -- t ): c is a code; its low 8 bits count.
void RIDEREVURintoch() {
  if (!holds(3)) return;
  const int32_t pos = fromstk();
  const uint8_t ch = static_cast<uint8_t>(fromstk() & 0xFF);
  put_at(pos, ch);
}

// ( t -- cL .. c1 L ): the first character's code ends up just below L.
void RIDEREVURcodes() {
  if (!holds(1)) return;
  const int L = top()[0];
  if (!room_main(L)) return;
  uint8_t chars[256];
  std::memcpy(chars, top() + 1, static_cast<size_t>(L));
  pop_text();
  for (int i = L - 1; i >= 0; --i)
    if (!tostk(chars[i])) return;
  tostk(L);
}

// Each code and a blank, first to last, straight to the console.
void RIDEREVURshowcodes() {
  if (!holds(1)) return;
  const Text* t = top();
  for (int i = 1; i <= t[0]; ++i) dos_printf("%d ", static_cast<int>(t[i]));
  pop_text();
}

void RIDEREVURlength() {
  if (!holds(1)) return;
  tostk(top()[0]);
}

void RIDEREVURtolen() {
  if (!holds(1)) return;
  const int L = top()[0];
  pop_text();
  tostk(L);
}

// Words are runs of codes above 32: blanks and control characters (tabs
// too) separate them.
void RIDEREVURcountwords() {
  if (!holds(1)) return;
  const Text* t = top();
  int words = 0;
  bool inside = false;
  for (int i = 1; i <= t[0]; ++i) {
    const bool part = t[i] > 32;
    if (part && !inside) ++words;
    inside = part;
  }
  tostk(words);
}

void RIDEREVURaddcodes() {
  code_arithmetic([](uint32_t x, uint32_t y) { return x + y; });
}
void RIDEREVURsubcodes() {
  code_arithmetic([](uint32_t x, uint32_t y) { return x - y; });
}
void RIDEREVURmulcodes() {
  code_arithmetic([](uint32_t x, uint32_t y) { return x * y; });
}
void RIDEREVURdivcodes() {
  code_arithmetic([](uint32_t x, uint32_t y) { return x / (y == 0 ? 1 : y); });
}

namespace {
const WordBinding bind_ch("ch", RIDEREVURch);
const WordBinding bind_chn("chn", RIDEREVURchn);
const WordBinding bind_fromch("fromch", RIDEREVURfromch);
const WordBinding bind_getascii("getascii", RIDEREVURgetascii);
const WordBinding bind_ascii("ascii", RIDEREVURascii);
const WordBinding bind_toch("toch", RIDEREVURtoch);
const WordBinding bind_intoch("intoch", RIDEREVURintoch);  // also `tochn`
const WordBinding bind_codes("codes", RIDEREVURcodes);
const WordBinding bind_showcodes("showcodes", RIDEREVURshowcodes);
const WordBinding bind_length("length", RIDEREVURlength);
const WordBinding bind_tolen("tolen", RIDEREVURtolen);
const WordBinding bind_countwords("countwords", RIDEREVURcountwords);
const WordBinding bind_addcodes("addcodes", RIDEREVURaddcodes);
const WordBinding bind_subcodes("subcodes", RIDEREVURsubcodes);
const WordBinding bind_mulcodes("mulcodes", RIDEREVURmulcodes);
const WordBinding bind_divcodes("divcodes", RIDEREVURdivcodes);
}  // namespace
