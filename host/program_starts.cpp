// Program starts (see program_starts.h).
#include "host/program_starts.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "host/conio.h"
#include "host/dos_paths.h"
#include "host/platform_view_paths.h"

namespace host {

namespace {

void (*g_before_overlay)() = nullptr;

bool has_extension(std::string_view name) { return name.find('.', 1) != std::string_view::npos; }

// A regular file with an execute bit that this user may use. Programs can
// write any bytes into the folders searched here, but no word of the system
// sets an execute bit, so a file they planted is never run.
bool is_executable(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0111) != 0 &&
         access(path.c_str(), X_OK) == 0;
}

// A program that another user could have put or changed counts as missing;
// one line on stderr names it, as the platform sees it.
void report_refused(const std::string& path) {
  con_flush();
  fprintf(stderr, "    PROGRAM REFUSED: %s\n",
          in_platform_root(path) ? canonical_platform_path(path).c_str() : path.c_str());
  fflush(stderr);
}

bool is_bare_name(std::string_view s) {
  return s.find('/') == std::string_view::npos && s.find('\\') == std::string_view::npos &&
         !(s.size() >= 2 && s[1] == ':');
}

// A program on the search path (for spawnlp's names), exact case.
std::string find_in_search_path(const std::string& name) {
  if (name.empty() || !is_bare_name(name)) return {};
  const char* p = getenv("PATH");
  std::string path = (p && *p) ? p : "/usr/local/bin:/usr/bin:/bin";
  size_t i = 0;
  while (i <= path.size()) {
    size_t j = path.find(':', i);
    if (j == std::string::npos) j = path.size();
    // An empty entry is the working folder.
    std::string cand = j > i ? path.substr(i, j - i) : std::string(".");
    cand += '/';
    cand += name;
    if (is_executable(cand)) return cand;
    i = j + 1;
  }
  return {};
}

// The program of a spawnlp name: the platform's folders first, then PATH.
std::string find_spawned(const std::vector<std::string>& argv) {
  if (argv.empty() || argv[0].empty()) return {};
  std::string prog = resolve_program(argv[0]);
  return prog.empty() ? find_in_search_path(argv[0]) : prog;
}

std::vector<char*> c_argv(const std::vector<std::string>& v) {
  std::vector<char*> c;
  c.reserve(v.size() + 1);
  for (const auto& a : v) c.push_back(const_cast<char*>(a.c_str()));
  c.push_back(nullptr);
  return c;
}

// Starts `exe` with `argv` and waits. SIGINT, blocked here, is unblocked and
// at its default in the child, and SIGXFSZ, ignored here, is at its default.
// Returns the exit status (128 + signal for a program killed by a signal),
// or -1 with *err set when it could not start.
int start_and_wait(const std::string& exe, const std::vector<std::string>& argv, int in_fd,
                   int out_fd, int* err) {
  std::vector<char*> cargv = c_argv(argv);

  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  if (in_fd >= 0) posix_spawn_file_actions_adddup2(&fa, in_fd, STDIN_FILENO);
  if (out_fd >= 0) posix_spawn_file_actions_adddup2(&fa, out_fd, STDOUT_FILENO);

  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t mask;
  pthread_sigmask(SIG_SETMASK, nullptr, &mask);
  sigdelset(&mask, SIGINT);
  posix_spawnattr_setsigmask(&attr, &mask);
  sigset_t def;
  sigemptyset(&def);
  sigaddset(&def, SIGINT);
  sigaddset(&def, SIGXFSZ);
  posix_spawnattr_setsigdefault(&attr, &def);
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
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      *err = errno;
      return -1;
    }
  }
  *err = 0;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

// The argument vector that runs the executable `path` that has no "#!"
// line: through /bin/sh, as the shells do.
std::vector<std::string> shell_wrapped(const std::string& path,
                                       const std::vector<std::string>& argv) {
  std::vector<std::string> av;
  av.push_back("/bin/sh");
  av.push_back(path);
  for (size_t i = 1; i < argv.size(); ++i) av.push_back(argv[i]);
  return av;
}

void write_all(int fd, const char* p, size_t n) {
  while (n > 0) {
    ssize_t w = write(fd, p, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return;
    p += w;
    n -= static_cast<size_t>(w);
  }
}

// The feeder: the bytes the console had not taken, then the rest of stdin,
// into `out`. Runs in a forked child, so it keeps to read, write and _exit.
// It holds nothing else open (the console's output included), so whoever
// waits for this program's output is not kept waiting by the feeder.
[[noreturn]] void feed(int out, const std::string& pending) {
  for (int fd = STDOUT_FILENO; fd < 1024; ++fd)
    if (fd != out) close(fd);
  write_all(out, pending.data(), pending.size());
  static char buf[65536];
  for (;;) {
    ssize_t r = read(STDIN_FILENO, buf, sizeof buf);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) break;
    write_all(out, buf, static_cast<size_t>(r));
  }
  _exit(0);
}

// Makes stdin a pipe filled by a feeder process when the console holds
// input that the program about to replace this one would otherwise never
// see. The feeder is forked twice over, so it is no child of the new
// program. Stays as it is when stdin is a terminal or nothing is pending.
void hand_over_input() {
  std::string pending = pending_input();
  if (pending.empty()) return;
  int fds[2];
  if (pipe(fds) != 0) return;
  pid_t pid = fork();
  if (pid < 0) {
    close(fds[0]);
    close(fds[1]);
    return;
  }
  if (pid == 0) {
    close(fds[0]);
    signal(SIGPIPE, SIG_DFL);
    if (fork() == 0) feed(fds[1], pending);
    _exit(0);
  }
  close(fds[1]);
  while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
  }
  dup2(fds[0], STDIN_FILENO);
  close(fds[0]);
  // Should the start fail, this program reads on from the pipe, which holds
  // everything that was pending.
  input_replaced();
}

// Replaces the process with `exe` (run through /bin/sh when it has no "#!"
// line). Returns -1 when that failed, with the terminal taken again.
int overlay_exec(const std::string& exe, const std::vector<std::string>& argv) {
  std::vector<char*> cargv = c_argv(argv);
  std::vector<std::string> sh_av = shell_wrapped(exe, argv);
  std::vector<char*> sh_cargv = c_argv(sh_av);

  con_flush();
  term_restore_at_exit();
  if (g_before_overlay) g_before_overlay();
  hand_over_input();

  // The new program gets SIGINT unblocked and at its default, and SIGXFSZ at
  // its default. A SIGINT pending here is dropped first, so it cannot reach
  // this program's handler.
  struct sigaction old_act, old_xfsz, ign{}, dfl{};
  ign.sa_handler = SIG_IGN;
  dfl.sa_handler = SIG_DFL;
  sigaction(SIGINT, &ign, &old_act);
  sigaction(SIGINT, &dfl, nullptr);
  sigaction(SIGXFSZ, &dfl, &old_xfsz);
  sigset_t unblock, old_mask;
  sigemptyset(&unblock);
  sigaddset(&unblock, SIGINT);
  pthread_sigmask(SIG_UNBLOCK, &unblock, &old_mask);

  execv(exe.c_str(), cargv.data());
  if (errno == ENOEXEC) execv("/bin/sh", sh_cargv.data());

  pthread_sigmask(SIG_SETMASK, &old_mask, nullptr);
  sigaction(SIGINT, &old_act, nullptr);
  sigaction(SIGXFSZ, &old_xfsz, nullptr);
  term_resume();
  return -1;
}

}  // namespace

void report_missing(Missing missing) {
  if (missing == Missing::Report) con_puts("Bad command or file name");
}

std::string resolve_program(const std::string& dos_name) {
  std::string s = dos_name;
  std::replace(s.begin(), s.end(), '\\', '/');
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
  for (std::string folder : {current_folder(), map_dos_path("\\KELDO\\KELDOVAN")}) {
    if (std::find(folders.begin(), folders.end(), folder) == folders.end())
      folders.push_back(std::move(folder));
  }
  std::vector<std::string> candidates{name};
  if (!has_extension(name)) {
    for (const char* ext : {".bat", ".sh", ".exe"}) candidates.push_back(name + ext);
  }
  for (const std::string& folder : folders) {
    for (const std::string& cand : candidates) {
      std::string path = map_dos_path_from(folder, cand);
      if (!is_executable(path)) continue;
      if (program_is_trusted(path, static_cast<uint32_t>(geteuid()))) return path;
      report_refused(path);
    }
  }
  return {};
}

int run_program(const std::string& path, const std::vector<std::string>& argv, int in_fd,
                int out_fd, int* err) {
  con_flush();
  term_suspend();
  int rc = start_and_wait(path, argv, in_fd, out_fd, err);
  if (rc == -1 && *err == ENOEXEC)
    rc = start_and_wait("/bin/sh", shell_wrapped(path, argv), in_fd, out_fd, err);
  term_resume();
  return rc;
}

int run_vector(std::vector<std::string> argv, const std::string& out_file, Missing missing) {
  std::string prog = argv.empty() ? std::string() : resolve_program(argv[0]);
  if (prog.empty()) {
    report_missing(missing);
    return -1;
  }
  int out = -1;
  if (!out_file.empty()) {
    out = open(map_dos_path(out_file).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (out < 0) {
      con_puts("File creation error");
      return -1;
    }
  }
  argv[0] = prog;
  int err = 0;
  int rc = run_program(prog, argv, -1, out, &err);
  if (out >= 0) close(out);
  if (rc == -1 && err != 0) report_missing(missing);
  return rc;
}

int spawn_wait(const std::vector<std::string>& argv, Missing missing) {
  std::string prog = find_spawned(argv);
  if (prog.empty()) {
    report_missing(missing);
    return -1;
  }
  int err = 0;
  int rc = run_program(prog, argv, -1, -1, &err);
  if (rc == -1 && err != 0) report_missing(missing);
  return rc;
}

int spawn_overlay(const std::vector<std::string>& argv) {
  if (argv.empty()) return -1;
  return spawn_overlay(argv[0], argv);
}

int spawn_overlay(const std::string& dos_name, const std::vector<std::string>& argv) {
  std::string prog = find_spawned({dos_name});
  if (prog.empty() || argv.empty()) return -1;
  return overlay_exec(prog, argv);
}

int overlay_self(const std::vector<std::string>& argv) {
  if (argv.empty()) return -1;
  return overlay_exec("/proc/self/exe", argv);
}

int shell_command(const std::string& cmdline) {
  int err = 0;
  return run_program("/bin/sh", {"sh", "-c", cmdline}, -1, -1, &err);
}

void set_before_overlay(void (*hook)()) { g_before_overlay = hook; }

}  // namespace host
