#include "modeller/mesh/divide.h"

#include <cstdint>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

#include "modeller/mesh/mesh_store.h"

SubdivideResult divide_triangle_mesh(Mesh* mesh) {
  const int T = mesh->num_triangles;
  const int V = mesh->num_vertices;
  if (make_edge_list(mesh) < 0) return SubdivideResult::kTooManyEdges;
  const int E = mesh->num_edges;
  const int64_t t = T, v = V, e = E;
  if (3 * t + 2 * e >= mesh->edge_capacity - 1) return SubdivideResult::kTooManyEdges;
  if (v + e >= mesh->vertex_capacity - 1) return SubdivideResult::kTooManyVertices;
  if (4 * t >= mesh->triangle_capacity - 1) return SubdivideResult::kTooManyTriangles;
  // First the midpoints of every triangle, numbered in order of first use:
  // a triangle looks up its three edges before it makes the missing ones,
  // so a degenerate triangle that runs along one edge twice makes two
  // midpoints there (later triangles find the first).
  std::unordered_map<uint64_t, int> midpoint;
  std::vector<std::pair<int, int>> ends;  // the edge of each new midpoint
  std::vector<int> corners;               // t, u, v of each triangle
  try {
    midpoint.reserve(static_cast<size_t>(e));
    ends.reserve(static_cast<size_t>(e));
    corners.resize(3 * static_cast<size_t>(T));
  } catch (const std::bad_alloc&) {
    return SubdivideResult::kNoMemory;
  }
  for (int i = 0; i < T; i++) {
    const MeshTriangle& tri = mesh->triangles[i];
    const int pairs[3][2] = {{tri.ia, tri.ib}, {tri.ib, tri.ic}, {tri.ic, tri.ia}};
    int* m = &corners[3 * static_cast<size_t>(i)];
    for (int k = 0; k < 3; k++) {
      auto it = midpoint.find(undirected_edge_key(pairs[k][0], pairs[k][1]));
      m[k] = it == midpoint.end() ? -1 : it->second;
    }
    for (int k = 0; k < 3; k++) {
      if (m[k] >= 0) continue;
      m[k] = V + static_cast<int>(ends.size());
      ends.emplace_back(pairs[k][0], pairs[k][1]);
      midpoint.try_emplace(undirected_edge_key(pairs[k][0], pairs[k][1]), m[k]);
    }
  }
  // Only degenerate triangles make more midpoints than edges; they are
  // refused as too many vertices rather than overrun the array.
  if (v + static_cast<int64_t>(ends.size()) >= mesh->vertex_capacity - 1)
    return SubdivideResult::kTooManyVertices;
  for (const auto& [a, b] : ends) {
    const MeshVertex& pa = mesh->vertices[a];
    const MeshVertex& pb = mesh->vertices[b];
    const float x = pa.x + pb.x, y = pa.y + pb.y, z = pa.z + pb.z;
    new_vertex(mesh, x / 2, y / 2, z / 2, 0);
  }
  for (int i = 0; i < T; i++) {
    MeshTriangle& tri = mesh->triangles[i];
    const int a = tri.ia, b = tri.ib, c = tri.ic;
    const int* m = &corners[3 * static_cast<size_t>(i)];
    tri.ia = m[0];
    tri.ib = m[1];
    tri.ic = m[2];
    new_triangle(mesh, a, m[0], m[2], 2);
    new_triangle(mesh, m[0], b, m[1], 2);
    new_triangle(mesh, m[1], c, m[2], 2);
  }
  return SubdivideResult::kDone;
}
