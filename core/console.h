// Console output and the line editor. Every line the system prints goes
// through these; `telln` and the other paced line prints take one pacing
// step, which sleeps RESONANTDURATION microseconds once in
// RESONANTDURATION*1000 + 1 lines.
#pragma once

#include <cstdint>

#include "core/text.h"

extern int pcs_counter;
extern int RESONANTDURATION;
extern uint8_t textcursorchar;
extern uint8_t landscapecursorchar;
extern uint8_t textscapecursorchar;
extern int solidcursorflag;
extern int TEXTCOLOR;
extern int TEXTBACKGROUND;
extern int screensaver_enabled_now;
extern int readkey_full;
extern int readkey_shifts;
extern int recent_xgets_len;

void pacestep();
void telln(const Text* t);
void tell(const Text* t);
void stelln(const Text* t);
void stells(const Text* t);
// telln / tell of a fixed message.
void telln_cstr(const char* s);
void tell_cstr(const char* s);

// The runtime library's puts/printf/putchar as the system uses them: to the
// console, not paced.
int dos_puts(const char* s);
int dos_printf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
int dos_putchar(int c);

void sig_catcher(int sig);
void cupdate();
void xclear_keybuf();
// Reads a key by screen mode: Allegro's readkey in graphics mode (0 while
// Alt is held; the whole key and the shifts kept in readkey_full and
// readkey_shifts), getch in text mode.
int read_key_by_mode();
// The text cursor's glyph set for the mode, then a key read as
// read_key_by_mode reads it.
int xgetch();
// Clears the screen by mode.
void xclrscr();
// A key waiting, by screen mode.
int xkbhit();

// The line editor: reads one typed line into buffer (capacity len). Returns 1.
int kgets(char* buffer, int len);

// The screen saver that kgets starts after the idle time; the platform words
// install it. Until then nothing is started.
extern void (*screensaver_hook)();
