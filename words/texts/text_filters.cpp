// Filters rebuild their text: the characters that pass are collected in a
// scratch buffer, then a fresh text of exactly that length takes the slot
// and the old one is freed.
#include <cstdint>

#include "core/stacks.h"
#include "core/text.h"
#include "core/word_registry.h"
#include "words/texts/text_word_support.h"
#include "words/texts/text_words.h"

using namespace textwords;

namespace {

// Keeps the characters of slot i for which keep(c) holds, each as map(c).
template <typename Keep, typename Map>
void filter_slot(int i, Keep keep, Map map) {
  const Text* t = stk(i);
  uint8_t kept[256];
  int n = 0;
  for (int p = 1; p <= t[0]; ++p)
    if (keep(t[p])) kept[n++] = map(t[p]);
  rebuild(i, kept, n);
}

template <typename Keep>
void filter_top(Keep keep) {
  if (!holds(1)) return;
  filter_slot(morenow, keep, [](uint8_t c) { return c; });
}

bool letter_or_blank(uint8_t c) { return is_letter(c) || c == ' '; }
bool digit_letter_or_blank(uint8_t c) { return is_digit(c) || letter_or_blank(c); }

void no_blanks(int i, bool upper) {
  filter_slot(
      i, [](uint8_t c) { return c != ' '; }, [upper](uint8_t c) { return upper ? up(c) : c; });
}

}  // namespace

void RIDEREVURextractnumber() { filter_top(is_digit); }
void RIDEREVURextractletters() { filter_top(letter_or_blank); }
void RIDEREVURkeepletters() { filter_top(letter_or_blank); }
void RIDEREVURkeepdigitsletters() { filter_top(digit_letter_or_blank); }
void RIDEREVURkeepdigitslettersalpha() {
  filter_top([](uint8_t c) { return digit_letter_or_blank(c) || c == '@'; });
}
void RIDEREVURfilterspecchars() {
  filter_top([](uint8_t c) {
    return digit_letter_or_blank(c) || c == '+' || c == ',' || c == '-' || c == '.' || c == '@' ||
           c == '_';
  });
}
// The comma is no part of a number here.
void RIDEREVURextractnumberstuff() {
  filter_top([](uint8_t c) { return is_digit(c) || c == '+' || c == '-' || c == '.'; });
}
void RIDEREVURremovedot() {
  filter_top([](uint8_t c) { return c != '.'; });
}

void RIDEREVURrmbl() {
  if (!holds(1)) return;
  no_blanks(morenow, false);
}
void RIDEREVURrmblupc() {
  if (!holds(1)) return;
  no_blanks(morenow, true);
}
// The top text first, then the one below it.
void RIDEREVURrmbl2() {
  if (!holds(2)) return;
  no_blanks(morenow, false);
  no_blanks(morenow - 1, false);
}
void RIDEREVURrmbl2upc() {
  if (!holds(2)) return;
  no_blanks(morenow, true);
  no_blanks(morenow - 1, true);
}

// Leading and trailing blanks go; blanks between other characters stay.
void RIDEREVURleftadjust() {
  if (!holds(1)) return;
  const Text* t = top();
  int start = 1;
  while (start <= t[0] && t[start] == ' ') ++start;
  if (start > t[0]) start = 1;
  int end = t[0];
  while (end > 0 && t[end] == ' ') --end;
  const int n = end < start ? 0 : end - start + 1;
  rebuild(morenow, t + start, n);
}

void RIDEREVURreverse() {
  if (!holds(1)) return;
  const Text* t = top();
  const int L = t[0];
  uint8_t r[256];
  for (int i = 1; i <= L; ++i) r[L - i] = t[i];
  rebuild(morenow, r, L);
}

// Control bytes 0..31 become blanks; every other byte stays.
void RIDEREVURtostandardspace() {
  if (!holds(1)) return;
  filter_slot(
      morenow, [](uint8_t) { return true; },
      [](uint8_t c) { return c < 32 ? static_cast<uint8_t>(' ') : c; });
}

namespace {
const WordBinding bind_extractnumber("extractnumber", RIDEREVURextractnumber);
const WordBinding bind_extractletters("extractletters", RIDEREVURextractletters);
const WordBinding bind_keepletters("keepletters", RIDEREVURkeepletters);
const WordBinding bind_keepdigitsletters("keepdigitsletters", RIDEREVURkeepdigitsletters);
const WordBinding bind_keepdigitslettersalpha("keepdigitslettersalpha",
                                              RIDEREVURkeepdigitslettersalpha);
const WordBinding bind_filterspecchars("filterspecchars", RIDEREVURfilterspecchars);
const WordBinding bind_extractnumberstuff("extractnumberstuff", RIDEREVURextractnumberstuff);
const WordBinding bind_removedot("removedot", RIDEREVURremovedot);
const WordBinding bind_rmbl("rmbl", RIDEREVURrmbl);
const WordBinding bind_rmblupc("rmblupc", RIDEREVURrmblupc);
const WordBinding bind_rmbl2("rmbl2", RIDEREVURrmbl2);
const WordBinding bind_rmbl2upc("rmbl2upc", RIDEREVURrmbl2upc);
const WordBinding bind_leftadjust("leftadjust", RIDEREVURleftadjust);
const WordBinding bind_reverse("reverse", RIDEREVURreverse);
const WordBinding bind_tostandardspace("tostandardspace", RIDEREVURtostandardspace);
}  // namespace
