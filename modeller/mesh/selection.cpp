/*
 * Keeps the list of selected vertex indices in the shared globals `unusual` and `num_selected`,
 * and changes it by index, by pointer position or by rectangle. Additions go through one full test
 * before the unchecked append, and removals close the gap so that selection order survives. Single
 * lookups scan the list, while operations over many vertices build a SelectionIndex or a position
 * table first. The functions work on the live mesh `ananow` and tolerate its absence.
 */
#include "modeller/mesh/selection.h"

#include <algorithm>
#include <cstring>

#include "modeller/mesh/mesh_store.h"

namespace {

// A missing array counts as full, so callers that test this first never append through a null
// pointer. With an allocation of 10, nine entries fit and the last slot stays unused.
bool selection_full() { return !unusual || num_selected >= unusual_alloc_size - 1; }

// The caller must have found selection_full() false just before.
void append_unchecked(int v) { unusual[num_selected++] = v; }

// The view coordinates (h, v) of a vertex; false for an unknown view.
bool view_coordinates(int view, const MeshVertex& p, float* h, float* v) {
  switch (view) {
    case 1:
      *h = p.x;
      *v = p.y;
      return true;
    case 2:
      *h = p.z;
      *v = p.y;
      return true;
    case 3:
      *h = p.x;
      *v = p.z;
      return true;
    default:
      return false;
  }
}

bool picked(int view, const MeshVertex& p, int a, int b) {
  float h, v;
  if (!view_coordinates(view, p, &h, &v)) return false;
  // The target is centred one unit beyond the vertex on both axes. For a vertex at (10, 20), the
  // pointer (14, 21) gives 9 and hits; (14, 22) gives 10 and misses.
  const float da = static_cast<float>(a) - h - 1.0f;
  const float db = static_cast<float>(b) - v - 1.0f;
  return da * da + db * db < 10.0;
}

int vertex_count() { return ananow ? ananow->num_vertices : 0; }

}  // namespace

// Uses one byte per vertex index, grown to the largest index selected; negative entries are passed
// over.
SelectionIndex::SelectionIndex() {
  if (!unusual) return;
  for (int k = 0; k < num_selected; k++) {
    const int v = unusual[k];
    if (v < 0) continue;
    if (static_cast<size_t>(v) >= in_.size()) in_.resize(static_cast<size_t>(v) + 1, 0);
    in_[static_cast<size_t>(v)] = 1;
  }
}

// Writes both the global list and the private bytes. A change made to the selection by other means
// during this object's life is not seen by contains().
void SelectionIndex::add(int v) {
  if (v < 0 || contains(v) || selection_full()) return;
  append_unchecked(v);
  if (static_cast<size_t>(v) >= in_.size()) in_.resize(static_cast<size_t>(v) + 1, 0);
  in_[static_cast<size_t>(v)] = 1;
}

int vertex_in_selected(int v) {
  if (!unusual) return -1;
  for (int k = 0; k < num_selected; k++)
    if (unusual[k] == v) return k;
  return -1;
}

void add_to_selected(int v, int toggle) {
  const int at = vertex_in_selected(v);
  if (at < 0) {
    if (!selection_full()) append_unchecked(v);
  } else if (toggle) {
    unselect_vertex(at);
  }
}

int unselect_vertex(int position) {
  if (!unusual || position < 0 || position >= num_selected) return num_selected;
  // The ranges overlap, hence memmove. Removing position 1 from {4, 7, 9} moves one entry and
  // leaves {4, 9}.
  std::memmove(&unusual[position], &unusual[position + 1],
               sizeof(int) * static_cast<size_t>(num_selected - position - 1));
  return --num_selected;
}

// The three positions are written only when all corners are found; on 0 the caller's variables are
// untouched.
int triangle_in_selected(const MeshTriangle* triangle, int* pa, int* pb, int* pc) {
  const int a = vertex_in_selected(triangle->ia);
  if (a < 0) return 0;
  const int b = vertex_in_selected(triangle->ib);
  if (b < 0) return 0;
  const int c = vertex_in_selected(triangle->ic);
  if (c < 0) return 0;
  *pa = a;
  *pb = b;
  *pc = c;
  return 1;
}

int mark_selected(int mask, int operation) {
  if (!ananow || !unusual) return 1;
  if (operation != '&' && operation != '|') return 1;
  for (int k = 0; k < num_selected; k++) {
    const int v = unusual[k];
    if (v < 0 || v >= ananow->num_vertices) continue;
    int& flags = ananow->vertices[v].flags;
    flags = operation == '&' ? (flags & mask) : (flags | mask);
  }
  return 1;
}

void select_all_vertices() {
  num_selected = 0;
  const int n = vertex_count();
  for (int v = 0; v < n && !selection_full(); v++) append_unchecked(v);
}

void unselect_all_vertices() { num_selected = 0; }

void invert_selection() {
  // Must be built before num_selected is reset, because its constructor reads the list up to that
  // count.
  const SelectionIndex old;
  num_selected = 0;
  const int n = vertex_count();
  for (int v = 0; v < n && !selection_full(); v++)
    if (!old.contains(v)) append_unchecked(v);
}

bool shift_selection(bool back) {
  const int n = vertex_count();
  if (num_selected == 0 || n <= 0 || !unusual) return false;
  for (int k = 0; k < num_selected; k++) {
    int& e = unusual[k];
    if (back)
      e = e == 0 ? n - 1 : e - 1;
    else
      e = static_cast<int>((static_cast<long long>(e) + 1) % n);
  }
  return true;
}

int mouse_in_this_vertex_p(int view, int v, int a, int b) {
  if (!ananow || v < 0 || v >= ananow->num_vertices) return 0;
  return picked(view, ananow->vertices[v], a, b) ? 1 : 0;
}

int mouse_in_vertex_number(int view, int a, int b) {
  const int n = vertex_count();
  for (int i = 0; i < n; i++)
    if (picked(view, ananow->vertices[i], a, b)) return i;
  return -1;
}

int select_mouse_vertex_selection(int view, int a, int b) {
  const int n = vertex_count();
  int hits = 0;
  for (int i = 0; i < n; i++) {
    if (!picked(view, ananow->vertices[i], a, b)) continue;
    // Changing the selection here is harmless to the loop, which walks the mesh's vertices and not
    // the list.
    add_to_selected(i, 1);
    hits++;
  }
  return hits > 0 ? 1 : 0;
}

int unselect_mouse_vertex_selection(int view, int a, int b) {
  if (!ananow || !unusual) return 0;
  for (int k = 0; k < num_selected; k++) {
    const int v = unusual[k];
    if (v < 0 || v >= ananow->num_vertices) continue;
    if (picked(view, ananow->vertices[v], a, b)) {
      unselect_vertex(k);
      // Returns at once, since the removal has shifted the later entries down over position k.
      return 1;
    }
  }
  return 0;
}

void select_in_rectangle(int view, int a1, int b1, int a2, int b2, int add) {
  const int n = vertex_count();
  // Rejecting other views here guarantees that view_coordinates() fills h and v for each vertex
  // below.
  if (n <= 0 || !unusual || view < 1 || view > 3) return;
  const float hmin = static_cast<float>(std::min(a1, a2));
  const float hmax = static_cast<float>(std::max(a1, a2));
  const float vmin = static_cast<float>(std::min(b1, b2));
  const float vmax = static_cast<float>(std::max(b1, b2));
  std::vector<uint8_t> inside(static_cast<size_t>(n), 0);
  for (int i = 0; i < n; i++) {
    float h, v;
    view_coordinates(view, ananow->vertices[i], &h, &v);
    inside[static_cast<size_t>(i)] = h >= hmin && h <= hmax && v >= vmin && v <= vmax;
  }
  if (add) {
    // Vertices already selected keep their place in the order; new ones follow in index order.
    SelectionIndex index;
    for (int i = 0; i < n; i++)
      if (inside[static_cast<size_t>(i)]) index.add(i);
    return;
  }
  // Every vertex inside leaves the selection; the others keep their order.
  int kept = 0;
  // Compacts in place: kept never passes k, so no entry is overwritten before it is read. Entries
  // outside the mesh are kept.
  for (int k = 0; k < num_selected; k++) {
    const int v = unusual[k];
    if (v >= 0 && v < n && inside[static_cast<size_t>(v)]) continue;
    unusual[kept++] = v;
  }
  num_selected = kept;
}

Mesh* copy_selected_to_new_mesh() {
  if (!ananow || !unusual || num_selected <= 0) return nullptr;
  const int nv = ananow->num_vertices;
  // The selection position of each vertex (its first occurrence).
  std::vector<int> position(static_cast<size_t>(std::max(nv, 0)), -1);
  for (int k = 0; k < num_selected; k++) {
    const int v = unusual[k];
    if (v >= 0 && v < nv && position[static_cast<size_t>(v)] < 0)
      position[static_cast<size_t>(v)] = k;
  }
  // Gives -1 for a corner that is unselected or outside the mesh. With the selection {8, 3, 5},
  // triangle (3, 5, 8) becomes (1, 2, 0) in the copy.
  auto pos = [&](int v) { return v >= 0 && v < nv ? position[static_cast<size_t>(v)] : -1; };
  // Whole triangles are counted first because the new mesh is sized before it is filled.
  int whole = 0;
  for (int t = 0; t < ananow->num_triangles; t++) {
    const MeshTriangle& tri = ananow->triangles[t];
    if (pos(tri.ia) >= 0 && pos(tri.ib) >= 0 && pos(tri.ic) >= 0) whole++;
  }
  Mesh* copy = new_compact_mesh(num_selected + 1, whole + 1);
  for (int k = 0; k < num_selected; k++) {
    const int v = unusual[k];
    // An entry outside the mesh still takes a slot, at the origin, so that vertex k of the copy
    // stays selection entry k.
    copy->vertices[k] = v >= 0 && v < nv ? ananow->vertices[v] : MeshVertex{0.0f, 0.0f, 0.0f, 0};
  }
  copy->num_vertices = num_selected;
  for (int t = 0; t < ananow->num_triangles; t++) {
    const MeshTriangle& tri = ananow->triangles[t];
    const int a = pos(tri.ia), b = pos(tri.ib), c = pos(tri.ic);
    if (a < 0 || b < 0 || c < 0) continue;
    copy->triangles[copy->num_triangles++] = MeshTriangle{copy->vertices, a, b, c, 0};
  }
  return copy;
}
