// The vertex operations of the flat views' drags: move, rotate, scale, pull
// with a fall-off by distance or by edge distance, and push away from a
// point. Each takes the view (1 front (x, y), 2 side (z, y), 3 top (x, z))
// and values in that view's plane (a along the pane's horizontal axis, b
// along its vertical one), changes the live mesh's vertex positions in one
// pass over its scope (every vertex in index order, or the selection in
// selection order) and redraws nothing. Any other view changes no
// coordinate.
//
// The step vector of (a, b) has a and b on the view's two axes and 0 on the
// third: view 1 (a, b, 0), view 2 (0, b, a), view 3 (a, 0, b).
#pragma once

struct Mesh;

// The vertex grabbed by a drag, -1 when none; the pulls never move it.
extern int moving_vertex;
// The push point; each push sets its two view coordinates and keeps the
// third. (0, 0, 0) at start.
extern float around_mouse_vtx[3];
// Parameters owned by the parameter dialogs: the pulls' fall-off rate and
// the push's strength, rate, exponent and "only Selected" flag.
extern float pull_a;
extern float around_point_c, around_point_expmult, around_point_gauss_exp;
extern int aroundpoint_selected_p;
// The fixed point of scale_all (owned by the 3D view; nothing writes it).
extern float Origin[3];

// Adds (a, b) to the view coordinates of vertex i / of the selection / of
// every vertex.
void move_vertex(int view, int i, float a, float b);
void move_selected(int view, float a, float b);
void move_all(int view, float a, float b);

// Turns vertex i in the view plane by the angle whose cosine and sine are c
// and s, about the plane's origin / about the view coordinates of the point
// p0 (x, y, z): (u, v) -> (c u - s v, s u + c v) relative to the centre.
void rotate_vertex(int view, int i, float c, float s);
void rotate_vertex_about(int view, int i, float c, float s, const float p0[3]);
// The selection / every vertex turned by angle (radians) about the plane's
// origin, or about its own centre of gravity (computed once first).
void rotate_selected(int view, float angle);
void rotate_all(int view, float angle);
void rotate_selected_cg(int view, float angle);
void rotate_all_cg(int view, float angle);

// Scales coordinate axis (0 x, 1 y, 2 z) of vertex i by factor about p0.
void scale_vertex(int i, int axis, float factor, const float p0[3]);
// Scales the selection about its centre of gravity / every vertex about
// Origin: uniform non-zero scales all three coordinates by (a + b) / 2,
// otherwise the view's first coordinate by a and its second by b. Nothing
// when a and b are both 0 or the scope is empty.
void scale_selected(int view, float a, float b, int uniform);
void scale_all(int view, float a, float b, int uniform);

// The centre of gravity of the mesh's vertices / of the selected vertices
// of the live mesh: the sums in order, each times 1/n. out is left alone for
// an empty set; returns the number of vertices (0: no centre).
int mesh_CG(const Mesh* mesh, float out[3]);
int selected_CG(float out[3]);

// Vertex i moved by step times exp(-pull_a |target - P|^2).
void pull_vertex(int i, const float target[3], const float step[3]);
// The selection / every vertex except moving_vertex pulled by the step
// vector of (a, b) toward target (the grabbed vertex's new position).
void pull_selected(int view, const float target[3], float a, float b);
void pull_all(int view, const float target[3], float a, float b);
// The selection / every vertex except moving_vertex that the edge walk
// reached (connection_dist >= 0) moved by the step vector of (a, b) times
// exp(-100 pull_a d), d its edge distance. Nothing without the distances.
void pull_selected_by_edges(int view, float a, float b);
void pull_by_edges(int view, float a, float b);
// Sets the push point's view coordinates to (a, b), then pushes every vertex
// (the selection when aroundpoint_selected_p is non-zero) away from it by
// the repulsion of the push dialog's c, a and b.
void around_mouse(int view, float a, float b);
