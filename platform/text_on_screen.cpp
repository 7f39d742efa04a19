// Texts on the graphics screen: drawn literally with the library's 8x8 font,
// opaque (each character cell's background is palette entry 0), the top-left
// corner of the first character at x y counted from 0.
#include "platform/text_on_screen.h"

#include <allegro.h>

#include "core/stacks.h"
#include "core/word_registry.h"
#include "platform/palettes.h"
#include "platform/word_support.h"

namespace {

constexpr int kTextCut = 250;

// Pops the numbers, then the text; false (nothing popped) when there are
// too few items or no screen.
bool take_text_operands(int32_t* v, int numbers, Text* text) {
  if (morenow < numbers + 1 || !graphics_screen()) return false;
  pop_numbers(v, numbers);
  pop_text_into(text);
  return true;
}

void draw_text(const Text* t, int x, int y, int colour) {
  BITMAP* bmp = graphics_screen();
  if (!bmp) return;
  char buf[kTextCut + 1];
  int n = t[0] > kTextCut ? kTextCut : t[0];
  std::memcpy(buf, t + 1, static_cast<size_t>(n));
  buf[n] = 0;
  // textout draws the characters as they are: nothing in them is a format.
  textout_ex(bmp, font, buf, x, y, colour, 0);
}

void write_in(int (*pick_colour)()) {
  int32_t v[2];
  Text t[256];
  if (!take_text_operands(v, 2, t)) return;
  draw_text(t, v[0], v[1], pick_colour());
}

int first_colour() { return palette_color[1]; }

}  // namespace

void RIDEREVURwritetext() { write_in(first_colour); }
void RIDEREVURlucidwrite() { write_in(findlucid); }
void RIDEREVURdeepwrite() { write_in(finddeep); }

void RIDEREVURwritetextcol() {
  int32_t v[3];
  Text t[256];
  if (!take_text_operands(v, 3, t)) return;
  // Only the palette's 256 entries are colours of a text.
  if (v[2] < 0 || v[2] > 255) return;
  draw_text(t, v[0], v[1], palette_color[v[2]]);
}

namespace {
const WordBinding bind_writetext("writetext", RIDEREVURwritetext);
const WordBinding bind_writetextcol("writetextcol", RIDEREVURwritetextcol);
const WordBinding bind_lucidwrite("lucidwrite", RIDEREVURlucidwrite);
const WordBinding bind_deepwrite("deepwrite", RIDEREVURdeepwrite);
}  // namespace
