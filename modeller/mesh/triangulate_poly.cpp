/*
 * Fills the drawn polygon cycles with triangles in the live mesh: the cycles become one point
 * list, the scaled points are appended and selected, and the triangulator's rows become triangles
 * on them.
 */
#include <vector>

#include "modeller/mesh/mesh_globals.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/polygon_cycles.h"
#include "modeller/mesh/polygon_makers.h"
#include "modeller/mesh/selection.h"
#include "modeller/mesh/trapezoidation.h"

int triangulate_poly() {
  if (num_cycles < 1) return -1;
  const double s = polygon_output_scale();
  std::vector<PolyPoint> points;
  std::vector<int> sizes;
  for (int k = 0; k < num_cycles; k++) {
    const PolygonCycle& c = polycycles[k];
    sizes.push_back(c.count);
    for (int i = 0; i < c.count; i++) points.push_back({c.points[i].x, c.points[i].y});
  }
  const long long n = static_cast<long long>(points.size());
  // The first cycle counts as the outline, the others as holes. A square with a square hole has n
  // = 8 and one hole, so room for 8 + 2 - 2 = 8 triangles is asked.
  const long long holes = num_cycles - 1;
  // Room first: the appends' own limits would end the program.
  if (!polygon_room_for(n, n + 2 * holes - 2)) return -1;

  // Cleared only after the room check, so a refusal keeps the old selection.
  num_selected = 0;
  const int base = ananow->num_vertices;
  for (const PolyPoint& p : points) {
    const int v =
        new_vertex(ananow, static_cast<float>(s * p.x), static_cast<float>(s * p.y), 0, 0);
    add_to_selected(v, 0);
  }
  std::vector<TriangleRow> rows;
  triangulate_cycles(points, sizes, rows);
  // Rows number the points from 1; with base 20, point 1 is vertex 20.
  for (const TriangleRow& r : rows)
    new_triangle(ananow, base + r[0] - 1, base + r[1] - 1, base + r[2] - 1, 0);
  return 0;
}
