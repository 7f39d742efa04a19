// The drawing words: points, lines, brush lines, rectangles, circles, the
// checkered outline, triangles and arcs on the screen bitmap. Operands are
// 1-based coordinates (reduced by 1 here), radii, sizes, angles and colours.
// In text mode there is no screen, and every word leaves its operands.
// Whatever the operands, nothing is drawn outside the screen: the library
// clips the other shapes point by point, and the circles (the words, the
// disc brush and the broad line's discs) go through clipped_circle and
// clipped_circlefill below.
#include "platform/drawing_words.h"

#include <allegro.h>

#include <algorithm>
#include <utility>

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
      return {BrushStamp::Square, {x, y, int32_arith::add(x, s), int32_arith::add(y, s), 0, 0}};
    case 3:
      return {BrushStamp::Triangle, {x, y, x, int32_arith::add(y, s), int32_arith::add(x, s), y}};
    default:
      return {BrushStamp::UpperHalfCircle, {x, y, s, 0, 0, 0}};
  }
}

namespace {

// The clipping rectangle, right and bottom exclusive.
struct ClipBox {
  int left, top, right, bottom;
};
ClipBox clip_box(const BITMAP* bmp) { return {bmp->cl, bmp->ct, bmp->cr, bmp->cb}; }

// A point, set only when it lies inside the clipping rectangle.
void clipped_point(BITMAP* bmp, int x, int y, int colour) {
  const ClipBox c = clip_box(bmp);
  if (x >= c.left && x < c.right && y >= c.top && y < c.bottom) putpixel(bmp, x, y, colour);
}

// The row from x1 to x2 (either order), cut to the clipping rectangle.
void clipped_row(BITMAP* bmp, int x1, int y, int x2, int colour) {
  const ClipBox c = clip_box(bmp);
  if (y < c.top || y >= c.bottom) return;
  if (x1 > x2) std::swap(x1, x2);
  x1 = std::max(x1, c.left);
  x2 = std::min(x2, c.right - 1);
  if (x1 <= x2) hline(bmp, x1, y, x2, colour);
}

// The library's circle routines first look at the box x-r-1 .. x+r+1 and
// y-r-1 .. y+r+1, summed in 32 bits: wholly beyond the clipping rectangle,
// they draw nothing; wholly inside, they draw with clipping switched off;
// otherwise every point is clipped. The box holds the circle only when the
// radius is not negative and the sums do not wrap: a negative radius turns
// it inside out, and near an edge the unclipped points then fall outside.
enum class BoxTest { Beyond, Inside, Across };

BoxTest library_box_test(const ClipBox& c, int x, int y, int r) {
  const int sx = int32_arith::sub(int32_arith::sub(x, r), 1),
            dx = int32_arith::add(int32_arith::add(x, r), 1);
  const int sy = int32_arith::sub(int32_arith::sub(y, r), 1),
            dy = int32_arith::add(int32_arith::add(y, r), 1);
  if (sx >= c.right || sy >= c.bottom || dx < c.left || dy < c.top) return BoxTest::Beyond;
  if (sx >= c.left && sy >= c.top && dx < c.right && dy < c.bottom) return BoxTest::Inside;
  return BoxTest::Across;
}

bool box_holds_circle(int x, int y, int r) {
  auto fits = [](int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; };
  return r >= 0 && fits(int64_t{x} - r - 1) && fits(int64_t{x} + r + 1) &&
         fits(int64_t{y} - r - 1) && fits(int64_t{y} + r + 1);
}

// Hands the circle to the library wherever its box test is sound or it
// clips every point; a negative radius that it would draw unclipped goes to
// `negative`, which sets the same pixels through the clipped routines. A
// box that passes for inside only because its sums wrap has a radius near
// 2^31 and its centre as far up and to the left of the rectangle, which
// then lies wholly outside the circle: nothing is drawn.
template <typename Library, typename Negative>
void circle_by_box(BITMAP* bmp, int x, int y, int r, Library library, Negative negative) {
  switch (library_box_test(clip_box(bmp), x, y, r)) {
    case BoxTest::Beyond:
      return;
    case BoxTest::Across:
      library();
      return;
    case BoxTest::Inside:
      if (box_holds_circle(x, y, r))
        library();
      else if (r < 0)
        negative();
      return;
  }
}

}  // namespace

void clipped_circle(BITMAP* bmp, int x, int y, int r, int colour) {
  if (!bmp) return;
  circle_by_box(
      bmp, x, y, r, [&] { circle(bmp, x, y, r, colour); },
      [&] { do_circle(bmp, x, y, r, colour, clipped_point); });
}

void clipped_circlefill(BITMAP* bmp, int x, int y, int r, int colour) {
  if (!bmp) return;
  // With a negative radius the library's walk makes one pass: the centre
  // row from x+r to x-r, then, when its decision term 1-r (in 32 bits) is
  // not negative, the points r rows above and below the centre.
  circle_by_box(
      bmp, x, y, r, [&] { circlefill(bmp, x, y, r, colour); },
      [&] {
        clipped_row(bmp, int32_arith::sub(x, r), y, int32_arith::add(x, r), colour);
        if (int32_arith::sub(1, r) >= 0) {
          clipped_point(bmp, x, int32_arith::sub(y, r), colour);
          clipped_point(bmp, x, int32_arith::add(y, r), colour);
        }
      });
}

namespace {

void stamp(int style, int x, int y, int colour) {
  BITMAP* bmp = graphics_screen();
  if (!bmp) return;
  const BrushStamp b = brush_stamp(style, x, y, paintline_brush_size);
  switch (b.kind) {
    case BrushStamp::Disc:
      clipped_circlefill(bmp, b.a[0], b.a[1], b.a[2], colour);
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
  clipped_circlefill(graphics_screen(), x, y, 2, colour);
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
  clipped_circle(graphics_screen(), zero_based(v[0]), zero_based(v[1]), v[2], v[3]);
}

void RIDEREVURcirclefill() {
  int32_t v[4];
  if (!take_main(v, 4)) return;
  clipped_circlefill(graphics_screen(), zero_based(v[0]), zero_based(v[1]), v[2], v[3]);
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
