// The 320x200 safe mode of `txt2`, the two test words of the graphics
// modes, and the modeller's graphics start `init` and way back `anaexinit2`.
#include "platform/graphics_setup.h"

#include <cstdlib>
#include <cstring>

#include <allegro.h>

#include "core/console.h"
#include "core/reset.h"
#include "core/screen_modes.h"
#include "core/word_registry.h"
#include "host/allegro_glue.h"
#include "host/conio.h"
#include "host/dos_clock.h"
#include "modeller/mesh/mesh_globals.h"

namespace {

// The mode could not be had: text mode stays, the message, the abort.
void txt2_failed() {
  if (landscape_on) {
    host::gl_shutdown();
    landscape_on = 0;
  }
  dos_printf("videocard?");
  host::con_flush();
  chichi();
}

}  // namespace

void RIDEREVURtxt2() {
  if (landscape_on == 0) {
    if (!host::gl_install()) return txt2_failed();
    landscape_on = -1;
  }
  if (!host::gl_set_safe_mode(320, 200)) return txt2_failed();
  gui_fg_color = makecol(20, 30, 218);
  gui_mg_color = makecol(0, 16, 200);
  gui_bg_color = makecol(100, 180, 254);
  recentresolution = 320;
}

namespace {

// The body of both test words: the mode, the lines, a typed line echoed,
// one more line as a pause, then text mode with the idle saver on.
void mode_test(void (*enter_mode)(), const char* const* lines) {
  screensaver_enabled_now = 0;
  enter_mode();
  for (const char* const* l = lines; *l; ++l) dos_puts(*l);
  char* buffer = static_cast<char*>(std::calloc(256, 1));
  if (buffer) {
    cupdate();
    kgets(buffer, 256);
    dos_puts("\nThanks. ");
    // The typed characters, without the Enter that ended the line.
    buffer[recent_xgets_len >= 0 ? recent_xgets_len : 0] = 0;
    dos_printf("Typed text is:\n%s\n", buffer);
    cupdate();
    kgets(buffer, 256);
    std::free(buffer);
  }
  RIDEREVURtxt();
  screensaver_enabled_now = -1;
}

const char* const kGraphTestLines[] = {"GRAPHTEST   This is",      "a test of GRAPH mode. ",
                                       "Afterwards, back to TXT.", "The TXT mode allows ",
                                       "a variety of actions ",    "and is a safe base ",
                                       "to work from. ",           nullptr};
const char* const kTxt2TestLines[] = {"TXT2TEST  This is",
                                      "a test of TXT2 mode. ",
                                      "Game players like this!",
                                      "TXT mode allows ",
                                      "is a safe base ",
                                      "to work from. ",
                                      nullptr};

}  // namespace

void RIDEREVURgraphtest() { mode_test(RIDEREVURgraph, kGraphTestLines); }
void RIDEREVURtxt2test() { mode_test(RIDEREVURtxt2, kTxt2TestLines); }

int init(int width, int height, int depth, int windowed) {
  bool ok = host::gl_install();
  if (ok) {
    if (depth == 0) {
      int desktop = windowed ? host::gl_desktop_color_depth() : 0;
      depth = desktop != 0 ? desktop : 8;
    }
    // Windowed first in every case, full screen only as the fallback.
    ok = host::gl_set_mode_depth(width, height, depth);
  }
  if (!ok) {
    dos_printf("Error setting video mode %dx%dx%d:\n%s\n", width, height, depth, allegro_error);
    host::con_flush();
    std::exit(1);
  }
  landscape_on = -1;
  gui_fg_color = makecol(0, 0, 0);
  gui_mg_color = makecol(127, 127, 127);
  gui_bg_color = makecol(255, 255, 255);
  return 0;
}

// Leaves the modeller's graphics: its set-up is to be made again.
void anaexinit2() {
  onthemarket = 0;
  RIDEREVURtxt();
}

namespace {
const WordBinding bind_txt2("txt2", RIDEREVURtxt2);
const WordBinding bind_txt2test("txt2test", RIDEREVURtxt2test);
const WordBinding bind_graphtest("graphtest", RIDEREVURgraphtest);
}  // namespace
