// The mesh operations written the plain way, scan by scan, as the store's
// faster forms must behave: the oracles of the comparison tests and of the
// benchmark. Each works on the same Mesh record.
#pragma once

#include <cstring>
#include <random>
#include <vector>

#include "modeller/mesh/mesh_globals.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/orientation.h"

namespace mesh_oracle {

inline void remove_triangle(Mesh* m, int k) {
  std::memmove(&m->triangles[k], &m->triangles[k + 1],
               sizeof(MeshTriangle) * static_cast<size_t>(m->num_triangles - k - 1));
  m->num_triangles--;
}

inline bool same_corners(const MeshTriangle& t, const MeshTriangle& k) {
  const int a = t.ia, b = t.ib, c = t.ic;
  return (k.ia == a && k.ib == b && k.ic == c) || (k.ia == a && k.ib == c && k.ic == b) ||
         (k.ia == b && k.ib == a && k.ic == c) || (k.ia == b && k.ib == c && k.ic == a) ||
         (k.ia == c && k.ib == a && k.ic == b) || (k.ia == c && k.ib == b && k.ic == a);
}

inline void remove_duplicate_triangles(Mesh* m) {
  for (int i = 0; i < m->num_triangles; i++) {
    int k = i + 1;
    while (k < m->num_triangles) {
      if (same_corners(m->triangles[i], m->triangles[k]))
        remove_triangle(m, k);
      else
        k++;
    }
  }
  int i = 0;
  while (i < m->num_triangles) {
    const MeshTriangle& t = m->triangles[i];
    if (t.ia == t.ib || t.ia == t.ic || t.ib == t.ic)
      remove_triangle(m, i);
    else
      i++;
  }
}

inline int make_edge_list(Mesh* m) {
  m->num_edges = 0;
  if (m->num_triangles == 0) return 1;
  int result = 1;
  for (int t = 0; t < m->num_triangles; t++) {
    const MeshTriangle& tri = m->triangles[t];
    const int ends[3][2] = {{tri.ia, tri.ib}, {tri.ib, tri.ic}, {tri.ic, tri.ia}};
    for (const auto& e : ends) {
      int found = -1;
      for (int k = 0; k < m->num_edges && found < 0; k++) {
        const MeshEdge& edge = m->edges[k];
        if ((edge.ia == e[0] && edge.ib == e[1]) || (edge.ia == e[1] && edge.ib == e[0])) found = k;
      }
      if (found >= 0) {
        const int before = m->edges[found].tri1;
        m->edges[found].tri1 = t;
        if (before != -1) result = 0;
      } else {
        if (m->num_edges >= m->edge_capacity - 1) return -1;
        m->edges[m->num_edges++] = MeshEdge{e[0], e[1], t, -1, 0, -1};
      }
    }
  }
  return result;
}

// The recursive flood.
inline void freeagain_orient(Mesh* m, int t) {
  const int p = m->triangles[t].ia, q = m->triangles[t].ib, r = m->triangles[t].ic;
  const int edges[3][2] = {{p, q}, {q, r}, {r, p}};
  for (const auto& e : edges) {
    for (int s = 0; s < m->num_triangles; s++) {
      if (s == t) continue;
      MeshTriangle& other = m->triangles[s];
      const int d = find_edge_in_triangle(&other, e[0], e[1]);
      if (d == 0) continue;
      if (other.orient_flag & 1) continue;
      if (d == 1) reverse_triangle(&other);
      other.orient_flag |= 1;
      mesh_oracle::freeagain_orient(m, s);
    }
  }
}

inline void try_orient(Mesh* m) {
  for (int i = 0; i < m->num_triangles; i++) m->triangles[i].orient_flag = 0;
  for (int t = 0; t < m->num_triangles; t++) {
    if (m->triangles[t].orient_flag != 0) continue;
    m->triangles[t].orient_flag = 1;
    mesh_oracle::freeagain_orient(m, t);
  }
}

// A random mesh over few vertices, so that edges repeat: shared edges,
// edges with three or more triangles, degenerate and repeated triangles.
inline void fill_random(Mesh* m, std::mt19937& rng, int vertices, int triangles) {
  std::uniform_int_distribution<int> corner(0, vertices - 1);
  std::uniform_int_distribution<int> percent(0, 99);
  for (int v = 0; v < vertices; v++)
    new_vertex(m, static_cast<float>(v), static_cast<float>(v % 7), 0.0f, 0);
  for (int t = 0; t < triangles; t++) {
    int a = corner(rng), b = corner(rng), c = corner(rng);
    if (percent(rng) < 85) {  // mostly proper triangles
      while (b == a) b = corner(rng);
      while (c == a || c == b) c = corner(rng);
    }
    new_triangle(m, a, b, c, percent(rng) < 20 ? 1 : 0);
  }
}

// A strip of n triangles (i, i+1, i+2) over the vertices 0 .. n+1, every
// one running along its shared edges the same way as its neighbours. With
// `joined`, two more triangles close it into a band: for an odd n a Moebius
// band, which cannot be oriented.
inline void fill_strip(Mesh* m, int n, bool joined) {
  for (int v = 0; v < n + 2; v++) new_vertex(m, static_cast<float>(v), 0.0f, 0.0f, 0);
  for (int i = 0; i < n; i++) new_triangle(m, i, i + 1, i + 2, 0);
  if (joined) {
    new_triangle(m, n, n + 1, 0, 0);
    new_triangle(m, n + 1, 0, 1, 0);
  }
}

// The selection's add rule: appended unless selected or full.
inline void add_to_selection(int v) {
  for (int p = 0; p < num_selected; p++)
    if (unusual[p] == v) return;
  if (num_selected < unusual_alloc_size - 1) unusual[num_selected++] = v;
}

// Vertex gone melded into vertex keep of the live mesh: the selection
// renumbered, the corners replaced and lowered, the vertex removed.
inline void meld_vertex_pair(int keep, int gone) {
  Mesh* m = ananow;
  if (keep < 0 || gone < 0 || keep >= m->num_vertices || gone >= m->num_vertices) return;
  if (keep == gone) {
    for (int p = 0; p < num_selected; p++)
      if (unusual[p] == gone) {
        std::memmove(&unusual[p], &unusual[p + 1],
                     sizeof(int) * static_cast<size_t>(num_selected - p - 1));
        num_selected--;
        add_to_selection(keep);
        break;
      }
    return;
  }
  bool gone_selected = false;
  int out = 0;
  for (int p = 0; p < num_selected; p++) {
    const int v = unusual[p];
    if (v == gone) {
      gone_selected = true;
      continue;
    }
    unusual[out++] = v > gone ? v - 1 : v;
  }
  num_selected = out;
  if (gone_selected) add_to_selection(keep > gone ? keep - 1 : keep);
  for (int t = 0; t < m->num_triangles; t++) {
    MeshTriangle& tri = m->triangles[t];
    if (tri.ia == gone) tri.ia = keep;
    if (tri.ib == gone) tri.ib = keep;
    if (tri.ic == gone) tri.ic = keep;
  }
  for (int t = 0; t < m->num_triangles; t++) {
    MeshTriangle& tri = m->triangles[t];
    if (tri.ia > gone) tri.ia--;
    if (tri.ib > gone) tri.ib--;
    if (tri.ic > gone) tri.ic--;
  }
  std::memmove(&m->vertices[gone], &m->vertices[gone + 1],
               sizeof(MeshVertex) * static_cast<size_t>(m->num_vertices - gone - 1));
  m->num_vertices--;
  // The store's indexed form (checked against the scan above elsewhere),
  // so that the loop runs as it did in the modeller.
  ::remove_duplicate_triangles(m);
}

// "Meld selected" the plain way: the centre of gravity, then the second
// entry melded into the first until one is left.
inline int meld_selected_vertices() {
  Mesh* m = ananow;
  if (!m || num_selected < 2) return 0;
  float gx = 0, gy = 0, gz = 0;
  for (int p = 0; p < num_selected; p++) {
    const MeshVertex& v = m->vertices[unusual[p]];
    gx += v.x;
    gy += v.y;
    gz += v.z;
  }
  const float inv = 1.0f / static_cast<float>(num_selected);
  gx *= inv;
  gy *= inv;
  gz *= inv;
  while (num_selected > 1) {
    const int before = num_selected;
    mesh_oracle::meld_vertex_pair(unusual[0], unusual[1]);
    if (num_selected >= before) break;
  }
  if (num_selected >= 1 && unusual[0] >= 0 && unusual[0] < m->num_vertices) {
    MeshVertex& v = m->vertices[unusual[0]];
    v.x = gx;
    v.y = gy;
    v.z = gz;
  }
  return 1;
}

}  // namespace mesh_oracle
