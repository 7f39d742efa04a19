#include "modeller/mesh/meld.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "modeller/mesh/mesh_globals.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/mouse_pointers.h"
#include "modeller/mesh/selection.h"
#include "modeller/mesh/tri_files.h"

float coincident_epsilon = 0.0f;
int meld_coincident_selected_p = 0;

namespace {

bool valid_vertex(const Mesh* mesh, int v) { return mesh && v >= 0 && v < mesh->num_vertices; }

// The triangle and vertex part of a meld, keep != gone, both valid.
void meld_geometry(Mesh* mesh, int keep, int gone) {
  for (int t = 0; t < mesh->num_triangles; t++) {
    MeshTriangle& tri = mesh->triangles[t];
    if (tri.ia == gone) tri.ia = keep;
    if (tri.ib == gone) tri.ib = keep;
    if (tri.ic == gone) tri.ic = keep;
  }
  // No triangle uses gone any more: the deletion only lowers the corners
  // above it and closes up the vertex array.
  delete_vertex(mesh, gone);
  remove_duplicate_triangles(mesh);
}

// The coincidence test of a meld pass, against the fixed point P.
bool within(const MeshVertex& v, const vec3& p, float epsilon2) {
  const vec3 d = position_of(v) - p;
  return dot(d, d) <= epsilon2;
}

// The Esc test between vertices: at Esc the busy pointer goes off.
bool stop_requested(MeldEscTest esc) {
  if (!esc || !esc()) return false;
  waiting_done();
  return true;
}

// The all-vertices coincident meld done in one pass over a grid, with the
// same result as melding pair by pair (meld_vertex_pair for each pair in
// the order of the plain loop), in time close to linear:
//  - positions never change (a kept vertex stays, a melded one is gone), so
//    the vertices within epsilon of vertex i are found once, from the grid
//    cells around it, and taken in index order;
//  - a meld joins only vertices that share no triangle, so it makes no
//    triangle degenerate, and removing a repeated triangle never changes
//    which vertices share one; the repeated and degenerate triangles are
//    therefore removed once at the end, except that degenerate triangles
//    that were there before count for the sharing test until the first meld
//    (the pair-by-pair meld removes them at once);
//  - vertex and selection numbers are kept as the original indexes and
//    renumbered at the end, which lowers them exactly as the melds would.
class GridMeld {
 public:
  GridMeld(Mesh* mesh, float epsilon) : mesh_(mesh), epsilon2_(epsilon * epsilon) {
    // Cells twice the tolerance wide: a pair within it lies in neighbouring
    // cells even after the rounding of the division.
    cell_ = epsilon > 0 ? 2.0 * static_cast<double>(epsilon) : 1.0;
  }

  // False when the grid cannot hold the mesh (a non-finite tolerance or
  // coordinate, or cells beyond 64-bit keys); the caller then melds pair by
  // pair.
  bool usable() const {
    if (!std::isfinite(epsilon2_) || !std::isfinite(cell_) || cell_ <= 0) return false;
    for (int v = 0; v < mesh_->num_vertices; v++) {
      const MeshVertex& p = mesh_->vertices[v];
      for (float c : {p.x, p.y, p.z})
        if (!std::isfinite(c) || std::fabs(static_cast<double>(c) / cell_) > 1.0e6) return false;
    }
    return true;
  }

  void run(MeldEscTest esc) {
    const int n = mesh_->num_vertices;
    alive_.assign(static_cast<size_t>(n), 1);
    build_incidence();
    build_grid();
    std::vector<int> candidates;
    for (int i = 0; i < n; i++) {
      if (!alive_[static_cast<size_t>(i)]) continue;
      if (stop_requested(esc)) break;
      const MeshVertex& p = mesh_->vertices[i];
      gather(i, &candidates);
      for (int j : candidates) {
        if (!alive_[static_cast<size_t>(j)]) continue;
        if (!within(mesh_->vertices[j], position_of(p), epsilon2_)) continue;
        if (share(i, j)) continue;
        meld(i, j);
      }
    }
    if (melded_any_) finish();
  }

 private:
  static int64_t cell_of(double c, double size) {
    return static_cast<int64_t>(std::floor(c / size));
  }
  static uint64_t key_of(int64_t x, int64_t y, int64_t z) {
    // 21 bits per axis hold cells -1e6 .. 1e6.
    const uint64_t mask = (uint64_t{1} << 21) - 1;
    return ((static_cast<uint64_t>(x) & mask) << 42) | ((static_cast<uint64_t>(y) & mask) << 21) |
           (static_cast<uint64_t>(z) & mask);
  }

  void build_incidence() {
    incident_.assign(static_cast<size_t>(mesh_->num_vertices), {});
    degenerate_.assign(static_cast<size_t>(mesh_->num_triangles), 0);
    for (int t = 0; t < mesh_->num_triangles; t++) {
      const MeshTriangle& tri = mesh_->triangles[t];
      const int c[3] = {tri.ia, tri.ib, tri.ic};
      degenerate_[static_cast<size_t>(t)] = c[0] == c[1] || c[1] == c[2] || c[0] == c[2];
      for (int k = 0; k < 3; k++) {
        if (c[k] < 0 || c[k] >= mesh_->num_vertices) continue;
        if ((k >= 1 && c[k] == c[0]) || (k == 2 && c[k] == c[1])) continue;
        incident_[static_cast<size_t>(c[k])].push_back(t);
      }
    }
  }

  void build_grid() {
    grid_.clear();
    grid_.reserve(static_cast<size_t>(mesh_->num_vertices));
    for (int v = 0; v < mesh_->num_vertices; v++) {
      const MeshVertex& p = mesh_->vertices[v];
      grid_[key_of(cell_of(p.x, cell_), cell_of(p.y, cell_), cell_of(p.z, cell_))].push_back(v);
    }
  }

  // The vertices above i in the 27 cells around it, in index order.
  void gather(int i, std::vector<int>* out) const {
    out->clear();
    const MeshVertex& p = mesh_->vertices[i];
    const int64_t cx = cell_of(p.x, cell_), cy = cell_of(p.y, cell_), cz = cell_of(p.z, cell_);
    for (int64_t dx = -1; dx <= 1; dx++)
      for (int64_t dy = -1; dy <= 1; dy++)
        for (int64_t dz = -1; dz <= 1; dz++) {
          auto found = grid_.find(key_of(cx + dx, cy + dy, cz + dz));
          if (found == grid_.end()) continue;
          for (int v : found->second)
            if (v > i) out->push_back(v);
        }
    std::sort(out->begin(), out->end());
    out->erase(std::unique(out->begin(), out->end()), out->end());
  }

  bool has_corner(const MeshTriangle& t, int v) const {
    return t.ia == v || t.ib == v || t.ic == v;
  }

  bool share(int i, int j) const {
    const auto& a = incident_[static_cast<size_t>(i)];
    const auto& b = incident_[static_cast<size_t>(j)];
    const auto& shorter = a.size() <= b.size() ? a : b;
    const int other = a.size() <= b.size() ? j : i;
    for (int t : shorter) {
      if (melded_any_ && degenerate_[static_cast<size_t>(t)]) continue;
      if (has_corner(mesh_->triangles[t], other)) return true;
    }
    return false;
  }

  // Vertex j (an original index) into vertex i.
  void meld(int i, int j) {
    melded_any_ = true;
    alive_[static_cast<size_t>(j)] = 0;
    auto& from = incident_[static_cast<size_t>(j)];
    auto& to = incident_[static_cast<size_t>(i)];
    for (int t : from) {
      MeshTriangle& tri = mesh_->triangles[t];
      if (tri.ia == j) tri.ia = i;
      if (tri.ib == j) tri.ib = i;
      if (tri.ic == j) tri.ic = i;
      to.push_back(t);
    }
    from.clear();
    from.shrink_to_fit();
    // The selection as meld_vertex_pair keeps it, in original indexes.
    bool selected = false;
    int out = 0;
    for (int p = 0; p < num_selected; p++) {
      if (unusual[p] == j) {
        selected = true;
        continue;
      }
      unusual[out++] = unusual[p];
    }
    num_selected = out;
    if (selected) add_to_selected(i, 0);
  }

  // Renumbers vertices, triangles and the selection and removes the
  // repeated and degenerate triangles.
  void finish() {
    const int n = mesh_->num_vertices;
    std::vector<int> dead_below(static_cast<size_t>(n) + 1, 0);
    for (int v = 0; v < n; v++)
      dead_below[static_cast<size_t>(v) + 1] =
          dead_below[static_cast<size_t>(v)] + !alive_[static_cast<size_t>(v)];
    auto renumber = [&](int v) {
      if (v < 0) return v;
      return v - dead_below[static_cast<size_t>(std::min(v, n))];
    };
    int kept = 0;
    for (int v = 0; v < n; v++)
      if (alive_[static_cast<size_t>(v)]) mesh_->vertices[kept++] = mesh_->vertices[v];
    mesh_->num_vertices = kept;
    for (int t = 0; t < mesh_->num_triangles; t++) {
      MeshTriangle& tri = mesh_->triangles[t];
      tri.ia = renumber(tri.ia);
      tri.ib = renumber(tri.ib);
      tri.ic = renumber(tri.ic);
    }
    for (int p = 0; p < num_selected; p++) unusual[p] = renumber(unusual[p]);
    remove_duplicate_triangles(mesh_);
  }

  Mesh* mesh_;
  float epsilon2_;
  double cell_ = 1.0;
  bool melded_any_ = false;
  std::vector<uint8_t> alive_;
  std::vector<uint8_t> degenerate_;
  std::vector<std::vector<int>> incident_;
  std::unordered_map<uint64_t, std::vector<int>> grid_;
};

}  // namespace

bool vertices_share_triangle(const Mesh* mesh, int i, int j) {
  for (int t = 0; t < mesh->num_triangles; t++) {
    const MeshTriangle& tri = mesh->triangles[t];
    const bool has_i = tri.ia == i || tri.ib == i || tri.ic == i;
    const bool has_j = tri.ia == j || tri.ib == j || tri.ic == j;
    if (has_i && has_j) return true;
  }
  return false;
}

int meld_vertices(Mesh* mesh, int keep, int gone) {
  if (keep == gone || !valid_vertex(mesh, keep) || !valid_vertex(mesh, gone)) return -1;
  meld_geometry(mesh, keep, gone);
  return keep;
}

void meld_vertex_pair(int keep, int gone) {
  Mesh* mesh = ananow;
  if (!valid_vertex(mesh, keep) || !valid_vertex(mesh, gone)) return;
  if (keep == gone) {
    // Nothing is removed, so nothing is renumbered: a selected vertex only
    // moves to the end of the selection.
    const int p = vertex_in_selected(gone);
    if (p >= 0) {
      unselect_vertex(p);
      add_to_selected(keep, 0);
    }
    return;
  }
  // The selection follows the renumbering first.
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
  if (gone_selected) add_to_selected(keep > gone ? keep - 1 : keep, 0);
  meld_geometry(mesh, keep, gone);
}

namespace {

// The selection melded pair by pair: each pass melds the second entry into
// the first. Kept for a selection that breaks the store's rules (an entry
// outside the mesh, which stops the loop, or an entry twice).
void meld_selected_pairwise() {
  while (num_selected > 1) {
    const int before = num_selected;
    meld_vertex_pair(unusual[0], unusual[1]);
    if (num_selected >= before) break;  // a stale entry outside the mesh
  }
}

// The same result in one pass. Every meld of the pairwise loop keeps the
// first entry and removes the second, so in the end every selected vertex
// has become the first one and the others are gone: the triangles take the
// first entry for every selected corner, then every corner is lowered by
// the removed vertices below it. Removing the repeated and degenerate
// triangles once at the end keeps the same triangles in the same order as
// removing them after each meld: a corner map only joins corner sets, so a
// triangle removed early is a repeat of an earlier one, or degenerate, in
// the end as well. False (nothing changed) for a selection that breaks the
// store's rules.
bool meld_selected_at_once(Mesh* mesh) {
  const int n = mesh->num_vertices;
  std::vector<uint8_t> selected(static_cast<size_t>(n), 0);
  for (int p = 0; p < num_selected; p++) {
    const int v = unusual[p];
    if (v < 0 || v >= n || selected[static_cast<size_t>(v)]) return false;
    selected[static_cast<size_t>(v)] = 1;
  }
  const int keep = unusual[0];
  // removed_below[v]: the removed vertices below v; [n] counts them all.
  std::vector<int> removed_below(static_cast<size_t>(n) + 1, 0);
  for (int v = 0; v < n; v++)
    removed_below[static_cast<size_t>(v) + 1] =
        removed_below[static_cast<size_t>(v)] + (selected[static_cast<size_t>(v)] && v != keep);
  auto renumbered = [&](int v) {
    if (v < 0) return v;
    if (v < n && selected[static_cast<size_t>(v)]) v = keep;
    return v - removed_below[static_cast<size_t>(std::min(v, n))];
  };
  for (int t = 0; t < mesh->num_triangles; t++) {
    MeshTriangle& tri = mesh->triangles[t];
    tri.ia = renumbered(tri.ia);
    tri.ib = renumbered(tri.ib);
    tri.ic = renumbered(tri.ic);
  }
  int kept = 0;
  for (int v = 0; v < n; v++)
    if (!selected[static_cast<size_t>(v)] || v == keep) mesh->vertices[kept++] = mesh->vertices[v];
  mesh->num_vertices = kept;
  remove_duplicate_triangles(mesh);
  unusual[0] = renumbered(keep);
  num_selected = 1;
  return true;
}

}  // namespace

int meld_selected_vertices() {
  Mesh* mesh = ananow;
  if (!mesh || num_selected < 2) return 0;
  // The centre of gravity, summed in selection order before anything moves.
  vec3 g;
  for (int p = 0; p < num_selected; p++) g += position_of(mesh->vertices[unusual[p]]);
  g *= 1.0f / static_cast<float>(num_selected);
  waiting_call();
  if (!meld_selected_at_once(mesh)) meld_selected_pairwise();
  waiting_done();
  if (num_selected >= 1 && valid_vertex(mesh, unusual[0])) {
    MeshVertex& v = mesh->vertices[unusual[0]];
    v.x = g.x;
    v.y = g.y;
    v.z = g.z;
  }
  return 1;
}

int meld_all_coincident_vertices(float epsilon, MeldEscTest esc) {
  Mesh* mesh = ananow;
  if (!mesh) return 1;
  GridMeld grid(mesh, epsilon);
  if (grid.usable()) {
    grid.run(esc);
    return 1;
  }
  return meld_all_coincident_pairwise(epsilon, esc);
}

int meld_all_coincident_pairwise(float epsilon, MeldEscTest esc) {
  Mesh* mesh = ananow;
  if (!mesh) return 1;
  const float epsilon2 = epsilon * epsilon;
  for (int i = 0; i < mesh->num_vertices; i++) {
    if (stop_requested(esc)) return 1;
    // Vertex i never moves: every vertex melded into it keeps P valid.
    const vec3 p = position_of(mesh->vertices[i]);
    for (int j = i + 1; j < mesh->num_vertices;) {
      if (within(mesh->vertices[j], p, epsilon2) && !vertices_share_triangle(mesh, i, j)) {
        meld_vertex_pair(i, j);  // the next vertex is now at j
      } else {
        j++;
      }
    }
  }
  return 1;
}

int meld_selected_coincident_vertices(float epsilon, MeldEscTest esc) {
  Mesh* mesh = ananow;
  if (!mesh || num_selected == 0) return 1;
  const float epsilon2 = epsilon * epsilon;
  for (int p = 0; p < num_selected; p++) {
    if (stop_requested(esc)) return 1;
    int k = unusual[p];
    if (!valid_vertex(mesh, k)) continue;
    const vec3 at = position_of(mesh->vertices[k]);
    for (int j = 0; j < mesh->num_vertices;) {
      if (j == k) {
        j++;
        continue;
      }
      if (within(mesh->vertices[j], at, epsilon2) && !vertices_share_triangle(mesh, k, j)) {
        const bool below = j < k;
        meld_vertex_pair(k, j);
        if (below) k--;
        // Should a melded vertex that stood before position p have left the
        // selection, k has moved down with the entries after it: follow it,
        // so that no selected vertex is passed over.
        while (p > 0 && (p >= num_selected || unusual[p] != k)) p--;
      } else {
        j++;
      }
    }
  }
  return 1;
}

int meld_coincident_vertices(float epsilon, int selected_only, MeldEscTest esc) {
  save_undo();
  waiting_call();
  if (selected_only)
    meld_selected_coincident_vertices(epsilon, esc);
  else
    meld_all_coincident_vertices(epsilon, esc);
  waiting_done();
  return 1;
}
