/*
 * Checks the replacement of the selected vertices of the live mesh by an edited copy. A slow form
 * that deletes vertex by vertex serves as the reference: both forms get equal meshes, selections
 * and copies, and must leave the same vertices, triangles, flags and selection. The selection
 * (unusual, num_selected) and ananow are globals, so the two forms run one after the other and the
 * test sets these up again in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "mesh_compare.h"
#include "mesh_fixtures.h"
#include "mesh_oracle.h"
#include "mesh_test_support.h"
#include "modeller/mesh/component_put_back.h"
#include "modeller/mesh/mesh_store.h"

using mesh_test::LiveMeshTest;
using mesh_test::triangles_of;

namespace {

// The put-back as a loop of deletions in selection order.
void plain_put_back(Mesh* mesh, Mesh* copy, int select_count) {
  // Entries outside the mesh are skipped. After a triangle is removed t stays, so that the
  // triangle now in that place is tested too.
  for (int k = 0; k < num_selected; k++) {
    const int v = unusual[k];
    if (v < 0 || v >= mesh->num_vertices) continue;
    int t = 0;
    while (t < mesh->num_triangles) {
      if (triangle_has_vertex_p(mesh, t, v))
        mesh_oracle::remove_triangle(mesh, t);
      else
        t++;
    }
    delete_vertex(mesh, v);
    // Deleting v moves the later vertices down by one, and the entries still to come must follow.
    // With 4, 3, 5 selected, the deletions are of 4, then 3, then 3 again, since 5 has become 4
    // and then 3.
    for (int j = 0; j < num_selected; j++)
      if (unusual[j] > v) unusual[j]--;
  }
  // Taken after the deletions, so it is the index of the first appended vertex.
  const int base = mesh->num_vertices;
  num_selected = 0;
  const int appended = add_mesh_to_mesh(mesh, copy);
  for (int i = 0; i < select_count && i < appended; i++) unusual[num_selected++] = base + i;
  delete_mesh(copy);
}

class PutBack : public LiveMeshTest {};

}  // namespace

TEST_F(PutBack, SameAsDeletingTheComponentVertexByVertex) {
  std::mt19937 rng(121);
  for (int round = 0; round < 40; round++) {
    use_live_mesh(200, 400, 10);
    mesh_oracle::fill_random(ananow, rng, 10 + round % 10, 5 + round);
    Mesh* plain = mesh_fixtures::copy_of(ananow);
    std::vector<int> order(static_cast<size_t>(ananow->num_vertices));
    for (size_t i = 0; i < order.size(); i++) order[i] = static_cast<int>(i);
    std::shuffle(order.begin(), order.end(), rng);
    order.resize(static_cast<size_t>(1 + round % 7));
    Mesh* copy = mesh_test::make_mesh(50, 50, 10);
    mesh_oracle::fill_random(copy, rng, 3 + round % 5, 2 + round % 4);
    // The put-back uses up the mesh it is given, so the second run needs its own copy, made before
    // the first.
    Mesh* copy2 = mesh_fixtures::copy_of(copy);
    // Runs from 0 to 8, so some rounds select nothing and others ask for more vertices than the
    // copy has.
    const int select_count = round % 9;

    num_selected = 0;
    for (int v : order) unusual[num_selected++] = v;
    put_back_component(copy, select_count);
    const std::vector<int> fast_selection = selection();

    Mesh* live = ananow;
    // The live mesh is swapped for the duplicate while the plain form runs, and put back before
    // the comparison.
    ananow = plain;
    num_selected = 0;
    for (int v : order) unusual[num_selected++] = v;
    plain_put_back(plain, copy2, select_count);
    const std::vector<int> plain_selection = selection();
    ananow = live;

    const std::string what = "round " + std::to_string(round);
    mesh_test::expect_same_mesh(ananow, plain, what);
    EXPECT_EQ(fast_selection, plain_selection) << what;
    delete_mesh(plain);
  }
}

TEST_F(PutBack, ReplacesTheComponentAndSelectsTheNewVertices) {
  add_vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 5, 5}, {6, 5, 5}, {5, 6, 5}});
  add_triangles({{0, 1, 2}, {3, 4, 5}});
  set_selection({4, 3, 5});
  Mesh* copy = mesh_test::make_mesh(10, 10, 10);
  // Three vertices remain, so the copy's 0 to 3 become 3 to 6 and its triangle 0, 2, 3 becomes 3,
  // 5, 6. A count of 3 leaves vertex 6 unselected, and the 1 given here as flag is 0 after the
  // put-back.
  for (int i = 0; i < 4; i++) new_vertex(copy, 9, 9, static_cast<float>(i), 1);
  new_triangle(copy, 0, 1, 2, 1);
  new_triangle(copy, 0, 2, 3, 1);
  put_back_component(copy, 3);
  EXPECT_EQ(ananow->num_vertices, 7);
  EXPECT_EQ(triangles_of(ananow),
            (std::vector<std::array<int, 3>>{{0, 1, 2}, {3, 4, 5}, {3, 5, 6}}));
  EXPECT_EQ(selection(), (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(ananow->vertices[6].flags, 0);
}
