// Deleting vertices of the live mesh with the triangles on them: the whole
// selection, the vertices that no triangle uses, and the vertex under the
// pointer of a flat view. Later vertices move down and keep their order;
// corners and selection entries above a deleted vertex are lowered so that
// they name the same vertices. No refresh.
//
// Each deletion is one pass over the triangles and the vertices with a
// renumbering map; the result is that of deleting the vertices one by one.
#pragma once

// Deletes every selected vertex; the selection is then empty.
void delete_selected();
// Deletes every vertex that no triangle uses (every vertex of a mesh without
// triangles); deleted vertices leave the selection.
void cleanup_loose_vertices();
// Deletes vertex v and its triangles; v leaves the selection and the entries
// above it are lowered. Nothing for a v outside the mesh.
void delete_vertex_and_unselect(int v);
// The vertex under the pointer (a, b) of the view (the pick rule's first
// hit) deleted as above; 1 when there was one, else 0.
int mouse_delete(int view, int a, int b);
