/*
 * Stores a mesh as fixed-capacity arrays of vertices, triangles and edges, with counts that say
 * how much of each is in use. Triangles and edges refer to vertices by index, so deleting a vertex
 * renumbers the corners above it, and appending a mesh shifts the corners it brings. Deletions
 * close the gaps and keep the order of the rest. The edge list is derived from the triangles and
 * does not follow their changes: make_edge_list has to run again before the edges are used.
 */
#include "modeller/mesh/mesh_store.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "modeller/mesh/orientation.h"

int mesh_vtx_alloc_size = 50000;
int mesh_showgame_alloc_size = 50000;
int mesh_edge_alloc_size = 100000;
float Initial_v[3] = {0.0f, 0.0f, 400.0f};
float Initial_r[3] = {0.0f, 0.0f, 0.0f};
float Initial_dz = 0.0f;
float Initial_dr[3] = {0.0f, 0.0f, 0.0f};
float Initial_scale = 1.5f;

namespace {

// An array of `count` zeroed entries; no array (and no failure) for 0.
template <typename T>
bool allocate_array(T** out, int count) {
  *out = nullptr;
  if (count <= 0) return true;
  *out = static_cast<T*>(std::calloc(static_cast<size_t>(count), sizeof(T)));
  return *out != nullptr;
}

// Frees the arrays but not the Mesh itself. It also serves a half-built mesh, because calloc left
// the pointers not yet reached null and free accepts null.
void free_arrays(Mesh* m) {
  std::free(m->vertices);
  std::free(m->triangles);
  std::free(m->view_vertices);
  std::free(m->view_triangles);
  std::free(m->edges);
  m->vertices = nullptr;
  m->triangles = nullptr;
  m->view_vertices = nullptr;
  m->view_triangles = nullptr;
  m->edges = nullptr;
}

bool triangle_uses(const MeshTriangle& t, int v) { return t.ia == v || t.ib == v || t.ic == v; }

bool degenerate(const MeshTriangle& t) { return t.ia == t.ib || t.ia == t.ic || t.ib == t.ic; }

// The corners of a triangle as a set (sorted), for the duplicate test.
struct CornerSet {
  int c[3];
  bool operator==(const CornerSet& o) const {
    return c[0] == o.c[0] && c[1] == o.c[1] && c[2] == o.c[2];
  }
};

// Hashes the sorted corners, so equal sets get equal hashes whatever the order in their triangles.
// The final shift mixes high bits into the low ones.
struct CornerSetHash {
  size_t operator()(const CornerSet& s) const {
    uint64_t h = 1469598103934665603ull;
    for (int v : s.c) h = (h ^ static_cast<uint32_t>(v)) * 1099511628211ull;
    return static_cast<size_t>(h ^ (h >> 29));
  }
};

CornerSet corner_set(const MeshTriangle& t) {
  CornerSet s{{t.ia, t.ib, t.ic}};
  // Three compare-and-swap steps sort any three values: 5, 2, 3 becomes 2, 5, 3 and then 2, 3, 5.
  if (s.c[0] > s.c[1]) std::swap(s.c[0], s.c[1]);
  if (s.c[1] > s.c[2]) std::swap(s.c[1], s.c[2]);
  if (s.c[0] > s.c[1]) std::swap(s.c[0], s.c[1]);
  return s;
}

}  // namespace

// Returns null when the Mesh itself cannot be allocated, but ends in reqfree2 when one of its
// arrays cannot. Negative capacities become 0, which leaves that array null.
Mesh* new_mesh(int vertex_capacity, int triangle_capacity, int edge_capacity, float x, float y,
               float z, float rx, float ry, float rz, float dz, float drx, float dry, float drz,
               float scale) {
  Mesh* m = static_cast<Mesh*>(std::calloc(1, sizeof(Mesh)));
  if (!m) return nullptr;
  m->vertex_capacity = vertex_capacity > 0 ? vertex_capacity : 0;
  m->triangle_capacity = triangle_capacity > 0 ? triangle_capacity : 0;
  m->edge_capacity = edge_capacity > 0 ? edge_capacity : 0;
  m->x = x;
  m->y = y;
  m->z = z;
  m->rx = rx;
  m->ry = ry;
  m->rz = rz;
  m->dz = dz;
  m->drx = drx;
  m->dry = dry;
  m->drz = drz;
  m->scale = scale;
  bool ok = allocate_array(&m->vertices, m->vertex_capacity);
  ok = ok && allocate_array(&m->view_vertices, m->vertex_capacity);
  ok = ok && allocate_array(&m->triangles, m->triangle_capacity);
  ok = ok && allocate_array(&m->view_triangles, m->triangle_capacity);
  ok = ok && allocate_array(&m->edges, m->edge_capacity);
  // The chain above stops at the first failure. reqfree2 must not come back here, as m has already
  // been freed.
  if (!ok) {
    free_arrays(m);
    std::free(m);
    reqfree2();
  }
  return m;
}

// Makes a mesh for storage only: the view arrays and the edge array stay null, and the pose, scale
// included, stays zero. new_edge therefore returns -1 on such a mesh.
Mesh* new_compact_mesh(int vertex_capacity, int triangle_capacity) {
  Mesh* m = static_cast<Mesh*>(std::calloc(1, sizeof(Mesh)));
  if (!m) reqfree2();
  m->vertex_capacity = vertex_capacity > 0 ? vertex_capacity : 0;
  m->triangle_capacity = triangle_capacity > 0 ? triangle_capacity : 0;
  if (!allocate_array(&m->vertices, m->vertex_capacity) ||
      !allocate_array(&m->triangles, m->triangle_capacity)) {
    free_arrays(m);
    std::free(m);
    reqfree2();
  }
  return m;
}

void delete_mesh(Mesh* mesh) {
  if (!mesh) return;
  free_arrays(mesh);
  std::free(mesh);
}

// Reads the Initial_ values at the time of the call, so a change to them takes effect at the next
// reset. The mesh must not be null.
void reset_mesh_pose(Mesh* mesh) {
  mesh->x = Initial_v[0];
  mesh->y = Initial_v[1];
  mesh->z = Initial_v[2];
  mesh->rx = Initial_r[0];
  mesh->ry = Initial_r[1];
  mesh->rz = Initial_r[2];
  mesh->dz = Initial_dz;
  mesh->drx = Initial_dr[0];
  mesh->dry = Initial_dr[1];
  mesh->drz = Initial_dr[2];
  mesh->scale = Initial_scale;
}

int new_vertex(Mesh* mesh, float x, float y, float z, int flags) {
  // The last slot is never filled: a capacity of 50000 holds 49999 vertices. A full array goes to
  // reqfree, which must not return, or the store below would use that slot and then run past the
  // end.
  if (mesh->num_vertices >= mesh->vertex_capacity - 1) reqfree("??? vertex space", nullptr);
  const int i = mesh->num_vertices++;
  mesh->vertices[i] = MeshVertex{x, y, z, flags};
  return i;
}

int new_triangle(Mesh* mesh, int ia, int ib, int ic, int orient_flag) {
  if (mesh->num_triangles >= mesh->triangle_capacity - 1) reqfree("??? triangle space!", nullptr);
  const int i = mesh->num_triangles++;
  // Each triangle carries the address of its mesh's vertex array, so triangles copied to another
  // mesh need that pointer replaced, as add_mesh_to_mesh does.
  mesh->triangles[i] = MeshTriangle{mesh->vertices, ia, ib, ic, orient_flag};
  return i;
}

// The first triangle of a mesh gets orientation 1 and so sets the reference; later ones start at 0
// and are handed to try_orient_triangle_w_neighbors, which works on the triangle already stored.
int new_triangle_o(Mesh* mesh, int ia, int ib, int ic) {
  const int t = new_triangle(mesh, ia, ib, ic, 0);
  if (mesh->num_triangles == 1)
    mesh->triangles[t].orient_flag = 1;
  else
    try_orient_triangle_w_neighbors(mesh, t);
  return t;
}

int new_edge(Mesh* mesh, int ia, int ib, int aux) {
  // Unlike vertices and triangles, a full or absent edge array is reported with -1, and the caller
  // decides what to do.
  if (!mesh->edges || mesh->num_edges >= mesh->edge_capacity - 1) return -1;
  const int i = mesh->num_edges++;
  mesh->edges[i] = MeshEdge{ia, ib, -1, -1, aux, -1};
  return i;
}

// Tests all six orders of the corners, so the winding does not matter. Returns the lowest matching
// index, or -1.
int find_triangle_in_mesh(const Mesh* mesh, int a, int b, int c) {
  for (int i = 0; i < mesh->num_triangles; i++) {
    const MeshTriangle& t = mesh->triangles[i];
    if ((t.ia == a && t.ib == b && t.ic == c) || (t.ia == a && t.ib == c && t.ic == b) ||
        (t.ia == b && t.ib == a && t.ic == c) || (t.ia == b && t.ib == c && t.ic == a) ||
        (t.ia == c && t.ib == a && t.ic == b) || (t.ia == c && t.ib == b && t.ic == a))
      return i;
  }
  return -1;
}

// The direction tells how the stored edge runs against the question: for an edge stored as 3, 7,
// asking for 3, 7 gives 1 and asking for 7, 3 gives -1. It is 0 when there is no such edge.
int find_edge_in_meshedges(const Mesh* mesh, int a, int b, int* direction) {
  for (int i = 0; i < mesh->num_edges; i++) {
    const MeshEdge& e = mesh->edges[i];
    if (e.ia == a && e.ib == b) {
      *direction = 1;
      return i;
    }
    if (e.ia == b && e.ib == a) {
      *direction = -1;
      return i;
    }
  }
  *direction = 0;
  return -1;
}

// The sign follows the winding: in triangle 4, 9, 2 the pair 9, 2 gives 1 and the pair 4, 2 gives
// -1. Two triangles wound alike give opposite signs for the edge they share.
int find_edge_in_triangle(const MeshTriangle* t, int a, int b) {
  if ((t->ia == a && t->ib == b) || (t->ib == a && t->ic == b) || (t->ic == a && t->ia == b))
    return 1;
  if ((t->ia == b && t->ib == a) || (t->ib == b && t->ic == a) || (t->ic == b && t->ia == a))
    return -1;
  return 0;
}

int triangle_has_vertex_p(const Mesh* mesh, int t, int v) {
  if (t < 0 || t >= mesh->num_triangles) return 0;
  return triangle_uses(mesh->triangles[t], v) ? 1 : 0;
}

int vertex_used_p(const Mesh* mesh, int v) {
  for (int i = 0; i < mesh->num_triangles; i++)
    if (triangle_uses(mesh->triangles[i], v)) return 1;
  return 0;
}

void get_mesh_extent(const Mesh* mesh, float* xmax, float* ymax, float* zmax, float* xmin,
                     float* ymin, float* zmin) {
  if (mesh->num_vertices <= 0) {
    *xmax = *ymax = *zmax = *xmin = *ymin = *zmin = 0.0f;
    return;
  }
  // Starting from a real vertex rather than from zero keeps the origin out of the box when the
  // mesh lies away from it.
  const MeshVertex& v0 = mesh->vertices[0];
  *xmax = *xmin = v0.x;
  *ymax = *ymin = v0.y;
  *zmax = *zmin = v0.z;
  for (int i = 1; i < mesh->num_vertices; i++) {
    const MeshVertex& v = mesh->vertices[i];
    if (v.x > *xmax) *xmax = v.x;
    if (v.y > *ymax) *ymax = v.y;
    if (v.z > *zmax) *zmax = v.z;
    if (v.x < *xmin) *xmin = v.x;
    if (v.y < *ymin) *ymin = v.y;
    if (v.z < *zmin) *zmin = v.z;
  }
}

// Moves the later triangles down one place, so any triangle index above t that a caller holds is
// then one too high. A bad index changes nothing; the count is returned either way.
int delete_triangle(Mesh* mesh, int t) {
  if (t < 0 || t >= mesh->num_triangles) return mesh->num_triangles;
  std::memmove(&mesh->triangles[t], &mesh->triangles[t + 1],
               sizeof(MeshTriangle) * static_cast<size_t>(mesh->num_triangles - t - 1));
  return --mesh->num_triangles;
}

// Removes the vertex together with every triangle that uses it. With v = 3, triangle 1, 3, 5 goes
// and 2, 4, 6 becomes 2, 3, 5. The selection and the edge list are not renumbered here.
int delete_vertex(Mesh* mesh, int v) {
  if (v < 0 || v >= mesh->num_vertices) return mesh->num_vertices;
  // One pass that keeps the triangles without v in their order and lowers
  // the corners above v: the same as removing each one by shift-down.
  int kept = 0;
  for (int i = 0; i < mesh->num_triangles; i++) {
    MeshTriangle t = mesh->triangles[i];
    if (triangle_uses(t, v)) continue;
    if (t.ia > v) t.ia--;
    if (t.ib > v) t.ib--;
    if (t.ic > v) t.ic--;
    // kept never exceeds i, so writing in place cannot overwrite a triangle still to be read.
    mesh->triangles[kept++] = t;
  }
  mesh->num_triangles = kept;
  std::memmove(&mesh->vertices[v], &mesh->vertices[v + 1],
               sizeof(MeshVertex) * static_cast<size_t>(mesh->num_vertices - v - 1));
  return --mesh->num_vertices;
}

int remove_duplicate_triangles(Mesh* mesh) {
  // The first triangle of each corner set survives; then the triangles with
  // two equal corners go. Both keep the order of the rest.
  std::unordered_set<CornerSet, CornerSetHash> seen;
  seen.reserve(static_cast<size_t>(mesh->num_triangles) * 2);
  int kept = 0;
  for (int i = 0; i < mesh->num_triangles; i++) {
    const MeshTriangle t = mesh->triangles[i];
    // Winding is ignored: 3, 2, 1 repeats 1, 2, 3 and is dropped, even if the two face opposite
    // ways.
    if (!seen.insert(corner_set(t)).second) continue;
    mesh->triangles[kept++] = t;
  }
  int out = 0;
  for (int i = 0; i < kept; i++)
    if (!degenerate(mesh->triangles[i])) mesh->triangles[out++] = mesh->triangles[i];
  mesh->num_triangles = out;
  return out;
}

// Returns 1 when no edge is met more than twice, 0 when one is, and -1 when the edge array is
// full, with the edges found so far left in the list. Triangles 0, 1, 2 and 2, 1, 3 give five
// edges; the one stored as 1, 2 has tri0 = 0 and tri1 = 1.
int make_edge_list(Mesh* mesh) {
  mesh->num_edges = 0;
  if (mesh->num_triangles <= 0) return 1;
  // Edges are numbered by first appearance; the map finds the one edge of
  // each vertex pair as the scan of the list from index 0 would.
  std::unordered_map<uint64_t, int> index;
  index.reserve(static_cast<size_t>(mesh->num_triangles) * 3);
  int result = 1;
  for (int t = 0; t < mesh->num_triangles; t++) {
    const MeshTriangle& tri = mesh->triangles[t];
    const int ends[3][2] = {{tri.ia, tri.ib}, {tri.ib, tri.ic}, {tri.ic, tri.ia}};
    for (const auto& e : ends) {
      const uint64_t key = undirected_edge_key(e[0], e[1]);
      auto found = index.find(key);
      if (found != index.end()) {
        MeshEdge& edge = mesh->edges[found->second];
        // tri0 keeps the first triangle and tri1 takes the latest. If triangles 0, 4 and 9 share
        // an edge, it ends with 0 and 9, and the result drops to 0 because tri1 was already set.
        const int before = edge.tri1;
        edge.tri1 = t;
        if (before != -1) result = 0;
        continue;
      }
      // A new edge keeps the direction in which its first triangle runs through it.
      const int n = new_edge(mesh, e[0], e[1], 0);
      if (n < 0) return -1;
      mesh->edges[n].tri0 = t;
      index.emplace(key, n);
    }
  }
  return result;
}

// Appends copies of the vertices and triangles of src and returns the number of vertices added.
// Returns -1 when the vertices do not fit and -2 when the triangles do not.
int add_mesh_to_mesh(Mesh* dst, const Mesh* src) {
  const int nv = src->num_vertices;
  const int nt = src->num_triangles;
  // Both limits are tested before anything is copied, so a refusal leaves dst unchanged. The sums
  // are made in 64 bits to avoid overflow. With capacity 100 and 60 vertices present, 38 more fit
  // and 39 are refused.
  if (static_cast<int64_t>(nv) + dst->num_vertices >=
      static_cast<int64_t>(dst->vertex_capacity) - 1)
    return -1;
  if (static_cast<int64_t>(nt) + dst->num_triangles >=
      static_cast<int64_t>(dst->triangle_capacity) - 1)
    return -2;
  // Taken before the copying raises the count: with 60 vertices present, corner 2 of src becomes
  // corner 62. Vertex flags and orientation are not carried over but set to 0.
  const int base = dst->num_vertices;
  for (int i = 0; i < nv; i++) {
    const MeshVertex& v = src->vertices[i];
    dst->vertices[dst->num_vertices++] = MeshVertex{v.x, v.y, v.z, 0};
  }
  for (int i = 0; i < nt; i++) {
    const MeshTriangle& t = src->triangles[i];
    dst->triangles[dst->num_triangles++] =
        MeshTriangle{dst->vertices, t.ia + base, t.ib + base, t.ic + base, 0};
  }
  return nv;
}

float vdot(float ax, float ay, float az, float bx, float by, float bz) {
  return dot({ax, ay, az}, {bx, by, bz});
}

void vcross(float ax, float ay, float az, float bx, float by, float bz, float* cx, float* cy,
            float* cz) {
  const vec3 c = cross({ax, ay, az}, {bx, by, bz});
  *cx = c.x;
  *cy = c.y;
  *cz = c.z;
}

float vlength(float x, float y, float z) { return length({x, y, z}); }

// The indexes are not checked; both must be below num_vertices.
float vtx2vtx_dist(const Mesh* mesh, int i, int j) {
  return length(position_of(mesh->vertices[i]) - position_of(mesh->vertices[j]));
}

float DistPointToSegment2d(float px, float py, float ax, float ay, float bx, float by) {
  const float dx = bx - ax;
  const float dy = by - ay;
  // A segment of no length is treated as a point, which also avoids dividing by zero below.
  if (dx == 0.0f && dy == 0.0f) return std::hypot(px - ax, py - ay);
  // u is the place of the point's projection along the segment, 0 at a and 1 at b; outside that
  // range the nearer end counts. For a = (0, 0), b = (10, 0) and p = (13, 4), u is 1.3 and the
  // result is the distance to b, 5.
  const float u = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy);
  if (u < 0.0f) return std::hypot(px - ax, py - ay);
  if (u > 1.0f) return std::hypot(px - bx, py - by);
  return std::hypot(px - (ax + u * dx), py - (ay + u * dy));
}
