/*
 * Edits vertex positions of the live mesh from two values given in a flat view's plane. A view
 * number is first checked and then mapped to two coordinate axes, and the third coordinate is left
 * alone except by a uniform scale and by the push away from a point. The public calls for the
 * selection and for the whole mesh share one worker per operation, which prepares the centre or
 * step once and then hands a per-vertex function to one of two walkers. The walkers check the mesh
 * pointer and the indices, so those functions may index the vertices directly.
 */
#include "modeller/mesh/view_plane_transforms.h"

#include <cmath>

#include "modeller/mesh/connected_components.h"
#include "modeller/mesh/mesh_globals.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/vertex_deformations.h"

int moving_vertex = -1;
float around_mouse_vtx[3] = {0.0f, 0.0f, 0.0f};

namespace {

// Must be tested before the axis helpers are used, since they give an answer for any number: view
// 7 would be treated as x and y.
bool known_view(int view) { return view >= 1 && view <= 3; }

// The indices of the view's two axes (0 x, 1 y, 2 z).
int first_axis(int view) { return view == 2 ? 2 : 0; }
int second_axis(int view) { return view == 3 ? 2 : 1; }

// Returns a reference into the vertex, so callers change the coordinate by assigning to the
// result.
float& coord(MeshVertex& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

bool vertex_in_mesh(int i) { return ananow && i >= 0 && i < ananow->num_vertices; }

// Calls f(i) for every vertex of the live mesh, or for every selected one
// in selection order.
template <typename F>
void each_vertex(F f) {
  if (!ananow) return;
  for (int i = 0; i < ananow->num_vertices; i++) f(i);
}
// Selection entries outside the mesh are skipped. An index listed twice is handled twice, so it
// also counts twice in the centre of gravity.
template <typename F>
void each_selected(F f) {
  if (!ananow || !unusual) return;
  for (int k = 0; k < num_selected; k++)
    if (vertex_in_mesh(unusual[k])) f(unusual[k]);
}

void step_vector(int view, float a, float b, float out[3]) {
  out[0] = out[1] = out[2] = 0.0f;
  out[first_axis(view)] = a;
  out[second_axis(view)] = b;
}

void turn(int view, MeshVertex& p, float c, float s, float ch, float cv) {
  float& h = coord(p, first_axis(view));
  float& v = coord(p, second_axis(view));
  // Both offsets are taken before either coordinate is written, because h and v refer to the
  // vertex itself and the second formula needs the old h. With c = 0 and s = 1 about the origin,
  // (1, 0) becomes (0, 1).
  const float u = h - ch, w = v - cv;
  h = c * u - s * w + ch;
  v = s * u + c * w + cv;
}

void rotate_scope(int view, float angle, bool selected, bool about_cg) {
  if (!known_view(view)) return;
  float centre[3] = {0.0f, 0.0f, 0.0f};
  // The centre is fixed before the first vertex moves; taken during the walk it would drift with
  // the vertices already turned. An empty scope has no centre and ends the operation here.
  if (about_cg && (selected ? selected_CG(centre) : mesh_CG(ananow, centre)) == 0) return;
  const float c = static_cast<float>(std::cos(static_cast<double>(angle)));
  const float s = static_cast<float>(std::sin(static_cast<double>(angle)));
  auto f = [&](int i) { rotate_vertex_about(view, i, c, s, centre); };
  selected ? each_selected(f) : each_vertex(f);
}

void scale_scope(int view, float a, float b, int uniform, bool selected) {
  // Only both factors being 0 counts as nothing to do. A single 0 in a non-uniform scale is
  // carried out and flattens that axis onto the fixed point.
  if (!known_view(view) || (a == 0.0f && b == 0.0f)) return;
  float f[3] = {Origin[0], Origin[1], Origin[2]};
  if (selected && selected_CG(f) == 0) return;
  auto apply = [&](int i) {
    if (uniform) {
      // Factors 1 and 3 give 2 on all three axes, whichever view is active.
      const float e = (a + b) / 2;
      for (int axis = 0; axis < 3; axis++) scale_vertex(i, axis, e, f);
    } else {
      scale_vertex(i, first_axis(view), a, f);
      scale_vertex(i, second_axis(view), b, f);
    }
  };
  selected ? each_selected(apply) : each_vertex(apply);
}

void pull_scope(int view, const float target[3], float a, float b, bool selected) {
  if (!known_view(view)) return;
  float step[3];
  step_vector(view, a, b, step);
  auto f = [&](int i) {
    // The target is the grabbed vertex's new position, where the weight is 1, so pulling that
    // vertex as well would carry it a full step too far.
    if (i != moving_vertex) pull_vertex(i, target, step);
  };
  selected ? each_selected(f) : each_vertex(f);
}

void pull_edges_scope(int view, float a, float b, bool selected) {
  if (!known_view(view) || !connection_dist) return;
  float step[3];
  step_vector(view, a, b, step);
  auto f = [&](int i) {
    if (i == moving_vertex) return;
    const float d = connection_dist[i];
    // Written as a negated test so that a NaN distance is skipped along with the negative ones of
    // vertices the edge walk did not reach.
    if (!(d >= 0)) return;
    // The weight is 1 at distance 0; with pull_a 0.01 and distance 1 it is exp(-1), about 0.37.
    const float w = std::exp(-100.0f * pull_a * d);
    MeshVertex& p = ananow->vertices[i];
    p.x += w * step[0];
    p.y += w * step[1];
    p.z += w * step[2];
  };
  selected ? each_selected(f) : each_vertex(f);
}

}  // namespace

void move_vertex(int view, int i, float a, float b) {
  if (!known_view(view) || !vertex_in_mesh(i)) return;
  MeshVertex& p = ananow->vertices[i];
  coord(p, first_axis(view)) += a;
  coord(p, second_axis(view)) += b;
}

void move_selected(int view, float a, float b) {
  each_selected([&](int i) { move_vertex(view, i, a, b); });
}

void move_all(int view, float a, float b) {
  each_vertex([&](int i) { move_vertex(view, i, a, b); });
}

void rotate_vertex(int view, int i, float c, float s) {
  if (!known_view(view) || !vertex_in_mesh(i)) return;
  turn(view, ananow->vertices[i], c, s, 0.0f, 0.0f);
}

// Only the two view coordinates of p0 are read, so its third one has no effect on the result.
void rotate_vertex_about(int view, int i, float c, float s, const float p0[3]) {
  if (!known_view(view) || !vertex_in_mesh(i)) return;
  turn(view, ananow->vertices[i], c, s, p0[first_axis(view)], p0[second_axis(view)]);
}

void rotate_selected(int view, float angle) { rotate_scope(view, angle, true, false); }
void rotate_all(int view, float angle) { rotate_scope(view, angle, false, false); }
void rotate_selected_cg(int view, float angle) { rotate_scope(view, angle, true, true); }
void rotate_all_cg(int view, float angle) { rotate_scope(view, angle, false, true); }

void scale_vertex(int i, int axis, float factor, const float p0[3]) {
  if (!vertex_in_mesh(i) || axis < 0 || axis > 2) return;
  float& value = coord(ananow->vertices[i], axis);
  // With p0 at 3 and factor 2, a coordinate of 5 becomes 7; factor 1 leaves it where it is.
  value = p0[axis] + factor * (value - p0[axis]);
}

void scale_selected(int view, float a, float b, int uniform) {
  scale_scope(view, a, b, uniform, true);
}

void scale_all(int view, float a, float b, int uniform) { scale_scope(view, a, b, uniform, false); }

int mesh_CG(const Mesh* mesh, float out[3]) {
  if (!mesh || mesh->num_vertices <= 0) return 0;
  // The sums are single precision, so the order of the vertices can affect the last bits of the
  // centre.
  float sx = 0, sy = 0, sz = 0;
  for (int i = 0; i < mesh->num_vertices; i++) {
    sx += mesh->vertices[i].x;
    sy += mesh->vertices[i].y;
    sz += mesh->vertices[i].z;
  }
  const float r = 1.0f / static_cast<float>(mesh->num_vertices);
  out[0] = sx * r;
  out[1] = sy * r;
  out[2] = sz * r;
  return mesh->num_vertices;
}

int selected_CG(float out[3]) {
  float sx = 0, sy = 0, sz = 0;
  int n = 0;
  each_selected([&](int i) {
    sx += ananow->vertices[i].x;
    sy += ananow->vertices[i].y;
    sz += ananow->vertices[i].z;
    n++;
  });
  if (n == 0) return 0;
  const float r = 1.0f / static_cast<float>(n);
  out[0] = sx * r;
  out[1] = sy * r;
  out[2] = sz * r;
  return n;
}

void pull_vertex(int i, const float target[3], const float step[3]) {
  if (!vertex_in_mesh(i)) return;
  MeshVertex& p = ananow->vertices[i];
  const float dx = target[0] - p.x, dy = target[1] - p.y, dz = target[2] - p.z;
  // The fall-off uses the squared distance from the vertex's position before the move. With pull_a
  // 0.5 and distance 2 the weight is exp(-2), about 0.14.
  const float w = std::exp(-pull_a * (dx * dx + dy * dy + dz * dz));
  p.x += w * step[0];
  p.y += w * step[1];
  p.z += w * step[2];
}

void pull_selected(int view, const float target[3], float a, float b) {
  pull_scope(view, target, a, b, true);
}

void pull_all(int view, const float target[3], float a, float b) {
  pull_scope(view, target, a, b, false);
}

void pull_selected_by_edges(int view, float a, float b) { pull_edges_scope(view, a, b, true); }
void pull_by_edges(int view, float a, float b) { pull_edges_scope(view, a, b, false); }

void around_mouse(int view, float a, float b) {
  if (!known_view(view)) return;
  // These are set even when there is no live mesh. The coordinate along the viewing direction
  // keeps its value from earlier pushes in other views.
  around_mouse_vtx[first_axis(view)] = a;
  around_mouse_vtx[second_axis(view)] = b;
  const float* p = around_mouse_vtx;
  auto f = [&](int i) {
    vtx_around_point(&ananow->vertices[i], p[0], p[1], p[2], around_point_c, around_point_expmult,
                     around_point_gauss_exp);
  };
  aroundpoint_selected_p ? each_selected(f) : each_vertex(f);
}
