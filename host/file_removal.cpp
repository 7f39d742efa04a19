// Deleting one file inside the platform root (see file_removal.h).
#include "host/file_removal.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "host/dos_paths.h"

namespace host {

namespace {

std::string real_folder(const std::string& path) {
  char buf[PATH_MAX];
  return realpath(path.c_str(), buf) ? std::string(buf) : std::string();
}

bool inside(const std::string& folder, const std::string& root) {
  return !root.empty() && (folder == root || folder.compare(0, root.size() + 1, root + "/") == 0);
}

}  // namespace

bool remove_platform_file(const std::string& dos_name) {
  if (dos_name.empty() || dos_name.find_first_of("*?") != std::string::npos) return false;
  const std::string path = map_dos_path(dos_name);
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return false;
  const std::string name = path.substr(slash + 1);
  if (name.empty() || name == "." || name == "..") return false;
  // The folder holding the name, with every link in it resolved, must lie in
  // the root; the name itself is not followed.
  const std::string folder = real_folder(slash == 0 ? "/" : path.substr(0, slash));
  if (!inside(folder, real_folder(platform_root()))) return false;
  const std::string target = folder + "/" + name;
  struct stat st;
  if (lstat(target.c_str(), &st) != 0) return false;
  if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return false;
  return unlink(target.c_str()) == 0;
}

}  // namespace host
