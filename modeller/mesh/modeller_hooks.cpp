#include "modeller/mesh/modeller_hooks.h"

#include "host/conio.h"

#include <allegro.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace {

// Allegro's alert when a screen exists; on the console its lines otherwise.
int alert_or_print(const char* s1, const char* s2, const char* s3, const char* b1, const char* b2,
                   int c1, int c2) {
  if (screen) return alert(s1, s2, s3, b1, b2, c1, c2);
  for (const char* s : {s1, s2, s3})
    if (s) host::con_printf("%s\n", s);
  host::con_flush();
  return 1;
}

// Allegro's alert3 when a screen exists; on the console its lines
// otherwise, answered by the first button.
int alert3_or_print(const char* s1, const char* s2, const char* s3, const char* b1, const char* b2,
                    const char* b3, int c1, int c2, int c3) {
  if (screen) return alert3(s1, s2, s3, b1, b2, b3, c1, c2, c3);
  return alert_or_print(s1, s2, s3, b1, nullptr, c1, 0);
}

bool allegro_screen_set() { return screen != nullptr; }

// allegro_exit is safe to call when Allegro never started.
void shut_allegro_down() { allegro_exit(); }

void exit_program(int status) {
  host::con_flush();
  std::exit(status);
}

// Constant-initialised, so that the hooks are set before any code runs.
constexpr ModellerHooks kDefaultHooks{
    alert_or_print, allegro_screen_set, shut_allegro_down, exit_program, nullptr, nullptr, nullptr,
    nullptr,        alert3_or_print,    nullptr,           nullptr};

}  // namespace

ModellerHooks default_modeller_hooks() { return kDefaultHooks; }

ModellerHooks modeller_hooks = kDefaultHooks;
