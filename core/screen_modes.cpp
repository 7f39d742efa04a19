/*
 * Switches the program between text mode and graphics mode, with `landscape_on` as the shared
 * record of which one is on. Entry to graphics goes through vid(), which installs Allegro only
 * when the flag is 0; the way back shuts Allegro down before the console is touched. The affirm
 * words act only when the other mode is on, so they leave a current screen uncleared.
 */
#include "core/screen_modes.h"

#include <allegro.h>

#include "core/console.h"
#include "core/word_registry.h"
#include "host/allegro_glue.h"
#include "host/conio.h"
#include "host/dos_clock.h"

int landscape_on = 0;
int affirmed_screen_width = 1024;
int affirmed_screen_height = 768;
int recentresolution = 1024;
BITMAP* backupscreen = nullptr;
// The process clock read when text mode is set.
long tbuf = 0;

bool vid() {
  if (landscape_on == 0) {
    if (!host::gl_install()) {
      dos_printf("Is your PC standard with a Vesa1-compatible videocard?");
      host::con_flush();
      return false;
    }
    // Raised once Allegro is installed, so a later call only sets the mode again. A failed mode
    // set lowers it along with the shutdown.
    landscape_on = -1;
  }
  if (!host::gl_set_mode(affirmed_screen_width, affirmed_screen_height)) {
    dos_printf("Is your PC standard with a Vesa1-compatible videocard?");
    host::con_flush();
    host::gl_shutdown();
    landscape_on = 0;
    return false;
  }
  recentresolution = affirmed_screen_width;
  // makecol() answers for the current colour format, so these are worked out after the mode set.
  gui_fg_color = makecol(20, 30, 218);
  gui_mg_color = makecol(0, 16, 200);
  gui_bg_color = makecol(100, 180, 254);
  return true;
}

void RIDEREVURgraph() {
  if (!vid()) return;
  // Made once and then kept. SCREEN_W and SCREEN_H have their values only after a successful mode
  // set.
  if (!backupscreen) backupscreen = create_bitmap(SCREEN_W, SCREEN_H);
}

void RIDEREVURaffirmGRAPH() {
  if (landscape_on == 0) vid();
}

namespace {
void cursor_shape() {
  host::_setcursortype(solidcursorflag ? host::_SOLIDCURSOR : host::_NORMALCURSOR);
}
}  // namespace

void RIDEREVURtxt() {
  if (landscape_on) {
    host::gl_shutdown();
    landscape_on = 0;
  }
  cursor_shape();
  tbuf = host::times();
  host::textcolor(TEXTCOLOR);
  host::textbackground(TEXTBACKGROUND);
  host::clrscr();
}

void RIDEREVURaffirmTXT() {
  if (landscape_on) RIDEREVURtxt();
}

void RIDEREVURtxt_force() {
  RIDEREVURtxt();
  textcursorchar = textscapecursorchar;
  host::clrscr();
  pacestep();
  textcursorchar = textscapecursorchar;
  host::clrscr();
  // Flushed before the wait, so that the cleared screen is already visible during it.
  host::con_flush();
  host::delay(200);
  cursor_shape();
  host::textcolor(TEXTCOLOR);
  host::textbackground(TEXTBACKGROUND);
  cursor_shape();
}

void clear_graphics_screen() {
  if (landscape_on && host::gl_has_screen()) clear_bitmap(screen);
}

void clear_screen_by_mode() {
  if (landscape_on) {
    clear_graphics_screen();
    host::gotoxy(1, 1);
    cupdate();
  } else {
    host::clrscr();
  }
}

static const WordBinding bind_graph("graph", RIDEREVURgraph);
static const WordBinding bind_affirmgraph("affirmgraph", RIDEREVURaffirmGRAPH);
static const WordBinding bind_txt("txt", RIDEREVURtxt);
static const WordBinding bind_affirmtxt("affirmtxt", RIDEREVURaffirmTXT);
static const WordBinding bind_txt_force("txt_force", RIDEREVURtxt_force);
