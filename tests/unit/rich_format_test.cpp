/*
 * Checks how a double becomes number text: first the tidying step alone on ready-made strings,
 * then the whole printing path. Both use length-prefixed Text buffers, with the length in element
 * 0 and the characters after it, which the helpers turn into std::string for comparison.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/text.h"
#include "words/numbers/rich_format.h"

namespace {
std::string tidy(const std::string& in) {
  Text t[256];
  inittext(t, in.c_str());
  longleggedyoung(t);
  return std::string(reinterpret_cast<const char*>(t + 1), t[0]);
}

std::string printed(double x) {
  Text t[256];
  // The length is reported twice, as the return value and in t[0], and the two have to agree.
  int len = rich_print_text(x, t);
  EXPECT_EQ(len, t[0]);
  return std::string(reinterpret_cast<const char*>(t + 1), t[0]);
}
}  // namespace

TEST(RichFormat, TidyStep) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"", ""},
      {"  12.500", "12.5"},
      {"12.000", "12"},
      {".0", "0"},
      {"0.0", "0"},
      {"100", "100"},
      {"100.", "100."},
      {"10.00", "10"},
      {"1.5e+20", "1.5e+20"},
      {"1.50e+20", "1.50e+20"},  // zeros before an exponent stay
      {"2.0E5", "2.0E5"},
      {"   ", "   "},  // blanks only: left alone
      {" 7", "7"},
      {"  -3.250", "-3.25"},
      {"12.5 ", "12.5 "},  // a trailing blank ends nothing
      {"1.0.0", "1.0"},    // the last ".0" goes, the zero before stays
      {"-.0", "-"},
  };
  for (const auto& c : cases) EXPECT_EQ(tidy(c.in), c.out) << '"' << c.in << '"';
}

// Twelve significant digits, with exponent form once the exponent reaches 12 or falls below -4.
// 123456789012 has exponent 11 and prints in full; one digit more gives 1.23456789012e+12. The
// zeros of 100 stay because no decimal point precedes them.
TEST(RichFormat, PrintFormatIsTwelveDigitsTidied) {
  EXPECT_EQ(printed(100), "100");
  EXPECT_EQ(printed(2.5), "2.5");
  EXPECT_EQ(printed(0.1), "0.1");
  EXPECT_EQ(printed(1e20), "1e+20");
  EXPECT_EQ(printed(-0.0), "-0");
  EXPECT_EQ(printed(1.0 / 3.0), "0.333333333333");
  EXPECT_EQ(printed(1e-5), "1e-05");
  EXPECT_EQ(printed(123456789012.0), "123456789012");
  EXPECT_EQ(printed(1234567890123.0), "1.23456789012e+12");
  EXPECT_EQ(printed(-7.25), "-7.25");
}
