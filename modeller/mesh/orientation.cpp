/*
 * Gives triangles a consistent winding and computes normals from it. Two triangles on an edge
 * agree when they run along it in opposite directions; a 1 from find_edge_in_triangle is taken as
 * the same direction and turns the triangle. try_orient and freeagain_orient spread this across
 * shared edges through an EdgeIndex, while try_orient_triangle_w_neighbors and AppendOrienter fit
 * one triangle to those already oriented. Bit 0 of orient_flag marks a triangle as settled.
 */
#include "modeller/mesh/orientation.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/mouse_pointers.h"
#include "modeller/mesh/selection.h"

namespace {

// The three directed edges of a triangle in the order ia->ib, ib->ic, ic->ia.
void edges_of(const MeshTriangle& t, int out[3][2]) {
  out[0][0] = t.ia;
  out[0][1] = t.ib;
  out[1][0] = t.ib;
  out[1][1] = t.ic;
  out[2][0] = t.ic;
  out[2][1] = t.ia;
}

// Every triangle on each undirected edge, in index order, for one flood. A
// reversal does not change a triangle's undirected edges, so the index stays
// true while the flood turns triangles.
class EdgeIndex {
 public:
  explicit EdgeIndex(const Mesh* mesh) {
    entries_.reserve(static_cast<size_t>(mesh->num_triangles) * 3);
    for (int t = 0; t < mesh->num_triangles; t++) {
      int e[3][2];
      edges_of(mesh->triangles[t], e);
      uint64_t keys[3];
      for (int k = 0; k < 3; k++) {
        keys[k] = undirected_edge_key(e[k][0], e[k][1]);
        bool repeated = false;
        // A triangle with equal corners can name one edge twice: (4, 4, 9) gives 4-4, 4-9 and 9-4,
        // and is stored under 4-9 only once.
        for (int j = 0; j < k; j++) repeated = repeated || keys[j] == keys[k];
        if (!repeated) entries_.push_back({keys[k], t});
      }
    }
    std::sort(entries_.begin(), entries_.end());
  }

  // The range [first, last) of entries on the edge a-b.
  std::pair<size_t, size_t> on_edge(int a, int b) const {
    const uint64_t key = undirected_edge_key(a, b);
    // Triangle indexes start at 0, so (key, -1) sorts before every entry of that edge. An edge
    // that no triangle has gives an empty range.
    auto lo = std::lower_bound(entries_.begin(), entries_.end(), std::make_pair(key, -1));
    auto hi = lo;
    while (hi != entries_.end() && hi->first == key) ++hi;
    return {static_cast<size_t>(lo - entries_.begin()), static_cast<size_t>(hi - entries_.begin())};
  }

  int triangle(size_t i) const { return entries_[i].second; }

 private:
  std::vector<std::pair<uint64_t, int>> entries_;
};

// The flood from t with an explicit stack of frames (triangle, its corners
// when its visit began, the edge of the pass, the next triangle to look at):
// the order of a depth-first recursion, without its depth.
void flood(Mesh* mesh, const EdgeIndex& index, int start) {
  struct Frame {
    int t;
    int e[3][2];
    int pass;
    size_t next, end;
  };
  std::vector<Frame> stack;
  auto push = [&](int t) {
    Frame f{};
    f.t = t;
    edges_of(mesh->triangles[t], f.e);
    f.pass = 0;
    std::tie(f.next, f.end) = index.on_edge(f.e[0][0], f.e[0][1]);
    stack.push_back(f);
  };
  push(start);
  while (!stack.empty()) {
    Frame& f = stack.back();
    if (f.next == f.end) {
      if (++f.pass == 3) {
        stack.pop_back();
        continue;
      }
      std::tie(f.next, f.end) = index.on_edge(f.e[f.pass][0], f.e[f.pass][1]);
      continue;
    }
    const int s = index.triangle(f.next++);
    if (s == f.t) continue;
    MeshTriangle& other = mesh->triangles[s];
    // The flood does not turn a settled triangle again, which is what makes it end. On a surface
    // with no consistent winding, such as a Moebius strip, some neighbours therefore still
    // disagree afterwards.
    if (other.orient_flag & 1) continue;
    if (find_edge_in_triangle(&other, f.e[f.pass][0], f.e[f.pass][1]) == 1)
      reverse_triangle(&other);
    other.orient_flag |= 1;
    // Growing the stack may move its frames and leave f dangling. next was advanced beforehand, so
    // the visit resumes at the following triangle.
    push(s);  // f is not used after this
  }
}

// The cross product of the edges a->b and a->c (twice the area in length).
vec3 face_normal(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
  const vec3 p = position_of(a);
  return cross(position_of(b) - p, position_of(c) - p);
}

void put(const vec3& v, float* out) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = v.z;
}

}  // namespace

// (1, 2, 3) becomes (3, 2, 1): ib stays and all three edges run the other way. orient_flag is left
// as it is.
void reverse_triangle(MeshTriangle* triangle) { std::swap(triangle->ia, triangle->ic); }

void clear_all_orientflags(Mesh* mesh) {
  for (int i = 0; i < mesh->num_triangles; i++) mesh->triangles[i].orient_flag = 0;
}

// Flags are not cleared first, so the flood stops at triangles already oriented.
void freeagain_orient(Mesh* mesh, int t) {
  if (t < 0 || t >= mesh->num_triangles) return;
  const EdgeIndex index(mesh);
  flood(mesh, index, t);
}

void try_orient(Mesh* mesh) {
  clear_all_orientflags(mesh);
  const EdgeIndex index(mesh);
  for (int t = 0; t < mesh->num_triangles; t++) {
    if (mesh->triangles[t].orient_flag != 0) continue;
    // The lowest triangle of each connected part keeps its winding and decides the rest: after (0,
    // 1, 2), a neighbour (0, 1, 3) also runs from 0 to 1 and becomes (3, 1, 0).
    mesh->triangles[t].orient_flag = 1;
    flood(mesh, index, t);
  }
}

// The first oriented neighbour found decides alone, by edge order and then by index. With none,
// the triangle keeps its winding and flag and the result is 0.
int try_orient_triangle_w_neighbors(Mesh* mesh, int t) {
  if (t < 0 || t >= mesh->num_triangles) return 0;
  MeshTriangle& tri = mesh->triangles[t];
  int e[3][2];
  edges_of(tri, e);
  for (const auto& edge : e) {
    for (int s = 0; s < mesh->num_triangles; s++) {
      if (s == t) continue;
      const MeshTriangle& other = mesh->triangles[s];
      if (other.orient_flag == 0) continue;
      const int d = find_edge_in_triangle(&other, edge[0], edge[1]);
      if (d == 0) continue;
      if (d == 1) reverse_triangle(&tri);
      tri.orient_flag = 1;
      return 1;
    }
  }
  return 0;
}

// emplace keeps an existing entry, so an edge stays with the first oriented triangle indexed on
// it. A triangle still unoriented when it is passed is not looked at again.
void AppendOrienter::index_up_to(int end) {
  for (; indexed_ < end; indexed_++) {
    const MeshTriangle& tri = mesh_->triangles[indexed_];
    if (tri.orient_flag == 0) continue;
    int e[3][2];
    edges_of(tri, e);
    for (const auto& edge : e)
      first_oriented_.emplace(undirected_edge_key(edge[0], edge[1]), indexed_);
  }
}

void AppendOrienter::orient_new(int t) {
  if (mesh_->num_triangles == 1) {
    mesh_->triangles[t].orient_flag = 1;
  } else {
    // Only the triangles before t are indexed here, so that the search cannot find t itself. t
    // follows at the end, once its flag is settled, since an unoriented triangle would be skipped.
    index_up_to(t);
    MeshTriangle& tri = mesh_->triangles[t];
    int e[3][2];
    edges_of(tri, e);
    for (const auto& edge : e) {
      auto found = first_oriented_.find(undirected_edge_key(edge[0], edge[1]));
      if (found == first_oriented_.end()) continue;
      if (find_edge_in_triangle(&mesh_->triangles[found->second], edge[0], edge[1]) == 1)
        reverse_triangle(&tri);
      tri.orient_flag = 1;
      break;
    }
  }
  index_up_to(t + 1);
}

void reverse_selected() {
  if (!ananow || num_selected <= 0) return;
  const SelectionIndex selected;
  for (int t = 0; t < ananow->num_triangles; t++) {
    MeshTriangle& tri = ananow->triangles[t];
    if (selected.contains(tri.ia) && selected.contains(tri.ib) && selected.contains(tri.ic))
      reverse_triangle(&tri);
  }
}

void vnormalize(float* x, float* y, float* z) {
  const vec3 u = divided_by_length({*x, *y, *z});
  *x = u.x;
  *y = u.y;
  *z = u.z;
}

void triangle_normal_V(MeshVertex a, MeshVertex b, MeshVertex c, float* normal) {
  put(divided_by_length(face_normal(a, b, c)), normal);
}

int get_triangle_normals(const MeshTriangle* triangles, float* normals, int count) {
  for (int i = 0; i < count; i++) {
    const MeshTriangle& t = triangles[i];
    const MeshVertex* v = t.vertex_array;
    triangle_normal_V(v[t.ia], v[t.ib], v[t.ic], &normals[3 * i]);
  }
  return 1;
}

int get_vertex_normals(const MeshTriangle* triangles, int num_triangles, int num_vertices,
                       float* normals, int area_weighted) {
  std::fill(normals, normals + 3 * static_cast<size_t>(std::max(num_vertices, 0)), 0.0f);
  for (int i = 0; i < num_triangles; i++) {
    const MeshTriangle& t = triangles[i];
    const int corners[3] = {t.ia, t.ib, t.ic};
    bool inside = true;
    for (int c : corners) inside = inside && c >= 0 && c < num_vertices;
    // One corner out of range drops the whole triangle, as its sum would land outside normals.
    if (!inside) continue;
    const MeshVertex* v = t.vertex_array;
    vec3 n = face_normal(v[t.ia], v[t.ib], v[t.ic]);
    // The raw cross product is twice the area long: right triangles with legs 2, 2 and 1, 1 add
    // lengths 4 and 1, so larger faces weigh more. Divided by their length first, they count the
    // same.
    if (!area_weighted) n = divided_by_length(n);
    for (int c : corners) {
      float* sum = &normals[3 * c];
      put(vec3{sum[0], sum[1], sum[2]} + n, sum);
    }
  }
  for (int i = 0; i < num_vertices; i++) {
    float* sum = &normals[3 * i];
    put(divided_by_length({sum[0], sum[1], sum[2]}), sum);
  }
  return 1;
}
