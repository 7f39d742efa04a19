/*
 * Brings BMP files in as bitmaps with 6-bit palettes and works on bitmaps already in memory.
 * load_picture does the file side: it maps the name, has the file checked and returns a bitmap the
 * caller must destroy. wanttorio keeps the latest one in the shared texture, while bmptowuz fills
 * the shared wuzzbuf and does nothing while that is null.
 */
#include "platform/picture_routines.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "core/stacks.h"
#include "host/allegro_glue.h"
#include "host/dos_paths.h"
#include "platform/palettes.h"
#include "platform/word_support.h"

BITMAP* texture = nullptr;
BITMAP* wuzzbuf = nullptr;

BITMAP* load_picture(const std::string& dos_name, RGB* pal) {
  if (!host::gl_installed()) return nullptr;
  const std::string path = host::map_dos_path(dos_name);
  if (path.empty()) return nullptr;
  PALETTE p;
  // Only files the library's reader can hold reach it (a program can write
  // any bytes into a file).
  BITMAP* bmp = load_checked_bmp(path, p);
  if (!bmp) return nullptr;
  for (int i = 0; i < 256; ++i) {
    pal[i].r = p[i].r & 63;
    pal[i].g = p[i].g & 63;
    pal[i].b = p[i].b & 63;
    pal[i].filler = 0;
  }
  return bmp;
}

void sparkle(BITMAP* bitmap) {
  // Rows are written through their line pointers: memory bitmaps only.
  if (!bitmap || !is_memory_bitmap(bitmap) || bitmap_color_depth(bitmap) != 8) return;
  const int w = bitmap->w, h = bitmap->h;
  // At h = 17 only row 8 qualifies; a lower bitmap gives an empty range, so line[] is not indexed
  // outside it.
  for (int r = 8; r <= h - 9; r++) {
    unsigned char* row = bitmap->line[r];
    for (int c = 8; c <= w - 9; c++)
      if (std::rand() % 18000 == 9000) row[c] = static_cast<unsigned char>(std::rand() % 256);
  }
}

void wanttorio() {
  if (morenow < 1) return;
  // Popped before the mode test, so text mode uses up the name too.
  const std::string name = pop_picture_name();
  if (texture) destroy_bitmap(texture);
  texture = graphics_screen() ? load_picture(name, a_palette7) : nullptr;
}

void bmptowuz(BITMAP* bitmap) {
  if (!bitmap || !wuzzbuf) return;
  const int w = std::min(bitmap->w, wuzzbuf->w), h = std::min(bitmap->h, wuzzbuf->h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) putpixel(wuzzbuf, x, y, getpixel(bitmap, x, y));
}
