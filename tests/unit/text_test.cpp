/*
 * Pins down the conversions between numbers and length-prefixed texts, the comparisons and the
 * in-place editing routines. Each case builds its operands with T, calls one routine and compares
 * either the returned code or the bytes left in the buffer. Some checks look past the length byte,
 * because certain builders write characters without counting them. Results differ in style:
 * several tests answer -1 for true, others 1, and the expectations fix which.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/text.h"

namespace {
// A writable text filled by inittext from a C string, so a std::string argument ends at its first
// NUL. The conversion to Text* lets routines edit the buffer in place, and str() then reads back
// as many characters as the length byte says.
struct T {
  Text b[256];
  explicit T(const char* s) { inittext(b, s); }
  explicit T(const std::string& s) { inittext(b, s.c_str()); }
  operator Text*() { return b; }
  std::string str() const { return std::string(reinterpret_cast<const char*>(b + 1), b[0]); }
};

std::string rich(double x) {
  Text t[256];
  richtotext(x, t);
  return std::string(reinterpret_cast<const char*>(t + 1), t[0]);
}
}  // namespace

// Reading stops at the first character that does not fit, and a leading blank already stops it.
// Large values wrap modulo 2^32: 4294967297 is 2^32 + 1 and reads as 1, and 99999999999 - 23 *
// 2^32 is 1215752191.
TEST(Text, IntegerReadingRule) {
  const struct {
    const char* text;
    int32_t value;
  } cases[] = {
      {"", 0},
      {"-", 0},
      {"+", 0},
      {"+12", 12},
      {"12x9", 12},
      {" 7", 0},
      {"4294967297", 1},
      {"-2147483648", INT32_MIN},
      {"2147483648", INT32_MIN},
      {"-0", 0},
      {"007", 7},
      {"--5", 0},
      {"99999999999", 1215752191},
  };
  for (const auto& c : cases) EXPECT_EQ(tolongint(T(c.text)), c.value) << '"' << c.text << '"';
}

TEST(Text, IntegerWritingRule) {
  const struct {
    int32_t value;
    const char* text;
  } cases[] = {{0, "0"}, {-1, "-1"}, {2147483647, "2147483647"}, {INT32_MIN, "-2147483648"}};
  for (const auto& c : cases) {
    Text t[256];
    totext(c.value, t);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(t + 1), t[0]), c.text);
  }
}

// The digit writer against "%d" at every change of length, on both sides of
// zero, and on a spread of values in between.
TEST(Text, IntegerWritingRuleMatchesPrintf) {
  std::vector<int32_t> values = {0, INT32_MAX, INT32_MIN, INT32_MIN + 1};
  // Both loops count in 64 bits, since 10 * p - 1 reaches 9999999999 in the last round; values
  // beyond INT32_MAX are then left out.
  for (int64_t p = 1; p <= 1000000000; p *= 10)
    for (int64_t v : {p - 1, p, p + 1, 2 * p - 1, 9 * p, 10 * p - 1})
      if (v <= INT32_MAX) {
        values.push_back(static_cast<int32_t>(v));
        values.push_back(static_cast<int32_t>(-v));
      }
  // Unsigned arithmetic makes the wrap-around of this generator well defined. The size limit ends
  // the loop, as does reaching zero.
  for (uint32_t x = 1; x != 0 && values.size() < 5000; x = x * 1664525u + 1013904223u)
    values.push_back(static_cast<int32_t>(x));
  for (int32_t v : values) {
    char want[16];
    std::snprintf(want, sizeof want, "%d", v);
    // Exactly room for "-2147483648", with no terminator, so the string below is built from the
    // returned length.
    char got[11];
    const int len = int_digits(v, got);
    ASSERT_EQ(std::string(got, static_cast<size_t>(len)), want) << v;
  }
}

// The exponent form starts where twelve digits no longer suffice: 123456789012 is written plainly,
// 1e12 needs thirteen digits. At the small end 0.0001 stays plain and 1e-5 does not.
TEST(Text, RichWritingRuleHasTwelveDigits) {
  EXPECT_EQ(rich(1e12), "1e+12");
  EXPECT_EQ(rich(1e-5), "1e-05");
  EXPECT_EQ(rich(1.0 / 3.0), "0.333333333333");
  EXPECT_EQ(rich(150), "150");
  EXPECT_EQ(rich(-0.0), "-0");
  EXPECT_EQ(rich(123456789012.0), "123456789012");
  EXPECT_EQ(rich(0.0001), "0.0001");
}

// A second point is skipped and the digits after it go on counting as fraction, so "1.2.3" reads
// as 1.23. In an exponent a point ends the reading: "1e2.5" is 100. An exponent without digits is
// ignored.
TEST(Text, RichReadingRule) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"", 0},         {"e5", 0},       {".", 0},      {".5", 0.5},
      {"1.5e2", 150},  {"-.25", -0.25}, {"12abc", 12}, {"5e", 5},
      {"2E-3", 0.002}, {"1e2.5", 100},  {"x12", 0},    {"1.2.3", 1.23},
      {"1e+12", 1e12}, {"1e-05", 1e-5}, {"+4", 4},     {"3 4", 3},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(leanrichenlightened(T(c.text)), c.value) << '"' << c.text << '"';
  double neg_zero = leanrichenlightened(T("-"));
  EXPECT_EQ(neg_zero, 0.0);
  // The comparison above holds for either zero; only the sign bit tells them apart.
  EXPECT_TRUE(std::signbit(neg_zero));
  EXPECT_EQ(rich(neg_zero), "-0");
  // Every fraction digit counts, as d/10^k.
  double twelve = leanrichenlightened(T(".333333333333"));
  double expect = 0;
  for (int k = 1; k <= 12; ++k) expect += 3 * (1.0 / std::pow(10.0, k));
  EXPECT_DOUBLE_EQ(twelve, expect);
  EXPECT_TRUE(std::isinf(leanrichenlightened(T("1e400"))));
  EXPECT_EQ(leanrichenlightened(T("1e-400")), 0.0);
}

// Texts are compared, not doubles, because writing rounds to twelve digits: 3.14159265358979 does
// not come back as the same number. Once rounded, a text must survive another reading and writing
// unchanged.
TEST(Text, RichTextsReadBackToTheSameText) {
  const double values[] = {1e-300, 3.14159265358979, -2.5e-7, 123456.789, 6.02214076e23, 1e300, 0.1,
                           7.0,    -1e-299};
  for (double v : values) {
    std::string once = rich(v);
    std::string twice = rich(leanrichenlightened(T(once)));
    EXPECT_EQ(once, twice);
  }
}

// Blanks are ignored at the ends only, so "a b" and "a  b" differ. A match is -1, and the cf_ form
// also ignores case.
TEST(Text, ExceptBlanksComparisons) {
  EXPECT_EQ(cf_except_blanks_equals(T("  Dog "), T("dog")), -1);
  EXPECT_EQ(except_blanks_equals(T("  Dog "), T("dog")), 0);
  EXPECT_EQ(cf_except_blanks_equals(T("a b"), T("a  b")), 0);
  EXPECT_EQ(cf_except_blanks_equals(T(""), T("   ")), -1);
  EXPECT_EQ(cf_except_blanks_equals(T(""), T("x")), 0);
  EXPECT_EQ(except_blanks_equals(T(" q7 "), T("q7")), -1);
  EXPECT_EQ(except_blanks_equals(T("Q7"), T("q7")), 0);
}

// The second text is the suffix looked for. One that is empty or blank matches nothing, not even
// an empty text.
TEST(Text, SuffixTest) {
  EXPECT_EQ(cf_except_blanks_equal_suffix(T("Hello World"), T(" WORLD ")), -1);
  EXPECT_EQ(cf_except_blanks_equal_suffix(T("World"), T("Hello World")), 0);
  EXPECT_EQ(cf_except_blanks_equal_suffix(T(""), T("")), 0);
  EXPECT_EQ(cf_except_blanks_equal_suffix(T("  "), T(" ")), 0);
  EXPECT_EQ(cf_except_blanks_equal_suffix(T("name.txt  "), T(".TXT")), -1);
}

// A null text sorts before any other and equals another null. Without folding, "DOG" precedes
// "dog" because 'D' is 68 and 'd' is 100.
TEST(Text, AsciiOrder) {
  EXPECT_EQ(ASCIIcfcompare(T("dog"), T("DOH")), -1);
  EXPECT_EQ(ASCIIcfcompare(T("dog"), T("do")), 1);
  EXPECT_EQ(ASCIIcfcompare(T("DOG"), T("dog")), 0);
  EXPECT_EQ(ASCIItxtcompare(T("DOG"), T("dog")), -1);
  EXPECT_EQ(ASCIItxtcompare(nullptr, nullptr), 0);
  EXPECT_EQ(ASCIItxtcompare(nullptr, T("a")), -1);
  EXPECT_EQ(ASCIItxtcompare(T("a"), nullptr), 1);
  EXPECT_EQ(ASCIItxtcompare(T("\xe9"), T("z")), 1);  // bytes compare unsigned
}

TEST(Text, BuildersKeepTheirLimits) {
  T name("NAME");
  // The characters land after the text while its length stays 4, so they start at byte 1 + 4 = 5.
  extendtext2(name, ".txt");
  EXPECT_EQ(name.str(), "NAME");
  EXPECT_EQ(std::string(reinterpret_cast<char*>(name.b + 5), 4), ".txt");

  T half("0");
  T point(".5");
  preceedwithchar('0', point);
  EXPECT_EQ(point.str(), "0.5");

  std::string long250(250, 'a');
  long250[249] = 'z';
  // At the limit of 250 the length cannot grow: every character moves up one place and the final
  // 'z' drops out.
  T full(long250);
  preceedwithchar('x', full);
  EXPECT_EQ(full.b[0], 250);
  EXPECT_EQ(full.b[1], 'x');
  EXPECT_EQ(full.b[250], 'a');  // the old last character is lost

  // Appending stops at position 250 and at the destination's capacity.
  Text small[8];
  inittext(small, "ab");
  std::memset(small + 3, '#', 5);
  // Of the 8 bytes the length and "ab" take 3, which leaves room for five characters.
  extendtext2(small, "0123456789", 8);
  EXPECT_EQ(small[0], 2);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(small + 3), 5), "01234");
  T at250(std::string(250, 'b'));
  at250.b[251] = '!';
  extendtext2(at250, "zz");
  EXPECT_EQ(at250.b[251], '!');
  (void)half;
}

// A position past the end deletes nothing. Both substring calls take a 1-based start and a count;
// printtext cuts its source in place.
TEST(Text, DeleteAndSubstring) {
  T xyz("xyz");
  deletech(xyz, 3);
  EXPECT_EQ(xyz.str(), "xy");
  T same("xyz");
  deletech(same, 5);
  EXPECT_EQ(same.str(), "xyz");
  deletech(same, 1);
  EXPECT_EQ(same.str(), "yz");

  T src("abcdef");
  Text dst[256];
  printtext2(src, 2, 3, dst);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(dst + 1), dst[0]), "bcd");
  printtext(src, 4, 3);
  EXPECT_EQ(src.str(), "def");
}

TEST(Text, CaseAndBlankTests) {
  T mixed("AbZ-9");
  Text low[256];
  strtolowercase(mixed, low);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(low + 1), low[0]), "abz-9");
  to_uppercase(mixed);
  EXPECT_EQ(mixed.str(), "ABZ-9");
  EXPECT_EQ(check_if_spaces(T("")), -1);
  EXPECT_EQ(check_if_spaces(T("   ")), -1);
  EXPECT_EQ(check_if_spaces(T(" \t ")), 0);
  EXPECT_EQ(is_that(T("q7"), "q7"), 1);
  EXPECT_EQ(is_that(T("q7 "), "q7"), 0);
  EXPECT_EQ(texts_equal(T("ab"), T("ab")), 1);
  EXPECT_EQ(texts_equal(T("ab"), T("aB")), 0);
}

// The result is a 1-based position, 7 for "world" at offset 6, or -1 when nothing is found, the
// sought text is empty or it is longer than the given length.
TEST(Text, FindChar) {
  const uint8_t hay[] = "hello world";
  EXPECT_EQ(findchar(hay, 11, T("world")), 7);
  EXPECT_EQ(findchar(hay, 11, T("")), -1);
  EXPECT_EQ(findchar(hay, 3, T("hello")), -1);
  EXPECT_EQ(findchar(hay, 11, T("xyz")), -1);
}

// Not a full cycle: the first value goes to the last place, the fourth and eighth places keep
// theirs, and the others take their right neighbour's. The values 5 and 9 vanish.
TEST(Text, Rotate) {
  uint8_t b[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  rotate(&b[0], &b[1], &b[2], &b[3], &b[4], &b[5], &b[6], &b[7], &b[8]);
  const uint8_t want[9] = {2, 3, 4, 4, 6, 7, 8, 8, 1};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(b[i], want[i]) << i;
}
