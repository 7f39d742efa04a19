// The platform's folders on Linux. The platform root is the setting
// TARNEL88_ROOT, or $XDG_DATA_HOME/tarnel88 (~/.local/share/tarnel88), made on
// first start from the skeleton tree the program ships. DOS paths map under
// it: "\KELDO\KELDOVAN\x", "/KELDO/KELDOVAN/x" and "C:\KELDO\KELDOVAN\x" all
// become ROOT/KELDO/KELDOVAN/x, and every name is matched without regard to
// case, as on DOS. Relative names resolve in the working folder.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace host {

// Decides the platform root and creates it from the skeleton when missing;
// a root that exists gets the folders of the skeleton it lacks (no file is
// touched). Remembers the folder the program was started in. Returns false
// (with a message on stderr) when the root cannot be made or is refused.
bool paths_init();

// The owner and mode bits of a file or folder.
struct FileOwner {
  uint32_t owner;
  uint32_t mode;
};
// Whose file or folder the user `user` trusts, so that no other user can
// have put or changed what it holds: one of the user's own (or, where
// `root_too`, one of root's) that no one in `no_writers` may write into.
struct OwnerRule {
  bool root_too;
  uint32_t no_writers;  // write bits that must be clear: 002 others, 020 group
};
// The platform root: the user's own, and others may not write into it.
inline constexpr OwnerRule kRootRule{false, 002};
// A program found in the platform's folders, and each folder that leads to
// it: the user's or root's, and neither group nor others may write into it.
inline constexpr OwnerRule kProgramRule{true, 022};
bool holds_owner_rule(const FileOwner& f, uint32_t user, const OwnerRule& rule);
// Whether the file `path` (absolute, without "." or ".." components), and
// every folder from the platform root down to it (from "/" for a path outside
// the root), hold kProgramRule for `user`. A symbolic link on the way is
// followed: the file or folder it leads to, and every folder down to that, are
// checked the same way.
bool program_is_trusted(const std::string& path, uint32_t user);
const std::string& platform_root();
// Whether the real path `real` is the platform root or lies inside it.
bool in_platform_root(const std::string& real);
// The folder where the program was started (before any "cd").
const std::string& start_folder();
// The process's working folder, a real path ("/" when it cannot be had).
std::string current_folder();

// DOS names are matched without regard to case: ASCII letters folded to
// lower case, every other byte as it is.
char fold_case(char c);
std::string folded(std::string_view s);

// Maps a DOS or Linux path to the real path: separators turned, the drive
// letter dropped, absolute paths put under the root, each existing component
// found without regard to case; components that do not exist keep the case
// given (so new files are made as named). "." and ".." are resolved; ".."
// never leads above the root from inside it (and the run's working folder
// is always inside it). A real path that already lies in the root maps to
// itself; an empty name maps to "".
std::string map_dos_path(std::string_view dos);
// The same with relative names resolved in `folder` (a real path) instead of
// the working folder: a program file looked for where the program started.
std::string map_dos_path_from(const std::string& folder, std::string_view dos);
// How DOS shows a real folder: "C:\KELDO\KELDOVAN" inside the root, the
// real path outside it.
std::string dos_display_path(const std::string& real);
// "cd": changes the process's working folder through the map. 0 on success.
int dos_chdir(std::string_view dos);

// fopen through the map. Text-mode reading ("rt", "r") reads CRLF as one LF
// (a lone CR stays a CR); text-mode writing writes LF. Binary modes as they are.
FILE* dos_fopen(const char* dos_name, const char* mode);
// The same mode rules for a real path (one already mapped).
FILE* fopen_dos_mode(const std::string& path, const char* mode);

}  // namespace host
