// The view-plane operations of the flat views' drags, as one table: each
// case a mesh, a selection, one operation and the vertex positions after.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "mesh_test_support.h"
#include "modeller/mesh/connected_components.h"
#include "modeller/mesh/view_plane_transforms.h"

namespace {

using P = std::array<float, 3>;

// The whole mesh is compared after op, so a case also pins the vertices that must stay put. The
// default tolerance of 0 demands exact equality.
struct Case {
  const char* name;
  std::vector<P> vertices;
  std::vector<int> selected;
  std::function<void()> op;
  std::vector<P> expected;
  float tolerance = 0.0f;
};

// The operations read these globals, so a value left by one test would steer the next. The
// distances are freed before the base fixture's own TearDown.
struct ViewTransforms : mesh_test::LiveMeshTest {
  void TearDown() override {
    moving_vertex = -1;
    around_mouse_vtx[0] = around_mouse_vtx[1] = around_mouse_vtx[2] = 0.0f;
    aroundpoint_selected_p = 0;
    free_connected_distances();
    mesh_test::LiveMeshTest::TearDown();
  }
};

// The share of a pull that reaches a vertex 100 units away at pull_a = 0.0001, about 0.368.
const float e1 = std::exp(-1.0f);

TEST_F(ViewTransforms, EachOperationOnItsScope) {
  const float t_grab[3] = {0, 0, 0};
  // Moves act on x and y in view 1, z and y in view 2, x and z in view 3: move_selected(2, 3, -2)
  // takes (4, 5, 6) to (4, 5 - 2, 6 + 3). Uniform scaling by 2 and 1 uses their mean, 1.5, on all
  // three axes: about the centre (1, 2, 3), x = 0 becomes 1 - 1.5 = -0.5.
  const std::vector<Case> cases = {
      {"move selected, side view",
       {{1, 2, 3}, {4, 5, 6}},
       {1},
       [] { move_selected(2, 3, -2); },
       {{1, 2, 3}, {4, 3, 9}}},
      {"move all, top view",
       {{1, 2, 3}, {4, 5, 6}},
       {},
       [] { move_all(3, 1, 2); },
       {{2, 2, 5}, {5, 5, 8}}},
      {"move in an unknown view",
       {{1, 2, 3}},
       {0},
       [] {
         move_all(4, 1, 1);
         move_selected(0, 1, 1);
       },
       {{1, 2, 3}}},
      {"rotate all about the centre of gravity",
       {{0, 0, 5}, {2, 0, 7}},
       {},
       [] { rotate_all_cg(1, static_cast<float>(M_PI / 2)); },
       {{1, -1, 5}, {1, 1, 7}},
       1e-5f},
      {"rotate selected about its centre, top view",
       {{0, 9, 0}, {2, 9, 0}, {50, 50, 50}},
       {0, 1},
       [] { rotate_selected_cg(3, static_cast<float>(M_PI)); },
       {{2, 9, 0}, {0, 9, 0}, {50, 50, 50}},
       1e-5f},
      {"rotate selected about the view origin, side view",
       {{7, 0, 1}},
       {0},
       [] { rotate_selected(2, static_cast<float>(M_PI / 2)); },
       {{7, 1, 0}},
       1e-6f},
      {"rotate with nothing selected",
       {{3, 4, 5}},
       {},
       [] {
         // An empty selection has no centre, so a division by its count of 0 must not reach the
         // vertices.
         rotate_selected_cg(1, 1.0f);
         rotate_selected(1, 1.0f);
       },
       {{3, 4, 5}}},
      {"rotate in an unknown view",
       {{3, 4, 5}},
       {},
       [] {
         rotate_all(5, 1.0f);
         rotate_all_cg(5, 1.0f);
       },
       {{3, 4, 5}}},
      {"scale all, uniform off, top view",
       {{3, 4, 5}},
       {},
       [] { scale_all(3, 2, 1, 0); },
       {{6, 4, 5}}},
      {"scale selected, uniform on: all axes by 1.5 about the centre",
       {{0, 0, 0}, {2, 4, 6}, {9, 9, 9}},
       {0, 1},
       [] { scale_selected(1, 2, 1, 1); },
       {{-0.5f, -1, -1.5f}, {2.5f, 5, 7.5f}, {9, 9, 9}}},
      {"scale by (0, 0)",
       {{3, 4, 5}},
       {0},
       [] {
         // A pair of zero factors is ignored; applied, it would flatten the mesh beyond recovery.
         scale_all(1, 0, 0, 0);
         scale_selected(1, 0, 0, 1);
       },
       {{3, 4, 5}}},
      {"uniform scale in an unknown view",
       {{3, 4, 5}},
       {0},
       [] {
         scale_all(0, 2, 2, 1);
         scale_selected(7, 2, 2, 1);
       },
       {{3, 4, 5}}},
      {"scale selected with nothing selected",
       {{3, 4, 5}},
       {},
       [] { scale_selected(1, 2, 2, 0); },
       {{3, 4, 5}}},
      {"pull all at the default rate",
       {{0, 0, 0}, {0, 0, 0}, {100, 0, 0}},
       {},
       [&] {
         // The grabbed vertex is left out. Vertex 1 lies on the same spot and takes the full 10;
         // vertex 2, at distance 100, takes 10 x 0.368 = 3.68.
         moving_vertex = 0;
         pull_all(1, t_grab, 10, 0);
       },
       {{0, 0, 0}, {10, 0, 0}, {100 + 10 * e1, 0, 0}},
       1e-5f},
      {"pull selected skips the unselected",
       {{0, 0, 0}, {0, 100, 0}, {0, 0, 100}},
       {1},
       [&] {
         moving_vertex = 0;
         pull_selected(2, t_grab, 0, 10);
       },
       {{0, 0, 0}, {0, 100 + 10 * e1, 0}, {0, 0, 100}},
       1e-5f},
      {"push after a push in another view",
       {{1000, 1000, 1000}},
       {},
       [] {
         // View 2 stores z = 5 and y = 7, then view 1 stores x = 10 and y = 20 and keeps z. The
         // vertex is so far off that the push fades to nothing.
         around_mouse(2, 5, 7);
         around_mouse(1, 10, 20);
       },
       {{1000, 1000, 1000}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    use_live_mesh(100, 100, 10);
    for (const P& p : c.vertices) new_vertex(ananow, p[0], p[1], p[2], 0);
    // The selection is the first num_selected entries of unusual, so without this reset a case
    // would add to the one before.
    num_selected = 0;
    for (int v : c.selected) unusual[num_selected++] = v;
    c.op();
    // A failed ASSERT leaves the test, which keeps the loop below from indexing past the mesh.
    ASSERT_EQ(ananow->num_vertices, static_cast<int>(c.expected.size()));
    for (size_t i = 0; i < c.expected.size(); i++) {
      const MeshVertex& v = ananow->vertices[i];
      const float got[3] = {v.x, v.y, v.z};
      for (int k = 0; k < 3; k++)
        EXPECT_NEAR(got[k], c.expected[i][static_cast<size_t>(k)], c.tolerance) << i;
    }
    moving_vertex = -1;
  }
  // The last case's push point: its third coordinate from the push before.
  EXPECT_EQ(around_mouse_vtx[0], 10.0f);
  EXPECT_EQ(around_mouse_vtx[1], 20.0f);
  EXPECT_EQ(around_mouse_vtx[2], 5.0f);
}

TEST_F(ViewTransforms, PullByEdgesMovesOnlyWhatTheWalkReached) {
  // A triangle and, close in space, a vertex of no triangle.
  add_vertices({{0, 0, 0}, {10, 0, 0}, {0, 100, 0}, {1, 1, 0}});
  add_triangles({{0, 1, 2}});
  // Both pulls read the distances that this walk from vertex 0 leaves behind, so it has to come
  // first.
  ASSERT_EQ(threesupermodelsinbed(0), 0);
  moving_vertex = 0;
  pull_by_edges(1, 4, 0);
  EXPECT_EQ(ananow->vertices[0].x, 0.0f);  // the grabbed vertex: not here
  // Distance 10 gives the weight exp(-0.1) = 0.905, so x becomes 10 + 3.62 = 13.62.
  EXPECT_FLOAT_EQ(ananow->vertices[1].x, 10 + 4 * std::exp(-100 * pull_a * 10));
  EXPECT_FLOAT_EQ(ananow->vertices[2].x, 4 * std::exp(-100 * pull_a * 100));
  EXPECT_EQ(ananow->vertices[3].x, 1.0f);  // distance -1
  set_selection({2});
  pull_selected_by_edges(1, 0, 1);
  EXPECT_EQ(ananow->vertices[1].y, 0.0f);
  EXPECT_FLOAT_EQ(ananow->vertices[2].y, 100 + e1);
}

TEST_F(ViewTransforms, PushUsesTheRepulsionOnItsScope) {
  add_vertices({{10, 0, 0}, {0, 10, 0}});
  around_point_c = 1.0f;
  set_selection({1});
  aroundpoint_selected_p = 1;
  around_mouse(1, 0, 0);
  EXPECT_EQ(ananow->vertices[0].x, 10.0f);
  // The weight at distance 10 is exp(-0.1) = 0.905, and the push adds that share of the offset
  // from the mouse point: 10 + 9.05 = 19.05.
  const float w = std::exp(-0.001f * std::pow(10.0f, 2.0f));
  EXPECT_NEAR(ananow->vertices[1].y, 10 + 10 * w, 1e-4);
  aroundpoint_selected_p = 0;
  around_mouse(1, 0, 0);
  EXPECT_NEAR(ananow->vertices[0].x, 10 + 10 * w, 1e-4);
}

TEST_F(ViewTransforms, CentresOfGravity) {
  float c[3] = {7, 7, 7};
  EXPECT_EQ(mesh_CG(ananow, c), 0);
  EXPECT_EQ(c[0], 7.0f);  // untouched when empty
  add_vertices({{0, 0, 0}, {3, 6, 9}, {9, 9, 9}});
  EXPECT_EQ(mesh_CG(ananow, c), 3);
  EXPECT_FLOAT_EQ(c[0], 4.0f);
  // The order of the selection has no effect on the mean: z is (9 + 0) / 2.
  set_selection({1, 0});
  EXPECT_EQ(selected_CG(c), 2);
  EXPECT_FLOAT_EQ(c[2], 4.5f);
}

}  // namespace
