// Connected components (select, unselect, copy, the working copy), the
// edge-distance walk and the vertex lists; the walks also against plain
// oracles on random meshes: the nested component scan, and for the edge walk
// the depth-first walk (without a cut), every simple path (tiny meshes) and
// the walk by hop layers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "components_oracle.h"
#include "mesh_test_support.h"
#include "modeller/mesh/connected_components.h"
#include "modeller/mesh/vertex_lists.h"

namespace {

using mesh_test::triangles_of;

struct Components : mesh_test::LiveMeshTest {
  void TearDown() override {
    free_connected_distances();
    maxnedge = 10;
    mesh_test::LiveMeshTest::TearDown();
  }
  // Two separate triangles (0, 1, 2) and (3, 4, 5), and a loose vertex 6.
  void two_triangles() {
    add_vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 0, 0}, {6, 0, 0}, {5, 1, 0}, {9, 9, 9}});
    add_triangles({{0, 1, 2}, {3, 4, 5}});
  }
  // A fresh live mesh of the seed's: 3 to vertices + 2 random vertices and
  // 1 to `triangles` random triangles over them; gives a random start vertex.
  int random_mesh(unsigned seed, int vertices, int triangles) {
    std::mt19937 rng(seed);
    const int nv = 3 + static_cast<int>(rng() % static_cast<unsigned>(vertices));
    const int nt = 1 + static_cast<int>(rng() % static_cast<unsigned>(triangles));
    use_live_mesh(100, 100, 10);
    components_oracle::fill_random_geometry(ananow, rng, nv, nt);
    return static_cast<int>(rng() % static_cast<unsigned>(nv));
  }
  // The edge walk's arrays against the expected lengths (bit for bit) and
  // hop counts; the arrays are freed.
  void expect_walk(const std::vector<float>& dist, const std::vector<int>& hops,
                   const std::string& what) {
    const size_t nv = static_cast<size_t>(ananow->num_vertices);
    ASSERT_NE(connection_dist, nullptr);
    EXPECT_EQ(std::memcmp(connection_dist, dist.data(), sizeof(float) * nv), 0)
        << what << " limit " << maxnedge << ": lengths "
        << ::testing::PrintToString(std::vector<float>(connection_dist, connection_dist + nv));
    EXPECT_EQ(std::vector<int>(connected, connected + nv), hops) << what << " limit " << maxnedge;
    free_connected_distances();
  }
  // The edge walk from start at limit beside an oracle of the header.
  using Oracle = int (*)(const Mesh*, int, int, float*, int*);
  void expect_as(Oracle oracle, int start, int limit, const std::string& what) {
    maxnedge = limit;
    const size_t nv = static_cast<size_t>(ananow->num_vertices);
    std::vector<float> dist(nv, -1.0f);
    std::vector<int> hops(nv, -1);
    const int result = oracle(ananow, start, limit, dist.data(), hops.data());
    ASSERT_EQ(threesupermodelsinbed(start), result) << what << " limit " << limit;
    expect_walk(dist, hops, what);
  }
};

TEST_F(Components, SelectAndUnselectWholeComponents) {
  two_triangles();
  set_selection({1});
  // Selecting adds to what is selected: vertex 1 stays although it lies in the other triangle.
  // Unselecting from 5 below takes out 3, 4 and 5 together, whichever of them was named.
  ASSERT_EQ(select_connected_component(4), 0);
  EXPECT_EQ(selection(), (std::vector<int>{1, 3, 4, 5}));
  ASSERT_EQ(select_connected_component(6), 0);  // a loose vertex is its own component
  EXPECT_EQ(selection(), (std::vector<int>{1, 3, 4, 5, 6}));
  ASSERT_EQ(unselect_connected_component(5), 0);
  EXPECT_EQ(selection(), (std::vector<int>{1, 6}));
  // The marks of the walk are given up before the calls return, so nothing is left for the caller
  // to free.
  EXPECT_EQ(connected, nullptr);
  // Neither refreshes: the pane that calls them does.
  for (const std::string& e : hooks.rec.events)
    EXPECT_TRUE(e == "install_timer" || e == "remove_timer" || e == "set_sprite") << e;
}

TEST_F(Components, CopyOfAComponentMarksItsSourceVertices) {
  two_triangles();
  Mesh* copy = copy_of_connected_component(ananow, 4);
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->num_vertices, 3);
  EXPECT_EQ(copy->vertices[0].x, 5.0f);
  EXPECT_EQ(copy->vertices[1].x, 6.0f);
  EXPECT_EQ(copy->vertices[2].y, 1.0f);
  EXPECT_EQ(triangles_of(copy), (std::vector<std::array<int, 3>>{{0, 1, 2}}));
  // The copy has spare room: places for 8 vertices where it holds 3, and for 3 triangles where it
  // holds one.
  EXPECT_EQ(copy->vertex_capacity, 8);
  EXPECT_EQ(copy->triangle_capacity, 3);
  // The marks stay on the source mesh after the copy, so a caller can tell from the flags which
  // vertices were taken: 3, 4 and 5 here.
  for (int i = 0; i < 7; i++)
    EXPECT_EQ(ananow->vertices[i].flags, (i >= 3 && i <= 5) ? kVertexVisited : 0) << i;
  EXPECT_EQ(connected, nullptr);
  delete_mesh(copy);
}

TEST_F(Components, WorkingCopyIsTheComponentOfTheFirstSelected) {
  for (int i = 0; i < 10; i++) new_vertex(ananow, static_cast<float>(i), 0, 0, i == 7 ? 1 : 0);
  add_triangles({{0, 1, 2}, {3, 7, 8}});
  // The first entry, 7, decides the component. The selection is then replaced by the whole
  // component in rising order, 3, 7, 8, so that entry k names the source of the copy's vertex k;
  // source vertex 7 is therefore the copy's vertex 1.
  set_selection({7, 3});
  Mesh* copy = transform_connected_selection_copy();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(selection(), (std::vector<int>{3, 7, 8}));
  EXPECT_EQ(copy->num_vertices, 3);
  EXPECT_EQ(copy->vertices[1].x, 7.0f);
  EXPECT_EQ(copy->vertices[1].flags, 1);  // all fields kept
  EXPECT_EQ(triangles_of(copy), (std::vector<std::array<int, 3>>{{0, 1, 2}}));
  // Unlike the plain component copy, the working copy gets the general allocation sizes and an
  // edge array, which leaves room to edit it.
  EXPECT_EQ(copy->vertex_capacity, mesh_vtx_alloc_size);
  EXPECT_EQ(copy->triangle_capacity, mesh_showgame_alloc_size);
  EXPECT_EQ(copy->edge_capacity, mesh_edge_alloc_size);
  EXPECT_NE(copy->edges, nullptr);
  EXPECT_EQ(copy->view_vertices, nullptr);
  delete_mesh(copy);
  // With an empty selection there is no start vertex, and the answer is a null mesh.
  num_selected = 0;
  EXPECT_EQ(transform_connected_selection_copy(), nullptr);
}

// A fan around vertex 0: the rim vertices are first reached around the rim,
// then again straight from the centre with a shorter distance and one hop.
TEST_F(Components, EdgeDistancesOnAFanEndStraightFromTheCentre) {
  add_vertices({{0, 0, 0}, {10, 1, 0}, {7, 8, 1}, {-1, 11, -2}, {-9, 5, 3}, {-8, -6, 0}});
  add_triangles({{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 5}});
  // Gives 0 when the start vertex was reached. The distances are in connection_dist and the number
  // of edges walked in connected, with -1 in both for a vertex that was not reached.
  ASSERT_EQ(threesupermodelsinbed(0), 0);
  EXPECT_EQ(connection_dist[0], 0.0f);
  EXPECT_EQ(connected[0], 0);
  for (int i = 1; i <= 5; i++) {
    // Compared exactly: the distance must be the single edge from the centre, not a sum around the
    // rim that was found first.
    EXPECT_EQ(connection_dist[i], 0.0f + vtx2vtx_dist(ananow, 0, i)) << i;
    EXPECT_EQ(connected[i], 1) << i;
  }
  free_connected_distances();
  EXPECT_EQ(connection_dist, nullptr);
  EXPECT_EQ(connected, nullptr);

  maxnedge = 1;  // the start vertex only
  ASSERT_EQ(threesupermodelsinbed(0), 0);
  EXPECT_EQ(connection_dist[0], 0.0f);
  for (int i = 1; i <= 5; i++) EXPECT_EQ(connection_dist[i], -1.0f);
  maxnedge = 0;  // not even the start vertex
  // The limit refuses even the start, so the call answers 1, yet both arrays exist and hold -1
  // throughout.
  ASSERT_EQ(threesupermodelsinbed(0), 1);
  for (int i = 0; i <= 5; i++) {
    EXPECT_EQ(connection_dist[i], -1.0f);
    EXPECT_EQ(connected[i], -1);
  }
}

TEST_F(Components, SearchToATargetStopsThere) {
  // A path 0-1-2-3 of triangles; the search from 0 to 2 stops at 2.
  add_vertices({{0, 0, 0}, {3, 4, 0}, {6, 0, 0}, {9, 4, 0}, {100, 100, 100}});
  add_triangles({{0, 1, 2}, {1, 3, 2}});
  // Vertex 4 is in no triangle, so this walk reaches nothing else. It is made for the arrays it
  // leaves, which the search below works in.
  ASSERT_EQ(threesupermodelsinbed(4), 0);  // both arrays, all -1 but vertex 4
  float d = 0.0f;
  EXPECT_EQ(freeagain_edge_dist_from_to(0, 2, &d), 1);
  // The search marks the start with 1, where the full walk gives it 0.
  EXPECT_EQ(connected[0], 1);
  EXPECT_EQ(connected[2], 1);
  EXPECT_EQ(connection_dist[0], 0.0f);
  // From 0 to 2 it is 6 straight and 5 + 5 = 10 by way of 1. The bound accepts either route, as
  // the search stops at its target without looking for a shorter one.
  EXPECT_GE(connection_dist[2], 6.0f);
  float none = 0.0f;
  EXPECT_EQ(freeagain_edge_dist_from_to(0, 4, &none), 0);  // not reachable
}

TEST_F(Components, WalksMatchThePlainScans) {
  for (unsigned seed = 1; seed <= 120; seed++) {
    const int start = random_mesh(seed, 25, 40);
    const int nv = ananow->num_vertices;

    std::vector<int> plain_marks(static_cast<size_t>(nv), 0);
    components_oracle::connected_walk(ananow, plain_marks.data(), start);
    set_selection({});
    ASSERT_EQ(select_connected_component(start), 0);
    std::vector<int> expected;
    for (int i = 0; i < nv; i++)
      if (plain_marks[static_cast<size_t>(i)]) expected.push_back(i);
    ASSERT_EQ(selection(), expected) << "seed " << seed;

    // Without a cut, the depth-first walk finds the shortest paths too.
    for (int limit : {nv + 1, 9999})
      expect_as(components_oracle::depth_first_walk, start, limit,
                "depth first, seed " + std::to_string(seed));
    for (int limit = 0; limit <= 12; limit++)
      expect_as(components_oracle::layered_walk, start, limit,
                "layers, seed " + std::to_string(seed));
  }
}

// Every simple path tried, on meshes small enough for that, at every limit.
TEST_F(Components, EdgeWalkMatchesEveryPathOnTinyMeshes) {
  for (unsigned seed = 1; seed <= 3000; seed++) {
    const int start = random_mesh(seed, 6, 12);
    for (int limit = 0; limit <= ananow->num_vertices + 1; limit++)
      expect_as(components_oracle::all_paths_walk, start, limit, "seed " + std::to_string(seed));
  }
}

// A bumpy grid, where a vertex's shortest paths wind and many limits cut
// them: the lengths traded against hops at every limit up to past the
// grid's width, and the depth-first walk where nothing is cut.
TEST_F(Components, EdgeWalkOnABumpyGridMatchesTheLayers) {
  constexpr int kSide = 12;
  use_live_mesh(kSide * kSide + 1, 2 * kSide * kSide, 10);
  std::mt19937 rng(88);
  for (int y = 0; y < kSide; y++)
    for (int x = 0; x < kSide; x++)
      new_vertex(ananow, x * 1.25f, y * -0.75f, static_cast<float>(rng() % 1000) / 97.0f, 0);
  for (int y = 0; y + 1 < kSide; y++)
    for (int x = 0; x + 1 < kSide; x++) {
      const int a = y * kSide + x, b = a + 1, c = a + kSide, d = c + 1;
      add_triangles({{a, b, c}, {b, d, c}});
    }
  for (int start : {0, 6 * kSide + 5}) {
    for (int limit = 1; limit <= 2 * kSide + 4; limit++)
      expect_as(components_oracle::layered_walk, start, limit, "start " + std::to_string(start));
    expect_as(components_oracle::depth_first_walk, start, kSide * kSide + 1,
              "depth first, start " + std::to_string(start));
  }
}

// A strip of three triangles around a far corner f = 4: the straight path
// 0-1-2-3 along the strip (length 3, 3 edges) and the detour 0-f-3 (4 + 5,
// 2 edges); beyond 3 the triangle (3, 5, 6). With "Max edges" 4 the only
// allowed paths to 5 and 6 go round the detour, which reaches 3 longer than
// the straight path: the depth-first walk, having given 3 its length first
// along the strip, never goes on from there.
TEST_F(Components, EdgeWalkReachesPastALongerPathWithFewerEdges) {
  add_vertices({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {0, 4, 0}, {3, 0, 12}, {6, 0, 4}});
  add_triangles({{0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 5, 6}});
  struct Case {
    int limit;
    std::vector<float> dist;
    std::vector<int> hops;
  };
  const Case cases[] = {
      {1, {0, -1, -1, -1, -1, -1, -1}, {0, -1, -1, -1, -1, -1, -1}},
      {2, {0, 1, -1, -1, 4, -1, -1}, {0, 1, -1, -1, 1, -1, -1}},
      {3, {0, 1, 2, 9, 4, -1, -1}, {0, 1, 2, 2, 1, -1, -1}},
      {4, {0, 1, 2, 3, 4, 21, 14}, {0, 1, 2, 3, 1, 3, 3}},
      {5, {0, 1, 2, 3, 4, 15, 8}, {0, 1, 2, 3, 1, 4, 4}},
  };
  for (const Case& c : cases) {
    maxnedge = c.limit;
    ASSERT_EQ(threesupermodelsinbed(0), 0);
    expect_walk(c.dist, c.hops, "strip");
    std::vector<float> dist(7, -1.0f);
    std::vector<int> hops(7, -1);
    components_oracle::all_paths_walk(ananow, 0, c.limit, dist.data(), hops.data());
    EXPECT_EQ(dist, c.dist) << c.limit;
    EXPECT_EQ(hops, c.hops) << c.limit;
  }
  // Walking on from 5 afresh gives what it reaches shorter; 3 keeps its 3.
  maxnedge = 4;
  ASSERT_EQ(threesupermodelsinbed(0), 0);
  ASSERT_EQ(freeagain_edge_dist_from(5, 0.0f, 0), 0);
  ASSERT_EQ(freeagain_edge_dist_from(5, 0.0f, 0), 1);  // 5 already that short
  expect_walk({0, 1, 2, 3, 4, 0, std::sqrt(73.0f)}, {0, 1, 2, 3, 1, 0, 1}, "walked on from 5");

  // What the depth-first walk left at 4 edges: 5 and 6 unreached.
  std::vector<float> dist(7, -1.0f);
  std::vector<int> hops(7, -1);
  components_oracle::depth_first_walk(ananow, 0, 4, dist.data(), hops.data());
  EXPECT_EQ(dist, (std::vector<float>{0, 1, 2, 3, 4, -1, -1}));

  // A corner at no place is no way on: it stays unreached, and the rest
  // gets its lengths round it.
  ananow->vertices[5].z = std::nanf("");
  maxnedge = 9999;
  ASSERT_EQ(threesupermodelsinbed(0), 0);
  expect_walk({0, 1, 2, 3, 4, -1, 8}, {0, 1, 2, 3, 1, -1, 4}, "a corner at no place");
}

TEST_F(Components, AComponentOfFiftyThousandVerticesNeedsNoDeepStack) {
  use_live_mesh(50000, 50000, 10);
  for (int i = 0; i < 49999; i++) new_vertex(ananow, static_cast<float>(i), 0, 0, 0);
  // A strip walked from its far end, so that a nested walk would go 49,997 deep.
  for (int i = 49996; i >= 0; i--) new_triangle(ananow, i, i + 1, i + 2, 0);
  ASSERT_EQ(select_connected_component(49998), 0);
  EXPECT_EQ(num_selected, 49999);
}

TEST(VertexLists, AppendAndRemoveKeepOrderCountAndTail) {
  VertexList* list = newlist();
  ASSERT_NE(list, nullptr);
  // Appending gives back the value and allows duplicates; removing gives back how many nodes went.
  for (int v : {4, 7, 4, 9}) EXPECT_EQ(add_index_to_list(list, v), v);
  EXPECT_EQ(list->count, 4);
  // The tail must move back to the node before it, the second 4, or the next append would hang on
  // a freed node.
  EXPECT_EQ(remove_index_from_list(list, 9), 1);  // the tail
  EXPECT_EQ(list->count, 3);
  ASSERT_NE(list->tail, nullptr);
  EXPECT_EQ(list->tail->value, 4);
  EXPECT_EQ(list->tail->next, nullptr);
  EXPECT_EQ(remove_index_from_list(list, 4), 2);  // every occurrence, the head too
  ASSERT_NE(list->head, nullptr);
  EXPECT_EQ(list->head, list->tail);
  EXPECT_EQ(list->head->value, 7);
  EXPECT_EQ(remove_index_from_list(list, 7), 1);  // the only node
  EXPECT_EQ(list->count, 0);
  EXPECT_EQ(list->head, nullptr);
  EXPECT_EQ(list->tail, nullptr);
  add_index_to_list(list, 3);  // appends again after emptying
  EXPECT_EQ(list->head->value, 3);
  // Emptying a list keeps the list itself usable; destroy_list below ends it. Both accept null.
  EXPECT_EQ(remove_list(list), 0);
  EXPECT_EQ(list->count, 0);
  EXPECT_EQ(list->head, nullptr);
  EXPECT_EQ(remove_list(nullptr), 0);
  destroy_list(list);
  destroy_list(nullptr);
}

TEST(VertexLists, NeighborArrayHasOneEmptyListPerVertex) {
  Mesh* m = mesh_test::make_mesh(10, 10, 0);
  for (int i = 0; i < 4; i++) new_vertex(m, 0, 0, 0, 0);
  ASSERT_EQ(init_neighbor_list(m), neighbor);
  ASSERT_NE(neighbor, nullptr);
  for (int i = 0; i < 4; i++) {
    EXPECT_EQ(neighbor[i].count, 0);
    EXPECT_EQ(neighbor[i].head, nullptr);
  }
  add_index_to_list(&neighbor[3], 1);
  // The nodes of a list are allocated apart from the array, so they are released before the array
  // is replaced.
  remove_list(&neighbor[3]);
  ASSERT_NE(init_neighbor_list(m), nullptr);  // the old array goes
  // The array is released with free and the global set to null, so that a later call does not find
  // a stale pointer.
  std::free(neighbor);
  neighbor = nullptr;
  delete_mesh(m);
}

}  // namespace
