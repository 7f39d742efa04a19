/*
 * Builds the sorted, filtered name list of the disk selector. Reading a folder parses the
 * extension text into a filter, passes each entry through it and inserts what remains at its
 * sorted place. The list therefore stays ordered after every insertion and needs no final sort.
 * Folders carry a trailing slash, which is also how later insertions recognise them.
 */
#include "platform/file_list.h"

#include <cstring>

#include "host/dos_paths.h"
#include "host/folder_listing.h"

namespace disk_selector {

namespace {

// Both slash kinds map to the backslash, so they compare as equal.
int lower(unsigned char c) {
  if (c == '/') return '\\';
  return (c >= 'A' && c <= 'Z') ? c + 32 : c;
}
bool digit(unsigned char c) { return c >= '0' && c <= '9'; }

// Compares the digit runs starting at a and b (both digits) and moves past
// them; 0 when their values and lengths are equal.
int compare_runs(const char** a, const char** b) {
  const char* ra = *a;
  const char* rb = *b;
  size_t na = 0, nb = 0;
  while (digit(ra[na])) ++na;
  while (digit(rb[nb])) ++nb;
  // Leading zeros are skipped but the last digit is kept, so "000" still counts as "0".
  size_t za = 0, zb = 0;
  while (za + 1 < na && ra[za] == '0') ++za;
  while (zb + 1 < nb && rb[zb] == '0') ++zb;
  *a += na;
  *b += nb;
  // With zeros gone, the longer run is the larger number: "12" beats "9". No conversion takes
  // place, so long runs cannot overflow.
  if (na - za != nb - zb) return na - za < nb - zb ? -1 : 1;
  if (int c = std::strncmp(ra + za, rb + zb, na - za)) return c < 0 ? -1 : 1;
  // Equal values with different zero counts still need an order: "007" comes before "07".
  if (na != nb) return na > nb ? -1 : 1;
  return 0;
}

bool is_separator(char c) { return c == ' ' || c == ',' || c == ';'; }

std::string lower_text(const std::string& s) {
  std::string r = s;
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return r;
}

}  // namespace

// Compares without regard to ASCII case and takes digit runs as numbers, so "file9" precedes
// "file10". At the first difference the end of a name sorts first, then a dot, then the lower
// code: "a.txt" precedes "a1.txt".
int ustrfilecmp(const char* a, const char* b) {
  for (;;) {
    const unsigned char ca = static_cast<unsigned char>(*a), cb = static_cast<unsigned char>(*b);
    if (digit(ca) && digit(cb)) {
      if (int c = compare_runs(&a, &b)) return c;
      continue;
    }
    const int la = lower(ca), lb = lower(cb);
    if (la != lb) {
      if (!la) return -1;
      if (!lb) return 1;
      if (la == '.') return -1;
      if (lb == '.') return 1;
      return la < lb ? -1 : 1;
    }
    if (!la) return 0;
    ++a;
    ++b;
  }
}

// Words without a slash are extensions; the first word with one sets attribute states.
// "txt;/+r-hs" gives extension txt, read_only 1, and hidden and system both -1, since a sign holds
// until the next one.
ListFilter parse_list_filter(const char* ext) {
  ListFilter f;
  if (!ext) return f;
  bool states_set = false;
  const char* p = ext;
  while (*p) {
    while (*p && is_separator(*p)) ++p;
    const char* start = p;
    while (*p && !is_separator(*p)) ++p;
    if (p == start) break;
    const std::string word(start, p);
    const size_t slash = word.find('/');
    if (slash == std::string::npos) {
      f.extensions.push_back(word);
      continue;
    }
    // Later words with a slash are dropped whole, not taken as extensions.
    if (states_set) continue;
    states_set = true;
    int sign = 1;
    for (char c : word.substr(slash + 1)) {
      switch (c >= 'A' && c <= 'Z' ? c + 32 : c) {
        case '+':
          sign = 1;
          break;
        case '-':
          sign = -1;
          break;
        case 'r':
          f.read_only = sign;
          break;
        case 'h':
          f.hidden = sign;
          break;
        case 's':
          f.system = sign;
          break;
        case 'd':
          f.folder = sign;
          break;
        case 'a':
          f.archive = sign;
          break;
        default:
          break;
      }
    }
  }
  return f;
}

bool filter_takes(const ListFilter& f, const std::string& name, int attrib) {
  // Folders skip the extension and the other attribute tests, so they stay listed under a filter
  // such as "txt".
  if (attrib & host::kAttrFolder) return f.folder != -1;
  const struct {
    int state, bit;
  } states[] = {{f.read_only, host::kAttrReadOnly},
                {f.hidden, host::kAttrHidden},
                {f.system, host::kAttrSystem},
                {f.folder, host::kAttrFolder},
                {f.archive, host::kAttrArchive}};
  for (const auto& s : states) {
    // State 1 demands the bit, -1 forbids it, and other values ignore it. A folder state of 1 thus
    // drops every plain file.
    if (s.state == 1 && !(attrib & s.bit)) return false;
    if (s.state == -1 && (attrib & s.bit)) return false;
  }
  if (f.extensions.empty()) return true;
  const size_t dot = name.find_last_of('.');
  if (dot == std::string::npos) return false;
  const std::string e = lower_text(name.substr(dot + 1));
  for (const std::string& x : f.extensions)
    if (lower_text(x) == e) return true;
  return false;
}

// Keeps folders ahead of files and each group in ustrfilecmp order. A name equal to a listed one
// goes after it; once kMaxListedNames is reached, further names are ignored.
void insert_listed_name(FileList* list, const std::string& name, bool folder) {
  if (name == ".") return;
  if (static_cast<int>(list->names.size()) >= kMaxListedNames) return;
  const std::string shown = folder ? name + "/" : name;
  auto is_folder = [](const std::string& s) { return !s.empty() && s.back() == '/'; };
  size_t i = 0;
  // Past the folders when a file comes; within the group up to the first
  // entry that compares greater.
  if (!folder)
    while (i < list->names.size() && is_folder(list->names[i])) ++i;
  for (; i < list->names.size(); ++i) {
    if (is_folder(list->names[i]) != folder) break;
    if (ustrfilecmp(list->names[i].c_str(), shown.c_str()) > 0) break;
  }
  list->names.insert(list->names.begin() + static_cast<long>(i), shown);
}

bool read_file_list(FileList* list, const std::string& path, const char* ext) {
  // Cleared first, so a folder that cannot be read leaves an empty list. The path "/a/b.txt" gives
  // folder "/a/".
  list->names.clear();
  const size_t slash = path.find_last_of('/');
  list->folder = slash == std::string::npos ? std::string("/") : path.substr(0, slash + 1);
  const ListFilter filter = parse_list_filter(ext);
  std::vector<host::DosFolderEntry> entries;
  if (!host::list_dos_folder(host::map_dos_path(list->folder), &entries)) return false;
  const bool at_top = list->folder == "/";
  for (const host::DosFolderEntry& e : entries) {
    if (e.name == ".." && at_top) continue;
    if (!filter_takes(filter, e.name, e.attrib)) continue;
    insert_listed_name(list, e.name, (e.attrib & host::kAttrFolder) != 0);
  }
  return true;
}

// Gives the top line that puts index on the last full row. With height 100 and fh 8 there are 12
// rows, so visible is 11: index 15 gives top 4, index 11 gives 0. fh must not be zero.
int updir_top_line(int index, int list_height, int fh) {
  const int visible = (list_height - 4) / fh - 1;
  return index > visible ? index - visible : 0;
}

}  // namespace disk_selector
