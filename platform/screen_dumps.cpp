// Screen dumps: the whole screen or a rectangle of it written to NAME.BMP as
// an 8-bit BMP whose palette is the user palette a_palette8. Graphics mode
// only; in text mode the words leave their operands.
#include "platform/screen_dumps.h"

#include <algorithm>
#include <string>

#include <allegro.h>

#include "core/stacks.h"
#include "core/word_registry.h"
#include "host/allegro_glue.h"
#include "platform/palettes.h"
#include "platform/word_support.h"

namespace {

// Copies the rectangle (0-based x, y, w, h, already clipped and non-empty)
// into a memory bitmap and writes it.
void dump_rect(const std::string& dos_name, int x, int y, int w, int h) {
  BITMAP* src = graphics_screen();
  if (!src) return;
  BITMAP* copy = create_bitmap_ex(8, w, h);
  if (!copy) return;
  blit(src, copy, x, y, 0, 0, w, h);
  host::StoredRGB pal[256];
  for (int i = 0; i < 256; ++i) pal[i] = {a_palette8[i].r, a_palette8[i].g, a_palette8[i].b};
  host::gl_save_bmp(host::map_dos_path(dos_name).c_str(), copy, pal);
  destroy_bitmap(copy);
}

}  // namespace

void RIDEREVURscreenbmp() {
  if (morenow < 1 || !graphics_screen()) return;
  std::string name = pop_picture_name();
  dump_rect(name, 0, 0, SCREEN_W, SCREEN_H);
}

void RIDEREVURxyscreenbmp() {
  if (morenow < 5 || !graphics_screen()) return;
  int32_t v[4];  // x y w h
  pop_numbers(v, 4);
  std::string name = pop_picture_name();
  // The rectangle from the 1-based corner, clipped to the screen.
  int64_t x1 = static_cast<int64_t>(v[0]) - 1, y1 = static_cast<int64_t>(v[1]) - 1;
  int64_t x2 = x1 + v[2], y2 = y1 + v[3];  // exclusive
  x1 = std::max<int64_t>(x1, 0);
  y1 = std::max<int64_t>(y1, 0);
  x2 = std::min<int64_t>(x2, SCREEN_W);
  y2 = std::min<int64_t>(y2, SCREEN_H);
  // Nothing of it on the screen: no picture to write.
  if (x2 <= x1 || y2 <= y1) return;
  dump_rect(name, static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2 - x1),
            static_cast<int>(y2 - y1));
}

namespace {
const WordBinding bind_screenbmp("screenbmp", RIDEREVURscreenbmp);
const WordBinding bind_xyscreenbmp("xyscreenbmp", RIDEREVURxyscreenbmp);
}  // namespace
