// The circle routines of the drawing words on memory bitmaps clipped to an
// inner rectangle, with a band of bitmap around it that must stay clear:
// they set no pixel outside the rectangle, and inside it exactly the pixels
// of the library's own `circle` and `circlefill`.
#include <gtest/gtest.h>

#include <allegro.h>
#include <errno.h>

#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/drawing_words.h"

namespace {

constexpr int kW = 40, kH = 30;  // the clipping rectangle
// The band around it: wider than the farthest point the library writes
// outside the rectangle for the radii below (twice the radius).
constexpr int kBand = 12;
constexpr int kMaxRadius = 5;

using CircleRoutine = void (*)(BITMAP*, int, int, int, int);

void library_circle(BITMAP* b, int x, int y, int r, int c) { circle(b, x, y, r, c); }
void library_circlefill(BITMAP* b, int x, int y, int r, int c) { circlefill(b, x, y, r, c); }

class ClippedCircles : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(install_allegro(SYSTEM_NONE, &errno, atexit), 0);
    set_color_depth(8);
    mine_ = create_bitmap(kW + 2 * kBand, kH + 2 * kBand);
    library_ = create_bitmap(kW + 2 * kBand, kH + 2 * kBand);
  }
  void TearDown() override {
    destroy_bitmap(mine_);
    destroy_bitmap(library_);
  }
  // Clears the whole bitmap, then clips it to the inner rectangle.
  static void fresh(BITMAP* b) {
    set_clip_rect(b, 0, 0, b->w - 1, b->h - 1);
    clear_to_color(b, 0);
    set_clip_rect(b, kBand, kBand, kBand + kW - 1, kBand + kH - 1);
  }
  static bool inside(int x, int y) {
    return x >= kBand && x < kBand + kW && y >= kBand && y < kBand + kH;
  }
  // The first pixel of the band that is not 0, or "" when it is all clear.
  static std::string band_pixel(BITMAP* b) {
    for (int y = 0; y < b->h; ++y)
      for (int x = 0; x < b->w; ++x)
        if (!inside(x, y) && b->line[y][x])
          return std::to_string(x - kBand) + "," + std::to_string(y - kBand);
    return "";
  }
  static bool same_inside(BITMAP* a, BITMAP* b) {
    for (int y = kBand; y < kBand + kH; ++y)
      if (std::memcmp(a->line[y] + kBand, b->line[y] + kBand, kW) != 0) return false;
    return true;
  }
  static bool clear_inside(BITMAP* b) {
    for (int y = kBand; y < kBand + kH; ++y)
      for (int x = kBand; x < kBand + kW; ++x)
        if (b->line[y][x]) return false;
    return true;
  }
  BITMAP* mine_ = nullptr;
  BITMAP* library_ = nullptr;
};

// Every centre on, near and beyond the four edges and the corners, every
// radius from -5 to 5: the library's own routine, drawn with the same
// clipping rectangle, is the oracle for the pixels inside; its writes
// outside land in the band, where ours must never write.
TEST_F(ClippedCircles, DrawTheLibrarysPixelsInsideAndNoneOutside) {
  const struct {
    const char* name;
    CircleRoutine mine, library;
  } routines[] = {{"circle", clipped_circle, library_circle},
                  {"circlefill", clipped_circlefill, library_circlefill}};
  for (const auto& routine : routines)
    for (int r = -kMaxRadius; r <= kMaxRadius; ++r)
      for (int y = kBand - 2 * kMaxRadius; y < kBand + kH + 2 * kMaxRadius; ++y)
        for (int x = kBand - 2 * kMaxRadius; x < kBand + kW + 2 * kMaxRadius; ++x) {
          fresh(mine_);
          fresh(library_);
          routine.mine(mine_, x, y, r, 7);
          routine.library(library_, x, y, r, 7);
          const std::string where = std::string(routine.name) + " r " + std::to_string(r) + " at " +
                                    std::to_string(x - kBand) + "," + std::to_string(y - kBand);
          ASSERT_EQ(band_pixel(mine_), "") << where << ": a pixel outside the rectangle";
          ASSERT_TRUE(same_inside(mine_, library_)) << where << ": other pixels inside";
        }
}

// Operands at the ends of the 32-bit range, where the library's box sums
// wrap around: the routines come back, write nothing outside, and the
// circles whose every point lies far beyond the rectangle draw nothing.
TEST_F(ClippedCircles, ExtremeOperandsWriteNothingOutside) {
  // With the rectangle's left edge at kBand, INT_MIN + kBand - r - 1 wraps
  // round to kBand: the library takes such a box for one inside.
  constexpr int kLow = INT_MIN + kBand;
  const struct {
    int x, y, r;
  } cases[] = {
      {kLow, kLow, INT_MAX},          {kLow + 3, kLow + 1, INT_MAX - 1},
      {kLow + 20, kLow, INT_MAX - 5}, {INT_MIN, INT_MIN, INT_MAX},
      {INT_MAX, INT_MAX, INT_MAX},    {INT_MAX, INT_MAX, INT_MIN},
      {INT_MIN, INT_MIN, INT_MIN},    {kBand, kBand, INT_MIN},
      {kBand, kBand, INT_MAX},        {kBand, kBand, -1000000000},
      {INT_MAX, kBand, -1},           {INT_MIN, kBand + 5, -1},
  };
  for (CircleRoutine routine : {clipped_circle, clipped_circlefill})
    for (const auto& c : cases) {
      fresh(mine_);
      routine(mine_, c.x, c.y, c.r, 7);
      const std::string where =
          std::to_string(c.x) + " " + std::to_string(c.y) + " " + std::to_string(c.r);
      EXPECT_EQ(band_pixel(mine_), "") << where;
      EXPECT_TRUE(clear_inside(mine_)) << where;
    }
}

}  // namespace
