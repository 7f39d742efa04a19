// Showing files on the console: `more` and `more2` page a text file, 22
// lines a page; `cfolder` lists a folder tree with the sizes of its files,
// 21 entries a page.
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/console.h"
#include "core/stacks.h"
#include "core/word_registry.h"
#include "host/conio.h"
#include "host/dos_paths.h"
#include "host/files.h"
#include "words/texts/memory_file_words.h"
#include "words/texts/text_file_support.h"

// The entry count of the folder listing and the key read at its prompt.
int fw_linenum = 0;
int fw_ch = 0;

namespace {

// Set when a key other than space ended the folder listing at its prompt.
bool fw_stopped_by_key = false;

const char kMorePrompt[] = "                                 t o u c h   s p a c e  ";
const char kFolderHeading[] = "CFOLDER: SEE FULL CONTENTS OF A FOLDER\n";
const char kFolderPrompt[] = "      t o u c h   s p a c e    f o r     m o r e ";

// ( name -- ): the file page by page; after 22 line ends, when more
// follows, the prompt waits for a key: space shows the next page, any other
// key ends the display. `indent` starts every page and every line with six
// blanks.
void show_pages(bool indent) {
  if (morenow < 1 || top()[0] == 0) return;
  const textfiles::Name n = textfiles::pop_name();
  xclrscr();
  FILE* f = textfiles::open_input(n);
  if (!f) return;
  const char* newline = indent ? "\n      " : "\n";
  if (indent) dos_printf("      ");
  int lines = 1;
  int prev = ' ';
  for (;;) {
    const int b = std::fgetc(f);
    if (b == EOF || b == 0xFF) break;
    if (lines > 22) {
      telln_cstr(kMorePrompt);
      if (xgetch() != ' ') break;
      xclrscr();
      lines = 1;
      if (indent) dos_printf("      ");
    }
    if (b == '\r' || (b == '\n' && prev != '\r')) {
      dos_printf("%s", newline);
      ++lines;
    } else if (b != '\n') {
      dos_putchar(b);
    }
    prev = b;
  }
  std::fclose(f);
}

// Stops the walk.
constexpr int STOP = 42;

// One entry of the listing: its size (0 for a folder) and its path.
int file_walker(const std::string& shown, const host::FileInfo& info) {
  const unsigned size = static_cast<unsigned>(info.size);
  dos_printf("\t%u\t  %s\n", size, shown.c_str());
  ++fw_linenum;
  if (fw_linenum > 21) {
    dos_printf("%s", kFolderPrompt);
    fw_ch = xgetch();
    if (fw_ch != ' ') {
      fw_stopped_by_key = true;
      dos_printf("\n");
      return STOP;
    }
    xclrscr();
    dos_puts(kFolderHeading);
    fw_linenum = 1;
  }
  size_t cut = shown.rfind('/');
  if (cut == std::string::npos) cut = shown.rfind('\\');
  if (cut == std::string::npos) cut = shown.rfind(':');
  const std::string own = cut == std::string::npos ? shown : shown.substr(cut + 1);
  return own == "xxxxx" ? STOP : 0;
}

using Seen = std::set<std::pair<uint64_t, uint64_t>>;

// The walk: an entry before what it holds, the entries of a folder in the
// order of their names, each folder entered once.
int walk(const std::string& real, const std::string& shown, Seen& seen, bool is_root) {
  const host::FileInfo info = host::file_info(real);
  if (info.type == host::FileType::Missing && is_root) return -1;
  if (const int r = file_walker(shown, info)) return r;
  if (info.type != host::FileType::Folder || !seen.insert({info.device, info.inode}).second)
    return 0;
  const bool ends_in_separator = !shown.empty() && (shown.back() == '/' || shown.back() == '\\');
  const std::string prefix = ends_in_separator ? shown : shown + "/";
  const std::string real_prefix = real.back() == '/' ? real : real + "/";
  for (const host::FolderEntry& e : host::list_folder(real))
    if (const int r = walk(real_prefix + e.name, prefix + e.name, seen, false)) return r;
  return 0;
}

}  // namespace

void RIDEREVURmore() { show_pages(false); }
void RIDEREVURmore2() { show_pages(true); }

// ( path -- ) or ( -- ): the tree at path, or at the working folder.
void RIDEREVURcfolder() {
  xclrscr();
  dos_puts(kFolderHeading);
  fw_linenum = 1;
  fw_stopped_by_key = false;
  std::string path = ".";
  if (morenow >= 1) {
    path = textfiles::pop_name().s;
    if (path.size() > 250) path.resize(250);
  }
  Seen seen;
  const std::string real = path.empty() ? std::string() : host::map_dos_path(path);
  if (!real.empty()) walk(real, path, seen, true);
  // The screen is cleared when the listing ends. On a terminal the last
  // page first waits for a key, so that it can be read; a listing that a
  // key already ended at its prompt does not wait again.
  if (!fw_stopped_by_key && host::stdout_is_tty()) {
    telln_cstr(kMorePrompt);
    xgetch();
  }
  xclrscr();
}

namespace {
const WordBinding bind_more("more", RIDEREVURmore);
const WordBinding bind_more2("more2", RIDEREVURmore2);
const WordBinding bind_cfolder("cfolder", RIDEREVURcfolder);
}  // namespace
