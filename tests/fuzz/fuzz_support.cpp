#include "tests/fuzz/fuzz_support.h"

#include <errno.h>
#include <fcntl.h>
#include <spawn.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "core/address_space.h"
#include "core/console.h"
#include "core/dictionary.h"
#include "core/main_loop.h"
#include "core/program_files.h"
#include "core/reset.h"
#include "core/scanner.h"
#include "core/screen_modes.h"
#include "core/stacks.h"
#include "core/startup.h"
#include "core/word_registry.h"
#include "core/work_texts.h"
#include "host/conio.h"
#include "host/dos_clock.h"
#include "host/dos_paths.h"
#include "host/dos_random.h"
#include "modeller/mesh/modeller_hooks.h"

// No input may start a program or make the fuzzer wait: the process
// starts of the command runner fail as for a missing program, and sleeps
// return at once. These definitions take the place of the C library's for
// this executable only.
extern "C" {
int posix_spawn(pid_t*, const char*, const posix_spawn_file_actions_t*, const posix_spawnattr_t*,
                char* const[], char* const[]) {
  return ENOENT;
}
int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*, const posix_spawnattr_t*,
                 char* const[], char* const[]) {
  return ENOENT;
}
int execv(const char*, char* const[]) {
  errno = ENOENT;
  return -1;
}
int execvp(const char*, char* const[]) {
  errno = ENOENT;
  return -1;
}
int execve(const char*, char* const[], char* const[]) {
  errno = ENOENT;
  return -1;
}
int nanosleep(const struct timespec*, struct timespec*) { return 0; }
int clock_nanosleep(clockid_t, int, const struct timespec*, struct timespec*) { return 0; }
int usleep(useconds_t) { return 0; }
}

namespace fuzz {
namespace {

size_t g_system_blocks = 0;

void no_word() {}

void input_ended() { throw RunEnded{}; }

int quiet_alert(const char*, const char*, const char*, const char*, const char*, int, int) {
  return 1;
}
bool never_graphics() { return false; }
void no_text_mode() {}
void end_of_program(int) { throw RunEnded{}; }

void check_bounds() {
  struct {
    const char* name;
    int value, low, high;
  } stacks[] = {
      {"main", morenow, 0, STRSTK_SLOTS - 1},
      {"integer", simplestkptr, 0, SIMPLESTK_SLOTS - 1},
      {"variable", varstkptr, 0, VARSTK_SLOTS - 1},
      {"rich", richstkptr, 0, RICHSTK_SLOTS - 1},
      {"return", returnstackptr, 0, RETURNSTACK_SLOTS - 1},  // 0 once a word returned to the loop
      {"operation", anastkptr, 0, ANASTK_SLOTS - 1},
  };
  for (const auto& s : stacks) {
    if (s.value < s.low || s.value > s.high) {
      std::fprintf(stderr, "the %s stack pointer is %d, outside %d..%d\n", s.name, s.value, s.low,
                   s.high);
      fail("a stack pointer left its bounds");
    }
  }
}

}  // namespace

void fail(const char* what) {
  std::fprintf(stderr, "FUZZ INVARIANT: %s\n", what);
  std::abort();
}

void start_system() {
  static bool started = false;
  if (started) return;
  started = true;

  char pattern[] = "/tmp/t88fuzz-XXXXXX";
  const char* made = mkdtemp(pattern);
  if (!made) fail("no scratch folder");
  static const std::string scratch = made;
  static const pid_t owner = getpid();
  std::atexit([] {
    // A process forked from this one leaves the folder to its owner.
    if (getpid() != owner) return;
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
  });
  std::string root = scratch + "/root";
  std::filesystem::copy(TARNEL88_SKELETON_DIR, root, std::filesystem::copy_options::recursive);
  setenv("TARNEL88_ROOT", root.c_str(), 1);
  setenv("TARNEL88_SEED", "1", 1);
  unsetenv("DISPLAY");
  unsetenv("TARNEL88_SPEAKER_LOG");

  // The console writes to /dev/null and reads the end of input at once.
  int null_in = open("/dev/null", O_RDONLY);
  int null_out = open("/dev/null", O_WRONLY);
  if (null_in < 0 || null_out < 0) fail("no /dev/null");
  dup2(null_in, STDIN_FILENO);
  dup2(null_out, STDOUT_FILENO);
  close(null_in);
  close(null_out);

  host::clock_start();
  host::term_init();
  host::set_input_end_handler(input_ended);
  if (!host::paths_init()) fail("the platform folder could not be made");
  host::seed_rand(1);
  host::seed_rand48(1);
  if (host::dos_chdir("\\keldo\\keldovan") != 0) fail("no KELDO/KELDOVAN");

  modeller_hooks.alert = quiet_alert;
  modeller_hooks.graphics_mode_on = never_graphics;
  modeller_hooks.text_mode = no_text_mode;
  modeller_hooks.program_end = end_of_program;

  // The words that end the run do nothing here: each input is a run of its
  // own and the next one follows.
  for (const char* name : {"bye", "xo", "u", "b", "r"}) WordBinding(name, no_word);

  // As start-up does: the early scratch texts, then the work areas.
  make_early_work_texts();
  initvars();
  initialize_zevero();
  qq_mode = -1;
  reset_line_reader();
  minichichi();
  g_system_blocks = mem::live_blocks();
}

void fresh_stacks() {
  domorenow = -1;
  r_called = 0;
  wantstogotou = 0;
  wantstogotob = 0;
  host::rearm_input_end();
  minichichi();
}

void end_input() {
  check_bounds();
  // Every text of the main stack is a live block of its own, which the
  // reset frees.
  for (int i = 1; i <= morenow; ++i) {
    const mem::Block* b = mem::find(strstk[i]);
    if (!b || b->start != strstk[i] || b->kind != mem::K_TEXT)
      fail("a main-stack slot names no text");
    for (int j = 1; j < i; ++j)
      if (strstk[j] == strstk[i]) fail("two main-stack slots share one text");
  }
  size_t before = mem::live_blocks();
  size_t texts = static_cast<size_t>(morenow);
  domorenow = -1;
  host::rearm_input_end();
  try {
    chichi();
  } catch (const RunEnded&) {
    // The end of an open program file can ask for a key, which is the end
    // of input: the file is closed here and the reset done again.
    if (compiledocfile) std::fclose(compiledocfile);
    compiledocfile = nullptr;
    compiledoc_active = 0;
    a_long_remark = 0;
    chichi();
  }
  present_funcdefinition = 0;
  autostartnr = prev_autostartnr = -1;
  check_bounds();
  if (morenow != 0) fail("the reset left texts on the main stack");
  if (mem::live_blocks() + texts != before)
    fail("the reset freed other than the main stack's texts");
  if (mem::live_blocks() < g_system_blocks) fail("a block of the system itself was freed");
}

std::string work_path(const std::string& name) {
  return host::platform_root() + "/KELDO/KELDOVAN/" + name;
}

void write_work_file(const std::string& name, const uint8_t* data, size_t size) {
  FILE* f = std::fopen(work_path(name).c_str(), "wb");
  if (!f) fail("a work file could not be written");
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
}

}  // namespace fuzz
