// Case, slash and code words change the characters of their texts in place;
// only the ASCII letters change case. `upc` and `lpc` change a character
// code on the variable stack.
#include <cstdint>

#include "core/stacks.h"
#include "core/text.h"
#include "core/word_registry.h"
#include "words/texts/text_word_support.h"
#include "words/texts/text_words.h"

using namespace textwords;

namespace {

template <typename Map>
void map_in_place(Text* t, Map map) {
  for (int i = 1; i <= t[0]; ++i) t[i] = map(t[i]);
}

// a..z become A..Z in the top n texts, the top one first.
void upper_top(int n) {
  if (!holds(n)) return;
  for (int i = morenow; i > morenow - n; --i) map_in_place(stk(i), up);
}

}  // namespace

void RIDEREVURuppercase() { upper_top(1); }
void RIDEREVURbothup() { upper_top(2); }
void RIDEREVURthreeup() { upper_top(3); }
void RIDEREVURfourup() { upper_top(4); }

void RIDEREVURlowercase() {
  if (!holds(1)) return;
  map_in_place(top(), down);
}

void RIDEREVURgetbslashes() {
  if (!holds(1)) return;
  map_in_place(top(), [](uint8_t c) { return c == '/' ? static_cast<uint8_t>('\\') : c; });
}

void RIDEREVURgetfslashes() {
  if (!holds(1)) return;
  map_in_place(top(), [](uint8_t c) { return c == '\\' ? static_cast<uint8_t>('/') : c; });
}

// ( t n -- t' ): the low 8 bits of n are added to every code, modulo 256.
void RIDEREVURaddcase() {
  if (!holds(2)) return;
  const uint8_t k = static_cast<uint8_t>(fromstk() & 0xFF);
  map_in_place(top(), [k](uint8_t c) { return static_cast<uint8_t>(c + k); });
}

void RIDEREVURupc() {
  if (varstkptr < 1) return;
  int32_t& c = varstk[varstkptr];
  if (c >= 'a' && c <= 'z') c -= 32;
}

void RIDEREVURlpc() {
  if (varstkptr < 1) return;
  int32_t& c = varstk[varstkptr];
  if (c >= 'A' && c <= 'Z') c += 32;
}

namespace {
const WordBinding bind_uppercase("uppercase", RIDEREVURuppercase);  // also `upcm`
const WordBinding bind_lowercase("lowercase", RIDEREVURlowercase);  // also `lpcm`
const WordBinding bind_bothup("bothup", RIDEREVURbothup);
const WordBinding bind_threeup("threeup", RIDEREVURthreeup);
const WordBinding bind_fourup("fourup", RIDEREVURfourup);
const WordBinding bind_getbslashes("getbslashes", RIDEREVURgetbslashes);
const WordBinding bind_getfslashes("getfslashes", RIDEREVURgetfslashes);
const WordBinding bind_addcase("addcase", RIDEREVURaddcase);
const WordBinding bind_upc("upc", RIDEREVURupc);
const WordBinding bind_lpc("lpc", RIDEREVURlpc);
}  // namespace
