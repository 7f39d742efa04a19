// The drawing words: points, lines, brush lines, rectangles, circles, the
// checkered outline, triangles and arcs on the screen bitmap. Operands are
// 1-based coordinates (reduced by 1 here), radii, sizes, angles and colours.
// In text mode there is no screen, and every word leaves its operands.
#include "platform/drawing_words.h"

#include <allegro.h>

#include "core/stacks.h"
#include "core/word_registry.h"
#include "platform/word_support.h"

int paintline_brush_size = 0;

BrushStamp brush_stamp(int style, int x, int y, int size) {
  const int s = size;
  switch (style) {
    case 1:
      return {BrushStamp::Disc, {x, y, s, 0, 0, 0}};
    case 2:
      return {BrushStamp::Square, {x, y, wrap_add(x, s), wrap_add(y, s), 0, 0}};
    case 3:
      return {BrushStamp::Triangle, {x, y, x, wrap_add(y, s), wrap_add(x, s), y}};
    default:
      return {BrushStamp::UpperHalfCircle, {x, y, s, 0, 0, 0}};
  }
}

namespace {

void stamp(int style, int x, int y, int colour) {
  BITMAP* bmp = graphics_screen();
  if (!bmp) return;
  const BrushStamp b = brush_stamp(style, x, y, paintline_brush_size);
  switch (b.kind) {
    case BrushStamp::Disc:
      circlefill(bmp, b.a[0], b.a[1], b.a[2], colour);
      break;
    case BrushStamp::Square:
      rectfill(bmp, b.a[0], b.a[1], b.a[2], b.a[3], colour);
      break;
    case BrushStamp::Triangle:
      triangle(bmp, b.a[0], b.a[1], b.a[2], b.a[3], b.a[4], b.a[5], colour);
      break;
    case BrushStamp::UpperHalfCircle:
      arc(bmp, b.a[0], b.a[1], itofix(0), itofix(128), b.a[2], colour);
      break;
  }
}

void plain_pixel(BITMAP* bmp, int x, int y, int colour) { putpixel(bmp, x, y, colour); }

}  // namespace

void putbroadpixel(BITMAP*, int x, int y, int colour) {
  if (BITMAP* bmp = graphics_screen()) circlefill(bmp, x, y, 2, colour);
}
void paintline1(BITMAP*, int x, int y, int colour) { stamp(1, x, y, colour); }
void paintline2(BITMAP*, int x, int y, int colour) { stamp(2, x, y, colour); }
void paintline3(BITMAP*, int x, int y, int colour) { stamp(3, x, y, colour); }
void paintline4(BITMAP*, int x, int y, int colour) { stamp(4, x, y, colour); }

void dotted_rect(BITMAP* bmp, int x1, int y1, int x2, int y2, int c1, int c2) {
  if (!bmp) return;
  dotted_rect_points(
      x1, y1, x2, y2, c1, c2, [bmp](int x, int y, int c) { putpixel(bmp, x, y, c); }, -1, bmp->w,
      -1, bmp->h);
}

// ---- words -------------------------------------------------------------

namespace {

// Takes `needs` numbers off the main stack when there are enough and a
// screen to draw on; false (nothing popped) otherwise.
bool take_main(int32_t* v, int needs) {
  if (morenow < needs || !graphics_screen()) return false;
  pop_numbers(v, needs);
  return true;
}

// The same for operands in place on the variable stack: v[0] is the deepest.
bool read_var(int32_t* v, int needs) {
  if (varstkptr < needs || !graphics_screen()) return false;
  for (int i = 0; i < needs; ++i) v[i] = varstk[varstkptr - needs + 1 + i];
  return true;
}

using LineProc = void (*)(BITMAP*, int, int, int);

void walk(int x1, int y1, int x2, int y2, int colour, LineProc proc) {
  do_line(graphics_screen(), x1, y1, x2, y2, colour, proc);
}

LineProc brush_of_style(int style) {
  switch (style) {
    case 1:
      return paintline1;
    case 2:
      return paintline2;
    case 3:
      return paintline3;
    default:
      return paintline4;
  }
}

}  // namespace

void RIDEREVURputpixel() {
  int32_t v[3];
  if (!take_main(v, 3)) return;
  putpixel(graphics_screen(), zero_based(v[0]), zero_based(v[1]), v[2]);
}

void RIDEREVURline() {
  int32_t v[5];
  if (!take_main(v, 5)) return;
  walk(zero_based(v[0]), zero_based(v[1]), zero_based(v[2]), zero_based(v[3]), v[4], plain_pixel);
}

void RIDEREVURbroadline() {
  int32_t v[5];
  if (!take_main(v, 5)) return;
  walk(zero_based(v[0]), zero_based(v[1]), zero_based(v[2]), zero_based(v[3]), v[4], putbroadpixel);
}

void RIDEREVURpaintline() {
  int32_t v[7];  // x1 y1 x2 y2 size style colour
  if (!take_main(v, 7)) return;
  paintline_brush_size = v[4];
  walk(zero_based(v[0]), zero_based(v[1]), zero_based(v[2]), zero_based(v[3]), v[6],
       brush_of_style(v[5]));
}

void RIDEREVURpaintlinev() {
  int32_t v[7];  // deepest first: colour style size y2 x2 y1 x1
  if (!read_var(v, 7)) return;
  paintline_brush_size = v[2];
  walk(zero_based(v[6]), zero_based(v[5]), zero_based(v[4]), zero_based(v[3]), v[0],
       brush_of_style(v[1]));
  varstkptr -= 7;
}

void RIDEREVURvline() {
  int32_t v[4];  // x y1 y2 colour
  if (!take_main(v, 4)) return;
  vline(graphics_screen(), zero_based(v[0]), zero_based(v[1]), zero_based(v[2]), v[3]);
}

void RIDEREVURhline() {
  int32_t v[4];  // x1 y x2 colour
  if (!take_main(v, 4)) return;
  hline(graphics_screen(), zero_based(v[0]), zero_based(v[1]), zero_based(v[2]), v[3]);
}

void RIDEREVURrect() {
  int32_t v[5];
  if (!take_main(v, 5)) return;
  rect(graphics_screen(), zero_based(v[0]), zero_based(v[1]), zero_based(v[2]), zero_based(v[3]),
       v[4]);
}

void RIDEREVURrectfill() {
  int32_t v[5];
  if (!take_main(v, 5)) return;
  rectfill(graphics_screen(), zero_based(v[0]), zero_based(v[1]), zero_based(v[2]),
           zero_based(v[3]), v[4]);
}

void RIDEREVURcircle() {
  int32_t v[4];  // x y r colour
  if (!take_main(v, 4)) return;
  circle(graphics_screen(), zero_based(v[0]), zero_based(v[1]), v[2], v[3]);
}

void RIDEREVURcirclefill() {
  int32_t v[4];
  if (!take_main(v, 4)) return;
  circlefill(graphics_screen(), zero_based(v[0]), zero_based(v[1]), v[2], v[3]);
}

void RIDEREVURdotted_rect() {
  int32_t v[6];  // x1 y1 x2 y2 c1 c2
  if (!take_main(v, 6)) return;
  dotted_rect(graphics_screen(), zero_based(v[0]), zero_based(v[1]), zero_based(v[2]),
              zero_based(v[3]), v[4], v[5]);
}

void RIDEREVURtriangle() {
  int32_t v[7];  // x1 y1 x2 y2 x3 y3 colour, colour on top
  if (!read_var(v, 7)) return;
  triangle(graphics_screen(), zero_based(v[0]), zero_based(v[1]), zero_based(v[2]),
           zero_based(v[3]), zero_based(v[4]), zero_based(v[5]), v[6]);
  varstkptr -= 7;
}

void RIDEREVURarc() {
  int32_t v[6];  // x y a1 a2 r colour, colour on top
  if (!read_var(v, 6)) return;
  arc(graphics_screen(), zero_based(v[0]), zero_based(v[1]), v[2], v[3], v[4], v[5]);
  varstkptr -= 6;
}

namespace {
const WordBinding bind_putpixel("putpixel", RIDEREVURputpixel);
const WordBinding bind_line("line", RIDEREVURline);
const WordBinding bind_broadline("broadline", RIDEREVURbroadline);
const WordBinding bind_paintline("paintline", RIDEREVURpaintline);
const WordBinding bind_paintlinev("paintlinev", RIDEREVURpaintlinev);
const WordBinding bind_vline("vline", RIDEREVURvline);
const WordBinding bind_hline("hline", RIDEREVURhline);
const WordBinding bind_rect("rect", RIDEREVURrect);
const WordBinding bind_rectfill("rectfill", RIDEREVURrectfill);
const WordBinding bind_circle("circle", RIDEREVURcircle);
const WordBinding bind_circlefill("circlefill", RIDEREVURcirclefill);
const WordBinding bind_dotted_rect("dotted_rect", RIDEREVURdotted_rect);
const WordBinding bind_triangle("triangle", RIDEREVURtriangle);
const WordBinding bind_arc("arc", RIDEREVURarc);
}  // namespace
