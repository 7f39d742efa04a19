/*
 * Edits triangles of the live mesh `ananow` by the corner numbers held in the global selection
 * `unusual`. The two single-triangle commands insist on exactly three entries, look for a triangle
 * on them and change the mesh only after that search allows it. The bulk deletion takes a
 * non-empty selection of another size too and closes up the triangle array in place.
 */
#include "modeller/mesh/triangle_edits.h"

#include "modeller/mesh/mesh_globals.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/modeller_hooks.h"
#include "modeller/mesh/room_alerts.h"
#include "modeller/mesh/selection.h"

namespace {

constexpr int kEnter = 13;

void alert2(const char* s1, const char* s2, const char* button) {
  if (modeller_hooks.alert) modeller_hooks.alert(s1, s2, nullptr, button, nullptr, kEnter, 0);
}

bool three_selected() { return ananow && unusual && num_selected == 3; }

}  // namespace

int make_triangle_of_selection() {
  if (!three_selected()) return 0;
  const int a = unusual[0], b = unusual[1], c = unusual[2];
  if (find_triangle_in_mesh(ananow, a, b, c) >= 0) {
    alert2("Pls: Selected points", "already makes a shape", "Ok");
    return -1;
  }
  if (!room_for_triangles(ananow, 1)) {
    max_shapes_alert();
    return -2;
  }
  new_triangle_o(ananow, a, b, c);
  return 1;
}

int delete_triangle_of_selection() {
  if (!three_selected()) return 0;
  const int t = find_triangle_in_mesh(ananow, unusual[0], unusual[1], unusual[2]);
  if (t < 0) {
    alert2("Pls, selected points", "not a shape", "ok");
    return -1;
  }
  delete_triangle(ananow, t);
  return 1;
}

void delete_selected_triangles() {
  if (!ananow || !unusual || num_selected <= 0) return;
  const SelectionIndex selected;
  int kept = 0;
  for (int t = 0; t < ananow->num_triangles; t++) {
    const MeshTriangle& tri = ananow->triangles[t];
    if (selected.contains(tri.ia) && selected.contains(tri.ib) && selected.contains(tri.ic))
      continue;
    // kept never passes t, so this overwrites only slots already read: with triangles 0 and 2 of
    // four deleted, 1 goes to slot 0 and 3 to slot 1.
    ananow->triangles[kept++] = tri;
  }
  ananow->num_triangles = kept;
}
