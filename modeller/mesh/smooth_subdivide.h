// The smooth subdivision ("smoot&H subdivision", Ctrl-H): every triangle cut
// into four, the old vertices and the new edge points placed by Loop-style
// weights.
#pragma once

#include "modeller/mesh/subdivision_result.h"

struct Mesh;

// One step on mesh with the weight s of the outer points; avg non-zero gives
// an edge between two marked vertices its plain midpoint; marked vertices
// stay. The triangles are oriented first (windings may change even when the
// step then refuses). Vertex V + k is the point of edge k; triangle 4i is
// the middle of old triangle i, 4i + 1 .. 4i + 3 its corners a, b, c; the
// edge list becomes the 2E half edges and 3T inner edges. kDone; kOddEdges
// when an edge has three or more triangles and force is 0, or the edge list
// cannot be built; the refusals of room as the flat division's, tested in
// the same order. Nothing but the windings changes unless kDone.
SubdivideResult SmoothSubdivide(Mesh* mesh, float s, int avg, int force);
