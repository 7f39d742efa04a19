// The line interpreter in-process. An input whose first byte is even is
// one typed line (up to its first line end, at most 255 bytes); an odd one
// is a program file, compiled line by line as "FUZZ.TXT". Every input runs
// on fresh stacks; the words that end the run do nothing, and no program
// is ever started.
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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::start_system();
  if (size == 0) return 0;
  bool program = data[0] & 1;
  ++data;
  --size;
  fuzz::fresh_stacks();
  try {
    if (program) {
      fuzz::write_work_file("FUZZ.TXT", data, size);
      inittext(cname, "fuzz");
      compiledoc_start(false);
      compile_program_file();
    } else {
      size_t n = 0;
      while (n < size && n < 255 && data[n] != '\n' && data[n] != '\r') ++n;
      textline[0] = static_cast<uint8_t>(n);
      std::memcpy(textline + 1, data, n);
      words_of_textline(true);
    }
  } catch (const fuzz::RunEnded&) {
    // A key was read at the end of input: the run ends here, as it would.
  }
  fuzz::end_input();
  return 0;
}
