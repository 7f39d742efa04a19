/*
 * Groups vertices with a union-find over the triangles, numbers the resulting sets and sorts
 * vertex and triangle indices into one run per set. The constructor does all of this once;
 * new_part_mesh then sizes one reusable mesh from the longest runs, and copy_into fills it from
 * the runs of one part. Only a pointer to the mesh is kept, so the mesh must outlive the object
 * and keep its vertex and triangle order until the last copy.
 */
#include "modeller/mesh/component_parts.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "modeller/mesh/mesh_store.h"

using std::size_t;

namespace {
bool in_mesh(const Mesh* m, int v) { return v >= 0 && v < m->num_vertices; }
}  // namespace

std::vector<int> component_roots(const Mesh* mesh) {
  const int nv = mesh->num_vertices > 0 ? mesh->num_vertices : 0;
  std::vector<int> parent(static_cast<size_t>(nv));
  for (int i = 0; i < nv; i++) parent[static_cast<size_t>(i)] = i;
  auto find = [&](int x) {
    while (parent[static_cast<size_t>(x)] != x) {
      // Path halving: x is hung on its grandparent and the search goes on from there, which keeps
      // later searches short without recursion.
      int& up = parent[static_cast<size_t>(x)];
      up = parent[static_cast<size_t>(up)];
      x = up;
    }
    return x;
  };
  for (int t = 0; t < mesh->num_triangles; t++) {
    const MeshTriangle& tri = mesh->triangles[t];
    int first = -1;
    // Corners outside the mesh are passed over, and the others are joined to the first valid one:
    // corners 4, -1, 7 still join 4 and 7.
    for (int c : {tri.ia, tri.ib, tri.ic}) {
      if (!in_mesh(mesh, c)) continue;
      if (first < 0) {
        first = c;
        continue;
      }
      int a = find(first), b = find(c);
      if (a == b) continue;
      // With roots 7 and 3, 7 is hung under 3. Links only lead to lower indices, so no cycle can
      // form and the root is the lowest vertex of its set, on which the numbering of the parts
      // relies.
      if (a > b) std::swap(a, b);
      parent[static_cast<size_t>(b)] = a;  // the lower index stays the root
    }
  }
  // Flattens what is left of the chains, so that callers can compare entries directly.
  for (int i = 0; i < nv; i++) parent[static_cast<size_t>(i)] = find(i);
  return parent;
}

ComponentParts::ComponentParts(const Mesh* mesh) : mesh_(mesh) {
  const std::vector<int> root = component_roots(mesh);
  const size_t nv = root.size();
  // Parts are numbered as their roots turn up in index order.
  std::vector<int> part(nv, -1);
  int parts = 0;
  for (size_t i = 0; i < nv; i++)
    if (root[i] == static_cast<int>(i)) part[i] = parts++;
  // Works in place because the roots already have their numbers: roots {0, 1, 0} turn part from
  // {0, 1, -1} into {0, 1, 0}.
  for (size_t i = 0; i < nv; i++) part[i] = part[static_cast<size_t>(root[i])];
  // Counting sort of the vertices and triangles by part, index order kept.
  first_vertex_.assign(static_cast<size_t>(parts) + 1, 0);
  first_triangle_.assign(static_cast<size_t>(parts) + 1, 0);
  std::vector<int> tri_part(static_cast<size_t>(mesh->num_triangles > 0 ? mesh->num_triangles : 0),
                            -1);
  // Counts go one slot up, so that the running sums below turn them into start offsets: sizes 3
  // and 2 give {0, 3, 2}, then {0, 3, 5}.
  for (size_t i = 0; i < nv; i++) first_vertex_[static_cast<size_t>(part[i]) + 1]++;
  for (int t = 0; t < mesh->num_triangles; t++) {
    const int a = mesh->triangles[t].ia;
    // The first corner alone decides the part. A triangle whose first corner is outside the mesh
    // keeps -1 and goes into no part.
    if (!in_mesh(mesh, a)) continue;
    tri_part[static_cast<size_t>(t)] = part[static_cast<size_t>(a)];
    first_triangle_[static_cast<size_t>(tri_part[static_cast<size_t>(t)]) + 1]++;
  }
  for (int k = 0; k < parts; k++) {
    first_vertex_[static_cast<size_t>(k) + 1] += first_vertex_[static_cast<size_t>(k)];
    first_triangle_[static_cast<size_t>(k) + 1] += first_triangle_[static_cast<size_t>(k)];
  }
  vertices_.resize(nv);
  local_.resize(nv);
  triangles_.resize(static_cast<size_t>(first_triangle_.back()));
  // Write cursors, one per part; the starts themselves must stay intact for local_ and copy_into.
  std::vector<int> fill_v(first_vertex_.begin(), first_vertex_.end() - 1);
  std::vector<int> fill_t(first_triangle_.begin(), first_triangle_.end() - 1);
  for (size_t i = 0; i < nv; i++) {
    const size_t k = static_cast<size_t>(part[i]);
    local_[i] = fill_v[k] - first_vertex_[k];
    vertices_[static_cast<size_t>(fill_v[k]++)] = static_cast<int>(i);
  }
  for (size_t t = 0; t < tri_part.size(); t++) {
    if (tri_part[t] < 0) continue;
    triangles_[static_cast<size_t>(fill_t[static_cast<size_t>(tri_part[t])]++)] =
        static_cast<int>(t);
  }
}

Mesh* ComponentParts::new_part_mesh() const {
  int vertices = 0, triangles = 0;
  for (int k = 0; k < count(); k++) {
    const size_t p = static_cast<size_t>(k);
    vertices = std::max(vertices, first_vertex_[p + 1] - first_vertex_[p]);
    triangles = std::max(triangles, first_triangle_[p + 1] - first_triangle_[p]);
  }
  // One entry more than the largest part needs, so a mesh without parts still asks for one of
  // each.
  return new_compact_mesh(vertices + 1, triangles + 1);
}

void ComponentParts::copy_into(int k, Mesh* copy, std::vector<int>* source) const {
  const size_t p = static_cast<size_t>(k);
  const int v0 = first_vertex_[p], v1 = first_vertex_[p + 1];
  const int t0 = first_triangle_[p], t1 = first_triangle_[p + 1];
  // Resetting the counts is what lets one mesh serve part after part. The room is not checked
  // here, so copy must be as large as new_part_mesh makes it.
  copy->num_vertices = 0;
  copy->num_triangles = 0;
  if (source) source->clear();
  for (int i = v0; i < v1; i++) {
    const int v = vertices_[static_cast<size_t>(i)];
    const MeshVertex& from = mesh_->vertices[v];
    copy->vertices[copy->num_vertices++] = MeshVertex{from.x, from.y, from.z, 0};
    if (source) source->push_back(v);
  }
  // A corner inside the mesh was joined with the first corner, so its local index belongs to this
  // same part; a corner outside becomes -1.
  auto to = [&](int c) { return in_mesh(mesh_, c) ? local_[static_cast<size_t>(c)] : -1; };
  for (int i = t0; i < t1; i++) {
    const MeshTriangle& tri = mesh_->triangles[triangles_[static_cast<size_t>(i)]];
    copy->triangles[copy->num_triangles++] =
        MeshTriangle{copy->vertices, to(tri.ia), to(tri.ib), to(tri.ic), 0};
  }
}
