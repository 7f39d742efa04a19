/*
 * Each stop keeps one order: busy pointer off, alert if one can be shown, text mode, console
 * lines, end of the program. The console lines thus come after the switch to text mode.
 */
#include "modeller/mesh/fatal_stops.h"

#include <cstdio>
#include <cstdlib>

#include "host/conio.h"
#include "modeller/mesh/modeller_hooks.h"
#include "modeller/mesh/mouse_pointers.h"

namespace {

constexpr int kEnter = 13;

// An alert box needs a graphics mode; without one its lines are printed.
bool alert_can_show() {
  return modeller_hooks.alert && modeller_hooks.graphics_mode_on &&
         modeller_hooks.graphics_mode_on();
}

void leave_graphics_mode() { call_hook(modeller_hooks.text_mode); }

[[noreturn]] void end_program() {
  host::con_flush();
  // The hook may be unset or may return; std::exit then still keeps the promise not to return.
  if (modeller_hooks.program_end) modeller_hooks.program_end(1);
  std::exit(1);
}

}  // namespace

void reqfree(const char* text1, const char* text2) {
  if (waiting) waiting_done();
  // Tested before graphics mode is left, and kept because the console output further down depends
  // on it.
  const bool shown = alert_can_show();
  if (shown) modeller_hooks.alert(text1, text2, "Pls check this.", "ok", nullptr, kEnter, 0);
  leave_graphics_mode();
  if (text1) host::con_printf("\n%s\n", text1);
  if (text2) host::con_printf("%s\n", text2);
  // Without a screen the alert could not be shown: its last line too.
  if (!shown) host::con_printf("Pls check this.\n");
  end_program();
}

void reqfree2() {
  static const char* const kLines[3] = {"This is a big game platform", "which requires a big PC",
                                        "Pls attend to RAM."};
  if (waiting) waiting_done();
  const bool shown = alert_can_show();
  if (shown) modeller_hooks.alert(kLines[0], kLines[1], kLines[2], "Tks", nullptr, kEnter, 0);
  leave_graphics_mode();
  // Unlike the texts of reqfree, these lines are not repeated on the console after an alert.
  if (!shown)
    for (const char* line : kLines) host::con_printf("%s\n", line);
  end_program();
}
