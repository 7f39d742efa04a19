/*
 * Builds the per-vertex triangle lists as one flat array in two walks over the triangles. The
 * first counts the entries of each vertex, a running sum turns the counts into start offsets, and
 * the second files each triangle index. Both walks go through the same corner filter, since a
 * corner counted but not filed, or the reverse, would shift the lists.
 */
#include "modeller/mesh/vertex_triangles.h"

#include "modeller/mesh/mesh_store.h"

namespace {

// Calls f(corner) for each distinct corner of t that lies in the mesh.
template <typename F>
void each_distinct_corner(const MeshTriangle& t, int nv, F f) {
  const int c[3] = {t.ia, t.ib, t.ic};
  for (int k = 0; k < 3; k++) {
    if (c[k] < 0 || c[k] >= nv) continue;
    // A triangle with corners 4, 4, 7 reports 4 once and 7 once.
    if ((k > 0 && c[k] == c[0]) || (k > 1 && c[k] == c[1])) continue;
    f(c[k]);
  }
}

}  // namespace

VertexTriangles::VertexTriangles(const Mesh* mesh) {
  const int nv = mesh->num_vertices > 0 ? mesh->num_vertices : 0;
  const int nt = mesh->num_triangles > 0 ? mesh->num_triangles : 0;
  start_.assign(static_cast<size_t>(nv) + 1, 0);
  for (int t = 0; t < nt; t++)
    each_distinct_corner(mesh->triangles[t], nv,
                         [&](int v) { start_[static_cast<size_t>(v) + 1]++; });
  // Each count sits one slot above its vertex, so counts 2, 0, 3 stored as 0 2 0 3 become the
  // offsets 0 2 2 5.
  for (size_t v = 0; v < static_cast<size_t>(nv); v++) start_[v + 1] += start_[v];
  triangles_.resize(static_cast<size_t>(start_[static_cast<size_t>(nv)]));
  // The write cursors are a copy because start_ must keep the list starts.
  std::vector<int> fill(start_.begin(), start_.end() - 1);
  for (int t = 0; t < nt; t++)
    each_distinct_corner(mesh->triangles[t], nv, [&](int v) {
      triangles_[static_cast<size_t>(fill[static_cast<size_t>(v)]++)] = t;
    });
}
