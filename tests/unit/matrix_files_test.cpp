// The matrix writers answer "n" when the file opens but the writing or the
// closing fails (a full device), and "y" when everything was written. The
// device is reached through a link in the platform root.
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "core/stacks.h"
#include "host/dos_paths.h"
#include "host_test_support.h"
#include "words/texts/array_cells.h"
#include "words/texts/memory_file_words.h"

namespace {

class MatrixWriterTest : public host_test::RootTest {
 protected:
  void SetUp() override {
    RootTest::SetUp();
    ASSERT_EQ(host::dos_chdir("\\KELDO\\KELDOVAN"), 0);
    clear_main_stack();
    // One row of three cells: 65 66 0.
    m_ = arrays::make(1);
    row_ = arrays::make(3);
    ASSERT_NE(m_, 0);
    ASSERT_NE(row_, 0);
    arrays::put(m_, 1, row_);
    arrays::put(row_, 1, 65);
    arrays::put(row_, 2, 66);
  }
  void TearDown() override {
    clear_main_stack();
    mem::release(static_cast<uint32_t>(row_), mem::K_ARRAY);
    mem::release(static_cast<uint32_t>(m_), mem::K_ARRAY);
    RootTest::TearDown();
  }

  // Performs a writer on ( name m -- f ) and gives back f.
  std::string write_with(void (*word)(), const char* name) {
    const int depth = morenow;
    produce2mainstk(name);
    tostk(m_);
    word();
    EXPECT_EQ(morenow, depth + 1);
    if (morenow != depth + 1) return "";
    std::string f(reinterpret_cast<const char*>(top() + 1), top()[0]);
    pop_text();
    return f;
  }

  int32_t m_ = 0, row_ = 0;
};

TEST_F(MatrixWriterTest, AFailedWriteAnswersNo) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full here";
  ASSERT_EQ(symlink("/dev/full", at("KELDO/KELDOVAN/full.txt").c_str()), 0);
  struct Case {
    const char* word_name;
    void (*word)();
    const char* written;
  } cases[] = {
      {"pm2file", RIDEREVURpm2file, "AB\n"},
      {"pm2filenum", RIDEREVURpm2filenum, "1\n1\n65\n1\n2\n66\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word_name);
    EXPECT_EQ(write_with(c.word, "full.txt"), "n");
    EXPECT_EQ(write_with(c.word, "ok.txt"), "y");
    EXPECT_EQ(host_test::read_file(at("KELDO/KELDOVAN/ok.txt")), c.written);
    // A file that does not open, and a handle that is no matrix.
    EXPECT_EQ(write_with(c.word, "nofolder/x.txt"), "n");
    const int32_t keep = m_;
    m_ = row_;
    EXPECT_EQ(write_with(c.word, "row.txt"), "n");
    m_ = keep;
    EXPECT_NE(access(at("KELDO/KELDOVAN/row.txt").c_str(), F_OK), 0);
  }
  EXPECT_EQ(varstkptr, 0);
}

}  // namespace
