#include "tests/fuzz/road_comparison.h"

#include <errno.h>
#include <sanitizer/common_interface_defs.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/performer.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/observation.h"
#include "tests/fuzz/platform_folder_state.h"
#include "tests/fuzz/virtual_clock.h"

namespace fuzz {
namespace {

// The plain road is the slower one; past this the twin is stopped and the
// input not compared (a program may loop for ever).
constexpr unsigned kPlainRoadSeconds = 5;

struct Counts {
  unsigned long lines = 0, programs = 0, files_restored = 0, not_restored = 0, past_time = 0,
                twins = 0;
};
Counts g_counts;
pid_t g_owner = 0;

void report_counts() {
  if (getpid() != g_owner) return;
  std::fprintf(stderr,
               "road comparison: %lu typed lines and %lu program files alike on both roads "
               "(%lu of them after the platform folder was put back); not compared: %lu whose "
               "files could not be put back, %lu past the plain road's %u s; %lu twins forked\n",
               g_counts.lines, g_counts.programs, g_counts.files_restored, g_counts.not_restored,
               g_counts.past_time, kPlainRoadSeconds, g_counts.twins);
}

// Messages between this process and the twin: a length, then the bytes.
bool write_all(int fd, const void* data, size_t n) {
  const char* p = static_cast<const char*>(data);
  while (n > 0) {
    const ssize_t w = ::write(fd, p, n);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    p += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

bool read_all(int fd, void* data, size_t n) {
  char* p = static_cast<char*>(data);
  while (n > 0) {
    const ssize_t r = ::read(fd, p, n);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    p += r;
    n -= static_cast<size_t>(r);
  }
  return true;
}

bool send(int fd, const std::string& bytes) {
  const uint64_t n = bytes.size();
  return write_all(fd, &n, sizeof n) && write_all(fd, bytes.data(), bytes.size());
}

bool receive(int fd, std::string& bytes) {
  uint64_t n = 0;
  if (!read_all(fd, &n, sizeof n) || n > (uint64_t{1} << 32)) return false;
  bytes.resize(n);
  return read_all(fd, bytes.data(), n);
}

// An input for the twin: where the clock starts, then the input's bytes.
void input_message(const ClockStart& clock, const uint8_t* data, size_t size, std::string& m) {
  m.assign(reinterpret_cast<const char*>(&clock), sizeof clock);
  m.append(reinterpret_cast<const char*>(data), size);
}

// The twin's life: each input performed on the plain road and answered
// with what it left, until this process closes its end. It leaves no
// artifact of its own: a fault in it ends it, and this process reports the
// input.
[[noreturn]] void twin(const InputRun& run, int in, int out) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  for (int s : {SIGALRM, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSEGV, SIGINT, SIGTERM, SIGXFSZ,
                SIGUSR1, SIGUSR2})
    signal(s, SIG_DFL);
  __sanitizer_set_death_callback(nullptr);
  use_plain_performer(true);
  std::string m, answer;
  Observation o;
  while (receive(in, m) && m.size() >= sizeof(ClockStart)) {
    ClockStart clock;
    std::memcpy(&clock, m.data(), sizeof clock);
    const auto* data = reinterpret_cast<const uint8_t*>(m.data()) + sizeof clock;
    alarm(kPlainRoadSeconds);
    start_virtual_clock(clock);
    PrintCapture capture;
    run.perform(data, m.size() - sizeof clock);
    observe(capture.finish(), o);
    stop_virtual_clock();
    run.finish();
    alarm(0);
    to_bytes(o, answer);
    if (!send(out, answer)) break;
  }
  _exit(0);
}

struct Twin {
  pid_t pid = 0;
  int to = -1, from = -1;
};
Twin g_twin;

void start_twin(const InputRun& run) {
  int down[2], up[2];
  if (pipe(down) != 0 || pipe(up) != 0) fail("no pipe for the twin");
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t pid = fork();
  if (pid < 0) fail("the twin could not be forked");
  if (pid == 0) {
    close(down[1]);
    close(up[0]);
    twin(run, down[0], up[1]);
  }
  close(down[0]);
  close(up[1]);
  g_twin = Twin{pid, down[1], up[0]};
  ++g_counts.twins;
}

// The twin's status once it has ended.
int end_twin() {
  close(g_twin.to);
  close(g_twin.from);
  int status = 0;
  while (waitpid(g_twin.pid, &status, 0) < 0 && errno == EINTR) {
  }
  g_twin = Twin{};
  return status;
}

enum class PlainRun { observed, past_time };

PlainRun perform_in_twin(const ClockStart& clock, const uint8_t* data, size_t size,
                         Observation& o) {
  static std::string message, answer;
  input_message(clock, data, size, message);
  if (send(g_twin.to, message) && receive(g_twin.from, answer)) {
    if (!from_bytes(answer, o)) fail("the twin's answer is cut short");
    return PlainRun::observed;
  }
  const int status = end_twin();
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) return PlainRun::past_time;
  if (WIFSIGNALED(status))
    std::fprintf(stderr, "the plain road's run ended by signal %d\n", WTERMSIG(status));
  fail("the plain road did not come to its end");
}

[[noreturn]] void roads_differ(const std::string& what) {
  std::fprintf(stderr, "the fast road left other than the plain road: %s\n", what.c_str());
  fail("the performer's two roads differ");
}

}  // namespace

void perform_on_both_roads(const InputRun& run, const uint8_t* data, size_t size) {
  if (g_owner == 0) {
    g_owner = getpid();
    std::atexit(report_counts);
  }
  if (g_twin.pid == 0) start_twin(run);
  static Observation plain, fast;
  const FolderState files = folder_state();
  const ClockStart clock = real_clock_start();
  const PlainRun plain_run = perform_in_twin(clock, data, size, plain);
  // The fast road starts from the files the plain road started from.
  FolderState plain_files;
  bool restored = false, compared = plain_run == PlainRun::observed;
  if (compared) {
    plain_files = folder_state();
    if (!same_files(plain_files, files, true)) {
      restored = restore_folder(files);
      compared = restored;
      if (!restored) ++g_counts.not_restored;
    }
  } else {
    ++g_counts.past_time;
  }

  use_plain_performer(false);
  start_virtual_clock(clock);
  PrintCapture capture;
  run.perform(data, size);
  observe(capture.finish(), fast);
  stop_virtual_clock();

  if (compared) {
    const std::string diff = difference(plain, fast);
    if (!diff.empty()) roads_differ(diff);
    if (!same_files(folder_state(), plain_files, false))
      roads_differ("the platform folder's files");
    ++(data[0] & 1 ? g_counts.programs : g_counts.lines);
    if (restored) ++g_counts.files_restored;
  } else if (g_twin.pid) {
    // The twin may no longer be where this process is: the next input
    // forks it afresh.
    end_twin();
  }
  run.finish();
}

}  // namespace fuzz
