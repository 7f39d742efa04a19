// The bit-for-bit comparison of two meshes in the comparison tests of the
// fast mesh workers against their plain forms.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "mesh_test_support.h"

namespace mesh_test {

// Each vertex bit for bit, the triangles and their flags in order.
inline void expect_same_mesh(const Mesh* a, const Mesh* b, const std::string& what) {
  ASSERT_EQ(a->num_vertices, b->num_vertices) << what;
  for (int i = 0; i < a->num_vertices; i++)
    EXPECT_EQ(0, std::memcmp(&a->vertices[i], &b->vertices[i], sizeof(MeshVertex)))
        << what << " vertex " << i;
  EXPECT_EQ(triangles_of(a), triangles_of(b)) << what;
  EXPECT_EQ(flags_of(a), flags_of(b)) << what;
}

}  // namespace mesh_test
