#include "modeller/mesh/smooth_subdivide.h"

#include <cmath>
#include <cstdint>
#include <new>
#include <unordered_map>
#include <vector>

#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/orientation.h"

namespace {

struct Point {
  float x = 0, y = 0, z = 0;
};

// The first corner of t, in ia, ib, ic order, that is neither a nor b; a
// degenerate triangle that has none gives its last corner.
int opposite_corner(const MeshTriangle& t, int a, int b) {
  for (int v : {t.ia, t.ib, t.ic})
    if (v != a && v != b) return v;
  return t.ic;
}

// The half edge of edge k (numbered 2k from ia, 2k + 1 from ib) that ends
// at vertex x.
int half_edge(const MeshEdge& e, int k, int x) { return e.ia == x ? 2 * k : 2 * k + 1; }

// -1 marks a free side. When an edge has more than two triangles, tri0 keeps the first and tri1
// ends up with the last.
void enter_triangle(MeshEdge& e, int t) {
  if (e.tri0 == -1)
    e.tri0 = t;
  else
    e.tri1 = t;
}

}  // namespace

SubdivideResult SmoothSubdivide(Mesh* mesh, float s, int avg, int force) {
  try_orient(mesh);
  const int r = make_edge_list(mesh);
  if ((r == 0 && !force) || r < 0) return SubdivideResult::kOddEdges;
  const int T = mesh->num_triangles, V = mesh->num_vertices, E = mesh->num_edges;
  const int64_t t64 = T, v64 = V, e64 = E;
  if (3 * t64 + 2 * e64 >= mesh->edge_capacity - 1) return SubdivideResult::kTooManyEdges;
  if (v64 + e64 >= mesh->vertex_capacity - 1) return SubdivideResult::kTooManyVertices;
  if (4 * t64 >= mesh->triangle_capacity - 1) return SubdivideResult::kTooManyTriangles;

  const size_t nt = static_cast<size_t>(T), nv = static_cast<size_t>(V),
               ne = static_cast<size_t>(E);
  std::vector<int> count;
  std::vector<Point> sum, edge_point;
  std::vector<int> tri_edges;
  std::vector<MeshTriangle> new_triangles;
  std::vector<MeshEdge> new_edges;
  std::unordered_map<uint64_t, int> edge_of;
  try {
    count.assign(nv, 0);
    sum.assign(nv, Point{});
    edge_point.assign(ne, Point{});
    tri_edges.assign(3 * nt, -1);
    new_triangles.reserve(4 * nt);
    new_edges.reserve(3 * nt + 2 * ne);
    edge_of.reserve(ne);
  } catch (const std::bad_alloc&) {
    return SubdivideResult::kNoMemory;
  }

  // The edges of each triangle: the list holds each vertex pair once.
  for (int k = 0; k < E; k++)
    edge_of.emplace(undirected_edge_key(mesh->edges[k].ia, mesh->edges[k].ib), k);
  for (int i = 0; i < T; i++) {
    const MeshTriangle& t = mesh->triangles[i];
    const int ends[3][2] = {{t.ia, t.ib}, {t.ib, t.ic}, {t.ic, t.ia}};
    for (int j = 0; j < 3; j++)
      tri_edges[3 * static_cast<size_t>(i) + j] =
          edge_of.at(undirected_edge_key(ends[j][0], ends[j][1]));
  }

  const MeshVertex* p = mesh->vertices;
  const float divisor = 2 * s + 6;
  for (int k = 0; k < E; k++) {
    const MeshEdge& e = mesh->edges[k];
    const int a = e.ia, b = e.ib;
    const MeshVertex &pa = p[a], &pb = p[b];
    count[static_cast<size_t>(a)]++;
    count[static_cast<size_t>(b)]++;
    Point& sa = sum[static_cast<size_t>(a)];
    Point& sb = sum[static_cast<size_t>(b)];
    sa.x += pb.x, sa.y += pb.y, sa.z += pb.z;
    sb.x += pa.x, sb.y += pa.y, sb.z += pa.z;
    const int t1 = e.tri0 != -1 ? e.tri0 : e.tri1;
    const int t2 = e.tri1 != -1 ? e.tri1 : e.tri0;
    Point& m = edge_point[static_cast<size_t>(k)];
    if (avg && (pa.flags & kVertexMarked) && (pb.flags & kVertexMarked)) {
      m.x = (3 * (pa.x + pb.x) + s * pa.x + s * pb.x) / divisor;
      m.y = (3 * (pa.y + pb.y) + s * pa.y + s * pb.y) / divisor;
      m.z = (3 * (pa.z + pb.z) + s * pa.z + s * pb.z) / divisor;
    } else {
      const MeshVertex& pc = p[opposite_corner(mesh->triangles[t1], a, b)];
      const MeshVertex& pd = p[opposite_corner(mesh->triangles[t2], a, b)];
      m.x = (3 * pa.x + 3 * pb.x + s * pc.x + s * pd.x) / divisor;
      m.y = (3 * pa.y + 3 * pb.y + s * pc.y + s * pd.y) / divisor;
      m.z = (3 * pa.z + 3 * pb.z + s * pc.z + s * pd.z) / divisor;
    }
  }

  for (size_t i = 0; i < nv; i++) {
    const int n = count[i];
    MeshVertex& v = mesh->vertices[i];
    if (n < 1 || (v.flags & kVertexMarked)) continue;
    const float c = static_cast<float>(3 + 2 * std::cos(2 * M_PI / n));
    const float alpha = c * c * -0.015625f + 0.625f;
    const float k = n * (1 - alpha) / alpha;
    const float w = n * s + k;
    v.x = (k * v.x + s * sum[i].x) / w;
    v.y = (k * v.y + s * sum[i].y) / w;
    v.z = (k * v.z + s * sum[i].z) / w;
  }

  for (const Point& m : edge_point) new_vertex(mesh, m.x, m.y, m.z, 0);

  for (int k = 0; k < E; k++) {
    new_edges.push_back(MeshEdge{mesh->edges[k].ia, V + k, -1, -1, 0, -1});
    new_edges.push_back(MeshEdge{mesh->edges[k].ib, V + k, -1, -1, 0, -1});
  }
  for (int i = 0; i < T; i++) {
    const MeshTriangle& t = mesh->triangles[i];
    const int* te = &tri_edges[3 * static_cast<size_t>(i)];
    const int eab = te[0], ebc = te[1], eca = te[2];
    const int mab = V + eab, mbc = V + ebc, mca = V + eca;
    new_edges.push_back(MeshEdge{mab, mca, 4 * i, 4 * i + 1, 0, -1});
    new_edges.push_back(MeshEdge{mbc, mab, 4 * i, 4 * i + 2, 0, -1});
    new_edges.push_back(MeshEdge{mca, mbc, 4 * i, 4 * i + 3, 0, -1});
    const MeshEdge *ab = &mesh->edges[eab], *bc = &mesh->edges[ebc], *ca = &mesh->edges[eca];
    const int corner_halves[3][2] = {
        {half_edge(*ab, eab, t.ia), half_edge(*ca, eca, t.ia)},
        {half_edge(*bc, ebc, t.ib), half_edge(*ab, eab, t.ib)},
        {half_edge(*ca, eca, t.ic), half_edge(*bc, ebc, t.ic)},
    };
    for (int c = 0; c < 3; c++)
      for (int h : corner_halves[c])
        enter_triangle(new_edges[static_cast<size_t>(h)], 4 * i + 1 + c);
    new_triangles.push_back(MeshTriangle{mesh->vertices, mab, mbc, mca, 0});
    new_triangles.push_back(MeshTriangle{mesh->vertices, t.ia, mab, mca, 0});
    new_triangles.push_back(MeshTriangle{mesh->vertices, t.ib, mbc, mab, 0});
    new_triangles.push_back(MeshTriangle{mesh->vertices, t.ic, mca, mbc, 0});
  }
  for (size_t i = 0; i < new_triangles.size(); i++) mesh->triangles[i] = new_triangles[i];
  mesh->num_triangles = static_cast<int>(new_triangles.size());
  for (size_t i = 0; i < new_edges.size(); i++) mesh->edges[i] = new_edges[i];
  mesh->num_edges = static_cast<int>(new_edges.size());
  return SubdivideResult::kDone;
}
