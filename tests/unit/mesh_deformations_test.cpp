#include <gtest/gtest.h>

#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/vertex_deformations.h"

TEST(VertexDeformations, RepulsionPushesAwayAndKeepsTheCentre) {
  MeshVertex v{};
  v.x = 10;
  vtx_around_point(&v, 0, 0, 0, 1.0f, 0.001f, 2.0f);
  EXPECT_NEAR(v.x, 19.048374f, 1e-4);
  EXPECT_EQ(v.y, 0.0f);
  EXPECT_EQ(v.z, 0.0f);

  MeshVertex centre{};
  centre.x = 3;
  centre.y = -4;
  centre.z = 5;
  vtx_around_point(&centre, 3, -4, 5, 1.0f, 0.001f, 2.0f);
  EXPECT_EQ(centre.x, 3.0f);
  EXPECT_EQ(centre.y, -4.0f);
  EXPECT_EQ(centre.z, 5.0f);

  MeshVertex drawn{};
  drawn.y = 10;
  vtx_around_point(&drawn, 0, 0, 0, -0.5f, 0.0f, 2.0f);  // no fall-off: halfway in
  EXPECT_FLOAT_EQ(drawn.y, 5.0f);
}
