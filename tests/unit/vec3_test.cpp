/*
 * Checks the vector operators, products and lengths on small whole numbers whose results can be
 * compared exactly or nearly so.
 */
#include "modeller/mesh/vec3.h"

#include <gtest/gtest.h>

TEST(Vec3, ArithmeticAndProducts) {
  const vec3 a{1, 2, 3}, b{4, -5, 6};
  EXPECT_EQ(a + b, vec3(5, -3, 9));
  EXPECT_EQ(a - b, vec3(-3, 7, -3));
  EXPECT_EQ(a * 2.0f, vec3(2, 4, 6));
  EXPECT_EQ(2.0f * a, vec3(2, 4, 6));
  EXPECT_EQ(-a, vec3(-1, -2, -3));
  EXPECT_EQ(vec3(2, 4, 6) / 2.0f, a);
  EXPECT_FLOAT_EQ(dot(a, b), 12.0f);
  EXPECT_EQ(cross(vec3(1, 0, 0), vec3(0, 1, 0)), vec3(0, 0, 1));
  EXPECT_EQ(cross(a, a), vec3(0, 0, 0));
  EXPECT_FLOAT_EQ(length(vec3(3, 4, 0)), 5.0f);
}

// Dividing a zero vector by its length would give NaN, so both functions must return zero instead.
TEST(Vec3, NormalizedOfZeroIsZero) {
  EXPECT_EQ(normalized(vec3{}), vec3(0, 0, 0));
  EXPECT_EQ(divided_by_length(vec3{}), vec3(0, 0, 0));
  EXPECT_EQ(divided_by_length(vec3(0, 3, -4)), vec3(0, 0.6f, -0.8f));
  const vec3 n = normalized(vec3(0, 0, -7));
  EXPECT_EQ(n, vec3(0, 0, -1));
}
