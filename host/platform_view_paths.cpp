#include "host/platform_view_paths.h"

#include <algorithm>

#include "host/dos_paths.h"

namespace host {

namespace {

// The platform view of a real path that lies in the root; "/" otherwise.
std::string view_of(const std::string& real) {
  const std::string& root = platform_root();
  if (root.empty()) return "/";
  if (root == "/") return real.empty() ? "/" : real;
  if (real == root) return "/";
  if (real.size() > root.size() && real.compare(0, root.size(), root) == 0 &&
      real[root.size()] == '/')
    return real.substr(root.size());
  return "/";
}

}  // namespace

std::string working_place() { return view_of(current_folder()); }

std::string canonical_platform_path(std::string_view path) {
  std::string s(path);
  std::replace(s.begin(), s.end(), '\\', '/');
  if (s.size() >= 2 && s[1] == ':' &&
      ((s[0] >= 'A' && s[0] <= 'Z') || (s[0] >= 'a' && s[0] <= 'z')))
    s.erase(0, 2);
  if (s.empty() || s[0] != '/') s = working_place() + "/" + s;
  // A folder path keeps its trailing separator.
  const size_t last = s.find_last_of('/');
  const std::string tail = s.substr(last + 1);
  const bool folder = tail.empty() || tail == "." || tail == "..";
  std::string view = view_of(map_dos_path(s));
  if (folder && view != "/") view += "/";
  return view;
}

}  // namespace host
