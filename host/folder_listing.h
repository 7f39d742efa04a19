// Folders as the DOS file routines saw them: every entry of a folder with
// DOS attribute bits, visited in byte order of the names so that a listing
// is the same on every machine.
#pragma once

#include <string>
#include <vector>

namespace host {

// DOS attribute bits as Linux gives them.
enum : int {
  kAttrReadOnly = 1,  // a file we cannot write
  kAttrHidden = 2,    // a name beginning with "."
  kAttrSystem = 4,    // neither a regular file nor a folder (devices, pipes,
                      // sockets, dangling links)
  kAttrFolder = 16,   // a folder (a link to one too)
  kAttrArchive = 32,  // a regular file
};

struct DosFolderEntry {
  std::string name;
  int attrib;
};

// Every entry of the real folder, "." and ".." included, sorted by the
// bytes of their names. False (and nothing listed) when the folder cannot
// be read: missing, not a folder, no access.
bool list_dos_folder(const std::string& real_folder, std::vector<DosFolderEntry>* out);

// The attribute bits of a real path; -1 when nothing of that name exists.
int path_attributes(const std::string& real_path);

}  // namespace host
