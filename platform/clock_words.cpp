// Clock and pause words: the BIOS ticks, the calendar time, the process
// clock of 91 counts a second, and waits in milliseconds, seconds and
// minutes. A negative wait waits nothing.
#include "platform/clock_words.h"

#include <cstdint>
#include <ctime>

#include "core/stacks.h"
#include "core/word_registry.h"
#include "host/conio.h"
#include "host/dos_clock.h"

void RIDEREVURticks() { tostk(host::biostime()); }

void RIDEREVURsolaris() { tostk(static_cast<int32_t>(std::time(nullptr))); }
void RIDEREVURreadtheclock() { RIDEREVURsolaris(); }

void RIDEREVURclocks() { tostk(host::times()); }
void RIDEREVURseconds() { tostk(host::times() / 91); }
void RIDEREVURclocks_per_sec() { tostk(91); }

void RIDEREVURgoodpause() {
  if (morenow < 1) return;
  int32_t ms = fromstk();
  host::con_flush();
  host::delay(ms);
}

void RIDEREVURsecs() {
  if (morenow < 1) return;
  int32_t n = fromstk();
  host::con_flush();
  // One wait of n seconds, counted wide so that a large n does not wrap.
  host::dos_usleep(static_cast<int64_t>(n) * 1000000);
}

void RIDEREVURminutes() {
  if (morenow < 1) return;
  int32_t n = fromstk();
  host::con_flush();
  for (; n > 0; --n) host::delay(60000);
}

namespace {
const WordBinding bind_ticks("ticks", RIDEREVURticks);
const WordBinding bind_solaris("solaris", RIDEREVURsolaris);
const WordBinding bind_readtheclock("readtheclock", RIDEREVURreadtheclock);
const WordBinding bind_clocks("clocks", RIDEREVURclocks);
const WordBinding bind_seconds("seconds", RIDEREVURseconds);
const WordBinding bind_clocks_per_sec("clocks_per_sec", RIDEREVURclocks_per_sec);
const WordBinding bind_goodpause("goodpause", RIDEREVURgoodpause);
const WordBinding bind_secs("secs", RIDEREVURsecs);
const WordBinding bind_minutes("minutes", RIDEREVURminutes);
}  // namespace
