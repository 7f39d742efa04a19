/*
 * Checks three ways of adding triangles: flat division at edge midpoints, smooth subdivision with
 * weighted points, and extrusion of selected vertices. Small meshes are compared with written-out
 * results, random ones with slower oracle versions that must agree in result code, order and
 * numbering. The command tests then run the same operations on the live mesh ananow and look at
 * alerts, refresh events, the selection and undotri.txt. The result codes differ between the two
 * operations: success is 0 for divide_triangle_mesh and 1 for SmoothSubdivide.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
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
#include "modeller/ui/modeller_ui.h"
#include "subdivision_oracle.h"

using mesh_fixtures::points_of;
using mesh_test::expect_same_mesh;
using mesh_test::flags_of;
using mesh_test::LiveMeshTest;
using mesh_test::make_mesh;
using mesh_test::ScratchFolder;
using mesh_test::triangles_of;
using Tri = std::array<int, 3>;
using Pt = std::array<float, 3>;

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

// The capacities are parameters because the refusal tests need arrays that are just too small. The
// caller releases the mesh.
Mesh* mesh_of(const std::vector<Pt>& pts, const std::vector<Tri>& tris, int vcap = 100,
              int tcap = 100, int ecap = 200) {
  Mesh* m = make_mesh(vcap, tcap, ecap);
  for (const Pt& p : pts) new_vertex(m, p[0], p[1], p[2], 0);
  for (const Tri& t : tris) new_triangle(m, t[0], t[1], t[2], 0);
  return m;
}

const std::vector<Pt> kTetraPoints = {{0, 0, 0}, {8, 0, 0}, {0, 8, 0}, {0, 0, 8}};
// Closed and consistently wound: 4 triangles and 6 edges, each run once in either direction.
// Splitting it therefore gives 4 + 6 = 10 vertices and 4 * 4 = 16 triangles.
const std::vector<Tri> kTetra = {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}};

}  // namespace

TEST(FlatDivision, OneTriangleAndTwoSharingAnEdge) {
  Mesh* m = mesh_of({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}, {{0, 1, 2}});
  ASSERT_EQ(divide_triangle_mesh(m), 0);
  EXPECT_EQ(points_of(m),
            (std::vector<Pt>{{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}));
  // Midpoints are appended in edge-list order: 0-1 gives 3, 1-2 gives 4, 2-0 gives 5. The middle
  // triangle takes the old slot and the three corner triangles are appended, with flag 2 instead
  // of 0.
  EXPECT_EQ(triangles_of(m), (std::vector<Tri>{{3, 4, 5}, {0, 3, 5}, {3, 1, 4}, {4, 2, 5}}));
  EXPECT_EQ(flags_of(m), (std::vector<int>{0, 2, 2, 2}));
  delete_mesh(m);

  Mesh* two = mesh_of({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {2, 2, 0}}, {{0, 1, 2}, {2, 1, 3}});
  ASSERT_EQ(divide_triangle_mesh(two), 0);
  EXPECT_EQ(two->num_vertices, 4 + 5);
  EXPECT_EQ(two->num_triangles, 8);
  // Slot 1 holds the middle triangle of {2,1,3}. Edges 0-1, 1-2, 2-0, 1-3 and 3-2 give vertices 4
  // to 8, the shared edge having one midpoint for both sides.
  EXPECT_EQ(triangles_of(two)[1], (Tri{5, 7, 8}));  // the midpoint of 1-2 is vertex 5
  delete_mesh(two);
}

TEST(FlatDivision, RefusesBeforeAddingAnything) {
  // One triangle: T 1, V 3, E 3.
  struct {
    int vcap, tcap, ecap, code;
  } cases[] = {
      {100, 100, 10, -3},  // 3T + 2E = 9 >= 9
      {7, 100, 200, -2},   // V + E = 6 >= 6
      {100, 5, 200, -1},   // 4T = 4 >= 4
      {100, 100, 3, -3},   // the edge list itself does not fit
      {100, 6, 11, 0},
  };
  // Each count must stay below capacity - 1. The last row is the tightest fit: 4 < 5 triangles and
  // 9 < 10 edges. Code -1 stands for triangles, -2 for vertices and -3 for edges.
  for (const auto& c : cases) {
    Mesh* m = mesh_of({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}}, {{0, 1, 2}}, c.vcap, c.tcap, c.ecap);
    EXPECT_EQ(divide_triangle_mesh(m), c.code) << c.vcap << " " << c.tcap << " " << c.ecap;
    if (c.code < 0) {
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
  // 6 vertices and 6 edges make 12, which is under the limit 14 - 1 = 13, but three midpoints for
  // each of three triangles make 6 + 9 = 15.
  EXPECT_EQ(divide_triangle_mesh(m), -2);
  EXPECT_EQ(m->num_vertices, 6);
  EXPECT_EQ(triangles_of(m)[0], (Tri{0, 1, 0}));
  delete_mesh(m);
  Mesh* roomy = mesh_of({{0, 0, 0}, {1, 0, 0}}, {{0, 1, 0}});
  EXPECT_EQ(divide_triangle_mesh(roomy), 0);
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
  ASSERT_EQ(SmoothSubdivide(m, 1.0f, 0, 0), 1);
  // With s = 1 an edge point takes 3/8 of each end and 1/8 of each opposite corner: edge 0-2 gets
  // y = 3/8 * 8 = 3 and x = z = 1/8 * 8 = 1. Old vertices keep 7/16 of their place and take 3/16
  // of each of three neighbours, so vertex 1 moves to x = 3.5.
  const std::vector<Pt> want = {
      {1.5f, 1.5f, 1.5f}, {3.5f, 1.5f, 1.5f}, {1.5f, 3.5f, 1.5f}, {1.5f, 1.5f, 3.5f}, {1, 3, 1},
      {3, 3, 1},          {3, 1, 1},          {3, 1, 3},          {1, 1, 3},          {1, 3, 3}};
  const std::vector<Pt> got = points_of(m);
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); i++)
    for (int k = 0; k < 3; k++) EXPECT_NEAR(got[i][k], want[i][k], 1e-5) << i;
  // Each old triangle gives four in a row, its middle one first, unlike the flat division, which
  // appends the corner triangles at the end.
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
  // The edge list already fits the new mesh: twelve halves of the old edges, then three inner
  // edges per old triangle, 2 * 6 + 3 * 4 = 24. The surface is closed, so both triangle fields are
  // filled.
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
  ASSERT_EQ(SmoothSubdivide(flat, 0.0f, 0, 0), 1);
  EXPECT_EQ(points_of(flat)[1], (Pt{8, 0, 0}));
  EXPECT_EQ(points_of(flat)[4], (Pt{0, 4, 0}));  // edge 0-2
  delete_mesh(flat);

  // One triangle: each edge point is (3a + 3b + 2s c) / (2s + 6); a loose
  // vertex keeps its place.
  Mesh* one = mesh_of({{0, 0, 0}, {8, 0, 0}, {0, 8, 0}, {5, 5, 5}}, {{0, 1, 2}});
  ASSERT_EQ(SmoothSubdivide(one, 2.0f, 0, 0), 1);
  const std::vector<Pt> p = points_of(one);
  EXPECT_EQ(p[3], (Pt{5, 5, 5}));
  // (3 * 0 + 3 * 8 + 4 * 0) / 10 in x, and 4 * 8 / 10 in y. The loose vertex is number 3, so the
  // edge points start at 4.
  EXPECT_NEAR(p[4][0], 24.0f / 10, 1e-6);  // edge 0-1, opposite corner 2
  EXPECT_NEAR(p[4][1], 32.0f / 10, 1e-6);
  delete_mesh(one);

  // Two adjacent marked vertices with averaging: their midpoint, both stay.
  Mesh* marked = mesh_of(kTetraPoints, kTetra);
  // With the third argument 1, an edge between two marked vertices gets its plain midpoint and the
  // marked ends don't move. Without it, edge 0-2 would give (1, 3, 1) as in the test above.
  marked->vertices[0].flags = marked->vertices[2].flags = kVertexMarked;
  ASSERT_EQ(SmoothSubdivide(marked, 1.0f, 1, 0), 1);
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
    int vcap, tcap, ecap, code;
  } cases[] = {{100, 100, 25, -3}, {11, 100, 200, -2}, {100, 17, 200, -1}, {100, 100, 5, 0}};
  // The tetrahedron would need 24 edges, 10 vertices and 16 triangles, each exactly capacity - 1
  // in the first three rows. In the last row the list of its 6 edges doesn't fit, which gives 0
  // here and not the -3 of the flat division.
  for (const auto& c : cases) {
    Mesh* m = mesh_of(kTetraPoints, kTetra, c.vcap, c.tcap, c.ecap);
    EXPECT_EQ(SmoothSubdivide(m, 1, 0, 0), c.code) << c.vcap << " " << c.tcap << " " << c.ecap;
    EXPECT_EQ(m->num_vertices, 4);
    EXPECT_EQ(m->num_triangles, 4);
    delete_mesh(m);
  }
  Mesh* fin = mesh_of({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, -1, 0}},
                      {{0, 1, 2}, {1, 0, 3}, {0, 1, 4}});
  // Edge 0-1 lies in three triangles, and an edge has fields for two. The call refuses with 0
  // unless the last argument is 1.
  EXPECT_EQ(SmoothSubdivide(fin, 1, 0, 0), 0);
  EXPECT_EQ(fin->num_triangles, 3);
  EXPECT_EQ(SmoothSubdivide(fin, 1, 0, 1), 1);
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

class SubdivisionCommands : public LiveMeshTest {
 protected:
  ScratchFolder folder;
  // Gathers the first line of each recorded alert, so a test can check the texts and their order
  // at once.
  std::vector<std::string> alert_texts() const {
    std::vector<std::string> out;
    for (const auto& a : hooks.rec.alerts) out.push_back(a.s1);
    return out;
  }
  bool saw(const std::string& event) const {
    for (const auto& e : hooks.rec.events)
      if (e == event) return true;
    return false;
  }
};

}  // namespace

TEST_F(SubdivisionCommands, DivideRefusalsShowTheirAlerts) {
  use_live_mesh(7, 100, 200);  // V + E = 6 >= 6: -2
  add_vertices({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}});
  add_triangles({{0, 1, 2}});
  divide_live_mesh(0);
  EXPECT_EQ(alert_texts(), (std::vector<std::string>{"MAX POINTS: 500.000"}));

  use_live_mesh(100, 5, 200);  // 4 T0 >= capacity - 1, before the division
  add_vertices({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}});
  add_triangles({{0, 1, 2}});
  hooks.rec.alerts.clear();
  hooks.rec.events.clear();
  divide_live_mesh(0);
  EXPECT_EQ(alert_texts(), (std::vector<std::string>{"MAX SHAPES: 500.000"}));
  EXPECT_FALSE(saw("showalltheitems"));  // no reload
  EXPECT_EQ(ananow->num_vertices, 3);

  use_live_mesh(100, 100, 10);
  add_vertices({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}});
  add_triangles({{0, 1, 2}});
  hooks.rec.alerts.clear();
  divide_live_mesh(0);
  EXPECT_EQ(alert_texts(), (std::vector<std::string>{"MAX LINES: 1000000"}));
}

TEST_F(SubdivisionCommands, DivideReadsTheUndoFileBackOnlyAfterItsOwnSave) {
  // Describes another mesh with three vertices, so reading it by mistake would change the count
  // from 4 and reset the pose.
  const std::string stale = "vertices:\n9 9 9\n8 8 8\n7 7 7\ntriangles:\n0 1 2\n";
  // (a) loose vertices only, filling the vertices: nothing is saved, the
  // stale file stays unread.
  use_live_mesh(5, 100, 200);
  add_vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
  ScratchFolder::write("undotri.txt", stale);
  ananow->x = 77;
  // 4 vertices and no edges reach 5 - 1, so the division is refused although there is no triangle
  // to split.
  divide_live_mesh(0);
  EXPECT_EQ(alert_texts(), (std::vector<std::string>{"MAX POINTS: 500.000"}));
  EXPECT_EQ(ananow->num_vertices, 4);
  EXPECT_EQ(ananow->vertices[3].x, 1.0f);
  EXPECT_EQ(ananow->x, 77.0f);
  EXPECT_EQ(ScratchFolder::read("undotri.txt"), stale);

  // (b) the save fails (the name is a folder): nothing is read.
  std::filesystem::remove("undotri.txt");
  std::filesystem::create_directory("undotri.txt");
  use_live_mesh(7, 100, 200);
  add_vertices({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}});
  add_triangles({{0, 1, 2}});
  set_selection({2});
  // Neither a moved pose nor the selection is what a load would leave untouched by chance: x = 77
  // after the call shows that no file was read.
  ananow->x = 77;
  divide_live_mesh(0);
  EXPECT_EQ(ananow->x, 77.0f);
  EXPECT_EQ(selection(), (std::vector<int>{2}));
  EXPECT_EQ(triangles_of(ananow), (std::vector<Tri>{{0, 1, 2}}));

  // (c) a good save is read back: the pose is reset, the mesh the same.
  std::filesystem::remove("undotri.txt");
  hooks.rec.events.clear();
  // The capacity is still 7, so the division is refused again, this time after a save that worked.
  divide_live_mesh(0);
  EXPECT_EQ(ananow->x, Initial_v[0]);
  EXPECT_EQ(triangles_of(ananow), (std::vector<Tri>{{0, 1, 2}}));
  EXPECT_EQ(selection(), (std::vector<int>{2}));
  EXPECT_TRUE(saw("showalltheitems"));
}

TEST_F(SubdivisionCommands, DivideAndSmoothOfTheWholeMeshRefresh) {
  add_vertices({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}});
  add_triangles({{0, 1, 2}});
  divide_live_mesh(0);
  EXPECT_EQ(ananow->num_triangles, 4);
  EXPECT_TRUE(ScratchFolder::exists("undotri.txt"));
  EXPECT_TRUE(saw("update_numbers"));
  EXPECT_TRUE(saw("redraw_3d_pane"));
  hooks.rec.events.clear();
  smooth_live_mesh(1, 0, 0);
  // Both operations make four triangles of one: 1 becomes 4, then 16.
  EXPECT_EQ(ananow->num_triangles, 16);
  EXPECT_TRUE(saw("redraw_constructions"));
  EXPECT_TRUE(hooks.rec.alerts.empty());
}

TEST_F(SubdivisionCommands, SmoothAsksBeforeAThreeTriangleEdge) {
  add_vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, -1, 0}});
  add_triangles({{0, 1, 2}, {1, 0, 3}, {0, 1, 4}});
  // Static, so the captureless lambda below can read it without a capture. The lambda replaces the
  // recording hook and must record the alert itself.
  static int answer;
  modeller_hooks.alert = [](const char* s1, const char* s2, const char*, const char* b1,
                            const char* b2, int, int) {
    mesh_test::recorder()->alerts.push_back({s1, s2 ? s2 : "", "", b1, 0});
    mesh_test::recorder()->events.push_back(std::string("alert ") + (b2 ? b2 : ""));
    return answer;
  };
  answer = 2;  // "back"
  smooth_live_mesh(1, 0, 0);
  EXPECT_EQ(ananow->num_triangles, 3);
  ASSERT_EQ(hooks.rec.alerts.size(), 1u);
  EXPECT_EQ(hooks.rec.alerts[0].s1, "Sure try this now?");
  EXPECT_EQ(hooks.rec.alerts[0].s2, "Attend");
  EXPECT_FALSE(saw("redraw_constructions"));
  answer = 1;  // "ON"
  // The refused run left three triangles, so this one starts from the same mesh and makes 3 * 4 =
  // 12.
  smooth_live_mesh(1, 0, 0);
  EXPECT_EQ(ananow->num_triangles, 12);
  EXPECT_TRUE(saw("redraw_constructions"));
}

TEST_F(SubdivisionCommands, SmoothRefusalsKeepTheirOwnTexts) {
  use_live_mesh(100, 100, 25);
  add_vertices({{0, 0, 0}, {8, 0, 0}, {0, 8, 0}, {0, 0, 8}});
  add_triangles({{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}});
  smooth_live_mesh(1, 0, 0);
  use_live_mesh(11, 100, 200);
  add_vertices({{0, 0, 0}, {8, 0, 0}, {0, 8, 0}, {0, 0, 8}});
  add_triangles({{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}});
  smooth_live_mesh(1, 0, 0);
  use_live_mesh(100, 17, 200);
  add_vertices({{0, 0, 0}, {8, 0, 0}, {0, 8, 0}, {0, 0, 8}});
  add_triangles({{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}});
  smooth_live_mesh(1, 0, 0);
  // Alerts are not cleared between the three runs, so the list also shows which limit each one
  // met. The line limit is written with dots here and without them by the flat division.
  EXPECT_EQ(alert_texts(), (std::vector<std::string>{"MAX LINES: 1.000.000", "MAX POINTS: 500.000",
                                                     "MAX SHAPES: 500.000"}));
  EXPECT_EQ(ananow->num_triangles, 4);
}

namespace {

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

TEST_F(SubdivisionCommands, ExtrudingOneTriangleMakesAClosedPrism) {
  add_vertices({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}});
  add_triangles({{0, 1, 2}});
  set_selection({0, 1, 2});
  set_mouse_mode_flat(3);
  do_extrude_selected();
  EXPECT_EQ(ananow->num_vertices, 6);
  // The copies lie on top of their originals: 4 has the place of 1.
  EXPECT_EQ(points_of(ananow)[4], (Pt{10, 0, 0}));
  // The old triangle, the cap on the copies, then two wall triangles for each of three edges: 1 +
  // 1 + 6 = 8. Winding may come out either way, so consistently_closed checks that they all agree.
  const std::vector<Tri> want = {{0, 1, 2}, {4, 3, 5}, {0, 1, 3}, {3, 4, 1},
                                 {1, 2, 4}, {4, 5, 2}, {2, 0, 5}, {5, 3, 0}};
  const std::vector<Tri> got = triangles_of(ananow);
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); i++) EXPECT_TRUE(same_or_reversed(got[i], want[i])) << i;
  EXPECT_TRUE(consistently_closed(ananow));
  EXPECT_EQ(selection(), (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(mouse_mode_flat, 17);
  EXPECT_TRUE(saw("showalltheitems"));
  EXPECT_FALSE(ScratchFolder::exists("undotri.txt"));
}

TEST_F(SubdivisionCommands, ExtrudingASheetTriangleAndABoundaryChain) {
  // A square of two triangles: triangle 0's edge 2-0 is inside the sheet.
  add_vertices({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
  add_triangles({{0, 1, 2}, {0, 2, 3}});
  set_selection({0, 1, 2});
  EXPECT_EQ(extrude_selection(), 1);
  EXPECT_EQ(ananow->num_vertices, 7);
  // Two old triangles, one cap, and two walls on each of the boundary edges 0-1 and 1-2; the inner
  // edge 2-0 gets none.
  EXPECT_EQ(ananow->num_triangles, 2 + 1 + 4);

  // Two boundary vertices alone extrude a strip.
  use_live_mesh(100, 100, 200);
  add_vertices({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
  add_triangles({{0, 1, 2}, {0, 2, 3}});
  set_selection({1, 0});
  EXPECT_EQ(extrude_selection(), 1);
  EXPECT_EQ(ananow->num_vertices, 6);
  const std::vector<Tri> got = triangles_of(ananow);
  ASSERT_EQ(got.size(), 4u);
  // Copies follow selection order, so 4 is the copy of 1 and 5 that of 0. Edge 0-1 gets its two
  // walls, and as no whole triangle is selected there is no cap.
  EXPECT_TRUE(same_or_reversed(got[2], (Tri{0, 1, 5})));
  EXPECT_TRUE(same_or_reversed(got[3], (Tri{5, 4, 1})));
  EXPECT_EQ(selection(), (std::vector<int>{4, 5}));
}

TEST_F(SubdivisionCommands, ExtrudeRefusalsChangeNothing) {
  struct {
    const char* name;
    int vcap, tcap;
    std::vector<Tri> tris;
    std::vector<int> selected;
    std::string alert;
  } cases[] = {
      {"closed surface", 100, 100, kTetra, {0, 1, 2, 3}, "Pls attend: extrude"},
      {"no boundary edge selected",
       100,
       100,
       {{0, 1, 2}, {0, 2, 3}},
       {0, 2},
       "Pls attend: extrude"},
      {"no triangles", 100, 100, {}, {0, 1}, "Pls attend: extrude"},
      {"copies do not fit", 7, 100, {{0, 1, 2}}, {0, 1, 2}, "MAX POINTS: 500.000"},
      {"walls do not fit", 100, 8, {{0, 1, 2}}, {0, 1, 2}, "MAX SHAPES: 500.000"},
      {"the cap does not fit", 100, 3, {{0, 1, 2}}, {0, 1, 2}, "MAX SHAPES: 500.000"},
  };
  // One triangle fully extruded needs 4 + 3 = 7 vertices, where 7 slots hold 6, and 1 + 1 + 6 = 8
  // triangles, where 8 slots hold 7.
  for (const auto& c : cases) {
    use_live_mesh(c.vcap, c.tcap, 200);
    add_vertices({{0, 0, 0}, {8, 0, 0}, {0, 8, 0}, {0, 0, 8}});
    for (const Tri& t : c.tris) new_triangle(ananow, t[0], t[1], t[2], 0);
    num_selected = 0;
    for (int v : c.selected) unusual[num_selected++] = v;
    hooks.rec.alerts.clear();
    EXPECT_EQ(extrude_selection(), 0) << c.name;
    ASSERT_EQ(hooks.rec.alerts.size(), 1u) << c.name;
    EXPECT_EQ(hooks.rec.alerts[0].s1, c.alert) << c.name;
    if (c.alert == "Pls attend: extrude") {
      EXPECT_EQ(hooks.rec.alerts[0].s2, "needs selected boundary");
      EXPECT_EQ(ananow->num_edges, 0) << c.name;
    }
    EXPECT_EQ(ananow->num_vertices, 4) << c.name;
    EXPECT_EQ(triangles_of(ananow), c.tris) << c.name;
    EXPECT_EQ(selection(), c.selected) << c.name;
  }
}

// The component forms work on a copy of the component of the first selected
// vertex and put it back after the other vertices: the result is the other
// component renumbered, then the worked-on component as the whole-mesh form
// makes it of that component alone.
TEST_F(SubdivisionCommands, ComponentFormsWorkOnTheFirstSelectedVertexsComponent) {
  // A lone triangle (0..2) and a tetrahedron (3..6); vertex 4 selected.
  const std::vector<Pt> tri = {{20, 0, 0}, {22, 0, 0}, {20, 2, 0}};
  // Run anew for each form, as both change the live mesh. The first entry, 4, picks the
  // tetrahedron; entry 0 lies in the lone triangle and does not bring it in.
  const auto build = [&] {
    use_live_mesh(100, 100, 200);
    for (const Pt& p : tri) new_vertex(ananow, p[0], p[1], p[2], 0);
    for (const Pt& p : kTetraPoints) new_vertex(ananow, p[0], p[1], p[2], 0);
    new_triangle(ananow, 0, 1, 2, 0);
    for (const Tri& t : kTetra) new_triangle(ananow, t[0] + 3, t[1] + 3, t[2] + 3, 0);
    set_selection({4, 0});
  };
  // Captureless lambdas convert to these plain function pointers, so one loop can check both
  // commands against their whole-mesh form.
  struct Form {
    const char* name;
    void (*whole)(Mesh*);
    void (*component)();
  } forms[] = {
      {"divide", [](Mesh* m) { divide_triangle_mesh(m); }, [] { divide_live_mesh(1); }},
      {"smooth", [](Mesh* m) { SmoothSubdivide(m, 1.0f, 0, 0); },
       [] { smooth_live_mesh(1.0f, 0, 1); }},
  };
  for (const Form& f : forms) {
    SCOPED_TRACE(f.name);
    Mesh* alone = mesh_of(kTetraPoints, kTetra);
    f.whole(alone);
    build();
    f.component();
    // The split tetrahedron has 10 vertices and 16 triangles, so 13 and 17 are expected here.
    ASSERT_EQ(ananow->num_vertices, 3 + alone->num_vertices);
    ASSERT_EQ(ananow->num_triangles, 1 + alone->num_triangles);
    for (int i = 0; i < 3; i++) {
      EXPECT_EQ(ananow->vertices[i].x, tri[i][0]);
      EXPECT_EQ(ananow->vertices[i].y, tri[i][1]);
    }
    EXPECT_EQ(triangles_of(ananow)[0], (Tri{0, 1, 2}));
    for (int i = 0; i < alone->num_vertices; i++) {
      EXPECT_EQ(ananow->vertices[3 + i].x, alone->vertices[i].x) << i;
      EXPECT_EQ(ananow->vertices[3 + i].y, alone->vertices[i].y) << i;
      EXPECT_EQ(ananow->vertices[3 + i].z, alone->vertices[i].z) << i;
    }
    for (int i = 0; i < alone->num_triangles; i++) {
      const MeshTriangle& t = ananow->triangles[1 + i];
      const MeshTriangle& a = alone->triangles[i];
      EXPECT_EQ((Tri{t.ia, t.ib, t.ic}), (Tri{a.ia + 3, a.ib + 3, a.ic + 3})) << i;
    }
    // The component's own vertices (divide: as many as were selected).
    const int reselected = std::string(f.name) == "divide" ? 2 : 4;
    // Numbers start at 3, after the lone triangle: divide ends with {3, 4}, smooth with {3, 4, 5,
    // 6}.
    std::vector<int> want;
    for (int i = 0; i < reselected; i++) want.push_back(3 + i);
    EXPECT_EQ(selection(), want);
    delete_mesh(alone);
  }

  // Nothing selected: nothing changes.
  build();
  set_selection({});
  divide_live_mesh(1);
  smooth_live_mesh(1.0f, 0, 1);
  EXPECT_EQ(ananow->num_vertices, 7);
  EXPECT_EQ(ananow->num_triangles, 5);
}
