/*
 * Measures elapsed time from one steady-clock instant, fixed by whichever call asks for it first,
 * while the time-of-day count reads the local wall clock instead.
 */
#include "host/dos_clock.h"

#include <ctime>

#include <chrono>
#include <thread>

namespace host {
namespace {
using Clock = std::chrono::steady_clock;
Clock::time_point& start_point() {
  static Clock::time_point t = Clock::now();
  return t;
}
}  // namespace

void clock_start() { (void)start_point(); }

int64_t monotonic_ms() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_point())
      .count();
}

// Integer division drops the unfinished tick before the scaling, so 1000 ms gives 18 ticks and a
// result of 90, not 91.
int32_t times() {
  // 18.2 ticks a second (91/5), each worth 5 counts.
  int64_t ticks = monotonic_ms() * 91 / 5000;
  return static_cast<int32_t>(ticks * 5);
}

int32_t biostime() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  long secs = local.tm_hour * 3600L + local.tm_min * 60L + local.tm_sec;
  return static_cast<int32_t>(secs * 18.2065);
}

void delay(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void dos_usleep(int64_t us) {
  if (us > 0) std::this_thread::sleep_for(std::chrono::microseconds(us));
}

}  // namespace host
