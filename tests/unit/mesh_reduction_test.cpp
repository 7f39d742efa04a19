#include <gtest/gtest.h>

#include <array>
#include <cstring>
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
using mesh_fixtures::mesh_of;
using mesh_fixtures::points_of;
using mesh_test::expect_same_mesh;
using mesh_test::make_mesh;
using mesh_test::triangles_of;
using Tri = std::array<int, 3>;
using Pt = std::array<float, 3>;

namespace {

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

TEST(Reduction, ToTargetStopsAtTheTargetOrWhereTheStepTestSays) {
  std::mt19937 rng(3);
  Mesh* field = mesh_fixtures::height_field(6, rng, 0.3f, 0);  // 36 vertices
  struct {
    const char* name;
    ReduceNext at_third;  // the answer after the third step
    ReduceResult result;
    int vertices;
  } cases[] = {
      {"to the target and one more", ReduceNext::kGoOn, ReduceResult::kReduced, 19},
      {"kept after three steps", ReduceNext::kKeep, ReduceResult::kReduced, 33},
      {"undone after three steps", ReduceNext::kUndo, ReduceResult::kUndone, 36},
  };
  for (const auto& c : cases) {
    Mesh* m = copy_of(field);
    int steps = 0;
    const ReduceResult r =
        reduce_to_target(m, 18, [&] { return ++steps == 3 ? c.at_third : ReduceNext::kGoOn; });
    EXPECT_EQ(r, c.result) << c.name;
    EXPECT_EQ(m->num_vertices, c.vertices) << c.name;
    if (c.result == ReduceResult::kUndone) expect_same_mesh(m, field, c.name);
    delete_mesh(m);
  }
  // No test at all; and a mesh whose step removes nothing ends at once.
  Mesh* m = copy_of(field);
  EXPECT_EQ(reduce_to_target(m, 18, nullptr), ReduceResult::kReduced);
  EXPECT_EQ(m->num_vertices, 19);
  delete_mesh(m);
  Mesh* stuck = mesh_of({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {0, 1, 2}});
  int asked = 0;
  EXPECT_EQ(reduce_to_target(stuck, 0,
                             [&] {
                               asked++;
                               return ReduceNext::kGoOn;
                             }),
            ReduceResult::kReduced);
  EXPECT_EQ(stuck->num_vertices, 3);
  EXPECT_EQ(asked, 0);
  delete_mesh(stuck);
  delete_mesh(field);
}
