#include "words/texts/text_file_support.h"

#include <strings.h>

#include <cstring>

#include "host/dos_paths.h"

namespace textfiles {

int ch13 = ' ';

Name name_in_slot(int i) {
  Name n;
  const Text* t = stk(i);
  std::memcpy(n.s, t + 1, t[0]);
  n.s[t[0]] = 0;
  return n;
}

Name pop_name() {
  Name n = name_in_slot(morenow);
  pop_text();
  return n;
}

FILE* open_input(const std::string& dos_name) {
  if (dos_name.empty()) return nullptr;
  return host::dos_fopen(dos_name.c_str(), "rt");
}

FILE* open_input(const Name& n) { return open_input(std::string(n.s)); }

namespace {

// Two real paths name the same file: the same path without regard to case
// (as the DOS names map), or the same file on disk.
bool same_file(const std::string& a, const std::string& b) {
  return strcasecmp(a.c_str(), b.c_str()) == 0 || host::same_file_on_disk(a, b);
}

}  // namespace

bool Output::open(const std::string& dos_name, const std::vector<std::string>& inputs) {
  if (dos_name.empty()) return false;
  const std::string path = host::map_dos_path(dos_name);
  if (path.empty()) return false;
  bool is_input = false;
  for (const std::string& in : inputs)
    if (!in.empty() && same_file(path, host::map_dos_path(in))) is_input = true;
  if (is_input) return replacing_.open(path);
  f_ = host::fopen_dos_mode(path, "wt");
  return f_ != nullptr;
}

bool Output::close() {
  if (!f_) return replacing_.commit();
  const bool wrote = !std::ferror(f_);
  const bool closed = std::fclose(f_) == 0;
  f_ = nullptr;
  return wrote && closed;
}

// An output never closed is abandoned: a temporary file does not replace
// the file it stands for (the replacing writer sees to that).
Output::~Output() {
  if (f_) std::fclose(f_);
}

}  // namespace textfiles
