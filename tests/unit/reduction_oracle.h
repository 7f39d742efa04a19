// One reduction step written the plain way: every list, normal and cost
// built again, the cheapest vertex found by a scan, the collapse done by
// shift-down and the repeated triangles removed by the plain loop. The
// oracle of the reduction engine's tests and of its benchmark.
#pragma once

#include <cstring>
#include <vector>

#include "mesh_oracle.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/orientation.h"

namespace reduction_oracle {

// Merges vertex r into k, which keeps its position, and closes the gap in the vertex array. With k
// equal to r it simply deletes r, which suits a vertex that no triangle uses.
inline void collapse(Mesh* m, int r, int k) {
  for (int t = 0; t < m->num_triangles; t++) {
    MeshTriangle& tri = m->triangles[t];
    for (int* c : {&tri.ia, &tri.ib, &tri.ic}) {
      // Replace first, then shift. With r = 2 and k = 5, a corner 2 becomes 5 and then 4, which is
      // where vertex 5 ends up after the move. Shifting first would leave that corner one too
      // high.
      if (*c == r) *c = k;
      if (*c > r) (*c)--;
    }
  }
  // The ranges overlap, hence memmove. The length uses the old vertex count, so the count is
  // lowered only afterwards; it is zero when r is the last vertex.
  std::memmove(&m->vertices[r], &m->vertices[r + 1],
               sizeof(MeshVertex) * static_cast<size_t>(m->num_vertices - r - 1));
  m->num_vertices--;
  mesh_oracle::remove_duplicate_triangles(m);
}

// Returns 1 (the step as the modeller's Ctrl-Q does it).
inline int step(Mesh* m) {
  const int V = m->num_vertices, T = m->num_triangles;
  // Lists the triangles at each vertex and the other corners of those triangles. Neighbours are
  // not made unique: one reached through two triangles appears twice. Their order follows the
  // triangles and decides ties, because the first of equal costs wins.
  std::vector<std::vector<int>> showgame(V), neighbor(V);
  for (int t = 0; t < T; t++) {
    const MeshTriangle& tri = m->triangles[t];
    showgame[tri.ia].push_back(t);
    showgame[tri.ib].push_back(t);
    showgame[tri.ic].push_back(t);
  }
  for (int v = 0; v < V; v++)
    for (int t : showgame[v]) {
      const MeshTriangle& tri = m->triangles[t];
      if (tri.ia == v)
        neighbor[v].insert(neighbor[v].end(), {tri.ib, tri.ic});
      else if (tri.ib == v)
        neighbor[v].insert(neighbor[v].end(), {tri.ic, tri.ia});
      else
        neighbor[v].insert(neighbor[v].end(), {tri.ia, tri.ib});
    }
  std::vector<int> boundary(V, 0), compress(V, -1);
  std::vector<float> objdist(V, 0), normals(3 * T);
  const MeshVertex* p = m->vertices;
  for (int t = 0; t < T; t++) {
    const MeshTriangle& tri = m->triangles[t];
    float n[3];
    vcross(p[tri.ib].x - p[tri.ia].x, p[tri.ib].y - p[tri.ia].y, p[tri.ib].z - p[tri.ia].z,
           p[tri.ic].x - p[tri.ia].x, p[tri.ic].y - p[tri.ia].y, p[tri.ic].z - p[tri.ia].z, &n[0],
           &n[1], &n[2]);
    vnormalize(&n[0], &n[1], &n[2]);
    for (int k = 0; k < 3; k++) normals[3 * t + k] = n[k];
  }
  auto has = [&](int t, int v) {
    const MeshTriangle& tri = m->triangles[t];
    return tri.ia == v || tri.ib == v || tri.ic == v;
  };
  // The cost of moving u onto v is the edge length times a bend from 0 to 1. For each triangle at
  // u, the smallest (1 - dot) / 2 against the triangles on the edge is taken, and the largest of
  // these counts. A flat surface gives 0 and a right-angled fold 0.5, so an edge of length 2 there
  // costs 1.
  auto cost = [&](int u, int v) {
    const float L = vlength(p[u].x - p[v].x, p[u].y - p[v].y, p[u].z - p[v].z);
    std::vector<int> sides;
    for (int t : showgame[u])
      if (has(t, v)) sides.push_back(t);
    float curvature = 0;
    for (int f : showgame[u]) {
      float mm = 1;
      for (int s : sides) {
        const float dot = normals[3 * f] * normals[3 * s] +
                          normals[3 * f + 1] * normals[3 * s + 1] +
                          normals[3 * f + 2] * normals[3 * s + 2];
        const float d = (1.0f - dot) * 0.5f;
        if (d <= mm) mm = d;
      }
      if (mm >= curvature) curvature = mm;
    }
    // A side effect of costing: u is marked as boundary when at most one triangle lies on the edge
    // to v. The marks are complete only once the loop over all vertices has ended.
    if (sides.size() <= 1) boundary[u] = 1;
    return L * curvature;
  };
  for (int u = 0; u < V; u++) {
    // Real costs can't be negative, since the bend starts from 0, so -0.01 puts a vertex without
    // triangles ahead of the others.
    if (neighbor[u].empty()) {
      objdist[u] = -0.01f;
      compress[u] = -1;
      continue;
    }
    objdist[u] = 1000000;
    compress[u] = -1;
    for (int v : neighbor[u]) {
      const float c = cost(u, v);
      if (c < objdist[u]) {
        objdist[u] = c;
        compress[u] = v;
      }
    }
  }
  if (V == 0) return 1;
  int b = 0;
  // The strict comparison leaves the lowest index in front when costs are equal.
  for (int i = 1; i < V; i++)
    if (objdist[i] < objdist[b]) b = i;
  const int w = compress[b];
  // A target of -1 means either a vertex without triangles, which is deleted, or one where no
  // neighbour cost less than 1000000, where the mesh stays as it is.
  if (w == -1) {
    if (showgame[b].empty()) collapse(m, b, b);
    return 1;
  }
  if (w == b) return 1;
  // When a boundary vertex would move onto an inner one, the direction is turned round, so that
  // the inner vertex disappears and the border keeps its place.
  if (boundary[b] == 1 && boundary[w] == 0)
    collapse(m, w, b);
  else
    collapse(m, b, w);
  return 1;
}

}  // namespace reduction_oracle
