/*
 * Checks the built-in word table in two stages. The plain tests read the constant rows directly:
 * names at fixed indexes, the kind of each row, and the group word an alias refers to. The
 * Dictionary tests need the tables in memory, so their fixture builds them first and then looks at
 * lookup results, entry routines and address spacing. Word indexes are 1-based, while the rows are
 * stored from 0.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "core/address_space.h"
#include "core/dictionary.h"
#include "core/performer.h"
#include "core/text.h"
#include "core/word_table.h"

namespace {
std::string name_at(int i) { return kBuiltinRows[i - 1].name; }

// The dictionary is global state, so it is built only while it holds no names. Initialisation of
// the areas comes before the filling with words.
class Dictionary : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (amount_in_names == 0) {
      init_dictionary_areas();
      initialize_zevero();
    }
  }
};
}  // namespace

TEST(WordTable, HoldsThe838NamesAtTheirIndexes) {
  ASSERT_EQ(kBuiltinCount, 838);
  std::set<std::string> distinct;
  for (int i = 0; i < kBuiltinCount; ++i) distinct.insert(kBuiltinRows[i].name);
  // Two fewer than the rows, because "mul4" (81 and 148) and "isbasis" (700 and 703) each occur
  // twice.
  EXPECT_EQ(distinct.size(), 836u);
  const struct {
    int index;
    const char* name;
  } anchors[] = {{1, "vlots"},      {81, "mul4"},     {148, "mul4"}, {105, "add"},
                 {297, "exit"},     {416, "****"},    {592, "var"},  {645, "rme"},
                 {700, "isbasis"},  {703, "isbasis"}, {813, "@"},    {838, "mousexy"},
                 {69, "//sublime"}, {226, "\\r"},     {306, "\\"}};
  for (const auto& a : anchors) EXPECT_EQ(name_at(a.index), a.name) << a.index;
}

// Every row is checked, so a row inserted or moved across one of these ranges shows up here even
// when the anchor names still match.
TEST(WordTable, CompileTimeWordsAndDirectEntriesAreWhereTheyBelong) {
  for (int i = 1; i <= kBuiltinCount; ++i) {
    bool compiletime = (i >= 29 && i <= 40) || (i >= 51 && i <= 68) || (i >= 71 && i <= 78) ||
                       i == 416 || i == 592;
    BuiltinKind want = compiletime ? W_COMPILETIME : (i == 297 || i == 645 ? W_DIRECT : W_ORDINARY);
    EXPECT_EQ(kBuiltinRows[i - 1].kind, want) << i << " " << name_at(i);
  }
}

TEST(WordTable, AliasesTakeTheFirstWordOfTheirGroup) {
  const struct {
    const char* alias;
    const char* first;
  } groups[] = {{"upcm", "uppercase"},    {"sg", "negate"},     {"what's", "hi"},
                {"warp", "zeveroonnect"}, {"?", "warpaddress"}, {"&&", "rmv"},
                {"####", "v4"},           {"(sp", "pops"},      {"keldovan", "mirvax"},
                {"bt|", "super|"},        {"=", "maybe//"},     {"===", "|on"},
                {"|nt|", "|newtrust|"},   {"menu", "u"},        {"w", "r"}};
  for (const auto& g : groups) {
    // Without this flag an alias that is missing from the table would pass, as the comparison
    // inside the loop would never run.
    bool found = false;
    for (int i = 0; i < kBuiltinCount; ++i)
      if (std::strcmp(kBuiltinRows[i].name, g.alias) == 0) {
        EXPECT_STREQ(kBuiltinRows[i].procedure_of, g.first) << g.alias;
        found = true;
      }
    EXPECT_TRUE(found) << g.alias;
  }
}

// Of two equal names the lower index wins: "MUL4" folds to "mul4" and gives 81, not 148. An
// unknown word gives -1, and the final count shows that lookups add no names.
TEST_F(Dictionary, LookupFindsTheLowestBuiltInIndexAfterFolding) {
  Text key[256];
  inittext(key, "MUL4");
  EXPECT_EQ(match1(key), 81);
  inittext(key, "isBasis");
  EXPECT_EQ(match1(key), 700);
  inittext(key, "add");
  EXPECT_EQ(match1(key), 105);
  inittext(key, "nosuchword");
  EXPECT_EQ(match1(key), -1);
  EXPECT_EQ(amount_in_names, 838);
}

// An ordinary word such as 105 starts with the shared start_proc_prim, while the direct entries
// 297 and 645 hold their own routines. With 8 bytes to an entry, an address 4 further on lies
// inside one and is no warp address, nor is the one after the last built-in.
TEST_F(Dictionary, EntriesHoldTheirEntryRoutinesAndWarpAddressesStepBy8) {
  int32_t first = 0;
  mem::read32(static_cast<uint32_t>(builtin_warp(105)), first, mem::K_ENTRY);
  EXPECT_EQ(first, start_proc_prim);
  EXPECT_EQ(builtin_warp(106) - builtin_warp(105), 8);
  int32_t exit_routine = 0, rme_routine = 0;
  mem::read32(static_cast<uint32_t>(builtin_warp(297)), exit_routine, mem::K_ENTRY);
  mem::read32(static_cast<uint32_t>(builtin_warp(645)), rme_routine, mem::K_ENTRY);
  EXPECT_EQ(mem::routine_of(exit_routine), &RIDEREVURexit);
  EXPECT_EQ(mem::routine_of(rme_routine), &RIDEREVURrme);
  EXPECT_EQ(compileword[416], 1);
  EXPECT_EQ(compileword[592], 1);
  EXPECT_EQ(compileword[69], 0);   // //sublime is ordinary
  EXPECT_EQ(compileword[798], 0);  // stkvar
  EXPECT_TRUE(is_warp_address(builtin_warp(1)));
  EXPECT_TRUE(is_warp_address(builtin_warp(838)));
  EXPECT_FALSE(is_warp_address(builtin_warp(838) + 4));
  EXPECT_FALSE(is_warp_address(builtin_warp(839)));
}
