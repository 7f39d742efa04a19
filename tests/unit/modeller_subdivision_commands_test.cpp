// The commands of the flat division, the smooth subdivision and the
// extrusion, run without a display: the undo save and its read-back, the
// questions and alerts, the refreshes in their order, the component forms.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "mesh_fixtures.h"
#include "mesh_test_support.h"
#include "modeller/mesh/divide.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/smooth_subdivide.h"
#include "modeller/ui/modeller_ui.h"
#include "modeller/ui/subdivision_commands.h"

using mesh_fixtures::kTetra;
using mesh_fixtures::kTetraPoints;
using mesh_fixtures::mesh_of;
using mesh_test::LiveMeshTest;
using mesh_test::ScratchFolder;
using mesh_test::triangles_of;
using Tri = std::array<int, 3>;
using Pt = std::array<float, 3>;
using Events = std::vector<std::string>;

namespace {

class SubdivisionCommands : public LiveMeshTest {
 protected:
  ScratchFolder folder;
  std::vector<std::string> alert_texts() const {
    std::vector<std::string> out;
    for (const auto& a : hooks.rec.alerts) out.push_back(a.s1);
    return out;
  }
};

}  // namespace

TEST_F(SubdivisionCommands, DivideRefusalsShowTheirAlerts) {
  use_live_mesh(7, 100, 200);  // V + E = 6 >= 6: -2
  add_vertices({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}});
  add_triangles({{0, 1, 2}});
  apply_divide(0);
  EXPECT_EQ(alert_texts(), (std::vector<std::string>{"MAX POINTS: 500.000"}));

  use_live_mesh(100, 5, 200);  // 4 T0 >= capacity - 1, before the division
  add_vertices({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}});
  add_triangles({{0, 1, 2}});
  hooks.rec.alerts.clear();
  hooks.rec.events.clear();
  apply_divide(0);
  EXPECT_EQ(alert_texts(), (std::vector<std::string>{"MAX SHAPES: 500.000"}));
  EXPECT_FALSE(saw("showalltheitems"));  // no reload
  EXPECT_EQ(ananow->num_vertices, 3);

  use_live_mesh(100, 100, 10);
  add_vertices({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}});
  add_triangles({{0, 1, 2}});
  hooks.rec.alerts.clear();
  apply_divide(0);
  EXPECT_EQ(alert_texts(), (std::vector<std::string>{"MAX LINES: 1000000"}));
}

TEST_F(SubdivisionCommands, DivideReadsTheUndoFileBackOnlyAfterItsOwnSave) {
  const std::string stale = "vertices:\n9 9 9\n8 8 8\n7 7 7\ntriangles:\n0 1 2\n";
  // (a) loose vertices only, filling the vertices: nothing is saved, the
  // stale file stays unread.
  use_live_mesh(5, 100, 200);
  add_vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
  ScratchFolder::write("undotri.txt", stale);
  ananow->x = 77;
  apply_divide(0);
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
  ananow->x = 77;
  apply_divide(0);
  EXPECT_EQ(ananow->x, 77.0f);
  EXPECT_EQ(selection(), (std::vector<int>{2}));
  EXPECT_EQ(triangles_of(ananow), (std::vector<Tri>{{0, 1, 2}}));

  // (c) a good save is read back: the pose is reset, the mesh the same.
  std::filesystem::remove("undotri.txt");
  hooks.rec.events.clear();
  apply_divide(0);
  EXPECT_EQ(ananow->x, Initial_v[0]);
  EXPECT_EQ(triangles_of(ananow), (std::vector<Tri>{{0, 1, 2}}));
  EXPECT_EQ(selection(), (std::vector<int>{2}));
  EXPECT_TRUE(saw("showalltheitems"));
}

TEST_F(SubdivisionCommands, DivideAndSmoothOfTheWholeMeshRefreshInTheirOrders) {
  add_vertices({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}});
  add_triangles({{0, 1, 2}});
  apply_divide(0);
  EXPECT_EQ(ananow->num_triangles, 4);
  EXPECT_TRUE(ScratchFolder::exists("undotri.txt"));
  EXPECT_EQ(screen_events(), (Events{"update_numbers", "redraw_constructions", "redraw_3d_pane",
                                     "showalltheitems"}));
  EXPECT_EQ(waiting, 0);
  hooks.rec.events.clear();
  std::filesystem::remove("undotri.txt");
  apply_smooth(1, 0, 0);
  EXPECT_EQ(ananow->num_triangles, 16);
  EXPECT_TRUE(ScratchFolder::exists("undotri.txt"));
  EXPECT_EQ(screen_events(), (Events{"showalltheitems", "update_numbers", "redraw_constructions",
                                     "redraw_3d_pane"}));
  EXPECT_EQ(waiting, 0);
  EXPECT_TRUE(hooks.rec.alerts.empty());
}

TEST_F(SubdivisionCommands, SmoothAsksBeforeAThreeTriangleEdge) {
  add_vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, -1, 0}});
  add_triangles({{0, 1, 2}, {1, 0, 3}, {0, 1, 4}});
  static int answer;
  modeller_hooks.alert = [](const char* s1, const char* s2, const char*, const char* b1,
                            const char* b2, int, int) {
    mesh_test::recorder()->alerts.push_back({s1, s2 ? s2 : "", "", b1, 0});
    mesh_test::recorder()->events.push_back(std::string("alert ") + (b2 ? b2 : ""));
    return answer;
  };
  answer = 2;  // "back"
  apply_smooth(1, 0, 0);
  EXPECT_EQ(ananow->num_triangles, 3);
  ASSERT_EQ(hooks.rec.alerts.size(), 1u);
  EXPECT_EQ(hooks.rec.alerts[0].s1, "Sure try this now?");
  EXPECT_EQ(hooks.rec.alerts[0].s2, "Attend");
  EXPECT_FALSE(saw("redraw_constructions"));
  answer = 1;  // "ON"
  apply_smooth(1, 0, 0);
  EXPECT_EQ(ananow->num_triangles, 12);
  EXPECT_TRUE(saw("redraw_constructions"));
}

// The tetrahedron (4 vertices, 6 edges, 4 triangles) at capacities too
// small for the edges, the vertices and the triangles of its step.
TEST_F(SubdivisionCommands, SmoothRefusalsKeepTheirOwnTexts) {
  const struct {
    int vcap, tcap, ecap;
    const char* alert;
  } cases[] = {
      {100, 100, 25, "MAX LINES: 1.000.000"},
      {11, 100, 200, "MAX POINTS: 500.000"},
      {100, 17, 200, "MAX SHAPES: 500.000"},
  };
  for (const auto& c : cases) {
    use_live_mesh(c.vcap, c.tcap, c.ecap);
    for (const Pt& p : kTetraPoints) new_vertex(ananow, p[0], p[1], p[2], 0);
    for (const Tri& t : kTetra) new_triangle(ananow, t[0], t[1], t[2], 0);
    hooks.rec.alerts.clear();
    apply_smooth(1, 0, 0);
    EXPECT_EQ(alert_texts(), (std::vector<std::string>{c.alert}));
    EXPECT_EQ(ananow->num_vertices, 4) << c.alert;
    EXPECT_EQ(ananow->num_triangles, 4) << c.alert;
  }
}

TEST_F(SubdivisionCommands, ExtrudeRefreshesThenMovesTheSelection) {
  add_vertices({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}});
  add_triangles({{0, 1, 2}});
  set_selection({0, 1, 2});
  set_mouse_mode_flat(3);
  EXPECT_EQ(do_extrude_selected(), D_O_K);
  EXPECT_EQ(ananow->num_vertices, 6);
  EXPECT_EQ(screen_events(), (Events{"update_numbers", "redraw_constructions", "redraw_3d_pane",
                                     "showalltheitems"}));
  EXPECT_EQ(mouse_mode_flat, 17);
  for (int i = 0; mousemodeflat_menu[i].text; i++)
    EXPECT_EQ((mousemodeflat_menu[i].flags & D_SELECTED) != 0, i == 17) << i;
  EXPECT_FALSE(ScratchFolder::exists("undotri.txt"));
  set_mouse_mode_flat(0);
}

TEST_F(SubdivisionCommands, ExtrudeRefusalsShowTheirAlertAndRefreshNothing) {
  struct {
    const char* name;
    int vcap, tcap;
    std::vector<Tri> tris;
    std::string s1, s2;
  } cases[] = {
      {"closed surface", 100, 100, kTetra, "Pls attend: extrude", "needs selected boundary"},
      {"copies do not fit", 7, 100, {{0, 1, 2}}, "MAX POINTS: 500.000", "(null)"},
      {"the cap does not fit", 100, 3, {{0, 1, 2}}, "MAX SHAPES: 500.000", "(null)"},
      {"walls do not fit", 100, 8, {{0, 1, 2}}, "MAX SHAPES: 500.000", "(null)"},
  };
  for (const auto& c : cases) {
    use_live_mesh(c.vcap, c.tcap, 200);
    add_vertices({{0, 0, 0}, {8, 0, 0}, {0, 8, 0}, {0, 0, 8}});
    for (const Tri& t : c.tris) new_triangle(ananow, t[0], t[1], t[2], 0);
    set_selection({0, 1, 2, 3});
    set_mouse_mode_flat(3);
    hooks.rec.events.clear();
    hooks.rec.alerts.clear();
    do_extrude_selected();
    EXPECT_EQ(screen_events(), Events{"alert"}) << c.name;
    ASSERT_EQ(hooks.rec.alerts.size(), 1u) << c.name;
    EXPECT_EQ(hooks.rec.alerts[0].s1, c.s1) << c.name;
    EXPECT_EQ(hooks.rec.alerts[0].s2, c.s2) << c.name;
    EXPECT_EQ(hooks.rec.alerts[0].b1, "ok") << c.name;
    EXPECT_EQ(mouse_mode_flat, 3) << c.name;
    EXPECT_EQ(ananow->num_vertices, 4) << c.name;
  }
  set_mouse_mode_flat(0);
}

// The component forms work on a copy of the component of the first selected
// vertex and put it back after the other vertices: the result is the other
// component renumbered, then the worked-on component as the whole-mesh form
// makes it of that component alone.
TEST_F(SubdivisionCommands, ComponentFormsWorkOnTheFirstSelectedVertexsComponent) {
  // A lone triangle (0..2) and a tetrahedron (3..6); vertex 4 selected.
  const std::vector<Pt> tri = {{20, 0, 0}, {22, 0, 0}, {20, 2, 0}};
  const auto build = [&] {
    use_live_mesh(100, 100, 200);
    for (const Pt& p : tri) new_vertex(ananow, p[0], p[1], p[2], 0);
    for (const Pt& p : kTetraPoints) new_vertex(ananow, p[0], p[1], p[2], 0);
    new_triangle(ananow, 0, 1, 2, 0);
    for (const Tri& t : kTetra) new_triangle(ananow, t[0] + 3, t[1] + 3, t[2] + 3, 0);
    set_selection({4, 0});
  };
  struct Form {
    const char* name;
    void (*whole)(Mesh*);
    void (*component)();
  } forms[] = {
      {"divide", [](Mesh* m) { divide_triangle_mesh(m); }, [] { apply_divide(1); }},
      {"smooth", [](Mesh* m) { SmoothSubdivide(m, 1.0f, 0, 0); }, [] { apply_smooth(1.0f, 0, 1); }},
  };
  for (const Form& f : forms) {
    SCOPED_TRACE(f.name);
    Mesh* alone = mesh_of(kTetraPoints, kTetra);
    f.whole(alone);
    build();
    f.component();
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
    std::vector<int> want;
    for (int i = 0; i < reselected; i++) want.push_back(3 + i);
    EXPECT_EQ(selection(), want);
    delete_mesh(alone);
  }

  // Nothing selected: nothing changes.
  build();
  set_selection({});
  apply_divide(1);
  apply_smooth(1.0f, 0, 1);
  EXPECT_EQ(ananow->num_vertices, 7);
  EXPECT_EQ(ananow->num_triangles, 5);
}
