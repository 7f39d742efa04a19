// The PC's clocks. `times()` counts 91 a second in steps of 5 (the BIOS
// timer's 18.2 ticks, five counts each) from the program's start;
// `biostime` counts 18.2065 a second since midnight. The waits sleep.
#pragma once

#include <cstdint>

namespace host {
void clock_start();           // marks the program's start (called once, early)
int32_t times();              // 91 a second, steps of 5
int32_t biostime();           // ticks since midnight, 18.2065 a second
void delay(int ms);           // sleeps ms milliseconds (nothing for ms <= 0)
void dos_usleep(int64_t us);  // sleeps us microseconds (nothing for us <= 0)
int64_t monotonic_ms();       // milliseconds since the program's start
}  // namespace host
