// The text-file and matrix-file readers on random files. The first byte of
// an input picks the word, the rest is the file "in.txt" it reads. The
// words run on fresh stacks as the performer runs them; a matrix of three
// rows of four cells (made here, its first row the matrix itself on odd
// picks, as a program may make it) takes what the matrix readers read.
// After each input, with the matrix freed, the address space holds exactly
// the blocks it held before.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/address_space.h"
#include "core/dictionary.h"
#include "core/main_loop.h"
#include "core/stacks.h"
#include "core/text.h"
#include "core/work_texts.h"
#include "tests/fuzz/fuzz_support.h"
#include "words/texts/array_cells.h"

namespace {

void run_line(const char* line) {
  inittext(textline, line);
  words_of_textline(true);
}

// A 3 x 4 matrix; with `self_row` its first row is the matrix itself.
int32_t make_matrix(bool self_row, int32_t rows[3]) {
  int32_t m = arrays::make(3);
  for (int y = 0; y < 3; ++y) {
    rows[y] = (self_row && y == 0) ? m : arrays::make(4);
    arrays::put(m, y + 1, rows[y]);
  }
  return m;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::start_system();
  if (size == 0) return 0;
  const uint8_t pick = data[0];
  fuzz::write_work_file("in.txt", data + 1, size - 1);
  fuzz::fresh_stacks();
  const size_t blocks_before = mem::live_blocks();
  int32_t rows[3] = {0, 0, 0};
  int32_t matrix = 0;
  try {
    switch (pick % 10) {
      case 0:
        run_line(":in.txt countlines");
        break;
      case 1:
        run_line(":in.txt alreadyfile");
        break;
      case 2:
        run_line(":in.txt :in.txt :out.txt appendix");
        break;
      case 3:
        run_line(":in.txt :out.txt file2upc");
        break;
      case 4: {
        // Each character of in.txt through the case word `upc`.
        Text name[8];
        inittext(name, "upc");
        produce2mainstk("in");
        tostk(builtin_warp(match1(name)));
        run_line("txt2new");
        break;
      }
      case 5:
        run_line(":in tohtml");
        break;
      case 6:
        run_line(":in.txt more");
        break;
      case 7:
        run_line(":in.txt more2");
        break;
      default:
        matrix = make_matrix(pick & 1, rows);
        produce2mainstk("in.txt");
        tostk(matrix);
        run_line((pick / 10) & 1 ? "filenum2pm" : "file2pm");
        break;
    }
  } catch (const fuzz::RunEnded&) {
    // A page waited for a key at the end of input.
  }
  fuzz::end_input();
  if (matrix) {
    for (int32_t row : rows)
      if (row != matrix) mem::release(static_cast<uint32_t>(row), mem::K_ARRAY);
    mem::release(static_cast<uint32_t>(matrix), mem::K_ARRAY);
  }
  if (mem::live_blocks() != blocks_before) fuzz::fail("a reader kept or freed a block");
  return 0;
}
