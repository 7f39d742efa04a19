#include "tests/fuzz/platform_folder_state.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

#include "host/dos_paths.h"

namespace fuzz {
namespace fs = std::filesystem;
using Type = FolderEntry::Type;

namespace {

constexpr uintmax_t kKeptBytes = 1u << 20;

// One lstat an entry, and the bytes of a kept file.
FolderEntry entry_of(const std::string& real, const std::string& path) {
  FolderEntry e;
  e.path = path;
  struct stat st;
  if (lstat(real.c_str(), &st) != 0) return e;
  e.type = S_ISDIR(st.st_mode) ? Type::folder : S_ISREG(st.st_mode) ? Type::file : Type::other;
  e.time = st.st_mtim;
  if (e.type != Type::file) return e;
  e.size = static_cast<uintmax_t>(st.st_size);
  if (e.size > kKeptBytes) return e;
  const int fd = open(real.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return e;
  e.bytes.resize(e.size);
  size_t got = 0;
  while (got < e.size) {
    const ssize_t n = read(fd, e.bytes.data() + got, e.size - got);
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  close(fd);
  e.kept = got == e.size;
  return e;
}

// The entries below the folder `real` (named `path`), in no order.
void add_entries(const std::string& real, const std::string& path, FolderState& state) {
  DIR* dir = opendir(real.c_str());
  if (!dir) return;
  while (const dirent* d = readdir(dir)) {
    const std::string name = d->d_name;
    if (name == "." || name == "..") continue;
    const std::string sub = path.empty() ? name : path + "/" + name;
    state.push_back(entry_of(real + "/" + name, sub));
    if (state.back().type == Type::folder) add_entries(real + "/" + name, sub, state);
  }
  closedir(dir);
}

bool same_entry(const FolderEntry& a, const FolderEntry& b, bool times) {
  return a.path == b.path && a.type == b.type && a.size == b.size && a.kept == b.kept &&
         a.bytes == b.bytes &&
         (!times || (a.time.tv_sec == b.time.tv_sec && a.time.tv_nsec == b.time.tv_nsec));
}

}  // namespace

FolderState folder_state() {
  const std::string& root = host::platform_root();
  FolderState state{entry_of(root, "")};
  add_entries(root, "", state);
  std::sort(state.begin(), state.end(),
            [](const FolderEntry& a, const FolderEntry& b) { return a.path < b.path; });
  return state;
}

bool same_files(const FolderState& a, const FolderState& b, bool times) {
  return std::equal(
      a.begin(), a.end(), b.begin(), b.end(),
      [times](const FolderEntry& x, const FolderEntry& y) { return same_entry(x, y, times); });
}

bool restore_folder(const FolderState& was) {
  const fs::path root = host::platform_root();
  std::map<std::string, const FolderEntry*> wanted;
  for (const FolderEntry& e : was) wanted[e.path] = &e;
  std::error_code ec;
  const FolderState now = folder_state();
  // What was not there goes, the deepest first.
  for (auto it = now.rbegin(); it != now.rend(); ++it) {
    auto w = wanted.find(it->path);
    if (w == wanted.end() || w->second->type != it->type) fs::remove_all(root / it->path, ec);
  }
  // What was there comes back: folders first (in path order, so parents
  // before children), then the files' bytes, then every time, the deepest
  // first, as a file written in a folder changes the folder's time.
  for (const FolderEntry& e : was) {
    if (e.type == Type::folder) {
      fs::create_directory(root / e.path, ec);
    } else if (e.type == Type::file) {
      const FolderEntry now = entry_of((root / e.path).string(), e.path);
      if (!e.kept) {
        // A larger file's bytes were not kept: one written since (its time
        // moved) cannot be put back, even at the same size.
        if (!same_entry(now, e, true)) return false;
      } else if (!same_entry(now, e, false)) {
        std::ofstream out(root / e.path, std::ios::binary | std::ios::trunc);
        out.write(e.bytes.data(), static_cast<std::streamsize>(e.bytes.size()));
      }
    }
  }
  for (auto it = was.rbegin(); it != was.rend(); ++it) {
    const struct timespec times[2] = {{0, UTIME_OMIT}, it->time};
    utimensat(AT_FDCWD, (root / it->path).c_str(), times, AT_SYMLINK_NOFOLLOW);
  }
  return same_files(folder_state(), was, true);
}

}  // namespace fuzz
