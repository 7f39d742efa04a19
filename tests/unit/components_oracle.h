// The component walk as a plain nested scan of the whole triangle list, and
// three edge-distance walks: the depth-first walk that re-walks on each
// shorter path, every simple path tried, and the walk by hop layers. The
// oracles of the comparison tests and of the benchmark.
#pragma once

#include <random>
#include <vector>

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

// The neighbours of each vertex in the order a rescan of the whole triangle
// list visits them: for each triangle in index order that has v as a corner,
// its corners other than v in the order ia, ib, ic (repeats kept).
inline std::vector<std::vector<int>> rescan_neighbours(const Mesh* m) {
  std::vector<std::vector<int>> around(static_cast<size_t>(m->num_vertices));
  for (int t = 0; t < m->num_triangles; t++) {
    const MeshTriangle& tri = m->triangles[t];
    const int c[3] = {tri.ia, tri.ib, tri.ic};
    for (int k = 0; k < 3; k++) {
      if ((k > 0 && c[k] == c[0]) || (k > 1 && c[k] == c[1])) continue;  // v once per triangle
      for (int w : c)
        if (w != c[k]) around[static_cast<size_t>(c[k])].push_back(w);
    }
  }
  return around;
}

// The depth-first edge walk that re-walks from a vertex each time a shorter
// path to it turns up, and does not walk on from a vertex at the hop limit:
// exact while the limit cuts no path (limit above the vertex count), and
// blind to a path that arrives longer but with fewer hops.
struct EdgeWalk {
  EdgeWalk(const Mesh* mesh, float* d, int* h, int lim)
      : m(mesh), dist(d), hops(h), limit(lim), around(rescan_neighbours(mesh)) {}
  const Mesh* m;
  float* dist;
  int* hops;
  int limit;
  std::vector<std::vector<int>> around;
  int from(int v, float d, int h) {
    if (h >= limit) return 1;
    if (dist[v] >= 0 && dist[v] <= d) return 1;
    dist[v] = d;
    hops[v] = h;
    for (int w : around[static_cast<size_t>(v)]) {
      if (h + 1 < limit) {
        const float d2 = d + vtx2vtx_dist(m, v, w);
        if (dist[w] < 0 || dist[w] > d2) from(w, d2, h + 1);
      }
    }
    return 0;
  }
};

// The oracles below fill dist and hops (-1 throughout when given) for the
// walk from start at the hop limit and give the walk's result.
inline int depth_first_walk(const Mesh* m, int start, int limit, float* dist, int* hops) {
  return EdgeWalk{m, dist, hops, limit}.from(start, 0.0f, 0);
}

// Every simple path from start of fewer than limit edges, each summed in
// single precision from start outward: dist gets the smallest sum per
// vertex and hops the fewest edges among the paths of that sum; -1 where no
// path arrives. For meshes of a handful of vertices.
inline int all_paths_walk(const Mesh* m, int start, int limit, float* dist, int* hops) {
  const std::vector<std::vector<int>> around = rescan_neighbours(m);
  std::vector<char> on_path(static_cast<size_t>(m->num_vertices), 0);
  auto walk = [&](auto&& self, int v, float d, int h) -> void {
    if (dist[v] < 0 || d < dist[v] || (d == dist[v] && h < hops[v])) {
      dist[v] = d;
      hops[v] = h;
    }
    if (h + 1 >= limit) return;
    on_path[static_cast<size_t>(v)] = 1;
    for (int w : around[static_cast<size_t>(v)])
      if (!on_path[static_cast<size_t>(w)]) self(self, w, d + vtx2vtx_dist(m, v, w), h + 1);
    on_path[static_cast<size_t>(v)] = 0;
  };
  if (limit <= 0) return 1;
  walk(walk, start, 0.0f, 0);
  return 0;
}

// The same answer by hop layers: layer k holds each vertex's smallest sum
// over the paths of at most k edges, made from layer k - 1 and the edges;
// a vertex's hops are the first layer that holds its final sum.
inline int layered_walk(const Mesh* m, int start, int limit, float* dist, int* hops) {
  const std::vector<std::vector<int>> around = rescan_neighbours(m);
  if (limit <= 0) return 1;
  const size_t nv = static_cast<size_t>(m->num_vertices);
  std::vector<float> layer(nv, -1.0f);
  layer[static_cast<size_t>(start)] = 0.0f;
  std::vector<std::vector<float>> layers{layer};
  for (int k = 1; k < limit && k < m->num_vertices; k++) {
    std::vector<float> next = layer;
    for (size_t v = 0; v < nv; v++) {
      if (layer[v] < 0) continue;
      for (int w : around[v]) {
        const float d2 = layer[v] + vtx2vtx_dist(m, static_cast<int>(v), w);
        float& to = next[static_cast<size_t>(w)];
        if (to < 0 || d2 < to) to = d2;
      }
    }
    layer = next;
    layers.push_back(layer);
  }
  for (size_t v = 0; v < nv; v++) {
    dist[v] = layer[v];
    for (size_t k = 0; k < layers.size() && layer[v] >= 0; k++)
      if (layers[k][v] == layer[v]) {
        hops[v] = static_cast<int>(k);
        break;
      }
  }
  return 0;
}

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
