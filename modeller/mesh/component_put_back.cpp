/*
 * Takes the selected vertices out of the live mesh by closing up both arrays in place, then
 * appends the copy and selects the start of what was appended. The removal must come first, since
 * the copy's vertices land right behind the kept ones. The copy is freed on both paths, so the
 * caller must not use it afterwards.
 */
#include "modeller/mesh/component_put_back.h"

#include <algorithm>
#include <vector>

#include "modeller/mesh/mesh_globals.h"
#include "modeller/mesh/mesh_store.h"

void put_back_component(Mesh* copy, int select_count) {
  Mesh* mesh = ananow;
  if (!mesh) {
    delete_mesh(copy);
    return;
  }
  const int nv = mesh->num_vertices;
  // The new number of every vertex that stays; -1 for the component's.
  std::vector<int> number(static_cast<size_t>(nv), 0);
  for (int k = 0; k < num_selected; k++) {
    const int v = unusual[k];
    if (v >= 0 && v < nv) number[static_cast<size_t>(v)] = -1;
  }
  int kept = 0;
  for (int v = 0; v < nv; v++) {
    if (number[static_cast<size_t>(v)] < 0) continue;
    number[static_cast<size_t>(v)] = kept;
    // With vertex 1 of four selected, number becomes {0, -1, 1, 2}. kept never passes v, so no
    // vertex is overwritten before it has been read.
    mesh->vertices[kept++] = mesh->vertices[v];
  }
  auto renumbered = [&](int c) { return c >= 0 && c < nv ? number[static_cast<size_t>(c)] : c; };
  int kept_triangles = 0;
  for (int t = 0; t < mesh->num_triangles; t++) {
    MeshTriangle tri = mesh->triangles[t];
    tri.ia = renumbered(tri.ia);
    tri.ib = renumbered(tri.ib);
    tri.ic = renumbered(tri.ic);
    if (tri.ia == -1 || tri.ib == -1 || tri.ic == -1) continue;
    mesh->triangles[kept_triangles++] = tri;
  }
  mesh->num_vertices = kept;
  mesh->num_triangles = kept_triangles;

  const int base = mesh->num_vertices;
  num_selected = 0;
  const int appended = copy ? std::max(add_mesh_to_mesh(mesh, copy), 0) : 0;
  // The selection array keeps its last slot free, and a failed append counts as 0 and leaves the
  // selection empty.
  const int n = std::min({select_count, appended, unusual_alloc_size - 1});
  for (int i = 0; i < n; i++) unusual[num_selected++] = base + i;
  delete_mesh(copy);
}
