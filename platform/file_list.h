// The disk view's file list: which names of a folder it shows and in what
// order. Folders come first, marked with a trailing "/"; within each group
// names follow ustrfilecmp; at most kMaxListedNames are kept.
#pragma once

#include <string>
#include <vector>

namespace disk_selector {

inline constexpr int kMaxListedNames = 2048;

// The order of two names: case-blind; runs of digits compare by value (as
// digit strings, so runs of any length), equal values with more leading
// zeros first; otherwise at the first difference the name that ended comes
// first, then ".", then the lower code. The folder mark "/" compares as
// DOS's backslash, so folders keep DOS's order. <0, 0 or >0.
int ustrfilecmp(const char* a, const char* b);

// What the caller's extension list asks: the attribute states (1 required,
// 0 don't care, -1 excluded) of r, h, s, d, a, and the extensions.
struct ListFilter {
  int read_only = 0, hidden = -1, system = -1, folder = 0, archive = 0;
  std::vector<std::string> extensions;  // none: every extension
};
// Reads an extension list ("TRI;RAW /+r-h"): words split at blanks, commas
// and semicolons; the first word holding "/" sets states from the letters
// after it (the sign starts as required, "+" and "-" switch it); the other
// words are extensions. Null or empty: the defaults.
ListFilter parse_list_filter(const char* ext);
// True when the filter takes an entry of these attribute bits (host's
// kAttr*): a folder unless folders are excluded; another entry when no
// required attribute is missing, no excluded one present and, with
// extensions, its extension is one of them (case-blind).
bool filter_takes(const ListFilter& f, const std::string& name, int attrib);

struct FileList {
  std::string folder;  // the listed folder, ending in "/"
  std::vector<std::string> names;
};
// Puts a taken name in its place: "." and names beyond the cap are dropped;
// a folder name ends in "/"; a new name goes before the first entry of its
// group that compares greater, so equal names keep their arrival order.
void insert_listed_name(FileList* list, const std::string& name, bool folder);

// Lists the folder part of a platform path (everything up to its last
// "/"): every entry the filter takes, "." dropped and no ".." in "/". False
// when the folder could not be read (the list is then empty).
bool read_file_list(FileList* list, const std::string& path, const char* ext);

// The top line of a list of the given height (font height fh) that shows
// entry `index` after a return through "..".
int updir_top_line(int index, int list_height, int fh);

}  // namespace disk_selector
