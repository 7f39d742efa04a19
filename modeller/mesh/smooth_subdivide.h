// The smooth subdivision ("smoot&H subdivision", Ctrl-H): every triangle cut
// into four, the old vertices and the new edge points placed by Loop-style
// weights.
#pragma once

struct Mesh;

// One step on mesh with the weight s of the outer points; avg non-zero gives
// an edge between two marked vertices its plain midpoint; marked vertices
// stay. The triangles are oriented first (windings may change even when the
// step then refuses). Vertex V + k is the point of edge k; triangle 4i is
// the middle of old triangle i, 4i + 1 .. 4i + 3 its corners a, b, c; the
// edge list becomes the 2E half edges and 3T inner edges. 1 on success; 0
// when an edge has three or more triangles and force is 0, or the edge list
// cannot be built; -1, -2, -3 too many triangles, vertices, edges (as the
// flat division); -4 no memory. Nothing but the windings changes unless 1.
int SmoothSubdivide(Mesh* mesh, float s, int avg, int force);

// The command after its dialog, on the live mesh: the undo save, the step
// with the busy pointer, the question "Sure try this now?" before a forced
// step, the alerts of a refusal (no memory is the fatal stop) and the
// refresh. The form on the component of the first selected vertex
// (selected_only) is not in this build yet and changes nothing. Returns 0.
int smooth_live_mesh(float s, int avg, int selected_only);
