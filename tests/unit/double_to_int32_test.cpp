/*
 * Pins down how from_double turns a double into a 32-bit integer: the fraction is dropped, and
 * INT32_MIN stands for whatever does not fit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/int32_arith.h"

using int32_arith::from_double;

TEST(DoubleToInt32, TruncatesTowardZero) {
  EXPECT_EQ(from_double(2.9), 2);
  EXPECT_EQ(from_double(-2.9), -2);
  EXPECT_EQ(from_double(-0.0), 0);
  EXPECT_EQ(from_double(0.999999), 0);
  // The fraction goes before the range counts: 2147483647.9 still fits, while 2147483648.0 does
  // not.
  EXPECT_EQ(from_double(2147483647.9), INT32_MAX);
  EXPECT_EQ(from_double(-2147483648.9), INT32_MIN);
}

TEST(DoubleToInt32, OutOfRangeAndNaNGiveTheSmallestInteger) {
  const double inf = std::numeric_limits<double>::infinity();
  for (double x : {2147483648.0, 1e10, -2147483649.0, -1e10, 1e300, inf, -inf,
                   std::numeric_limits<double>::quiet_NaN()})
    EXPECT_EQ(from_double(x), INT32_MIN) << x;
}
