#include "words/texts/text_file_support.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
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
  if (strcasecmp(a.c_str(), b.c_str()) == 0) return true;
  struct stat sa, sb;
  return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

std::string folder_of(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool Output::open(const std::string& dos_name, const std::vector<std::string>& inputs) {
  if (dos_name.empty()) return false;
  path_ = host::map_dos_path(dos_name);
  if (path_.empty()) return false;
  bool is_input = false;
  for (const std::string& in : inputs)
    if (!in.empty() && same_file(path_, host::map_dos_path(in))) is_input = true;
  if (!is_input) {
    f_ = host::fopen_dos_mode(path_, "wt");
    return f_ != nullptr;
  }
  // The temporary file lies beside the file itself (a link is followed),
  // so that the rename replaces that file.
  if (char* real = realpath(path_.c_str(), nullptr)) {
    path_ = real;
    free(real);
  }
  std::string tmpl = folder_of(path_) + "/.tarnel88-XXXXXX";
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back(0);
  const int fd = mkostemp(buf.data(), O_CLOEXEC);
  if (fd < 0) return false;
  temp_ = buf.data();
  // The new file keeps the old one's permissions.
  struct stat st;
  if (stat(path_.c_str(), &st) == 0) {
    fchmod(fd, st.st_mode & 07777);
  } else {
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
  }
  f_ = fdopen(fd, "w");
  if (!f_) {
    ::close(fd);
    unlink(temp_.c_str());
    temp_.clear();
    return false;
  }
  return true;
}

bool Output::close() {
  if (!f_) return false;
  const bool wrote = !std::ferror(f_);
  const bool closed = std::fclose(f_) == 0;
  f_ = nullptr;
  bool ok = wrote && closed;
  if (!temp_.empty()) {
    if (ok) ok = std::rename(temp_.c_str(), path_.c_str()) == 0;
    if (!ok) unlink(temp_.c_str());
    temp_.clear();
  }
  return ok;
}

// An output never closed is abandoned: a temporary file does not replace
// the file it stands for.
Output::~Output() {
  if (!f_) return;
  std::fclose(f_);
  if (!temp_.empty()) unlink(temp_.c_str());
}

}  // namespace textfiles
