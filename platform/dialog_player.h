// Playing Allegro dialogs with the keys of the window and of stdin: each
// pass of the player hands the bytes waiting on stdin to the dialog engine
// as key presses, so that a piped program drives a dialog as a user would.
// The modeller and the disk view run their dialogs here.
#pragma once

#include <allegro.h>

// Passes the next key waiting on stdin to the dialog engine, with a scan
// code, once the engine has taken the one before. Ends the run (as every
// key read does) when stdin has ended and every key before has been taken.
void pump_stdin_keys();
// The Allegro key code (scan code << 8 | character) of a byte from stdin.
int key_code_of_byte(int c);
// The scan code of the PC for an extended key (0 then the scan code).
int key_code_of_pc_scan(int scan);

// Updates the player until its dialog closes; after every pass that keeps
// it open: each_pass (when given), after the first one the ready line (when
// given, see say_ready_line), the stdin keys, a rest of 1 ms.
void play_until_closed(DIALOG_PLAYER* player, void (*each_pass)() = nullptr,
                       const char* ready_line = nullptr);
// A whole modal run: init_dialog, the passes, shutdown_dialog. The index of
// the item that closed the dialog, or -1 (Esc).
int play_dialog(DIALOG* dialog, int focus, void (*each_pass)() = nullptr,
                const char* ready_line = nullptr);

// The test-only ready line: when TARNEL88_MODELLER_READY is set, prints
// `line` and a newline on stderr.
void say_ready_line(const char* line);

// An alert box as Allegro's alert3() draws it (up to three centred lines, up
// to three buttons with their keys), played with the stdin keys and saying
// the ready line (when given) once it takes keys. 1 or 2 when that button
// closed it, otherwise 3 (also when Esc closed it).
int player_alert3(const char* s1, const char* s2, const char* s3, const char* b1, const char* b2,
                  const char* b3, int c1, int c2, int c3, const char* ready_line = nullptr);
// The same with one or two buttons, as Allegro's alert(): 1 or 2.
int player_alert(const char* s1, const char* s2, const char* s3, const char* b1, const char* b2,
                 int c1, int c2, const char* ready_line = nullptr);
