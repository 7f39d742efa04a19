// Pure helpers of the drawing words (brush shapes, the checkered outline's
// parity and its clipping) and the console words' effects on the console
// state and the shadow text screen.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <map>
#include <string>
#include <utility>

#include "core/console.h"
#include "core/screen_modes.h"
#include "core/stacks.h"
#include "host/conio.h"
#include "host_test_support.h"
#include "platform/console_words.h"
#include "platform/drawing_words.h"

// For style 2 the stamp holds the point and the point plus the size, (4, 5) and (7, 8); for style
// 3 it holds three corners: the point, the size down, and the size across. Styles outside 1 to 3,
// zero and negative ones included, fall back to the upper half circle.
TEST(BrushStamps, EachStyleAtAPoint) {
  const struct {
    int style;
    BrushStamp::Kind kind;
    std::array<int, 6> a;
  } cases[] = {
      {1, BrushStamp::Disc, {4, 5, 3, 0, 0, 0}},
      {2, BrushStamp::Square, {4, 5, 7, 8, 0, 0}},
      {3, BrushStamp::Triangle, {4, 5, 4, 8, 7, 5}},
      {0, BrushStamp::UpperHalfCircle, {4, 5, 3, 0, 0, 0}},
      {-2, BrushStamp::UpperHalfCircle, {4, 5, 3, 0, 0, 0}},
      {7, BrushStamp::UpperHalfCircle, {4, 5, 3, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    BrushStamp b = brush_stamp(c.style, 4, 5, 3);
    EXPECT_EQ(b.kind, c.kind) << "style " << c.style;
    for (int i = 0; i < 6; ++i) EXPECT_EQ(b.a[i], c.a[i]) << "style " << c.style << " #" << i;
  }
  // Extreme sizes wrap instead of overflowing.
  BrushStamp b = brush_stamp(2, 2147483647, 0, 1);
  // INT_MIN is spelled as a subtraction because 2147483648 does not fit in an int, so the literal
  // could not simply be negated.
  EXPECT_EQ(b.a[2], -2147483647 - 1);
}

namespace {
using Pixels = std::map<std::pair<int, int>, int>;
// Collects the reported pixels by position. A pixel reported twice is kept once with its last
// colour, so size() counts distinct pixels. The default limits span the whole int range, which
// means no clipping.
Pixels outline(int x1, int y1, int x2, int y2, int xmin = INT32_MIN, int xmax = INT32_MAX,
               int ymin = INT32_MIN, int ymax = INT32_MAX) {
  Pixels px;
  dotted_rect_points(
      x1, y1, x2, y2, 10, 20,
      [&](int x, int y, int c) {
        px[{x, y}] = c;
      },
      xmin, xmax, ymin, ymax);
  return px;
}
}  // namespace

TEST(DottedRect, OneCheckerboardAnchoredAtTheFirstCorner) {
  // Rows 0 and 2 are complete, row 1 has only its two sides. A pixel has the first colour, 10,
  // where x + y has the same parity as at the first corner.
  Pixels want = {{{0, 0}, 10}, {{1, 0}, 20}, {{2, 0}, 10}, {{3, 0}, 20}, {{0, 2}, 10},
                 {{1, 2}, 20}, {{2, 2}, 10}, {{3, 2}, 20}, {{0, 1}, 20}, {{3, 1}, 10}};
  EXPECT_EQ(outline(0, 0, 3, 2), want);
  // Negative sums have the mathematical parity: (-3) + (-2) is odd.
  Pixels neg = outline(-3, -2, 2, 2);
  EXPECT_EQ(neg.at({-3, -2}), 10);
  EXPECT_EQ(neg.at({-2, -2}), 20);
  EXPECT_EQ(neg.at({0, 2}), 20);
  EXPECT_EQ(neg.at({1, 2}), 10);
  EXPECT_EQ(neg.at({2, 1}), 10);
  EXPECT_EQ(neg.at({-3, -1}), 20);
  // The remainder of a negative odd sum is -1 in C++, so oddness is tested against 0 and not
  // against 1.
  for (const auto& [p, c] : neg) EXPECT_EQ(c, ((p.first + p.second) % 2 != 0) ? 10 : 20);
}

TEST(DottedRect, DegenerateOutlines) {
  // The rows from 4 to 1 are empty, which leaves the columns x = 4 and x = 1 at y = 1 and y = 2: 4
  // pixels.
  EXPECT_EQ(outline(4, 0, 1, 3).size(), 4u) << "x1 > x2: only the side pixels";
  EXPECT_EQ(outline(0, 0, 2, 1).size(), 6u) << "y2 = y1 + 1: no side pixels";
  EXPECT_EQ(outline(0, 5, 2, 5).size(), 3u) << "y2 = y1: one row";
  EXPECT_EQ(outline(0, 0, 0, 0), (Pixels{{{0, 0}, 10}}));
}

TEST(DottedRect, ClippingKeepsThePixelsInside) {
  Pixels whole = outline(-50, -40, 60, 70);
  Pixels clipped = outline(-50, -40, 60, 70, -1, 20, -1, 30);
  Pixels want;
  for (const auto& [p, c] : whole)
    if (p.first >= -1 && p.first <= 20 && p.second >= -1 && p.second <= 30) want[p] = c;
  EXPECT_EQ(clipped, want);
  // A huge outline clipped to a small box is quick and stays exact.
  Pixels huge = outline(-2000000000, -2000000000, 2000000000, 5, 0, 9, 0, 9);
  EXPECT_EQ(huge.size(), 10u);
  EXPECT_EQ(huge.at({0, 5}), 20);  // -2e9 + -2e9 is even, 0 + 5 odd
}

class ConsoleWords : public ::testing::Test {
 protected:
  // The console words work on globals that outlive a test, so the colours and cursor settings are
  // saved first and put back in TearDown. The stack is cleared on both sides so that no argument
  // leaks into another test. With landscape_on at 0 the text glyph is the current one.
  void SetUp() override {
    clear_main_stack();
    // TearDown restores by index, so both lists must keep the same order.
    saved_ = {TEXTCOLOR, TEXTBACKGROUND, solidcursorflag, landscapecursorchar, textscapecursorchar};
    landscape_on = 0;
  }
  void TearDown() override {
    clear_main_stack();
    TEXTCOLOR = saved_[0];
    TEXTBACKGROUND = saved_[1];
    solidcursorflag = saved_[2];
    landscapecursorchar = static_cast<uint8_t>(saved_[3]);
    textscapecursorchar = static_cast<uint8_t>(saved_[4]);
  }
  std::array<int, 5> saved_{};
};

TEST_F(ConsoleWords, CursorWordsChangeOnlyTheCurrentModesGlyph) {
  landscapecursorchar = 0xDB;
  textscapecursorchar = 0xB2;
  RIDEREVURsolidcursor();
  EXPECT_EQ(solidcursorflag, -1);
  EXPECT_EQ(textscapecursorchar, 0x20);
  EXPECT_EQ(landscapecursorchar, 0xDB);
  EXPECT_EQ(textcursorchar, 0x20);
  // A new value here shows that funcursor leaves the other mode's glyph alone: 0x41 must survive
  // the call.
  landscapecursorchar = 0x41;
  RIDEREVURfuncursor();
  EXPECT_EQ(solidcursorflag, 0);
  EXPECT_EQ(textscapecursorchar, 0xB2);
  EXPECT_EQ(landscapecursorchar, 0x41);
}

TEST_F(ConsoleWords, ColourWords) {
  TEXTCOLOR = 2;
  produce2mainstk("5");
  RIDEREVURtextcolor();
  produce2mainstk("6");
  RIDEREVURtextcolorbg();
  EXPECT_EQ(TEXTCOLOR, 2) << "textcolor leaves TEXTCOLOR";
  EXPECT_EQ(morenow, 0);
  RIDEREVURlighter();
  EXPECT_EQ(TEXTCOLOR, 11);
  RIDEREVURdarker();
  EXPECT_EQ(TEXTCOLOR, 2);
  // Both values differ from what the word sets, so a word that left either of them untouched would
  // fail.
  TEXTCOLOR = 9;
  TEXTBACKGROUND = 3;
  RIDEREVURl();
  EXPECT_EQ(TEXTCOLOR, 2);
  EXPECT_EQ(TEXTBACKGROUND, 0);
  EXPECT_EQ(solidcursorflag, -1);
  EXPECT_EQ(textscapecursorchar, 0x20);
}

TEST_F(ConsoleWords, ScrolltextMovesRowsUpAndKeepsTheLastRowAndTheCursor) {
  host_test::CaptureStdout quiet;
  host::clrscr();
  // Row 1 gets 'A', row 2 'B' and so on. After the scroll row 1 must show 'B', which is 'A' + 1.
  for (int r = 1; r <= host::SCREEN_ROWS; ++r) {
    host::gotoxy(1, r);
    host::con_write(std::string(1, static_cast<char>('A' + r - 1)).c_str(), 1);
  }
  host::gotoxy(5, 7);
  RIDEREVURscrolltext();
  for (int r = 1; r < host::SCREEN_ROWS; ++r)
    EXPECT_EQ(host::shadow_char(1, r), 'A' + r) << "row " << r;
  // The last letter now stands on the last two rows, because the bottom row is copied up but not
  // blanked.
  EXPECT_EQ(host::shadow_char(1, host::SCREEN_ROWS), 'A' + host::SCREEN_ROWS - 1);
  EXPECT_EQ(host::wherex(), 5);
  EXPECT_EQ(host::wherey(), 7);
  host::clrscr();
}

TEST_F(ConsoleWords, GotoxyOutsideTheWindowIsIgnored) {
  host::gotoxy(3, 4);
  // The column is pushed first, then the row. Column 81 is refused and the cursor stays at column
  // 3.
  produce2mainstk("81");
  produce2mainstk("2");
  RIDEREVURgotoxy();
  EXPECT_EQ(host::wherex(), 3);
  produce2mainstk("10");
  produce2mainstk("12");
  RIDEREVURgotoxy();
  EXPECT_EQ(host::wherex(), 10);
  EXPECT_EQ(host::wherey(), 12);
  EXPECT_EQ(morenow, 0);
}

TEST_F(ConsoleWords, PcasciiPrintsTheTableBetweenItsLines) {
  host_test::CaptureStdout cap;
  RIDEREVURpcascii();
  std::string out = cap.finish();
  std::string want =
      "PC ASCII 8 BIT, SHOWS CORRECTLY IF YOU HAVE A TOWER PC US STANDARD\n"
      "SPACE: 32  ENTER: 13 and/or 10  BELL: 7  BACKSPACE: 8   \n";
  for (int c = 0; c < 256; ++c) {
    // The heading names these five codes instead, so the table leaves them out.
    if (c == 7 || c == 8 || c == 10 || c == 13 || c == 32) continue;
    // The count-and-character constructor keeps code 0 as one real byte, where a C string would
    // end.
    want += " " + std::to_string(c) + "&" + std::string(1, static_cast<char>(c));
  }
  want += "\nDifferent w/wo TOLMARIN loaded and in GRAPH/TXT modes. \n";
  EXPECT_EQ(out, want);
}
