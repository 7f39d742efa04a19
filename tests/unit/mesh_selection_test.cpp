/*
 * Checks the vertex selection of the live mesh: how entries are added, toggled, inverted, shifted,
 * marked, picked with the mouse or a rectangle, and copied out as a new mesh. The selection is an
 * ordered list of vertex numbers shared with ananow, and the tests compare it in order, since
 * positions in it and the numbering of a copy depend on that order. Most tests fill ananow, set a
 * selection, make one call and read the list back.
 */
#include <gtest/gtest.h>

#include "mesh_test_support.h"
#include "modeller/mesh/selection.h"

using mesh_test::LiveMeshTest;
using mesh_test::triangles_of;
using Sel = std::vector<int>;
using Events = std::vector<std::string>;

class MeshSelection : public LiveMeshTest {
 protected:
  void vertices_at(int n) {
    for (int i = 0; i < n; i++) new_vertex(ananow, static_cast<float>(i), 0, 0, 0);
  }
};

TEST_F(MeshSelection, AddToggleAndRemove) {
  vertices_at(10);
  // Lookups give positions in the selection, not vertex numbers: 9 stands at position 2.
  // unselect_vertex takes a position as well, so 0 drops vertex 3, and a position out of range
  // leaves the count at 2.
  set_selection({3, 7, 9});
  EXPECT_EQ(vertex_in_selected(9), 2);
  EXPECT_EQ(vertex_in_selected(4), -1);
  // With 1 as second argument a selected vertex is taken out again; with 0 it is left alone.
  add_to_selected(7, 1);
  EXPECT_EQ(selection(), (Sel{3, 9}));
  add_to_selected(7, 0);
  EXPECT_EQ(selection(), (Sel{3, 9, 7}));
  add_to_selected(3, 0);  // already selected: nothing
  EXPECT_EQ(selection(), (Sel{3, 9, 7}));
  EXPECT_EQ(unselect_vertex(0), 2);
  EXPECT_EQ(selection(), (Sel{9, 7}));
  EXPECT_EQ(unselect_vertex(5), 2);
}

TEST_F(MeshSelection, AnAddToAFullSelectionIsIgnored) {
  const int saved = unusual_alloc_size;
  unusual_alloc_size = 3;  // room for two entries
  vertices_at(5);
  add_to_selected(0, 0);
  add_to_selected(1, 0);
  add_to_selected(2, 0);
  EXPECT_EQ(selection(), (Sel{0, 1}));
  select_all_vertices();
  EXPECT_EQ(selection(), (Sel{0, 1}));
  invert_selection();
  EXPECT_EQ(selection(), (Sel{2, 3}));
  // The limit is global and outlives the test. EXPECT checks don't leave the function, so this
  // line is reached even when one fails.
  unusual_alloc_size = saved;
}

TEST_F(MeshSelection, SelectAllInvertAndUnselect) {
  vertices_at(4);
  set_selection({2});
  select_all_vertices();
  EXPECT_EQ(selection(), (Sel{0, 1, 2, 3}));
  invert_selection();
  EXPECT_EQ(selection(), Sel{});
  invert_selection();
  EXPECT_EQ(selection(), (Sel{0, 1, 2, 3}));
  set_selection({2, 0});
  // The inverse is built in vertex order, whatever the order of the old entries.
  invert_selection();
  EXPECT_EQ(selection(), (Sel{1, 3}));
  unselect_all_vertices();
  EXPECT_EQ(num_selected, 0);
}

TEST_F(MeshSelection, TabMovesEveryEntryToTheNeighbouringVertex) {
  vertices_at(5);
  set_selection({4, 0});
  // Steps wrap round the five vertices: forward 4 becomes 0, backward 0 becomes 4.
  EXPECT_TRUE(shift_selection(false));
  EXPECT_EQ(selection(), (Sel{0, 1}));
  set_selection({4, 0});
  EXPECT_TRUE(shift_selection(true));
  EXPECT_EQ(selection(), (Sel{3, 4}));

  set_selection({});
  EXPECT_FALSE(shift_selection(false));

  // Without vertices nothing changes (and nothing is divided by zero).
  ananow->num_vertices = 0;
  set_selection({2});
  EXPECT_FALSE(shift_selection(false));
  EXPECT_EQ(selection(), (Sel{2}));
}

TEST_F(MeshSelection, MarksOnSelectedVertices) {
  vertices_at(4);
  ananow->vertices[1].flags = 2;
  set_selection({1, 3});
  // kVertexMarked is 1, so vertex 1 goes from 2 to 2 | 1 = 3, and clearing the mark later gives
  // back 2: other flags survive.
  mark_selected(kVertexMarked, '|');
  EXPECT_EQ(ananow->vertices[1].flags, 3);
  EXPECT_EQ(ananow->vertices[3].flags, 1);
  EXPECT_EQ(ananow->vertices[0].flags, 0);
  set_selection({1});
  mark_selected(~kVertexMarked, '&');
  EXPECT_EQ(ananow->vertices[1].flags, 2);
  EXPECT_EQ(ananow->vertices[3].flags, 1);
  EXPECT_EQ(mark_selected(4, '+'), 1);  // an unknown operation changes nothing
  EXPECT_EQ(ananow->vertices[1].flags, 2);
}

TEST_F(MeshSelection, PickRuleHasItsCentreOneUnitRightAndDown) {
  // The vertex shows at (10, 20) in each of the three views.
  new_vertex(ananow, 10, 20, 99, 0);  // view 1 (x, y)
  new_vertex(ananow, 99, 20, 10, 0);  // view 2 (z, y)
  new_vertex(ananow, 10, 99, 20, 0);  // view 3 (x, z)
  // Offsets from the centre (11, 21): (2, 1) and (-3, 0) hit, while (3, 1), (-4, 0) and (-3, -3)
  // miss. The coordinate a view does not show is 99, so reading the wrong axes would miss too.
  struct {
    int a, b, hit;
  } cases[] = {{11, 21, 1}, {13, 22, 1}, {8, 18, 0}, {14, 22, 0},
               {10, 20, 1}, {8, 21, 1},  {7, 21, 0}};
  for (int view = 1; view <= 3; view++)
    for (const auto& c : cases)
      EXPECT_EQ(mouse_in_this_vertex_p(view, view - 1, c.a, c.b), c.hit)
          << "view " << view << " at " << c.a << "," << c.b;
  EXPECT_EQ(mouse_in_this_vertex_p(4, 0, 11, 21), 0);
  EXPECT_EQ(mouse_in_vertex_number(0, 11, 21), -1);
}

TEST_F(MeshSelection, PickTogglesEveryVertexUnderThePointer) {
  add_vertices({{0, 0, 0}, {50, 50, 0}, {10, 20, 0}, {12, 20, 0}});
  EXPECT_EQ(mouse_in_vertex_number(1, 12, 21), 2);
  // Vertices 2 and 3 have their pick centres at (11, 21) and (13, 21), one unit either side of the
  // pointer, so both are toggled.
  EXPECT_EQ(select_mouse_vertex_selection(1, 12, 21), 1);
  EXPECT_EQ(selection(), (Sel{2, 3}));
  set_selection({3});
  select_mouse_vertex_selection(1, 12, 21);
  EXPECT_EQ(selection(), (Sel{2}));
  EXPECT_EQ(select_mouse_vertex_selection(1, 30, 30), 0);

  set_selection({1, 3, 2});
  // Unlike the toggle, this drops a single entry, the first hit in selection order: 3 goes and 2
  // stays, although both are under the pointer.
  EXPECT_EQ(unselect_mouse_vertex_selection(1, 12, 21), 1);
  EXPECT_EQ(selection(), (Sel{1, 2}));
  EXPECT_EQ(unselect_mouse_vertex_selection(1, 30, 30), 0);
  EXPECT_EQ(unselect_mouse_vertex_selection(5, 12, 21), 0);
}

TEST_F(MeshSelection, RectangleIncludesItsBordersWithoutOffset) {
  add_vertices({{10, -10, 0}, {0, 0, 0}, {11, -5, 0}, {5, -5, 0}, {5, 1, 0}});
  set_selection({3});
  // Corners count as inside: (10, -10) and (0, 0) are added, (11, -5) and (5, 1) are not, and 3
  // isn't entered twice. The corners may come in either order, as the removal below shows.
  select_in_rectangle(1, 0, 0, 10, -10, 1);
  EXPECT_EQ(selection(), (Sel{3, 0, 1}));
  select_in_rectangle(1, 10, -10, 0, 0, 0);
  EXPECT_EQ(selection(), Sel{});
  // Removal keeps the order of the vertices outside.
  set_selection({4, 3, 2, 0});
  select_in_rectangle(3, 4, 0, 6, 0, 0);  // view 3 is (x, z): vertices 3 and 4
  EXPECT_EQ(selection(), (Sel{2, 0}));
  select_in_rectangle(7, -100, -100, 100, 100, 1);
  EXPECT_EQ(selection(), (Sel{2, 0}));
}

TEST_F(MeshSelection, TriangleInSelected) {
  vertices_at(4);
  add_triangles({{1, 2, 3}});
  set_selection({3, 0, 1});
  int pa = -1, pb = -1, pc = -1;
  EXPECT_EQ(triangle_in_selected(&ananow->triangles[0], &pa, &pb, &pc), 0);
  set_selection({3, 0, 1, 2});
  // The outputs are positions in the selection: vertices 1, 2 and 3 stand at 2, 3 and 0.
  EXPECT_EQ(triangle_in_selected(&ananow->triangles[0], &pa, &pb, &pc), 1);
  EXPECT_EQ((std::array<int, 3>{pa, pb, pc}), (std::array<int, 3>{2, 3, 0}));
}

TEST_F(MeshSelection, CopyOfTheSelectionInSelectionOrder) {
  EXPECT_EQ(copy_selected_to_new_mesh(), nullptr);
  vertices_at(10);
  ananow->vertices[2].flags = kVertexMarked;
  add_triangles({{9, 5, 2}, {5, 2, 7}, {2, 9, 5}});
  ananow->triangles[0].orient_flag = 1;
  // Selection order gives the new numbers 5 -> 0, 2 -> 1 and 9 -> 2, so {9,5,2} becomes {2,0,1};
  // {5,2,7} is left out since 7 isn't selected. The capacities are the counts plus one: 4 and 3.
  set_selection({5, 2, 9});
  Mesh* copy = copy_selected_to_new_mesh();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->num_vertices, 3);
  EXPECT_EQ(copy->vertex_capacity, 4);
  EXPECT_EQ(copy->triangle_capacity, 3);
  EXPECT_FLOAT_EQ(copy->vertices[0].x, 5.0f);
  EXPECT_FLOAT_EQ(copy->vertices[1].x, 2.0f);
  EXPECT_FLOAT_EQ(copy->vertices[2].x, 9.0f);
  EXPECT_EQ(copy->vertices[1].flags, kVertexMarked);
  EXPECT_EQ(triangles_of(copy), (std::vector<std::array<int, 3>>{{2, 0, 1}, {1, 2, 0}}));
  EXPECT_EQ(mesh_test::flags_of(copy), (std::vector<int>{0, 0}));
  // Triangles must point at the copy's own vertices, or they would still depend on the live mesh.
  EXPECT_EQ(copy->triangles[0].vertex_array, copy->vertices);
  // No edges and no view arrays.
  EXPECT_EQ(copy->edges, nullptr);
  EXPECT_EQ(copy->edge_capacity, 0);
  EXPECT_EQ(copy->num_edges, 0);
  EXPECT_EQ(copy->view_vertices, nullptr);
  EXPECT_EQ(copy->view_triangles, nullptr);
  delete_mesh(copy);

  // Without any triangle the copy still has a triangle slot.
  ananow->num_triangles = 0;
  copy = copy_selected_to_new_mesh();
  EXPECT_EQ(copy->triangle_capacity, 1);
  EXPECT_EQ(copy->num_triangles, 0);
  delete_mesh(copy);
}
