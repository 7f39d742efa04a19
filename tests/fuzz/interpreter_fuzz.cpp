// The line interpreter in-process. An input whose first byte is even is
// one typed line (up to its first line end, at most 255 bytes); an odd one
// is a program file, compiled line by line as "FUZZ.TXT". Every input runs
// on fresh stacks; the words that end the run do nothing, and no program
// is ever started. Each input is performed on both roads of the performer,
// which must leave the same (tests/fuzz/road_comparison.h).
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/main_loop.h"
#include "core/program_files.h"
#include "core/scanner.h"
#include "core/stacks.h"
#include "core/startup.h"
#include "core/text.h"
#include "core/work_texts.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/road_comparison.h"

namespace {

bool is_program(const uint8_t* data) { return data[0] & 1; }

void perform_input(const uint8_t* data, size_t size) {
  fuzz::fresh_stacks();
  try {
    if (is_program(data)) {
      inittext(cname, "fuzz");
      compiledoc_start(false);
      compile_program_file();
    } else {
      size_t n = 0;
      while (n + 1 < size && n < 255 && data[n + 1] != '\n' && data[n + 1] != '\r') ++n;
      textline[0] = static_cast<uint8_t>(n);
      std::memcpy(textline + 1, data + 1, n);
      words_of_textline(true);
    }
  } catch (const fuzz::RunEnded&) {
    // A key was read at the end of input: the run ends here, as it would.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::start_system();
  if (size == 0) return 0;
  // The program file is written once, for both roads.
  if (is_program(data)) fuzz::write_work_file("FUZZ.TXT", data + 1, size - 1);
  fuzz::perform_on_both_roads({perform_input, fuzz::end_input}, data, size);
  return 0;
}
