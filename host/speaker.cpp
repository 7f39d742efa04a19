// The PC speaker. The state is kept, each change is written to the file named
// by TARNEL88_SPEAKER_LOG, and a tone is played as the timer chip made it: a
// square wave at 1193046 / d Hz, d being 1193046 / n cut to 16 bits.
//
// The sound goes to ALSA's "default" device from a thread of its own that
// is started by the first tone; with TARNEL88_SPEAKER_WAV set, the same
// wave goes to that WAV file instead, each stretch as long as it lasted.
#include "host/speaker.h"

#include <alsa/asoundlib.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace host {

namespace {

constexpr double kTimerHz = 1193046.0;
constexpr unsigned kRate = 48000;
constexpr int16_t kLevel = 32767 / 4;    // a quarter of full scale
constexpr unsigned kPeriodFrames = 480;  // 10 ms a write
constexpr unsigned kLatencyUs = 30000;

int g_hz = 0;  // the asked frequency (0: off)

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

// A phase-continuous square wave; a frequency of 0 (or above half the rate)
// is silence and keeps the phase where it was.
struct SquareWave {
  double phase = 0;  // 0 .. 1; the wave is high in the first half

  void fill(int16_t* out, size_t frames, double hz) {
    if (hz <= 0 || hz > kRate / 2.0) {
      std::memset(out, 0, frames * sizeof *out);
      return;
    }
    const double step = hz / kRate;
    for (size_t i = 0; i < frames; i++) {
      out[i] = phase < 0.5 ? kLevel : static_cast<int16_t>(-kLevel);
      phase += step;
      if (phase >= 1) phase -= 1;
    }
  }
};

// The tone written to a WAV file: on each change the stretch since the last
// one is appended, as many samples as the time it lasted, and the header is
// written again so that the file is complete after every change.
class WavWriter {
 public:
  using Clock = std::chrono::steady_clock;
  // The file's time 0 is `start`, the moment of the first tone.
  WavWriter(const char* path, Clock::time_point start) : start_(start) {
    fd_ = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ >= 0) write_header();
  }
  ~WavWriter() {
    if (fd_ >= 0) close(fd_);
  }
  // Appends the stretch of the tone that ends at `now`.
  void catch_up(double hz, Clock::time_point now) {
    if (fd_ < 0) return;
    const double t = std::chrono::duration<double>(now - start_).count();
    const uint64_t target = static_cast<uint64_t>(t * kRate);
    std::vector<int16_t> buf(4096);
    while (written_ < target) {
      const size_t n = static_cast<size_t>(std::min<uint64_t>(buf.size(), target - written_));
      wave_.fill(buf.data(), n, hz);
      const off_t at = static_cast<off_t>(44 + written_ * sizeof(int16_t));
      if (pwrite(fd_, buf.data(), n * sizeof(int16_t), at) < 0) return;
      written_ += n;
    }
    write_header();
  }

 private:
  void put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; i++) p[i] = static_cast<uint8_t>(v >> (8 * i));
  }
  void write_header() {
    uint8_t h[44] = {'R', 'I', 'F', 'F', 0,  0, 0,   0,   'W', 'A', 'V', 'E', 'f', 'm', 't',
                     ' ', 16,  0,   0,   0,  1, 0,   1,   0,   0,   0,   0,   0,   0,   0,
                     0,   0,   2,   0,   16, 0, 'd', 'a', 't', 'a', 0,   0,   0,   0};
    const uint32_t data = static_cast<uint32_t>(written_ * 2);
    put32(h + 4, 36 + data);
    put32(h + 24, kRate);
    put32(h + 28, kRate * 2);
    put32(h + 40, data);
    if (pwrite(fd_, h, sizeof h, 0) < 0) return;
  }

  int fd_ = -1;
  uint64_t written_ = 0;
  SquareWave wave_;
  std::chrono::steady_clock::time_point start_;
};

void silent_alsa_errors(const char*, int, const char*, int, const char*, ...) {}

// Plays the wave on the sound card from a thread of its own: while a tone
// sounds it writes short periods, so that a change is heard within tens of
// milliseconds; at silence the stream is dropped and the thread sleeps.
class AlsaPlayer {
 public:
  // Opens the device once; false when there is none (then never again).
  bool start() {
    if (failed_) return false;
    if (thread_.joinable()) return true;
    snd_lib_error_set_handler(silent_alsa_errors);
    if (snd_pcm_open(&pcm_, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0 ||
        snd_pcm_set_params(pcm_, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kRate, 1,
                           kLatencyUs) < 0) {
      if (pcm_) snd_pcm_close(pcm_);
      pcm_ = nullptr;
      failed_ = true;
      return false;
    }
    thread_ = std::thread([this] { run(); });
    return true;
  }
  void set(double hz) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      hz_ = hz;
    }
    wake_.notify_one();
  }
  void stop() {
    if (!thread_.joinable()) return;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      quit_ = true;
    }
    wake_.notify_one();
    thread_.join();
    snd_pcm_close(pcm_);
    pcm_ = nullptr;
    quit_ = false;
    failed_ = true;  // closed for good: an overlay or the end follows
  }

 private:
  void run() {
    std::vector<int16_t> buf(kPeriodFrames);
    bool playing = false;
    std::chrono::steady_clock::time_point since;
    uint64_t frames = 0;
    for (;;) {
      double hz;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!playing) wake_.wait(lock, [this] { return quit_ || hz_ > 0; });
        if (quit_) break;
        hz = hz_;
      }
      if (hz <= 0) {
        snd_pcm_drop(pcm_);
        playing = false;
        continue;
      }
      if (!playing) {
        snd_pcm_prepare(pcm_);
        playing = true;
        since = std::chrono::steady_clock::now();
        frames = 0;
      }
      wave_.fill(buf.data(), buf.size(), hz);
      snd_pcm_sframes_t n = snd_pcm_writei(pcm_, buf.data(), buf.size());
      // A device that takes every period at once (ALSA's null device) must
      // not make this loop spin: never run more than the latency ahead.
      frames += buf.size();
      const double ahead =
          static_cast<double>(frames) / kRate -
          std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
      if (ahead > kLatencyUs / 1e6)
        std::this_thread::sleep_for(std::chrono::duration<double>(ahead - kLatencyUs / 2e6));
      if (n < 0 && snd_pcm_recover(pcm_, static_cast<int>(n), 1) < 0) {
        // The device went away: stop making sound, keep the state.
        snd_pcm_drop(pcm_);
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [this] { return quit_; });
        break;
      }
    }
    snd_pcm_drop(pcm_);
  }

  snd_pcm_t* pcm_ = nullptr;
  bool failed_ = false;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable wake_;
  double hz_ = 0;
  bool quit_ = false;
  SquareWave wave_;
};

AlsaPlayer* g_player = nullptr;
WavWriter* g_wav = nullptr;
bool g_output_chosen = false;
bool g_closed = false;

void close_at_exit() { speaker_close(); }

// The output, chosen at the first tone: the WAV file of the setting, else
// the sound card.
void choose_output(std::chrono::steady_clock::time_point now) {
  if (g_output_chosen) return;
  g_output_chosen = true;
  const char* wav = getenv("TARNEL88_SPEAKER_WAV");
  if (wav && *wav)
    g_wav = new WavWriter(wav, now);
  else
    g_player = new AlsaPlayer;
  std::atexit(close_at_exit);
}

}  // namespace

double speaker_played_hz(int n) {
  if (n <= 0) return 0;
  uint32_t d = static_cast<uint32_t>(kTimerHz / n) & 0xFFFF;
  if (d == 0) d = 65536;
  return kTimerHz / d;
}

// sound(0) (or less) switches the speaker off, as nosound does.
void sound(int hz) {
  if (hz < 0) hz = 0;
  if (hz == g_hz) return;
  const auto now = std::chrono::steady_clock::now();
  const int before = g_hz;
  g_hz = hz;
  log_change(hz);
  if (g_closed) return;
  if (hz > 0) choose_output(now);
  if (g_wav) {
    g_wav->catch_up(speaker_played_hz(before), now);
  } else if (g_player) {
    if (hz > 0 && !g_player->start()) return;
    g_player->set(speaker_played_hz(hz));
  }
}

void nosound() { sound(0); }

int speaker_hz() { return g_hz; }

void speaker_close() {
  if (g_closed) return;
  g_closed = true;
  if (g_wav) {
    g_wav->catch_up(speaker_played_hz(g_hz), std::chrono::steady_clock::now());
    delete g_wav;
    g_wav = nullptr;
  }
  if (g_player) {
    g_player->stop();
    delete g_player;
    g_player = nullptr;
  }
}

}  // namespace host
