#include "modeller/mesh/connected_components.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "modeller/mesh/component_parts.h"
#include "modeller/mesh/mesh_globals.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/mouse_pointers.h"
#include "modeller/mesh/selection.h"
#include "modeller/mesh/vertex_triangles.h"

int* connected = nullptr;
float* connection_dist = nullptr;

namespace {

// At least one entry, so that an empty mesh still gets an array.
template <typename T>
T* allocate_entries(int n) {
  return static_cast<T*>(std::malloc(sizeof(T) * static_cast<size_t>(n > 0 ? n : 1)));
}

void free_connected() {
  std::free(connected);
  connected = nullptr;
}

// Allocates and zeroes `connected` for the mesh; false when it cannot.
bool allocate_marks(const Mesh* mesh) {
  // Drops marks left by an earlier walk, which may have been sized for another vertex count.
  free_connected();
  connected = allocate_entries<int>(mesh->num_vertices);
  if (!connected) return false;
  for (int i = 0; i < mesh->num_vertices; i++) connected[i] = 0;
  return true;
}

// The neighbours of each vertex as the walks visit them (the corners other
// than v of v's triangles, in triangle order and corner order, each once:
// a neighbour met again is a step the walk has just tried) with their
// distances, each vertex's made when a walk first goes on from it. A walk
// goes on from a vertex again and again along other paths; this spares it
// the distances each time. Made for the length of one walk.
class WalkNeighbours {
 public:
  struct Neighbour {
    int w;
    float d;
  };
  explicit WalkNeighbours(const Mesh* mesh)
      : mesh_(mesh),
        around_(mesh),
        made_(static_cast<size_t>(around_.vertex_count()), -1),
        cache_(new Neighbour[3 * static_cast<size_t>(around_.offset(around_.vertex_count())) + 1]) {
  }
  WalkNeighbours(const WalkNeighbours&) = delete;
  WalkNeighbours& operator=(const WalkNeighbours&) = delete;

  const Mesh* mesh() const { return mesh_; }
  std::span<const Neighbour> of(int v) {
    Neighbour* first = cache_.get() + 3 * static_cast<size_t>(around_.offset(v));
    int& n = made_[static_cast<size_t>(v)];
    if (n < 0) {
      n = 0;
      for (int t : around_.of(v)) {
        const MeshTriangle& tri = mesh_->triangles[t];
        for (int w : {tri.ia, tri.ib, tri.ic})
          if (w != v && w >= 0 && w < mesh_->num_vertices && !listed(first, n, w))
            first[n++] = Neighbour{w, vtx2vtx_dist(mesh_, v, w)};
      }
    }
    return {first, first + n};
  }

 private:
  static bool listed(const Neighbour* first, int n, int w) {
    for (int k = 0; k < n; k++)
      if (first[k].w == w) return true;
    return false;
  }
  const Mesh* mesh_;
  VertexTriangles around_;
  std::vector<int> made_;  // per vertex: its count of neighbours, -1 until made
  std::unique_ptr<Neighbour[]> cache_;
};

bool in_mesh(const Mesh* m, int v) { return v >= 0 && v < m->num_vertices; }

// The edge walk from v, with the path length d and hop count h it starts
// with: every vertex w gets the shortest length over the paths from v of
// fewer than maxnedge - h further edges (each length summed in single
// precision outward from d, edge after edge), and the fewest hops among
// the paths of that length, where that length is shorter than the one w
// holds.
//
// The walk goes by hop layers: layer k holds the vertices whose shortest
// length over the paths of at most k edges is shorter than over those of
// at most k - 1, each with that length; the next layer is made from it
// alone, edge by edge. A single-precision sum of lengths never shrinks when
// a length is added, and two sums keep their order when the same length is
// added to both, so the shortest path of k edges to w leads on from a
// shortest path of k - 1 edges to its neighbour: a vertex not in layer k - 1
// has nothing shorter to hand on than it handed on before. The walk ends at
// the hop limit or at the first empty layer, and each vertex is walked on
// from once for each hop count at which its length shrinks (the few ways
// it trades length against hops), so the work grows with the edges
// reached, not with the paths.
void shortest_within_hop_limit(WalkNeighbours& walk, int v, float d, int h) {
  const size_t nv = static_cast<size_t>(walk.mesh()->num_vertices);
  std::vector<float> best(nv);
  // The hop count of each vertex's length, -1 while no path arrives: k once
  // the vertex is in layer k.
  std::vector<int> best_hops(nv, -1);
  std::vector<int> reached;
  struct Step {
    int v;
    float d;
  };
  std::vector<Step> layer{Step{v, d}}, next;
  best[static_cast<size_t>(v)] = d;
  best_hops[static_cast<size_t>(v)] = h;
  reached.push_back(v);
  for (int k = h + 1; k < maxnedge && !layer.empty(); k++) {
    next.clear();
    for (const Step& s : layer)
      for (const WalkNeighbours::Neighbour& n : walk.of(s.v)) {
        const float d2 = s.d + n.d;
        // A length that is no number (a corner at no place) leads nowhere.
        if (std::isnan(d2)) continue;
        const size_t w = static_cast<size_t>(n.w);
        if (best_hops[w] >= 0 && !(d2 < best[w])) continue;
        if (best_hops[w] < 0) reached.push_back(n.w);
        if (best_hops[w] != k) next.push_back(Step{n.w, 0.0f});
        best[w] = d2;
        best_hops[w] = k;
      }
    for (Step& s : next) s.d = best[static_cast<size_t>(s.v)];
    std::swap(layer, next);
  }
  for (int w : reached) {
    const size_t i = static_cast<size_t>(w);
    if (connection_dist[w] < 0 || connection_dist[w] > best[i]) {
      connection_dist[w] = best[i];
      connected[w] = best_hops[i];
    }
  }
}

int edge_search_to(WalkNeighbours& walk, int v, int target, float* d) {
  if (!in_mesh(walk.mesh(), v)) return 0;
  connected[v] = 1;
  if (connection_dist[v] < 0 || connection_dist[v] > *d)
    connection_dist[v] = *d;
  else
    *d = connection_dist[v];
  if (v == target) return 1;
  for (const WalkNeighbours::Neighbour& n : walk.of(v)) {
    float d2 = *d + n.d;
    if (connection_dist[n.w] < 0 || connection_dist[n.w] > d2)
      if (edge_search_to(walk, n.w, target, &d2) == 1) return 1;
  }
  return 0;
}

}  // namespace

void freeagain_connected(Mesh* mesh, int v) {
  if (!in_mesh(mesh, v)) return;
  // Every vertex with the root of v is reached from v through triangles.
  const std::vector<int> root = component_roots(mesh);
  // The whole mesh is labelled whatever the size of the component, so one call costs a full pass
  // over vertices and triangles.
  const int r = root[static_cast<size_t>(v)];
  for (int i = 0; i < mesh->num_vertices; i++)
    if (root[static_cast<size_t>(i)] == r) connected[i] = 1;
}

int select_connected_component(int v) {
  if (!ananow || !allocate_marks(ananow)) return -1;
  waiting_call();
  freeagain_connected(ananow, v);
  waiting_done();
  // Vertices already selected stay in the selection, as nothing is cleared here; a caller who
  // wants the component alone sets num_selected to 0 first.
  SelectionIndex index;
  for (int i = 0; i < ananow->num_vertices; i++)
    if (connected[i]) index.add(i);
  free_connected();
  return 0;
}

int unselect_connected_component(int v) {
  if (!ananow || !allocate_marks(ananow)) return -1;
  waiting_call();
  freeagain_connected(ananow, v);
  waiting_done();
  const int nv = ananow->num_vertices;
  int kept = 0;
  for (int k = 0; k < num_selected; k++) {
    const int s = unusual[k];
    // Entries outside the mesh have no mark to read and are kept. The list closes up in place, so
    // the rest keeps its order.
    if (s >= 0 && s < nv && connected[s]) continue;
    unusual[kept++] = s;
  }
  num_selected = kept;
  free_connected();
  return 0;
}

Mesh* copy_of_connected_component(Mesh* mesh, int v) {
  if (!allocate_marks(mesh)) return nullptr;
  freeagain_connected(mesh, v);
  const int nv = mesh->num_vertices;
  std::vector<int> renumber(static_cast<size_t>(nv > 0 ? nv : 0), -1);
  int marked = 0;
  for (int i = 0; i < nv; i++) {
    if (!connected[i]) continue;
    mesh->vertices[i].flags |= kVertexVisited;
    // Marks {1, 0, 1} give the numbers {0, -1, 1}, the same order in which the vertices are copied
    // below.
    renumber[static_cast<size_t>(i)] = marked++;
  }
  Mesh* copy = static_cast<Mesh*>(std::calloc(1, sizeof(Mesh)));
  if (copy) {
    // Sized for the whole mesh, not for the component, so the fill loops below need no room
    // checks.
    copy->vertex_capacity = nv + 1;
    copy->triangle_capacity = mesh->num_triangles + 1;
    copy->vertices = static_cast<MeshVertex*>(
        std::calloc(static_cast<size_t>(copy->vertex_capacity), sizeof(MeshVertex)));
    copy->triangles = static_cast<MeshTriangle*>(
        std::calloc(static_cast<size_t>(copy->triangle_capacity), sizeof(MeshTriangle)));
  }
  // calloc zeroes the struct, so an array that was not made is null when delete_mesh sees it. The
  // code below uses copy without a test and relies on reqfree2 not returning.
  if (!copy || !copy->vertices || !copy->triangles) {
    delete_mesh(copy);
    free_connected();
    reqfree2();
  }
  for (int i = 0; i < nv; i++) {
    if (!connected[i]) continue;
    const MeshVertex& p = mesh->vertices[i];
    copy->vertices[copy->num_vertices++] = MeshVertex{p.x, p.y, p.z, 0};
  }
  for (int t = 0; t < mesh->num_triangles; t++) {
    const MeshTriangle& tri = mesh->triangles[t];
    // The first corner decides. Other corners inside the mesh are then in the component as well,
    // and a corner outside it is written as -1.
    if (!in_mesh(mesh, tri.ia) || !connected[tri.ia]) continue;
    auto to = [&](int c) { return in_mesh(mesh, c) ? renumber[static_cast<size_t>(c)] : -1; };
    copy->triangles[copy->num_triangles++] =
        MeshTriangle{copy->vertices, to(tri.ia), to(tri.ib), to(tri.ic), 0};
  }
  free_connected();
  return copy;
}

Mesh* transform_connected_selection_copy() {
  if (!ananow || !unusual || num_selected <= 0) return nullptr;
  const int v = unusual[0];
  // Emptied after the start vertex has been read, so that the selection ends up as its component
  // and nothing else.
  num_selected = 0;
  if (select_connected_component(v) < 0) return nullptr;
  Mesh* copy = static_cast<Mesh*>(std::calloc(1, sizeof(Mesh)));
  if (!copy) return nullptr;
  // The live mesh's capacities leave the copy room to grow while it is worked on, for instance
  // when a division adds midpoints and triangles.
  copy->vertex_capacity = mesh_vtx_alloc_size;
  copy->triangle_capacity = mesh_showgame_alloc_size;
  copy->edge_capacity = mesh_edge_alloc_size;
  // A capacity of zero or less gives a null array and still counts as success.
  auto make = [](auto** array, int n) {
    using T = std::remove_reference_t<decltype(**array)>;
    *array = n > 0 ? static_cast<T*>(std::calloc(static_cast<size_t>(n), sizeof(T))) : nullptr;
    return n <= 0 || *array != nullptr;
  };
  if (!make(&copy->vertices, copy->vertex_capacity) ||
      !make(&copy->triangles, copy->triangle_capacity) ||
      !make(&copy->edges, copy->edge_capacity)) {
    delete_mesh(copy);
    return nullptr;
  }
  const int nv = ananow->num_vertices;
  std::vector<int> position(static_cast<size_t>(nv > 0 ? nv : 0), -1);
  for (int k = 0; k < num_selected; k++) {
    const int s = unusual[k];
    // The position in the selection is also the vertex's index in the copy, because one vertex is
    // appended per entry. If a vertex were listed twice, triangles would use its first place.
    if (position[static_cast<size_t>(s)] < 0) position[static_cast<size_t>(s)] = k;
    const MeshVertex& p = ananow->vertices[s];
    new_vertex(copy, p.x, p.y, p.z, p.flags);
  }
  auto pos = [&](int c) { return in_mesh(ananow, c) ? position[static_cast<size_t>(c)] : -1; };
  for (int t = 0; t < ananow->num_triangles; t++) {
    const MeshTriangle& tri = ananow->triangles[t];
    const int a = pos(tri.ia), b = pos(tri.ib), c = pos(tri.ic);
    // Unlike copy_of_connected_component, this drops a triangle with a corner outside the mesh
    // instead of writing -1.
    if (a < 0 || b < 0 || c < 0) continue;
    new_triangle(copy, a, b, c, 0);
  }
  return copy;
}

int threesupermodelsinbed(int v) {
  free_connected_distances();
  if (!ananow) return -1;
  const int nv = ananow->num_vertices;
  connection_dist = allocate_entries<float>(nv);
  connected = allocate_entries<int>(nv);
  if (!connection_dist || !connected) {
    free_connected_distances();
    return -1;
  }
  for (int i = 0; i < nv; i++) {
    connection_dist[i] = -1.0f;
    connected[i] = -1;
  }
  waiting_call();
  const int result = freeagain_edge_dist_from(v, 0.0f, 0);
  waiting_done();
  return result;
}

int freeagain_edge_dist_from(int v, float d, int h) {
  if (!ananow || !connection_dist || !connected) return 1;
  if (h >= maxnedge || !in_mesh(ananow, v)) return 1;
  if (connection_dist[v] >= 0 && !(connection_dist[v] > d)) return 1;
  WalkNeighbours walk(ananow);
  shortest_within_hop_limit(walk, v, d, h);
  return 0;
}

void free_connected_distances() {
  std::free(connection_dist);
  connection_dist = nullptr;
  free_connected();
}

int freeagain_edge_dist_from_to(int v, int target, float* d) {
  if (!ananow || !connection_dist || !connected || !d) return 0;
  WalkNeighbours walk(ananow);
  return edge_search_to(walk, v, target, d);
}
