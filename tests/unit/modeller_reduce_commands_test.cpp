// The reduction's commands, run without a display: Ctrl-Q's one step, and
// the reduction to a share of the vertices with its undo save, its Esc
// question and read-back, its refresh and its component form.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "mesh_fixtures.h"
#include "mesh_test_support.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/progressive_mesh.h"
#include "modeller/ui/modeller_ui.h"
#include "modeller/ui/reduce_commands.h"

using mesh_fixtures::copy_of;
using mesh_test::LiveMeshTest;
using mesh_test::ScratchFolder;
using mesh_test::triangles_of;
using Tri = std::array<int, 3>;
using Events = std::vector<std::string>;

namespace {

class ReductionCommands : public LiveMeshTest {
 protected:
  ScratchFolder folder;
  void load_height_field() {
    std::mt19937 rng(3);
    Mesh* m = mesh_fixtures::height_field(6, rng, 0.3f, 0);
    use_live_mesh(100, 100, 200);
    for (int i = 0; i < m->num_vertices; i++)
      new_vertex(ananow, m->vertices[i].x, m->vertices[i].y, m->vertices[i].z, 0);
    for (const Tri& t : triangles_of(m)) new_triangle(ananow, t[0], t[1], t[2], 0);
    delete_mesh(m);
  }
};

int esc_calls;
bool esc_on_third() { return ++esc_calls == 3; }

int alert_answer;
int answering_alert(const char* s1, const char*, const char*, const char*, const char*, int, int) {
  mesh_test::recorder()->alerts.push_back({s1, "", "", "", 0});
  return alert_answer;
}

}  // namespace

TEST_F(ReductionCommands, CtrlQRemovesOneVertexAndEmptiesTheSelection) {
  add_vertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  add_triangles({{0, 1, 2}, {0, 2, 3}});
  set_selection({1, 2});
  do_reduce_one();
  EXPECT_EQ(ananow->num_vertices, 3);
  EXPECT_EQ(triangles_of(ananow), (std::vector<Tri>{{0, 1, 2}}));
  EXPECT_TRUE(selection().empty());
  EXPECT_EQ(hooks.rec.events, (Events{"update_numbers", "redraw_constructions", "redraw_3d_pane",
                                      "showalltheitems"}));  // no busy pointer
  EXPECT_FALSE(ScratchFolder::exists("undotri.txt"));

  use_live_mesh(10, 10, 10);
  set_selection({0});
  do_reduce_one();
  EXPECT_EQ(ananow->num_vertices, 0);
  EXPECT_TRUE(selection().empty());
}

TEST_F(ReductionCommands, ReduceStopsAtItsTargetOrWhenNothingIsRemoved) {
  load_height_field();  // 36 vertices
  set_selection({4});
  apply_reduce(0.5f, 0, nullptr);
  EXPECT_EQ(ananow->num_vertices, 19);  // 36 * 0.5 = 18, and one more
  EXPECT_TRUE(ScratchFolder::exists("undotri.txt"));
  EXPECT_TRUE(selection().empty());
  EXPECT_EQ(screen_events(), (Events{"update_numbers", "redraw_constructions", "redraw_3d_pane",
                                     "showalltheitems"}));
  EXPECT_EQ(waiting, 0);

  // A mesh whose step removes nothing ends at once.
  use_live_mesh(10, 10, 10);
  add_vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  add_triangles({{0, 0, 1}, {0, 1, 2}});
  apply_reduce(0.9f, 0, nullptr);
  EXPECT_EQ(ananow->num_vertices, 3);
}

TEST_F(ReductionCommands, EscAsksToKeepOrUndo) {
  modeller_hooks.alert = answering_alert;
  load_height_field();
  esc_calls = 0;
  alert_answer = 1;  // Keep
  apply_reduce(0.5f, 0, esc_on_third);
  EXPECT_EQ(ananow->num_vertices, 33);
  ASSERT_EQ(hooks.rec.alerts.size(), 1u);
  EXPECT_EQ(hooks.rec.alerts[0].s1, "????Reduction");

  // Undo after this call's save: the file is read back.
  load_height_field();
  ananow->x = 55;
  esc_calls = 0;
  alert_answer = 2;
  apply_reduce(0.5f, 0, esc_on_third);
  EXPECT_EQ(ananow->num_vertices, 36);
  EXPECT_EQ(ananow->x, Initial_v[0]);

  // Undo when the save failed: nothing is read and the mesh is as it was.
  load_height_field();
  std::filesystem::remove("undotri.txt");
  std::filesystem::create_directory("undotri.txt");
  const std::vector<Tri> before = triangles_of(ananow);
  ananow->x = 55;
  esc_calls = 0;
  apply_reduce(0.5f, 0, esc_on_third);
  EXPECT_EQ(ananow->num_vertices, 36);
  EXPECT_EQ(triangles_of(ananow), before);
  EXPECT_EQ(ananow->x, 55.0f);
}

// With its check box the reduction works on the component of the first
// selected vertex: a lone triangle before it stays as it was, the
// component is reduced as it would be alone, and the selection is emptied.
TEST_F(ReductionCommands, ReduceOfTheSelectedComponentLeavesTheRest) {
  std::mt19937 rng(3);
  Mesh* field = mesh_fixtures::height_field(6, rng, 0.3f, 0);
  Mesh* alone = copy_of(field);
  reduce_to_target(alone, alone->num_vertices / 2, nullptr);
  use_live_mesh(100, 100, 200);
  add_vertices({{50, 0, 0}, {52, 0, 0}, {50, 2, 0}});
  add_triangles({{0, 1, 2}});
  for (int i = 0; i < field->num_vertices; i++)
    new_vertex(ananow, field->vertices[i].x, field->vertices[i].y, field->vertices[i].z, 0);
  for (const Tri& t : triangles_of(field)) new_triangle(ananow, t[0] + 3, t[1] + 3, t[2] + 3, 0);
  set_selection({10});
  apply_reduce(0.5f, 1, nullptr);
  ASSERT_EQ(ananow->num_vertices, 3 + alone->num_vertices);
  EXPECT_EQ(triangles_of(ananow)[0], (Tri{0, 1, 2}));
  EXPECT_EQ(ananow->vertices[1].x, 52.0f);
  for (int i = 0; i < alone->num_vertices; i++) {
    EXPECT_EQ(ananow->vertices[3 + i].x, alone->vertices[i].x) << i;
    EXPECT_EQ(ananow->vertices[3 + i].z, alone->vertices[i].z) << i;
  }
  std::vector<Tri> want;
  for (const Tri& t : triangles_of(alone)) want.push_back({t[0] + 3, t[1] + 3, t[2] + 3});
  const auto got = triangles_of(ananow);
  EXPECT_EQ(std::vector<Tri>(got.begin() + 1, got.end()), want);
  EXPECT_TRUE(selection().empty());
  delete_mesh(field);
  delete_mesh(alone);
}
