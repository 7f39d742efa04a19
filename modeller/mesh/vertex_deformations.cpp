/*
 * Moves mesh vertices by closed formulas. Each vtx_ function handles one vertex, and its _mesh and
 * _selected partners run it over a whole mesh or over the selection of the live mesh. The setup
 * functions turn raw command parameters into the vectors and rates the formulas expect, and report
 * when there is nothing to do. Roughening stands apart: it needs sums over the triangles of each
 * vertex before the first vertex may move.
 */
#include "modeller/mesh/vertex_deformations.h"

#include <allegro.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <new>
#include <vector>

#include "host/dos_random.h"
#include "modeller/mesh/mesh_globals.h"
#include "modeller/mesh/mesh_store.h"

namespace {

// Without a mesh this does nothing, so the _mesh callers still return 1.
template <typename F>
void each_vertex(Mesh* mesh, F f) {
  if (!mesh) return;
  for (int i = 0; i < mesh->num_vertices; i++) f(&mesh->vertices[i]);
}

// The selection of the live mesh in selection order; entries outside the
// mesh are skipped.
template <typename F>
void each_selected(F f) {
  // f runs once per entry, not once per vertex, so a vertex is moved once only if the selection
  // lists it once.
  if (!ananow || !unusual) return;
  for (int k = 0; k < num_selected; k++) {
    const int v = unusual[k];
    if (v >= 0 && v < ananow->num_vertices) f(&ananow->vertices[v]);
  }
}

// P = p0 + R (P - p0).
void turn_about(MeshVertex* v, const MATRIX_f& m, const float p0[3], float dx, float dy, float dz) {
  // The caller supplies the offset because it also feeds the angle. The matrices come from
  // Allegro's rotation builders, which set no translation, so p0 is added back here.
  float x, y, z;
  apply_matrix_f(&m, dx, dy, dz, &x, &y, &z);
  v->x = p0[0] + x;
  v->y = p0[1] + y;
  v->z = p0[2] + z;
}

}  // namespace

void vtx_around_point(MeshVertex* v, float px, float py, float pz, float c, float a, float b) {
  // The offset is taken once, before any coordinate changes, so the three moves below share one
  // direction and distance.
  const float dx = v->x - px, dy = v->y - py, dz = v->z - pz;
  const float r = std::sqrt(dx * dx + dy * dy + dz * dz);
  // r^b in double, as the runtime's pow gives it; the factor is kept in float.
  const float f = static_cast<float>(c * std::exp(-a * std::pow(static_cast<double>(r), b)));
  // With c = 0.5 and a = 0 the factor is 0.5, and a vertex 2 units away on x moves 1 further out;
  // c = -1 with a = 0 puts it on the point.
  v->x += f * dx;
  v->y += f * dy;
  v->z += f * dz;
}

int around_point_mesh(Mesh* mesh, const float p0[3], float c, float a, float b) {
  each_vertex(mesh, [&](MeshVertex* v) { vtx_around_point(v, p0[0], p0[1], p0[2], c, a, b); });
  return 1;
}

int around_point_selected(const float p0[3], float c, float a, float b) {
  each_selected([&](MeshVertex* v) { vtx_around_point(v, p0[0], p0[1], p0[2], c, a, b); });
  return 1;
}

void vtx_wave(MeshVertex* v, float frequency, float phase, float scale) {
  // Frequency 0.5, phase 0 and y = 0.5 give sin(pi / 2) = 1, so scale 0.2 widens x and z by 1.2. A
  // scale above 1 can make the factor negative, which carries the vertex through the y axis.
  const float m =
      static_cast<float>(1 + scale * std::sin((v->y + v->y) * frequency * M_PI + phase));
  v->x = m * v->x;
  v->z = m * v->z;
}

int wave_mesh(Mesh* mesh, float frequency, float phase, float scale) {
  each_vertex(mesh, [&](MeshVertex* v) { vtx_wave(v, frequency, phase, scale); });
  return 1;
}

int wave_selected(float frequency, float phase, float scale) {
  each_selected([&](MeshVertex* v) { vtx_wave(v, frequency, phase, scale); });
  return 1;
}

void vtx_ripple(MeshVertex* v, const float axis[3], float frequency, float phase,
                const float d[3]) {
  // Axis (0, 1, 0) reduces l to |y|, so vertices at y = 3 and y = -3 get the same displacement. It
  // is measured before the vertex moves.
  const float l = vector_length_f(axis[0] * v->x, axis[1] * v->y, axis[2] * v->z);
  const float t = static_cast<float>(std::sin(l * frequency + phase));
  v->x += t * d[0];
  v->y += t * d[1];
  v->z += t * d[2];
}

int ripple_mesh(Mesh* mesh, const float axis[3], float frequency, float phase, const float d[3]) {
  each_vertex(mesh, [&](MeshVertex* v) { vtx_ripple(v, axis, frequency, phase, d); });
  return 1;
}

int ripple_selected(const float axis[3], float frequency, float phase, const float d[3]) {
  each_selected([&](MeshVertex* v) { vtx_ripple(v, axis, frequency, phase, d); });
  return 1;
}

bool ripple_displacement(const float axis[3], float scale, float d[3]) {
  // A zero axis has no unit vector, so it is refused before the division, with d left as it was.
  if (axis[0] == 0 && axis[1] == 0 && axis[2] == 0) return false;
  float n[3] = {axis[0], axis[1], axis[2]};
  normalize_vector_f(&n[0], &n[1], &n[2]);
  // The displacement is largest on the coordinates the axis does not point along: axis (0, 0, 2)
  // with scale 3 gives d = (3, 3, 0). The work is done on a copy, so the caller's axis keeps its
  // length.
  for (int i = 0; i < 3; i++) d[i] = (1 - n[i]) * scale;
  return true;
}

void vtx_twist(MeshVertex* v, float angle, const float p0[3]) {
  const float theta = angle * kDegreesToAngle;
  const float dx = v->x - p0[0], dy = v->y - p0[1], dz = v->z - p0[2];
  MATRIX_f m;
  // The matrix is rebuilt for each vertex because the angles depend on its offset: 10 degrees per
  // unit and dx = 3 give about 21.3 units, or 30 degrees, about x.
  get_rotation_matrix_f(&m, theta * dx, theta * dy, theta * dz);
  turn_about(v, m, p0, dx, dy, dz);
}

int twist_mesh(Mesh* mesh, float angle, const float p0[3]) {
  each_vertex(mesh, [&](MeshVertex* v) { vtx_twist(v, angle, p0); });
  return 1;
}

int twist_selected(float angle, const float p0[3]) {
  each_selected([&](MeshVertex* v) { vtx_twist(v, angle, p0); });
  return 1;
}

void vtx_twist_about(MeshVertex* v, float angle, const float p0[3], const float axis[3]) {
  const float theta = angle * kDegreesToAngle;
  const float dx = v->x - p0[0], dy = v->y - p0[1], dz = v->z - p0[2];
  // The projection on the axis sets the angle, so vertices in one plane square to the axis turn
  // together. Allegro normalises the axis for the rotation itself, so its length counts only here:
  // doubling it doubles the angle.
  const float t = (axis[0] * dx + axis[1] * dy + axis[2] * dz) * theta;
  MATRIX_f m;
  get_vector_rotation_matrix_f(&m, axis[0], axis[1], axis[2], t);
  turn_about(v, m, p0, dx, dy, dz);
}

int twist_mesh_about(Mesh* mesh, float angle, const float p0[3], const float axis[3]) {
  each_vertex(mesh, [&](MeshVertex* v) { vtx_twist_about(v, angle, p0, axis); });
  return 1;
}

int twist_selected_about(float angle, const float p0[3], const float axis[3]) {
  each_selected([&](MeshVertex* v) { vtx_twist_about(v, angle, p0, axis); });
  return 1;
}

void vtx_bend(MeshVertex* v, const float p1[3], const float axis[3], float rate) {
  const float dx = v->x - p1[0], dy = v->y - p1[1], dz = v->z - p1[2];
  // For axis (0, 0, 1) the z weight is 0 and r is the distance from the axis: offset (3, 4, 7)
  // gives 5, which at rate 2 turns the vertex by 10 degrees.
  const float r = vector_length_f(dx * (1 - axis[0]), dy * (1 - axis[1]), dz * (1 - axis[2]));
  MATRIX_f m;
  get_vector_rotation_matrix_f(&m, axis[0], axis[1], axis[2], r * rate * kDegreesToAngle);
  turn_about(v, m, p1, dx, dy, dz);
}

int bend_mesh(Mesh* mesh, const float p1[3], const float axis[3], float rate) {
  each_vertex(mesh, [&](MeshVertex* v) { vtx_bend(v, p1, axis, rate); });
  return 1;
}

int bend_selected(const float p1[3], const float axis[3], float rate) {
  each_selected([&](MeshVertex* v) { vtx_bend(v, p1, axis, rate); });
  return 1;
}

bool bend_setup(const float p1[3], const float p2[3], float angle, float direction[3],
                float axis[3], float* rate) {
  float v[3] = {p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]};
  const bool no_direction = direction[0] == 0 && direction[1] == 0 && direction[2] == 0;
  // Both vectors are normalised below and the distance divides the angle, so zero vectors must
  // leave here, before any output is written. An angle of 90 over a distance of 10 gives rate 9.
  if (no_direction || (v[0] == 0 && v[1] == 0 && v[2] == 0)) return false;
  *rate = angle / vector_length_f(v[0], v[1], v[2]);
  normalize_vector_f(&direction[0], &direction[1], &direction[2]);
  normalize_vector_f(&v[0], &v[1], &v[2]);
  // The cross product of two unit vectors has the sine of the angle between them as its length, so
  // the axis has length 1 only when the direction is square to p1 p2.
  cross_product_f(v[0], v[1], v[2], direction[0], direction[1], direction[2], &axis[0], &axis[1],
                  &axis[2]);
  return !(axis[0] == 0 && axis[1] == 0 && axis[2] == 0);
}

namespace {

// The nearest grid value for q = value / step; halves go up.
float grid_of(float q, float step) {
  // floor rounds toward minus infinity, so negative halves go up too: with step 10, q = 2.5 gives
  // 30 and q = -2.5 gives -20.
  const double f = std::floor(q);
  return static_cast<float>(q - f >= 0.5 ? (f + 1) * step : f * step);
}

void snap_vertex(MeshVertex* v, float step, int sx, int sy, int sz) {
  if (sx) v->x = snap_value(v->x, step);
  if (sy) v->y = snap_value(v->y, step);
  if (sz) v->z = snap_value(v->z, step);
}

}  // namespace

float nearest_snap(float value, float step) { return grid_of(value / step, step); }

float snap_value(float value, float step) {
  // The step must not be 0, since its reciprocal would be infinite.
  const float reciprocal = 1 / step;
  const float q = value * reciprocal;
  return grid_of(q, step);
}

void snap_all(float step, int snap_x, int snap_y, int snap_z) {
  each_vertex(ananow, [&](MeshVertex* v) { snap_vertex(v, step, snap_x, snap_y, snap_z); });
}

void snap_selected(float step, int snap_x, int snap_y, int snap_z) {
  each_selected([&](MeshVertex* v) { snap_vertex(v, step, snap_x, snap_y, snap_z); });
}

int perturb_mesh(Mesh* mesh, float amount, int seed) {
  if (!mesh) return 1;
  // Both arrays are allocated before the seeding and the first move, so a return of 0 leaves the
  // random sequence untouched as well.
  const size_t n = static_cast<size_t>(mesh->num_vertices > 0 ? mesh->num_vertices : 0);
  std::vector<float> normals, areas;
  try {
    normals.assign(3 * n, 0.0f);
    areas.assign(n, 0.0f);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  if (seed == -1)
    host::seed_rand(static_cast<unsigned>(std::time(nullptr)));
  else
    std::srand(static_cast<unsigned>(seed));
  // The sums are finished on the unmoved positions. Moving vertices during this pass would make
  // later normals depend on earlier random moves.
  const MeshVertex* p = mesh->vertices;
  for (int t = 0; t < mesh->num_triangles; t++) {
    const MeshTriangle& tri = mesh->triangles[t];
    const int c[3] = {tri.ia, tri.ib, tri.ic};
    bool inside = true;
    for (int k : c) inside = inside && k >= 0 && k < mesh->num_vertices;
    if (!inside) continue;
    float nx, ny, nz;
    cross_product_f(p[c[1]].x - p[c[0]].x, p[c[1]].y - p[c[0]].y, p[c[1]].z - p[c[0]].z,
                    p[c[2]].x - p[c[0]].x, p[c[2]].y - p[c[0]].y, p[c[2]].z - p[c[0]].z, &nx, &ny,
                    &nz);
    // The cross product's length is twice the area, so it must be read before normalising: legs of
    // 3 and 4 at a right angle give 12 / 2 = 6.
    const float area = vector_length_f(nx, ny, nz) / 2;
    // A degenerate triangle keeps its zero normal and adds nothing, which avoids a division by
    // zero.
    if (nx != 0 || ny != 0 || nz != 0) normalize_vector_f(&nx, &ny, &nz);
    for (int k : c) {
      float* s = &normals[3 * static_cast<size_t>(k)];
      s[0] += nx;
      s[1] += ny;
      s[2] += nz;
      areas[static_cast<size_t>(k)] += area;
    }
  }
  for (size_t i = 0; i < n; i++) {
    MeshVertex& v = mesh->vertices[i];
    // Because marked vertices are passed over before the draws, marking one shifts the random
    // numbers of the vertices after it, even with the same seed.
    if (v.flags & kVertexMarked) continue;
    // Two statements fix the order of the draws; inside one expression the compiler could choose
    // it, and a seed would not repeat reliably.
    const int r1 = std::rand();
    const int r2 = std::rand();
    // The difference of the draws can push the vertex either way along its normal. Draws of 2^30
    // and 0 give 0.5; with area sum 4 and amount 0.1, m is 0.5 * 2 * 0.1 = 0.1. A vertex without
    // triangles has area 0 and stays, yet still uses two draws.
    const float m = static_cast<float>((r1 * (1.0 / 2147483648.0) - r2 * (1.0 / 2147483648.0)) *
                                       std::sqrt(areas[i]) * amount);
    float nx = normals[3 * i], ny = normals[3 * i + 1], nz = normals[3 * i + 2];
    if (nx != 0 || ny != 0 || nz != 0) normalize_vector_f(&nx, &ny, &nz);
    v.x += m * nx;
    v.y += m * ny;
    v.z += m * nz;
  }
  return 1;
}

// An axis other than 0, 1 or 2 changes nothing.
void mirror_selected(int axis) {
  each_selected([&](MeshVertex* v) {
    if (axis == 0) v->x = -v->x;
    if (axis == 1) v->y = -v->y;
    if (axis == 2) v->z = -v->z;
  });
}
