// Per-vertex deformation formulas of the modeller: each moves one vertex by a
// formula of its position and the command's parameters. The commands of the
// transform menu, snap, reflect and the flat views' push mode apply them to
// their scope: every vertex of a mesh in index order, or the selection of the
// live mesh in selection order. None adds or removes anything or changes a
// winding.
//
// Angles are given in degrees and turned into Allegro's units (256 to a
// turn) by kDegreesToAngle, a float constant.
#pragma once

struct Mesh;
struct MeshVertex;

inline constexpr float kDegreesToAngle = 0.7111111f;

// Repulsion from the point (px, py, pz) with strength c, fall-off rate a and
// distance exponent b: with D the vertex's displacement from the point and
// r = |D|, the vertex moves by c * exp(-a * r^b) * D. A vertex at the point
// stays; c < 0 draws vertices toward it.
void vtx_around_point(MeshVertex* v, float px, float py, float pz, float c, float a, float b);
int around_point_mesh(Mesh* mesh, const float p0[3], float c, float a, float b);
int around_point_selected(const float p0[3], float c, float a, float b);

// Wave: x and z scaled by 1 + scale * sin(2y * frequency * pi + phase), about
// the model's y axis; y stays.
void vtx_wave(MeshVertex* v, float frequency, float phase, float scale);
int wave_mesh(Mesh* mesh, float frequency, float phase, float scale);
int wave_selected(float frequency, float phase, float scale);

// Ripple: moves the vertex by sin(l * frequency + phase) * d, where l is the
// length of its coordinates weighted by axis.
void vtx_ripple(MeshVertex* v, const float axis[3], float frequency, float phase, const float d[3]);
int ripple_mesh(Mesh* mesh, const float axis[3], float frequency, float phase, const float d[3]);
int ripple_selected(const float axis[3], float frequency, float phase, const float d[3]);
// The displacement of the ripple command: (1 - n) * scale for the unit axis
// n; false (nothing to do) for the zero axis.
bool ripple_displacement(const float axis[3], float scale, float d[3]);

// Plain twist at `angle` degrees per unit: the offset D from p0 turns about
// the three axes through p0 by angle * D.x, angle * D.y, angle * D.z.
void vtx_twist(MeshVertex* v, float angle, const float p0[3]);
int twist_mesh(Mesh* mesh, float angle, const float p0[3]);
int twist_selected(float angle, const float p0[3]);
// Twist about an axis: D turns about the axis by angle * (axis . D) degrees
// (the axis as given, so a longer one twists faster).
void vtx_twist_about(MeshVertex* v, float angle, const float p0[3], const float axis[3]);
int twist_mesh_about(Mesh* mesh, float angle, const float p0[3], const float axis[3]);
int twist_selected_about(float angle, const float p0[3], const float axis[3]);

// Bend about the axis through p1 by `rate` degrees per unit of the weighted
// distance |(D.x (1 - axis.x), D.y (1 - axis.y), D.z (1 - axis.z))|.
void vtx_bend(MeshVertex* v, const float p1[3], const float axis[3], float rate);
int bend_mesh(Mesh* mesh, const float p1[3], const float axis[3], float rate);
int bend_selected(const float p1[3], const float axis[3], float rate);
// The bend command's set-up from its parameters: false when there is
// nothing to do (zero direction, p1 = p2, or a direction along p1 p2).
// Otherwise the direction is normalised in place (also when the cross
// product then shows nothing to do), and axis and rate are set.
bool bend_setup(const float p1[3], const float p2[3], float angle, float direction[3],
                float axis[3], float* rate);

// The grid value nearest to value at this step; halves go up.
float nearest_snap(float value, float step);
// The snap of the command: value * (1 / step) in single precision, so the
// result can differ from nearest_snap by one step at a half.
float snap_value(float value, float step);
// Snaps the axes whose flag is set (x, y, z) of all / the selected vertices.
void snap_all(float step, int snap_x, int snap_y, int snap_z);
void snap_selected(float step, int snap_x, int snap_y, int snap_z);

// Roughen: every unmarked vertex moves along its vertex normal (the sum of
// the unit normals of its triangles) by a random amount scaled by the square
// root of its triangles' area sum and by `amount`; marked vertices draw no
// random numbers. seed -1 seeds rand from the clock (TARNEL88_SEED fixes
// it). 1 done, 0 no memory (nothing moved).
int perturb_mesh(Mesh* mesh, float amount, int seed);

// Negates coordinate `axis` (0 x, 1 y, 2 z) of every selected vertex.
void mirror_selected(int axis);
