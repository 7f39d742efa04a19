/*
 * Checks two number-stack routines on stacks whose cell 1 is the bottom and whose pointer names
 * the top. The deepening runs on a local array from a table of before and after states; the random
 * draw goes through the global varstk and varstkptr, which are set up before each draw and emptied
 * at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "core/stacks.h"
#include "words/numbers/number_slots.h"
#include "words/numbers/simple_stack_words.h"

TEST(NumberSlots, DeepeningKeepsSlotNumbersAndFillsWithOnes) {
  const struct {
    std::vector<int32_t> before;  // cells 1..p
    int k;
    std::vector<int32_t> after;
  } cases[] = {
      {{}, 1, {1}},
      {{}, 3, {1, 1, 1}},
      {{5}, 3, {1, 1, 5}},
      {{7, 8}, 5, {1, 1, 1, 7, 8}},
      {{7, 8, 9}, 3, {7, 8, 9}},  // already deep enough
      {{7, 8, 9, 10}, 2, {7, 8, 9, 10}},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 11, {1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
  };
  for (const auto& c : cases) {
    int32_t cells[16];
    // The marker shows stray writes: cell 0 and the cell above the new top must still hold it.
    for (int i = 0; i < 16; ++i) cells[i] = -99;
    int ptr = static_cast<int>(c.before.size());
    for (int i = 0; i < ptr; ++i) cells[i + 1] = c.before[i];
    // Slots count from the top, so ones go in underneath: with k = 3, a lone 5 stays slot 1 and
    // becomes cell 3.
    deepen_to_slot(cells, ptr, c.k);
    ASSERT_EQ(ptr, static_cast<int>(c.after.size())) << "k " << c.k;
    for (int i = 0; i < ptr; ++i) EXPECT_EQ(cells[i + 1], c.after[i]) << "k " << c.k;
    EXPECT_EQ(cells[0], -99);
    EXPECT_EQ(cells[ptr + 1], -99);
  }
}

TEST(SimpleStackWords, FrDrawsEveryValueFromOneToN) {
  std::srand(7);
  bool seen[7] = {};
  // With six values, 600 draws make missing one practically impossible.
  for (int i = 0; i < 600; ++i) {
    varstkptr = 1;
    varstk[1] = 6;
    RIDEREVURfastrffg();
    ASSERT_GE(varstk[1], 1);
    ASSERT_LE(varstk[1], 6);
    seen[varstk[1]] = true;
  }
  for (int v = 1; v <= 6; ++v) EXPECT_TRUE(seen[v]) << v;
  varstkptr = 0;
}
