#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "mesh_compare.h"
#include "mesh_fixtures.h"
#include "mesh_test_support.h"
#include "modeller/mesh/divide.h"
#include "modeller/mesh/extrude.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/smooth_subdivide.h"
#include "subdivision_oracle.h"

using mesh_fixtures::kTetra;
using mesh_fixtures::kTetraPoints;
using mesh_fixtures::mesh_of;
using mesh_fixtures::points_of;
using mesh_test::expect_same_mesh;
using mesh_test::flags_of;
using mesh_test::LiveMeshTest;
using mesh_test::make_mesh;
using mesh_test::triangles_of;
using Tri = std::array<int, 3>;
using Pt = std::array<float, 3>;
using R = SubdivideResult;

namespace {

// Holds the part of a MeshEdge that the tests compare; the defaulted == lets whole vectors of
// edges be compared.
struct Edge {
  int ia, ib, tri0, tri1;
  bool operator==(const Edge&) const = default;
};

std::vector<Edge> edges_of(const Mesh* m) {
  std::vector<Edge> out;
  for (int i = 0; i < m->num_edges; i++)
    out.push_back({m->edges[i].ia, m->edges[i].ib, m->edges[i].tri0, m->edges[i].tri1});
  return out;
}

// GoogleTest prints failed comparisons with this. It sits in the namespace of Edge so that
// argument-dependent lookup finds it; otherwise the values would show as raw bytes.
std::ostream& operator<<(std::ostream& o, const Edge& e) {
  return o << "(" << e.ia << "," << e.ib << " t" << e.tri0 << "," << e.tri1 << ")";
}

}  // namespace

TEST(FlatDivision, OneTriangleAndTwoSharingAnEdge) {
  Mesh* m = mesh_of({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}, {{0, 1, 2}});
  ASSERT_EQ(divide_triangle_mesh(m), R::kDone);
  EXPECT_EQ(points_of(m),
            (std::vector<Pt>{{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}));
  EXPECT_EQ(triangles_of(m), (std::vector<Tri>{{3, 4, 5}, {0, 3, 5}, {3, 1, 4}, {4, 2, 5}}));
  EXPECT_EQ(flags_of(m), (std::vector<int>{0, 2, 2, 2}));
  delete_mesh(m);

  Mesh* two = mesh_of({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {2, 2, 0}}, {{0, 1, 2}, {2, 1, 3}});
  ASSERT_EQ(divide_triangle_mesh(two), R::kDone);
  EXPECT_EQ(two->num_vertices, 4 + 5);
  EXPECT_EQ(two->num_triangles, 8);
  EXPECT_EQ(triangles_of(two)[1], (Tri{5, 7, 8}));  // the midpoint of 1-2 is vertex 5
  delete_mesh(two);
}

TEST(FlatDivision, RefusesBeforeAddingAnything) {
  // One triangle: T 1, V 3, E 3.
  struct {
    int vcap, tcap, ecap;
    R code;
  } cases[] = {
      {100, 100, 10, R::kTooManyEdges},     // 3T + 2E = 9 >= 9
      {7, 100, 200, R::kTooManyVertices},   // V + E = 6 >= 6
      {100, 5, 200, R::kTooManyTriangles},  // 4T = 4 >= 4
      {100, 100, 3, R::kTooManyEdges},      // the edge list itself does not fit
      {100, 6, 11, R::kDone},
  };
  for (const auto& c : cases) {
    Mesh* m = mesh_of({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}, {{0, 1, 2}}, c.vcap, c.tcap, c.ecap);
    EXPECT_EQ(divide_triangle_mesh(m), c.code) << c.vcap << " " << c.tcap << " " << c.ecap;
    if (c.code != R::kDone) {
      EXPECT_EQ(m->num_vertices, 3);
      EXPECT_EQ(triangles_of(m), (std::vector<Tri>{{0, 1, 2}}));
    }
    delete_mesh(m);
  }
}

TEST(FlatDivision, DegenerateTrianglesThatOverrunTheVerticesAreRefused) {
  // Each (a, b, a) has two edges but makes three midpoints; the edge count
  // alone would let the division run past the vertex array.
  Mesh* m = mesh_of({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}},
                    {{0, 1, 0}, {2, 3, 2}, {4, 5, 4}}, 14);
  EXPECT_EQ(divide_triangle_mesh(m), R::kTooManyVertices);
  EXPECT_EQ(m->num_vertices, 6);
  EXPECT_EQ(triangles_of(m)[0], (Tri{0, 1, 0}));
  delete_mesh(m);
  Mesh* roomy = mesh_of({{0, 0, 0}, {1, 0, 0}}, {{0, 1, 0}});
  EXPECT_EQ(divide_triangle_mesh(roomy), R::kDone);
  EXPECT_EQ(triangles_of(roomy)[0], (Tri{2, 3, 4}));  // a-b and b-a: two midpoints
  delete_mesh(roomy);
}

TEST(FlatDivision, SameAsThePlainTableSearchOnRandomMeshes) {
  std::mt19937 rng(19);
  for (int round = 0; round < 30; round++) {
    Mesh* fast = make_mesh(2000, 2000, 4000);
    Mesh* plain = make_mesh(2000, 2000, 4000);
    // Copying the engine before the first fill gives both meshes the same random numbers, while
    // rng itself moves on for the next round.
    std::mt19937 copy = rng;
    mesh_oracle::fill_random(fast, rng, 8 + round % 10, 5 + round * 3);
    mesh_oracle::fill_random(plain, copy, 8 + round % 10, 5 + round * 3);
    EXPECT_EQ(divide_triangle_mesh(fast), subdivision_oracle::divide(plain));
    expect_same_mesh(fast, plain, "divide round " + std::to_string(round));
    delete_mesh(fast);
    delete_mesh(plain);
  }
}

TEST(SmoothSubdivision, TetrahedronGivesEveryVertexEdgeAndTriangle) {
  Mesh* m = mesh_of(kTetraPoints, kTetra);
  ASSERT_EQ(SmoothSubdivide(m, 1.0f, 0, 0), R::kDone);
  const std::vector<Pt> want = {
      {1.5f, 1.5f, 1.5f}, {3.5f, 1.5f, 1.5f}, {1.5f, 3.5f, 1.5f}, {1.5f, 1.5f, 3.5f}, {1, 3, 1},
      {3, 3, 1},          {3, 1, 1},          {3, 1, 3},          {1, 1, 3},          {1, 3, 3}};
  const std::vector<Pt> got = points_of(m);
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); i++)
    for (int k = 0; k < 3; k++) EXPECT_NEAR(got[i][k], want[i][k], 1e-5) << i;
  EXPECT_EQ(triangles_of(m), (std::vector<Tri>{{4, 5, 6},
                                               {0, 4, 6},
                                               {2, 5, 4},
                                               {1, 6, 5},
                                               {6, 7, 8},
                                               {0, 6, 8},
                                               {1, 7, 6},
                                               {3, 8, 7},
                                               {8, 9, 4},
                                               {0, 8, 4},
                                               {3, 9, 8},
                                               {2, 4, 9},
                                               {5, 9, 7},
                                               {1, 5, 7},
                                               {2, 9, 5},
                                               {3, 7, 9}}));
  EXPECT_EQ(flags_of(m), std::vector<int>(16, 0));
  EXPECT_EQ(edges_of(m),
            (std::vector<Edge>{{0, 4, 1, 9},  {2, 4, 2, 11},  {2, 5, 2, 14},  {1, 5, 3, 13},
                               {1, 6, 3, 6},  {0, 6, 1, 5},   {1, 7, 6, 13},  {3, 7, 7, 15},
                               {3, 8, 7, 10}, {0, 8, 5, 9},   {3, 9, 10, 15}, {2, 9, 11, 14},
                               {4, 6, 0, 1},  {5, 4, 0, 2},   {6, 5, 0, 3},   {6, 8, 4, 5},
                               {7, 6, 4, 6},  {8, 7, 4, 7},   {8, 4, 8, 9},   {9, 8, 8, 10},
                               {4, 9, 8, 11}, {5, 7, 12, 13}, {9, 5, 12, 14}, {7, 9, 12, 15}}));
  delete_mesh(m);
}

TEST(SmoothSubdivision, WeightsMarksAndLooseVertices) {
  // s = 0: old vertices stay, edge points are midpoints.
  Mesh* flat = mesh_of(kTetraPoints, kTetra);
  ASSERT_EQ(SmoothSubdivide(flat, 0.0f, 0, 0), R::kDone);
  EXPECT_EQ(points_of(flat)[1], (Pt{8, 0, 0}));
  EXPECT_EQ(points_of(flat)[4], (Pt{0, 4, 0}));  // edge 0-2
  delete_mesh(flat);

  // One triangle: each edge point is (3a + 3b + 2s c) / (2s + 6); a loose
  // vertex keeps its place.
  Mesh* one = mesh_of({{0, 0, 0}, {8, 0, 0}, {0, 8, 0}, {5, 5, 5}}, {{0, 1, 2}});
  ASSERT_EQ(SmoothSubdivide(one, 2.0f, 0, 0), R::kDone);
  const std::vector<Pt> p = points_of(one);
  EXPECT_EQ(p[3], (Pt{5, 5, 5}));
  EXPECT_NEAR(p[4][0], 24.0f / 10, 1e-6);  // edge 0-1, opposite corner 2
  EXPECT_NEAR(p[4][1], 32.0f / 10, 1e-6);
  delete_mesh(one);

  // Two adjacent marked vertices with averaging: their midpoint, both stay.
  Mesh* marked = mesh_of(kTetraPoints, kTetra);
  marked->vertices[0].flags = marked->vertices[2].flags = kVertexMarked;
  ASSERT_EQ(SmoothSubdivide(marked, 1.0f, 1, 0), R::kDone);
  const std::vector<Pt> q = points_of(marked);
  EXPECT_EQ(q[0], (Pt{0, 0, 0}));
  EXPECT_EQ(q[2], (Pt{0, 8, 0}));
  EXPECT_NEAR(q[4][1], 4, 1e-6);
  EXPECT_NEAR(q[4][0], 0, 1e-6);
  EXPECT_NEAR(q[5][0], 3, 1e-6);  // edge 2-1: the weights as usual
  delete_mesh(marked);
}

TEST(SmoothSubdivision, RefusalsAndTheThreeTriangleEdge) {
  struct {
    int vcap, tcap, ecap;
    R code;
  } cases[] = {{100, 100, 25, R::kTooManyEdges},
               {11, 100, 200, R::kTooManyVertices},
               {100, 17, 200, R::kTooManyTriangles},
               {100, 100, 5, R::kOddEdges}};  // no edge list
  for (const auto& c : cases) {
    Mesh* m = mesh_of(kTetraPoints, kTetra, c.vcap, c.tcap, c.ecap);
    EXPECT_EQ(SmoothSubdivide(m, 1, 0, 0), c.code) << c.vcap << " " << c.tcap << " " << c.ecap;
    EXPECT_EQ(m->num_vertices, 4);
    EXPECT_EQ(m->num_triangles, 4);
    delete_mesh(m);
  }
  Mesh* fin = mesh_of({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, -1, 0}},
                      {{0, 1, 2}, {1, 0, 3}, {0, 1, 4}});
  EXPECT_EQ(SmoothSubdivide(fin, 1, 0, 0), R::kOddEdges);
  EXPECT_EQ(fin->num_triangles, 3);
  EXPECT_EQ(SmoothSubdivide(fin, 1, 0, 1), R::kDone);
  EXPECT_EQ(fin->num_triangles, 12);
  delete_mesh(fin);
}

TEST(SmoothSubdivision, SameAsThePlainSearchesOnRandomMeshes) {
  std::mt19937 rng(5);
  for (int round = 0; round < 30; round++) {
    Mesh* fast = make_mesh(3000, 3000, 6000);
    Mesh* plain = make_mesh(3000, 3000, 6000);
    std::mt19937 copy = rng;
    mesh_oracle::fill_random(fast, rng, 6 + round % 12, 4 + round * 3);
    mesh_oracle::fill_random(plain, copy, 6 + round % 12, 4 + round * 3);
    // Marks every third vertex so that the averaging of the odd rounds has something to act on.
    for (int i = 0; i < fast->num_vertices; i += 3)
      fast->vertices[i].flags = plain->vertices[i].flags = kVertexMarked;
    const float s = 0.5f + round % 3;
    const int avg = round % 2;
    EXPECT_EQ(SmoothSubdivide(fast, s, avg, 1), subdivision_oracle::smooth(plain, s, avg, 1));
    const std::string what = "smooth round " + std::to_string(round);
    expect_same_mesh(fast, plain, what);
    EXPECT_EQ(edges_of(fast), edges_of(plain)) << what;
    delete_mesh(fast);
    delete_mesh(plain);
  }
}

namespace {

using Extrusion = LiveMeshTest;

// Every edge of a closed, consistently wound surface is run once each way.
bool consistently_closed(const Mesh* m) {
  // Counts directed edges, so a -> b and b -> a are separate keys. A count of 2 means two
  // triangles run the edge the same way; a missing reverse means a boundary. count() is asked
  // before at(), which throws on a missing key. A mesh without triangles passes.
  std::map<std::pair<int, int>, int> runs;
  for (const Tri& t : triangles_of(m))
    for (int k = 0; k < 3; k++) runs[{t[k], t[(k + 1) % 3]}]++;
  for (const auto& [e, n] : runs)
    if (n != 1 || runs.count({e.second, e.first}) != 1 || runs.at({e.second, e.first}) != 1)
      return false;
  return true;
}

// The triangle as listed or with its winding reversed (ia and ic swapped).
bool same_or_reversed(const Tri& got, const Tri& want) {
  // {0,1,2} also passes as {2,1,0}, but a rotated list such as {1,2,0} does not.
  return got == want || got == Tri{want[2], want[1], want[0]};
}

}  // namespace

TEST_F(Extrusion, ExtrudingOneTriangleMakesAClosedPrism) {
  add_vertices({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}});
  add_triangles({{0, 1, 2}});
  set_selection({0, 1, 2});
  EXPECT_EQ(extrude_selection(), ExtrudeResult::kExtruded);
  EXPECT_EQ(ananow->num_vertices, 6);
  EXPECT_EQ(points_of(ananow)[4], (Pt{10, 0, 0}));
  const std::vector<Tri> want = {{0, 1, 2}, {4, 3, 5}, {0, 1, 3}, {3, 4, 1},
                                 {1, 2, 4}, {4, 5, 2}, {2, 0, 5}, {5, 3, 0}};
  const std::vector<Tri> got = triangles_of(ananow);
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); i++) EXPECT_TRUE(same_or_reversed(got[i], want[i])) << i;
  EXPECT_TRUE(consistently_closed(ananow));
  EXPECT_EQ(selection(), (std::vector<int>{3, 4, 5}));
}

TEST_F(Extrusion, ExtrudingASheetTriangleAndABoundaryChain) {
  // A square of two triangles: triangle 0's edge 2-0 is inside the sheet.
  add_vertices({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
  add_triangles({{0, 1, 2}, {0, 2, 3}});
  set_selection({0, 1, 2});
  EXPECT_EQ(extrude_selection(), ExtrudeResult::kExtruded);
  EXPECT_EQ(ananow->num_vertices, 7);
  EXPECT_EQ(ananow->num_triangles, 2 + 1 + 4);

  // Two boundary vertices alone extrude a strip.
  use_live_mesh(100, 100, 200);
  add_vertices({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
  add_triangles({{0, 1, 2}, {0, 2, 3}});
  set_selection({1, 0});
  EXPECT_EQ(extrude_selection(), ExtrudeResult::kExtruded);
  EXPECT_EQ(ananow->num_vertices, 6);
  const std::vector<Tri> got = triangles_of(ananow);
  ASSERT_EQ(got.size(), 4u);
  EXPECT_TRUE(same_or_reversed(got[2], (Tri{0, 1, 5})));
  EXPECT_TRUE(same_or_reversed(got[3], (Tri{5, 4, 1})));
  EXPECT_EQ(selection(), (std::vector<int>{4, 5}));
}

TEST_F(Extrusion, ExtrudeRefusalsChangeNothing) {
  struct {
    const char* name;
    int vcap, tcap;
    std::vector<Tri> tris;
    std::vector<int> selected;
    ExtrudeResult result;
    bool busy;  // the busy pointer was on: the room for the copies and the cap was there
  } cases[] = {
      {"closed surface", 100, 100, kTetra, {0, 1, 2, 3}, ExtrudeResult::kNoSelectedBoundary, true},
      {"no boundary edge selected",
       100,
       100,
       {{0, 1, 2}, {0, 2, 3}},
       {0, 2},
       ExtrudeResult::kNoSelectedBoundary,
       true},
      {"no triangles", 100, 100, {}, {0, 1}, ExtrudeResult::kNoSelectedBoundary, true},
      {"copies do not fit", 7, 100, {{0, 1, 2}}, {0, 1, 2}, ExtrudeResult::kTooManyVertices, false},
      {"walls do not fit", 100, 8, {{0, 1, 2}}, {0, 1, 2}, ExtrudeResult::kTooManyTriangles, true},
      {"the cap does not fit",
       100,
       3,
       {{0, 1, 2}},
       {0, 1, 2},
       ExtrudeResult::kTooManyTriangles,
       false},
  };
  for (const auto& c : cases) {
    use_live_mesh(c.vcap, c.tcap, 200);
    add_vertices({{0, 0, 0}, {8, 0, 0}, {0, 8, 0}, {0, 0, 8}});
    for (const Tri& t : c.tris) new_triangle(ananow, t[0], t[1], t[2], 0);
    num_selected = 0;
    for (int v : c.selected) unusual[num_selected++] = v;
    hooks.rec.events.clear();
    EXPECT_EQ(extrude_selection(), c.result) << c.name;
    if (c.result == ExtrudeResult::kNoSelectedBoundary) {
      EXPECT_EQ(ananow->num_edges, 0) << c.name;
    }
    EXPECT_EQ(!hooks.rec.events.empty(), c.busy) << c.name;
    EXPECT_EQ(waiting, 0) << c.name;
    EXPECT_EQ(ananow->num_vertices, 4) << c.name;
    EXPECT_EQ(triangles_of(ananow), c.tris) << c.name;
    EXPECT_EQ(selection(), c.selected) << c.name;
  }
}
