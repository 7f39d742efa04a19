/*
 * Plays scripted mouse clicks into the polygon editor and checks what they leave in the cycle
 * store, along with the geometry tests, the turning sense and the drawn canvas. The clicks go
 * through polygon_click, which works on shared globals: the cycles, their number, the current one
 * and the last accepted position. Cycle 0 is the outline and later cycles are holes. An open cycle
 * collects points until a right or middle click closes or discards it. The store has to be
 * allocated and its first cycle started before any click, which the fixture does for each test.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>

#include <string>
#include <utility>
#include <vector>

#include "modeller/mesh/polygon_cycles.h"
#include "modeller/ui/polygon_editor.h"

namespace {

// Each segment is stored as x1, y1, x2, y2.
struct SegCase {
  const char* name;
  float a[4], u[4];
  int want;
};

// The buttons are bits, so 3 means left and right together. The last field is the answer expected
// from polygon_click, false for an ignored click.
struct Click {
  int x, y;
  int buttons;  // 1 left, 2 right, 4 middle
  bool shift;
  bool changed;
};

// The store with cycle 0 started, as the editor opens it.
class PolygonEditor : public ::testing::Test {
 protected:
  // The store must exist before new_cycle can take a cycle from it. The last position is a global
  // as well and would otherwise carry over from the test before.
  void SetUp() override {
    allocate_polycycles();
    curCycle = new_cycle();
    lastnew_x = lastnew_y = 0;
  }
  void TearDown() override { free_polycycles(); }
  // (count, closed) of every cycle in use.
  static std::vector<std::pair<int, int>> shape() {
    std::vector<std::pair<int, int>> out;
    for (int k = 0; k < num_cycles; k++) out.push_back({polycycles[k].count, polycycles[k].closed});
    return out;
  }
  static void play(const std::vector<Click>& clicks, const std::string& name) {
    for (size_t i = 0; i < clicks.size(); i++) {
      const Click& c = clicks[i];
      EXPECT_EQ(polygon_click(c.x, c.y, c.buttons, c.shift), c.changed) << name << ", click " << i;
      // The current cycle is the last one in use after each click, including ignored clicks and
      // those that discard a hole.
      EXPECT_EQ(curCycle, num_cycles - 1) << name << ", click " << i;
    }
  }
};

// The cycle points into the caller's vector and copies nothing, so the vector must outlive it and
// must not be resized meanwhile.
PolygonCycle cycle_of(std::vector<CyclePoint>& p) {
  return PolygonCycle{p.data(), static_cast<int>(p.size()), 1};
}

}  // namespace

TEST(PolygonPredicates, SegmentsPointsAndTurns) {
  // Touching counts as intersecting. The upright collinear pair has equal x throughout, so its
  // overlap can only be found in y, where 0..10 meets 5..20.
  const SegCase segs[] = {
      {"crossing", {0, 0, 10, 10}, {0, 10, 10, 0}, 1},
      {"an end touching an end", {0, 0, 10, 0}, {10, 0, 10, 10}, 1},
      {"an end touching the middle", {0, 0, 10, 0}, {5, 0, 5, 5}, 1},
      {"apart", {0, 0, 1, 0}, {5, 5, 6, 10}, 0},
      {"parallel", {0, 0, 10, 0}, {0, 1, 10, 1}, 0},
      {"collinear overlapping", {0, 0, 10, 0}, {5, 0, 15, 0}, 1},
      {"collinear apart", {0, 0, 10, 0}, {11, 0, 15, 0}, 0},
      {"collinear upright overlapping", {0, 0, 0, 10}, {0, 5, 0, 20}, 1},
  };
  for (const SegCase& c : segs)
    EXPECT_EQ(SegSegIntersect(c.a[0], c.a[1], c.a[2], c.a[3], c.u[0], c.u[1], c.u[2], c.u[3]),
              c.want)
        << c.name;

  // The corner (10, 5) lies level with most of the tested points, so a horizontal ray can run
  // exactly through it and must not count it twice. At y = 1 the triangle reaches only to x = 2,
  // which puts (8, 1) outside.
  std::vector<CyclePoint> tri{{0, 0}, {10, 5}, {0, 10}};
  PolygonCycle t = cycle_of(tri);
  EXPECT_EQ(CrossingsTest(&t, 2, 5), 1);
  EXPECT_EQ(CrossingsTest(&t, 5, 5), 1) << "level with a vertex, inside";
  EXPECT_EQ(CrossingsTest(&t, 12, 5), 0) << "level with a vertex, outside";
  EXPECT_EQ(CrossingsTest(&t, -1, 5), 0);
  EXPECT_EQ(CrossingsTest(&t, 8, 1), 0);
  // A cycle without points has no array behind it either, so the test must answer 0 without
  // reading a point.
  PolygonCycle none{nullptr, 0, 0};
  EXPECT_EQ(CrossingsTest(&none, 0, 0), 0);

  struct TurnCase {
    const char* name;
    std::vector<CyclePoint> p;
    int maxy, want;
  };
  // The sign matches the cross product at the point with the largest y. In the first case the
  // edges (0, 10) and (-10, -10) meet there: 0 * -10 - 10 * -10 = 100, positive, so 1. In the last
  // case the first index, 0, is a real corner, whereas index 1 lies on a straight line and has no
  // turn.
  const TurnCase turns[] = {
      {"clockwise on the screen", {{0, 0}, {10, 0}, {10, 10}}, 2, 1},
      {"anticlockwise on the screen", {{10, 10}, {10, 0}, {0, 0}}, 0, -1},
      {"collinear", {{0, 0}, {5, 5}, {10, 10}}, 2, 0},
      {"a tie in y: the first index", {{0, 10}, {10, 10}, {5, 0}}, 0, -1},
      {"a straight angle at the lowest point", {{0, 10}, {5, 10}, {10, 10}, {5, 0}}, 0, -1},
  };
  for (const TurnCase& c : turns) {
    std::vector<CyclePoint> p = c.p;
    PolygonCycle k = cycle_of(p);
    EXPECT_EQ(get_maxy_cyclepoint(&k), c.maxy) << c.name;
    EXPECT_EQ(clockwise(&k), c.want) << c.name;
  }
}

TEST_F(PolygonEditor, ClickRules) {
  struct Case {
    const char* name;
    std::vector<Click> clicks;
    std::vector<std::pair<int, int>> shape;
  };
  // An outline: the square (-100..100) closed.
  const std::vector<Click> square{{-100, -100, 1, false, true},
                                  {100, -100, 1, false, true},
                                  {100, 100, 1, false, true},
                                  {-100, 100, 1, false, true},
                                  {0, 0, 2, false, true}};
  // Puts the closed outline in front of a case's own clicks, so that these begin with the first
  // hole.
  auto with_square = [&](std::vector<Click> more) {
    std::vector<Click> all = square;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  // In the crossing case the edge from (100, 100) to (50, -50) cuts the first edge near x = 67. In
  // the closing case the edge from (100, 100) back to (0, 0) cuts the second edge at (50, 50). The
  // hole around an earlier hole crosses none of its edges, so its points are all accepted and only
  // the closing click is refused.
  const Case cases[] = {
      {"the first click anywhere, the same pixel again ignored",
       {{300, 300, 1, false, true}, {300, 300, 1, false, false}},
       {{1, 0}}},
      {"three points and a right click close a triangle",
       {{0, 0, 1, false, true},
        {50, 0, 1, false, true},
        {0, 50, 1, false, true},
        {0, 0, 2, false, true}},
       {{3, 1}}},
      {"the middle button closes too",
       {{0, 0, 1, false, true},
        {50, 0, 1, false, true},
        {0, 50, 1, false, true},
        {0, 0, 4, false, true}},
       {{3, 1}}},
      {"left wins over right",
       {{0, 0, 1, false, true},
        {50, 0, 1, false, true},
        {0, 50, 1, false, true},
        {10, 10, 3, false, true}},
       {{4, 0}}},
      {"a crossing edge of the outline is ignored",
       {{0, 0, 1, false, true},
        {100, 0, 1, false, true},
        {100, 100, 1, false, true},
        {50, -50, 1, false, false}},
       {{3, 0}}},
      {"a crossing closing edge is ignored",
       {{0, 0, 1, false, true},
        {100, 0, 1, false, true},
        {0, 100, 1, false, true},
        {100, 100, 1, false, true},
        {0, 0, 2, false, false}},
       {{4, 0}}},
      {"after closing: outside ignored, inside starts a hole",
       with_square({{150, 0, 1, false, false}, {0, 0, 1, false, true}}),
       {{4, 1}, {1, 0}}},
      {"an open hole: a click outside the outline or across it is ignored",
       with_square({{0, 0, 1, false, true},
                    {150, 0, 1, false, false},
                    {0, 150, 1, false, false},
                    {50, 50, 1, false, true}}),
       {{4, 1}, {2, 0}}},
      {"a right click on two points discards the hole, the outline is current again",
       with_square({{0, 0, 1, false, true}, {10, 0, 1, false, true}, {0, 0, 2, false, true}}),
       {{4, 1}}},
      {"a right click on cycle 0 with two points starts it anew",
       {{0, 0, 1, false, true}, {10, 0, 1, false, true}, {0, 0, 2, false, true}},
       {{0, 0}}},
      {"a click inside a closed hole is ignored, outside it starts the next hole",
       with_square({{-50, -50, 1, false, true},
                    {-10, -50, 1, false, true},
                    {-50, -10, 1, false, true},
                    {0, 0, 2, false, true},
                    {-45, -45, 1, false, false},
                    {50, 50, 1, false, true}}),
       {{4, 1}, {3, 1}, {1, 0}}},
      {"a second hole may not start inside the first",
       with_square({{-50, -50, 1, false, true},
                    {-10, -50, 1, false, true},
                    {-50, -10, 1, false, true},
                    {0, 0, 2, false, true},
                    {50, 50, 1, false, true},
                    {60, 50, 1, false, true},
                    {-45, -45, 1, false, false}}),
       {{4, 1}, {3, 1}, {2, 0}}},
      {"a hole that would enclose an earlier hole is not closed",
       with_square({{-20, -20, 1, false, true},
                    {-10, -20, 1, false, true},
                    {-20, -10, 1, false, true},
                    {0, 0, 2, false, true},
                    {-60, -60, 1, false, true},
                    {60, -60, 1, false, true},
                    {0, 60, 1, false, true},
                    {0, 0, 2, false, false}}),
       {{4, 1}, {3, 1}, {3, 0}}},
      {"Shift locks to the row of the last point",
       {{10, 20, 1, false, true}, {40, 30, 1, true, true}},
       {{2, 0}}},
  };
  for (const Case& c : cases) {
    // Each case starts from an empty outline. Many then click at (0, 0), which equals the reset
    // position, so the rule against repeating a pixel does not apply to a cycle's first point.
    clear_all_cycles();
    lastnew_x = lastnew_y = 0;
    play(c.clicks, c.name);
    EXPECT_EQ(shape(), c.shape) << c.name;
  }
  // The Shift case left its second point 30 to the right on the same row.
  EXPECT_EQ(polycycles[0].points[1].x, 40);
  // The click was at (40, 30). Its step of 30 across is longer than the 10 down, so y stays at 20.
  EXPECT_EQ(polycycles[0].points[1].y, 20);
  // The last position is the locked one, not the raw click, so the next click is measured from the
  // stored point.
  EXPECT_EQ(lastnew_x, 40);
  EXPECT_EQ(lastnew_y, 20);
}

TEST_F(PolygonEditor, ShiftFollowsTheLongerStepAndEqualStepsStay) {
  polygon_click(0, 0, 1, false);
  // The step is 5 across and 40 down, so x is locked to 0.
  polygon_click(5, 40, 1, true);  // vertical step
  EXPECT_EQ(polycycles[0].points[1].x, 0);
  EXPECT_EQ(polycycles[0].points[1].y, 40);
  // Measured from (0, 40), the step is 20 both ways, and neither coordinate is locked.
  polygon_click(20, 60, 1, true);  // dx = dy: unchanged
  EXPECT_EQ(polycycles[0].points[2].x, 20);
  EXPECT_EQ(polycycles[0].points[2].y, 60);
}

TEST_F(PolygonEditor, FiveHundredPointsACycleAndFiveHundredCycles) {
  // All points lie on one row, each a pixel further on, so neighbouring edges touch at their
  // shared end but never cross.
  for (int i = 0; i < 500; i++) ASSERT_TRUE(polygon_click(i - 250, -200, 1, false)) << i;
  EXPECT_EQ(polycycles[0].count, 500);
  // A 501st point is not stored, yet it is the last accepted click.
  EXPECT_TRUE(polygon_click(260, 100, 1, false));
  EXPECT_EQ(polycycles[0].count, 500);
  EXPECT_EQ(lastnew_x, 260);
  EXPECT_EQ(lastnew_y, 100);

  // 499 holes in a large outline, then a click that would start a 501st cycle.
  clear_all_cycles();
  for (auto [x, y] : {std::pair{-5000, -5000}, {5000, -5000}, {5000, 5000}, {-5000, 5000}})
    polygon_click(x, y, 1, false);
  polygon_click(0, 0, 2, false);
  for (int h = 0; h < 499; h++) {
    // Lays the holes out 25 to a row, 300 apart. With legs of 10 they cannot touch, and the last
    // one, h = 498, starts at (2900, 1700), well inside the outline.
    const int x = -4000 + 300 * (h % 25), y = -4000 + 300 * (h / 25);
    polygon_click(x, y, 1, false);
    polygon_click(x + 10, y, 1, false);
    polygon_click(x, y + 10, 1, false);
    ASSERT_TRUE(polygon_click(0, 0, 2, false)) << h;
  }
  ASSERT_EQ(num_cycles, 500);
  // The point is inside the outline and outside every hole, so only the limit on cycles can refuse
  // it.
  EXPECT_FALSE(polygon_click(4500, 4500, 1, false));
  EXPECT_EQ(num_cycles, 500);
  EXPECT_EQ(curCycle, 499);
}

TEST_F(PolygonEditor, NormalisingTurnsTheOutlineAndTheHoles) {
  // The outline drawn anticlockwise on the screen, the hole clockwise.
  for (auto [x, y] : {std::pair{-100, -100}, {-100, 100}, {100, 100}, {100, -100}})
    polygon_click(x, y, 1, false);
  polygon_click(0, 0, 2, false);
  for (auto [x, y] : {std::pair{-10, -10}, {10, -10}, {10, 10}}) polygon_click(x, y, 1, false);
  polygon_click(0, 0, 2, false);
  // Both cycles must start out turned the wrong way, or the checks after normalise_cycles would
  // prove nothing.
  ASSERT_EQ(clockwise(&polycycles[0]), -1);
  ASSERT_EQ(clockwise(&polycycles[1]), 1);
  normalise_cycles();
  EXPECT_EQ(clockwise(&polycycles[0]), 1);
  EXPECT_EQ(clockwise(&polycycles[1]), -1);
  // The point drawn last, (100, -100), is now the first.
  EXPECT_EQ(polycycles[0].points[0].x, 100);  // reversed in place
  EXPECT_EQ(polycycles[0].points[0].y, -100);
}

TEST_F(PolygonEditor, ClearCycleAndClearAllAndOpenCyclesRemoved) {
  for (auto [x, y] : {std::pair{-100, -100}, {100, -100}, {0, 100}}) polygon_click(x, y, 1, false);
  polygon_click(0, 0, 2, false);
  polygon_click(0, 0, 1, false);
  polygon_click(10, 0, 1, false);
  // The hole has two points and is still open, so it goes while the closed outline stays.
  remove_open_cycles();
  EXPECT_EQ(shape(), (std::vector<std::pair<int, int>>{{3, 1}}));
  discard_current_cycle();  // the closed outline too, whatever its size
  // Cycle 0 is emptied and reopened but not removed, so there is still a cycle to click into.
  EXPECT_EQ(shape(), (std::vector<std::pair<int, int>>{{0, 0}}));
  polygon_click(5, 5, 1, false);
  clear_all_cycles();
  EXPECT_EQ(shape(), (std::vector<std::pair<int, int>>{{0, 0}}));
  EXPECT_EQ(curCycle, 0);
}

TEST_F(PolygonEditor, TheCanvasDrawsAxesOutlineHolesAndPoints) {
  ASSERT_EQ(install_allegro(SYSTEM_NONE, &errno, atexit), 0);
  // At 8 bits a pixel getpixel returns the colour index that was drawn, which the table below
  // compares directly.
  set_color_depth(8);
  // The view size has to match the bitmap. Its middle, (50, 50), is the origin of the editor's
  // coordinates.
  POLYVIEW_WIDTH = POLYVIEW_HEIGHT = 100;
  poly2bmp = create_bitmap(100, 100);
  ASSERT_NE(poly2bmp, nullptr);
  // The outline anticlockwise on the screen and a hole clockwise: both are
  // turned round, the outline drawn in 255, the hole in 127.
  for (auto [x, y] : {std::pair{-40, -40}, {-40, 40}, {40, 40}, {40, -40}})
    polygon_click(x, y, 1, false);
  polygon_click(0, 0, 2, false);
  for (auto [x, y] : {std::pair{-20, -20}, {10, -20}, {10, 10}}) polygon_click(x, y, 1, false);
  polygon_click(0, 0, 2, false);
  polygon_click(20, 20, 1, false);  // an open hole: 255
  polygon_click(30, 20, 1, false);
  // Drawing also normalises the cycles in the store, which the two checks after it rely on.
  draw_poly();
  EXPECT_EQ(clockwise(&polycycles[0]), 1);
  EXPECT_EQ(clockwise(&polycycles[1]), -1);
  struct Pixel {
    int x, y, colour;
    const char* what;
  };
  // A canvas position is the editor's position plus 50, with y not flipped. So (30, 10) is (-20,
  // -40) on the outline's upper edge, (45, 30) is (-5, -20) on the hole and (75, 70) is (25, 20)
  // on the open hole. The corner (-40, -40) lands at (10, 10), and (8, 10) is on the circle two
  // pixels to its left.
  const Pixel pixels[] = {
      {50, 5, 150, "vertical axis"},   {95, 50, 150, "horizontal axis"},
      {30, 10, 255, "outline edge"},   {45, 30, 127, "hole edge"},
      {75, 70, 255, "open hole edge"}, {8, 10, 1, "a point's circle"},
      {0, 0, 0, "background"},         {25, 25, 0, "inside the outline"},
  };
  for (const Pixel& p : pixels) EXPECT_EQ(getpixel(poly2bmp, p.x, p.y), p.colour) << p.what;
  destroy_bitmap(poly2bmp);
  // The pointer is a global, so it is cleared once the bitmap is gone and cannot be drawn into
  // later.
  poly2bmp = nullptr;
  POLYVIEW_WIDTH = POLYVIEW_HEIGHT = 0;
}
