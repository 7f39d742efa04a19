// The edit commands' deletions and the connectivity walks at the live mesh's
// capacity (49,999 vertices and triangles), beside a plain copy of the
// mesh's vertex and triangle arrays in the same run:
//   Del of every vertex, Ctrl-L with half the vertices loose, a component
//   select on one grid, and the edge walk at maxnedge 10 and 100; then the
//   edge walk from the middle of a grid of 158 x 158 vertices (49,298
//   triangles) at maxnedge 100, 200, 1000 and 9999, beside the depth-first
//   walk that re-walks on each shorter path, at 200.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "components_oracle.h"
#include "modeller/mesh/connected_components.h"
#include "modeller/mesh/mesh_globals.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/mouse_pointers.h"
#include "modeller/mesh/selection.h"
#include "modeller/mesh/vertex_deletions.h"

namespace {

constexpr int kCount = 49999;

// A grid of w x h vertices, two triangles a cell, up to `triangles`.
void grid(Mesh* m, int w, int h, int triangles, std::mt19937& rng) {
  const int base = m->num_vertices;
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++)
      new_vertex(m, x * 1.25f, y * -0.75f, static_cast<float>(rng() % 1000) / 97.0f, 0);
  for (int y = 0; y + 1 < h && m->num_triangles < triangles; y++)
    for (int x = 0; x + 1 < w && m->num_triangles < triangles; x++) {
      const int a = base + y * w + x, b = a + 1, c = a + w, d = c + 1;
      new_triangle(m, a, b, c, 0);
      if (m->num_triangles < triangles) new_triangle(m, b, d, c, 0);
    }
}

void fresh_live_mesh() {
  delete_mesh(ananow);
  ananow = new_mesh(50000, 50000, 100000, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 1.5f);
  num_selected = 0;
}

// Best of `runs` timings of f after set-up (set-up not timed).
double best_of(int runs, const std::function<void()>& setup, const std::function<void()>& f) {
  double best = 1e30;
  for (int r = 0; r < runs; r++) {
    setup();
    const auto t0 = std::chrono::steady_clock::now();
    f();
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (s < best) best = s;
  }
  return best;
}

}  // namespace

int main() {
  pointer_driver = PointerDriver{};  // no Allegro here
  if (!allocate_selection_array()) return 1;
  std::mt19937 rng(88);

  // The full grid: 49,999 vertices, 49,999 triangles.
  auto full = [&] {
    fresh_live_mesh();
    grid(ananow, 251, 199, kCount, rng);
    while (ananow->num_vertices < kCount) new_vertex(ananow, 1, 2, 3, 0);
  };
  full();
  std::printf("mesh: %d vertices, %d triangles\n", ananow->num_vertices, ananow->num_triangles);

  std::vector<MeshVertex> vcopy(50000);
  std::vector<MeshTriangle> tcopy(50000);
  const double copy_s = best_of(
      20, [] {},
      [&] {
        std::memcpy(vcopy.data(), ananow->vertices, sizeof(MeshVertex) * kCount);
        std::memcpy(tcopy.data(), ananow->triangles, sizeof(MeshTriangle) * kCount);
      });

  const double del_s = best_of(
      5,
      [&] {
        full();
        select_all_vertices();
      },
      [] { delete_selected(); });

  // Half the vertices loose: a grid of 24,849 vertices and 49,000
  // triangles, a loose vertex after each of its vertices.
  auto half_loose = [&] {
    fresh_live_mesh();
    grid(ananow, 251, 99, kCount, rng);
    const int used = ananow->num_vertices;
    // Spread the grid over even indices: vertex i moves to 2i.
    for (int i = used - 1; i >= 0; i--) {
      ananow->vertices[2 * i] = ananow->vertices[i];
      ananow->vertices[2 * i + 1] = MeshVertex{1, 2, 3, 0};
    }
    ananow->num_vertices = 2 * used < kCount ? 2 * used : kCount;
    for (int t = 0; t < ananow->num_triangles; t++) {
      MeshTriangle& tri = ananow->triangles[t];
      tri.ia *= 2, tri.ib *= 2, tri.ic *= 2;
    }
    select_all_vertices();
  };
  half_loose();
  const int before = ananow->num_vertices;
  cleanup_loose_vertices();
  std::printf("Ctrl-L: %d vertices -> %d\n", before, ananow->num_vertices);
  const double loose_s = best_of(5, half_loose, [] { cleanup_loose_vertices(); });

  full();
  const double component_s = best_of(
      5, [] { num_selected = 0; }, [] { select_connected_component(125 * 251 / 2); });
  std::printf("component: %d selected\n", num_selected);

  double walk_s[2];
  const int limits[2] = {10, 100};
  for (int k = 0; k < 2; k++) {
    maxnedge = limits[k];
    walk_s[k] = best_of(
        3, [] { free_connected_distances(); }, [] { threesupermodelsinbed(100 * 251 + 125); });
    int reached = 0;
    for (int i = 0; i < ananow->num_vertices; i++) reached += connection_dist[i] >= 0;
    std::printf("edge walk, maxnedge %d: %d reached\n", limits[k], reached);
  }
  free_connected_distances();

  // The grid of the pulls: 158 x 158 vertices, 49,298 triangles.
  fresh_live_mesh();
  grid(ananow, 158, 158, kCount, rng);
  const int middle = 79 * 158 + 79;
  std::printf("grid: %d vertices, %d triangles\n", ananow->num_vertices, ananow->num_triangles);
  // At 100 the limit cuts the winding shortest paths to the far vertices;
  // from 172 on it cuts none.
  constexpr int kGridLimits = 4;
  double grid_s[kGridLimits];
  const int grid_limits[kGridLimits] = {100, 200, 1000, 9999};
  for (int k = 0; k < kGridLimits; k++) {
    maxnedge = grid_limits[k];
    grid_s[k] = best_of(
        5, [] { free_connected_distances(); }, [&] { threesupermodelsinbed(middle); });
    int reached = 0;
    for (int i = 0; i < ananow->num_vertices; i++) reached += connection_dist[i] >= 0;
    std::printf("edge walk on the grid, maxnedge %d: %d reached\n", grid_limits[k], reached);
  }
  maxnedge = 200;
  threesupermodelsinbed(middle);
  const size_t grid_nv = static_cast<size_t>(ananow->num_vertices);
  std::vector<float> old_dist(grid_nv);
  std::vector<int> old_hops(grid_nv);
  const double old_s = best_of(
      1,
      [&] {
        old_dist.assign(grid_nv, -1.0f);
        old_hops.assign(grid_nv, -1);
      },
      [&] {
        components_oracle::depth_first_walk(ananow, middle, 200, old_dist.data(), old_hops.data());
      });
  int old_reached = 0, differ = 0;
  for (size_t i = 0; i < grid_nv; i++) {
    old_reached += old_dist[i] >= 0;
    differ += std::memcmp(&old_dist[i], &connection_dist[i], sizeof(float)) != 0;
  }
  free_connected_distances();
  std::printf(
      "depth-first walk on the grid, maxnedge 200: %d reached, %d lengths not the edge walk's\n",
      old_reached, differ);

  std::printf("\n%-34s %10s %8s\n", "operation", "ms", "x copy");
  auto row = [&](const char* name, double s) {
    std::printf("%-34s %10.3f %8.1f\n", name, s * 1000, s / copy_s);
  };
  row("copy of vertex + triangle arrays", copy_s);
  row("Del of every vertex", del_s);
  row("Ctrl-L, half loose", loose_s);
  row("component select", component_s);
  row("edge walk, maxnedge 10", walk_s[0]);
  row("edge walk, maxnedge 100", walk_s[1]);
  char name[64];
  for (int k = 0; k < kGridLimits; k++) {
    std::snprintf(name, sizeof name, "grid edge walk, maxnedge %d", grid_limits[k]);
    row(name, grid_s[k]);
  }
  row("grid depth-first walk, maxnedge 200", old_s);
  delete_mesh(ananow);
  ananow = nullptr;
  return 0;
}
