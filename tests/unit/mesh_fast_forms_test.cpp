// The store's indexed forms of the edge list, the duplicate removal and the
// orientation against the plain scans they replace, on random meshes with
// shared edges, edges of three or more triangles, degenerate and repeated
// triangles and surfaces that cannot be oriented.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "mesh_oracle.h"
#include "mesh_test_support.h"
#include "modeller/mesh/orientation.h"
#include "modeller/mesh/tri_files.h"

namespace {

using mesh_test::flags_of;
using mesh_test::triangles_of;

Mesh* clone(const Mesh* m) {
  Mesh* c = mesh_test::make_mesh(m->vertex_capacity, m->triangle_capacity, m->edge_capacity);
  c->num_vertices = m->num_vertices;
  c->num_triangles = m->num_triangles;
  c->num_edges = m->num_edges;
  std::copy(m->vertices, m->vertices + m->num_vertices, c->vertices);
  for (int i = 0; i < m->num_triangles; i++) {
    c->triangles[i] = m->triangles[i];
    c->triangles[i].vertex_array = c->vertices;
  }
  std::copy(m->edges, m->edges + m->num_edges, c->edges);
  return c;
}

std::vector<std::array<int, 6>> edges_of(const Mesh* m) {
  std::vector<std::array<int, 6>> out;
  for (int i = 0; i < m->num_edges; i++) {
    const MeshEdge& e = m->edges[i];
    out.push_back({e.ia, e.ib, e.tri0, e.tri1, e.aux, e.aux2});
  }
  return out;
}

struct MeshFastForms : ::testing::Test {
  // A random mesh per seed: few vertices, so that edges are shared often.
  Mesh* random_mesh(unsigned seed, int edge_capacity = 2000) {
    std::mt19937 rng(seed);
    const int vertices = 4 + static_cast<int>(rng() % 20);
    const int triangles = 1 + static_cast<int>(rng() % 150);
    Mesh* m = mesh_test::make_mesh(200, 400, edge_capacity);
    mesh_oracle::fill_random(m, rng, vertices, triangles);
    return m;
  }
  mesh_test::RecordingHooks hooks;
};

}  // namespace

TEST_F(MeshFastForms, EdgeListMatchesThePlainScan) {
  for (unsigned seed = 1; seed <= 300; seed++) {
    // Every tenth mesh with a small edge array, to meet its end.
    Mesh* fast = random_mesh(seed, seed % 10 == 0 ? 1 + seed % 40 : 2000);
    Mesh* plain = clone(fast);
    const int r = make_edge_list(fast);
    ASSERT_EQ(r, mesh_oracle::make_edge_list(plain)) << "seed " << seed;
    ASSERT_EQ(edges_of(fast), edges_of(plain)) << "seed " << seed;
    delete_mesh(fast);
    delete_mesh(plain);
  }
}

TEST_F(MeshFastForms, DuplicateRemovalMatchesThePlainScan) {
  for (unsigned seed = 1; seed <= 300; seed++) {
    Mesh* fast = random_mesh(seed);
    // Repeat some triangles in other corner orders.
    std::mt19937 rng(seed * 7);
    for (int k = fast->num_triangles / 3; k > 0; k--) {
      const MeshTriangle t = fast->triangles[rng() % fast->num_triangles];
      new_triangle(fast, t.ic, t.ia, t.ib, 0);
      new_triangle(fast, t.ib, t.ia, t.ic, 1);
    }
    Mesh* plain = clone(fast);
    remove_duplicate_triangles(fast);
    mesh_oracle::remove_duplicate_triangles(plain);
    ASSERT_EQ(triangles_of(fast), triangles_of(plain)) << "seed " << seed;
    ASSERT_EQ(flags_of(fast), flags_of(plain)) << "seed " << seed;
    delete_mesh(fast);
    delete_mesh(plain);
  }
}

TEST_F(MeshFastForms, OrientationMatchesTheRecursiveFlood) {
  for (unsigned seed = 1; seed <= 300; seed++) {
    Mesh* fast = random_mesh(seed);
    Mesh* plain = clone(fast);
    try_orient(fast);
    mesh_oracle::try_orient(plain);
    ASSERT_EQ(triangles_of(fast), triangles_of(plain)) << "seed " << seed;
    ASSERT_EQ(flags_of(fast), flags_of(plain)) << "seed " << seed;
    delete_mesh(fast);
    delete_mesh(plain);

    // A flood from one triangle over flags left as they were.
    fast = random_mesh(seed + 1000);
    const int t = static_cast<int>(seed % fast->num_triangles);
    fast->triangles[t].orient_flag |= 1;
    plain = clone(fast);
    freeagain_orient(fast, t);
    mesh_oracle::freeagain_orient(plain, t);
    ASSERT_EQ(triangles_of(fast), triangles_of(plain)) << "seed " << seed;
    ASSERT_EQ(flags_of(fast), flags_of(plain)) << "seed " << seed;
    delete_mesh(fast);
    delete_mesh(plain);
  }
}

TEST_F(MeshFastForms, StripsThatCannotBeOrientedMatchToo) {
  for (int n : {3, 4, 5, 8, 9, 30}) {
    for (bool joined : {false, true}) {
      Mesh* fast = mesh_test::make_mesh(100, 100, 0);
      mesh_oracle::fill_strip(fast, n, joined);
      Mesh* plain = clone(fast);
      try_orient(fast);
      mesh_oracle::try_orient(plain);
      ASSERT_EQ(triangles_of(fast), triangles_of(plain)) << n << " " << joined;
      delete_mesh(fast);
      delete_mesh(plain);
    }
  }
}

// Appending triangles one by one, as the readers do, orients each as
// try_orient_triangle_w_neighbors would: also against triangles that were in
// the mesh before, with any non-zero flag.
TEST_F(MeshFastForms, OrientationOnAppendMatchesTheScanPerTriangle) {
  for (unsigned seed = 1; seed <= 300; seed++) {
    std::mt19937 rng(seed);
    Mesh* before = random_mesh(seed);
    if (seed % 3 == 0) before->num_triangles = 0;
    for (int i = 0; i < before->num_triangles; i++)
      before->triangles[i].orient_flag = static_cast<int>(rng() % 4);
    Mesh* fast = clone(before);
    Mesh* plain = clone(before);
    AppendOrienter orienter(fast);
    const int more = 1 + static_cast<int>(rng() % 100);
    for (int k = 0; k < more; k++) {
      const int a = static_cast<int>(rng() % before->num_vertices);
      const int b = static_cast<int>(rng() % before->num_vertices);
      const int c = static_cast<int>(rng() % before->num_vertices);
      orienter.orient_new(new_triangle(fast, a, b, c, 0));
      const int t = new_triangle(plain, a, b, c, 0);
      if (plain->num_triangles == 1)
        plain->triangles[t].orient_flag = 1;
      else
        try_orient_triangle_w_neighbors(plain, t);
    }
    ASSERT_EQ(triangles_of(fast), triangles_of(plain)) << "seed " << seed;
    ASSERT_EQ(flags_of(fast), flags_of(plain)) << "seed " << seed;
    delete_mesh(before);
    delete_mesh(fast);
    delete_mesh(plain);
  }
}

// The reader itself: a file of random triangles read into a mesh that holds
// triangles already.
TEST_F(MeshFastForms, ReaderOrientsAsThePlainAppend) {
  mesh_test::ScratchFolder folder;
  for (unsigned seed = 1; seed <= 40; seed++) {
    std::mt19937 rng(seed);
    Mesh* plain = random_mesh(seed);
    for (int i = 0; i < plain->num_triangles; i++)
      plain->triangles[i].orient_flag = static_cast<int>(rng() % 2);
    Mesh* fast = clone(plain);
    const int base = plain->num_vertices;
    std::string file = "vertices:\n";
    for (int v = 0; v < 12; v++) file += std::to_string(v) + " 0 0\n";
    file += "triangles:\n";
    for (int v = 0; v < 12; v++) new_vertex(plain, static_cast<float>(v), -0.0f, 0, 0);
    for (int k = 0; k < 60; k++) {
      // Negative numbers reach the vertices that were there before the file.
      int c[3];
      for (int& x : c) x = static_cast<int>(rng() % (base + 12)) - base;
      file += std::to_string(c[0]) + " " + std::to_string(c[1]) + " " + std::to_string(c[2]) + "\n";
      const int t = new_triangle(plain, base + c[0], base + c[1], base + c[2], 0);
      if (plain->num_triangles == 1)
        plain->triangles[t].orient_flag = 1;
      else
        try_orient_triangle_w_neighbors(plain, t);
    }
    mesh_test::ScratchFolder::write("random.tri", file);
    ASSERT_EQ(analoadher(fast, "random.tri"), 0);
    ASSERT_EQ(triangles_of(fast), triangles_of(plain)) << "seed " << seed;
    ASSERT_EQ(flags_of(fast), flags_of(plain)) << "seed " << seed;
    delete_mesh(fast);
    delete_mesh(plain);
  }
}
