/*
 * Checks mesh reduction at three levels: single ProgressiveMesh steps on hand-made meshes, a
 * ReductionEngine stepped many times, and the editor commands on the live mesh ananow. Results are
 * held against written-out meshes or against reduction_oracle::step run on a twin. The engine
 * keeps live counts while it steps, and the tests call compact() before they read the mesh itself.
 * The command tests share ananow, the selection, the recorded hook events and undotri.txt, the
 * file an undo is read back from.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "mesh_compare.h"
#include "mesh_fixtures.h"
#include "mesh_test_support.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/progressive_mesh.h"
#include "reduction_oracle.h"

using mesh_fixtures::copy_of;
using mesh_fixtures::points_of;
using mesh_test::expect_same_mesh;
using mesh_test::LiveMeshTest;
using mesh_test::make_mesh;
using mesh_test::ScratchFolder;
using mesh_test::triangles_of;
using Tri = std::array<int, 3>;
using Pt = std::array<float, 3>;

namespace {

// Builds a mesh that the caller must release with delete_mesh. The two extra slots are headroom:
// an append is refused once the count reaches capacity - 1, so an exact capacity would be too
// small for the last vertex or triangle.
Mesh* mesh_of(const std::vector<Pt>& pts, const std::vector<Tri>& tris) {
  Mesh* m = make_mesh(static_cast<int>(pts.size()) + 2, static_cast<int>(tris.size()) + 2, 8);
  for (const Pt& p : pts) new_vertex(m, p[0], p[1], p[2], 0);
  for (const Tri& t : tris) new_triangle(m, t[0], t[1], t[2], 0);
  return m;
}

const std::vector<Pt> kSquare = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};

}  // namespace

// Worked example, flat square: replacing 0 by 1 turns {0,1,2} into {1,1,2}, which is dropped, and
// {0,2,3} into {1,2,3}; with vertex 0 gone the indexes fall by one, leaving {0,1,2}. In the
// hexagon the centre 6 becomes 0, so the two triangles that already held 0 collapse and four
// remain.
TEST(Reduction, OneStepOnSmallMeshes) {
  const std::vector<Pt> hexagon = {{2, 0, 0},   {1, 2, 0},  {-1, 2, 0}, {-2, 0, 0},
                                   {-1, -2, 0}, {1, -2, 0}, {0, 0, 0}};
  struct {
    const char* name;
    std::vector<Pt> points;
    std::vector<Tri> tris;
    std::vector<Pt> points_after;
    std::vector<Tri> tris_after;
  } cases[] = {
      {"flat square: vertex 0 into vertex 1",
       kSquare,
       {{0, 1, 2}, {0, 2, 3}},
       {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
       {{0, 1, 2}}},
      {"a loose vertex goes first",
       {{0, 0, 0}, {1, 0, 0}, {7, 7, 7}, {1, 1, 0}, {0, 1, 0}},
       {{0, 1, 3}, {0, 3, 4}},
       kSquare,
       {{0, 1, 2}, {0, 2, 3}}},
      {"empty mesh", {}, {}, {}, {}},
      {"the interior partner comes to the boundary vertex",
       hexagon,
       {{5, 0, 6}, {0, 1, 6}, {1, 2, 6}, {2, 3, 6}, {3, 4, 6}, {4, 5, 6}},
       {hexagon.begin(), hexagon.end() - 1},
       {{1, 2, 0}, {2, 3, 0}, {3, 4, 0}, {4, 5, 0}}},
      {"b its own cheapest neighbour: nothing",
       {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
       {{0, 0, 1}, {0, 1, 2}},
       {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
       {{0, 0, 1}, {0, 1, 2}}},
  };
  for (const auto& c : cases) {
    Mesh* m = mesh_of(c.points, c.tris);
    Mesh* plain = mesh_of(c.points, c.tris);
    // The result is 1 even for the empty mesh and where nothing is removed, so it is no sign of
    // progress.
    EXPECT_EQ(ProgressiveMesh(m), 1) << c.name;
    EXPECT_EQ(points_of(m), c.points_after) << c.name;
    EXPECT_EQ(triangles_of(m), c.tris_after) << c.name;
    reduction_oracle::step(plain);
    expect_same_mesh(m, plain, c.name);
    delete_mesh(m);
    delete_mesh(plain);
  }
}

TEST(Reduction, EngineStopsWhenAStepRemovesNothing) {
  Mesh* m = mesh_of({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {0, 1, 2}});
  // Triangle {0,0,1} makes a vertex its own neighbour; the step then finds nothing to remove and
  // says so by returning false.
  ReductionEngine engine(m);
  EXPECT_FALSE(engine.step());
  EXPECT_EQ(engine.live_vertices(), 3);
  delete_mesh(m);

  // Loose vertices only: one per step, then nothing.
  Mesh* loose = mesh_of({{0, 0, 0}, {1, 0, 0}}, {});
  ReductionEngine e2(loose);
  EXPECT_TRUE(e2.step());
  EXPECT_TRUE(e2.step());
  EXPECT_FALSE(e2.step());
  e2.compact();
  EXPECT_EQ(loose->num_vertices, 0);
  delete_mesh(loose);
}

TEST(Reduction, EngineEqualsTheStepRepeatedOnTheMesh) {
  std::mt19937 rng(88);
  std::uniform_real_distribution<float> coord(-5, 5);
  std::vector<std::pair<std::string, Mesh*>> meshes;
  for (int round = 0; round < 40; round++) {
    Mesh* m = make_mesh(64, 200, 8);
    const int used = 6 + round % 14;
    mesh_oracle::fill_random(m, rng, used, 4 + round * 2);
    for (int i = 0; i < m->num_vertices; i++) {
      m->vertices[i].x = coord(rng);
      m->vertices[i].y = coord(rng);
      m->vertices[i].z = round % 4 == 0 ? 0.0f : coord(rng);  // flat ones tie everywhere
    }
    if (round % 5 == 0) new_vertex(m, 1, 2, 3, 0);  // a loose vertex at the end
    meshes.emplace_back("random " + std::to_string(round), m);
  }
  for (int n : {6, 11})
    meshes.emplace_back("height field " + std::to_string(n),
                        mesh_fixtures::height_field(n, rng, 0.3f, 0));

  for (auto& [name, m] : meshes) {
    // 1 << 20 is far more steps than these meshes have vertices, so that pass runs both sides
    // until nothing more goes. Each pass needs fresh copies, as both reductions change their mesh.
    for (int steps : {1, 3, 10, 1 << 20}) {
      Mesh* fast = copy_of(m);
      Mesh* plain = copy_of(m);
      ReductionEngine engine(fast);
      int done = 0;
      while (done < steps && engine.step()) done++;
      // Taken before compact(), so the engine's running count is checked against the triangles
      // really written back.
      const int counted = engine.live_triangles();
      engine.compact();
      EXPECT_EQ(counted, fast->num_triangles) << name;
      for (int i = 0; i < steps; i++) {
        // The oracle's progress is read from the vertex count; an unchanged count is the
        // counterpart of engine.step() returning false.
        const int before = plain->num_vertices;
        reduction_oracle::step(plain);
        if (plain->num_vertices == before) break;
      }
      expect_same_mesh(fast, plain, name + " after " + std::to_string(steps) + " steps");
      delete_mesh(fast);
      delete_mesh(plain);
    }
    delete_mesh(m);
  }
}

namespace {

class ReductionCommands : public LiveMeshTest {
 protected:
  ScratchFolder folder;
  // The fixed seed gives the same 36-vertex mesh on every call, so a test can load it again after
  // a run has altered it.
  void load_height_field() {
    std::mt19937 rng(3);
    Mesh* m = mesh_fixtures::height_field(6, rng, 0.3f, 0);
    use_live_mesh(100, 100, 200);
    for (int i = 0; i < m->num_vertices; i++)
      new_vertex(ananow, m->vertices[i].x, m->vertices[i].y, m->vertices[i].z, 0);
    for (const Tri& t : triangles_of(m)) new_triangle(ananow, t[0], t[1], t[2], 0);
    delete_mesh(m);
  }
  bool saw(const std::string& event) const {
    for (const auto& e : hooks.rec.events)
      if (e == event) return true;
    return false;
  }
};

// Counts the polls for Esc. Only the third one answers true, so the count has to go back to 0
// before each run.
int esc_calls;
bool esc_on_third() { return ++esc_calls == 3; }

int alert_answer;
// Replaces the recording alert hook, so it must add to the recorder itself or the alert count
// checked below would stay 0. The answer 1 keeps the reduced mesh, 2 undoes.
int answering_alert(const char* s1, const char*, const char*, const char*, const char*, int, int) {
  mesh_test::recorder()->alerts.push_back({s1, "", "", "", 0});
  return alert_answer;
}

}  // namespace

TEST_F(ReductionCommands, CtrlQRemovesOneVertexAndEmptiesTheSelection) {
  add_vertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  add_triangles({{0, 1, 2}, {0, 2, 3}});
  set_selection({1, 2});
  reduce_one_step();
  EXPECT_EQ(ananow->num_vertices, 3);
  EXPECT_EQ(triangles_of(ananow), (std::vector<Tri>{{0, 1, 2}}));
  EXPECT_TRUE(selection().empty());
  EXPECT_TRUE(saw("update_numbers"));
  EXPECT_TRUE(saw("showalltheitems"));
  EXPECT_FALSE(ScratchFolder::exists("undotri.txt"));
  EXPECT_FALSE(saw("install_timer"));

  use_live_mesh(10, 10, 10);
  set_selection({0});
  reduce_one_step();
  EXPECT_EQ(ananow->num_vertices, 0);
  EXPECT_TRUE(selection().empty());
}

TEST_F(ReductionCommands, ReduceStopsAtItsTargetOrWhenNothingIsRemoved) {
  load_height_field();  // 36 vertices
  reduce_live_mesh(0.5f, 0, nullptr);
  EXPECT_EQ(ananow->num_vertices, 19);  // 36 * 0.5 = 18, and one more
  EXPECT_TRUE(ScratchFolder::exists("undotri.txt"));

  // A mesh whose step removes nothing ends at once.
  use_live_mesh(10, 10, 10);
  add_vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  add_triangles({{0, 0, 1}, {0, 1, 2}});
  // The target is int(3 * 0.1) = 0, so the loop would go on; it ends because the first step
  // removes nothing.
  reduce_live_mesh(0.9f, 0, nullptr);
  EXPECT_EQ(ananow->num_vertices, 3);
}

TEST_F(ReductionCommands, EscAsksToKeepOrUndo) {
  modeller_hooks.alert = answering_alert;
  load_height_field();
  esc_calls = 0;
  alert_answer = 1;  // Keep
  reduce_live_mesh(0.5f, 0, esc_on_third);
  // 36 - 3: three vertices are gone by the third poll, and Keep leaves it at that.
  EXPECT_EQ(ananow->num_vertices, 33);
  ASSERT_EQ(hooks.rec.alerts.size(), 1u);
  EXPECT_EQ(hooks.rec.alerts[0].s1, "????Reduction");

  // Undo after this call's save: the file is read back.
  load_height_field();
  // The pose shows whether the file was read: loading resets x to Initial_v[0], while without a
  // load it stays 55.
  ananow->x = 55;
  esc_calls = 0;
  alert_answer = 2;
  reduce_live_mesh(0.5f, 0, esc_on_third);
  EXPECT_EQ(ananow->num_vertices, 36);
  EXPECT_EQ(ananow->x, Initial_v[0]);

  // Undo when the save failed: nothing is read and the mesh is as it was.
  load_height_field();
  std::filesystem::remove("undotri.txt");
  // A directory of that name makes writing the file fail. The file left by the run above has to be
  // removed first.
  std::filesystem::create_directory("undotri.txt");
  const std::vector<Tri> before = triangles_of(ananow);
  ananow->x = 55;
  esc_calls = 0;
  reduce_live_mesh(0.5f, 0, esc_on_third);
  EXPECT_EQ(ananow->num_vertices, 36);
  EXPECT_EQ(triangles_of(ananow), before);
  EXPECT_EQ(ananow->x, 55.0f);
}

// The reduction to a share of the vertices, as reduce_live_mesh does it.
void reduce_whole(Mesh* m, float percent) {
  // The product is cut to an int and the loop stops one above it: 36 vertices at 0.5 give the
  // target 18, and 19 remain. A step that removes nothing must end the loop, or it would run
  // forever.
  const int target = static_cast<int>(m->num_vertices * (1 - percent));
  ReductionEngine engine(m);
  while (engine.live_vertices() > target + 1)
    if (!engine.step()) break;
  engine.compact();
}

// With its check box the reduction works on the component of the first
// selected vertex: a lone triangle before it stays as it was, the
// component is reduced as it would be alone, and the selection is emptied.
TEST_F(ReductionCommands, ReduceOfTheSelectedComponentLeavesTheRest) {
  std::mt19937 rng(3);
  Mesh* field = mesh_fixtures::height_field(6, rng, 0.3f, 0);
  Mesh* alone = copy_of(field);
  reduce_whole(alone, 0.5f);
  use_live_mesh(100, 100, 200);
  add_vertices({{50, 0, 0}, {52, 0, 0}, {50, 2, 0}});
  add_triangles({{0, 1, 2}});
  for (int i = 0; i < field->num_vertices; i++)
    new_vertex(ananow, field->vertices[i].x, field->vertices[i].y, field->vertices[i].z, 0);
  for (const Tri& t : triangles_of(field)) new_triangle(ananow, t[0] + 3, t[1] + 3, t[2] + 3, 0);
  // The lone triangle takes vertices 0 to 2, so 10 is field vertex 7 and the field is the
  // component to reduce.
  set_selection({10});
  reduce_live_mesh(0.5f, 1, nullptr);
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
