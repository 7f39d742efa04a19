// Deleting one file a program names, inside the platform root only.
#pragma once

#include <string>

namespace host {

// Deletes the file DOS names `dos_name` (through the path map) when it is a
// regular file or a link (the link itself, never its target) in a folder
// inside the platform root, named without the wildcards * and ?. False, and
// nothing changed, for anything else: a folder, a missing name, a name
// outside the root, a wildcard.
bool remove_platform_file(const std::string& dos_name);

}  // namespace host
