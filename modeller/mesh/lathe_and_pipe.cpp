/*
 * Builds surfaces from the polygon cycles: the lathe turns each cycle about the y axis, the pipe
 * lays two copies of it in the same place. Both append a cycle ring by ring, so point j of ring r
 * is vertex f + r * m + j, which ring_pair relies on. Room is checked before the first append.
 */
#include <cmath>
#include <cstdlib>

#include "modeller/mesh/mesh_globals.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/polygon_cycles.h"
#include "modeller/mesh/polygon_makers.h"
#include "modeller/mesh/selection.h"

namespace {

// The scale of the lathe and the pipe, in single precision.
float ring_scale() {
  if (!rescale_output || POLYVIEW_WIDTH == 0) return 1.0f;
  return static_cast<float>(VIEWS_WIDTH) / static_cast<float>(POLYVIEW_WIDTH);
}

// The two triangles between rings q and r over the points j0 and j1 of a
// cycle of m points whose first ring starts at vertex f.
void ring_pair(int f, int m, int q, int r, int j0, int j1) {
  // With f = 10, m = 4, rings 0 and 1 and points 2 and 3, the corners are 12, 13, 16, 17 and the
  // triangles (12, 13, 16) and (16, 13, 17).
  const int P = f + q * m + j0, Q = f + q * m + j1;
  const int P2 = f + r * m + j0, Q2 = f + r * m + j1;
  new_triangle(ananow, P, Q, P2, 0);
  new_triangle(ananow, P2, Q, Q2, 0);
}

void select_from(int base) {
  num_selected = 0;
  for (int v = base; v < ananow->num_vertices; v++) add_to_selected(v, 0);
}

}  // namespace

int lathe_poly() {
  const int N = num_lathe_segments;
  long long points = 0;
  for (int k = 0; k < num_cycles; k++) points += polycycles[k].count;
  const long long T = points * N;
  if (!polygon_room_for(T, 2 * T)) return -1;
  if (N < 3) return -1;
  const float s = ring_scale();
  const int base = ananow->num_vertices;
  for (int k = 0; k < num_cycles; k++) {
    const PolygonCycle& c = polycycles[k];
    const int m = c.count;
    const int f = ananow->num_vertices;
    for (int r = 0; r < N; r++) {
      const double a = r * 6.283185307179586 / N;
      for (int j = 0; j < m; j++) {
        const double px = c.points[j].x, py = c.points[j].y;
        new_vertex(ananow, static_cast<float>(std::cos(a) * s * px), static_cast<float>(s * py),
                   static_cast<float>(std::sin(a) * s * px), 0);
        // Point j of ring r is the last of its four corners to be appended, so the quad can be
        // made now; the last ring also joins back to ring 0.
        if (r >= 1 && j >= 1) {
          ring_pair(f, m, r - 1, r, j - 1, j);
          if (r == N - 1) ring_pair(f, m, N - 1, 0, j - 1, j);
        }
      }
      if (r >= 1 && c.closed) {
        ring_pair(f, m, r - 1, r, m - 1, 0);
        if (r == N - 1) ring_pair(f, m, N - 1, 0, m - 1, 0);
      }
    }
  }
  select_from(base);
  return 0;
}

// Both rings lie at z = 0, so the walls have no height until one ring is moved; only the first
// ring is selected. Without room, -1 is returned and the old selection stays.
int init_poly_pipe() {
  long long points = 0;
  for (int k = 0; k < num_cycles; k++) points += polycycles[k].count;
  const long long T = 2 * points;
  if (!polygon_room_for(T, 2 * T)) return -1;
  const float s = ring_scale();
  num_selected = 0;
  for (int k = 0; k < num_cycles; k++) {
    const PolygonCycle& c = polycycles[k];
    const int m = c.count;
    const int f = ananow->num_vertices;
    for (int j = 0; j < m; j++)
      add_to_selected(new_vertex(ananow, s * c.points[j].x, s * c.points[j].y, 0, 0), 0);
    for (int j = 0; j < m; j++) {
      new_vertex(ananow, s * c.points[j].x, s * c.points[j].y, 0, 0);
      if (j >= 1) ring_pair(f, m, 0, 1, j - 1, j);
    }
    if (c.closed) ring_pair(f, m, 0, 1, m - 1, 0);
  }
  return 0;
}

// atoi gives 0 for text without a leading number, so such text is refused like 0, 1 and 2, and the
// old count stays.
bool take_lathe_segments(const char* text) {
  const int v = std::atoi(text);
  if (v <= 2) return false;
  num_lathe_segments = v;
  return true;
}
