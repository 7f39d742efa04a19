#include "modeller/mesh/extrude.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "modeller/mesh/mesh_globals.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/mouse_pointers.h"
#include "modeller/mesh/orientation.h"

namespace {

// A wall on edge (u, w) of an old triangle: the selection positions of its
// ends.
struct Wall {
  int u, w, pu, pw;
};

}  // namespace

ExtrudeResult extrude_selection() {
  Mesh* mesh = ananow;
  if (!mesh || !unusual) return ExtrudeResult::kNoLiveMesh;
  const int v0 = mesh->num_vertices, t0 = mesh->num_triangles, n = num_selected;
  if (static_cast<int64_t>(n) + v0 >= mesh->vertex_capacity - 1) {
    return ExtrudeResult::kTooManyVertices;
  }
  // The selection position of each vertex.
  std::vector<int> position(static_cast<size_t>(v0), -1);
  for (int p = 0; p < n; p++) {
    const int v = unusual[p];
    if (v >= 0 && v < v0 && position[static_cast<size_t>(v)] < 0)
      position[static_cast<size_t>(v)] = p;
  }
  auto pos = [&](int v) { return v >= 0 && v < v0 ? position[static_cast<size_t>(v)] : -1; };
  auto selected = [&](const MeshTriangle& t) {
    return pos(t.ia) >= 0 && pos(t.ib) >= 0 && pos(t.ic) >= 0;
  };
  int caps = 0;
  for (int t = 0; t < t0; t++)
    if (selected(mesh->triangles[t])) caps++;
  if (static_cast<int64_t>(t0) + caps >= mesh->triangle_capacity - 1) {
    return ExtrudeResult::kTooManyTriangles;
  }

  waiting_call();
  make_edge_list(mesh);
  // The first edge-list entry of each vertex pair.
  std::unordered_map<uint64_t, int> first_edge;
  first_edge.reserve(static_cast<size_t>(mesh->num_edges));
  for (int k = 0; k < mesh->num_edges; k++)
    first_edge.emplace(undirected_edge_key(mesh->edges[k].ia, mesh->edges[k].ib), k);
  auto boundary = [&](int u, int w) {
    auto it = first_edge.find(undirected_edge_key(u, w));
    if (it == first_edge.end()) return false;
    const MeshEdge& e = mesh->edges[it->second];
    return e.tri0 != -1 && e.tri1 == -1;
  };

  std::vector<Wall> walls;
  for (int t = 0; t < t0; t++) {
    const MeshTriangle& tri = mesh->triangles[t];
    const int ends[3][2] = {{tri.ia, tri.ib}, {tri.ib, tri.ic}, {tri.ic, tri.ia}};
    for (const auto& e : ends) {
      const int pu = pos(e[0]), pw = pos(e[1]);
      if (pu >= 0 && pw >= 0 && boundary(e[0], e[1])) walls.push_back({e[0], e[1], pu, pw});
    }
  }
  if (walls.empty()) {
    mesh->num_edges = 0;
    waiting_done();
    return ExtrudeResult::kNoSelectedBoundary;
  }
  // The walls are counted with the cap, so that the appends always fit.
  if (static_cast<int64_t>(t0) + caps + 2 * static_cast<int64_t>(walls.size()) >=
      mesh->triangle_capacity - 1) {
    waiting_done();
    return ExtrudeResult::kTooManyTriangles;
  }

  for (int p = 0; p < n; p++) {
    const int v = unusual[p];
    const MeshVertex src = v >= 0 && v < v0 ? mesh->vertices[v] : MeshVertex{0, 0, 0, 0};
    new_vertex(mesh, src.x, src.y, src.z, 0);
  }
  for (int t = 0; t < t0; t++) {
    const MeshTriangle tri = mesh->triangles[t];
    const int pa = pos(tri.ia), pb = pos(tri.ib), pc = pos(tri.ic);
    if (pa >= 0 && pb >= 0 && pc >= 0)
      new_triangle(mesh, v0 + pb, v0 + pa, v0 + pc, tri.orient_flag);
  }
  for (const Wall& w : walls) {
    new_triangle(mesh, w.u, w.w, v0 + w.pu, 0);
    new_triangle(mesh, v0 + w.pu, v0 + w.pw, w.w, 0);
  }
  try_orient(mesh);
  num_selected = 0;
  for (int p = 0; p < n; p++) unusual[num_selected++] = v0 + p;
  waiting_done();
  return ExtrudeResult::kExtruded;
}
