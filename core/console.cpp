/*
 * Prints length-prefixed texts and C strings on the console, and reads keys and edited lines, all
 * through the host layer. Key polls, key reads and screen clears branch on landscape_on at the
 * moment of the call, so a change of mode takes effect at the next one. kgets ties these together:
 * it waits for a key, reads it, then stores and echoes it. Its progress sits in globals, so only
 * one line can be in progress at a time.
 */
#include "core/console.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core/screen_modes.h"
#include "host/allegro_glue.h"
#include "host/conio.h"
#include "host/dos_clock.h"

int pcs_counter = 1;
int RESONANTDURATION = 88888;
uint8_t textcursorchar = 0xB2;
uint8_t landscapecursorchar = 0xDB;
uint8_t textscapecursorchar = 0xB2;
int solidcursorflag = 0;
int TEXTCOLOR = 2;
int TEXTBACKGROUND = 0;
// Any nonzero value, such as this initial -1, lets kgets start the saver once a hook is installed.
int screensaver_enabled_now = -1;
int readkey_full = 0;
int readkey_shifts = 0;
int recent_xgets_len = 0;

void (*screensaver_hook)() = nullptr;

// The line editor's working state.
int kgets_n5 = 0;
int kgets_ch7 = 0;
// Becomes 1 when CR or LF is read, which ends the loop in kgets.
int kgets_n6 = 0;
int startnow = 0;
int thisnow = 0;

// The product is computed in int, so RESONANTDURATION must stay at or below 2147483.
void pacestep() {
  if (RESONANTDURATION * 1000 < pcs_counter) {
    host::con_flush();
    host::dos_usleep(RESONANTDURATION);
    pcs_counter = 1;
  } else {
    ++pcs_counter;
  }
}

namespace {
void write_text(const Text* t) { host::con_write(reinterpret_cast<const char*>(t + 1), t[0]); }
}  // namespace

// A null text prints nothing and takes no pacing step.
void telln(const Text* t) {
  if (!t) return;
  pacestep();
  write_text(t);
  host::con_write("\n", 1);
}

void tell(const Text* t) {
  if (!t) return;
  write_text(t);
}

void stelln(const Text* t) {
  if (!t) return;
  host::con_write("          ", 10);
  write_text(t);
  host::con_write("\n", 1);
}

void stells(const Text* t) {
  if (!t) return;
  host::con_write("          ", 10);
  write_text(t);
  host::con_write(" ", 1);
}

void telln_cstr(const char* s) {
  Text t[256];
  inittext(t, s);
  telln(t);
}

void tell_cstr(const char* s) {
  Text t[256];
  inittext(t, s);
  tell(t);
}

int dos_puts(const char* s) { return host::con_puts(s); }

int dos_printf(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  int n = host::con_vprintf(fmt, ap);
  va_end(ap);
  return n;
}

int dos_putchar(int c) { return host::con_putchar(c); }

void sig_catcher(int sig) { host::cprintf("\r\nBACKGROUND ISSUE %d\r\n", sig); }

void cupdate() { textcursorchar = landscape_on ? landscapecursorchar : textscapecursorchar; }

int xkbhit() { return landscape_on ? host::gl_keypressed() : host::kbhit(); }

void xclear_keybuf() {
  if (landscape_on)
    host::gl_clear_keybuf();
  else
    host::drain_typed_keys();
}

// Text mode leaves readkey_full and readkey_shifts as the last graphics read set them.
int read_key_by_mode() {
  if (landscape_on) {
    int k = host::gl_readkey();
    readkey_full = k;
    readkey_shifts = host::gl_key_shifts();
    return (readkey_shifts & 4) ? 0 : (k & 0xFF);
  }
  return host::getch();
}

int xgetch() {
  textcursorchar = landscape_on ? landscapecursorchar : textscapecursorchar;
  return read_key_by_mode();
}

void xclrscr() {
  if (landscape_on) {
    clear_graphics_screen();
    host::gotoxy(1, 1);
    textcursorchar = landscapecursorchar;
  } else {
    textcursorchar = textscapecursorchar;
    host::clrscr();
  }
}

namespace {
// The editor draws its glyph and echoes only for a person at a terminal; a
// piped program's lines are read without either.
bool interactive() { return host::stdin_is_tty(); }

void show_glyph() {
  if (interactive()) dos_printf("%c%c", textcursorchar, 8);
}

int poll_key() {
  if (landscape_on) {
    textcursorchar = landscapecursorchar;
    return host::gl_keypressed();
  }
  textcursorchar = textscapecursorchar;
  return host::kbhit();
}

// Waits, sleeping, until a key is waiting or the whole-second clock has
// moved on by more than 23 since `startnow`. True when a key waits.
bool idle_wait() {
  startnow = host::times() / 91;
  for (;;) {
    if (poll_key()) return true;
    thisnow = host::times() / 91;
    if (thisnow - startnow > 23) return false;
    host::con_flush();
    if (landscape_on)
      host::delay(10);
    else
      host::wait_key(250);
  }
}

}  // namespace

// The line end is stored but not counted: typing AB and Enter with len 10 leaves A, B, 13, 0 and
// recent_xgets_len 2. With len 4, ABC fills the buffer and returns without waiting for Enter,
// giving 3. len must be at least 1, as the closing zero is written even when no key is read.
int kgets(char* buffer, int len) {
  kgets_n5 = 0;
  kgets_n6 = 0;
  show_glyph();
  host::con_flush();
  while (kgets_n5 < len - 1 && kgets_n6 == 0) {
    if (interactive()) {
      while (!poll_key()) {
        if (idle_wait()) {
          show_glyph();
          continue;
        }
        // The second poll keeps a key that arrived at the timeout from starting the saver. The
        // hook must not call kgets, which would reset the count of this line.
        if (!poll_key() && screensaver_enabled_now && screensaver_hook) screensaver_hook();
        show_glyph();
      }
    }
    kgets_ch7 = read_key_by_mode();
    int c = kgets_ch7;
    if (c == 8) {
      if (kgets_n5 > 0) {
        // The space wipes the glyph, two backspaces reach the deleted character, and the glyph is
        // drawn over it with the cursor left on it.
        if (interactive()) dos_printf(" %c%c%c%c", 8, 8, textcursorchar, 8);
        --kgets_n5;
        buffer[kgets_n5] = 0;
      }
      continue;
    }
    if (c > 31) {
      if (interactive()) dos_printf("%c%c%c", c, textcursorchar, 8);
    } else if (c == 13 || c == 10) {
      kgets_n6 = 1;
      // A piped CR LF is one line end.
      if (c == 13 && !interactive() && !landscape_on && host::peek_typed_key() == 10) host::getch();
    }
    // Control codes other than backspace are stored too, though not echoed.
    buffer[kgets_n5++] = static_cast<char>(c);
  }
  buffer[kgets_n5] = 0;
  recent_xgets_len = kgets_n6 ? kgets_n5 - 1 : kgets_n5;
  if (interactive()) dos_printf(" %c\n", 8);
  host::con_flush();
  return 1;
}
