// The triangulation of a polygon with holes by randomized trapezoidation:
// the edges go in random order into a trapezoidal map searched through a
// query graph (with log*-rounds that relocate the end points of the edges
// still to come), the map is cut by diagonals into monotone pieces, and each
// piece is triangulated by one sweep with a reflex chain.
//
// The points of all cycles are numbered consecutively from 1, cycle by cycle
// in the order given. The first cycle is the outer boundary, counter-
// clockwise with y up (positive turn on the canvas, whose y runs down); every
// later cycle is a hole, clockwise, outside the other holes. Crossing or
// touching cycles are not detected.
//
// The tables are sized from the number of points and grow as they fill; they
// are kept between runs so that repeated triangulations allocate nothing.
#pragma once

#include <array>
#include <vector>

struct PolyPoint {
  double x, y;
};

using TriangleRow = std::array<int, 3>;

// `points` holds the cycles one after another, `cycle_sizes` how many points
// each has (at least 3 each). On success the rows (1-based point numbers,
// counter-clockwise with y up, n + 2 h - 2 of them) replace `rows` and the
// result is true. When the triangulation cannot be completed (a bound of a
// walk is met, no start is found, a table cannot grow) one line goes to
// stderr, `rows` is emptied and the result is false.
bool triangulate_cycles(const std::vector<PolyPoint>& points, const std::vector<int>& cycle_sizes,
                        std::vector<TriangleRow>& rows);

// The rounds of the insertion: log* n (the number of times log2 can be
// applied while the value is at least 1, minus one; -1 below 1), and
// ceil(n / log2^(h)(n)), the number of edges inserted after h rounds.
int math_logstar_n(int n);
int math_N(int n, int h);

// The random insertion order of edges 1 .. n (position 0 unused), drawn
// with lrand48 after seeding it through the host's seed_rand48 with the
// seconds of the time of day.
void generate_random_ordering(int n, std::vector<int>& permute);
