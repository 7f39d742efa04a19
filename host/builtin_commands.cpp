// The built-in commands of the command-line reader (see builtin_commands.h).
#include "host/builtin_commands.h"

#include <sys/statvfs.h>
#include <sys/time.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <vector>

#include "host/conio.h"
#include "host/dos_paths.h"
#include "host/files.h"

namespace host {

namespace {

// Leaves one row of the 25-row screen for the "-- More --" prompt.
constexpr int kMorePageLines = 24;
constexpr int kScreenCols = 80;

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Formats twice: the first pass only measures, the second writes. The first uses up its argument
// list, so the second needs the copy. The extra byte is for the terminating zero and is cut off
// again; an empty or failed result gives an empty string.
std::string format(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  va_list ap2;
  va_copy(ap2, ap);
  int n = vsnprintf(nullptr, 0, fmt, ap);
  va_end(ap);
  std::string s;
  if (n > 0) {
    s.resize(static_cast<size_t>(n) + 1);
    vsnprintf(s.data(), s.size(), fmt, ap2);
    s.resize(static_cast<size_t>(n));
  }
  va_end(ap2);
  return s;
}

// Waits for a key; extended keys (0 and a scan code) count as one.
int read_key() {
  con_flush();
  int c = getch();
  // The scan code has to be taken too, or the next read would see it as a key of its own: F1 would
  // leave 59, a ';'. The caller gets 0.
  if (c == 0) getch();
  return c;
}

// A comma follows a digit when the number of digits still to come is a multiple of 3 but not 0.
// For 1234567 that is after the 1 (6 left) and the 4 (3 left), giving 1,234,567.
std::string with_thousands(unsigned long long v) {
  std::string digits = std::to_string(v);
  std::string out;
  int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    out += digits[static_cast<size_t>(i)];
    int left = n - 1 - i;
    if (left > 0 && left % 3 == 0) out += ',';
  }
  return out;
}

// DOS wildcards: "*" any run, "?" one character; without regard to case.
// "NAME.*" also matches "NAME" without an extension, as on DOS.
bool wildcard_match(std::string_view pat, std::string_view name) {
  // star is the place of the last "*" and mark the point in the name up to which it has swallowed.
  // On a mismatch the star takes one character more and matching resumes behind it. "*.TXT" on
  // "a.b.txt" first tries the dot at index 1, fails on 'b', and succeeds with the dot at index 3.
  size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
  while (n < name.size()) {
    if (p < pat.size() && (pat[p] == '?' || fold_case(pat[p]) == fold_case(name[n]))) {
      ++p;
      ++n;
    } else if (p < pat.size() && pat[p] == '*') {
      star = p++;
      mark = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pat.size() && pat[p] == '*') ++p;
  if (p == pat.size()) return true;
  // "README" uses up the name part of "README.*" and leaves ".*" over, which counts as a match
  // only because the name has no dot.
  return pat.substr(p) == ".*" && name.find('.') == std::string_view::npos;
}

// The hour on DOS's 12-hour clock, 1..12 (the a or p beside it tells the
// half of the day).
int twelve_hour(const struct tm& tm) { return tm.tm_hour % 12 == 0 ? 12 : tm.tm_hour % 12; }

std::string dos_date_time(time_t t) {
  struct tm tm;
  localtime_r(&t, &tm);
  const int h = twelve_hour(tm);
  // tm_mon counts from 0 and tm_year from 1900, so the year 2024 is 124 and prints as 24.
  return format("%02d-%02d-%02d  %2d:%02d%c", tm.tm_mon + 1, tm.tm_mday, tm.tm_year % 100, h,
                tm.tm_min, tm.tm_hour < 12 ? 'a' : 'p');
}

int builtin_cd(const std::string& args, const CommandOutput& out) {
  auto words = split_dos_words(args);
  if (words.empty()) {
    out.line(dos_display_path(current_folder()));
    return 0;
  }
  if (dos_chdir(words[0]) != 0) {
    out.message("Invalid directory");
    return 1;
  }
  return 0;
}

// Lists a folder, or the entries of a folder that match a pattern. Nothing is printed before the
// entries are known, so "File not found" stands without a heading.
int builtin_dir(const std::vector<std::string>& words, const CommandOutput& out) {
  std::string target = words.empty() ? std::string(".") : words[0];
  std::string real = map_dos_path(target);
  std::string folder = real, pattern;
  if (file_info(real).type != FileType::Folder) {
    size_t slash = real.rfind('/');
    folder = slash == 0 ? std::string("/") : real.substr(0, slash);
    pattern = real.substr(slash + 1);
  }
  std::vector<FolderEntry> entries;
  for (FolderEntry& e : list_folder(folder)) {
    if (e.name[0] == '.' || e.type == FileType::Missing) continue;
    if (!pattern.empty() && !wildcard_match(pattern, e.name)) continue;
    entries.push_back(std::move(e));
  }
  if (entries.empty()) {
    out.message("File not found");
    return 1;
  }
  // Sorts without regard to case; names that differ only in case keep the order in which they were
  // listed.
  std::stable_sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
    return folded(a.name) < folded(b.name);
  });
  out.write("\n Directory of " + dos_display_path(folder) + "\n\n");
  size_t files = 0, dirs = 0;
  unsigned long long bytes = 0;
  for (const FolderEntry& e : entries) {
    const std::string when = dos_date_time(static_cast<time_t>(e.mtime));
    if (e.type == FileType::Folder) {
      ++dirs;
      out.line(format("%-20s %-14s %s", e.name.c_str(), "<DIR>", when.c_str()));
    } else {
      ++files;
      bytes += e.size;
      out.line(
          format("%-20s %14s %s", e.name.c_str(), with_thousands(e.size).c_str(), when.c_str()));
    }
  }
  out.line(format("%9zu file(s) %14s bytes", files, with_thousands(bytes).c_str()));
  struct statvfs vs;
  unsigned long long free_bytes = 0;
  // The free space is f_bavail blocks of f_frsize bytes, multiplied in the wide type. If the call
  // fails the listing still succeeds and shows 0 bytes free.
  if (statvfs(folder.c_str(), &vs) == 0)
    free_bytes = static_cast<unsigned long long>(vs.f_bavail) * vs.f_frsize;
  out.line(format("%9zu dir(s)  %14s bytes free", dirs, with_thousands(free_bytes).c_str()));
  return 0;
}

// Copies one file through the replacing writer, so a failed copy leaves the
// destination as it was.
int builtin_copy(const std::vector<std::string>& words, const CommandOutput& out) {
  if (words.empty()) {
    out.message("Required parameter missing");
    return 1;
  }
  std::string src = map_dos_path(words[0]);
  if (file_info(src).type != FileType::File) {
    out.message(("File not found - " + words[0]).c_str());
    out.line("        0 file(s) copied");
    return 1;
  }
  std::string dst = words.size() > 1 ? map_dos_path(words[1]) : current_folder();
  // A folder as destination gets the source's file name added. This must precede the comparison
  // below, so that copying a file into its own folder is recognised as copying onto itself.
  if (file_info(dst).type == FileType::Folder) dst += "/" + src.substr(src.rfind('/') + 1);
  if (same_file_on_disk(src, dst)) {
    out.message("File cannot be copied onto itself");
    out.line("        0 file(s) copied");
    return 1;
  }
  FILE* in = fopen(src.c_str(), "rbe");
  ReplacingWriter w;
  bool ok = in && w.open(dst);
  char buf[65536];
  while (ok) {
    size_t r = fread(buf, 1, sizeof buf, in);
    if (r > 0 && fwrite(buf, 1, r, w.file()) != r) ok = false;
    // A short read means the end or an error, and ferror tells which. A file of exactly 65536
    // bytes takes a second read that returns 0.
    if (r < sizeof buf) {
      if (ferror(in)) ok = false;
      break;
    }
  }
  if (in) fclose(in);
  // The destination is replaced only if every read and write worked; a failing commit counts as a
  // failed copy too.
  ok = ok && w.commit();
  if (!ok) {
    w.abandon();
    out.message("Unable to create destination");
    out.line("        0 file(s) copied");
    return 1;
  }
  out.line("        1 file(s) copied");
  return 0;
}

int builtin_more(const std::string& args, const Redirection& r, const CommandOutput& out) {
  FILE* f = nullptr;
  // A "<" file wins over a name in the arguments. It is opened here by name, independently of the
  // descriptor dos_system opened for it.
  if (r.has_in) {
    f = fopen_dos_mode(map_dos_path(r.in), "rt");
  } else {
    auto words = split_dos_words(args);
    if (words.empty()) return 0;  // nothing to show: the keyboard is not a file
    f = dos_fopen(words[0].c_str(), "rt");
  }
  if (!f) {
    out.message("File not found");
    return 1;
  }
  // Output that goes to a ">" file never stops for a key.
  bool paging = out.f == nullptr;
  char* line = nullptr;
  size_t cap = 0;
  ssize_t len;
  int rows = 0;
  while ((len = getline(&line, &cap, f)) > 0) {
    size_t visible = static_cast<size_t>(len);
    if (line[visible - 1] == '\n') --visible;
    // Counts the screen rows a line fills, rounding up: 80 characters need 1 row, 81 need 2, and
    // an empty line still needs 1.
    int need = visible == 0 ? 1 : static_cast<int>((visible + kScreenCols - 1) / kScreenCols);
    // With 23 rows used, a line of 2 rows would make 25, so the prompt comes first. The test for
    // rows > 0 lets a line longer than a whole page through at the top.
    if (paging && rows > 0 && rows + need > kMorePageLines) {
      con_write("-- More --", 10);
      int key = read_key();
      // On a terminal ten blanks between two carriage returns wipe the ten characters of the
      // prompt; elsewhere the prompt just gets a line end.
      if (stdout_is_tty())
        con_write("\r          \r", 12);
      else
        con_write("\n", 1);
      if (key == 3) break;  // Ctrl-C stops, as on DOS
      rows = 0;
    }
    out.write(std::string_view(line, static_cast<size_t>(len)));
    rows += need;
  }
  free(line);
  fclose(f);
  return 0;
}

int builtin_time(const CommandOutput& out) {
  struct timeval tv;
  gettimeofday(&tv, nullptr);
  struct tm tm;
  time_t t = tv.tv_sec;
  localtime_r(&t, &tm);
  const int h = twelve_hour(tm);
  // Microseconds divided by 10000 are hundredths: 987654 gives 98.
  out.line(format("Current time is %2d:%02d:%02d.%02d%c", h, tm.tm_min, tm.tm_sec,
                  static_cast<int>(tv.tv_usec / 10000), tm.tm_hour < 12 ? 'a' : 'p'));
  return 0;
}

}  // namespace

// Expects a line without leading blanks, since a blank first gives an empty name and so None.
// "cd\x" splits into "cd" and "\x", while "cdplay" is one whole name and matches nothing. args is
// filled in even when the answer is None.
Builtin find_builtin(const std::string& line, std::string& args) {
  size_t k = 0;
  while (k < line.size() && !is_blank(line[k]) &&
         std::string_view("\\/.;,=+\"").find(line[k]) == std::string_view::npos)
    ++k;
  std::string name = folded(std::string_view(line).substr(0, k));
  args = line.substr(k);
  if (name == "cd" || name == "chdir") return Builtin::Cd;
  if (name == "dir") return Builtin::Dir;
  if (name == "copy") return Builtin::Copy;
  if (name == "more") return Builtin::More;
  if (name == "time") return Builtin::Time;
  return Builtin::None;
}

// MORE alone looks at r, for its input file.
int run_builtin(Builtin b, const std::string& args, const Redirection& r,
                const CommandOutput& out) {
  switch (b) {
    case Builtin::Cd:
      return builtin_cd(args, out);
    case Builtin::Dir:
      return builtin_dir(split_dos_words(args), out);
    case Builtin::Copy:
      return builtin_copy(split_dos_words(args), out);
    case Builtin::More:
      return builtin_more(args, r, out);
    case Builtin::Time:
      return builtin_time(out);
    case Builtin::None:
      break;
  }
  return 0;
}

// The path goes in as a ready-made word, past split_dos_words, so its blanks stay in it.
int dos_dir(const std::string& path) { return builtin_dir({path}, CommandOutput{}); }

// Answering n returns 0, just as a copy that worked does.
int dos_copy_asking(const std::string& src, const std::string& dst) {
  if (!ask_yes_no("COPY " + src + " " + dst)) return 0;
  return builtin_copy({src, dst}, CommandOutput{});
}

// Other keys are ignored and the question stays open. Esc and Ctrl-C print an "n", so the screen
// shows the answer that was taken.
bool ask_yes_no(const std::string& what) {
  con_printf("%s (y/n)? ", what.c_str());
  for (;;) {
    int c = read_key();
    if (c == 'y' || c == 'Y' || c == 'n' || c == 'N') {
      con_printf("%c\n", c);
      return c == 'y' || c == 'Y';
    }
    if (c == 27 || c == 3) {
      con_puts("n");
      return false;
    }
  }
}

}  // namespace host
