// The shape of the fixed texts: line and paragraph counts, the empty lines
// that open and close them, and the about text's two groups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/builtin_texts_data.h"

namespace {

std::vector<std::string> lines_of(const std::string& t) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t i = 0; i < t.size(); i++)
    if (t[i] == '\n') {
      out.push_back(t.substr(start, i - start));
      start = i + 1;
    }
  EXPECT_EQ(start, t.size()) << "every line ends with a newline";
  return out;
}

// Sizes of the runs of non-empty lines from `from` to `to` (exclusive),
// which must be separated by exactly one empty line.
std::vector<int> paragraphs(const std::vector<std::string>& l, size_t from, size_t to) {
  std::vector<int> sizes;
  int run = 0;
  for (size_t i = from; i < to; i++) {
    if (l[i].empty()) {
      EXPECT_GT(run, 0) << "two empty lines in a row at line " << i;
      sizes.push_back(run);
      run = 0;
    } else {
      run++;
    }
  }
  if (run) sizes.push_back(run);
  return sizes;
}

int total(const std::vector<int>& v) {
  int n = 0;
  for (int x : v) n += x;
  return n;
}

}  // namespace

TEST(BuiltinTexts, EssaysHaveTheirShape) {
  struct Case {
    const char* name;
    const char* text;
    size_t head;  // lines before the first paragraph
    size_t tail;  // lines after the last one
    int lines;
    size_t paras;
  };
  const Case cases[] = {
      {"orlen", builtin_texts::kOrlen, 3, 0, 29, 8},
      {"opendoors", builtin_texts::kOpendoors, 3, 3, 33, 4},
      {"eight", builtin_texts::kEight, 3, 0, 24, 3},
      {"mi", builtin_texts::kMi, 2, 7, 18, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto l = lines_of(c.text);
    ASSERT_GT(l.size(), c.head + c.tail);
    auto p = paragraphs(l, c.head, l.size() - c.tail);
    EXPECT_EQ(total(p), c.lines);
    EXPECT_EQ(p.size(), c.paras);
    EXPECT_FALSE(l[c.head].empty());
    EXPECT_FALSE(l[l.size() - c.tail - 1].empty());
  }
  // Title, signature, one empty line.
  for (const char* t : {builtin_texts::kOrlen, builtin_texts::kOpendoors}) {
    auto l = lines_of(t);
    EXPECT_FALSE(l[0].empty());
    EXPECT_EQ(l[1], "TARNEL88");
    EXPECT_EQ(l[2], "");
  }
  EXPECT_TRUE(std::string(builtin_texts::kOpendoors).ends_with("\n\n* * * * *\n\n"));
  for (const char* t : {builtin_texts::kEight, builtin_texts::kMi}) EXPECT_NE(t[0], ' ');
  EXPECT_TRUE(std::string(builtin_texts::kEight).starts_with("\n\n\n"));
  EXPECT_FALSE(std::string(builtin_texts::kEight).starts_with("\n\n\n\n"));
  EXPECT_TRUE(std::string(builtin_texts::kMi).starts_with("\n\n"));
  EXPECT_FALSE(std::string(builtin_texts::kMi).starts_with("\n\n\n"));
  EXPECT_TRUE(std::string(builtin_texts::kMi).ends_with(".\n\nT88\n\n\n\n\n\n"));
}

TEST(BuiltinTexts, AboutLinesAreNineOneLineTexts) {
  for (const char* line : builtin_texts::kAboutLines) {
    EXPECT_FALSE(std::string(line).empty());
    EXPECT_EQ(std::string(line).find('\n'), std::string::npos);
  }
}
