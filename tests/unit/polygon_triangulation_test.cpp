/*
 * Tests the triangulation of polygons with holes directly on point and size arrays, without a
 * mesh. Drawings are built by hand or by generators, normalised, triangulated, and the resulting
 * rows handed to an independent oracle. The triangulator works in a random order that the
 * environment variable TARNEL88_SEED fixes, so tests that need repeatable runs set it before the
 * call and unset it afterwards. The last test covers the helpers that plan the rounds and shuffle
 * the order.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "triangulation_oracle.h"

using tri_oracle::Drawing;

namespace {

// The cycles are added in order and normalised once, after the last one. Code that fills a Drawing
// itself has to make that call too before triangulating.
Drawing drawing(std::initializer_list<std::vector<PolyPoint>> cycles) {
  Drawing d;
  for (const auto& c : cycles) d.add_cycle(c);
  tri_oracle::normalise(d);
  return d;
}

// Both outcomes come back as text, so a failed comparison prints whether the triangulator gave up
// or what the oracle objected to.
std::string triangulate_and_check(const Drawing& d) {
  std::vector<TriangleRow> rows;
  if (!triangulate_cycles(d.points, d.sizes, rows)) return "abandoned";
  return tri_oracle::check(d, rows);
}

// A spiral drawn with Shift: a corridor 4 wide about a square spiral whose
// passes lie 10 apart, every edge horizontal or vertical.
Drawing square_spiral(int legs) {
  // Directions repeat every four legs: right, up, left, down. Leg i is 10 x (i + 1) long, so the
  // centre line starts (0, 0), (10, 0), (10, 20), (-20, 20).
  const int dx[4] = {1, 0, -1, 0}, dy[4] = {0, 1, 0, -1};
  std::vector<PolyPoint> centre{{0, 0}};
  for (int i = 0; i < legs; i++)
    centre.push_back({centre.back().x + dx[i % 4] * 10.0 * (i + 1),
                      centre.back().y + dy[i % 4] * 10.0 * (i + 1)});
  // The left normal of leg i is (-dy, dx); a corner moves along both legs'.
  auto side = [&](double d) {
    // Shifts the centre line sideways by d. At the corner (10, 0) with d = 2, leg 0 adds (0, 2)
    // and leg 1 adds (-2, 0), giving (8, 2); with d = -2 the result is (12, -2). The two end
    // points belong to one leg each and move along one normal only, which leaves the ends square.
    std::vector<PolyPoint> wall;
    for (size_t k = 0; k < centre.size(); k++) {
      double ox = 0, oy = 0;
      if (k > 0) ox -= dy[(k - 1) % 4] * d, oy += dx[(k - 1) % 4] * d;
      if (k < centre.size() - 1) ox -= dy[k % 4] * d, oy += dx[k % 4] * d;
      wall.push_back({centre[k].x + ox, centre[k].y + oy});
    }
    return wall;
  };
  std::vector<PolyPoint> left = side(2), right = side(-2);
  std::vector<PolyPoint> c(left.begin(), left.end());
  // The right wall is appended backwards so that the outline runs out along one side and home
  // along the other as a single cycle. 24 legs have 25 centre points and so give 50 corners.
  c.insert(c.end(), right.rbegin(), right.rend());
  return drawing({c});
}

}  // namespace

TEST(PolygonTriangulation, TableOfDrawings) {
  struct Case {
    const char* name;
    Drawing d;
  };
  std::vector<PolyPoint> big;
  // Odd points lie at radius 250 and even ones at 200, which makes a zigzag ring with many reflex
  // corners. Rounding puts them on whole coordinates.
  for (int i = 0; i < 500; i++) {
    const double a = 6.283185307179586 * i / 500;
    big.push_back({std::round(250 * std::cos(a) * (i % 2 ? 1 : 0.8)),
                   std::round(250 * std::sin(a) * (i % 2 ? 1 : 0.8))});
  }
  Drawing small_holes;
  {
    std::vector<PolyPoint> outer{{-300, -300}, {300, -300}, {300, 300}, {-300, 300}};
    small_holes.add_cycle(outer);
    // The holes form a grid of 20 columns and 10 rows at a pitch of 28; k / 20 is an integer
    // division that picks the row. A hole is 10 wide and 9 high, so neighbours don't touch, and
    // the last column ends at x = 262, inside the outer edge at 300.
    for (int k = 0; k < 200; k++) {
      const double cx = -280 + 28 * (k % 20), cy = -280 + 28 * (k / 20);
      small_holes.add_cycle({{cx, cy}, {cx + 10, cy}, {cx + 5, cy + 9}});
    }
    tri_oracle::normalise(small_holes);
  }
  const Case cases[] = {
      {"triangle", drawing({{{-100, -100}, {100, -100}, {0, 100}}})},
      {"convex quadrilateral", drawing({{{0, 0}, {40, 10}, {30, 40}, {-10, 30}}})},
      {"square with a triangular hole",
       drawing({{{-100, -100}, {100, -100}, {100, 100}, {-100, 100}},
                {{-20, -20}, {20, -20}, {0, 30}}})},
      {"L", drawing({{{0, 0}, {60, 0}, {60, 20}, {20, 20}, {20, 80}, {0, 80}}})},
      {"comb", tri_oracle::comb(12, 10, 50)},
      {"spiral", square_spiral(24)},
      {"500-point cycle", drawing({big})},
      {"600 points in 200 small holes", small_holes},
      {"holes on one row", drawing({{{0, 0}, {100, 0}, {100, 50}, {0, 50}},
                                    {{10, 20}, {20, 20}, {20, 30}, {10, 30}},
                                    {{40, 20}, {50, 20}, {50, 30}, {40, 30}},
                                    {{70, 20}, {80, 20}, {80, 30}, {70, 30}}})},
  };
  for (const Case& c : cases) EXPECT_EQ(triangulate_and_check(c.d), "") << c.name;
}

TEST(PolygonTriangulation, SeededRandomPolygonsWithHoles) {
  // The remainders vary the shape along with the seed: seed 9 gives 2 holes and n = 16 + 9 = 25,
  // and a multiple of 7 gives no holes and the smaller base of 3. The same number seeds the
  // drawing and the triangulator, so the reported seed is enough to repeat a failure.
  for (unsigned seed = 1; seed <= 300; seed++) {
    setenv("TARNEL88_SEED", std::to_string(seed).c_str(), 1);
    const int holes = static_cast<int>(seed % 7);
    const int n = (holes ? 16 : 3) + static_cast<int>(seed % 60);
    Drawing d = tri_oracle::star_with_holes(seed, n, holes, 3 + static_cast<int>(seed % 5), 1000);
    tri_oracle::normalise(d);
    ASSERT_EQ(triangulate_and_check(d), "") << "seed " << seed;
  }
  unsetenv("TARNEL88_SEED");
}

TEST(PolygonTriangulation, TheSameSeedGivesTheSameRows) {
  Drawing d = tri_oracle::star_with_holes(7, 200, 9, 6, 10000);
  tri_oracle::normalise(d);
  std::vector<TriangleRow> first, again;
  setenv("TARNEL88_SEED", "41", 1);
  // Both calls run under one setenv. Equal rows therefore mean that the triangulator restarts its
  // random order from the seed on each call, not that it carries on with one sequence.
  ASSERT_TRUE(triangulate_cycles(d.points, d.sizes, first));
  ASSERT_TRUE(triangulate_cycles(d.points, d.sizes, again));
  unsetenv("TARNEL88_SEED");
  EXPECT_EQ(first, again);
  EXPECT_EQ(tri_oracle::check(d, first), "");
}

TEST(PolygonTriangulation, DegenerateDrawingsEndWithoutATriangle) {
  const Drawing cases[] = {
      drawing({{{0, 0}, {10, 10}, {20, 20}}}),
      drawing({{{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}}}),
      drawing({{{0, 0}, {0, 10}, {0, 20}, {0, 30}}}),
  };
  for (const Drawing& d : cases) {
    // The row put in beforehand must have vanished after the failure: a caller who reuses a vector
    // can't be left with old triangles.
    std::vector<TriangleRow> rows{{1, 2, 3}};
    testing::internal::CaptureStderr();
    EXPECT_FALSE(triangulate_cycles(d.points, d.sizes, rows));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Triangulate ???\n");
    EXPECT_TRUE(rows.empty());
  }
}

TEST(PolygonTriangulation, RoundsAndRandomOrder) {
  struct Case {
    int n, logstar;
  };
  // The result counts how many base 2 logarithms can be taken before the value drops below 1. 1000
  // goes to 9.97, 3.32 and 1.73, so 3; 100000 goes to 16.6, 4.05, 2.02 and 1.01, so 4. Zero starts
  // below 1 and gives -1.
  for (const Case& c : {Case{0, -1}, Case{1, 0}, Case{2, 1}, Case{3, 1}, Case{16, 3}, Case{1000, 3},
                        Case{100000, 4}})
    EXPECT_EQ(math_logstar_n(c.n), c.logstar) << c.n;
  // Here n is divided by its h-fold base 2 logarithm and rounded up: 1000 / 1000 = 1, 1000 / 9.97
  // gives 101, 1000 / 3.32 gives 302 and 1000 / 1.73 gives 579.
  EXPECT_EQ(math_N(1000, 0), 1);
  EXPECT_EQ(math_N(1000, 1), 101);
  EXPECT_EQ(math_N(1000, 2), 302);
  EXPECT_EQ(math_N(1000, 3), 579);

  setenv("TARNEL88_SEED", "5", 1);
  std::vector<int> first, again;
  generate_random_ordering(500, first);
  generate_random_ordering(500, again);
  unsetenv("TARNEL88_SEED");
  EXPECT_EQ(first, again);
  // Slot 0 is not part of the order; the 500 numbers sit in slots 1 to 500. Sorting a copy shows
  // that each of 1 to 500 occurs once, and the last check that they were really shuffled.
  ASSERT_EQ(first.size(), 501u);
  std::vector<int> sorted(first.begin() + 1, first.end());
  std::sort(sorted.begin(), sorted.end());
  for (int i = 0; i < 500; i++) ASSERT_EQ(sorted[static_cast<size_t>(i)], i + 1);
  EXPECT_FALSE(std::is_sorted(first.begin() + 1, first.end()));
}
