/*
 * Splits, duplicates, copies and pastes the selected part of the live mesh. Detach and duplicate
 * first count what they would append, refuse with an alert if it does not fit, and only then
 * change the mesh. The clipboard is the global `mesh_copy`, which make_copy_of_selected() replaces
 * and paste_copy() appends. Duplicate and paste end by making the new vertices the selection,
 * while detach leaves the selection on the original vertices.
 */
#include "modeller/mesh/selection_copies.h"

#include <vector>

#include "modeller/mesh/mesh_globals.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/room_alerts.h"
#include "modeller/mesh/selection.h"
#include "modeller/mesh/vertex_triangles.h"

namespace {

bool in_mesh(int v) { return v >= 0 && v < ananow->num_vertices; }

bool wholly(const SelectionIndex& selected, const MeshTriangle& t) {
  return selected.contains(t.ia) && selected.contains(t.ib) && selected.contains(t.ic);
}

}  // namespace

int detach_selected() {
  if (!ananow || !unusual || num_selected <= 0) return 1;
  const SelectionIndex selected;
  const VertexTriangles around(ananow);
  // The copies needed: one per selected vertex with a triangle not wholly
  // selected.
  long long copies = 0;
  for (int k = 0; k < num_selected; k++) {
    const int s = unusual[k];
    if (!in_mesh(s)) continue;
    for (int t : around.of(s))
      if (!wholly(selected, ananow->triangles[t])) {
        copies++;
        // One outside triangle is enough, as all outside triangles of s share a single copy.
        break;
      }
  }
  if (!room_for_vertices(ananow, copies)) {
    max_points_alert();
    return -1;
  }
  // Only s is ever replaced in a triangle of s's list, and copies are not
  // selected, so the lists and the wholly-selected test stay true.
  for (int k = 0; k < num_selected; k++) {
    const int s = unusual[k];
    if (!in_mesh(s)) continue;
    int copy = -1;
    for (int t : around.of(s)) {
      MeshTriangle& tri = ananow->triangles[t];
      if (wholly(selected, tri)) continue;
      // The copy is made at the first triangle not wholly selected, so a vertex surrounded by
      // selected triangles gets none.
      if (copy < 0) {
        const MeshVertex p = ananow->vertices[s];
        copy = new_vertex(ananow, p.x, p.y, p.z, 0);
      }
      for (int* c : {&tri.ia, &tri.ib, &tri.ic})
        if (*c == s) *c = copy;
    }
  }
  return 1;
}

int dup_selected() {
  if (!ananow || !unusual) return 1;
  // These counts are taken before anything is appended; nv is therefore the index of the first
  // copy.
  const int nv = ananow->num_vertices, nt = ananow->num_triangles, n = num_selected;
  // One stricter than the store needs, as this command always was.
  if (static_cast<long long>(n) + nv >= ananow->vertex_capacity - 1) {
    max_points_alert();
    return -1;
  }
  std::vector<int> position(static_cast<size_t>(nv > 0 ? nv : 0), -1);
  for (int k = 0; k < n; k++) {
    const int v = unusual[k];
    if (in_mesh(v) && position[static_cast<size_t>(v)] < 0) position[static_cast<size_t>(v)] = k;
  }
  auto pos = [&](int v) { return in_mesh(v) ? position[static_cast<size_t>(v)] : -1; };
  auto whole = [&](const MeshTriangle& t) {
    return pos(t.ia) >= 0 && pos(t.ib) >= 0 && pos(t.ic) >= 0;
  };
  long long triangles = 0;
  for (int t = 0; t < nt; t++)
    if (whole(ananow->triangles[t])) triangles++;
  if (triangles + nt >= ananow->triangle_capacity - 1) {
    max_shapes_alert();
    return -2;
  }
  for (int k = 0; k < n; k++) {
    const int v = unusual[k];
    // An entry outside the mesh is appended as a point at the origin, which keeps the copy of
    // entry k at nv + k.
    const MeshVertex p = in_mesh(v) ? ananow->vertices[v] : MeshVertex{0, 0, 0, 0};
    new_vertex(ananow, p.x, p.y, p.z, 0);
  }
  for (int t = 0; t < nt; t++) {
    const MeshTriangle tri = ananow->triangles[t];
    if (!whole(tri)) continue;
    // With nv = 100 and the selection {8, 3, 5}, triangle (3, 5, 8) is duplicated as (101, 102,
    // 100).
    new_triangle(ananow, nv + pos(tri.ia), nv + pos(tri.ib), nv + pos(tri.ic), tri.orient_flag);
  }
  for (int k = 0; k < n; k++) unusual[k] = nv + k;
  return 1;
}

int make_copy_of_selected() {
  // Returning before the delete keeps the previous clipboard when nothing is selected.
  if (!ananow || !unusual || num_selected <= 0) return 0;
  delete_mesh(mesh_copy);
  mesh_copy = copy_selected_to_new_mesh();
  return mesh_copy ? 1 : 0;
}

int paste_copy() {
  if (!ananow || !mesh_copy) return 0;
  const int old = ananow->num_vertices;
  const int r = add_mesh_to_mesh(ananow, mesh_copy);
  if (r == -1) {
    max_points_alert();
    return -1;
  }
  if (r == -2) {
    max_shapes_alert();
    return -2;
  }
  // Must come before the index is built, or the old entries would count as selected and stay in
  // the list.
  num_selected = 0;
  SelectionIndex selection;
  for (int v = old; v < ananow->num_vertices; v++) selection.add(v);
  return 1;
}
