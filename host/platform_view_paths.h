// Paths in the platform's own view: "/" is the platform root (the DOS
// drive's root), the separator is "/", and nothing lies above "/". The file
// words map such paths back through the path map.
#pragma once

#include <string>
#include <string_view>

namespace host {

// Where the working folder lies in the tree ("/KELDO/KELDOVAN"); "/" when
// it lies outside the platform root.
std::string working_place();

// The absolute canonical form of a path: backslashes become "/", a drive
// letter is dropped, a relative path (an empty one too) is taken from the
// working place, "." and ".." are resolved (never above "/"), existing
// components are spelled as on disk and new ones keep their typed case. A
// trailing separator (or a last "." or "..") stays as one "/".
std::string canonical_platform_path(std::string_view path);

}  // namespace host
