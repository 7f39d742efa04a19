#include "words/texts/text_file_support.h"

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

bool Output::open(const std::string& dos_name) {
  name_ = dos_name;
  if (writer_.open(host::map_dos_path(dos_name))) return true;
  host::report_file_not_written(name_);
  return false;
}

bool Output::close() {
  if (writer_.commit()) return true;
  host::report_file_not_written(name_);
  return false;
}

}  // namespace textfiles
