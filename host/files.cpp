// File facts, folder listings and the replacing writer (see files.h).
#include "host/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
  // Resolving links first makes the later rename replace the file a link leads to, not the link
  // itself. A path that does not exist yet stays as given.
  if (char* real = realpath(path.c_str(), nullptr)) {
    target_ = real;
    free(real);
  }
  // Only a regular file is replaced: a folder, a device or a pipe stays.
  struct stat old;
  if (stat(target_.c_str(), &old) == 0 && !S_ISREG(old.st_mode)) return false;
  // The temporary file sits beside the target because rename cannot cross file systems.
  std::string tmpl = folder_of(target_) + "/.tarnel88-XXXXXX";
  const int fd = mkostemp(tmpl.data(), O_CLOEXEC);
  if (fd < 0) return false;
  temp_ = tmpl;
  struct stat st;
  // mkostemp makes the file with mode 0600, so it takes the old file's permissions, or for a new
  // file the usual ones: umask 022 gives 0644.
  if (stat(target_.c_str(), &st) == 0) {
    fchmod(fd, st.st_mode & 07777);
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

bool ReplacingWriter::commit() {
  if (!f_) return false;
  // The error flag must be read before fclose ends the stream; fclose also flushes, so a full disk
  // may show only there.
  const bool wrote = !std::ferror(f_);
  const bool closed = std::fclose(f_) == 0;
  f_ = nullptr;
  const bool ok = wrote && closed && std::rename(temp_.c_str(), target_.c_str()) == 0;
  if (!ok) unlink(temp_.c_str());
  // With both members cleared, a later abandon() or the destructor has nothing to undo.
  temp_.clear();
  return ok;
}

void ReplacingWriter::abandon() {
  if (f_) std::fclose(f_);
  f_ = nullptr;
  if (!temp_.empty()) unlink(temp_.c_str());
  temp_.clear();
}

ReplacingWriter::~ReplacingWriter() { abandon(); }

}  // namespace host
