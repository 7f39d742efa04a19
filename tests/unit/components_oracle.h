// The component walk and the edge-distance walk written as plain nested
// scans of the whole triangle list, as the faster walks must behave: the
// oracles of the comparison tests and of the benchmark.
#pragma once

#include <random>

#include "modeller/mesh/mesh_store.h"

namespace components_oracle {

// Marks in `marks` every vertex connected to v, by the nested rescan.
inline void connected_walk(const Mesh* m, int* marks, int v) {
  marks[v] = 1;
  for (int t = 0; t < m->num_triangles; t++) {
    const MeshTriangle& tri = m->triangles[t];
    if (!marks[tri.ia] && !marks[tri.ib] && !marks[tri.ic]) continue;
    for (int w : {tri.ia, tri.ib, tri.ic}) {
      if (w == v || marks[w]) continue;
      connected_walk(m, marks, w);
    }
  }
}

struct EdgeWalk {
  const Mesh* m;
  float* dist;
  int* hops;
  int limit;
  int from(int v, float d, int h) {
    if (h >= limit) return 1;
    if (dist[v] >= 0 && dist[v] <= d) return 1;
    dist[v] = d;
    hops[v] = h;
    for (int t = 0; t < m->num_triangles; t++) {
      const MeshTriangle& tri = m->triangles[t];
      if (tri.ia != v && tri.ib != v && tri.ic != v) continue;
      for (int w : {tri.ia, tri.ib, tri.ic}) {
        if (w == v) continue;
        if (h + 1 < limit) {
          const float d2 = d + vtx2vtx_dist(m, v, w);
          if (dist[w] < 0 || dist[w] > d2) from(w, d2, h + 1);
        }
      }
    }
    return 0;
  }
};

// Random vertices in general position and random triangles over them:
// degenerate ones, repeated ones and edges of three or more triangles.
inline void fill_random_geometry(Mesh* m, std::mt19937& rng, int vertices, int triangles) {
  std::uniform_real_distribution<float> coord(-100.0f, 100.0f);
  std::uniform_int_distribution<int> corner(0, vertices - 1);
  for (int v = 0; v < vertices; v++) new_vertex(m, coord(rng), coord(rng), coord(rng), 0);
  for (int t = 0; t < triangles; t++) {
    int a = corner(rng), b = corner(rng), c = corner(rng);
    if (rng() % 100 < 85) {
      while (b == a) b = corner(rng);
      while (c == a || c == b) c = corner(rng);
    }
    new_triangle(m, a, b, c, 0);
  }
}

}  // namespace components_oracle
