// Per-vertex deformation formulas of the modeller: each moves one vertex by a
// formula of its position and the command's parameters. The commands of the
// transform menu and the flat views' push mode apply them to their scope.
#pragma once

struct MeshVertex;

// Repulsion from the point (px, py, pz) with strength c, fall-off rate a and
// distance exponent b: with D the vertex's displacement from the point and
// r = |D|, the vertex moves by c * exp(-a * r^b) * D. A vertex at the point
// stays; c < 0 draws vertices toward it.
void vtx_around_point(MeshVertex* v, float px, float py, float pz, float c, float a, float b);
