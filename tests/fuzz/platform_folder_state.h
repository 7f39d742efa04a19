// The files of the platform folder as one run of an input found or left
// them, so that the next run can start from the same files.
#pragma once

#include <time.h>

#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

struct FolderEntry {
  enum class Type { none, folder, file, other };
  std::string path;  // below the platform folder; "" the folder itself
  Type type = Type::none;
  uintmax_t size = 0;
  struct timespec time = {};  // of the last write
  bool kept = false;          // the bytes of a regular file up to a mebibyte
  std::string bytes;
};
using FolderState = std::vector<FolderEntry>;  // in the order of their paths

FolderState folder_state();
// Alike in every entry's path, type, size and bytes, and with `times`, in
// their times too.
bool same_files(const FolderState& a, const FolderState& b, bool times);
// Puts the folder back as `was` holds it; false when it cannot (a larger
// file, or anything but files and folders, changed).
bool restore_folder(const FolderState& was);

}  // namespace fuzz
