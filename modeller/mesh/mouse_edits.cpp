/*
 * Turns a pointer position on a flat view into changes to ananow. A view shows two coordinates, so
 * each edit must supply the third: a new vertex takes it from the last selected vertex, a split
 * from the midpoint of the nearest edge. Both pointer edits check the room for what they will
 * append before changing anything, because the store stops the program when an array is full.
 */
#include "modeller/mesh/mouse_edits.h"

#include <array>
#include <vector>

#include "modeller/mesh/mesh_globals.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/room_alerts.h"
#include "modeller/mesh/selection.h"

namespace {

bool known_view(int view) { return view >= 1 && view <= 3; }

// The inverse of point_of for views 1 to 3: the point (1, 2, 3) gives (1, 2) in front, (3, 2) from
// the side and (1, 3) from the top.
void plane(int view, const MeshVertex& p, float* h, float* v) {
  *h = view == 2 ? p.z : p.x;
  *v = view == 3 ? p.z : p.y;
}

// The point of the view at (a, b) whose hidden coordinate is `hidden`.
void point_of(int view, float a, float b, float hidden, float* x, float* y, float* z) {
  switch (view) {
    case 1:
      *x = a, *y = b, *z = hidden;
      break;
    case 2:
      *x = hidden, *y = b, *z = a;
      break;
    default:
      *x = a, *y = hidden, *z = b;
      break;
  }
}

float hidden_of(int view, const MeshVertex& p) { return view == 1 ? p.z : view == 2 ? p.x : p.y; }

// Where the split of a triangle on {ea, eb} puts its parts: the corners in
// the triangle's winding from P to Q, and R; false when the triangle does
// not have the edge.
bool split_corners(const std::array<int, 3>& c, int ea, int eb, int* p, int* q, int* r) {
  for (int k = 0; k < 3; k++) {
    const int a = c[static_cast<size_t>(k)], b = c[static_cast<size_t>((k + 1) % 3)];
    if ((a == ea && b == eb) || (a == eb && b == ea)) {
      *p = a;
      *q = b;
      *r = c[static_cast<size_t>((k + 2) % 3)];
      return true;
    }
  }
  return false;
}

bool has_both(const std::array<int, 3>& c, int ea, int eb) {
  int p = -1, q = -1, r = -1;
  return split_corners(c, ea, eb, &p, &q, &r);
}

}  // namespace

int mouse_createvertex(int view, int a, int b, int keep) {
  if (!ananow || !known_view(view)) return -1;
  if (!room_for_vertices(ananow, 1)) {
    max_points_alert();
    return -1;
  }
  float hidden = 0.0f;
  // This must come before the selection is cleared below. Deletions leave the selection alone, so
  // its last index may lie past the vertices; hidden then stays 0.
  if (unusual && num_selected > 0) {
    const int last = unusual[num_selected - 1];
    if (last >= 0 && last < ananow->num_vertices) hidden = hidden_of(view, ananow->vertices[last]);
  }
  float x, y, z;
  point_of(view, static_cast<float>(a), static_cast<float>(b), hidden, &x, &y, &z);
  const int v = new_vertex(ananow, x, y, z, 0);
  if (keep == 0) num_selected = 0;
  add_to_selected(v, 0);
  return v;
}

void mouse_nearest_edge(int view, int a, int b, int* ea, int* eb) {
  if (!ananow) return;
  const float pa = static_cast<float>(a), pb = static_cast<float>(b);
  bool found = false;
  float best = 0.0f;
  for (int t = 0; t < ananow->num_triangles; t++) {
    const MeshTriangle& tri = ananow->triangles[t];
    const int ends[3][2] = {{tri.ia, tri.ib}, {tri.ib, tri.ic}, {tri.ic, tri.ia}};
    for (const auto& e : ends) {
      float h0, v0, h1, v1;
      plane(view, ananow->vertices[e[0]], &h0, &v0);
      plane(view, ananow->vertices[e[1]], &h1, &v1);
      const float d = DistPointToSegment2d(pa, pb, h0, v0, h1, v1);
      if (found && !(d < best)) continue;
      found = true;
      best = d;
      *ea = e[0];
      *eb = e[1];
    }
  }
}

int insert_vertex_triangle_count(const Mesh* mesh, int ea, int eb) {
  // The appended (Q, R, M) has both ends again only when R is one of them;
  // its own split appends a triangle on M twice, which never has both.
  std::vector<std::array<int, 3>> pending;
  for (int t = 0; t < mesh->num_triangles; t++) {
    const MeshTriangle& tri = mesh->triangles[t];
    const std::array<int, 3> c{tri.ia, tri.ib, tri.ic};
    if (has_both(c, ea, eb)) pending.push_back(c);
  }
  const int m = mesh->num_vertices;  // the index M will get
  int count = 0;
  while (!pending.empty()) {
    const std::array<int, 3> c = pending.back();
    pending.pop_back();
    int p = -1, q = -1, r = -1;
    split_corners(c, ea, eb, &p, &q, &r);
    count++;
    // For the edge {5, 7}, the triangle (5, 7, 5) counts twice: its split appends (7, 5, M), which
    // still has the edge, and the split of that one appends (5, M, M), which does not. A triangle
    // with three different corners counts once.
    const std::array<int, 3> added{q, r, m};
    if (has_both(added, ea, eb)) pending.push_back(added);
  }
  return count;
}

int insert_vertex(Mesh* mesh, int ea, int eb, float x, float y, float z) {
  const int m = new_vertex(mesh, x, y, z, 0);
  for (int t = 0; t < mesh->num_triangles; t++) {
    MeshTriangle& tri = mesh->triangles[t];
    int p, q, r;
    if (!split_corners({tri.ia, tri.ib, tri.ic}, ea, eb, &p, &q, &r)) continue;
    // With the edge {3, 8} and M = 20, the triangle (8, 2, 3) gives P = 3, Q = 8, R = 2: it
    // becomes (3, 20, 2), and (8, 2, 20) is appended. It keeps its orient_flag, while the appended
    // one starts at 0. The reference survives the append because the arrays never grow.
    tri.ia = p;
    tri.ib = m;
    tri.ic = r;
    new_triangle(mesh, q, r, m, 0);
  }
  return m;
}

int mouse_insertvertex(int view, int a, int b) {
  if (!ananow || ananow->num_triangles <= 0 || !known_view(view)) return -1;
  int ea = -1, eb = -1;
  // With at least one triangle in the mesh the search sets both ends, so they can be used as
  // indexes below.
  mouse_nearest_edge(view, a, b, &ea, &eb);
  if (!room_for_vertices(ananow, 1)) {
    max_points_alert();
    return -1;
  }
  // The count must match what insert_vertex appends, so a change to the split there has to be made
  // in the count too.
  if (!room_for_triangles(ananow, insert_vertex_triangle_count(ananow, ea, eb))) {
    max_shapes_alert();
    return -1;
  }
  const MeshVertex& pa = ananow->vertices[ea];
  const MeshVertex& pb = ananow->vertices[eb];
  const MeshVertex mid{0.5f * (pa.x + pb.x), 0.5f * (pa.y + pb.y), 0.5f * (pa.z + pb.z), 0};
  float x, y, z;
  point_of(view, static_cast<float>(a), static_cast<float>(b), hidden_of(view, mid), &x, &y, &z);
  return insert_vertex(ananow, ea, eb, x, y, z);
}
