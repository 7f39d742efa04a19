#include "tests/fuzz/virtual_clock.h"

#include <pthread.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>

namespace {

bool g_running = false;
pthread_t g_thread;
int64_t g_monotonic_start_ns = 0;
int64_t g_wall_start_ns = 0;
int64_t g_reads = 0;

int real_clock_gettime(clockid_t id, struct timespec* ts) {
  return static_cast<int>(syscall(SYS_clock_gettime, id, ts));
}

int64_t ns_of(const struct timespec& ts) {
  return static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

bool virtual_here() { return g_running && pthread_equal(pthread_self(), g_thread); }

// The next read's time after `start_ns`.
int64_t next_read_ns(int64_t start_ns) { return start_ns + ++g_reads * 1000000; }

}  // namespace

namespace fuzz {

ClockStart real_clock_start() {
  struct timespec mono, wall;
  real_clock_gettime(CLOCK_MONOTONIC, &mono);
  real_clock_gettime(CLOCK_REALTIME, &wall);
  return ClockStart{ns_of(mono), ns_of(wall)};
}

void start_virtual_clock(const ClockStart& start) {
  g_monotonic_start_ns = start.monotonic_ns;
  g_wall_start_ns = start.wall_ns;
  g_reads = 0;
  g_thread = pthread_self();
  g_running = true;
}

void stop_virtual_clock() { g_running = false; }

}  // namespace fuzz

// These definitions take the place of the C library's for this executable
// only; the fuzzer's own timing reads CLOCK_REALTIME, which stays real.
extern "C" {
int clock_gettime(clockid_t id, struct timespec* ts) noexcept {
  if (id != CLOCK_MONOTONIC || !virtual_here()) return real_clock_gettime(id, ts);
  const int64_t ns = next_read_ns(g_monotonic_start_ns);
  ts->tv_sec = ns / 1000000000;
  ts->tv_nsec = ns % 1000000000;
  return 0;
}

time_t time(time_t* t) noexcept {
  struct timespec ts;
  real_clock_gettime(CLOCK_REALTIME, &ts);
  time_t now = ts.tv_sec;
  if (virtual_here()) now = static_cast<time_t>(next_read_ns(g_wall_start_ns) / 1000000000);
  if (t) *t = now;
  return now;
}

int gettimeofday(struct timeval* tv, void*) noexcept {
  struct timespec ts;
  real_clock_gettime(CLOCK_REALTIME, &ts);
  int64_t ns = ns_of(ts);
  if (virtual_here()) ns = next_read_ns(g_wall_start_ns);
  tv->tv_sec = ns / 1000000000;
  tv->tv_usec = (ns % 1000000000) / 1000;
  return 0;
}
}
