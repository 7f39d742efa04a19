// A clock that two runs of one input see alike. While it runs, the thread
// that started it reads the monotonic clock and the wall clock
// (clock_gettime with CLOCK_MONOTONIC, time, gettimeofday) as they stood at
// its start, moved on by one millisecond at every read; every other thread,
// and every other clock, reads the real time. A run that reads the clock
// the same number of times thus sees the same times however fast it runs,
// and a wait on the clock still comes to its end.
#pragma once

#include <cstdint>

namespace fuzz {

// Where a virtual clock starts.
struct ClockStart {
  int64_t monotonic_ns;
  int64_t wall_ns;
};

// The real clocks now, as a start for the runs of one input.
ClockStart real_clock_start();
// Starts the clock at `start` (the same start for both runs of an input,
// one of them in another process).
void start_virtual_clock(const ClockStart& start);
void stop_virtual_clock();

}  // namespace fuzz
