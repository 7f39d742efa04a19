/*
 * Removes vertices from the live mesh and keeps the indexes that refer to them valid. A deletion
 * first flags the doomed vertices in a byte array, then derives a map from old to new numbers out
 * of those flags. The triangles, and the selection where it survives, are filtered by the flags
 * and renumbered through the map. Both must be built from the vertex count before the mesh
 * shrinks.
 */
#include "modeller/mesh/vertex_deletions.h"

#include <cstdint>
#include <vector>

#include "modeller/mesh/mesh_globals.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/selection.h"

namespace {

// For each index e >= 0, the number of deleted vertices below it (for e past
// the mesh, all of them).
class Renumbering {
 public:
  // A running sum with one extra entry for the total: flags 0, 1, 0, 1 give 0, 0, 1, 1, 2, so old
  // vertex 2 becomes 2 - 1 = 1.
  explicit Renumbering(const std::vector<uint8_t>& gone) : below_(gone.size() + 1, 0) {
    for (size_t i = 0; i < gone.size(); i++) below_[i + 1] = below_[i] + gone[i];
  }
  int operator()(int e) const {
    // Negative entries name no vertex and pass through unchanged.
    if (e < 0) return e;
    const size_t k =
        static_cast<size_t>(e) < below_.size() ? static_cast<size_t>(e) : below_.size() - 1;
    return e - below_[k];
  }

 private:
  std::vector<int> below_;
};

bool is_gone(const std::vector<uint8_t>& gone, int e) {
  return e >= 0 && static_cast<size_t>(e) < gone.size() && gone[static_cast<size_t>(e)];
}

// Drops the triangles on a deleted vertex, closes up the vertex array and
// renumbers the corners.
void remove_vertices(Mesh* mesh, const std::vector<uint8_t>& gone, const Renumbering& to) {
  int kept = 0;
  for (int t = 0; t < mesh->num_triangles; t++) {
    MeshTriangle tri = mesh->triangles[t];
    // The flags are indexed by old numbers, so this test must come before the corners are
    // renumbered.
    if (is_gone(gone, tri.ia) || is_gone(gone, tri.ib) || is_gone(gone, tri.ic)) continue;
    tri.ia = to(tri.ia);
    tri.ib = to(tri.ib);
    tri.ic = to(tri.ic);
    mesh->triangles[kept++] = tri;
  }
  mesh->num_triangles = kept;
  // Survivors slide down in their old order, so the new positions agree with the map.
  int out = 0;
  for (int i = 0; i < mesh->num_vertices; i++)
    if (!gone[static_cast<size_t>(i)]) mesh->vertices[out++] = mesh->vertices[i];
  mesh->num_vertices = out;
}

// The selection without the deleted vertices, the others renumbered.
void renumber_selection(const std::vector<uint8_t>& gone, const Renumbering& to) {
  if (!unusual) return;
  int kept = 0;
  for (int k = 0; k < num_selected; k++) {
    const int e = unusual[k];
    if (is_gone(gone, e)) continue;
    unusual[kept++] = to(e);
  }
  num_selected = kept;
}

// One clear flag per vertex; callers check `ananow` first.
std::vector<uint8_t> no_vertices() {
  return std::vector<uint8_t>(
      static_cast<size_t>(ananow->num_vertices > 0 ? ananow->num_vertices : 0), 0);
}

}  // namespace

void delete_selected() {
  if (!ananow || !unusual) return;
  std::vector<uint8_t> gone = no_vertices();
  // Flagging makes a repeated entry harmless: the vertex is still removed once.
  for (int k = 0; k < num_selected; k++) {
    const int v = unusual[k];
    if (v >= 0 && v < ananow->num_vertices) gone[static_cast<size_t>(v)] = 1;
  }
  remove_vertices(ananow, gone, Renumbering(gone));
  num_selected = 0;
}

void cleanup_loose_vertices() {
  if (!ananow) return;
  const int nv = ananow->num_vertices;
  // Every vertex starts as deleted, and each triangle corner inside the mesh clears its flag.
  std::vector<uint8_t> gone(static_cast<size_t>(nv > 0 ? nv : 0), 1);
  for (int t = 0; t < ananow->num_triangles; t++) {
    const MeshTriangle& tri = ananow->triangles[t];
    for (int c : {tri.ia, tri.ib, tri.ic})
      if (c >= 0 && c < nv) gone[static_cast<size_t>(c)] = 0;
  }
  const Renumbering to(gone);
  remove_vertices(ananow, gone, to);
  renumber_selection(gone, to);
}

void delete_vertex_and_unselect(int v) {
  if (!ananow || v < 0 || v >= ananow->num_vertices) return;
  std::vector<uint8_t> gone = no_vertices();
  gone[static_cast<size_t>(v)] = 1;
  // The map is made before delete_vertex lowers the count. With v = 2, a selected 4 becomes 3 and
  // a selected 2 drops out.
  const Renumbering to(gone);
  delete_vertex(ananow, v);
  renumber_selection(gone, to);
}

int mouse_delete(int view, int a, int b) {
  const int v = mouse_in_vertex_number(view, a, b);
  if (v < 0) return 0;
  delete_vertex_and_unselect(v);
  return 1;
}
