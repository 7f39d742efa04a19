/*
 * Checks winding and normals with small hand-made faces. The orientation tests append triangles to
 * the live mesh `ananow`, run one function and compare exact corner triples, so a turned face
 * shows as its corners in reverse order; `orient_flag` is checked apart from them. The fixture
 * supplies vertices 0 to 7 beforehand, so cases can name corners by index at once. The normal
 * tests need no live mesh: their triangles carry a pointer to a local vertex array.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "mesh_oracle.h"
#include "mesh_test_support.h"
#include "modeller/mesh/orientation.h"

using mesh_test::flags_of;
using mesh_test::LiveMeshTest;
using mesh_test::triangles_of;
using Tris = std::vector<std::array<int, 3>>;
using Flags = std::vector<int>;
using Events = std::vector<std::string>;

class MeshOrientation : public LiveMeshTest {
 protected:
  void SetUp() override {
    LiveMeshTest::SetUp();
    // All eight points lie on the x axis, so the triangles have no area and only the order of
    // corner indices can decide their winding.
    for (int i = 0; i < 8; i++) new_vertex(ananow, static_cast<float>(i), 0, 0, 0);
  }
};

// Two neighbours agree when they run along their shared edge in opposite directions. In the fan,
// triangle 3 already opposes triangle 0 on 0->1, but triangle 2 runs 0->4 as triangle 3 does, so
// (3,0,4) becomes (4,0,3).
TEST_F(MeshOrientation, TryOrientTurnsNeighboursToAgreeWithTheLowestTriangle) {
  struct Case {
    Tris in, out;
  } cases[] = {
      {{{0, 1, 2}, {1, 2, 3}}, {{0, 1, 2}, {3, 2, 1}}},  // same direction on 1->2
      {{{0, 1, 2}, {2, 1, 3}}, {{0, 1, 2}, {2, 1, 3}}},  // already consistent
      {{{0, 1, 2}, {4, 5, 6}}, {{0, 1, 2}, {4, 5, 6}}},  // two regions, two seeds
      // A fan around 0: triangle 3 is reached over 0->1, triangle 2 from it.
      {{{0, 1, 2}, {0, 2, 3}, {3, 0, 4}, {1, 0, 4}}, {{0, 1, 2}, {0, 2, 3}, {4, 0, 3}, {1, 0, 4}}},
  };
  for (const Case& c : cases) {
    // Drops the last case's triangles but keeps the fixture's vertices.
    ananow->num_triangles = 0;
    // The starting flag 7 has the low bit set, so a flood that did not clear old flags first would
    // take these triangles as already oriented.
    for (const auto& t : c.in) new_triangle(ananow, t[0], t[1], t[2], 7);
    try_orient(ananow);
    EXPECT_EQ(triangles_of(ananow), c.out);
    EXPECT_EQ(flags_of(ananow), Flags(c.in.size(), 1));
  }
}

TEST_F(MeshOrientation, OneTriangleAgainstItsOrientedNeighbours) {
  new_triangle(ananow, 0, 1, 2, 1);
  new_triangle(ananow, 1, 2, 3, 0);
  // Triangle 1 runs 1->2 just as the flagged triangle 0 does, so it is turned and flagged, and 1
  // is returned.
  EXPECT_EQ(try_orient_triangle_w_neighbors(ananow, 1), 1);
  EXPECT_EQ(triangles_of(ananow), (Tris{{0, 1, 2}, {3, 2, 1}}));
  EXPECT_EQ(ananow->triangles[1].orient_flag, 1);

  // No oriented neighbour: winding and flag stay.
  new_triangle(ananow, 2, 3, 4, 0);
  ananow->triangles[1].orient_flag = 0;
  new_triangle(ananow, 4, 3, 5, 0);
  // Triangle 3 shares only the edge 3-4, with triangle 2, whose flag is 0; an unflagged neighbour
  // gives no direction to follow.
  EXPECT_EQ(try_orient_triangle_w_neighbors(ananow, 3), 0);
  EXPECT_EQ(triangles_of(ananow)[3], (std::array<int, 3>{4, 3, 5}));
  EXPECT_EQ(ananow->triangles[3].orient_flag, 0);

  // 6->0 finds nothing; 0->1 meets triangle 0 running the same way.
  new_triangle(ananow, 6, 0, 1, 0);
  EXPECT_EQ(try_orient_triangle_w_neighbors(ananow, 4), 1);
  EXPECT_EQ(triangles_of(ananow)[4], (std::array<int, 3>{1, 0, 6}));
}

TEST_F(MeshOrientation, NewTriangleOrientsOnAppend) {
  // The first triangle is flagged without any neighbour and so seeds the rest. A later one with no
  // oriented neighbour, such as (5,6,7), keeps its winding and flag 0.
  new_triangle_o(ananow, 0, 1, 2);
  EXPECT_EQ(ananow->triangles[0].orient_flag, 1);
  new_triangle_o(ananow, 1, 2, 3);
  new_triangle_o(ananow, 5, 6, 7);
  EXPECT_EQ(triangles_of(ananow), (Tris{{0, 1, 2}, {3, 2, 1}, {5, 6, 7}}));
  EXPECT_EQ(flags_of(ananow), (Flags{1, 1, 0}));
}

TEST_F(MeshOrientation, FloodSurvivesALongStrip) {
  use_live_mesh(mesh_vtx_alloc_size, mesh_showgame_alloc_size, 0);
  // Neighbours in the strip start out in disagreement: triangles 0 and 1 both run 1->2. A flood
  // recursing once per triangle would nest tens of thousands of calls here.
  mesh_oracle::fill_strip(ananow, 49997, false);
  try_orient(ananow);
  // Every pair of neighbours now runs along its shared edge in opposite ways.
  for (int i = 0; i + 1 < ananow->num_triangles; i++) {
    const MeshTriangle& a = ananow->triangles[i];
    const MeshTriangle& b = ananow->triangles[i + 1];
    int shared = 0;
    for (auto e : {std::array<int, 2>{a.ia, a.ib}, {a.ib, a.ic}, {a.ic, a.ia}}) {
      // 1 means the edge is found in the same direction, 0 that it is absent; another value means
      // the opposite direction, which is what agreement needs.
      const int d = find_edge_in_triangle(&b, e[0], e[1]);
      ASSERT_NE(d, 1) << "triangles " << i << " and " << i + 1 << " disagree";
      shared += d != 0;
    }
    // Triangles i and i+1 have just the edge between vertices i+1 and i+2 in common; without this
    // count, a search that found nothing would pass.
    ASSERT_EQ(shared, 1);
  }
}

TEST_F(MeshOrientation, ReverseSelectedNeedsAllThreeCorners) {
  add_triangles({{0, 1, 2}, {1, 2, 3}, {2, 3, 4}});
  ananow->triangles[0].orient_flag = 1;
  set_selection({2, 1});  // an edge only: nothing
  reverse_selected();
  EXPECT_EQ(triangles_of(ananow), (Tris{{0, 1, 2}, {1, 2, 3}, {2, 3, 4}}));
  // Triangles 0 and 1 have all their corners among 0 to 3 and are turned; triangle 2 lacks vertex
  // 4. The flags stay as they were, whichever way a face now runs.
  set_selection({3, 0, 1, 2});
  reverse_selected();
  EXPECT_EQ(triangles_of(ananow), (Tris{{2, 1, 0}, {3, 2, 1}, {2, 3, 4}}));
  EXPECT_EQ(flags_of(ananow), (Flags{1, 0, 0}));
}

TEST(MeshNormals, TriangleNormals) {
  MeshVertex v[4] = {{0, 0, 0, 0}, {2, 0, 0, 0}, {0, 3, 0, 0}, {4, 0, 0, 0}};
  MeshTriangle t[3] = {{v, 0, 1, 2, 0}, {v, 0, 2, 1, 0}, {v, 0, 1, 3, 0}};  // last: no area
  float n[9];
  // Three floats are written per triangle. The first has edges (2,0,0) and (0,3,0), whose cross
  // product (0,0,6) scales to (0,0,1); swapping two corners negates it. The third has a zero cross
  // product and must give zeros, not a division by zero.
  EXPECT_EQ(get_triangle_normals(t, n, 3), 1);
  EXPECT_EQ(std::vector<float>(n, n + 9), (std::vector<float>{0, 0, 1, 0, 0, -1, 0, 0, 0}));
  float one[3];
  triangle_normal_V(v[0], v[2], v[1], one);
  EXPECT_EQ(std::vector<float>(one, one + 3), (std::vector<float>{0, 0, -1}));
  float x = 0, y = 0, z = 0;
  vnormalize(&x, &y, &z);
  EXPECT_EQ((std::array<float, 3>{x, y, z}), (std::array<float, 3>{0, 0, 0}));
  x = 3, y = 0, z = 4;
  vnormalize(&x, &y, &z);
  EXPECT_FLOAT_EQ(x, 0.6f);
  EXPECT_FLOAT_EQ(z, 0.8f);
}

TEST(MeshNormals, VertexNormalsOfAFlatSquare) {
  MeshVertex v[6] = {{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 0},
                     {0, 1, 0, 0}, {5, 5, 5, 0}, {0, 0, 3, 0}};
  MeshTriangle t[2] = {{v, 0, 1, 2, 0}, {v, 0, 2, 3, 0}};
  float n[18];
  for (int weighted : {0, 1}) {
    EXPECT_EQ(get_vertex_normals(t, 2, 5, n, weighted), 1);
    for (int i = 0; i < 4; i++)
      EXPECT_EQ(std::vector<float>(n + 3 * i, n + 3 * i + 3), (std::vector<float>{0, 0, 1}));
    EXPECT_EQ(std::vector<float>(n + 12, n + 15), (std::vector<float>{0, 0, 0}));  // unused
  }
  // Vertices 0 and 2 belong to both faces, whose normals are now +z and -z. Vertex 1 sees only the
  // first and vertex 3 only the second.
  t[1] = {v, 2, 0, 3, 0};  // the second face turned over
  get_vertex_normals(t, 2, 5, n, 0);
  EXPECT_EQ(std::vector<float>(n, n + 3), (std::vector<float>{0, 0, 0}));  // they cancel
  EXPECT_EQ(std::vector<float>(n + 3, n + 6), (std::vector<float>{0, 0, 1}));
  EXPECT_EQ(std::vector<float>(n + 9, n + 12), (std::vector<float>{0, 0, -1}));

  // Faces of area 0.5 and 1.5 meet at vertex 0: weighted, the larger counts
  // three times as much; unweighted, both the same.
  MeshTriangle w[2] = {{v, 0, 1, 2, 0}, {v, 0, 5, 1, 0}};
  // The first face points along +z and the second along +y, so the weighted sum at vertex 0 is in
  // the ratio (0,3,1), of length sqrt(10), and the unweighted one (0,1,1), of length sqrt(2).
  get_vertex_normals(w, 2, 6, n, 1);
  EXPECT_FLOAT_EQ(n[1], 3.0f / std::sqrt(10.0f));
  EXPECT_FLOAT_EQ(n[2], 1.0f / std::sqrt(10.0f));
  get_vertex_normals(w, 2, 6, n, 0);
  EXPECT_FLOAT_EQ(n[1], 1.0f / std::sqrt(2.0f));
  EXPECT_FLOAT_EQ(n[2], 1.0f / std::sqrt(2.0f));
}
