// Making words when the address space is full: the name, the storage and
// the code of a variable or a definition need blocks, and a word that
// cannot have them all is not made; the reset follows and the system goes on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/address_space.h"
#include "core/dictionary.h"
#include "core/main_loop.h"
#include "core/startup.h"
#include "core/text.h"
#include "core/work_texts.h"
#include "host_test_support.h"

namespace {

const char* const kFull = "    NO ROOM LEFT IN MEMORY FOR THIS WORD, PLEASE CHECK THE PROGRAM.  ";

std::string run_line(const char* line) {
  host_test::CaptureStdout cap;
  inittext(textline, line);
  words_of_textline(true);
  return cap.finish();
}

// Takes every block the address space can still hand out, largest first,
// so that each size class is used up.
std::vector<uint32_t> fill_address_space() {
  std::vector<uint32_t> held;
  for (uint32_t size = 1u << 24; size >= 16; size /= 2)
    while (uint32_t a = mem::alloc(size, mem::K_RAW)) held.push_back(a);
  return held;
}

}  // namespace

TEST(MemoryFull, NoWordIsHalfMadeWhenTheAddressSpaceIsFull) {
  make_early_work_texts();
  initvars();
  initialize_zevero();
  std::vector<uint32_t> held = fill_address_space();
  ASSERT_FALSE(held.empty());
  const int words_before = present_funcdefinition;

  for (const char* line : {"var x", "stkvar y", "varstring z", "//sublime w 1 super|"}) {
    std::string out = run_line(line);
    EXPECT_NE(out.find(kFull), std::string::npos) << line << ": " << out;
    EXPECT_EQ(present_funcdefinition, words_before) << line;
    EXPECT_EQ(compilemode, 0) << line;
  }

  // With room for the name alone, a definition opens but its code finds no
  // block when it closes: it is dropped as a whole.
  mem::release(held.back(), mem::K_RAW);
  held.pop_back();
  std::string out = run_line("//sublime w 1 2 3 super|");
  EXPECT_NE(out.find(kFull), std::string::npos) << out;
  EXPECT_EQ(present_funcdefinition, words_before);

  // Once memory is freed, words are made again.
  for (uint32_t a : held) mem::release(a, mem::K_RAW);
  run_line("var x //sublime w 1 super|");
  EXPECT_EQ(present_funcdefinition, words_before + 2);
}
