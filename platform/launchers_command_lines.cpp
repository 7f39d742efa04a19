// The words that run a command line or a file command from one text:
// veskcode, vesk and p hand the program's line on as a command line (see
// host::run_given_command); tobmp runs the converter with the text's words;
// rmfile and anihilate delete the files the text names, here in the program.
#include "core/console.h"
#include "core/screen_modes.h"
#include "core/word_registry.h"
#include "host/dos_commands.h"
#include "host/file_removal.h"
#include "platform/launchers.h"

namespace {

bool pop_line(std::string& line) {
  std::vector<std::string> op;
  if (!pop_operands(1, op)) return false;
  line = op[0];
  return true;
}

void RIDEREVURveskcode() {
  std::string line;
  if (pop_line(line)) host::run_given_command(line);
}

void RIDEREVURvesk() {
  std::string line;
  if (!pop_line(line)) return;
  RIDEREVURtxt();
  host::run_given_command(line);
  RIDEREVURfixf();
  apply_cursor_shape();
}

void RIDEREVURp() {
  std::string line;
  if (!pop_line(line)) return;
  RIDEREVURtxt();
  host::run_given_command(line);
  apply_cursor_shape();
}

void RIDEREVURtobmp() {
  std::string line;
  if (pop_line(line)) run_words("tobmp " + line);
}

// Each blank-separated name is deleted when it is a file or a link inside
// the platform root; any other name is left, and said so.
void remove_named_files() {
  std::string line;
  if (!pop_line(line)) return;
  for (const std::string& name : split_at_blanks(line))
    if (!host::remove_platform_file(name)) dos_printf("    NOT DELETED: %s\n", name.c_str());
}

const WordBinding bind_veskcode("veskcode", RIDEREVURveskcode);
const WordBinding bind_vesk("vesk", RIDEREVURvesk);
const WordBinding bind_p("p", RIDEREVURp);
const WordBinding bind_tobmp("tobmp", RIDEREVURtobmp);
const WordBinding bind_rmfile("rmfile", remove_named_files);
const WordBinding bind_anihilate("anihilate", remove_named_files);

}  // namespace
