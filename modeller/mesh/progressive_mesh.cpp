#include "modeller/mesh/progressive_mesh.h"

#include <algorithm>
#include <array>
#include <new>
#include <unordered_set>

#include "modeller/mesh/orientation.h"

namespace {

// The cost a collapse must stay below to be chosen; a vertex with triangles but no such neighbour
// keeps target -1, and step stops on it.
constexpr float kNoCollapse = 1000000.0f;
// Real costs are a length times a curvature and not below 0, so a negative cost takes vertices
// without triangles first.
constexpr float kLooseCost = -0.01f;

bool degenerate(const MeshTriangle& t) { return t.ia == t.ib || t.ia == t.ic || t.ib == t.ic; }

struct CornerKey {
  std::array<int, 3> c;
  bool operator==(const CornerKey&) const = default;
};
struct CornerKeyHash {
  size_t operator()(const CornerKey& k) const {
    uint64_t h = static_cast<uint32_t>(k.c[0]);
    h = h * 0x9E3779B97F4A7C15ull + static_cast<uint32_t>(k.c[1]);
    h = h * 0x9E3779B97F4A7C15ull + static_cast<uint32_t>(k.c[2]);
    return static_cast<size_t>(h ^ (h >> 29));
  }
};
// Sorting makes the key independent of winding and starting corner: (7,2,5) and (2,7,5) both give
// {2,5,7}.
CornerKey key_of(const MeshTriangle& t) {
  CornerKey k{{t.ia, t.ib, t.ic}};
  std::sort(k.c.begin(), k.c.end());
  return k;
}

// The two corners that follow v in the winding of t.
std::pair<int, int> following(const MeshTriangle& t, int v) {
  // v must be a corner of t, as the last case is assumed rather than tested. In a degenerate
  // triangle v can follow itself: (4,4,9) with v = 4 gives (4,9), which is how a vertex becomes
  // its own cheapest neighbour.
  if (t.ia == v) return {t.ib, t.ic};
  if (t.ib == v) return {t.ic, t.ia};
  return {t.ia, t.ib};
}

}  // namespace

ReductionEngine::ReductionEngine(Mesh* mesh) : mesh_(mesh) {
  const int nv = mesh->num_vertices, nt = mesh->num_triangles;
  tris_.assign(mesh->triangles, mesh->triangles + nt);
  vertex_alive_.assign(static_cast<size_t>(nv), 1);
  triangle_alive_.assign(static_cast<size_t>(nt), 1);
  // Corners are used as unchecked indices from here on. The exception type is the one the callers
  // already catch, so a bad index ends like a lack of memory, with the mesh untouched.
  for (const MeshTriangle& t : tris_)
    for (int c : {t.ia, t.ib, t.ic})
      if (c < 0 || c >= nv) throw std::bad_alloc();  // not a mesh the step can work on
  incident_.resize(static_cast<size_t>(nv));
  normals_.assign(3 * static_cast<size_t>(nt), 0.0f);
  objdist_.assign(static_cast<size_t>(nv), 0.0f);
  compress_.assign(static_cast<size_t>(nv), -1);
  boundary_.assign(static_cast<size_t>(nv), 0);
  stamp_.assign(static_cast<size_t>(nv), 0);
  live_vertices_ = nv;
  live_triangles_ = nt;
  rebuild();
}

bool ReductionEngine::uses(int t, int v) const {
  const MeshTriangle& tri = tris_[static_cast<size_t>(t)];
  return tri.ia == v || tri.ib == v || tri.ic == v;
}

// The cross product of the edges from ia, scaled to length 1. A zero-area triangle keeps a zero
// normal and so counts as 0.5 against every triangle in cost_of.
void ReductionEngine::normal_of(int t) {
  const MeshTriangle& tri = tris_[static_cast<size_t>(t)];
  const MeshVertex* p = mesh_->vertices;
  float* n = &normals_[3 * static_cast<size_t>(t)];
  vcross(p[tri.ib].x - p[tri.ia].x, p[tri.ib].y - p[tri.ia].y, p[tri.ib].z - p[tri.ia].z,
         p[tri.ic].x - p[tri.ia].x, p[tri.ic].y - p[tri.ia].y, p[tri.ic].z - p[tri.ia].z, &n[0],
         &n[1], &n[2]);
  vnormalize(&n[0], &n[1], &n[2]);
}

void ReductionEngine::rebuild() {
  for (auto& list : incident_) list.clear();
  // Walking the triangles in number order leaves each list ascending, which the merge in step and
  // the choice of the surviving repeat depend on. Normals must be complete before the costs below
  // read them.
  for (size_t t = 0; t < tris_.size(); t++) {
    if (!triangle_alive_[t]) continue;
    const MeshTriangle& tri = tris_[t];
    for (int c : {tri.ia, tri.ib, tri.ic})
      incident_[static_cast<size_t>(c)].push_back(static_cast<int>(t));
    normal_of(static_cast<int>(t));
  }
  heap_.clear();
  for (size_t v = 0; v < incident_.size(); v++)
    if (vertex_alive_[v]) cost_of(static_cast<int>(v));
}

// Older heap entries of u are not searched for; raising its stamp makes them stale, and cheapest
// drops them when they surface.
void ReductionEngine::set_cost(int u, float cost, int to) {
  const size_t i = static_cast<size_t>(u);
  objdist_[i] = cost;
  compress_[i] = to;
  heap_.push_back({cost, u, ++stamp_[i]});
  std::push_heap(heap_.begin(), heap_.end(), AfterInHeap{});
}

int ReductionEngine::cheapest() {
  while (!heap_.empty()) {
    const Entry& top = heap_.front();
    const size_t v = static_cast<size_t>(top.vertex);
    // The valid entry stays in the heap. A successful step removes or recosts its vertex, which
    // makes the entry stale.
    if (vertex_alive_[v] && top.stamp == stamp_[v]) return top.vertex;
    std::pop_heap(heap_.begin(), heap_.end(), AfterInHeap{});
    heap_.pop_back();
  }
  return -1;
}

void ReductionEngine::cost_of(int u) {
  const std::vector<int>& faces = incident_[static_cast<size_t>(u)];
  boundary_[static_cast<size_t>(u)] = 0;
  if (faces.empty()) {
    set_cost(u, kLooseCost, -1);
    return;
  }
  const size_t f = faces.size();
  // (1 - Nf . Ns) / 2 for every pair of u's triangles.
  std::vector<float>& d = pair_cost_;
  // The table is symmetric, so half is computed and mirrored. Coplanar triangles give 0, a right
  // angle 0.5 and a surface folded back on itself 1.
  d.resize(f * f);
  for (size_t i = 0; i < f; i++) {
    const float* a = &normals_[3 * static_cast<size_t>(faces[i])];
    for (size_t j = i; j < f; j++) {
      const float* b = &normals_[3 * static_cast<size_t>(faces[j])];
      const float dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
      d[i * f + j] = d[j * f + i] = (1.0f - dot) * 0.5f;
    }
  }
  // The cost towards each neighbour, worked out once per distinct one.
  std::vector<std::pair<int, float>>& known = known_;
  std::vector<size_t>& sides = sides_;
  known.clear();
  const MeshVertex& pu = mesh_->vertices[u];
  float best = kNoCollapse;
  int to = -1;
  for (size_t i = 0; i < f; i++) {
    const auto [n1, n2] = following(tris_[static_cast<size_t>(faces[i])], u);
    for (int v : {n1, n2}) {
      float c = 0;
      bool found = false;
      // Inside a closed fan each neighbour turns up in two triangles; the linear search avoids
      // costing it twice.
      for (const auto& [kv, kc] : known)
        if (kv == v) {
          c = kc;
          found = true;
          break;
        }
      if (!found) {
        const MeshVertex& pv = mesh_->vertices[v];
        const float length = vlength(pu.x - pv.x, pu.y - pv.y, pu.z - pv.z);
        sides.clear();
        for (size_t j = 0; j < f; j++)
          if (uses(faces[j], v)) sides.push_back(j);
        float curvature = 0;
        // For each triangle of u, m is its difference from the closest triangle on the edge u-v,
        // and the largest m is the curvature. A flat surrounding gives 0 and collapses first; an
        // edge of length 2 with curvature 0.5 costs 1.
        for (size_t a = 0; a < f; a++) {
          float m = 1;
          for (size_t s : sides) {
            const float dd = d[a * f + s];
            if (dd <= m) m = dd;
          }
          if (m >= curvature) curvature = m;
        }
        if (sides.size() <= 1) boundary_[static_cast<size_t>(u)] = 1;
        c = length * curvature;
        known.emplace_back(v, c);
      }
      // The strict comparison keeps the earlier neighbour on a tie.
      if (c < best) {
        best = c;
        to = v;
      }
    }
  }
  set_cost(u, best, to);
}

void ReductionEngine::remove_triangle(int t) {
  triangle_alive_[static_cast<size_t>(t)] = 0;
  live_triangles_--;
  const MeshTriangle& tri = tris_[static_cast<size_t>(t)];
  for (int c : {tri.ia, tri.ib, tri.ic}) {
    std::vector<int>& list = incident_[static_cast<size_t>(c)];
    // Removes repeated entries too, since a triangle with two equal corners is listed twice at
    // that vertex; the order of the rest is kept.
    list.erase(std::remove(list.begin(), list.end(), t), list.end());
  }
}

// Only empties the vertex's own list, so triangles still in use must have been moved to another
// vertex beforehand.
void ReductionEngine::remove_vertex(int v) {
  const size_t i = static_cast<size_t>(v);
  vertex_alive_[i] = 0;
  incident_[i].clear();
  live_vertices_--;
}

// Leaves the per-vertex lists and costs out of date; clean_once rebuilds them straight afterwards.
void ReductionEngine::remove_repeats_everywhere() {
  std::unordered_set<CornerKey, CornerKeyHash> seen;
  seen.reserve(tris_.size());
  for (size_t t = 0; t < tris_.size(); t++) {
    if (!triangle_alive_[t]) continue;
    const bool first = seen.insert(key_of(tris_[t])).second;
    if (!first || degenerate(tris_[t])) {
      triangle_alive_[t] = 0;
      live_triangles_--;
    }
  }
}

void ReductionEngine::remove_repeats_around(int k) {
  // Only the triangles of k can have become degenerate or equal to another
  // one; the lowest-numbered of a repeated set stays.
  std::vector<int>& around = around_;
  const std::vector<int>& list = incident_[static_cast<size_t>(k)];
  // Works on a copy because remove_triangle edits the list of k. The list is ascending, so equal
  // entries are adjacent for unique and the lowest number is met first.
  around.assign(list.begin(), list.end());
  around.erase(std::unique(around.begin(), around.end()), around.end());
  static thread_local std::vector<std::pair<CornerKey, int>> kept;
  kept.clear();
  for (int t : around) {
    const MeshTriangle& tri = tris_[static_cast<size_t>(t)];
    bool gone = degenerate(tri);
    if (!gone) {
      const CornerKey key = key_of(tri);
      for (const auto& [other, id] : kept)
        if (other == key) gone = true;
      if (!gone) kept.emplace_back(key, t);
    }
    if (gone) remove_triangle(t);
  }
}

bool ReductionEngine::clean_once() {
  if (cleaned_) return false;
  remove_repeats_everywhere();
  cleaned_ = true;
  rebuild();
  return true;
}

// Relabelling r to k removes the edge between them. With r = 5 and k = 3, triangle (5,3,8) becomes
// (3,3,8) and is dropped, while (5,8,9) becomes (3,8,9) and stays.
bool ReductionEngine::step() {
  const int b = cheapest();
  if (b < 0) return false;
  const int w = compress_[static_cast<size_t>(b)];
  if (w == -1) {
    if (!incident_[static_cast<size_t>(b)].empty()) return false;
    remove_vertex(b);
    clean_once();
    return true;
  }
  if (w == b) return false;
  // When only b is on the boundary, w is pulled onto it instead, so the outline keeps its point.
  const bool pull_in = boundary_[static_cast<size_t>(b)] && !boundary_[static_cast<size_t>(w)];
  const int r = pull_in ? w : b;
  const int k = pull_in ? b : w;

  // The vertices whose costs can change: the corners of r's triangles
  // (k among them). Those triangles change a corner and so their normal; a
  // triangle that goes is one of them or repeats one of them, with the same
  // corners. Every other triangle, and so every other vertex's triangles,
  // normals and neighbours, stays as it was.
  std::vector<int>& affected = affected_;
  // Collected before the relabelling, after which these triangles no longer name r.
  affected.clear();
  for (int t : incident_[static_cast<size_t>(r)]) {
    const MeshTriangle& tri = tris_[static_cast<size_t>(t)];
    affected.insert(affected.end(), {tri.ia, tri.ib, tri.ic});
  }
  std::sort(affected.begin(), affected.end());
  affected.erase(std::unique(affected.begin(), affected.end()), affected.end());

  std::vector<int>& moved = moved_;
  moved.assign(incident_[static_cast<size_t>(r)].begin(), incident_[static_cast<size_t>(r)].end());
  moved.erase(std::unique(moved.begin(), moved.end()), moved.end());
  for (int t : moved) {
    MeshTriangle& tri = tris_[static_cast<size_t>(t)];
    if (tri.ia == r) tri.ia = k;
    if (tri.ib == r) tri.ib = k;
    if (tri.ic == r) tri.ic = k;
  }
  std::vector<int>& into = incident_[static_cast<size_t>(k)];
  std::vector<int>& merged = merged_;
  merged.clear();
  // Merging two ascending lists keeps the order rebuild set up. A triangle on the edge r-k comes
  // in twice, matching its two uses of k, and both entries go when it is removed as degenerate.
  // This must precede remove_vertex, which empties the list of r.
  std::merge(into.begin(), into.end(), incident_[static_cast<size_t>(r)].begin(),
             incident_[static_cast<size_t>(r)].end(), std::back_inserter(merged));
  into.swap(merged);
  remove_vertex(r);
  // The first removal rebuilds everything, so the local updates below would be repeated work.
  if (clean_once()) return true;
  remove_repeats_around(k);
  // Normals first, since the costs that follow are computed from them.
  for (int t : moved)
    if (triangle_alive_[static_cast<size_t>(t)]) normal_of(t);
  for (int v : affected)
    if (v != r && vertex_alive_[static_cast<size_t>(v)]) cost_of(v);
  return true;
}

void ReductionEngine::compact() {
  // The only allocation comes before the first write, so a failure here leaves the mesh unchanged.
  // Live flags 1, 0, 1 give the numbers 0, -1, 1.
  std::vector<int> number(vertex_alive_.size(), -1);
  int nv = 0;
  for (size_t v = 0; v < vertex_alive_.size(); v++) {
    if (!vertex_alive_[v]) continue;
    number[v] = nv;
    // The write index never passes the read index, so no vertex is overwritten before it has been
    // moved.
    mesh_->vertices[nv++] = mesh_->vertices[v];
  }
  int nt = 0;
  for (size_t t = 0; t < tris_.size(); t++) {
    if (!triangle_alive_[t]) continue;
    MeshTriangle tri = tris_[t];
    tri.ia = number[static_cast<size_t>(tri.ia)];
    tri.ib = number[static_cast<size_t>(tri.ib)];
    tri.ic = number[static_cast<size_t>(tri.ic)];
    tri.vertex_array = mesh_->vertices;
    mesh_->triangles[nt++] = tri;
  }
  mesh_->num_vertices = nv;
  mesh_->num_triangles = nt;
}

int ProgressiveMesh(Mesh* mesh) {
  try {
    ReductionEngine engine(mesh);
    engine.step();
    engine.compact();
  } catch (const std::bad_alloc&) {
    return -1;
  }
  // Returned even when the step found nothing to remove.
  return 1;
}

ReduceResult reduce_to_target(Mesh* mesh, int target,
                              const std::function<ReduceNext()>& after_step) {
  try {
    ReductionEngine engine(mesh);
    while (engine.live_vertices() > target + 1) {
      if (!engine.step()) break;
      const ReduceNext next = after_step ? after_step() : ReduceNext::kGoOn;
      // The engine has not touched the mesh yet.
      if (next == ReduceNext::kUndo) return ReduceResult::kUndone;
      if (next == ReduceNext::kKeep) break;
    }
    engine.compact();
  } catch (const std::bad_alloc&) {
    return ReduceResult::kNoMemory;
  }
  return ReduceResult::kReduced;
}
