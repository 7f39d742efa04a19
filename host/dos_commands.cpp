// The command interpreter and program starts (see dos_commands.h).
#include "host/dos_commands.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string_view>

#include "host/conio.h"
#include "host/dos_paths.h"

namespace host {

namespace {

// Null until set_before_overlay() installs a hook; spawn_overlay() tests it before calling.
void (*g_before_overlay)() = nullptr;

// One row fewer than the 25 of the text screen, which leaves room for the "-- More --" prompt.
constexpr int kMorePageLines = 24;
constexpr int kScreenCols = 80;

// Doubles the buffer while getcwd() reports ERANGE, so a long path is not cut. Other failures,
// such as a current folder that has been deleted, give "/", so callers get a usable path and need
// no error check.
std::string current_folder() {
  std::vector<char> buf(4096);
  for (;;) {
    if (getcwd(buf.data(), buf.size())) return std::string(buf.data());
    if (errno != ERANGE) return "/";
    buf.resize(buf.size() * 2);
  }
}

// Folds ASCII letters and leaves bytes above 127 alone, so comparisons do not depend on the
// locale.
char fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string folded(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = fold(c);
  return r;
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string trim(std::string_view s) {
  size_t a = 0, b = s.size();
  while (a < b && is_blank(s[a])) ++a;
  while (b > a && is_blank(s[b - 1])) --b;
  return std::string(s.substr(a, b - a));
}

std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Formats in two passes: the first measures, the second writes. The arguments need a copy because
// the first vsnprintf() uses up its va_list. The string is made one longer for the terminating NUL
// and then cut back. An empty result or a formatting error gives "".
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

// Has to run before another program starts: text still buffered here would otherwise appear after
// the child's output, or be lost when spawn_overlay() replaces the process.
void flush_console() {
  con_flush();
  fflush(stdout);
}

// A DOS message, printed where the cursor stands, as the command
// interpreter did, and ended with a line end.
void console_message(const char* msg) { con_puts(msg); }

void report_missing(Missing missing) {
  if (missing == Missing::Report) console_message("Bad command or file name");
}

// Where a built-in command writes: the console, or the file of a ">".
struct Out {
  // Borrowed, not owned: dos_system() opens the stream and closes it after the command. Null means
  // the console.
  FILE* f = nullptr;
  void write(std::string_view s) const {
    if (f)
      fwrite(s.data(), 1, s.size(), f);
    else
      con_write(s.data(), s.size());
  }
  void line(std::string_view s) const {
    write(s);
    write("\n");
  }
  void message(const char* msg) const {
    if (f)
      line(msg);
    else
      console_message(msg);
  }
};

// Splits a command tail into words as DOS programs receive them: blanks
// separate, double quotes group (and are removed); nothing else is special.
std::vector<std::string> split_dos_words(std::string_view s) {
  // An unclosed quote runs to the end of the text. Quotes may sit inside a word, so "a b"c is the
  // single word a bc, and a pair with nothing between them still yields an empty word.
  std::vector<std::string> words;
  size_t i = 0;
  for (;;) {
    while (i < s.size() && is_blank(s[i])) ++i;
    if (i >= s.size()) break;
    std::string w;
    bool quoted = false;
    while (i < s.size()) {
      char c = s[i];
      if (c == '"') {
        quoted = !quoted;
        ++i;
        continue;
      }
      if (!quoted && is_blank(c)) break;
      w += c;
      ++i;
    }
    words.push_back(std::move(w));
  }
  return words;
}

// The parsed form of one command line. The names are kept as typed, without quotes, and still need
// map_dos_path() before they are opened.
struct Redirection {
  std::string command;  // the line without its redirections
  std::string in, out;
  bool has_in = false, has_out = false, append = false;
};

// Takes "<", ">" and ">>" with their file names out of a command line
// (not inside double quotes). False on a redirection without a name.
bool parse_redirections(std::string_view line, Redirection& r) {
  // Quotes are tracked but stay in the command text, since split_dos_words() needs them later to
  // group words. For more <a.txt >>b.txt the command is left as "more" and blanks, in is a.txt,
  // out is b.txt and append is true.
  bool quoted = false;
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == '"') quoted = !quoted;
    if (quoted || (c != '<' && c != '>')) {
      r.command += c;
      ++i;
      continue;
    }
    ++i;
    bool append = false;
    if (c == '>' && i < line.size() && line[i] == '>') {
      append = true;
      ++i;
    }
    while (i < line.size() && is_blank(line[i])) ++i;
    std::string target;
    bool tq = false;
    while (i < line.size()) {
      char d = line[i];
      if (d == '"') {
        tq = !tq;
        ++i;
        continue;
      }
      if (!tq && (is_blank(d) || d == '<' || d == '>')) break;
      target += d;
      ++i;
    }
    // Covers a sign at the end of the line, two signs such as "< >" with no name between them, and
    // an empty pair of quotes.
    if (target.empty()) return false;
    if (c == '<') {
      r.in = target;
      r.has_in = true;
    } else {
      // A later ">" overwrites an earlier one, append flag included, so with ">a >>b" the file a
      // is not even created.
      r.out = target;
      r.has_out = true;
      r.append = append;
    }
    r.command += ' ';
  }
  return true;
}

// The search starts at the second character, so a leading dot does not count as an extension.
bool has_extension(std::string_view name) { return name.find('.', 1) != std::string_view::npos; }

bool is_script_name(std::string_view path) {
  size_t dot = path.rfind('.');
  size_t slash = path.rfind('/');
  // A dot before the last slash belongs to a folder: "/a.bat/run" is no script, while "/a/RUN.BAT"
  // is one.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
    return false;
  std::string ext = folded(path.substr(dot));
  return ext == ".bat" || ext == ".sh";
}

bool is_regular(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool is_executable(const std::string& path) {
  return is_regular(path) && access(path.c_str(), X_OK) == 0;
}

// Scripts pass without the execute bit, because run_found() and spawn_overlay() hand such files to
// /bin/sh.
bool runnable(const std::string& path) {
  return is_regular(path) && (access(path.c_str(), X_OK) == 0 || is_script_name(path));
}

bool is_bare_name(std::string_view s) {
  return s.find('/') == std::string_view::npos && s.find('\\') == std::string_view::npos &&
         !(s.size() >= 2 && s[1] == ':');
}

// A program on the search path (for spawnlp's names), exact case.
std::string find_in_search_path(const std::string& name) {
  // A name with a folder or drive is refused, so the search path applies to plain names alone.
  if (name.empty() || !is_bare_name(name)) return {};
  const char* p = getenv("PATH");
  std::string path = (p && *p) ? p : "/usr/local/bin:/usr/bin:/bin";
  size_t i = 0;
  // The test is <= so that an empty last entry is seen too. For "/bin:" the second round starts at
  // 5, the length, finds an empty entry and looks in the current folder, which is what an empty
  // PATH entry means.
  while (i <= path.size()) {
    size_t j = path.find(':', i);
    if (j == std::string::npos) j = path.size();
    std::string dir = path.substr(i, j - i);
    if (dir.empty()) dir = ".";
    std::string cand = dir + "/" + name;
    if (is_executable(cand)) return cand;
    i = j + 1;
  }
  return {};
}

// Starts `exe` with `argv` and waits. SIGINT, blocked here, is unblocked and
// at its default in the child. Returns the exit status (128 + signal for a
// program killed by a signal), or -1 with *err set when it could not start.
int start_and_wait(const std::string& exe, const std::vector<std::string>& argv, int in_fd,
                   int out_fd, int* err) {
  std::vector<char*> cargv;
  // The pointers refer to the strings in argv, which must outlive the spawn call. posix_spawn()
  // takes char* for historical reasons and does not change the text, hence the const_cast.
  cargv.reserve(argv.size() + 1);
  for (const auto& a : argv) cargv.push_back(const_cast<char*>(a.c_str()));
  cargv.push_back(nullptr);

  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  // Negative descriptors mean "inherit". The duplicates made in the child lose the close-on-exec
  // flag, so a file opened with O_CLOEXEC survives as stdin or stdout while its original
  // descriptor does not leak into the program.
  if (in_fd >= 0) posix_spawn_file_actions_adddup2(&fa, in_fd, STDIN_FILENO);
  if (out_fd >= 0) posix_spawn_file_actions_adddup2(&fa, out_fd, STDOUT_FILENO);

  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t mask;
  // Called with a null set, this just reads the current mask, so the child inherits the caller's
  // mask with SIGINT taken out.
  pthread_sigmask(SIG_SETMASK, nullptr, &mask);
  sigdelset(&mask, SIGINT);
  posix_spawnattr_setsigmask(&attr, &mask);
  sigset_t def;
  sigemptyset(&def);
  sigaddset(&def, SIGINT);
  posix_spawnattr_setsigdefault(&attr, &def);
  // Without these flags the mask and the default set stored in attr would be ignored.
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  pid_t pid;
  int e = posix_spawn(&pid, exe.c_str(), &fa, &attr, cargv.data(), environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&fa);
  if (e != 0) {
    *err = e;
    return -1;
  }
  int status = 0;
  // A signal handled during the wait makes waitpid() fail with EINTR. Giving up there would lose
  // the exit status and leave the child unreaped, so the call is repeated.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      *err = errno;
      return -1;
    }
  }
  *err = 0;
  // Exit statuses lie in 0..255 and a kill by SIGINT (2) gives 130, so neither can be confused
  // with the -1 of a failed start.
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

// The argument vector that runs `path`: a script file that is not executable
// (and an executable one without a "#!" line) goes to /bin/sh.
std::vector<std::string> shell_wrapped(const std::string& path,
                                       const std::vector<std::string>& argv) {
  // The script's path takes the place of argv[0], so copying starts at index 1: {"run", "a"}
  // becomes {"/bin/sh", path, "a"}.
  std::vector<std::string> av;
  av.push_back("/bin/sh");
  av.push_back(path);
  for (size_t i = 1; i < argv.size(); ++i) av.push_back(argv[i]);
  return av;
}

// Runs a found program and waits, with the console flushed and the terminal
// handed over meanwhile. -1 (with *err) when it could not be started.
int run_found(const std::string& path, const std::vector<std::string>& argv, int in_fd, int out_fd,
              int* err) {
  // The order matters: pending output goes out first, then the terminal returns to cooked mode for
  // the program. term_resume() below is reached on success and failure alike, so the two calls
  // stay paired.
  flush_console();
  term_suspend();
  int rc;
  if (!is_executable(path) && is_script_name(path)) {
    rc = start_and_wait("/bin/sh", shell_wrapped(path, argv), in_fd, out_fd, err);
  } else {
    rc = start_and_wait(path, argv, in_fd, out_fd, err);
    // ENOEXEC means the file has the execute bit but no format the kernel knows, as with a script
    // lacking "#!". It is then tried once more through the shell.
    if (rc == -1 && *err == ENOEXEC)
      rc = start_and_wait("/bin/sh", shell_wrapped(path, argv), in_fd, out_fd, err);
  }
  term_resume();
  return rc;
}

// ---- built-in commands ----------------------------------------------------

std::string with_thousands(unsigned long long v) {
  std::string digits = std::to_string(v);
  std::string out;
  int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    out += digits[static_cast<size_t>(i)];
    // Counts the digits still to come; a comma follows when that is a non-zero multiple of three.
    // In 1234567 this happens after the 1 (6 left) and the 4 (3 left), giving 1,234,567.
    int left = n - 1 - i;
    if (left > 0 && left % 3 == 0) out += ',';
  }
  return out;
}

// DOS wildcards: "*" any run, "?" one character; without regard to case.
// "NAME.*" also matches "NAME" without an extension, as on DOS.
bool wildcard_match(std::string_view pat, std::string_view name) {
  // Greedy matching with one point of return: star is the last "*" seen and mark is where in the
  // name its run currently ends. On a mismatch the run grows by one character and matching resumes
  // after the star. Earlier stars need no second look, so there is no recursion.
  size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
  while (n < name.size()) {
    if (p < pat.size() && (pat[p] == '?' || fold(pat[p]) == fold(name[n]))) {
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
  // The name is used up but the pattern still holds ".*". For "*.*" against README the star has
  // swallowed the whole name, and with no dot in it the match stands.
  return pat.substr(p) == ".*" && name.find('.') == std::string_view::npos;
}

// Twelve-hour clock with a one-letter suffix: 13:05 on 9 March 2025 reads "03-09-25   1:05p", and
// hour 0 is shown as 12 with an "a".
std::string dos_date_time(time_t t) {
  struct tm tm;
  localtime_r(&t, &tm);
  int h = tm.tm_hour % 12;
  if (h == 0) h = 12;
  return format("%02d-%02d-%02d  %2d:%02d%c", tm.tm_mon + 1, tm.tm_mday, tm.tm_year % 100, h,
                tm.tm_min, tm.tm_hour < 12 ? 'a' : 'p');
}

int builtin_cd(const std::string& args, const Out& out) {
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

int builtin_dir(const std::string& args, const Out& out) {
  auto words = split_dos_words(args);
  std::string target = words.empty() ? std::string(".") : words[0];
  std::string real = map_dos_path(target);
  std::string folder = real, pattern;
  struct stat st;
  // Whatever is not an existing folder is split at its last slash into a folder and a pattern, so
  // "*.txt" and a single file name take the same route. An empty pattern lists everything that is
  // not hidden.
  if (stat(real.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    size_t slash = real.rfind('/');
    folder = slash == 0 ? std::string("/") : real.substr(0, slash);
    pattern = real.substr(slash + 1);
  }
  struct Entry {
    std::string name;
    bool dir;
    unsigned long long size;
    time_t mtime;
  };
  std::vector<Entry> entries;
  if (DIR* d = opendir(folder.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string name = e->d_name;
      if (name.empty() || name[0] == '.') continue;
      if (!pattern.empty() && !wildcard_match(pattern, name)) continue;
      struct stat es;
      // stat() follows symbolic links, so a link to a folder is listed as a folder. Links that
      // lead nowhere, and files removed since readdir(), are left out.
      if (stat((folder + "/" + name).c_str(), &es) != 0) continue;
      entries.push_back(
          {name, S_ISDIR(es.st_mode), static_cast<unsigned long long>(es.st_size), es.st_mtime});
    }
    closedir(d);
  }
  if (entries.empty()) {
    out.message("File not found");
    return 1;
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    std::string fa = folded(a.name), fb = folded(b.name);
    // Names that differ in case alone are ordered by their exact bytes, which keeps the listing
    // order fixed from run to run.
    return fa != fb ? fa < fb : a.name < b.name;
  });
  out.write("\n Directory of " + dos_display_path(folder) + "\n\n");
  size_t files = 0, dirs = 0;
  unsigned long long bytes = 0;
  for (const Entry& e : entries) {
    if (e.dir) {
      ++dirs;
      out.line(format("%-20s %-14s %s", e.name.c_str(), "<DIR>", dos_date_time(e.mtime).c_str()));
    } else {
      ++files;
      bytes += e.size;
      out.line(format("%-20s %14s %s", e.name.c_str(), with_thousands(e.size).c_str(),
                      dos_date_time(e.mtime).c_str()));
    }
  }
  out.line(format("%9zu file(s) %14s bytes", files, with_thousands(bytes).c_str()));
  struct statvfs vs;
  unsigned long long free_bytes = 0;
  if (statvfs(folder.c_str(), &vs) == 0)
    free_bytes = static_cast<unsigned long long>(vs.f_bavail) * vs.f_frsize;
  out.line(format("%9zu dir(s)  %14s bytes free", dirs, with_thousands(free_bytes).c_str()));
  return 0;
}

// Copies one file. The copy is written beside the destination and renamed
// over it at the end, so a failed copy leaves the destination as it was.
int builtin_copy(const std::string& args, const Out& out) {
  auto words = split_dos_words(args);
  if (words.empty()) {
    out.message("Required parameter missing");
    return 1;
  }
  std::string src = map_dos_path(words[0]);
  struct stat ss;
  if (stat(src.c_str(), &ss) != 0 || !S_ISREG(ss.st_mode)) {
    out.message(("File not found - " + words[0]).c_str());
    out.line("        0 file(s) copied");
    return 1;
  }
  std::string dst = words.size() > 1 ? map_dos_path(words[1]) : current_folder();
  struct stat ds;
  // When the destination is a folder the source's own file name is added. The second stat() below
  // is then needed, because dst may now name a different file.
  if (stat(dst.c_str(), &ds) == 0 && S_ISDIR(ds.st_mode)) {
    dst += "/" + src.substr(src.rfind('/') + 1);
  }
  // Device and inode are compared rather than path text, so another spelling, a symbolic link or a
  // hard link to the source is recognised as the same file.
  if (stat(dst.c_str(), &ds) == 0 && ds.st_dev == ss.st_dev && ds.st_ino == ss.st_ino) {
    out.message("File cannot be copied onto itself");
    out.line("        0 file(s) copied");
    return 1;
  }
  int in = open(src.c_str(), O_RDONLY | O_CLOEXEC);
  // The temporary file shares the destination's folder, hence its file system, as rename()
  // requires. The process id keeps two processes copying to one destination from writing into the
  // same temporary file.
  std::string tmp = dst + ".copy-" + std::to_string(getpid());
  int outfd =
      in < 0 ? -1 : open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, ss.st_mode & 0777);
  bool ok = in >= 0 && outfd >= 0;
  char buf[65536];
  while (ok) {
    ssize_t r = read(in, buf, sizeof buf);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) ok = false;
    if (r <= 0) break;
    // write() may take fewer bytes than offered, so the loop goes on from done until the whole
    // block is out.
    for (ssize_t done = 0; ok && done < r;) {
      ssize_t w = write(outfd, buf + done, static_cast<size_t>(r - done));
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0)
        ok = false;
      else
        done += w;
    }
  }
  if (in >= 0) close(in);
  // Some file systems report a failed write as late as close(), so its result has to be checked
  // before the rename puts the copy in place.
  if (outfd >= 0 && close(outfd) != 0) ok = false;
  if (ok && rename(tmp.c_str(), dst.c_str()) != 0) ok = false;
  if (!ok) {
    // Tied to outfd so that a temporary file is removed only if it was opened here.
    if (outfd >= 0) unlink(tmp.c_str());
    out.message("Unable to create destination");
    out.line("        0 file(s) copied");
    return 1;
  }
  out.line("        1 file(s) copied");
  return 0;
}

// Waits for a key; extended keys (0 and a scan code) count as one.
int read_key() {
  flush_console();
  int c = getch();
  // The scan code must be taken as well, or the next read would mistake it for a typed character.
  // Callers see 0 for an extended key.
  if (c == 0) getch();
  return c;
}

int builtin_more(const std::string& args, const Redirection& r, const Out& out) {
  FILE* f = nullptr;
  if (r.has_in) {
    // Opens the "<" file by name again; the descriptor dos_system() opened for it is not used
    // here.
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
  // Output going to a file is not paged, so a redirected "more" does not stop for keys.
  bool paging = out.f == nullptr;
  char* line = nullptr;
  size_t cap = 0;
  ssize_t len;
  int rows = 0;
  while ((len = getline(&line, &cap, f)) > 0) {
    size_t visible = static_cast<size_t>(len);
    if (line[visible - 1] == '\n') --visible;
    // Screen rows the line takes, rounded up: 80 characters need 1 row, 81 need 2, and an empty
    // line still needs 1.
    int need = visible == 0 ? 1 : static_cast<int>((visible + kScreenCols - 1) / kScreenCols);
    // Asks before a line that would not fit. The rows > 0 test lets a line taller than a page
    // print without a prompt in front of it on a fresh page.
    if (paging && rows > 0 && rows + need > kMorePageLines) {
      con_write("-- More --", 10);
      int key = read_key();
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

int builtin_time(const Out& out) {
  struct timeval tv;
  gettimeofday(&tv, nullptr);
  struct tm tm;
  time_t t = tv.tv_sec;
  localtime_r(&t, &tm);
  int h = tm.tm_hour % 12;
  if (h == 0) h = 12;
  out.line(format("Current time is %2d:%02d:%02d.%02d%c", h, tm.tm_min, tm.tm_sec,
                  static_cast<int>(tv.tv_usec / 10000), tm.tm_hour < 12 ? 'a' : 'p'));
  return 0;
}

enum class Builtin { None, Cd, Dir, Copy, More, Time };

// DOS knows a built-in command by its name followed by a blank, a path
// character, a dot or the end: "cd\x", "cd..", "DIR".
Builtin find_builtin(const std::string& line, std::string& args) {
  // The separator stays at the front of args: "cd.." gives the name cd and args "..", while "cd\x"
  // gives "\x". A longer word such as "dirs" matches no name and goes on to the program search.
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

bool ask_yes_no(const std::string& what) {
  con_printf("%s (y/n)? ", what.c_str());
  // Other keys are ignored until an answer comes. Esc (27) and Ctrl-C (3) count as no, and the
  // choice is echoed because getch() reads keys without showing them.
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

// Closes its descriptor on whichever return path dos_system() takes. Setting fd to -1 hands the
// descriptor over to another owner.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) close(fd);
  }
};

}  // namespace

std::string resolve_program(const std::string& dos_name) {
  std::string s = dos_name;
  std::replace(s.begin(), s.end(), '\\', '/');
  // A drive prefix without a slash still names a folder: "C:run" splits into the name "run" and
  // the folder "C:".
  bool drive = s.size() >= 2 && s[1] == ':';
  size_t slash = s.rfind('/');
  std::string name = slash != std::string::npos ? s.substr(slash + 1) : s.substr(drive ? 2 : 0);
  if (name.empty() || name == "." || name == ".." || (name.size() >= 2 && name[1] == ':'))
    return {};
  std::vector<std::string> folders;
  if (slash != std::string::npos)
    folders.push_back(map_dos_path(s.substr(0, slash + 1)));
  else if (drive)
    folders.push_back(map_dos_path(s.substr(0, 2)));
  // Added even when the name came with a folder, so that folder is just the first place looked in.
  folders.push_back(current_folder());
  folders.push_back(map_dos_path("\\KELDO\\KELDOVAN"));
  std::vector<std::string> candidates{name};
  if (!has_extension(name)) {
    // Extensions are tried in this order after the bare name. Since folders form the outer loop
    // below, run.exe in the first folder wins over run.bat in the second.
    for (const char* ext : {".bat", ".sh", ".exe"}) candidates.push_back(name + ext);
  }
  for (const std::string& folder : folders) {
    for (const std::string& cand : candidates) {
      std::string path = map_dos_path_from(folder, cand);
      if (runnable(path)) return path;
    }
  }
  return {};
}

int dos_system(const std::string& cmdline, Missing missing) {
  // Only the first line counts: the text is cut at the first CR or LF, or kept whole when there is
  // none.
  std::string line = trim(std::string_view(cmdline).substr(0, cmdline.find_first_of("\r\n")));
  bool ask = false;
  if (!line.empty() && line[0] == '?') {
    ask = true;
    line = trim(std::string_view(line).substr(1));
  }
  Redirection r;
  if (!parse_redirections(line, r)) {
    console_message("Syntax error");
    return -1;
  }
  std::string body = trim(r.command);
  // A line holding nothing but redirections ends here with success, before its files are opened or
  // created.
  if (body.empty()) return 0;
  // The question shows the line with its redirections, and comes before the files are opened so
  // that a "no" leaves the target of a ">" untouched.
  if (ask && !ask_yes_no(line)) return 0;

  Fd in, out;
  if (r.has_in) {
    // Opened for built-in commands too, so a missing input file is reported the same way for both
    // kinds.
    in.fd = open(map_dos_path(r.in).c_str(), O_RDONLY | O_CLOEXEC);
    if (in.fd < 0) {
      console_message("File not found");
      return -1;
    }
  }
  if (r.has_out) {
    // O_TRUNC empties an existing file at once, before the command is looked up, so even an
    // unknown command leaves an empty output file.
    int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (r.append ? O_APPEND : O_TRUNC);
    out.fd = open(map_dos_path(r.out).c_str(), flags, 0666);
    if (out.fd < 0) {
      console_message("File creation error");
      return -1;
    }
  }

  std::string args;
  Builtin b = find_builtin(body, args);
  if (b != Builtin::None) {
    Out sink;
    if (out.fd >= 0) {
      sink.f = fdopen(out.fd, r.append ? "a" : "w");
      if (!sink.f) {
        console_message("File creation error");
        return -1;
      }
      out.fd = -1;  // the stream owns it now
    }
    int rc = 0;
    switch (b) {
      case Builtin::Cd:
        rc = builtin_cd(args, sink);
        break;
      case Builtin::Dir:
        rc = builtin_dir(args, sink);
        break;
      case Builtin::Copy:
        rc = builtin_copy(args, sink);
        break;
      case Builtin::More:
        rc = builtin_more(args, r, sink);
        break;
      case Builtin::Time:
        rc = builtin_time(sink);
        break;
      case Builtin::None:
        break;
    }
    // Buffered text may reach the file only at fclose(), so a full disk can show up here; the
    // command then counts as failed.
    if (sink.f && fclose(sink.f) != 0) rc = 1;
    return rc;
  }

  std::vector<std::string> words = split_dos_words(body);
  if (words.empty()) return 0;
  std::string prog = resolve_program(words[0]);
  if (prog.empty()) {
    report_missing(missing);
    return -1;
  }
  // The program receives its resolved path as argv[0], unlike spawn_wait(), which passes the
  // caller's name on unchanged.
  words[0] = prog;
  int err = 0;
  int rc = run_found(prog, words, in.fd, out.fd, &err);
  // The -1 alone is not enough: err is non-zero when the start or the wait failed.
  if (rc == -1 && err != 0) report_missing(missing);
  return rc;
}

int spawn_wait(const std::vector<std::string>& argv, Missing missing) {
  if (argv.empty() || argv[0].empty()) {
    report_missing(missing);
    return -1;
  }
  std::string prog = resolve_program(argv[0]);
  // The DOS folders come first, so a program there hides one of the same name on the search path.
  if (prog.empty()) prog = find_in_search_path(argv[0]);
  if (prog.empty()) {
    report_missing(missing);
    return -1;
  }
  int err = 0;
  int rc = run_found(prog, argv, -1, -1, &err);
  if (rc == -1 && err != 0) report_missing(missing);
  return rc;
}

// Replaces this process, so it returns only on failure, with -1 and no message of its own.
int spawn_overlay(const std::vector<std::string>& argv) {
  if (argv.empty() || argv[0].empty()) return -1;
  std::string prog = resolve_program(argv[0]);
  if (prog.empty()) prog = find_in_search_path(argv[0]);
  if (prog.empty()) return -1;

  std::vector<std::string> av = argv;
  std::string exe = prog;
  if (!is_executable(prog) && is_script_name(prog)) {
    av = shell_wrapped(prog, argv);
    exe = "/bin/sh";
  }
  auto to_c = [](const std::vector<std::string>& v) {
    std::vector<char*> c;
    for (const auto& a : v) c.push_back(const_cast<char*>(a.c_str()));
    c.push_back(nullptr);
    return c;
  };
  std::vector<char*> cargv = to_c(av);
  // Prepared in advance for the ENOEXEC retry. The pointer arrays refer to the strings in av and
  // sh_av, so those vectors must stay unchanged until the last execv().
  std::vector<std::string> sh_av = shell_wrapped(prog, argv);
  std::vector<char*> sh_cargv = to_c(sh_av);

  flush_console();
  term_restore_at_exit();
  if (g_before_overlay) g_before_overlay();

  // The new program gets SIGINT unblocked and at its default. A SIGINT
  // pending here is dropped first, so it cannot reach this program's handler.
  struct sigaction old_act, ign{}, dfl{};
  ign.sa_handler = SIG_IGN;
  dfl.sa_handler = SIG_DFL;
  sigaction(SIGINT, &ign, &old_act);
  // Needed because an ignored signal stays ignored across exec, which would leave the new program
  // deaf to Ctrl-C.
  sigaction(SIGINT, &dfl, nullptr);
  sigset_t unblock, old_mask;
  sigemptyset(&unblock);
  sigaddset(&unblock, SIGINT);
  pthread_sigmask(SIG_UNBLOCK, &unblock, &old_mask);

  execv(exe.c_str(), cargv.data());
  if (errno == ENOEXEC && exe != "/bin/sh") execv("/bin/sh", sh_cargv.data());

  // Reached when no exec succeeded. The mask goes back before the handler, so where SIGINT was
  // blocked on entry the handler cannot run in between.
  pthread_sigmask(SIG_SETMASK, &old_mask, nullptr);
  sigaction(SIGINT, &old_act, nullptr);
  term_resume();
  return -1;
}

int shell_command(const std::string& cmdline) {
  int err = 0;
  // Hands the line to the host's shell as it is, with no DOS parsing or path mapping. A failed
  // start shows as -1 without a message.
  return run_found("/bin/sh", {"sh", "-c", cmdline}, -1, -1, &err);
}

void set_before_overlay(void (*hook)()) { g_before_overlay = hook; }

}  // namespace host
