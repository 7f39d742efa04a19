// The selection of the live mesh: the vertex indices in `unusual`, in the
// order in which they were selected (that order carries meaning: the first
// three make a triangle, the last is the last selected vertex, copies list
// their vertices in selection order). A vertex occurs at most once; an add
// that finds the selection full (unusual_alloc_size - 1 entries) is ignored.
//
// Also here: the marks on selected vertices, the whole-selection changes, the pick
// rule of the flat views and the copy of the selection into a new mesh.
//
// Flat views show two coordinates of a vertex as (horizontal, vertical):
// view 1 (x, y), view 2 (z, y), view 3 (x, z); the panes pass the pointer in
// the same units. Any other view finds nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct Mesh;
struct MeshTriangle;

// The position of v in the selection, or -1.
int vertex_in_selected(int v);
// Appends v when it is not selected; removes it when it is and toggle is
// non-zero.
void add_to_selected(int v, int toggle);
// Removes the entry at this position; returns the new num_selected.
int unselect_vertex(int position);
// 1 when the triangle's three corners are selected, with their positions.
int triangle_in_selected(const MeshTriangle* triangle, int* pa, int* pb, int* pc);
// flags = flags & mask ('&') or flags | mask ('|') on every selected vertex.
int mark_selected(int mask, int operation);

// Every vertex in index order (as many as fit), none, or every vertex that
// was not selected, in index order.
void select_all_vertices();
void unselect_all_vertices();
void invert_selection();
// Moves every entry to the next vertex (back: the previous one), wrapping
// around the vertex array. False, with nothing changed, when nothing is
// selected or the mesh has no vertices.
bool shift_selection(bool back);

// The pick rule: vertex v is under the pointer (a, b) when
// (a - h - 1)^2 + (b - v - 1)^2 < 10 for its view coordinates (h, v).
int mouse_in_this_vertex_p(int view, int v, int a, int b);
// The lowest-index vertex under the pointer, or -1.
int mouse_in_vertex_number(int view, int a, int b);
// Toggles every vertex under the pointer; 1 when there was one.
int select_mouse_vertex_selection(int view, int a, int b);
// Removes the first selected vertex (in selection order) under the pointer;
// 1 when one was removed.
int unselect_mouse_vertex_selection(int view, int a, int b);
// Adds (add non-zero) or removes every vertex inside the rectangle, borders
// included.
void select_in_rectangle(int view, int a1, int b1, int a2, int b2, int add);

// A new mesh of the selected vertices (selection order, flags kept) and the
// triangles whose corners are all selected (renumbered to selection
// positions, flag 0). No view arrays and no edges. Null when nothing is
// selected; the out-of-memory stop when it cannot be allocated.
Mesh* copy_selected_to_new_mesh();

// Membership of the selection for the operations that test many vertices at
// once: made from the selection as it is, kept up to date by add().
class SelectionIndex {
 public:
  SelectionIndex();
  bool contains(int v) const {
    return v >= 0 && static_cast<std::size_t>(v) < in_.size() && in_[static_cast<std::size_t>(v)];
  }
  // The add rule: appends v unless it is selected or the selection is full.
  void add(int v);

 private:
  std::vector<uint8_t> in_;
};
