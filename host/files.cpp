// File facts, folder listings and the replacing writer (see files.h).
#include "host/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace host {

namespace {

FileInfo info_of(const struct stat& st) {
  FileInfo i;
  i.type = S_ISREG(st.st_mode)   ? FileType::File
           : S_ISDIR(st.st_mode) ? FileType::Folder
                                 : FileType::Other;
  i.size = i.type == FileType::Folder ? 0 : static_cast<uint64_t>(st.st_size);
  i.mtime = static_cast<int64_t>(st.st_mtime);
  i.device = static_cast<uint64_t>(st.st_dev);
  i.inode = static_cast<uint64_t>(st.st_ino);
  return i;
}

// "/a/b" gives "/a", "/b" gives "/" and a bare "b" gives ".", so the result can always be opened
// as a folder.
std::string folder_of(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

FileInfo file_info(const std::string& path) {
  struct stat st;
  // stat follows links, so a dangling link gives the same default result as an absent path.
  if (path.empty() || stat(path.c_str(), &st) != 0) return {};
  return info_of(st);
}

bool same_file_on_disk(const std::string& a, const std::string& b) {
  const FileInfo ia = file_info(a), ib = file_info(b);
  // Two missing paths carry equal default numbers, so without the type checks they would count as
  // one file.
  return ia.type != FileType::Missing && ib.type != FileType::Missing && ia.device == ib.device &&
         ia.inode == ib.inode;
}

bool list_folder(const std::string& path, std::vector<FolderEntry>* out) {
  out->clear();
  DIR* d = opendir(path.c_str());
  if (!d) return false;
  const std::string prefix = path.empty() || path.back() == '/' ? path : path + "/";
  while (const dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    const FileInfo i = file_info(prefix + name);
    // An entry that cannot be examined, such as a dangling link, is still listed, with default
    // facts.
    out->push_back({name, i.type, i.size, i.mtime});
  }
  closedir(d);
  std::sort(out->begin(), out->end(),
            [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
  return true;
}

std::vector<FolderEntry> list_folder(const std::string& path) {
  std::vector<FolderEntry> entries;
  list_folder(path, &entries);
  return entries;
}

bool ReplacingWriter::open(const std::string& path) {
  abandon();
  if (path.empty()) return false;
  target_ = path;
  if (char* real = realpath(path.c_str(), nullptr)) {
    target_ = real;
    free(real);
  }
  // Only a regular file is replaced: a folder, a device or a pipe stays. A
  // file this user may not write is not replaced either.
  struct stat old;
  const bool exists = stat(target_.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) return false;
  if (exists && faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) return false;
  if (exists && old.st_nlink > 1) return open_in_place();
  std::string tmpl = folder_of(target_) + "/.tarnel88-XXXXXX";
  const int fd = mkostemp(tmpl.data(), O_CLOEXEC);
  if (fd < 0) return exists && open_in_place();
  temp_ = tmpl;
  if (exists) {
    fchmod(fd, old.st_mode & 07777);
  } else {
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
  }
  f_ = fdopen(fd, "w");
  if (!f_) {
    ::close(fd);
    abandon();
    return false;
  }
  return true;
}

bool ReplacingWriter::open_in_place() {
  // O_NONBLOCK: should a pipe have taken the file's place, it does not block.
  fd_ = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  struct stat st;
  if (fd_ < 0 || fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    abandon();
    return false;
  }
  f_ = open_memstream(&held_, &held_size_);
  if (!f_) {
    abandon();
    return false;
  }
  return true;
}

bool ReplacingWriter::commit() {
  if (!f_) return false;
  if (in_place()) return commit_in_place();
  const bool wrote = !std::ferror(f_);
  const bool closed = std::fclose(f_) == 0;
  f_ = nullptr;
  const bool ok = wrote && closed && std::rename(temp_.c_str(), target_.c_str()) == 0;
  if (!ok) unlink(temp_.c_str());
  temp_.clear();
  return ok;
}

namespace {

// All n bytes at offset `at`.
bool write_at(int fd, const char* p, size_t n, off_t at) {
  while (n > 0) {
    const ssize_t w = pwrite(fd, p, n, at);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    p += w;
    n -= static_cast<size_t>(w);
    at += w;
  }
  return true;
}

}  // namespace

bool ReplacingWriter::commit_in_place() {
  const bool wrote = !std::ferror(f_);
  const bool closed = std::fclose(f_) == 0;  // held_ and held_size_ now final
  f_ = nullptr;
  struct stat st;
  bool ok = wrote && closed && fstat(fd_, &st) == 0;
  if (ok) {
    const size_t old_size = static_cast<size_t>(st.st_size);
    // What goes past the old end comes first: when the disk is full or the
    // size limit is reached, the file is cut back and keeps its old bytes.
    if (held_size_ > old_size &&
        !write_at(fd_, held_ + old_size, held_size_ - old_size, static_cast<off_t>(old_size))) {
      ok = false;
      if (ftruncate(fd_, static_cast<off_t>(old_size)) != 0) {
        // Nothing more can be done: the write is reported as failed.
      }
    }
    ok = ok && write_at(fd_, held_, std::min(held_size_, old_size), 0);
    if (ok && held_size_ < old_size) ok = ftruncate(fd_, static_cast<off_t>(held_size_)) == 0;
  }
  ok = ::close(fd_) == 0 && ok;
  fd_ = -1;
  abandon();
  return ok;
}

void ReplacingWriter::abandon() {
  if (f_) std::fclose(f_);
  f_ = nullptr;
  free(held_);
  held_ = nullptr;
  held_size_ = 0;
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) unlink(temp_.c_str());
  temp_.clear();
}

ReplacingWriter::~ReplacingWriter() { abandon(); }

void report_file_not_written(const std::string& name) {
  std::fprintf(stderr, "    FILE NOT WRITTEN: %s\n", name.c_str());
  std::fflush(stderr);
}

void ignore_file_size_signal() { signal(SIGXFSZ, SIG_IGN); }

}  // namespace host
