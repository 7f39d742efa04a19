// The PC speaker. No sound is made here; the state is kept, and each change
// is written to the file named by TARNEL88_SPEAKER_LOG.
#include "host/speaker.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace host {

namespace {

int g_hz = 0;

void log_change(int hz) {
  const char* path = getenv("TARNEL88_SPEAKER_LOG");
  if (!path || !*path) return;
  int fd = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) return;
  char line[16];
  int n = snprintf(line, sizeof line, "%d\n", hz);
  if (n > 0 && write(fd, line, static_cast<size_t>(n)) < 0) {
    // The log is for tests only; a failed write changes nothing else.
  }
  close(fd);
}

}  // namespace

// sound(0) (or less) switches the speaker off, as nosound does.
void sound(int hz) {
  if (hz < 0) hz = 0;
  if (hz == g_hz) return;
  g_hz = hz;
  log_change(hz);
}

void nosound() { sound(0); }

int speaker_hz() { return g_hz; }

}  // namespace host
