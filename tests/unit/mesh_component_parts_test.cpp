/*
 * Compares two ways of splitting a mesh into its connected parts on random live meshes. One labels
 * the parts once and copies them out by number; the other walks from a start vertex and copies
 * what it reaches. Going up through the vertices and skipping those already copied yields the
 * parts in the order of their lowest vertex, which is the numbering the labelling must follow.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "mesh_test_support.h"
#include "modeller/mesh/component_parts.h"
#include "modeller/mesh/connected_components.h"

using mesh_test::LiveMeshTest;
using mesh_test::triangles_of;

// The one labelling pass gives, part by part, the copies that the component
// walk from each part's lowest vertex gives, with the mesh index of every
// copied vertex.
TEST_F(LiveMeshTest, ComponentPartsAreTheComponentCopiesInOrder) {
  std::mt19937 rng(21);
  for (int round = 0; round < 30; round++) {
    use_live_mesh(200, 200, 10);
    const int nv = 1 + static_cast<int>(rng() % 60);
    // The y coordinate is the vertex's own index, so comparing y later identifies the vertex; x
    // repeats and could not.
    for (int i = 0; i < nv; i++)
      new_vertex(ananow, static_cast<float>(rng() % 9), static_cast<float>(i), 0, 1);
    const int nt = static_cast<int>(rng() % 40);
    for (int t = 0; t < nt; t++) {
      int c[3];
      for (int& k : c) k = static_cast<int>(rng() % static_cast<unsigned>(nv));
      if (rng() % 13 == 0) c[rng() % 3] = nv + 5;  // a corner outside the mesh
      new_triangle(ananow, c[0], c[1], c[2], 0);
    }
    const ComponentParts parts(ananow);
    // One mesh takes the parts in turn, so copy_into must replace what the previous part left in
    // it.
    Mesh* part = parts.new_part_mesh();
    std::vector<int> source;
    std::vector<bool> seen(static_cast<size_t>(nv), false);
    int k = 0;
    for (int v = 0; v < nv; v++) {
      // Lower vertices have had their whole parts marked by now, so an unmarked v is the lowest of
      // a new part.
      if (seen[static_cast<size_t>(v)]) continue;
      Mesh* expected = copy_of_connected_component(ananow, v);
      ASSERT_LT(k, parts.count());
      parts.copy_into(k++, part, &source);
      ASSERT_EQ(part->num_vertices, expected->num_vertices);
      for (int i = 0; i < part->num_vertices; i++) {
        const int s = source[static_cast<size_t>(i)];
        seen[static_cast<size_t>(s)] = true;
        EXPECT_EQ(part->vertices[i].y, ananow->vertices[s].y);
        EXPECT_EQ(part->vertices[i].y, expected->vertices[i].y);
        // The live vertices were made with 1 as the last argument, yet the copies carry flags 0.
        EXPECT_EQ(part->vertices[i].flags, 0);
      }
      EXPECT_EQ(triangles_of(part), triangles_of(expected)) << "round " << round;
      delete_mesh(expected);
    }
    EXPECT_EQ(k, parts.count());
    delete_mesh(part);
  }
}
