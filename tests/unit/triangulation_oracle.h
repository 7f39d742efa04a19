// Polygons with holes for the triangulation's tests and benchmark, and the
// one checker of a triangulation: n + 2h - 2 rows, corners only polygon
// points, every triangle wound as the outline (counter-clockwise with y up),
// the areas summing to the outline's minus the holes', every polygon edge in
// exactly one triangle (in its own direction) and every other edge in two.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "modeller/mesh/polygon_cycles.h"
#include "modeller/mesh/trapezoidation.h"

namespace tri_oracle {

struct Drawing {
  std::vector<PolyPoint> points;  // the cycles one after another
  std::vector<int> sizes;
  void add_cycle(const std::vector<PolyPoint>& cycle) {
    points.insert(points.end(), cycle.begin(), cycle.end());
    sizes.push_back(static_cast<int>(cycle.size()));
  }
  int holes() const { return static_cast<int>(sizes.size()) - 1; }
};

// The editor's normalisation: the outline with positive turn on the canvas,
// the holes with negative turn.
inline void normalise(Drawing& d) {
  size_t first = 0;
  for (size_t k = 0; k < d.sizes.size(); k++) {
    std::vector<CyclePoint> buffer;
    for (int i = 0; i < d.sizes[k]; i++)
      buffer.push_back({static_cast<float>(d.points[first + static_cast<size_t>(i)].x),
                        static_cast<float>(d.points[first + static_cast<size_t>(i)].y)});
    PolygonCycle c{buffer.data(), d.sizes[k], 1};
    const int o = clockwise(&c);
    if ((k == 0 && o == -1) || (k > 0 && o == 1)) reverse_cycle(&c);
    for (int i = 0; i < d.sizes[k]; i++)
      d.points[first + static_cast<size_t>(i)] = {buffer[static_cast<size_t>(i)].x,
                                                  buffer[static_cast<size_t>(i)].y};
    first += static_cast<size_t>(d.sizes[k]);
  }
}

inline double cycle_area(const PolyPoint* p, int n) {
  double a = 0;
  for (int i = 0; i < n; i++) {
    const PolyPoint& u = p[i];
    const PolyPoint& v = p[(i + 1) % n];
    a += u.x * v.y - v.x * u.y;
  }
  return a / 2;
}

// An empty text when the rows are a triangulation of the drawing, else what
// is wrong.
inline std::string check(const Drawing& d, const std::vector<TriangleRow>& rows) {
  const int n = static_cast<int>(d.points.size());
  const size_t want = static_cast<size_t>(n + 2 * d.holes() - 2);
  if (rows.size() != want)
    return "rows " + std::to_string(rows.size()) + ", want " + std::to_string(want);
  auto key = [](int a, int b) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
  };
  std::unordered_map<uint64_t, int> directed;
  directed.reserve(rows.size() * 3);
  double sum = 0;
  for (const TriangleRow& r : rows) {
    for (int c : r)
      if (c < 1 || c > n) return "corner " + std::to_string(c) + " is no polygon point";
    const PolyPoint& a = d.points[static_cast<size_t>(r[0] - 1)];
    const PolyPoint& b = d.points[static_cast<size_t>(r[1] - 1)];
    const PolyPoint& c = d.points[static_cast<size_t>(r[2] - 1)];
    const double area = ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    if (!(area > 0))
      return "triangle " + std::to_string(r[0]) + " " + std::to_string(r[1]) + " " +
             std::to_string(r[2]) + " wound against the outline";
    sum += area;
    for (int i = 0; i < 3; i++)
      if (directed[key(r[static_cast<size_t>(i)], r[static_cast<size_t>((i + 1) % 3)])]++)
        return "an edge twice in one direction";
  }
  double want_area = 0;
  size_t first = 0;
  for (size_t k = 0; k < d.sizes.size(); k++) {
    const int m = d.sizes[k];
    want_area += cycle_area(&d.points[first], m);  // holes run the other way
    for (int i = 0; i < m; i++) {
      const int a = static_cast<int>(first) + i + 1;
      const int b = static_cast<int>(first) + (i + 1) % m + 1;
      if (!directed.count(key(a, b)) || directed.count(key(b, a)))
        return "polygon edge " + std::to_string(a) + "-" + std::to_string(b) +
               " not in exactly one triangle";
      directed.erase(key(a, b));
    }
    first += static_cast<size_t>(m);
  }
  for (const auto& [k, count] : directed) {
    const int a = static_cast<int>(k >> 32), b = static_cast<int>(k & 0xffffffffu);
    if (!directed.count(key(b, a))) return "inner edge in one triangle only";
  }
  if (std::fabs(sum - want_area) > 1e-9 * std::fabs(want_area))
    return "areas sum to " + std::to_string(sum) + ", want " + std::to_string(want_area);
  return "";
}

// A star-shaped cycle about (cx, cy): m points at jittered angles, radii in
// [r_min, r_max], rounded to whole numbers; counter-clockwise with y up.
inline std::vector<PolyPoint> star(std::mt19937& rng, int m, double cx, double cy, double r_min,
                                   double r_max) {
  std::uniform_real_distribution<double> u(0, 1);
  std::vector<PolyPoint> c;
  for (int i = 0; i < m; i++) {
    const double a = 6.283185307179586 * (i + 0.8 * u(rng)) / m;
    const double r = r_min + (r_max - r_min) * u(rng);
    c.push_back({std::round(cx + r * std::cos(a)), std::round(cy + r * std::sin(a))});
  }
  return c;
}

// A star-shaped outline of n points within radius R and `holes` small star
// holes of `hole_points` points on a grid well inside it (for n of 16 and
// more the outline encloses the grid). Whole numbers.
inline Drawing star_with_holes(unsigned seed, int n, int holes, int hole_points, double R) {
  std::mt19937 rng(seed);
  Drawing d;
  d.add_cycle(star(rng, n, 0, 0, R / 2, R));
  if (holes > 0) {
    const int g = static_cast<int>(std::ceil(std::sqrt(holes)));
    const double side = 0.45 * R * std::sqrt(2.0);
    const double cell = side / g;
    for (int h = 0; h < holes; h++) {
      const double cx = -side / 2 + cell * (h % g + 0.5);
      const double cy = -side / 2 + cell * (h / g + 0.5);
      std::vector<PolyPoint> hole =
          star(rng, hole_points, std::round(cx), std::round(cy), 0.15 * cell, 0.4 * cell);
      if (rng() & 1) std::reverse(hole.begin(), hole.end());
      d.add_cycle(hole);
    }
  }
  return d;
}

// A rectilinear comb: a base and `teeth` teeth of width w and gaps w, every
// point on one of three rows.
inline Drawing comb(int teeth, double w, double height) {
  std::vector<PolyPoint> c;
  const double width = (2 * teeth - 1) * w;
  c.push_back({0, 0});
  c.push_back({width, 0});
  for (int k = teeth - 1; k >= 0; k--) {
    const double right = 2 * k * w + w, left = 2 * k * w;
    c.push_back({right, height});
    c.push_back({left, height});
    if (k > 0) {
      c.push_back({left, w});
      c.push_back({left - w, w});
    }
  }
  Drawing d;
  d.add_cycle(c);
  return d;
}

}  // namespace tri_oracle
