// The integer words' handling of the main stack: every consumed text is
// freed, a kept operand is the same block, and every result is a fresh
// block of exactly its length + 3 bytes.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/address_space.h"
#include "core/stacks.h"
#include "words/numbers/integer_words.h"

namespace {

class IntegerWordsStack : public ::testing::Test {
 protected:
  void SetUp() override { clear_main_stack(); }
  void TearDown() override { clear_main_stack(); }

  void push(std::initializer_list<const char*> texts) {
    for (const char* t : texts) ASSERT_TRUE(produce2mainstk(t));
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> v;
    for (int i = 1; i <= morenow; ++i)
      v.emplace_back(reinterpret_cast<const char*>(stk(i) + 1), stk(i)[0]);
    return v;
  }
  // Every slot holds a live text block of exactly length + 3 bytes.
  void expect_exact_blocks() const {
    for (int i = 1; i <= morenow; ++i) {
      const mem::Block* b = mem::find(strstk[i]);
      ASSERT_NE(b, nullptr) << "slot " << i;
      EXPECT_EQ(b->start, strstk[i]);
      EXPECT_EQ(b->kind, mem::K_TEXT);
      EXPECT_EQ(b->size, stk(i)[0] + 3u) << "slot " << i;
    }
  }
};

using V = std::vector<std::string>;

TEST_F(IntegerWordsStack, ResultsTakeTheDeepestSlotAndOperandsAreFreed) {
  const struct {
    void (*word)();
    std::initializer_list<const char*> before;
    V after;
  } cases[] = {
      {RIDEREVURadd, {"x", "3", "4"}, {"x", "7"}},
      {RIDEREVURsub, {"7", "2"}, {"5"}},
      {RIDEREVURinc, {"x", "2147483647"}, {"x", "-2147483648"}},
      {RIDEREVURheal, {"+007x"}, {"7"}},
      {RIDEREVURbothmul, {"0", "1", "2", "10"}, {"0", "10", "20"}},
      {RIDEREVURbothdiv, {"9", "4", "0"}, {"9", "4"}},
      {RIDEREVURwith, {"5", "6", "9"}, {"n"}},
      {RIDEREVURintequal, {"12x", "12"}, {"y"}},
      {RIDEREVURfact, {"0"}, {"-1"}},
      {RIDEREVURhex, {"-2147483648"}, {"-80000000"}},
      {RIDEREVURtops, {"x", "3"}, {"x", "1", "1", "1"}},
      {RIDEREVURos, {"x", "-2"}, {"x"}},
      {RIDEREVURtest, {"3", "3"}, {"y"}},
      {RIDEREVURaffirm, {"0"}, {"n"}},
      {RIDEREVURadd, {"5"}, {"5"}},
      {RIDEREVURbothadd, {"1", "2"}, {"1", "2"}},
  };
  for (const auto& c : cases) {
    clear_main_stack();
    const size_t live_before = mem::live_blocks();
    push(c.before);
    c.word();
    EXPECT_EQ(texts(), c.after);
    expect_exact_blocks();
    // Nothing allocated beyond the results, nothing freed twice.
    EXPECT_EQ(mem::live_blocks(), live_before + c.after.size());
  }
}

TEST_F(IntegerWordsStack, KeptOperandsStayTheSameBlock) {
  push({"+5x"});
  const uint32_t n = strstk[1];
  RIDEREVURaffirm();
  ASSERT_EQ(texts(), (V{"+5x", "y"}));
  EXPECT_EQ(strstk[1], n);

  clear_main_stack();
  push({"07", "1", "9"});
  const uint32_t x = strstk[1];
  RIDEREVURrange();
  ASSERT_EQ(texts(), (V{"07", "y"}));
  EXPECT_EQ(strstk[1], x);

  clear_main_stack();
  push({"07", "8"});
  const uint32_t a = strstk[1];
  RIDEREVURtest();
  ASSERT_EQ(texts(), (V{"07", "n"}));
  EXPECT_EQ(strstk[1], a);
  expect_exact_blocks();
}

}  // namespace

// Number texts made on the main stack are "%d" with the two spare zero
// bytes, and the top text reads back by the integer rule, for every length
// of number, both signs, and texts that only begin like numbers.
TEST_F(IntegerWordsStack, MainStackNumberTextsMatchTheWritingAndReadingRules) {
  std::vector<int32_t> values = {0, INT32_MAX, INT32_MIN, INT32_MIN + 1};
  for (int64_t p = 1; p <= 1000000000; p *= 10)
    for (int64_t v : {p - 1, p, p + 1, 9 * p, 10 * p - 1})
      if (v <= INT32_MAX) {
        values.push_back(static_cast<int32_t>(v));
        values.push_back(static_cast<int32_t>(-v));
      }
  for (int32_t v : values) {
    ASSERT_TRUE(tostk(v));
    char want[16];
    std::snprintf(want, sizeof want, "%d", v);
    const Text* t = top();
    ASSERT_EQ(std::string(reinterpret_cast<const char*>(t + 1), t[0]), want) << v;
    EXPECT_EQ(t[t[0] + 1], 0) << v;
    EXPECT_EQ(t[t[0] + 2], 0) << v;
    EXPECT_EQ(mem::find(strstk[morenow])->size, t[0] + 3u) << v;
    EXPECT_EQ(top_number(), v) << v;
    // The same number written over an older, longer text of the stack.
    ASSERT_TRUE(produce2mainstk("-1234567890"));
    ASSERT_TRUE(replace_top_number(v));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(top() + 1), top()[0]), want) << v;
    EXPECT_EQ(fromstk(), v) << v;
    EXPECT_EQ(fromstk(), v) << v;
  }
  for (const char* s : {"",           "-",           "+",
                        "+12",        "12x9",        "1-2",
                        " 7",         "-0",          "007",
                        "--5",        "9x",          "12345678",
                        "-12345678",  "123456789",   "-99999999",
                        "4294967297", "99999999999", "1234567/",
                        "1234567:",   "-1234567a",   "0000000000001"}) {
    ASSERT_TRUE(produce2mainstk(s));
    Text copy[256];
    std::memcpy(copy, top(), static_cast<size_t>(top()[0]) + 1);
    EXPECT_EQ(top_number(), tolongint(copy)) << '"' << s << '"';
    pop_text();
  }
  EXPECT_EQ(morenow, 0);
}

// A text read right after a number text was made: the same characters give
// that number's value, any other length or character its own.
TEST_F(IntegerWordsStack, ReadingAfterMakingANumberGivesEachTextItsOwnValue) {
  const struct {
    int32_t made;
    const char* read;
  } cases[] = {
      {12, "12"},
      {12, "13"},
      {12, "12x"},
      {12, "1"},
      {-12, "-12"},
      {-12, "12"},
      {-12, "-1"},
      {1234567, "1234567"},
      {1234567, "1234568"},
      {1234567, "234567"},
      {-1234567, "-1234567"},
      {-1234567, "-12345678"},
      {12345678, "12345678"},
      {12345678, "12345679"},
      {12345678, "123456789"},
      {99, "9 "},
      {10, "1-"},
      {10, "+10"},
      {10, "010"},
      {-10, "--10"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(tostk(c.made));
    ASSERT_TRUE(produce2mainstk(c.read));
    Text copy[256];
    std::memcpy(copy, top(), static_cast<size_t>(top()[0]) + 1);
    EXPECT_EQ(fromstk(), tolongint(copy)) << c.made << " then \"" << c.read << '"';
    EXPECT_EQ(fromstk(), c.made);
  }
}
