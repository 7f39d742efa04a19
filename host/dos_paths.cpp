// The platform root, the DOS path map and the DOS text-mode reader.
#include "host/dos_paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>
#include <vector>

#ifndef TARNEL88_SKELETON_DIR
#define TARNEL88_SKELETON_DIR ""
#endif

namespace fs = std::filesystem;

namespace host {

namespace {

std::string g_root;
std::string g_start;
bool g_start_known = false;

// Files that only keep otherwise empty folders in the source tree; they are
// not part of the platform.
constexpr const char* kPlaceholder = ".gitkeep";

// The folders the program makes in the root are never writable by group or
// others, whatever the umask: the programs found in them run only so.
constexpr mode_t kFolderMode = 0755;

std::vector<std::string> split_components(std::string_view p) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < p.size()) {
    size_t j = p.find('/', i);
    if (j == std::string_view::npos) j = p.size();
    if (j > i) out.emplace_back(p.substr(i, j - i));
    i = j + 1;
  }
  return out;
}

std::string join_components(const std::vector<std::string>& c) {
  if (c.empty()) return "/";
  std::string s;
  for (const auto& x : c) {
    s += '/';
    s += x;
  }
  return s;
}

bool exists_nofollow(const std::string& p) {
  struct stat st;
  return lstat(p.c_str(), &st) == 0;
}

bool equal_folded(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (fold_case(a[i]) != fold_case(b[i])) return false;
  return true;
}

// The real name of `name` inside `folder`: the exact name when it exists,
// otherwise the first (in byte order) entry equal to it without regard to
// case. Empty when there is none.
std::string find_entry(const std::string& folder, const std::string& name) {
  std::string base = folder == "/" ? std::string() : folder;
  if (exists_nofollow(base + "/" + name)) return name;
  DIR* d = opendir(folder.c_str());
  if (!d) return {};
  std::string best;
  while (dirent* e = readdir(d)) {
    std::string_view n(e->d_name);
    if (n == "." || n == "..") continue;
    if (equal_folded(n, name) && (best.empty() || n < best)) best = std::string(n);
  }
  closedir(d);
  return best;
}

bool is_under(const std::string& path, const std::string& folder) {
  if (folder.empty()) return false;
  if (folder == "/") return true;
  return path == folder ||
         (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
          path[folder.size()] == '/');
}

std::string default_root() {
  const char* r = getenv("TARNEL88_ROOT");
  if (r && *r) return r;
  const char* xdg = getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/tarnel88";
  const char* home = getenv("HOME");
  std::string h;
  if (home && *home) {
    h = home;
  } else if (passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) {
    h = pw->pw_dir;
  } else {
    h = "/";
  }
  return h + "/.local/share/tarnel88";
}

// Copies the skeleton tree into the folder `dst`, which exists.
bool copy_tree(const fs::path& src, const fs::path& dst, std::error_code& ec) {
  for (fs::directory_iterator it(src, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& from = it->path();
    if (from.filename() == kPlaceholder) continue;
    fs::path to = dst / from.filename();
    fs::file_status st = it->symlink_status(ec);
    if (ec) return false;
    if (fs::is_symlink(st)) {
      fs::copy_symlink(from, to, ec);
    } else if (fs::is_directory(st)) {
      if (mkdir(to.c_str(), kFolderMode) != 0) ec.assign(errno, std::generic_category());
      if (ec || !copy_tree(from, to, ec)) return false;
    } else if (fs::is_regular_file(st)) {
      fs::copy_file(from, to, ec);
    }
    if (ec) return false;
  }
  return !ec;
}

// The folders of the skeleton tree, relative to its top, parents first.
std::vector<std::string> skeleton_folders() {
  std::vector<std::string> folders;
  std::error_code ec;
  const std::string skeleton = TARNEL88_SKELETON_DIR;
  if (!skeleton.empty() && fs::is_directory(skeleton, ec)) {
    for (fs::recursive_directory_iterator it(skeleton, ec), end; !ec && it != end;
         it.increment(ec)) {
      if (it->is_directory(ec) && !it->is_symlink(ec))
        folders.push_back(fs::relative(it->path(), skeleton, ec).string());
    }
    std::sort(folders.begin(), folders.end());
  }
  // The working folder of every run, whatever the skeleton holds.
  folders.push_back("KELDO/KELDOVAN");
  return folders;
}

// Makes each missing folder of `rel` below `root`, its components matched
// without regard to case. Stops at a name that is there but no folder: a
// file is never replaced.
void ensure_folder(const std::string& root, const std::string& rel) {
  std::string at = root;
  for (const std::string& c : split_components(rel)) {
    std::string real = find_entry(at, c);
    if (real.empty()) {
      real = c;
      if (mkdir((at + "/" + real).c_str(), kFolderMode) != 0 && errno != EEXIST) return;
    }
    at += "/" + real;
    struct stat st;
    if (stat(at.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return;
  }
}

// Makes the root from the skeleton. The copy is made beside the root in a
// fresh folder of mkdtemp's (no other user can have made or entered it) and
// then renamed into place, so an interrupted first start never leaves a
// half-made root behind.
bool make_root(const std::string& root) {
  std::error_code ec;
  fs::path rootp(root);
  fs::path parent = rootp.parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);
  if (ec) {
    fprintf(stderr, "tarnel88: cannot make the folder %s: %s\n", parent.c_str(),
            ec.message().c_str());
    return false;
  }
  std::string tmpl = (parent / ("." + rootp.filename().string() + ".new-XXXXXX")).string();
  if (!mkdtemp(tmpl.data())) {
    fprintf(stderr, "tarnel88: cannot make the platform folder %s: %s\n", root.c_str(),
            strerror(errno));
    return false;
  }
  const fs::path tmp(tmpl);
  // A private folder while it is filled; then the usual permissions, never
  // writable by group or others.
  const mode_t mask = umask(0);
  umask(mask);
  bool ok = chmod(tmpl.c_str(), kFolderMode & ~mask) == 0;
  const std::string skeleton = TARNEL88_SKELETON_DIR;
  if (ok && !skeleton.empty() && fs::is_directory(skeleton, ec)) ok = copy_tree(skeleton, tmp, ec);
  if (ok) {
    fs::rename(tmp, rootp, ec);
    // Another start made it meanwhile: use that one.
    if (ec && fs::is_directory(rootp)) ec.clear();
    ok = !ec;
  }
  std::error_code ignore;
  fs::remove_all(tmp, ignore);
  if (!ok) {
    fprintf(stderr, "tarnel88: cannot make the platform folder %s: %s\n", root.c_str(),
            ec ? ec.message().c_str() : strerror(errno));
    return false;
  }
  return true;
}

// Maps the components of `rest` onto `comps`, never popping below `floor`.
std::string map_onto(std::vector<std::string> comps, size_t floor, std::string_view rest) {
  for (const std::string& c : split_components(rest)) {
    if (c == ".") continue;
    if (c == "..") {
      if (comps.size() > floor) comps.pop_back();
      continue;
    }
    std::string real = find_entry(join_components(comps), c);
    comps.push_back(real.empty() ? c : real);
  }
  return join_components(comps);
}

std::string map_with_base(const std::string& base, std::string_view dos) {
  if (dos.empty()) return {};
  std::string s(dos);
  std::replace(s.begin(), s.end(), '\\', '/');
  if (s.size() >= 2 && s[1] == ':' &&
      ((s[0] >= 'A' && s[0] <= 'Z') || (s[0] >= 'a' && s[0] <= 'z')))
    s.erase(0, 2);
  const std::string& root = g_root;
  std::vector<std::string> root_comps = split_components(root);
  if (!s.empty() && s[0] == '/') {
    // A real path that already lies in the root is taken as it is, so a
    // path mapped once maps to itself again.
    if (!root.empty() && root != "/" && is_under(s, root))
      return map_onto(root_comps, root_comps.size(), std::string_view(s).substr(root.size()));
    return map_onto(root_comps, root_comps.size(), s);
  }
  // Relative: inside the root "..", as on a DOS drive, stops at its top.
  size_t floor = is_under(base, root) ? root_comps.size() : 0;
  return map_onto(split_components(base), floor, s);
}

// ---- the DOS text-mode reader -------------------------------------------

struct TextReader {
  int fd = -1;
  size_t pos = 0;
  size_t len = 0;
  bool pending_cr = false;  // a CR whose next byte is not known yet
  off64_t logical = 0;      // bytes handed out so far
  unsigned char buf[4096];
};

ssize_t text_read(void* cookie, char* out, size_t size) {
  auto* t = static_cast<TextReader*>(cookie);
  size_t n = 0;
  while (n < size) {
    if (t->pos == t->len) {
      if (n > 0) break;  // never block for more once something is there
      ssize_t r = read(t->fd, t->buf, sizeof t->buf);
      if (r < 0) {
        if (errno == EINTR) continue;
        return -1;
      }
      if (r == 0) {
        if (t->pending_cr) {
          t->pending_cr = false;
          out[n++] = '\r';
        }
        break;
      }
      t->pos = 0;
      t->len = static_cast<size_t>(r);
      continue;
    }
    unsigned char b = t->buf[t->pos];
    if (t->pending_cr) {
      t->pending_cr = false;
      if (b == '\n') ++t->pos;  // CRLF is one LF; otherwise the CR stays
      out[n++] = b == '\n' ? '\n' : '\r';
      continue;
    }
    ++t->pos;
    if (b == '\r') {
      t->pending_cr = true;
      continue;
    }
    out[n++] = static_cast<char>(b);
  }
  t->logical += static_cast<off64_t>(n);
  return static_cast<ssize_t>(n);
}

// Positions count the bytes as read (CRLF counts one), so ftell and fseek
// agree with each other; a seek reads again from the start.
int text_seek(void* cookie, off64_t* off, int whence) {
  auto* t = static_cast<TextReader*>(cookie);
  off64_t target;
  char scratch[4096];
  switch (whence) {
    case SEEK_SET:
      target = *off;
      break;
    case SEEK_CUR:
      if (*off == 0) {
        *off = t->logical;
        return 0;
      }
      target = t->logical + *off;
      break;
    case SEEK_END: {
      if (lseek(t->fd, 0, SEEK_SET) < 0) return -1;
      t->pos = t->len = 0;
      t->pending_cr = false;
      t->logical = 0;
      ssize_t r;
      while ((r = text_read(t, scratch, sizeof scratch)) > 0) {
      }
      if (r < 0) return -1;
      target = t->logical + *off;
      break;
    }
    default:
      errno = EINVAL;
      return -1;
  }
  if (target < 0) {
    errno = EINVAL;
    return -1;
  }
  if (lseek(t->fd, 0, SEEK_SET) < 0) return -1;
  t->pos = t->len = 0;
  t->pending_cr = false;
  t->logical = 0;
  while (t->logical < target) {
    size_t want = static_cast<size_t>(std::min<off64_t>(target - t->logical, sizeof scratch));
    ssize_t r = text_read(t, scratch, want);
    if (r < 0) return -1;
    if (r == 0) break;
  }
  t->logical = target;
  *off = target;
  return 0;
}

int text_close(void* cookie) {
  auto* t = static_cast<TextReader*>(cookie);
  int r = close(t->fd);
  delete t;
  return r;
}

FILE* open_text_reader(const std::string& path) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st;
  if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    close(fd);
    errno = EISDIR;
    return nullptr;
  }
  auto* t = new (std::nothrow) TextReader;
  if (!t) {
    close(fd);
    errno = ENOMEM;
    return nullptr;
  }
  t->fd = fd;
  cookie_io_functions_t io{text_read, nullptr, text_seek, text_close};
  FILE* f = fopencookie(t, "r", io);
  if (!f) {
    int e = errno;
    close(fd);
    delete t;
    errno = e;
  }
  return f;
}

}  // namespace

std::string current_folder() {
  std::vector<char> buf(4096);
  for (;;) {
    if (getcwd(buf.data(), buf.size())) return std::string(buf.data());
    if (errno != ERANGE) return "/";
    buf.resize(buf.size() * 2);
  }
}

char fold_case(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string folded(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = fold_case(c);
  return r;
}

bool holds_owner_rule(const FileOwner& f, uint32_t user, const OwnerRule& rule) {
  const bool owned = f.owner == user || (rule.root_too && f.owner == 0);
  return owned && (f.mode & rule.no_writers) == 0;
}

namespace {

bool holds_owner_rule(const struct stat& st, uint32_t user, const OwnerRule& rule) {
  return holds_owner_rule(
      FileOwner{static_cast<uint32_t>(st.st_uid), static_cast<uint32_t>(st.st_mode)}, user, rule);
}

bool trusted_entry(const struct stat& st, uint32_t user) {
  return holds_owner_rule(st, user, kProgramRule);
}

// The walk of program_is_trusted. A link is followed once: its real target
// has no links of its own, unless one was put there meanwhile.
bool chain_is_trusted(const std::string& path, uint32_t user, bool follow_links) {
  std::string at = in_platform_root(path) ? g_root : std::string("/");
  struct stat st;
  if (lstat(at.c_str(), &st) != 0 || !trusted_entry(st, user)) return false;
  for (const std::string& c : split_components(std::string_view(path).substr(at.size()))) {
    if (c == "." || c == "..") return false;
    std::string next = (at == "/" ? std::string() : at) + "/" + c;
    if (lstat(next.c_str(), &st) != 0) return false;
    if (S_ISLNK(st.st_mode)) {
      // The link itself lies in a trusted folder; where it leads is checked
      // from its own top.
      char* real = follow_links ? realpath(next.c_str(), nullptr) : nullptr;
      if (!real) return false;
      next = real;
      free(real);
      if (!chain_is_trusted(next, user, false)) return false;
    } else if (!trusted_entry(st, user)) {
      return false;
    }
    at = next;
  }
  return true;
}

}  // namespace

bool program_is_trusted(const std::string& path, uint32_t user) {
  if (path.empty() || path[0] != '/') return false;
  return chain_is_trusted(path, user, true);
}

bool paths_init() {
  if (!g_start_known) {
    g_start = current_folder();
    g_start_known = true;
  }
  std::string root = default_root();
  if (root[0] != '/') root = current_folder() + "/" + root;
  struct stat st;
  if (stat(root.c_str(), &st) != 0) {
    if (!make_root(root) || stat(root.c_str(), &st) != 0) return false;
  }
  if (!S_ISDIR(st.st_mode)) {
    fprintf(stderr, "tarnel88: the platform folder %s is not a folder\n", root.c_str());
    return false;
  }
  // Another user's folder, or one that others can write into, could hold
  // programs and files planted for this run.
  if (!holds_owner_rule(st, static_cast<uint32_t>(geteuid()), kRootRule)) {
    fprintf(stderr, "    PLATFORM FOLDER REFUSED: %s\n", root.c_str());
    return false;
  }
  char* real = realpath(root.c_str(), nullptr);
  if (!real) {
    fprintf(stderr, "tarnel88: cannot use the platform folder %s: %s\n", root.c_str(),
            strerror(errno));
    return false;
  }
  g_root = real;
  free(real);
  // A root made by hand, or by an older start, gets the folders it lacks.
  for (const std::string& rel : skeleton_folders()) ensure_folder(g_root, rel);
  return true;
}

const std::string& platform_root() { return g_root; }

bool in_platform_root(const std::string& real) { return is_under(real, g_root); }

const std::string& start_folder() {
  if (!g_start_known) {
    g_start = current_folder();
    g_start_known = true;
  }
  return g_start;
}

std::string map_dos_path(std::string_view dos) { return map_with_base(current_folder(), dos); }

std::string map_dos_path_from(const std::string& folder, std::string_view dos) {
  return map_with_base(folder, dos);
}

int dos_chdir(std::string_view dos) {
  std::string p = map_dos_path(dos);
  if (p.empty()) return -1;
  return chdir(p.c_str()) == 0 ? 0 : -1;
}

std::string dos_display_path(const std::string& real) {
  if (!is_under(real, g_root) || g_root == "/") return real;
  std::string rest = real.substr(g_root.size());
  std::replace(rest.begin(), rest.end(), '/', '\\');
  return "C:" + (rest.empty() ? std::string("\\") : rest);
}

FILE* fopen_dos_mode(const std::string& path, const char* mode) {
  if (!mode || (mode[0] != 'r' && mode[0] != 'w' && mode[0] != 'a') || path.empty()) {
    errno = path.empty() ? ENOENT : EINVAL;
    return nullptr;
  }
  std::string m = mode;
  bool text = m.find('b') == std::string::npos;
  bool update = m.find('+') != std::string::npos;
  m.erase(std::remove(m.begin(), m.end(), 't'), m.end());
  if (m[0] == 'r' && text && !update) return open_text_reader(path);
  m += 'e';  // not inherited by started programs
  FILE* f = fopen(path.c_str(), m.c_str());
  if (f && m[0] == 'r') {
    struct stat st;
    if (fstat(fileno(f), &st) == 0 && S_ISDIR(st.st_mode)) {
      fclose(f);
      errno = EISDIR;
      return nullptr;
    }
  }
  return f;
}

FILE* dos_fopen(const char* dos_name, const char* mode) {
  if (!dos_name) {
    errno = EINVAL;
    return nullptr;
  }
  return fopen_dos_mode(map_dos_path(dos_name), mode);
}

}  // namespace host
