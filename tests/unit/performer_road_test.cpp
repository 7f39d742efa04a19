// The road the performer takes: with the setting TARNEL88_PLAIN_PERFORMER
// at start-up, compiled words are performed cell by cell and no block gets
// a decoded form; without it, every block performed is decoded. The
// program_plain tests rely on the first.
#include <gtest/gtest.h>

#include <string>

#include "core/address_space.h"
#include "core/decoded_code.h"
#include "core/dictionary.h"
#include "core/main_loop.h"
#include "core/performer.h"
#include "core/stacks.h"
#include "core/startup.h"
#include "core/text.h"
#include "core/work_texts.h"
#include "host_test_support.h"

namespace {

// Performs the line and gives the one text it leaves ("" for any other
// count).
std::string top_after(const char* line) {
  host_test::CaptureStdout quiet;
  clear_main_stack();
  inittext(textline, line);
  words_of_textline(true);
  quiet.finish();
  return morenow == 1 ? std::string(reinterpret_cast<const char*>(top() + 1), top()[0]) : "";
}

bool decoded(int k) {
  const mem::Block* b = mem::find(static_cast<uint32_t>(functions[k]));
  return b && code_at(b->start, b->size)->decoded;
}

}  // namespace

TEST(PerformerRoad, TheSettingKeepsEveryBlockOffTheDecodedForm) {
  host_test::ScopedEnv plain("TARNEL88_PLAIN_PERFORMER", "1");
  make_early_work_texts();
  initvars();
  initialize_zevero();
  // outer calls inner inside a loop; both words' cells would be decoded.
  top_after("//sublime inner 2 add super|");
  top_after("//sublime outer 0 3 for// inner |next super|");
  const int inner = present_funcdefinition - 1, outer = present_funcdefinition;

  EXPECT_EQ(top_after("outer"), "6");
  EXPECT_FALSE(decoded(outer));
  EXPECT_FALSE(decoded(inner));

  use_plain_performer(false);
  EXPECT_EQ(top_after("outer"), "6");
  EXPECT_TRUE(decoded(outer));
  EXPECT_TRUE(decoded(inner));
}
