/*
 * Builds DOS-style folder listings and attribute bits from real files. Both public functions pass
 * a path, its last name and its link-followed type to one helper, so a listing and a single query
 * work out the bits alike.
 */
#include "host/folder_listing.h"

#include "host/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace host {

namespace {

int attributes_of(const std::string& path, const std::string& name, FileType type) {
  const int a = (!name.empty() && name[0] == '.') ? kAttrHidden : 0;
  switch (type) {
    case FileType::Folder:
      return a | kAttrFolder;
    case FileType::File:
      // An unwritable ".rc" gives 2 + 32 + 1 = 35; folders skip this write test.
      return a | kAttrArchive | (access(path.c_str(), W_OK) != 0 ? kAttrReadOnly : 0);
    default:  // devices, pipes, sockets, dangling links
      return a | kAttrSystem;
  }
}

}  // namespace

bool list_dos_folder(const std::string& real_folder, std::vector<DosFolderEntry>* out) {
  out->clear();
  std::vector<FolderEntry> entries;
  if (!list_folder(real_folder, &entries)) return false;
  const std::string base =
      real_folder.empty() || real_folder.back() == '/' ? real_folder : real_folder + "/";
  out->push_back({".", kAttrHidden | kAttrFolder});
  out->push_back({"..", kAttrHidden | kAttrFolder});
  for (const FolderEntry& e : entries)
    out->push_back({e.name, attributes_of(base + e.name, e.name, e.type)});
  // The entries arrive sorted, but "!a" belongs before the "." and ".." put in front, so all are
  // sorted again.
  std::sort(out->begin(), out->end(),
            [](const DosFolderEntry& a, const DosFolderEntry& b) { return a.name < b.name; });
  return true;
}

int path_attributes(const std::string& real_path) {
  struct stat st;
  // lstat does not follow links, so a dangling link passes here and ends as kAttrSystem, not -1.
  if (lstat(real_path.c_str(), &st) != 0) return -1;
  const size_t slash = real_path.find_last_of('/');
  const std::string name = slash == std::string::npos ? real_path : real_path.substr(slash + 1);
  return attributes_of(real_path, name, file_info(real_path).type);
}

}  // namespace host
