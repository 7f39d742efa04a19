// The graphics drawing words and the routines behind them that the modeller
// uses too: the brushes walked along a line and the checkered outline.
// Coordinates handed to these routines are 0-based; the words take 1-based
// ones and reduce them by 1.
#pragma once

#include <climits>
#include <cstdint>

struct BITMAP;

// The brush size of the brush line being walked (the line walker hands the
// brushes only the bitmap, the point and the colour).
extern int paintline_brush_size;

// The brushes, with the line walker's arguments; they draw on `screen`.
void putbroadpixel(BITMAP* bmp, int x, int y, int colour);
void paintline1(BITMAP* bmp, int x, int y, int colour);
void paintline2(BITMAP* bmp, int x, int y, int colour);
void paintline3(BITMAP* bmp, int x, int y, int colour);
void paintline4(BITMAP* bmp, int x, int y, int colour);

// What one brush stamp draws at a point: the shape and its numbers.
struct BrushStamp {
  enum Kind { Disc, Square, Triangle, UpperHalfCircle } kind;
  int a[6];  // Disc: cx cy r; Square: x1 y1 x2 y2; Triangle: three corners;
             // UpperHalfCircle: cx cy r
};
BrushStamp brush_stamp(int style, int x, int y, int size);

// The checkered outline: every outline pixel whose coordinate sum has the
// parity of (x1 + y1) gets c1, every other one c2 (the mathematical parity,
// also for negative sums). put(x, y, colour) is called for each pixel in
// drawing order. Pixels outside [xmin, xmax] x [ymin, ymax] are skipped
// without walking them, so a huge outline clipped to a bitmap stays quick.
template <typename Put>
void dotted_rect_points(int x1, int y1, int x2, int y2, int c1, int c2, Put put,
                        int xmin = INT32_MIN, int xmax = INT32_MAX, int ymin = INT32_MIN,
                        int ymax = INT32_MAX) {
  auto parity = [](int64_t v) { return static_cast<int>(((v % 2) + 2) % 2); };
  const int p = parity(static_cast<int64_t>(x1) + y1);
  auto colour_at = [&](int64_t x, int64_t y) { return parity(x + y) == p ? c1 : c2; };
  auto visit = [&](int64_t x, int64_t y) {
    if (x < xmin || x > xmax || y < ymin || y > ymax) return;
    put(static_cast<int>(x), static_cast<int>(y), colour_at(x, y));
  };
  const int64_t xa = x1 > xmin ? x1 : xmin, xb = x2 < xmax ? x2 : xmax;
  for (int64_t x = xa; x <= xb; ++x) {
    visit(x, y1);
    visit(x, y2);
  }
  const int64_t ya = static_cast<int64_t>(y1) + 1 > ymin ? static_cast<int64_t>(y1) + 1 : ymin;
  const int64_t yb = static_cast<int64_t>(y2) - 1 < ymax ? static_cast<int64_t>(y2) - 1 : ymax;
  for (int64_t y = ya; y <= yb; ++y) {
    visit(x1, y);
    visit(x2, y);
  }
}

// Circles on a bitmap that clips (Allegro's default), 0-based centre: the
// pixels that the library's `circle` and `circlefill` set inside the
// clipping rectangle, and never one outside it, whatever the operands (the
// library's own write outside for a negative radius near an edge). A
// negative radius -d draws, as the library does, the four points d away on
// the axes; filled, the centre row from d left to d right and the points d
// above and below.
void clipped_circle(BITMAP* bmp, int x, int y, int r, int colour);
void clipped_circlefill(BITMAP* bmp, int x, int y, int r, int colour);

// The checkered outline on any bitmap, 0-based coordinates.
void dotted_rect(BITMAP* bmp, int x1, int y1, int x2, int y2, int c1, int c2);

void RIDEREVURputpixel();
void RIDEREVURline();
void RIDEREVURbroadline();
void RIDEREVURpaintline();
void RIDEREVURpaintlinev();
void RIDEREVURvline();
void RIDEREVURhline();
void RIDEREVURrect();
void RIDEREVURrectfill();
void RIDEREVURcircle();
void RIDEREVURcirclefill();
void RIDEREVURdotted_rect();
void RIDEREVURtriangle();
void RIDEREVURarc();
