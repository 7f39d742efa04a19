// Putting a worked-on copy of a connected component back into the live
// mesh, as the component forms of the division, the smooth subdivision and
// the reduction end.
#pragma once

struct Mesh;

// The selection holds the component: its vertices and every triangle that
// uses one of them leave the live mesh (the other vertices close up in
// order, the other triangles keep their order, renumbered); then the copy is
// appended (unmarked vertices, triangles with orient_flag 0), the first
// select_count appended vertices (at most all of them) become the selection,
// and the copy is freed. The same as removing the component's vertices one
// by one in selection order, in one pass.
void put_back_component(Mesh* copy, int select_count);
