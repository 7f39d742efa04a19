// The progressive-mesh reduction: one vertex removed per step by collapsing
// the cheapest edge under the cost edge length x curvature, boundary
// vertices kept in place.
//
// A step as the modeller defines it: the triangles of each vertex in
// triangle order and its neighbours (the two corners after it in each of
// them); the unit normal of every triangle (a zero-area triangle has
// (0, 0, 0)); for each vertex u the cheapest neighbour v under
//   cost(u, v) = |u - v| * max over u's triangles f of
//                min over the triangles s on edge u-v of (1 - Nf . Ns) / 2,
// the earlier neighbour on ties, a vertex without triangles costing -0.01;
// u is a boundary vertex when one of its edges has at most one triangle.
// The vertex b of least cost (lowest index on ties) collapses into its
// neighbour w, or w into b when only b is on the boundary: the removed
// vertex's corners become the kept one, later vertices move down one place
// and the triangles that repeat another one or have two equal corners go
// (the first of a repeated set stays). A vertex without triangles is simply
// removed. Nothing changes when b's every cost is 1000000 or more, or when b
// is its own cheapest neighbour (a degenerate triangle).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "modeller/mesh/mesh_store.h"

// The reduction engine: the lists, normals and costs are built once; each
// step updates only the vertices around the collapse, with a heap on
// (cost, vertex) for the least cost at the lowest index. Vertex and triangle
// numbers stay fixed while it works; compact() writes the result back into
// the mesh, which is left untouched until then. Results equal those of the
// step repeated on the mesh itself.
class ReductionEngine {
 public:
  // Throws std::bad_alloc when its arrays cannot be had, or when a triangle
  // names a vertex outside the mesh.
  explicit ReductionEngine(Mesh* mesh);
  // One step; true when a vertex was removed.
  bool step();
  int live_vertices() const { return live_vertices_; }
  int live_triangles() const { return live_triangles_; }
  // The remaining vertices and triangles into the mesh, in their order and
  // renumbered; the edge list is left stale.
  void compact();

 private:
  // A heap entry; it is stale once its vertex is gone or has a newer cost.
  struct Entry {
    float cost;
    int vertex;
    uint32_t stamp;
  };
  struct AfterInHeap {
    bool operator()(const Entry& a, const Entry& b) const {
      return a.cost > b.cost || (a.cost == b.cost && a.vertex > b.vertex);
    }
  };
  // The live vertex of least (cost, number), or -1.
  int cheapest();
  void rebuild();
  void cost_of(int u);
  void set_cost(int u, float cost, int to);
  void normal_of(int t);
  void remove_triangle(int t);
  void remove_vertex(int v);
  void remove_repeats_everywhere();
  void remove_repeats_around(int k);
  // The first removal's clean-up of every repeated and degenerate triangle,
  // then every list and cost built again; true when it ran.
  bool clean_once();
  bool uses(int t, int v) const;

  Mesh* mesh_;
  std::vector<MeshTriangle> tris_;
  std::vector<char> vertex_alive_, triangle_alive_;
  std::vector<std::vector<int>> incident_;  // triangle numbers, ascending, one per corner use
  std::vector<float> normals_;
  std::vector<float> objdist_;
  std::vector<int> compress_;
  std::vector<char> boundary_;
  std::vector<uint32_t> stamp_;
  std::vector<Entry> heap_;
  // Scratch space of the steps, kept to save allocations.
  std::vector<float> pair_cost_;
  std::vector<std::pair<int, float>> known_;
  std::vector<std::size_t> sides_;
  std::vector<int> affected_, moved_, merged_, around_;
  int live_vertices_ = 0;
  int live_triangles_ = 0;
  // Until the first removal the mesh's own repeated and degenerate
  // triangles take part; that removal clears them all.
  bool cleaned_ = false;
};

// One step on the mesh: 1, or -1 when memory for the work is missing or a
// triangle names a vertex outside the mesh (nothing changed).
int ProgressiveMesh(Mesh* mesh);

// What a reduction to a target does after a step that removed a vertex: go
// on, stop and keep the steps done, or stop and leave the mesh as it was.
enum class ReduceNext { kGoOn, kKeep, kUndo };

enum class ReduceResult {
  kReduced,   // the steps done are in the mesh
  kUndone,    // the mesh as it was
  kNoMemory,  // the mesh as it was
};

// Steps on mesh until target + 1 vertices remain or a step removes nothing,
// asking after_step (when set) after each step.
ReduceResult reduce_to_target(Mesh* mesh, int target,
                              const std::function<ReduceNext()>& after_step);
