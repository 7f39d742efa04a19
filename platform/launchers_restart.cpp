// The platform greeting, the restart of the language as a fresh copy of its
// own binary, and the paint program, which replaces the language.
#include "core/console.h"
#include "core/main_loop.h"
#include "core/screen_modes.h"
#include "core/stand_ins.h"
#include "core/word_registry.h"
#include "host/dos_clock.h"
#include "host/dos_commands.h"
#include "platform/builtin_texts.h"
#include "platform/launchers.h"
#include "platform/sound_words.h"

// The greeting: the random tune, the greeting program, the about text, and
// the say and voice programs; all but the about text only after `qqoff`.
// The programs are the system's own sounds: a missing one is passed over.
void RIDEREVURmirvax() {
  apply_console_colours();
  clear_screen_by_mode();
  if (qq_mode == 0) RIDEREVURtovrafree();
  quietok = 0;
  host::dos_system("cd \\keldo\\keldovan");
  clear_screen_by_mode();
  if (qq_mode == 0) host::dos_system(kStandIns.greeting, host::Missing::Silent);
  apply_console_colours();
  clear_screen_by_mode();
  version();
  if (qq_mode == 0) {
    host::dos_system(kStandIns.greeting_say, host::Missing::Silent);
    host::delay(300);
    host::dos_system(kStandIns.greeting_voice, host::Missing::Silent);
  }
}

namespace {

// The banner, the okay sound, then this process becomes a fresh copy of the
// language, which greets anew; when that cannot start, the word goes on.
void restart() {
  dos_printf("\n\n\n\n\n       F U L L    R E S T A R T    L A N G U A G E ");
  dos_printf("\n\n\n\n\n       Suitable only after TEXTUAL programs have run.");
  host::dos_system("WA -bits 182 -silent -volume 1 OKAY.WAV > contrib.wav", host::Missing::Silent);
  host::overlay_self({"TARNEL88"});
}

}  // namespace

// Clears in whatever mode is on: graphics stays until the new copy starts.
void RIDEREVURtarnel88() {
  clear_screen_by_mode();
  restart();
}

void RIDEREVURrecompile() {
  RIDEREVURtxt();
  host::dos_system("x");
  RIDEREVURtxt();
  clear_screen_by_mode();
  restart();
}

void RIDEREVURpaint() {
  RIDEREVURtxt();
  dos_puts("\n\nPaint is a tough program with tons of its own messy ways...;\n");
  host::delay(777);
  dos_printf("\nSo will try and start it but you gotta get back by TARNEL88 again, ok?");
  host::delay(777);
  host::delay(777);
  host::spawn_overlay("\\culture2\\gfxpaint\\gfx2", {"gfx2"});
  // Only reached when the paint program is not there.
  RIDEREVURtxt_force();
}

namespace {
const WordBinding bind_mirvax("mirvax", RIDEREVURmirvax);
const WordBinding bind_tarnel88("tarnel88", RIDEREVURtarnel88);
const WordBinding bind_recompile("recompile", RIDEREVURrecompile);
const WordBinding bind_paint("paint", RIDEREVURpaint);
}  // namespace
