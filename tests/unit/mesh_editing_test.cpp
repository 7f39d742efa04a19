// The edit commands that change the mesh by whole vertices and triangles,
// and the mouse edits of the flat views: results, alerts, refresh order, the
// room tests before any change, and the one-pass deletions against the
// vertex-by-vertex loops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>

#include "editing_oracle.h"
#include "mesh_test_support.h"
#include "modeller/mesh/mesh_erase.h"
#include "modeller/mesh/mouse_edits.h"
#include "modeller/mesh/vertex_deletions.h"
#include "modeller/ui/modeller_ui.h"

namespace {

using mesh_test::flags_of;
using mesh_test::triangles_of;
using Tris = std::vector<std::array<int, 3>>;

// The events a successful command must leave, in this order. Tests compare the whole list for
// equality, so a missing, extra or reordered refresh fails. The command that empties the mesh
// redraws in another order and spells out its own list.
const std::vector<std::string> kRefresh = {"update_numbers", "redraw_constructions",
                                           "redraw_3d_pane", "showalltheitems"};

struct Editing : mesh_test::LiveMeshTest {
  void SetUp() override {
    mesh_test::LiveMeshTest::SetUp();
    set_mouse_mode_flat(0);
    edit_menu[7].flags |= D_DISABLED;
  }
  void TearDown() override {
    delete_mesh(mesh_copy);
    mesh_copy = nullptr;
    set_mouse_mode_flat(0);
    mesh_test::LiveMeshTest::TearDown();
  }
  std::vector<float> xs() const {
    std::vector<float> out;
    for (int i = 0; i < ananow->num_vertices; i++) out.push_back(ananow->vertices[i].x);
    return out;
  }
  void numbered_vertices(int n) {
    for (int i = 0; i < n; i++) new_vertex(ananow, static_cast<float>(i), 0, 0, 0);
  }
  bool move_selected_checked() const {
    for (int i = 0; mousemodeflat_menu[i].text; i++)
      if (((mousemodeflat_menu[i].flags & D_SELECTED) != 0) != (i == 17)) return false;
    return mouse_mode_flat == 17;
  }
};

// The selection is out of order on purpose. Removing 5 first makes old vertex 9 number 8, so a
// loop that kept using the original numbers would delete the wrong vertex.
TEST_F(Editing, DeleteSelectionFollowsEachVertexAsItMoves) {
  numbered_vertices(10);
  add_triangles({{0, 5, 1}, {1, 3, 4}, {9, 8, 7}, {6, 7, 8}});
  set_selection({5, 2, 9});
  EXPECT_EQ(do_delete_selected(), D_O_K);
  EXPECT_EQ(xs(), (std::vector<float>{0, 1, 3, 4, 6, 7, 8}));
  // Triangles that touch 5, 2 or 9 are gone. The others are renumbered: old 3, 4, 6, 7, 8 became
  // 2, 3, 4, 5, 6, so {1, 3, 4} reads {1, 2, 3} and {6, 7, 8} reads {4, 5, 6}.
  EXPECT_EQ(triangles_of(ananow), (Tris{{1, 2, 3}, {4, 5, 6}}));
  EXPECT_EQ(num_selected, 0);
  EXPECT_EQ(screen_events(), kRefresh);
  EXPECT_EQ(hooks.rec.events.front(), "install_timer");  // busy pointer first
}

// Vertices 0 and 2 are in no triangle and go, which turns 1, 3, 4 into 0, 1, 2. The selection {2,
// 4, 0, 3} loses 2 and 0 and keeps the order of the rest: 4 becomes 2 and 3 becomes 1.
TEST_F(Editing, LooseVerticesGoAndTheSelectionFollows) {
  numbered_vertices(5);
  add_triangles({{1, 3, 4}});
  set_selection({2, 4, 0, 3});
  EXPECT_EQ(do_cleanup_loose_vertices(), D_O_K);
  EXPECT_EQ(xs(), (std::vector<float>{1, 3, 4}));
  EXPECT_EQ(triangles_of(ananow), (Tris{{0, 1, 2}}));
  EXPECT_EQ(selection(), (std::vector<int>{2, 1}));
  EXPECT_EQ(screen_events(), kRefresh);
  // Without triangles every vertex goes.
  ananow->num_triangles = 0;
  do_cleanup_loose_vertices();
  EXPECT_EQ(ananow->num_vertices, 0);
  EXPECT_EQ(num_selected, 0);
}

TEST_F(Editing, MakeTriangleTwiceAlertsTheSecondTime) {
  numbered_vertices(4);
  set_selection({2, 0, 1});
  do_make_triangle();
  EXPECT_EQ(triangles_of(ananow), (Tris{{2, 0, 1}}));
  EXPECT_EQ(flags_of(ananow), (std::vector<int>{1}));  // the first triangle is oriented
  EXPECT_EQ(screen_events(), kRefresh);
  hooks.rec.events.clear();
  // The same three vertices, started from another corner. The duplicate test must compare the set
  // of corners, not their positions.
  set_selection({1, 2, 0});
  do_make_triangle();
  EXPECT_EQ(ananow->num_triangles, 1);
  ASSERT_EQ(hooks.rec.alerts.size(), 1u);
  EXPECT_EQ(hooks.rec.alerts[0].s1, "Pls: Selected points");
  EXPECT_EQ(hooks.rec.alerts[0].s2, "already makes a shape");
  EXPECT_EQ(hooks.rec.alerts[0].b1, "Ok");
  EXPECT_EQ(hooks.rec.alerts[0].c1, 13);
  EXPECT_EQ(screen_events(), (std::vector<std::string>{"alert"}));  // no refresh
  // A second triangle is turned to agree with its oriented neighbour.
  set_selection({0, 1, 3});
  do_make_triangle();
  // The first triangle {2, 0, 1} runs along the shared edge from 0 to 1. Selection order {0, 1, 3}
  // would run the same way, so the corners are reversed to {3, 1, 0}, which passes the edge from 1
  // to 0.
  EXPECT_EQ(triangles_of(ananow)[1], (std::array<int, 3>{3, 1, 0}));
  hooks.rec.events.clear();
  set_selection({0, 1});  // not three: nothing at all
  do_make_triangle();
  do_delete_triangle();
  EXPECT_TRUE(hooks.rec.events.empty());
}

// The selection {2, 7, 4} is the stored {4, 7, 2} read backwards, so the match has to ignore
// winding as well as the starting corner. {2, 7, 5} shares two of the corners and must stay.
TEST_F(Editing, DeleteTriangleFindsItInAnyCornerOrder) {
  numbered_vertices(8);
  add_triangles({{0, 1, 2}, {4, 7, 2}, {2, 7, 5}});
  set_selection({2, 7, 4});
  do_delete_triangle();
  EXPECT_EQ(triangles_of(ananow), (Tris{{0, 1, 2}, {2, 7, 5}}));
  EXPECT_EQ(selection(), (std::vector<int>{2, 7, 4}));
  EXPECT_EQ(screen_events(), kRefresh);
  hooks.rec.events.clear();
  // The selection was kept, so this call looks for the same three vertices again and takes the
  // alert path.
  do_delete_triangle();  // gone now
  ASSERT_EQ(hooks.rec.alerts.size(), 1u);
  EXPECT_EQ(hooks.rec.alerts[0].s1, "Pls, selected points");
  EXPECT_EQ(hooks.rec.alerts[0].s2, "not a shape");
  EXPECT_EQ(hooks.rec.alerts[0].b1, "ok");
  EXPECT_EQ(screen_events(), (std::vector<std::string>{"alert"}));
}

// A triangle goes only when all three corners are selected. That takes both {0, 1, 2} and its
// reverse {2, 1, 0}, while {1, 2, 3} has two selected corners and stays.
TEST_F(Editing, DeleteSelectedTrianglesKeepsVerticesAndSelection) {
  numbered_vertices(5);
  add_triangles({{0, 1, 2}, {1, 2, 3}, {2, 1, 0}, {2, 3, 4}});
  set_selection({2, 0, 1});
  do_delete_selected_triangles();
  EXPECT_EQ(triangles_of(ananow), (Tris{{1, 2, 3}, {2, 3, 4}}));
  EXPECT_EQ(ananow->num_vertices, 5);
  EXPECT_EQ(num_selected, 3);
  EXPECT_EQ(screen_events(), kRefresh);
}

// Vertex 0 is selected but neither of its triangles is wholly selected. Both are moved to the same
// new vertex 5, not to one copy each, and the selected original is left in no triangle.
TEST_F(Editing, DetachGivesTheBorderVertexOneCopy) {
  add_vertices({{1, 2, 3}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}});
  ananow->vertices[0].flags = kVertexMarked;
  add_triangles({{0, 1, 2}, {3, 0, 4}});
  set_selection({0});
  do_detach_selected();
  EXPECT_EQ(ananow->num_vertices, 6);
  EXPECT_EQ(ananow->vertices[5].x, 1.0f);
  EXPECT_EQ(ananow->vertices[5].z, 3.0f);
  EXPECT_EQ(ananow->vertices[5].flags, 0);  // copies are unmarked
  EXPECT_EQ(triangles_of(ananow), (Tris{{5, 1, 2}, {3, 5, 4}}));
  EXPECT_EQ(selection(), (std::vector<int>{0}));
  EXPECT_TRUE(move_selected_checked());
  EXPECT_EQ(screen_events(), kRefresh);
  // Wholly selected triangles keep their vertices.
  set_selection({5, 1, 2, 3, 4});
  // The triangles are now {5, 1, 2} and {3, 5, 4}, with every corner selected, so there is no
  // border to split and the count stays at 6.
  do_detach_selected();
  EXPECT_EQ(ananow->num_vertices, 6);
}

TEST_F(Editing, DuplicateLaysASelectedCopyOnTheSelection) {
  add_vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 5, 5}});
  for (int i = 0; i < 4; i++) ananow->vertices[i].flags = kVertexMarked;
  add_triangles({{0, 1, 2}, {1, 2, 3}});
  ananow->triangles[0].orient_flag = 1;
  set_selection({2, 0, 1});
  do_dup_selected();
  ASSERT_EQ(ananow->num_vertices, 7);
  const float copied_x[3] = {0, 0, 1};  // of vertices 2, 0, 1
  for (int k = 0; k < 3; k++) {
    EXPECT_EQ(ananow->vertices[4 + k].x, copied_x[k]);
    EXPECT_EQ(ananow->vertices[4 + k].flags, 0);
  }
  EXPECT_EQ(ananow->vertices[4].y, 1.0f);  // the copy of vertex 2
  // Copies are appended in selection order, so 2, 0, 1 become 4, 5, 6 and {0, 1, 2} is copied as
  // {5, 6, 4}. The orientation flag goes with it. {1, 2, 3} has an unselected corner and is not
  // copied.
  EXPECT_EQ(triangles_of(ananow)[2], (std::array<int, 3>{5, 6, 4}));
  EXPECT_EQ(flags_of(ananow)[2], 1);
  EXPECT_EQ(selection(), (std::vector<int>{4, 5, 6}));
  EXPECT_TRUE(move_selected_checked());
  EXPECT_EQ(screen_events(), kRefresh);
}

TEST_F(Editing, PasteNeedsACopyAndLeavesTheClipboard) {
  add_vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  add_triangles({{0, 1, 2}});
  set_selection({1, 2, 0});
  do_paste_copy();  // before any copy: nothing
  EXPECT_TRUE(hooks.rec.events.empty());
  EXPECT_EQ(ananow->num_vertices, 3);
  EXPECT_EQ(mouse_mode_flat, 0);
  do_make_copy_of_selected();
  EXPECT_TRUE(hooks.rec.events.empty());  // no refresh
  EXPECT_EQ(edit_menu[7].flags & D_DISABLED, 0);
  ananow->vertices[1].flags = kVertexMarked;
  // Pasting twice shows that the first paste neither used up nor renumbered the clipboard.
  // Selected in the order 1, 2, 0, the vertices become 3, 4, 5 and then 6, 7, 8, so {0, 1, 2}
  // arrives as {5, 3, 4} and then {8, 6, 7}.
  do_paste_copy();
  do_paste_copy();
  EXPECT_EQ(ananow->num_vertices, 9);
  EXPECT_EQ(triangles_of(ananow), (Tris{{0, 1, 2}, {5, 3, 4}, {8, 6, 7}}));
  EXPECT_EQ(ananow->vertices[6].x, 1.0f);  // selection order
  EXPECT_EQ(selection(), (std::vector<int>{6, 7, 8}));
  EXPECT_TRUE(move_selected_checked());
  num_selected = 0;
  do_make_copy_of_selected();  // nothing selected: the old copy stays
  EXPECT_NE(mesh_copy, nullptr);
}

// Each case fills a small mesh to just at or just below a limit and runs one command. A refused
// command must raise one alert and leave both arrays byte for byte as they were; an accepted one
// must raise none and add something.
TEST_F(Editing, RoomIsTestedBeforeAnyChange) {
  struct Case {
    const char* name;
    int vertices, triangles;  // how far the arrays are filled
    std::function<void()> run;
    const char* alert;  // null: the command must succeed
  };
  auto select3 = [&] { set_selection({0, 1, 2}); };
  // Every triangle built below contains vertex 0, so 1, 2, 3 never form an existing one and the
  // command cannot stop at its duplicate alert instead.
  auto no_triangle3 = [&] { set_selection({1, 2, 3}); };
  // Capacities 10 vertices and 10 triangles: appends stop at count 9.
  const std::vector<Case> cases = {
      {"make triangle at the limit", 4, 9,
       [&] {
         no_triangle3();
         do_make_triangle();
       },
       "MAX SHAPES: 500.000"},
      {"make triangle below it", 4, 8,
       [&] {
         no_triangle3();
         do_make_triangle();
       },
       nullptr},
      {"create at the limit", 9, 1, [] { mouse_createvertex(1, 5, 5, 0); }, "MAX POINTS: 500.000"},
      {"create below it", 8, 1, [] { mouse_createvertex(1, 5, 5, 0); }, nullptr},
      {"detach at the limit", 9, 2,
       [&] {
         set_selection({0});
         do_detach_selected();
       },
       "MAX POINTS: 500.000"},
      {"detach below it", 8, 2,
       [&] {
         set_selection({0});
         do_detach_selected();
       },
       nullptr},
      {"insert, no vertex room", 9, 2, [] { mouse_insertvertex(1, 0, 0); }, "MAX POINTS: 500.000"},
      {"insert, no triangle room", 8, 7, [] { mouse_insertvertex(1, 0, 0); },
       "MAX SHAPES: 500.000"},
      {"insert below both", 8, 6, [] { mouse_insertvertex(1, 0, 0); }, nullptr},
      {"duplicate, one stricter", 6, 2,
       [&] {
         // Three copies on 6 vertices would make 9, a count that creating a single vertex may
         // reach but duplicating may not. With 5 vertices the result is 8 and passes.
         select3();
         do_dup_selected();
       },
       "MAX POINTS: 500.000"},
      {"duplicate below it", 5, 2,
       [&] {
         select3();
         do_dup_selected();
       },
       nullptr},
      {"duplicate, triangles", 5, 8,
       [&] {
         // Only triangle 0 is wholly selected, so one copy is wanted: 8 + 1 = 9 is refused here
         // too, although making a triangle may reach 9.
         select3();
         do_dup_selected();
       },
       "MAX SHAPES: 500.000"},
      {"paste at the limit", 6, 2,
       [&] {
         select3();
         do_make_copy_of_selected();
         do_paste_copy();
       },
       "MAX POINTS: 500.000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    use_live_mesh(10, 10, 10);
    hooks.rec.alerts.clear();
    // Vertex 0 in the middle, on every triangle, with edge (0, 1) nearest
    // the origin of view 1.
    for (int i = 0; i < c.vertices; i++)
      new_vertex(ananow, i == 0 ? 0.0f : 10.0f * i, i == 0 ? 0.0f : (i % 2 ? 1.0f : 7.0f), 0, 0);
    // Even t gives {0, 1, 3} and odd t {0, 2, 3}, so edge 0-1 lies on every even triangle, and
    // inserting on it adds one triangle for each. Of 7 triangles four have it, and 7 + 4 = 11 does
    // not fit; of 6 three have it, and the result is 9.
    for (int t = 0; t < c.triangles; t++) new_triangle(ananow, 0, 1 + t % 2, 3, 0);
    // Makes {0, 1, 2} exist, so that selecting those vertices gives the duplicate and paste cases
    // a whole triangle to copy.
    ananow->triangles[0] = MeshTriangle{ananow->vertices, 0, 1, 2, 0};
    const std::vector<MeshVertex> vbefore(ananow->vertices,
                                          ananow->vertices + ananow->num_vertices);
    const std::vector<MeshTriangle> tbefore(ananow->triangles,
                                            ananow->triangles + ananow->num_triangles);
    c.run();
    delete_mesh(mesh_copy);
    mesh_copy = nullptr;
    if (c.alert) {
      ASSERT_EQ(hooks.rec.alerts.size(), 1u);
      EXPECT_EQ(hooks.rec.alerts[0].s1, c.alert);
      EXPECT_EQ(hooks.rec.alerts[0].b1, "ok");
      EXPECT_EQ(hooks.rec.alerts[0].c1, 13);
      // The counts are asserted before the bytes because the comparisons below read as many
      // elements as the saved arrays hold.
      ASSERT_EQ(ananow->num_vertices, static_cast<int>(vbefore.size()));
      ASSERT_EQ(ananow->num_triangles, static_cast<int>(tbefore.size()));
      EXPECT_EQ(std::memcmp(ananow->vertices, vbefore.data(), sizeof(MeshVertex) * vbefore.size()),
                0);
      EXPECT_EQ(
          std::memcmp(ananow->triangles, tbefore.data(), sizeof(MeshTriangle) * tbefore.size()), 0);
    } else {
      EXPECT_TRUE(hooks.rec.alerts.empty());
      // Either count may be the one that grows: making a triangle adds no vertex, and creating a
      // vertex adds no triangle.
      EXPECT_TRUE(ananow->num_vertices > static_cast<int>(vbefore.size()) ||
                  ananow->num_triangles > static_cast<int>(tbefore.size()));
    }
  }
}

// The click gives two coordinates and the view decides which they are; the third comes from the
// last selected vertex. Vertices 4 and 5 differ in x, so an x of 5 rather than 1 shows that the
// last one was used. The final argument chooses between replacing the selection (0) and appending
// to it (1).
TEST_F(Editing, CreateTakesTheHiddenCoordinateFromTheLastSelected) {
  add_vertices({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 1, 30}, {5, 6, 7}});
  set_selection({4, 5});
  const int v = mouse_createvertex(2, 12, -5, 0);  // side view: (x from 5, y = b, z = a)
  EXPECT_EQ(ananow->vertices[v].x, 5.0f);
  EXPECT_EQ(ananow->vertices[v].y, -5.0f);
  EXPECT_EQ(ananow->vertices[v].z, 12.0f);
  EXPECT_EQ(selection(), (std::vector<int>{v}));
  set_selection({4});
  const int w = mouse_createvertex(1, 12, -5, 1);  // front view, kept selection
  EXPECT_EQ(ananow->vertices[w].z, 30.0f);
  EXPECT_EQ(selection(), (std::vector<int>{4, w}));
  num_selected = 0;
  const int u = mouse_createvertex(3, 2, 3, 0);  // top view, nothing selected: y 0
  EXPECT_EQ(ananow->vertices[u].x, 2.0f);
  EXPECT_EQ(ananow->vertices[u].y, 0.0f);
  EXPECT_EQ(ananow->vertices[u].z, 3.0f);
  EXPECT_TRUE(hooks.rec.events.empty());  // the pane refreshes
}

TEST_F(Editing, InsertOnASharedEdgeKeepsBothWindings) {
  add_vertices({{0, 0, 4}, {20, 0, 8}, {10, 10, 0}, {10, -10, 0}});
  add_triangles({{0, 1, 2}, {1, 0, 3}});
  set_selection({3});
  const int m = mouse_insertvertex(1, 9, 1);
  ASSERT_EQ(m, 4);
  EXPECT_EQ(ananow->vertices[m].x, 9.0f);  // at the pointer
  EXPECT_EQ(ananow->vertices[m].y, 1.0f);
  EXPECT_EQ(ananow->vertices[m].z, 6.0f);  // the midpoint's hidden coordinate
  // Each triangle on the edge keeps its slot with its second corner replaced by 4, and its other
  // half is appended. {0, 1, 2} becomes {0, 4, 2} plus {1, 2, 4}, and {1, 0, 3} becomes {1, 4, 3}
  // plus {0, 3, 4}, so each half turns the same way as its parent.
  EXPECT_EQ(triangles_of(ananow), (Tris{{0, 4, 2}, {1, 4, 3}, {1, 2, 4}, {0, 3, 4}}));
  EXPECT_EQ(selection(), (std::vector<int>{3}));  // not selected
  EXPECT_TRUE(hooks.rec.events.empty());
  // Degenerate triangles (as a RAW file can give) still end.
  use_live_mesh(100, 100, 10);
  add_vertices({{0, 0, 0}, {10, 0, 0}});
  add_triangles({{0, 1, 0}, {1, 1, 0}, {0, 0, 1}});
  // Counted before the insertion, which rewrites the triangles being counted. The prediction must
  // equal the number really added even when corners repeat, since a room test that relied on a
  // lower figure could overrun the array.
  const int count = insert_vertex_triangle_count(ananow, 0, 1);
  insert_vertex(ananow, 0, 1, 5, 0, 0);
  EXPECT_EQ(ananow->num_triangles, 3 + count);
}

TEST_F(Editing, NearestEdgeTiesGoToTheLowestTriangleThenTheEarlierEdge) {
  add_vertices({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {10, 10, 0}});
  add_triangles({{2, 3, 0}, {0, 1, 2}, {1, 0, 3}});
  int ea = -7, eb = -7;
  // Triangle 1 holds this edge as (0, 1) and triangle 2 as (1, 0), so the order of the two results
  // tells which triangle won the tie.
  mouse_nearest_edge(1, 5, -3, &ea, &eb);  // nearest the edge 0-1 of triangles 1 and 2
  EXPECT_EQ(ea, 0);
  EXPECT_EQ(eb, 1);
  mouse_nearest_edge(1, 0, 0, &ea, &eb);  // vertex 0: edges (3, 0) and (0, 2) of triangle 0
  EXPECT_EQ(ea, 3);
  EXPECT_EQ(eb, 0);
  ananow->num_triangles = 0;
  // No vertex has the number -7, so finding it afterwards proves that the outputs are left
  // untouched when there is no edge.
  ea = eb = -7;
  mouse_nearest_edge(1, 0, 0, &ea, &eb);
  EXPECT_EQ(ea, -7);
  EXPECT_EQ(eb, -7);
  EXPECT_EQ(mouse_insertvertex(1, 0, 0), -1);
}

// Removing vertex 0 also removes {0, 1, 3} and lowers every later number by one: {1, 2, 3} becomes
// {0, 1, 2}, and the selection {3, 0, 2} becomes {2, 1}.
TEST_F(Editing, MouseDeleteRemovesTheFirstHitAndRenumbers) {
  add_vertices({{0, 0, 0}, {30, 30, 0}, {-1, -1, 0}, {60, 0, 0}});
  add_triangles({{0, 1, 3}, {1, 2, 3}});
  set_selection({3, 0, 2});
  EXPECT_EQ(mouse_delete(1, 0, 0), 1);  // vertices 0 and 2 are under it: 0 goes
  EXPECT_EQ(ananow->num_vertices, 3);
  EXPECT_EQ(triangles_of(ananow), (Tris{{0, 1, 2}}));
  EXPECT_EQ(selection(), (std::vector<int>{2, 1}));
  EXPECT_EQ(mouse_delete(1, 500, 500), 0);
}

TEST_F(Editing, NewEmptiesTheMeshThenRedrawsTheThreeDViewLast) {
  numbered_vertices(3);
  add_triangles({{0, 1, 2}});
  // Set to a nonzero value to pin down that emptying the mesh resets the vertex and triangle
  // counts but leaves num_edges alone.
  ananow->num_edges = 3;
  ananow->scale = 9;
  set_selection({1});
  hooks.rec.graphics = true;
  EXPECT_EQ(business_is_rejuvenation(), D_O_K);
  EXPECT_EQ(ananow->num_vertices, 0);
  EXPECT_EQ(ananow->num_triangles, 0);
  EXPECT_EQ(ananow->num_edges, 3);
  EXPECT_EQ(num_selected, 0);
  EXPECT_EQ(ananow->scale, Initial_scale);
  EXPECT_EQ(screen_events(), (std::vector<std::string>{"update_numbers", "redraw_constructions",
                                                       "showalltheitems", "redraw_3d_pane"}));
  hooks.rec.events.clear();
  hooks.rec.graphics = false;  // text mode: emptied, nothing drawn
  numbered_vertices(2);
  business_is_rejuvenation();
  EXPECT_EQ(ananow->num_vertices, 0);
  EXPECT_TRUE(hooks.rec.events.empty());
  delete_mesh(ananow);
  ananow = nullptr;
  EXPECT_EQ(business_is_rejuvenation(), D_O_K);  // no live mesh: nothing
}

// Both versions run on identical random meshes and must agree in vertices, triangles, flags and
// selection order. Odd seeds compare deleting the selection, even seeds the clean-up of loose
// vertices. The seed is printed on failure, so a case can be repeated.
TEST_F(Editing, OnePassDeletionsMatchTheVertexByVertexLoops) {
  for (unsigned seed = 1; seed <= 200; seed++) {
    std::mt19937 rng(seed);
    const int nv = 2 + static_cast<int>(rng() % 30);
    const int nt = static_cast<int>(rng() % 40);
    std::vector<int> sel;
    for (int v = 0; v < nv; v++)
      if (rng() % 3 == 0) sel.push_back(v);
    // Shuffled because the vertex-by-vertex loop works through a selection whose numbers shift
    // under it, and sorted input would not exercise every order.
    std::shuffle(sel.begin(), sel.end(), rng);
    Mesh* meshes[2];
    std::vector<int> selections[2];
    for (int pass = 0; pass < 2; pass++) {
      // Seeded afresh in each pass so that both get the same triangles. Drawing from rng here
      // would give the second pass a different mesh.
      std::mt19937 same(seed * 31);
      use_live_mesh(100, 100, 10);
      for (int v = 0; v < nv; v++) new_vertex(ananow, static_cast<float>(v), 0, 0, v % 3);
      for (int t = 0; t < nt; t++)
        new_triangle(ananow, static_cast<int>(same() % nv), static_cast<int>(same() % nv),
                     static_cast<int>(same() % nv), t % 2);
      num_selected = 0;
      for (int v : sel) unusual[num_selected++] = v;
      const bool fast = pass == 0;
      if (seed % 2) {
        fast ? delete_selected() : editing_oracle::delete_selected();
      } else {
        fast ? cleanup_loose_vertices() : editing_oracle::cleanup_loose_vertices();
      }
      selections[pass] = selection();
      meshes[pass] = ananow;
      // The result now belongs to meshes, which is freed at the end of the seed. Clearing ananow
      // keeps the next live mesh from being set up over it.
      ananow = nullptr;
    }
    ASSERT_EQ(meshes[0]->num_vertices, meshes[1]->num_vertices) << seed;
    ASSERT_EQ(std::memcmp(meshes[0]->vertices, meshes[1]->vertices,
                          sizeof(MeshVertex) * static_cast<size_t>(meshes[0]->num_vertices)),
              0)
        << seed;
    ASSERT_EQ(triangles_of(meshes[0]), triangles_of(meshes[1])) << seed;
    ASSERT_EQ(flags_of(meshes[0]), flags_of(meshes[1])) << seed;
    ASSERT_EQ(selections[0], selections[1]) << seed;
    delete_mesh(meshes[0]);
    delete_mesh(meshes[1]);
  }
}

}  // namespace
