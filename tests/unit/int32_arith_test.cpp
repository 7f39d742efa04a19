/*
 * Checks 32-bit integer arithmetic at the edges where the built-in signed operators overflow or
 * are undefined: wrapping sums and products, division by 0 and of the lowest value by -1, shift
 * counts outside 0 to 31, and the hexadecimal text. The tests are tables of operands and results
 * and share only the two limits. Division and remainder are also checked against each other.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/int32_arith.h"

namespace A = int32_arith;

namespace {
constexpr int32_t MIN = INT32_MIN;
constexpr int32_t MAX = INT32_MAX;
}  // namespace

TEST(Int32Arith, WrapsAt32Bits) {
  EXPECT_EQ(A::add(MAX, 1), MIN);
  EXPECT_EQ(A::add(MIN, -1), MAX);
  EXPECT_EQ(A::sub(MIN, 1), MAX);
  EXPECT_EQ(A::sub(0, MIN), MIN);
  EXPECT_EQ(A::mul(65536, 65536), 0);
  // MAX squared is 2^62 - 2^32 + 1, of which the low 32 bits are 1.
  EXPECT_EQ(A::mul(MAX, MAX), 1);
  EXPECT_EQ(A::mul(MIN, -1), MIN);
  // 46341 is the first number whose square passes MAX: 2147488281 - 4294967296 = -2147479015.
  EXPECT_EQ(A::mul(46341, 46341), -2147479015);
  EXPECT_EQ(A::neg(MIN), MIN);
  EXPECT_EQ(A::neg(5), -5);
  EXPECT_EQ(A::abs(MIN), MIN);
  EXPECT_EQ(A::abs(-7), 7);
  EXPECT_EQ(A::abs(7), 7);
}

// The remainder takes the dividend's sign, as in -7 = -3 x 2 - 1. MIN / -1 would be 2147483648,
// one above MAX, and comes back as MIN with remainder 0.
TEST(Int32Arith, DivisionTruncatesAndZeroCountsAsOne) {
  const struct {
    int32_t a, b, quotient, remainder;
  } cases[] = {
      {7, 2, 3, 1},
      {-7, 2, -3, -1},
      {7, -2, -3, 1},
      {-7, -2, 3, -1},
      {7, 0, 7, 0},
      {-7, 0, -7, 0},
      {0, 0, 0, 0},
      {MIN, 0, MIN, 0},
      {MIN, -1, MIN, 0},
      {MAX, -1, -MAX, 0},
      {MIN, 1, MIN, 0},
      {MIN, 2, -1073741824, 0},
      {MIN, 3, -715827882, -2},
      {-5, 4, -1, -1},
      {5, MIN, 0, 5},
      {MIN, MIN, 1, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(A::div(c.a, c.b), c.quotient) << c.a << " / " << c.b;
    EXPECT_EQ(A::mod(c.a, c.b), c.remainder) << c.a << " % " << c.b;
    // dividend = quotient x divisor + remainder, with 0 counting as 1.
    int32_t d = c.b == 0 ? 1 : c.b;
    EXPECT_EQ(A::add(A::mul(A::div(c.a, c.b), d), A::mod(c.a, c.b)), c.a);
  }
}

// Only the low five bits of the count matter: 33 shifts by 1, 32 by 0 and -1 by 31. A right shift
// rounds down, so -5 by 2 gives -2 where division would give -1.
TEST(Int32Arith, ShiftsMaskTheCountAndRightShiftKeepsTheSign) {
  const struct {
    int32_t a, count, left, right;
  } cases[] = {
      {1, 0, 1, 1},
      {1, 1, 2, 0},
      {1, 33, 2, 0},
      {1, -1, MIN, 0},
      {1, 31, MIN, 0},
      {1, 32, 1, 1},
      {-8, 1, -16, -4},
      {-1, 31, MIN, -1},
      {-5, 2, -20, -2},
      {MIN, 31, 0, -1},
      {MIN, 1, 0, -1073741824},
      {MAX, 30, -1073741824, 1},
      {-1, 16, -65536, -1},
      {0x40000000, 1, MIN, 0x20000000},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(A::shift_left(c.a, c.count), c.left) << c.a << " << " << c.count;
    EXPECT_EQ(A::shift_right(c.a, c.count), c.right) << c.a << " >> " << c.count;
  }
}

TEST(Int32Arith, HexFormOfTheMagnitude) {
  const struct {
    int32_t n;
    const char* hex;
  } cases[] = {
      {0, "0"},           {255, "FF"}, {-255, "-FF"},
      {10, "A"},          {16, "10"},  {MAX, "7FFFFFFF"},
      {MIN, "-80000000"}, {-1, "-1"},  {0x0ABCDEF0, "ABCDEF0"},
  };
  for (const auto& c : cases) {
    // Ten characters hold the longest form, "-80000000", with its closing zero.
    char out[10];
    int len = A::hex_form(c.n, out);
    EXPECT_EQ(std::string(out), c.hex) << c.n;
    EXPECT_EQ(len, static_cast<int>(std::string(c.hex).size()));
  }
}
