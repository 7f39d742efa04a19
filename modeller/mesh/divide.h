// The flat division: every triangle of a mesh cut into four at the
// midpoints of its edges ("divide (flat)", Ctrl-F).
#pragma once

#include "modeller/mesh/subdivision_result.h"

struct Mesh;

// Divides every triangle: triangle i becomes (t, u, v) of its edge midpoints
// a-b, b-c, c-a in its place, and (a, t, v), (t, b, u), (u, c, v) are
// appended with orient_flag 2. Each edge gets one midpoint vertex (flags 0),
// appended in order of first use; the edge list is rebuilt first and then
// describes the old triangles. kDone, or the refusal (the edge count first,
// then the vertices, then the triangles); nothing changes on a refusal
// (apart from the edge list).
SubdivideResult divide_triangle_mesh(Mesh* mesh);
