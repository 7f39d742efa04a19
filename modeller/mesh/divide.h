// The flat division: every triangle of a mesh cut into four at the
// midpoints of its edges ("divide (flat)", Ctrl-F).
#pragma once

struct Mesh;

// Divides every triangle: triangle i becomes (t, u, v) of its edge midpoints
// a-b, b-c, c-a in its place, and (a, t, v), (t, b, u), (u, c, v) are
// appended with orient_flag 2. Each edge gets one midpoint vertex (flags 0),
// appended in order of first use; the edge list is rebuilt first and then
// describes the old triangles. 0 on success; -1 too many triangles
// (4T >= capacity - 1), -2 too many vertices (V + E), -3 too many edges
// (3T + 2E, or the edge list could not be built), -4 no memory. Nothing
// changes on a negative result (apart from the edge list).
int divide_triangle_mesh(Mesh* mesh);

// The command after its dialog, on the live mesh: the busy pointer, the undo
// save, the capacity test, the division, its alert on a refusal (then the
// undo file is read back when this call saved it) and the refresh. With
// selected_only set it works on the component of the first selected vertex;
// that form is not in this build yet and changes nothing. Returns 0.
int divide_live_mesh(int selected_only);
