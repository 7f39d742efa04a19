#include "host/folder_listing.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace host {

namespace {

int attributes_of(const std::string& path, const std::string& name) {
  int a = (!name.empty() && name[0] == '.') ? kAttrHidden : 0;
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return a | kAttrSystem;  // a dangling link
  if (S_ISDIR(st.st_mode)) return a | kAttrFolder;
  if (!S_ISREG(st.st_mode)) return a | kAttrSystem;
  a |= kAttrArchive;
  if (access(path.c_str(), W_OK) != 0) a |= kAttrReadOnly;
  return a;
}

}  // namespace

bool list_folder(const std::string& real_folder, std::vector<FolderEntry>* out) {
  out->clear();
  DIR* d = opendir(real_folder.c_str());
  if (!d) return false;
  const std::string base =
      real_folder.empty() || real_folder.back() == '/' ? real_folder : real_folder + "/";
  while (dirent* e = readdir(d)) {
    std::string name = e->d_name;
    out->push_back({name, attributes_of(base + name, name)});
  }
  closedir(d);
  std::sort(out->begin(), out->end(),
            [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
  return true;
}

int path_attributes(const std::string& real_path) {
  struct stat st;
  if (lstat(real_path.c_str(), &st) != 0) return -1;
  const size_t slash = real_path.find_last_of('/');
  return attributes_of(real_path,
                       slash == std::string::npos ? real_path : real_path.substr(slash + 1));
}

}  // namespace host
