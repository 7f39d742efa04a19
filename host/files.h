// Files and folders as the rest of the system sees them: what a path is (a
// file, a folder, its size and time), the sorted listing of a folder, and
// the writer that replaces a file only once the new contents are complete.
// Paths here are real paths, already mapped from DOS names.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace host {

enum class FileType { Missing, File, Folder, Other };

struct FileInfo {
  FileType type = FileType::Missing;
  uint64_t size = 0;    // bytes; 0 for a folder
  int64_t mtime = 0;    // seconds since 1970
  uint64_t device = 0;  // with inode, the identity of the file on disk
  uint64_t inode = 0;
};

// What `path` is, a symbolic link followed. Type Missing when it is not there.
FileInfo file_info(const std::string& path);
// Two paths name one file on disk (both must exist).
bool same_file_on_disk(const std::string& a, const std::string& b);

struct FolderEntry {
  std::string name;
  FileType type = FileType::Missing;  // Missing: the entry went away or cannot be looked at
  uint64_t size = 0;
  int64_t mtime = 0;
};

// The entries of a folder without "." and "..", sorted by their names' bytes,
// each with its type and size (a link followed). Empty when the folder does
// not open.
std::vector<FolderEntry> list_folder(const std::string& path);
// The same into *out; false (and nothing listed) when the folder cannot be
// read: missing, not a folder, no access.
bool list_folder(const std::string& path, std::vector<FolderEntry>* out);

// Writes a new version of a file beside it and puts it in the file's place
// only at commit, so a failed or abandoned write leaves the file as it was.
// The temporary file is made with mkostemp (never an existing name, never
// through a link) in the folder of the file a link points to, so the rename
// replaces that file and the link stays. The new file keeps the old one's
// permissions; a file made new gets 0666 less the umask.
//
// Two files are written in place instead, so that every save that could be
// made by writing the file itself still works: a file with other hard links
// (a rename would part it from them), and a file that may be written in a
// folder where no temporary file can be made. Their new contents are held
// in memory until commit, so the file may also be one of the writer's
// inputs; the commit first writes what goes past the old end (and cuts the
// file back to its old length when that fails: the file is full or past the
// size limit), then the rest over the old contents.
class ReplacingWriter {
 public:
  ReplacingWriter() = default;
  ReplacingWriter(const ReplacingWriter&) = delete;
  ReplacingWriter& operator=(const ReplacingWriter&) = delete;
  // An open writer that is never committed is abandoned.
  ~ReplacingWriter();

  // False when the path is empty or the file cannot be written: no
  // temporary file can be made and the file is not there or may not be
  // written, the file exists and this user may not write it, or the path
  // names something other than a regular file (a folder, a device, a pipe).
  bool open(const std::string& path);
  FILE* file() const { return f_; }
  // True while the file is written in place (see above).
  bool in_place() const { return fd_ >= 0; }
  // Closes and puts the new contents in place; true when every write, the
  // close and the rename worked. After a failure the temporary file is
  // removed.
  bool commit();
  // Removes the temporary file; the target is untouched.
  void abandon();

 private:
  bool open_in_place();
  bool commit_in_place();

  FILE* f_ = nullptr;
  std::string target_, temp_;
  int fd_ = -1;           // the target, when it is written in place
  char* held_ = nullptr;  // and its new contents until commit
  size_t held_size_ = 0;
};

// The line a writer that has no failure answer of its own prints on stderr
// when its file was not written: "    FILE NOT WRITTEN: NAME".
void report_file_not_written(const std::string& name);

// From now on a write past the file-size limit (RLIMIT_FSIZE) fails with an
// error, as a full disk does, instead of ending the program with SIGXFSZ.
// Programs started later get the signal's default again.
void ignore_file_size_signal();

}  // namespace host
