/*
 * Checks the text rules against tables of expected results and, for the search, against
 * std::string::find as an independent model. Inputs are wrapped in T, which lays a string out as a
 * length byte followed by its characters, and passed straight to the function under test.
 * Positions are 1-based throughout, and the extremes of int32_t are fed in so that clamping and
 * overflow get exercised too.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "core/text.h"
#include "words/texts/text_rules.h"

using textwords::finlfromstartpos;
using textwords::hex_value;
using textwords::piece_bounds;
using textwords::suffix_cut_length;

namespace {
// Copies by size, not up to a NUL, so texts with embedded zero bytes survive. The string may hold
// at most 255 characters, which is what the length byte and the array can take.
struct T {
  Text b[256];
  explicit T(const std::string& s) {
    b[0] = static_cast<uint8_t>(s.size());
    std::memcpy(b + 1, s.data(), s.size());
  }
  operator const Text*() const { return b; }
};
}  // namespace

// Whatever the numbers, a piece lies inside its text and never starts at
// the length byte.
TEST(TextRules, PieceStaysInsideItsText) {
  const int32_t extremes[] = {INT32_MIN, INT32_MIN + 1, -1000,    -1, 0, 1, 2, 249, 250, 251, 255,
                              256,       INT32_MAX - 1, INT32_MAX};
  for (int L = 0; L <= 255; ++L)
    for (int32_t pos : extremes)
      for (int32_t count : extremes) {
        // The impossible start -7 exposes a call that reports success without setting its results.
        int first = -7, n = -7;
        if (!piece_bounds(L, pos, count, first, n)) continue;
        ASSERT_GE(first, 1) << L << ' ' << pos << ' ' << count;
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 250);
        ASSERT_LE(first - 1 + n, L) << L << ' ' << pos << ' ' << count;
      }
}

// A start beyond the end moves back to the last character: length 5, position 9, count 2 gives the
// piece 5, 1. A start below 1 becomes 1, but then a count longer than the text is refused, whereas
// from position 4 a count of 10 is cut to 2.
TEST(TextRules, PieceBounds) {
  const struct {
    int L;
    int32_t pos, count;
    bool ok;
    int first, n;
  } cases[] = {
      {5, 2, 3, true, 2, 3},
      {5, 9, 2, true, 5, 1},
      {5, 4, 10, true, 4, 2},
      {5, 0, 3, true, 1, 3},
      {5, 0, 6, false, 0, 0},
      {5, -2, 3, true, 1, 3},
      {5, 2, -1, true, 2, 0},
      {0, 3, 0, true, 1, 0},
      {0, 3, 1, false, 0, 0},
      {255, 1, 255, true, 1, 250},
      {255, INT32_MAX, INT32_MAX, true, 255, 1},
      {5, INT32_MIN, 2, true, 1, 2},
      {5, INT32_MIN, INT32_MAX, false, 0, 0},
  };
  for (const auto& c : cases) {
    int first = 0, n = 0;
    const bool ok = piece_bounds(c.L, c.pos, c.count, first, n);
    EXPECT_EQ(ok, c.ok) << c.L << ' ' << c.pos << ' ' << c.count;
    if (ok && c.ok) {
      EXPECT_EQ(first, c.first) << c.L << ' ' << c.pos << ' ' << c.count;
      EXPECT_EQ(n, c.n) << c.L << ' ' << c.pos << ' ' << c.count;
    }
  }
}

// The search agrees with a plain substring search from every start.
TEST(TextRules, FinlFromStartPosMatchesPlainSearch) {
  const std::string texts[] = {"hello", "aaaa", "", "abcabcab", std::string("x\0y\xE9", 4)};
  const std::string finds[] = {
      "l", "lo", "hello", "aa", "", "abc", "cab", "helloo", std::string("\0y", 2), "\xE9"};
  for (const auto& t : texts)
    for (const auto& f : finds)
      for (int32_t s : {INT32_MIN, -1, 0, 1, 2, 3, 4, 5, 6, 9, INT32_MAX}) {
        int want = 0;
        if (!f.empty() && !t.empty()) {
          // One is subtracted only when s is at least 1, so INT32_MIN cannot overflow.
          const size_t from = s < 1 ? 0 : static_cast<size_t>(s - 1);
          const size_t at = from <= t.size() ? t.find(f, from) : std::string::npos;
          want = at == std::string::npos ? 0 : static_cast<int>(at) + 1;
        }
        EXPECT_EQ(finlfromstartpos(T(f), T(t), s), want) << '"' << t << "\" \"" << f << "\" " << s;
      }
}

// Characters that are no hex digits still count by their code: "[" is 91 - 55 = 36, and " 1" is
// (32 - 48) * 16 + 1 = -255. Bytes from 0x80 up count as negative, so 0x80 gives -128 - 48 = -176.
// Longer numbers keep their low 32 bits.
TEST(TextRules, HexValue) {
  const struct {
    std::string text;
    int32_t value;
  } cases[] = {
      {"ff", 255},
      {"FF", 255},
      {"-1a", -26},
      {"7fffffff", INT32_MAX},
      {"80000000", INT32_MIN},
      {"100000000", 0},
      {"g", 16},
      {" 1", -255},
      {"+1", -79},
      {"", 0},
      {"-", 0},
      {"[", 36},
      {"\x80", -176},
      {"\xFF", -49},
      {"\x7F", 72},
      {"@", 16},
      {"ffffffffff", -1},
      {"-80000000", INT32_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(hex_value(T(c.text)), c.value) << '"' << c.text << '"';
}

// Trailing blanks go first, then a last dot with at most three characters after it: "x.y   "
// leaves 1, while "a.bcde " leaves 6. A text of blanks alone keeps its length.
TEST(TextRules, SuffixCutLength) {
  const struct {
    std::string text;
    int length;
  } cases[] = {
      {"file.txt", 4}, {"name.html", 9}, {"a.b.c", 3}, {"ab. c", 2}, {"x.y   ", 1},
      {"readme.", 6},  {".ab", 0},       {"pqr  ", 3}, {"   ", 3},   {"", 0},
      {"a.bcd", 1},    {"a.bcde ", 6},   {".", 0},     {" .", 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(suffix_cut_length(T(c.text)), c.length) << '"' << c.text << '"';
}
