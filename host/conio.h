// The text console: the terminal standing in for the PC's colour text screen
// and keyboard. Output goes to stdout; colours, cursor moves and clears are
// ANSI sequences only when stdout is a terminal, and a shadow copy of the
// screen (the terminal's size, 80x25 when stdout is no terminal) is kept for
// the words that move text lines and for drawing the screen again after a
// stop. Input comes from stdin: raw mode on a terminal (DEL is Backspace,
// escape sequences become a 0 byte followed by the PC scan code), plain bytes
// from a pipe or file.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <string>

namespace host {

// Sets the terminal up (raw mode on a tty, handlers that restore it on every
// way out). On a tty a stop (Ctrl-Z) first gives the terminal back as the
// end does (modes, colours, the cursor shown in the terminal's own shape);
// once continued, raw mode comes back and the screen is drawn again from the
// shadow copy. Safe to call more than once.
void term_init();
// Gives the terminal back to the outside world (cooked mode) before another
// program runs or the process ends, and takes it again afterwards.
void term_suspend();
void term_resume();
void term_restore_at_exit();

// Holds back, in the calling thread, the signals the console's handlers take
// (the stop, the continue and the ends of the run) until the matching
// release. Threads started meanwhile keep them held back for good, so these
// signals are taken by the program's own thread.
void hold_terminal_signals();
void release_terminal_signals();

bool stdin_is_tty();
bool stdout_is_tty();

// Called once when stdin reaches its end inside any read: the program's end
// sequence (it does not return). Until it is set the process exits with 0.
void set_input_end_handler(void (*handler)());
// For a driver that runs the interpreter in-process and leaves the handler
// by unwinding: the end of input is met again by the next read.
void rearm_input_end();

// kbhit: a key waiting. On a pipe a pending byte or the end of input counts.
int kbhit();
// The start-up test: only a terminal can hold a key typed before the start.
int kbhit_startup();
// The checks that only take what is already typed: the end of input is no key.
int kbhit_typed();
// Waits until a key is waiting or timeout_ms has passed (-1: for ever),
// sleeping meanwhile. Returns non-zero when a key waits.
int wait_key(int timeout_ms);
// Reads the next key byte (blocking). Extended keys give 0 then the scan code.
int getch();
// Puts a byte back to be read first.
void ungetch_key(int c);
// Adds a key behind those waiting (a key moved over from the graphics window).
void queue_key(int c);
// The next key already typed, without taking it; -1 when none is.
int peek_typed_key();
// Drops every key already typed.
void drain_typed_keys();
// The input bytes a pipe or file gave that no read has taken yet (keys
// waiting and bytes read ahead), in order; "" on a terminal, whose type-ahead
// is not handed on.
std::string pending_input();
// stdin has been replaced by a stream that replays pending_input() and then
// the rest of the input: what was waiting is dropped here, and the end of the
// input is looked for again.
void input_replaced();

// Output. Bytes are CP437: on a terminal they show as their Unicode
// characters, otherwise they are written as they are.
void con_write(const char* bytes, size_t n);
int con_puts(const char* s);  // with a newline, as puts
int con_putchar(int c);
// A character code printed as a character (the PC character table, a code
// shown beside its number): on a terminal the control codes 0..31 and 127
// show as their CP437 glyphs too, so nothing moves the cursor or starts an
// escape sequence; otherwise the byte is written as it is.
void con_put_code(int c);
int con_printf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
int con_vprintf(const char* fmt, va_list ap);
void con_flush();

// conio
void clrscr();
void gotoxy(int x, int y);
int wherex();
int wherey();
void textcolor(int c);
void textbackground(int c);
void highvideo();
void insline();
void delline();
enum { _NOCURSOR = 0, _SOLIDCURSOR = 1, _NORMALCURSOR = 2 };
void _setcursortype(int shape);
int cprintf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Moves text rows 2..last up by one in the screen memory, characters and
// colours; the last row stays. The terminal is drawn no further than its own
// columns and rows.
void scroll_text_screen_up();

// The screen's size when stdout is no terminal (the PC's). On a terminal the
// screen takes the terminal's size whenever it is cleared.
constexpr int SCREEN_COLS = 80;
constexpr int SCREEN_ROWS = 25;
// The shadow screen, for tests and for the scroll; 0 outside the screen.
uint8_t shadow_char(int col, int row);  // 1-based
uint8_t shadow_attr(int col, int row);

}  // namespace host
