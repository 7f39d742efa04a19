// Pictures read from BMP files, and the routines that work on them without
// a word of their own: the sparkle effect, the texture loader and the copy
// into the modeller's work bitmap.
#pragma once

#include <string>

#include <allegro.h>

// The texture of the "@" word's textured shapes (null until one is loaded)
// and the modeller's screen-sized work bitmap (made by its set-up).
extern BITMAP* texture;
extern BITMAP* wuzzbuf;

// Reads the picture `dos_name` (a name ending in ".BMP", found through the
// path map) with Allegro's loader: 1 to 32 bits and RLE; a true-colour
// picture is converted to 8 bits with the palette Allegro makes for it.
// The palette's 6-bit components go into pal. Null when the file cannot be
// read or Allegro is not running (text mode); pal is then untouched.
BITMAP* load_picture(const std::string& dos_name, RGB* pal);

// Scatters random pixels over an 8-bit bitmap: every pixel of rows 8 to
// h - 9 and columns 8 to w - 9, top to bottom and left to right, gets the
// colour rand() % 256 when rand() % 18000 == 9000.
void sparkle(BITMAP* bitmap);

// Pops NAME (needs one item) and loads NAME.BMP into `texture`, its palette
// into a_palette7. The old texture is freed first; `texture` is null when
// the picture cannot be read or in text mode.
void wanttorio();

// Copies the bitmap's pixels, row by row, to the same places in `wuzzbuf`;
// only what fits `wuzzbuf` is copied.
void bmptowuz(BITMAP* bitmap);
