#include "host/allegro_glue.h"

#include <signal.h>

#include <cerrno>
#include <cstdlib>
#include <iterator>

#include <allegro.h>
#include <allegro/internal/aintern.h>

#include "host/conio.h"

namespace host {

// Holds components unmasked, so gl_get_palette returns 255 where Allegro was handed 255 & 63 = 63.
StoredRGB gl_stored_palette[256];

namespace {
bool g_installed = false;
// True from a successful mode set until a failed one or gl_shutdown; screen_changes relies on it.
bool g_screen = false;
// Pointer position at the last gl_mickeys call, the base for the next differences.
int g_last_mouse_x = 0, g_last_mouse_y = 0;
int g_stdin_shifts = 0;

}  // namespace

int allegro_scan_of_pc_scan(int scan) {
  switch (scan) {
    case 72:
      return KEY_UP;
    case 80:
      return KEY_DOWN;
    case 75:
      return KEY_LEFT;
    case 77:
      return KEY_RIGHT;
    case 71:
      return KEY_HOME;
    case 79:
      return KEY_END;
    case 73:
      return KEY_PGUP;
    case 81:
      return KEY_PGDN;
    case 82:
      return KEY_INSERT;
    case 83:
      return KEY_DEL;
    case 133:
      return KEY_F11;
    case 134:
      return KEY_F12;
    default:
      // F1 to F10 lie in a row in both numberings: scan 61 gives KEY_F1 + 2, which is KEY_F3.
      if (scan >= 59 && scan <= 68) return KEY_F1 + (scan - 59);
      return 0;
  }
}

int allegro_scan_of_byte(int c) {
  // Brings a negative char into 0..255 before the range tests.
  c &= 0xFF;
  if (c >= 'a' && c <= 'z') return KEY_A + (c - 'a');
  if (c >= 'A' && c <= 'Z') return KEY_A + (c - 'A');
  if (c >= '0' && c <= '9') return KEY_0 + (c - '0');
  switch (c) {
    case 13:
    case 10:
      return KEY_ENTER;
    case 9:
      return KEY_TAB;
    case 8:
      return KEY_BACKSPACE;
    case 27:
      return KEY_ESC;
    case ' ':
      return KEY_SPACE;
    case '-':
    case '_':
      return KEY_MINUS;
    case '=':
    case '+':
      return KEY_EQUALS;
    case '.':
    case '>':
      return KEY_STOP;
    case ',':
    case '<':
      return KEY_COMMA;
    case '/':
    case '?':
      return KEY_SLASH;
    case ';':
    case ':':
      return KEY_SEMICOLON;
    case '\'':
    case '"':
      return KEY_QUOTE;
    case '[':
    case '{':
      return KEY_OPENBRACE;
    case ']':
    case '}':
      return KEY_CLOSEBRACE;
    case '\\':
    case '|':
      return KEY_BACKSLASH;
    case '`':
    case '~':
      return KEY_TILDE;
    case 127:
      return KEY_DEL;
    // Backspace, Tab, LF and CR were taken by the cases above, so Ctrl-H, I, J and M never get
    // here as letters; byte 3 gives KEY_A + 2, KEY_C.
    default:
      // The other control bytes are Ctrl and a letter.
      if (c >= 1 && c <= 26) return KEY_A + (c - 1);
      return 0;
  }
}

namespace {

// getch delivers an extended key in two reads, 0 and then the scan code, and both are used up
// here. Such a key has a zero low byte, while 'a' gives KEY_A * 256 + 97.
int read_stdin_key() {
  int c = getch();
  if (c == 0) {
    int scan = getch();
    g_stdin_shifts = 0;
    return allegro_scan_of_pc_scan(scan) << 8;
  }
  g_stdin_shifts = (c >= 'A' && c <= 'Z') ? KB_SHIFT_FLAG : 0;
  return (allegro_scan_of_byte(c) << 8) | (c & 0xFF);
}

int g_last_shifts_source = 0;  // 0 window, 1 stdin
}  // namespace

bool gl_installed() { return g_installed; }
bool gl_has_screen() { return g_installed && g_screen && screen; }

namespace {
// Allegro's X11 driver puts an emergency handler on these signals that shuts
// the library down from inside the handler; taken in its background thread
// while that holds the display, it aborts instead. They keep the program's
// own handling: the terminal given back and the process ended by the signal.
const int kOwnSignals[] = {SIGTERM, SIGQUIT};

// While the library starts: its handlers on those signals are taken off
// again, and the threads it starts never take the console's signals.
class LibraryStart {
 public:
  LibraryStart() {
    for (size_t i = 0; i < std::size(kOwnSignals); ++i)
      sigaction(kOwnSignals[i], nullptr, &own_[i]);
    hold_terminal_signals();
  }
  ~LibraryStart() {
    // The handlers first: a signal held back meanwhile comes on release.
    for (size_t i = 0; i < std::size(kOwnSignals); ++i)
      sigaction(kOwnSignals[i], &own_[i], nullptr);
    release_terminal_signals();
  }
  LibraryStart(const LibraryStart&) = delete;
  LibraryStart& operator=(const LibraryStart&) = delete;

 private:
  struct sigaction own_[std::size(kOwnSignals)];
};

bool start_library() {
  LibraryStart start;
  if (install_allegro(SYSTEM_AUTODETECT, &errno, std::atexit) != 0) return false;
  set_config_data("", 0);
  if (install_timer() != 0 || install_keyboard() != 0) {
    allegro_exit();
    return false;
  }
  install_mouse();  // a missing mouse is no reason to refuse graphics
  return true;
}
}  // namespace

bool gl_install() {
  if (g_installed) return true;
  set_uformat(U_ASCII);
  // No configuration file is read: Allegro's start-up is pointed at an
  // empty one, and its data are emptied once it runs.
  set_config_file("/dev/null");
  if (!start_library()) return false;
  // Ctrl+Alt+End is the library's emergency exit: off, so that the ways out
  // are the program's own and a live mesh is never lost to it.
  three_finger_flag = 0;
  set_window_title("TARNEL88");
  g_installed = true;
  g_screen = false;
  return true;
}

void (*gl_before_screen_change)() = nullptr;

namespace {
// Must run before set_gfx_mode or allegro_exit, which destroy the bitmap that the hook's owner may
// still draw on.
void screen_changes() {
  if (g_screen && gl_before_screen_change) gl_before_screen_change();
}
}  // namespace

void gl_shutdown() {
  if (!g_installed) return;
  screen_changes();
  if (keyboard_driver) {
    // The keys are fetched before allegro_exit removes the keyboard driver. readkey would wait on
    // an empty buffer, hence the test each time round.
    while (keypressed()) {
      int k = readkey();
      // Keys with a character move over; the console has no form for the
      // window's extended keys.
      if (k & 0xFF) queue_key(k & 0xFF);
    }
  }
  allegro_exit();
  g_installed = false;
  g_screen = false;
}

bool gl_set_mode(int w, int h) { return gl_set_mode_depth(w, h, 8); }

bool gl_set_safe_mode(int w, int h) {
  if (!g_installed) return false;
  screen_changes();
  set_color_depth(8);
  if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, w, h, 0, 0) != 0 &&
      set_gfx_mode(GFX_SAFE, w, h, 0, 0) != 0) {
    g_screen = false;
    return false;
  }
  g_screen = true;
  // Changes the stored copy only and makes no set_palette call.
  gl_reset_palette();
  return true;
}

int gl_keypressed() {
  if (g_installed && keyboard_driver && keypressed()) return 1;
  return kbhit();
}

int gl_keypressed_typed() {
  if (g_installed && keyboard_driver && keypressed()) return 1;
  return kbhit_typed();
}

int gl_readkey() {
  // Everything printed so far is shown before the wait.
  con_flush();
  for (;;) {
    if (g_installed && keyboard_driver && keypressed()) {
      g_last_shifts_source = 0;
      return readkey();
    }
    // Without Allegro there is no second source to watch, so getch may do the waiting itself.
    if (kbhit_typed() || !g_installed) {
      g_last_shifts_source = 1;
      return read_stdin_key();
    }
    // Neither has a key: sleep briefly; the end of stdin ends the run from
    // inside the read, as in text mode.
    if (kbhit()) {
      g_last_shifts_source = 1;
      return read_stdin_key();
    }
    // Wakes early for stdin; a key in the window is noticed when the 10 ms are over.
    wait_key(10);
  }
}

int gl_key_shifts() {
  if (g_last_shifts_source == 1) return g_stdin_shifts;
  return g_installed && keyboard_driver ? key_shifts : 0;
}

void gl_clear_keybuf() {
  if (g_installed && keyboard_driver) clear_keybuf();
  drain_typed_keys();
}

// Without a screen only the stored copy changes, and the next mode set replaces that with the
// default. The mask drops high bits and does not scale: 200 is shown as 200 & 63 = 8.
void gl_set_palette(const StoredRGB* pal) {
  PALETTE p;
  for (int i = 0; i < 256; ++i) {
    gl_stored_palette[i] = pal[i];
    p[i].r = pal[i].r & 63;
    p[i].g = pal[i].g & 63;
    p[i].b = pal[i].b & 63;
    p[i].filler = 0;
  }
  if (gl_has_screen()) set_palette(p);
}

void gl_get_palette(StoredRGB* pal) {
  for (int i = 0; i < 256; ++i) pal[i] = gl_stored_palette[i];
}

void gl_reset_palette() {
  for (int i = 0; i < 256; ++i) {
    gl_stored_palette[i].r = default_palette[i].r;
    gl_stored_palette[i].g = default_palette[i].g;
    gl_stored_palette[i].b = default_palette[i].b;
  }
}

// Each call moves the base, so two callers would split the movement between them. From x = 100 to
// x = 130 gives 30, and a second call without movement gives 0.
void gl_mickeys(int* dx, int* dy) {
  int x = g_installed ? mouse_x : 0, y = g_installed ? mouse_y : 0;
  *dx = x - g_last_mouse_x;
  *dy = y - g_last_mouse_y;
  g_last_mouse_x = x;
  g_last_mouse_y = y;
}

bool gl_set_mode_depth(int w, int h, int depth) {
  if (!g_installed) return false;
  screen_changes();
  // Takes effect at the next set_gfx_mode, so it has to come first.
  set_color_depth(depth);
  if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, w, h, 0, 0) != 0 &&
      set_gfx_mode(GFX_AUTODETECT, w, h, 0, 0) != 0) {
    g_screen = false;
    return false;
  }
  g_screen = true;
  gl_reset_palette();
  return true;
}

int gl_desktop_color_depth() { return g_installed ? desktop_color_depth() : 0; }

namespace {
// gl_install goes on without a mouse, so being installed does not imply a driver.
bool have_mouse() { return g_installed && mouse_driver; }
}  // namespace

int gl_mouse_x() { return have_mouse() ? mouse_x : 0; }
int gl_mouse_y() { return have_mouse() ? mouse_y : 0; }
int gl_mouse_b() { return have_mouse() ? mouse_b : 0; }

void gl_show_mouse(bool on) {
  if (!have_mouse()) return;
  if (on) {
    if (gl_has_screen()) show_mouse(screen);
  } else {
    show_mouse(nullptr);
  }
}

// _mouse_screen is Allegro's internal pointer to the bitmap given to show_mouse, null while
// hidden.
bool gl_mouse_shown() { return have_mouse() && _mouse_screen != nullptr; }

}  // namespace host
