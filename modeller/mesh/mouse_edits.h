// The mouse edits of the flat views: a new vertex at the pointer, a vertex
// inserted on the triangle edge nearest to the pointer, and the search for
// that edge. The view is 1 front (x, y), 2 side (z, y) or 3 top (x, z); the
// pointer (a, b) is in that view's coordinates from the pane's centre. No
// refresh: the pane refreshes after them.
#pragma once

struct Mesh;

// Appends the vertex at the pointer, its hidden coordinate taken from the
// last selected vertex (0 with nothing selected), and selects it: alone when
// keep is 0, added to the selection otherwise. Returns its index; -1 when the
// vertex array has no room ("MAX POINTS: 500.000" shown, nothing changed) or
// the view is none of the three.
int mouse_createvertex(int view, int a, int b, int keep);
// The triangle edge nearest to the pointer in the view as the directed pair
// (*ea, *eb) of its triangle's winding; ties go to the lowest triangle and
// then to the earlier of its edges (ia, ib), (ib, ic), (ic, ia). Both are
// left as they are when the mesh has no triangles.
void mouse_nearest_edge(int view, int a, int b, int* ea, int* eb);
// Appends the vertex M = (x, y, z) and splits every triangle on the edge
// {ea, eb} with it: the triangle (P, Q, R), running from P to Q along the
// edge, becomes (P, M, R) and the triangle (Q, R, M) is appended, so both
// keep its winding. Triangles appended are visited too. The edge list is
// not updated. Returns M's index.
int insert_vertex(Mesh* mesh, int ea, int eb, float x, float y, float z);
// The number of triangles insert_vertex would append for the edge {ea, eb}.
int insert_vertex_triangle_count(const Mesh* mesh, int ea, int eb);
// Splits the edge nearest to the pointer with a vertex at the pointer whose
// hidden coordinate is the edge midpoint's. The new vertex is not selected.
// Returns its index; -1 when the mesh has no triangles, the view is none of
// the three, or there is no room (the alert shown, nothing changed).
int mouse_insertvertex(int view, int a, int b);
