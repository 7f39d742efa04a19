// The melds: one vertex into another, the selection fused at its centre,
// and the coincident melds with their tolerance, their Esc test and the
// selection kept consistent.
#include <algorithm>
#include <array>
#include <limits>
#include <random>
#include <vector>

#include "modeller/mesh/meld.h"
#include "modeller/mesh/selection.h"
#include "tests/unit/mesh_oracle.h"
#include "tests/unit/mesh_test_support.h"

namespace {

using mesh_test::LiveMeshTest;
using mesh_test::ScratchFolder;
using mesh_test::triangles_of;
using Tri = std::array<int, 3>;
using Pos = std::array<float, 3>;

std::vector<Pos> positions_of(const Mesh* m) {
  std::vector<Pos> out;
  for (int i = 0; i < m->num_vertices; i++)
    out.push_back({m->vertices[i].x, m->vertices[i].y, m->vertices[i].z});
  return out;
}

class MeshMeld : public LiveMeshTest {
 protected:
  // Vertex i at (i, 10 i, 0): every vertex has its own place.
  void add_line_of_vertices(int n) {
    for (int i = 0; i < n; i++) new_vertex(ananow, float(i), float(10 * i), 0, 0);
  }
};

// Esc after a fixed number of tests, counting the tests made.
int esc_tests = 0;
int esc_at = -1;
bool counting_esc() { return ++esc_tests == esc_at; }

TEST_F(MeshMeld, PairRenumbersTrianglesVerticesAndSelection) {
  add_line_of_vertices(8);
  // (1,2,5) holds both 2 and 5 and collapses; (5,6,7) becomes (2,5,6);
  // (2,6,7) turns into (2,5,6) too and repeats it.
  add_triangles({{0, 1, 2}, {1, 2, 5}, {5, 6, 7}, {3, 4, 6}, {2, 6, 7}});
  set_selection({7, 5, 3});
  meld_vertex_pair(2, 5);
  EXPECT_EQ(ananow->num_vertices, 7);
  EXPECT_EQ(triangles_of(ananow), (std::vector<Tri>{{0, 1, 2}, {2, 5, 6}, {3, 4, 5}}));
  // Vertex 2 keeps its place; the old vertex 6 is vertex 5.
  EXPECT_EQ(positions_of(ananow)[2], (Pos{2, 20, 0}));
  EXPECT_EQ(positions_of(ananow)[5], (Pos{6, 60, 0}));
  // 7 -> 6, 5 leaves, 3 stays; 2 joins at the end because 5 was selected.
  EXPECT_EQ(selection(), (std::vector<int>{6, 3, 2}));
}

TEST_F(MeshMeld, PairKeepAboveGoneAndKeepAlreadySelected) {
  add_line_of_vertices(9);
  add_triangles({{3, 7, 8}, {0, 3, 4}});
  set_selection({7, 3});
  meld_vertex_pair(7, 3);
  EXPECT_EQ(ananow->num_vertices, 8);
  // Vertex 7 is now vertex 6 and has not moved; (3,7,8) collapsed.
  EXPECT_EQ(positions_of(ananow)[6], (Pos{7, 70, 0}));
  EXPECT_EQ(triangles_of(ananow), (std::vector<Tri>{{0, 6, 3}}));
  EXPECT_EQ(selection(), (std::vector<int>{6}));
}

TEST_F(MeshMeld, PairIntoItselfOnlyReordersTheSelection) {
  add_line_of_vertices(4);
  add_triangles({{0, 1, 2}});
  set_selection({1, 3, 2});
  meld_vertex_pair(1, 1);
  EXPECT_EQ(ananow->num_vertices, 4);
  EXPECT_EQ(triangles_of(ananow), (std::vector<Tri>{{0, 1, 2}}));
  EXPECT_EQ(selection(), (std::vector<int>{3, 2, 1}));
  // Outside the mesh: nothing at all.
  meld_vertex_pair(1, 9);
  meld_vertex_pair(-1, 2);
  EXPECT_EQ(ananow->num_vertices, 4);
  EXPECT_EQ(selection(), (std::vector<int>{3, 2, 1}));
}

TEST_F(MeshMeld, MeldVerticesLeavesTheSelectionAlone) {
  add_line_of_vertices(4);
  add_triangles({{0, 1, 3}, {1, 2, 3}});
  set_selection({3});
  EXPECT_EQ(meld_vertices(ananow, 1, 1), -1);
  EXPECT_EQ(meld_vertices(ananow, 0, 7), -1);
  EXPECT_EQ(meld_vertices(ananow, 0, 2), 0);
  EXPECT_EQ(triangles_of(ananow), (std::vector<Tri>{{0, 1, 2}}));
  EXPECT_EQ(selection(), (std::vector<int>{3}));
}

TEST_F(MeshMeld, SelectedFuseAtTheirCentre) {
  add_vertices({{0, 0, 0}, {3, 0, 0}, {0, 3, 0}, {9, 9, 9}, {5, 5, 5}});
  // (0,1,2) and (0,1,3) hold two of them and collapse; (2,3,4) goes to the
  // fused vertex.
  add_triangles({{0, 1, 2}, {0, 1, 3}, {2, 3, 4}});
  set_selection({0, 1, 2});
  EXPECT_EQ(meld_selected_vertices(), 1);
  EXPECT_EQ(ananow->num_vertices, 3);
  EXPECT_EQ(positions_of(ananow)[0], (Pos{1, 1, 0}));
  EXPECT_EQ(triangles_of(ananow), (std::vector<Tri>{{0, 1, 2}}));
  EXPECT_EQ(positions_of(ananow)[1], (Pos{9, 9, 9}));
  EXPECT_EQ(selection(), (std::vector<int>{0}));
  // The busy pointer came on and went off.
  EXPECT_EQ(waiting, 0);
  EXPECT_EQ(hooks.rec.sprites.size(), 2u);
}

TEST_F(MeshMeld, SelectedFirstEntryAbsorbsTheOthersInOrder) {
  add_vertices({{0, 0, 0}, {6, 0, 0}, {0, 6, 0}, {6, 6, 0}});
  add_triangles({{0, 1, 3}});
  set_selection({3, 0});
  EXPECT_EQ(meld_selected_vertices(), 1);
  // Vertex 3 (now 2) absorbed vertex 0 and sits at their centre.
  EXPECT_EQ(positions_of(ananow), (std::vector<Pos>{{6, 0, 0}, {0, 6, 0}, {3, 3, 0}}));
  EXPECT_EQ(selection(), (std::vector<int>{2}));
  EXPECT_EQ(ananow->num_triangles, 0);
}

// The one-pass meld of the selection against the pair-by-pair loop, on
// random meshes over few vertices (shared, repeated and degenerate
// triangles, loose vertices) with random selections in random order, every
// vertex selected among them, and a few selections with a repeated entry.
TEST_F(MeshMeld, SelectedAtOnceMatchesThePairByPairLoop) {
  struct State {
    std::vector<MeshVertex> vertices;
    std::vector<std::array<int, 4>> triangles;
    std::vector<int> selection;
    int result;
  };
  std::mt19937 rng(2063);
  for (int round = 0; round < 400; round++) {
    const int nv = 3 + static_cast<int>(rng() % 28);
    const int nt = static_cast<int>(rng() % 60);
    const unsigned build_seed = static_cast<unsigned>(rng());
    std::vector<int> sel;
    for (int v = 0; v < nv; v++) sel.push_back(v);
    std::shuffle(sel.begin(), sel.end(), rng);
    if (round % 5 != 0) sel.resize(rng() % (nv + 1));  // every fifth: all of them
    // Every seventh repeats an entry, which the store's add rule never
    // does: the worker then melds pair by pair as well.
    if (round % 7 == 3 && !sel.empty())
      sel.insert(sel.begin() + static_cast<long>(rng() % (sel.size() + 1)),
                 sel[rng() % sel.size()]);

    auto run = [&](bool plain) {
      use_live_mesh(64, 128, 8);
      std::mt19937 build(build_seed);
      mesh_oracle::fill_random(ananow, build, nv, nt);
      for (int v = 0; v < nv; v++) {  // distinct places and some marks
        ananow->vertices[v].z = 0.25f * static_cast<float>(build() % 16);
        ananow->vertices[v].flags = static_cast<int>(build() % 2);
      }
      set_selection({});
      for (int v : sel) unusual[num_selected++] = v;
      const int r = plain ? mesh_oracle::meld_selected_vertices() : meld_selected_vertices();
      State s{std::vector<MeshVertex>(ananow->vertices, ananow->vertices + ananow->num_vertices),
              {},
              selection(),
              r};
      for (int t = 0; t < ananow->num_triangles; t++) {
        const MeshTriangle& tri = ananow->triangles[t];
        s.triangles.push_back({tri.ia, tri.ib, tri.ic, tri.orient_flag});
      }
      return s;
    };
    const State plain = run(true);
    const State fast = run(false);
    ASSERT_EQ(fast.result, plain.result) << "round " << round;
    ASSERT_EQ(fast.vertices.size(), plain.vertices.size()) << "round " << round;
    for (size_t v = 0; v < plain.vertices.size(); v++) {
      const MeshVertex &a = fast.vertices[v], &b = plain.vertices[v];
      ASSERT_TRUE(a.x == b.x && a.y == b.y && a.z == b.z && a.flags == b.flags)
          << "round " << round << " vertex " << v;
    }
    ASSERT_EQ(fast.triangles, plain.triangles) << "round " << round;
    ASSERT_EQ(fast.selection, plain.selection) << "round " << round;
  }
}

TEST_F(MeshMeld, SelectedWithOneVertexDoesNothing) {
  add_vertices({{0, 0, 0}, {1, 0, 0}});
  set_selection({1});
  EXPECT_EQ(meld_selected_vertices(), 0);
  EXPECT_EQ(ananow->num_vertices, 2);
  EXPECT_TRUE(hooks.rec.events.empty());
}

TEST_F(MeshMeld, CoincidentAllWithinEpsilon) {
  struct Case {
    float epsilon;
    int vertices_left;
  };
  // 0 and 2 coincide exactly, 1 is 0.5 from them, 3 is 2 away.
  for (const Case c : {Case{0.0f, 3}, Case{0.5f, 2}, Case{0.49f, 3}, Case{2.0f, 1}}) {
    use_live_mesh(20, 20, 40);
    add_vertices({{0, 0, 0}, {0.5f, 0, 0}, {0, 0, 0}, {0, 2, 0}});
    meld_all_coincident_vertices(c.epsilon, nullptr);
    EXPECT_EQ(ananow->num_vertices, c.vertices_left) << c.epsilon;
    // The lowest index absorbs: vertex 0 is still at the origin.
    EXPECT_EQ(positions_of(ananow)[0], (Pos{0, 0, 0}));
  }
}

TEST_F(MeshMeld, CoincidentAllSkipsPairsThatShareATriangle) {
  // 0 and 1 are copies of one point but form an edge; 3 is a loose copy.
  add_vertices({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {1, 0, 0}});
  add_triangles({{0, 1, 2}});
  meld_all_coincident_vertices(0.0f, nullptr);
  // 3 melds into 0; then 1 shares a triangle with 0 and stays; 4 melds
  // into 2 (the old 4 is then 3).
  EXPECT_EQ(ananow->num_vertices, 3);
  EXPECT_EQ(triangles_of(ananow), (std::vector<Tri>{{0, 1, 2}}));
}

TEST_F(MeshMeld, CoincidentAllGivesTheTrianglesToTheKeptVertex) {
  // Two squares' corners meeting at x = 1 as separate copies.
  add_vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {2, 0, 0}, {1, 1, 0}});
  add_triangles({{0, 1, 2}, {3, 4, 5}});
  set_selection({4, 3});
  meld_all_coincident_vertices(0.001f, nullptr);
  EXPECT_EQ(ananow->num_vertices, 5);
  EXPECT_EQ(triangles_of(ananow), (std::vector<Tri>{{0, 1, 2}, {1, 3, 4}}));
  // 4 -> 3; 3 left and its keeper 1 joined.
  EXPECT_EQ(selection(), (std::vector<int>{3, 1}));
}

TEST_F(MeshMeld, CoincidentEscStopsEarlyKeepingTheMeldsDone) {
  // Three pairs of duplicates: (0,1), (2,3), (4,5).
  add_vertices({{0, 0, 0}, {0, 0, 0}, {5, 0, 0}, {5, 0, 0}, {9, 0, 0}, {9, 0, 0}});
  esc_tests = 0;
  esc_at = 2;  // Esc at the second vertex
  waiting = 1;
  meld_all_coincident_vertices(0.0f, counting_esc);
  EXPECT_EQ(esc_tests, 2);
  // Only vertex 0's duplicate was melded; Esc switched the busy pointer off.
  EXPECT_EQ(positions_of(ananow),
            (std::vector<Pos>{{0, 0, 0}, {5, 0, 0}, {5, 0, 0}, {9, 0, 0}, {9, 0, 0}}));
  EXPECT_EQ(waiting, 0);
  // Without Esc the test runs once per vertex of the outer loop.
  esc_tests = 0;
  esc_at = -1;
  meld_all_coincident_vertices(0.0f, counting_esc);
  EXPECT_EQ(ananow->num_vertices, 3);
  EXPECT_EQ(esc_tests, 3);
}

// The grid form of the all-vertices meld against the pair-by-pair loop, on
// random meshes crowded on a small lattice: with duplicate and degenerate
// triangles, a selection, tolerances from 0 up, and Esc at some vertex.
TEST_F(MeshMeld, CoincidentAllGridMatchesThePairByPairLoop) {
  struct State {
    std::vector<Pos> vertices;
    std::vector<Tri> triangles;
    std::vector<int> selection;
    int esc_tests;
  };
  unsigned seed = 12345;
  auto next = [&seed](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % static_cast<unsigned>(n));
  };
  int melds_seen = 0;
  for (int round = 0; round < 300; round++) {
    const int nv = 2 + next(30);
    const int nt = next(40);
    const int side = 1 + next(4);
    std::vector<Pos> points;
    for (int v = 0; v < nv; v++)
      points.push_back({0.5f * float(next(side)), 0.5f * float(next(side)), float(next(2))});
    std::vector<Tri> tris;
    for (int t = 0; t < nt; t++) tris.push_back({next(nv), next(nv), next(nv)});
    std::vector<int> sel;
    for (int v = 0; v < nv; v++)
      if (next(3) == 0) sel.push_back(v);
    const float epsilons[] = {0.0f, 0.5f, 0.75f, 1.0f, 2.0f};
    const float epsilon = epsilons[next(5)];
    const int esc_after = next(4) == 0 ? 1 + next(nv) : -1;

    auto run = [&](bool grid) {
      use_live_mesh(64, 64, 8);
      for (const Pos& p : points) new_vertex(ananow, p[0], p[1], p[2], 0);
      for (const Tri& t : tris) new_triangle(ananow, t[0], t[1], t[2], 0);
      num_selected = 0;
      for (int v : sel) unusual[num_selected++] = v;
      esc_tests = 0;
      esc_at = esc_after;
      if (grid)
        meld_all_coincident_vertices(epsilon, counting_esc);
      else
        meld_all_coincident_pairwise(epsilon, counting_esc);
      return State{positions_of(ananow), triangles_of(ananow), selection(), esc_tests};
    };
    const State pairwise = run(false);
    const State grid = run(true);
    ASSERT_EQ(grid.vertices, pairwise.vertices) << "round " << round;
    ASSERT_EQ(grid.triangles, pairwise.triangles) << "round " << round;
    ASSERT_EQ(grid.selection, pairwise.selection) << "round " << round;
    ASSERT_EQ(grid.esc_tests, pairwise.esc_tests) << "round " << round;
    if (pairwise.vertices.size() < points.size()) melds_seen++;
  }
  EXPECT_GT(melds_seen, 100);
}

TEST_F(MeshMeld, CoincidentAllFallsBackForNonFiniteValues) {
  const float inf = std::numeric_limits<float>::infinity();
  add_vertices({{0, 0, 0}, {inf, 0, 0}, {0, 0, 0}, {5, 5, 5}});
  meld_all_coincident_vertices(0.0f, nullptr);
  EXPECT_EQ(ananow->num_vertices, 3);
  // An infinite tolerance takes every finite vertex into vertex 0.
  use_live_mesh(20, 20, 40);
  add_vertices({{0, 0, 0}, {1e30f, 0, 0}, {3, 3, 3}});
  meld_all_coincident_vertices(inf, nullptr);
  EXPECT_EQ(ananow->num_vertices, 1);
}

TEST_F(MeshMeld, CoincidentSelectedDuplicatesEndInTheSelectedVertex) {
  // Selected vertex 5 with duplicates at 2 and 9; vertex 7 elsewhere.
  for (int i = 0; i < 10; i++) new_vertex(ananow, float(i), 0, 0, 0);
  ananow->vertices[2] = {5, 0, 0, 0};
  ananow->vertices[9] = {5, 0, 0, 0};
  set_selection({7, 5});
  meld_selected_coincident_vertices(0.0f, nullptr);
  EXPECT_EQ(ananow->num_vertices, 8);
  EXPECT_EQ(selection(), (std::vector<int>{6, 4}));
  EXPECT_EQ(positions_of(ananow)[4], (Pos{5, 0, 0}));
  EXPECT_EQ(positions_of(ananow)[6], (Pos{7, 0, 0}));
}

TEST_F(MeshMeld, CoincidentSelectedMeldedSelectedVertexLeavesTheSelection) {
  // Selected 0, 1 and 3; 1 and 3 are copies of 0, 2 is elsewhere, 4 is a
  // copy of 2. Vertex 0 absorbs 1 and 3, both leave the selection, and the
  // loop goes on with what the selection now holds.
  add_vertices({{1, 1, 1}, {1, 1, 1}, {4, 4, 4}, {1, 1, 1}, {4, 4, 4}});
  set_selection({3, 0, 1});
  meld_selected_coincident_vertices(0.0f, nullptr);
  EXPECT_EQ(positions_of(ananow), (std::vector<Pos>{{4, 4, 4}, {1, 1, 1}, {4, 4, 4}}));
  EXPECT_EQ(selection(), (std::vector<int>{1}));
  // Empty selection: nothing.
  num_selected = 0;
  meld_selected_coincident_vertices(100.0f, nullptr);
  EXPECT_EQ(ananow->num_vertices, 3);
}

TEST_F(MeshMeld, CoincidentSelectedEachSelectedVertexIsVisited) {
  // After the first selected vertex's meld the loop goes on with the next
  // entry as the selection stands: it absorbs its own copy too.
  add_vertices({{7, 0, 0}, {2, 0, 0}, {9, 9, 9}, {7, 0, 0}, {2, 0, 0}});
  set_selection({0, 3, 1});
  meld_selected_coincident_vertices(0.0f, nullptr);
  // 0 absorbs 3 (selected: leaves); then the entry that was 1 absorbs 4.
  EXPECT_EQ(positions_of(ananow), (std::vector<Pos>{{7, 0, 0}, {2, 0, 0}, {9, 9, 9}}));
  EXPECT_EQ(selection(), (std::vector<int>{0, 1}));
}

TEST_F(MeshMeld, CoincidentWorkerBracketsWithTheBusyPointer) {
  ScratchFolder folder;
  add_vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}});
  add_triangles({{0, 1, 2}});
  EXPECT_EQ(meld_coincident_vertices(0.0f, 0, nullptr), 1);
  EXPECT_EQ(ananow->num_vertices, 3);
  EXPECT_FALSE(ScratchFolder::exists("undotri.txt"));  // the command saves
  EXPECT_EQ(waiting, 0);
  EXPECT_GE(hooks.rec.sprites.size(), 2u);

  // The selected form when asked.
  use_live_mesh(20, 20, 40);
  add_vertices({{3, 3, 3}, {3, 3, 3}, {5, 5, 5}, {5, 5, 5}});
  set_selection({1});
  meld_coincident_vertices(0.0f, 1, nullptr);
  EXPECT_EQ(ananow->num_vertices, 3);
  EXPECT_EQ(selection(), (std::vector<int>{0}));
}

}  // namespace
