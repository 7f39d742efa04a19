/*
 * Checks the mesh arrays and the basic calls on them: creation, appends, searches, deletions, the
 * edge list, joining two meshes and the vector helpers. Arrays have a fixed capacity of which one
 * slot stays unused, and much of the testing is about what happens at that limit: vertex and
 * triangle appends end the program through the fatal stops, while edge appends and joins return a
 * negative code. The recording hooks turn the end of the program into a ProgramEnded exception and
 * list the screen calls, so their order can be compared.
 */
#include "modeller/mesh/mesh_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "mesh_test_support.h"
#include "modeller/mesh/fatal_stops.h"

using mesh_test::LiveMeshTest;
using mesh_test::ProgramEnded;
using mesh_test::RecordingHooks;
using mesh_test::triangles_of;
using Tri = std::array<int, 3>;
using Tris = std::vector<Tri>;

// GoogleTest does not allow TEST and TEST_F in one suite, so the tests that need the live mesh
// have this name and those without a fixture use MeshStore.
class MeshStoreTest : public LiveMeshTest {};

TEST(MeshStore, NewMeshHasItsCapacitiesAndPose) {
  Mesh* m = new_mesh(mesh_vtx_alloc_size, mesh_showgame_alloc_size, mesh_edge_alloc_size,
                     Initial_v[0], Initial_v[1], Initial_v[2], 1, 2, 3, 4, 5, 6, 7, Initial_scale);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->vertex_capacity, 50000);
  EXPECT_EQ(m->triangle_capacity, 50000);
  EXPECT_EQ(m->edge_capacity, 100000);
  EXPECT_EQ(m->num_vertices + m->num_triangles + m->num_edges, 0);
  EXPECT_FLOAT_EQ(m->z, 400.0f);
  EXPECT_FLOAT_EQ(m->rx, 1.0f);
  EXPECT_FLOAT_EQ(m->drz, 7.0f);
  EXPECT_FLOAT_EQ(m->scale, 1.5f);
  EXPECT_NE(m->vertices, nullptr);
  EXPECT_NE(m->view_vertices, nullptr);
  EXPECT_NE(m->triangles, nullptr);
  EXPECT_NE(m->view_triangles, nullptr);
  EXPECT_NE(m->edges, nullptr);
  // Every slot is usable up to the capacity.
  m->view_triangles[49999].ia = 1;
  m->edges[99999].ia = 1;
  delete_mesh(m);
}

TEST_F(MeshStoreTest, LiveMeshHoldsAtMost49999VerticesAndTriangles) {
  use_live_mesh(mesh_vtx_alloc_size, mesh_showgame_alloc_size, mesh_edge_alloc_size);
  // Capacity 50000 takes indexes 0 to 49998, and the next append ends the program. As the hook
  // throws instead of exiting, the test can go on and see that the counts have not moved.
  for (int i = 0; i < 49999; i++) EXPECT_EQ(new_vertex(ananow, 1, 2, 3, 0), i);
  for (int i = 0; i < 49999; i++) EXPECT_EQ(new_triangle(ananow, 0, 1, 2, 0), i);
  testing::internal::CaptureStdout();
  EXPECT_THROW(new_vertex(ananow, 1, 2, 3, 0), ProgramEnded);
  EXPECT_THROW(new_triangle(ananow, 0, 1, 2, 0), ProgramEnded);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "\n??? vertex space\nPls check this.\n\n??? triangle space!\nPls check this.\n");
  EXPECT_EQ(ananow->num_vertices, 49999);
  EXPECT_EQ(ananow->num_triangles, 49999);
}

TEST_F(MeshStoreTest, FullArraysStopWithTheirAlertInGraphicsMode) {
  // Capacities 3 and 2 hold two vertices and one triangle, so the three appends below fill both
  // arrays.
  use_live_mesh(3, 2, 2);
  hooks.rec.graphics = true;
  new_vertex(ananow, 0, 0, 0, 0);
  new_vertex(ananow, 0, 0, 0, 0);
  new_triangle(ananow, 0, 1, 0, 0);
  struct Case {
    std::function<void()> append;
    const char* text;
  } cases[] = {{[] { new_vertex(ananow, 0, 0, 0, 0); }, "??? vertex space"},
               {[] { new_triangle(ananow, 0, 1, 1, 0); }, "??? triangle space!"}};
  for (const Case& c : cases) {
    hooks.rec.events.clear();
    hooks.rec.alerts.clear();
    testing::internal::CaptureStdout();
    try {
      c.append();
      // Reports an append that returns normally; the catch block would then not run and the status
      // would go unchecked.
      ADD_FAILURE() << "no fatal stop for " << c.text;
    } catch (const ProgramEnded& end) {
      EXPECT_EQ(end.status, 1);
    }
    // With a screen, stdout gets the message alone; the request to check goes into the alert's
    // third line.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string("\n") + c.text + "\n");
    ASSERT_EQ(hooks.rec.alerts.size(), 1u);
    EXPECT_EQ(hooks.rec.alerts[0].s1, c.text);
    EXPECT_EQ(hooks.rec.alerts[0].s2, "(null)");
    EXPECT_EQ(hooks.rec.alerts[0].s3, "Pls check this.");
    EXPECT_EQ(hooks.rec.alerts[0].b1, "ok");
    EXPECT_EQ(hooks.rec.alerts[0].c1, 13);
    // The alert comes while graphics mode is still on; text mode and the end of the program follow
    // it.
    EXPECT_EQ(hooks.rec.events, (std::vector<std::string>{"alert", "text_mode", "program_end"}));
  }
  EXPECT_EQ(ananow->num_vertices, 2);
  EXPECT_EQ(ananow->num_triangles, 1);
}

TEST(MeshFatalStops, SwitchTheBusyPointerOffBeforeTheAlert) {
  RecordingHooks hooks;
  hooks.rec.graphics = true;
  waiting_call();
  // Drops the events of waiting_call itself, so the list below holds just what the stop does.
  hooks.rec.events.clear();
  testing::internal::CaptureStdout();
  EXPECT_THROW(reqfree("volk.dat", "second"), ProgramEnded);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\nvolk.dat\nsecond\n");
  EXPECT_EQ(hooks.rec.events, (std::vector<std::string>{"remove_timer", "set_sprite", "alert",
                                                        "text_mode", "program_end"}));
  EXPECT_EQ(waiting, 0);
  EXPECT_EQ(hooks.rec.alerts[0].s2, "second");
}

TEST(MeshFatalStops, InTextModeTheAlertLinesArePrinted) {
  RecordingHooks hooks;
  testing::internal::CaptureStdout();
  // A null second argument is replaced by the fixed request line, whereas "second" above was
  // printed in its place.
  EXPECT_THROW(reqfree("??? vertex space", nullptr), ProgramEnded);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\n??? vertex space\nPls check this.\n");
  testing::internal::CaptureStdout();
  EXPECT_THROW(reqfree2(), ProgramEnded);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "This is a big game platform\nwhich requires a big PC\nPls attend to RAM.\n");
  EXPECT_TRUE(hooks.rec.alerts.empty());
}

TEST(MeshFatalStops, OutOfMemoryStopShowsItsAlertAndPrintsNothing) {
  RecordingHooks hooks;
  hooks.rec.graphics = true;
  testing::internal::CaptureStdout();
  try {
    reqfree2();
  } catch (const ProgramEnded& end) {
    EXPECT_EQ(end.status, 1);
  }
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  ASSERT_EQ(hooks.rec.alerts.size(), 1u);
  const auto& a = hooks.rec.alerts[0];
  EXPECT_EQ(a.s1, "This is a big game platform");
  EXPECT_EQ(a.s2, "which requires a big PC");
  EXPECT_EQ(a.s3, "Pls attend to RAM.");
  EXPECT_EQ(a.b1, "Tks");
  EXPECT_EQ(a.c1, 13);
}

// EXPECT_EXIT runs the call in a child process, so the real exit ends that child and not the test
// run. The empty pattern accepts any stderr output; the status is what is checked.
TEST(MeshFatalStopsDeathTest, TheProgramEndsWithStatusOne) {
  // The default hooks: no screen, so the lines go to stdout, then exit(1).
  EXPECT_EXIT(reqfree("??? triangle space!", nullptr), testing::ExitedWithCode(1), "");
  EXPECT_EXIT(reqfree2(), testing::ExitedWithCode(1), "");
}

TEST_F(MeshStoreTest, EdgeAppendIsRefusedWhenFull) {
  use_live_mesh(10, 10, 3);
  // Capacity 3 holds two edges, and the third append returns -1 instead of ending the program. A
  // new edge has no triangles yet, so tri0 and tri1 start at -1; the last argument lands in aux.
  EXPECT_EQ(new_edge(ananow, 0, 1, 7), 0);
  EXPECT_EQ(new_edge(ananow, 1, 2, 0), 1);
  EXPECT_EQ(new_edge(ananow, 2, 3, 0), -1);
  EXPECT_EQ(ananow->num_edges, 2);
  const MeshEdge& e = ananow->edges[0];
  EXPECT_EQ((std::array<int, 6>{e.ia, e.ib, e.tri0, e.tri1, e.aux, e.aux2}),
            (std::array<int, 6>{0, 1, -1, -1, 7, -1}));
}

TEST_F(MeshStoreTest, SearchesFindTheLowestIndex) {
  add_vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
  add_triangles({{0, 2, 1}, {1, 2, 3}, {2, 0, 1}});
  struct {
    int a, b, c, expected;
  } finds[] = {{0, 1, 2, 0}, {2, 0, 1, 0}, {1, 0, 2, 0}, {3, 2, 1, 1}, {0, 1, 3, -1}};
  // Corner order doesn't count: 2, 0, 1 is how triangle 2 is written, yet triangle 0 has the same
  // corners and comes first.
  for (const auto& f : finds)
    EXPECT_EQ(find_triangle_in_mesh(ananow, f.a, f.b, f.c), f.expected) << f.a << f.b << f.c;

  const MeshTriangle& t = ananow->triangles[1];  // 1 -> 2 -> 3
  // 1 means the edge is run in the triangle's own direction, including the closing step 3 -> 1; -1
  // means against it, and 0 that the triangle has no such edge.
  EXPECT_EQ(find_edge_in_triangle(&t, 1, 2), 1);
  EXPECT_EQ(find_edge_in_triangle(&t, 3, 1), 1);
  EXPECT_EQ(find_edge_in_triangle(&t, 2, 1), -1);
  EXPECT_EQ(find_edge_in_triangle(&t, 1, 0), 0);

  EXPECT_EQ(triangle_has_vertex_p(ananow, 1, 3), 1);
  EXPECT_EQ(triangle_has_vertex_p(ananow, 0, 3), 0);
  EXPECT_EQ(vertex_used_p(ananow, 3), 1);
  new_vertex(ananow, 5, 5, 5, 0);
  EXPECT_EQ(vertex_used_p(ananow, 4), 0);

  new_edge(ananow, 1, 2, 0);
  new_edge(ananow, 2, 1, 0);
  // Starts at 5 so that a missing write would show. Edge 1 is exactly 2 -> 1, but edge 0 joins the
  // same vertices and is found first, so the direction is -1.
  int direction = 5;
  EXPECT_EQ(find_edge_in_meshedges(ananow, 2, 1, &direction), 0);
  EXPECT_EQ(direction, -1);
  EXPECT_EQ(find_edge_in_meshedges(ananow, 1, 2, &direction), 0);
  EXPECT_EQ(direction, 1);
  EXPECT_EQ(find_edge_in_meshedges(ananow, 0, 3, &direction), -1);
  EXPECT_EQ(direction, 0);
}

TEST_F(MeshStoreTest, MeshExtent) {
  // The 9s show that an empty mesh still writes all six results, as zeros. The order is three
  // maxima, then three minima.
  float e[6] = {9, 9, 9, 9, 9, 9};
  get_mesh_extent(ananow, &e[0], &e[1], &e[2], &e[3], &e[4], &e[5]);
  EXPECT_EQ(std::vector<float>(e, e + 6), std::vector<float>(6, 0.0f));
  add_vertices({{1, -2, 3}, {-4, 5, 0.5f}, {2, 0, -6}});
  get_mesh_extent(ananow, &e[0], &e[1], &e[2], &e[3], &e[4], &e[5]);
  EXPECT_EQ(std::vector<float>(e, e + 6), (std::vector<float>{2, 5, 3, -4, -2, -6}));
}

TEST_F(MeshStoreTest, DeletionsShiftDownAndRenumber) {
  add_vertices({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
  add_triangles({{0, 1, 2}, {1, 3, 4}, {2, 3, 4}});
  // Triangles at vertex 2 go with it, and higher indexes fall by one: {1,3,4} becomes {1,2,3}. The
  // result is the number of vertices left, so an index out of range gives 4 again.
  EXPECT_EQ(delete_vertex(ananow, 2), 4);
  EXPECT_EQ(triangles_of(ananow), (Tris{{1, 2, 3}}));
  EXPECT_FLOAT_EQ(ananow->vertices[2].x, 3.0f);
  EXPECT_FLOAT_EQ(ananow->vertices[3].x, 4.0f);
  EXPECT_EQ(delete_vertex(ananow, 9), 4);  // no such vertex: nothing changes

  add_triangles({{0, 1, 3}, {0, 2, 3}});
  EXPECT_EQ(delete_triangle(ananow, 1), 2);
  EXPECT_EQ(triangles_of(ananow), (Tris{{1, 2, 3}, {0, 2, 3}}));
  EXPECT_EQ(delete_triangle(ananow, 2), 2);
}

TEST_F(MeshStoreTest, RemoveDuplicateTrianglesKeepsTheFirstOfEach) {
  add_vertices({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
  new_triangle(ananow, 0, 1, 2, 0);
  new_triangle(ananow, 2, 1, 0, 1);
  new_triangle(ananow, 1, 2, 0, 1);
  new_triangle(ananow, 3, 3, 4, 0);
  new_triangle(ananow, 4, 2, 1, 1);
  new_triangle(ananow, 1, 4, 2, 0);
  new_triangle(ananow, 1, 1, 2, 0);
  new_triangle(ananow, 1, 2, 2, 0);
  // Triangles are duplicates when they hold the same three vertices in any order, and those with a
  // repeated vertex go as well. Of eight, the first and the fifth stay, with their orient flags;
  // the result is the number left.
  EXPECT_EQ(remove_duplicate_triangles(ananow), 2);
  EXPECT_EQ(triangles_of(ananow), (Tris{{0, 1, 2}, {4, 2, 1}}));
  EXPECT_EQ(mesh_test::flags_of(ananow), (std::vector<int>{0, 1}));
  EXPECT_EQ(ananow->num_vertices, 5);  // loose vertices stay
}

TEST_F(MeshStoreTest, EdgeListInOrderOfFirstAppearance) {
  EXPECT_EQ(make_edge_list(ananow), 1);
  EXPECT_EQ(ananow->num_edges, 0);
  add_vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 2, 0}});
  add_triangles({{0, 1, 2}, {2, 1, 3}});
  EXPECT_EQ(make_edge_list(ananow), 1);
  std::vector<std::array<int, 6>> edges;
  for (int i = 0; i < ananow->num_edges; i++) {
    const MeshEdge& e = ananow->edges[i];
    edges.push_back({e.ia, e.ib, e.tri0, e.tri1, e.aux, e.aux2});
  }
  // Triangle 1 runs 2 -> 1, which matches the listed edge 1-2, so there it just fills tri1; the
  // ends keep the direction first seen. Sharing one edge leaves 3 + 2 = 5 edges.
  EXPECT_EQ(edges, (std::vector<std::array<int, 6>>{{0, 1, 0, -1, 0, -1},
                                                    {1, 2, 0, 1, 0, -1},
                                                    {2, 0, 0, -1, 0, -1},
                                                    {1, 3, 1, -1, 0, -1},
                                                    {3, 2, 1, -1, 0, -1}}));
  // A third triangle on the edge 1-2: it becomes tri1 and the result is 0.
  add_triangles({{1, 2, 4}});
  EXPECT_EQ(make_edge_list(ananow), 0);
  EXPECT_EQ(ananow->edges[1].tri1, 2);
}

TEST_F(MeshStoreTest, EdgeListStopsWhenTheEdgesFillUp) {
  use_live_mesh(10, 10, 4);
  add_vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
  add_triangles({{0, 1, 2}, {2, 1, 3}});
  // Five edges are needed and capacity 4 holds three: those stay listed, and -1 reports the
  // overflow.
  EXPECT_EQ(make_edge_list(ananow), -1);
  EXPECT_EQ(ananow->num_edges, 3);

  // A compact copy has no edge array: nothing can be listed there.
  Mesh* copy = new_compact_mesh(5, 5);
  EXPECT_EQ(copy->edges, nullptr);
  EXPECT_EQ(copy->edge_capacity, 0);
  EXPECT_EQ(make_edge_list(copy), 1);
  copy->num_vertices = 3;
  copy->triangles[copy->num_triangles++] = MeshTriangle{copy->vertices, 0, 1, 2, 0};
  EXPECT_EQ(make_edge_list(copy), -1);
  EXPECT_EQ(copy->num_edges, 0);
  delete_mesh(copy);
}

TEST_F(MeshStoreTest, AddMeshToMesh) {
  add_vertices({{9, 9, 9}});
  Mesh* src = mesh_test::make_mesh(10, 10, 0);
  new_vertex(src, 1, 2, 3, kVertexMarked);
  new_vertex(src, 4, 5, 6, 0);
  new_vertex(src, 7, 8, 9, 0);
  new_triangle(src, 0, 1, 2, 1);
  // Source indexes move up by the one vertex already there, so {0,1,2} becomes {1,2,3}.
  // vertex_array must name the destination's array, because src is deleted later.
  EXPECT_EQ(add_mesh_to_mesh(ananow, src), 3);
  EXPECT_EQ(ananow->num_vertices, 4);
  EXPECT_EQ(ananow->vertices[1].flags, 0);  // marks are not carried over
  EXPECT_FLOAT_EQ(ananow->vertices[3].z, 9.0f);
  ASSERT_EQ(triangles_of(ananow), (Tris{{1, 2, 3}}));
  EXPECT_EQ(ananow->triangles[0].orient_flag, 0);
  EXPECT_EQ(ananow->triangles[0].vertex_array, ananow->vertices);

  // The sums are tested against capacity - 1: reaching it is refused.
  use_live_mesh(5, 10, 0);
  add_vertices({{0, 0, 0}});
  // 1 + 3 = 4 reaches 5 - 1, so the vertices refuse with -1; below, 0 + 1 reaches 2 - 1 and the
  // triangles refuse with -2. divide_triangle_mesh uses these two codes the other way round.
  EXPECT_EQ(add_mesh_to_mesh(ananow, src), -1);
  use_live_mesh(10, 2, 0);
  EXPECT_EQ(add_mesh_to_mesh(ananow, src), -2);
  EXPECT_EQ(ananow->num_vertices + ananow->num_triangles, 0);
  delete_mesh(src);
}

TEST(MeshVectors, Operations) {
  float cx, cy, cz;
  vcross(1, 0, 0, 0, 1, 0, &cx, &cy, &cz);
  EXPECT_EQ((std::array<float, 3>{cx, cy, cz}), (std::array<float, 3>{0, 0, 1}));
  vcross(1, 2, 3, 4, 5, 6, &cx, &cy, &cz);
  EXPECT_EQ((std::array<float, 3>{cx, cy, cz}), (std::array<float, 3>{-3, 6, -3}));
  EXPECT_FLOAT_EQ(vdot(1, 2, 3, 4, 5, 6), 32.0f);
  EXPECT_FLOAT_EQ(vlength(2, 3, 6), 7.0f);

  Mesh* m = mesh_test::make_mesh(4, 2, 0);
  new_vertex(m, 1, 1, 1, 0);
  new_vertex(m, 3, 4, 1, 0);
  EXPECT_FLOAT_EQ(vtx2vtx_dist(m, 0, 1), std::sqrt(13.0f));
  delete_mesh(m);

  struct {
    float px, py, ax, ay, bx, by, expected;
  } cases[] = {
      {3, 4, 0, 0, 0, 0, 5},    // A = B: the distance to A
      {-3, 4, 0, 0, 10, 0, 5},  // before A
      {13, 4, 0, 0, 10, 0, 5},  // beyond B
      {5, -2, 0, 0, 10, 0, 2},  // over the segment
      {0, 0, 0, 0, 10, 10, 0},  // on A
  };
  // The nearest point is kept within the segment: in the second and third case the endless line is
  // 4 away, but the end point is 5 away. With A = B the squared length is 0 and can't be divided
  // by.
  for (const auto& c : cases)
    EXPECT_FLOAT_EQ(DistPointToSegment2d(c.px, c.py, c.ax, c.ay, c.bx, c.by), c.expected);
}
