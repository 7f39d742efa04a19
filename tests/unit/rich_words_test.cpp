/*
 * Pins down the arithmetic of the float words at its edges: zero and NaN divisors, values outside
 * int32, negative zero and unordered comparisons. The rich_math functions are tested on plain
 * doubles first. The words are then run on the two stacks they serve, the main stack of texts and
 * the stack of doubles in richstk. Both stacks are global, so the tests set the depth themselves
 * before running a word.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "core/int32_arith.h"
#include "core/stacks.h"
#include "core/text.h"
#include "words/numbers/rich_words.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

std::string written(double x) {
  Text t[256];
  richtotext(x, t);
  return std::string(reinterpret_cast<const char*>(t + 1), t[0]);
}

// Runs a float word on number texts and gives the texts it leaves.
std::string on_texts(void (*word)(), std::initializer_list<const char*> operands) {
  // Starts from an empty stack, pushes the operands in order so that the last is on top, and lists
  // what remains from the bottom up, separated by blanks. The final clear keeps leftovers away
  // from the next run.
  clear_main_stack();
  for (const char* o : operands) produce2mainstk(o);
  word();
  std::string out;
  for (int i = 1; i <= morenow; ++i) {
    if (i > 1) out += ' ';
    out.append(reinterpret_cast<const char*>(stk(i) + 1), stk(i)[0]);
  }
  clear_main_stack();
  return out;
}

}  // namespace

TEST(Int32FromDouble, TruncatesAndGivesIntMinOutsideTheRange) {
  const struct {
    double x;
    int32_t want;
  } cases[] = {
      {0.0, 0},
      {-0.0, 0},
      {2.9, 2},
      {-2.9, -2},
      {2147483647.0, INT_MAX},
      {2147483647.99, INT_MAX},
      {2147483648.0, INT_MIN},
      {-2147483648.0, INT_MIN},
      {-2147483648.99, INT_MIN},
      {-2147483649.0, INT_MIN},
      {3e10, INT_MIN},
      {-3e10, INT_MIN},
      {kInf, INT_MIN},
      {-kInf, INT_MIN},
      {kNaN, INT_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(int32_arith::from_double(c.x), c.want) << c.x;
}

// A replaced divisor is +1 whatever its sign was, so 7 / -0.0 is 7 and not -7. The dividend passes
// through unchanged, including the sign of -0.0.
TEST(RichMath, DivisionCountsAZeroOrNaNDivisorAsOne) {
  EXPECT_EQ(rich_math::divide(7, 2), 3.5);
  EXPECT_EQ(rich_math::divide(7, 0), 7);
  EXPECT_EQ(rich_math::divide(7, -0.0), 7);
  EXPECT_EQ(rich_math::divide(-7, kNaN), -7);
  EXPECT_EQ(rich_math::divide(1, 3), 1.0 / 3.0);
  EXPECT_TRUE(std::signbit(rich_math::divide(-0.0, 0)));
  EXPECT_EQ(rich_math::divide(1, kInf), 0);

  EXPECT_EQ(rich_math::divide_by_reciprocal(6, 0), 6);
  EXPECT_EQ(rich_math::divide_by_reciprocal(6, kNaN), 6);
  EXPECT_EQ(rich_math::divide_by_reciprocal(6, 4), 1.5);
  // The reciprocal comes first: 1 * (1/3), 49 * (1/49) is not exactly 1.
  EXPECT_EQ(rich_math::divide_by_reciprocal(49, 49), 49 * (1.0 / 49));
  EXPECT_NE(rich_math::divide_by_reciprocal(49, 49), 1.0);
  EXPECT_EQ(rich_math::divide(49, 49), 1.0);
}

// At zero the sine is zero and counts as one, which gives 1 instead of infinity. A NaN argument
// stays NaN, so the function can't be just divide(1, tan(x)): the NaN divisor would count as one
// there.
TEST(RichMath, TanrIsTheCotangent) {
  EXPECT_EQ(rich_math::cotangent(0), 1);
  EXPECT_EQ(rich_math::cotangent(-0.0), 1);
  EXPECT_EQ(written(rich_math::cotangent(1)), "0.642092615934");
  EXPECT_EQ(written(rich_math::cotangent(-1)), "-0.642092615934");
  EXPECT_NEAR(rich_math::cotangent(M_PI / 4), 1.0, 1e-15);
  EXPECT_NEAR(rich_math::cotangent(M_PI / 2), 0.0, 1e-15);
  EXPECT_TRUE(std::isnan(rich_math::cotangent(kNaN)));
}

// The absolute value is taken on an int32. INT_MIN has no positive counterpart and stays negative,
// and so does whatever truncates to it, such as 3e10 or NaN. Going through an integer also loses
// the sign of zero: -0.5 gives +0.
TEST(RichMath, AbsrTruncatesToInt32First) {
  const struct {
    double x, want;
  } cases[] = {
      {-7.9, 7},
      {2.5, 2},
      {-0.5, 0},
      {0, 0},
      {2147483647.9, 2147483647.0},
      {-2147483647.9, 2147483647.0},
      {-2147483648.5, -2147483648.0},
      {2147483648.0, -2147483648.0},
      {3e10, -2147483648.0},
      {-3e10, -2147483648.0},
      {kNaN, -2147483648.0},
      {-kInf, -2147483648.0},
  };
  for (const auto& c : cases) EXPECT_EQ(rich_math::abs_of_integer_part(c.x), c.want) << c.x;
  EXPECT_FALSE(std::signbit(rich_math::abs_of_integer_part(-0.5)));
}

// The result is the floor of x plus slightly more than a half, so halves go upwards: 2.5 to 3 and
// -2.5 to -2. 2.4999999996 must reach 3 while 0.49999999949 must stay 0, which places the extra
// between 4e-10 and 5.1e-10.
TEST(RichMath, RoundrAddsAHairMoreThanAHalf) {
  const struct {
    double x, want;
  } cases[] = {
      {2.5, 3},   {-2.5, -2}, {-0.5, 0},      {2.4999999996, 3},  {2.4999999994, 2},
      {-2.6, -3}, {7, 7},     {-1e20, -1e20}, {0.49999999949, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(rich_math::round_up_half(c.x), c.want) << c.x;
  EXPECT_FALSE(std::signbit(rich_math::round_up_half(-0.5)));
  EXPECT_TRUE(std::isnan(rich_math::round_up_half(kNaN)));
}

// A NaN on either side acts as less and equal at once. Opposite orders stay complementary, so
// greater_or_equal, the reverse of less, is false although equal is true.
TEST(RichMath, ComparisonsAndTheNaNRule) {
  using O = rich_math::Order;
  const O orders[] = {O::less,  O::greater,  O::less_or_equal, O::greater_or_equal,
                      O::equal, O::not_equal};
  const struct {
    double a, b;
    bool want[6];  // lessthan greater ltorequal gtorequal isequal not_isequal
  } cases[] = {
      {1, 2, {true, false, true, false, false, true}},
      {2, 1, {false, true, false, true, false, true}},
      {1, 1, {false, false, true, true, true, false}},
      {-0.0, 0, {false, false, true, true, true, false}},
      {-kInf, kInf, {true, false, true, false, false, true}},
      {kNaN, 1, {true, false, true, false, true, false}},
      {1, kNaN, {true, false, true, false, true, false}},
      {kNaN, kNaN, {true, false, true, false, true, false}},
  };
  for (const auto& c : cases)
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(rich_math::compare(orders[i], c.a, c.b), c.want[i])
          << c.a << " " << c.b << " order " << i;
}

TEST(RichWords, FloatWordsOnTexts) {
  EXPECT_EQ(on_texts(RIDEREVURsign_unslash, {"1", "3"}), "0.333333333333");
  EXPECT_EQ(on_texts(RIDEREVURsign_unslash, {"2", "3"}), "0.666666666667");
  EXPECT_EQ(on_texts(RIDEREVURsign_unslash, {"7", "0"}), "7");
  // The text 0e999 reads as NaN and not as zero: further down it compares equal to 1, which only
  // the NaN rule allows. As a divisor it then counts as one.
  EXPECT_EQ(on_texts(RIDEREVURsign_unslash, {"7", "0e999"}), "7");
  EXPECT_EQ(on_texts(RIDEREVURpower, {"2", "10"}), "1024");
  EXPECT_EQ(on_texts(RIDEREVURpower, {"10", "12"}), "1e+12");
  EXPECT_EQ(on_texts(RIDEREVURpower, {"10", "-5"}), "1e-05");
  EXPECT_EQ(on_texts(RIDEREVURsign_asterix, {"-0", "5"}), "-0");
  // Texts that are no numbers don't stop the word: a minus b leaves 0, and the x below them is
  // untouched. With too few operands, as for the plus and the square root here, the stack stays as
  // it was.
  EXPECT_EQ(on_texts(RIDEREVURsign_minus, {"x", "a", "b"}), "x 0");
  EXPECT_EQ(on_texts(RIDEREVURsign_plus, {"4"}), "4");
  EXPECT_EQ(on_texts(RIDEREVURisequal, {"1.0", "1"}), "y");
  EXPECT_EQ(on_texts(RIDEREVURisequal, {"0e999", "1"}), "y");
  EXPECT_EQ(on_texts(RIDEREVURnot_isequal, {"0e999", "1"}), "n");
  EXPECT_EQ(on_texts(RIDEREVURtan, {"1"}), "1.55740772465");
  EXPECT_EQ(on_texts(RIDEREVURsqrt, {}), "");
}

// `+r` and `-r` read as number texts when typed, so the words are driven
// here directly.
TEST(RichWords, TwoItemRichStackWords) {
  const struct {
    void (*word)();
    double a, b, want;
  } cases[] = {
      {RIDEREVURsign_plus_r, 6, 3, 9},     {RIDEREVURsign_minus_r, 6, 3, 3},
      {RIDEREVURsign_asterix_r, 6, 3, 18}, {RIDEREVURsign_unslash_r, 6, 0, 6},
      {RIDEREVURpowerr, 2, 3, 8},
  };
  for (const auto& c : cases) {
    // The 100 at the bottom is a guard that must survive. The word works as a op b with b on top,
    // so 2 and 3 give 8 for the power, and it puts the result in the lower operand's cell while
    // the depth drops by one.
    richstk[1] = 100;
    richstk[2] = c.a;
    richstk[3] = c.b;
    richstkptr = 3;
    c.word();
    EXPECT_EQ(richstkptr, 2);
    EXPECT_EQ(richstk[2], c.want);
    EXPECT_EQ(richstk[1], 100);

    richstkptr = 1;  // one item: nothing happens
    c.word();
    EXPECT_EQ(richstkptr, 1);
    EXPECT_EQ(richstk[1], 100);
  }
  // The stack counts from 1, so cell 0 lies below it and exists even at depth zero. Words with a
  // depth test leave its 5 alone; RIDEREVURincr changes it to 6.
  richstkptr = 0;
  richstk[0] = 5;
  RIDEREVURsign_plus_r();
  RIDEREVURnegater();
  EXPECT_EQ(richstkptr, 0);
  EXPECT_EQ(richstk[0], 5);
  RIDEREVURincr();  // no depth test: the spare cell takes it
  EXPECT_EQ(richstkptr, 0);
  EXPECT_EQ(richstk[0], 6);
}
