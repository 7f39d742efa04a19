// The flat division and the smooth subdivision written the plain way, with
// linear searches of the midpoint table and of the edge list: the oracles of
// the comparison tests.
#pragma once

#include <cmath>
#include <vector>

#include "mesh_oracle.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/subdivision_result.h"

namespace subdivision_oracle {

inline SubdivideResult divide(Mesh* m) {
  const int T = m->num_triangles, V = m->num_vertices;
  if (mesh_oracle::make_edge_list(m) < 0) return SubdivideResult::kTooManyEdges;
  const int E = m->num_edges;
  if (3 * T + 2 * E >= m->edge_capacity - 1) return SubdivideResult::kTooManyEdges;
  if (V + E >= m->vertex_capacity - 1) return SubdivideResult::kTooManyVertices;
  if (4 * T >= m->triangle_capacity - 1) return SubdivideResult::kTooManyTriangles;
  struct Entry {
    int a, b, mid;
  };
  std::vector<Entry> table;
  auto find = [&](int a, int b) {
    for (const Entry& e : table)
      if ((e.a == a && e.b == b) || (e.a == b && e.b == a)) return e.mid;
    return -1;
  };
  auto make = [&](int a, int b) {
    const MeshVertex &pa = m->vertices[a], &pb = m->vertices[b];
    const float x = pa.x + pb.x, y = pa.y + pb.y, z = pa.z + pb.z;
    const int v = new_vertex(m, x / 2, y / 2, z / 2, 0);
    table.push_back({a, b, v});
    return v;
  };
  for (int i = 0; i < T; i++) {
    const int a = m->triangles[i].ia, b = m->triangles[i].ib, c = m->triangles[i].ic;
    int t = find(a, b), u = find(b, c), v = find(c, a);
    if (t < 0) t = make(a, b);
    if (u < 0) u = make(b, c);
    if (v < 0) v = make(c, a);
    m->triangles[i].ia = t;
    m->triangles[i].ib = u;
    m->triangles[i].ic = v;
    new_triangle(m, a, t, v, 2);
    new_triangle(m, t, b, u, 2);
    new_triangle(m, u, c, v, 2);
  }
  return SubdivideResult::kDone;
}

inline SubdivideResult smooth(Mesh* m, float s, int avg, int force) {
  mesh_oracle::try_orient(m);
  const int r = mesh_oracle::make_edge_list(m);
  if ((r == 0 && !force) || r < 0) return SubdivideResult::kOddEdges;
  const int T = m->num_triangles, V = m->num_vertices, E = m->num_edges;
  if (3 * T + 2 * E >= m->edge_capacity - 1) return SubdivideResult::kTooManyEdges;
  if (V + E >= m->vertex_capacity - 1) return SubdivideResult::kTooManyVertices;
  if (4 * T >= m->triangle_capacity - 1) return SubdivideResult::kTooManyTriangles;
  std::vector<int> n(V, 0), te(3 * T);
  std::vector<float> S(3 * V, 0.0f), ep(3 * E);
  auto edge = [&](int a, int b) {
    for (int k = 0; k < E; k++)
      if ((m->edges[k].ia == a && m->edges[k].ib == b) ||
          (m->edges[k].ia == b && m->edges[k].ib == a))
        return k;
    return -1;
  };
  for (int i = 0; i < T; i++) {
    const MeshTriangle& t = m->triangles[i];
    te[3 * i] = edge(t.ia, t.ib);
    te[3 * i + 1] = edge(t.ib, t.ic);
    te[3 * i + 2] = edge(t.ic, t.ia);
  }
  MeshVertex* p = m->vertices;
  auto other = [&](int t, int a, int b) {
    const MeshTriangle& tr = m->triangles[t];
    if (tr.ia != a && tr.ia != b) return tr.ia;
    if (tr.ib != a && tr.ib != b) return tr.ib;
    return tr.ic;
  };
  for (int k = 0; k < E; k++) {
    const int a = m->edges[k].ia, b = m->edges[k].ib;
    n[a]++;
    n[b]++;
    S[3 * a] += p[b].x, S[3 * a + 1] += p[b].y, S[3 * a + 2] += p[b].z;
    S[3 * b] += p[a].x, S[3 * b + 1] += p[a].y, S[3 * b + 2] += p[a].z;
    int t1 = m->edges[k].tri0, t2 = m->edges[k].tri1;
    if (t1 == -1) t1 = t2;
    if (t2 == -1) t2 = t1;
    const float q = 2 * s + 6;
    if (avg && (p[a].flags & 1) && (p[b].flags & 1)) {
      ep[3 * k] = (3 * (p[a].x + p[b].x) + s * p[a].x + s * p[b].x) / q;
      ep[3 * k + 1] = (3 * (p[a].y + p[b].y) + s * p[a].y + s * p[b].y) / q;
      ep[3 * k + 2] = (3 * (p[a].z + p[b].z) + s * p[a].z + s * p[b].z) / q;
    } else {
      const MeshVertex c = p[other(t1, a, b)], d = p[other(t2, a, b)];
      ep[3 * k] = (3 * p[a].x + 3 * p[b].x + s * c.x + s * d.x) / q;
      ep[3 * k + 1] = (3 * p[a].y + 3 * p[b].y + s * c.y + s * d.y) / q;
      ep[3 * k + 2] = (3 * p[a].z + 3 * p[b].z + s * c.z + s * d.z) / q;
    }
  }
  for (int i = 0; i < V; i++) {
    if (n[i] < 1 || (p[i].flags & 1)) continue;
    const float c = static_cast<float>(3 + 2 * std::cos(2 * M_PI / n[i]));
    const float alpha = c * c * -0.015625f + 0.625f;
    const float k = n[i] * (1 - alpha) / alpha;
    const float w = n[i] * s + k;
    p[i].x = (k * p[i].x + s * S[3 * i]) / w;
    p[i].y = (k * p[i].y + s * S[3 * i + 1]) / w;
    p[i].z = (k * p[i].z + s * S[3 * i + 2]) / w;
  }
  for (int k = 0; k < E; k++) new_vertex(m, ep[3 * k], ep[3 * k + 1], ep[3 * k + 2], 0);
  std::vector<MeshEdge> ne;
  for (int k = 0; k < E; k++) {
    ne.push_back({m->edges[k].ia, V + k, -1, -1, 0, -1});
    ne.push_back({m->edges[k].ib, V + k, -1, -1, 0, -1});
  }
  std::vector<MeshTriangle> nt;
  auto half = [&](int k, int x) { return m->edges[k].ia == x ? 2 * k : 2 * k + 1; };
  auto enter = [&](int h, int t) {
    if (ne[h].tri0 == -1)
      ne[h].tri0 = t;
    else
      ne[h].tri1 = t;
  };
  for (int i = 0; i < T; i++) {
    const int a = m->triangles[i].ia, b = m->triangles[i].ib, c = m->triangles[i].ic;
    const int eab = te[3 * i], ebc = te[3 * i + 1], eca = te[3 * i + 2];
    const int mab = V + eab, mbc = V + ebc, mca = V + eca;
    ne.push_back({mab, mca, 4 * i, 4 * i + 1, 0, -1});
    ne.push_back({mbc, mab, 4 * i, 4 * i + 2, 0, -1});
    ne.push_back({mca, mbc, 4 * i, 4 * i + 3, 0, -1});
    enter(half(eab, a), 4 * i + 1);
    enter(half(eca, a), 4 * i + 1);
    enter(half(ebc, b), 4 * i + 2);
    enter(half(eab, b), 4 * i + 2);
    enter(half(eca, c), 4 * i + 3);
    enter(half(ebc, c), 4 * i + 3);
    nt.push_back({p, mab, mbc, mca, 0});
    nt.push_back({p, a, mab, mca, 0});
    nt.push_back({p, b, mbc, mab, 0});
    nt.push_back({p, c, mca, mbc, 0});
  }
  for (size_t i = 0; i < nt.size(); i++) m->triangles[i] = nt[i];
  m->num_triangles = static_cast<int>(nt.size());
  for (size_t i = 0; i < ne.size(); i++) m->edges[i] = ne[i];
  m->num_edges = static_cast<int>(ne.size());
  return SubdivideResult::kDone;
}

}  // namespace subdivision_oracle
