#include "host/conio.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>

#include "host/cp437.h"

namespace host {
namespace {

// ---- terminal state ------------------------------------------------------

bool g_inited = false;
bool g_in_tty = false;
bool g_out_tty = false;
// Whether the program holds the terminal in raw mode; read by the signal
// handlers.
volatile sig_atomic_t g_raw = 0;
struct termios g_saved_termios;
struct termios g_raw_termios;
void (*g_input_end)() = nullptr;
bool g_input_ended = false;
bool g_ending = false;

// An extended key takes two entries, 0 and then the scan code.
std::deque<int> g_keys;  // decoded keys waiting to be read
std::string g_inbuf;     // raw bytes read from stdin, not decoded yet
bool g_eof = false;      // stdin has reached its end

// Set when the program was stopped and has been continued: raw mode is back
// (the handlers set it), the screen is drawn again at the next console call.
volatile sig_atomic_t g_continued = 0;
// A byte written here by the continue handler wakes a wait for input, in
// whichever thread the signal was taken.
int g_wake[2] = {-1, -1};

// Continues after partial writes and interruptions; on any other error the rest is dropped. It
// uses nothing but write, so fatal_signal may call it.
void write_all(int fd, const char* p, size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return;
    }
    p += w;
    n -= static_cast<size_t>(w);
  }
}

// The signals whose handlers read or change the terminal's mode.
sigset_t terminal_signals() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : {SIGTSTP, SIGCONT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&set, sig);
  return set;
}

sigset_t g_mask_before_hold;
int g_holds = 0;

}  // namespace

void hold_terminal_signals() {
  if (g_holds++ > 0) return;
  sigset_t held = terminal_signals();
  pthread_sigmask(SIG_BLOCK, &held, &g_mask_before_hold);
}

void release_terminal_signals() {
  if (g_holds == 0 || --g_holds > 0) return;
  pthread_sigmask(SIG_SETMASK, &g_mask_before_hold, nullptr);
}

namespace {

void set_raw(bool on) {
  if (!g_in_tty) return;
  // No handler sees half a change.
  hold_terminal_signals();
  if (on && !g_raw) {
    tcsetattr(STDIN_FILENO, TCSANOW, &g_raw_termios);
    g_raw = 1;
  } else if (!on && g_raw) {
    tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_termios);
    g_raw = 0;
  }
  release_terminal_signals();
}

// Plain colours, the cursor shown and the terminal's own cursor shape.
const char kResetLook[] = "\x1b[0m\x1b[?25h\x1b[0 q";
// Set once colours or the cursor were changed, so that only then the end
// puts the terminal's look back.
volatile sig_atomic_t g_look_changed = 0;

// The terminal as it was found: its modes and its look. Only
// async-signal-safe calls, so that the signal handlers and the end share it
// (the end flushes stdout first).
void give_terminal_back_now() {
  if (g_raw) tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_termios);
  if (g_out_tty && g_look_changed) write_all(STDOUT_FILENO, kResetLook, sizeof kResetLook - 1);
}

void fatal_signal(int sig) {
  // Give the terminal back, then die as the signal asks.
  give_terminal_back_now();
  signal(sig, SIG_DFL);
  raise(sig);
}

void take_raw_mode_back() {
  tcsetattr(STDIN_FILENO, TCSANOW, &g_raw_termios);
  g_continued = 1;
  if (g_wake[1] >= 0) {
    char b = 1;
    if (::write(g_wake[1], &b, 1) < 0) {
      // The pipe is full: a wake-up is waiting already.
    }
  }
}

void continue_signal(int) {
  int saved_errno = errno;
  // Raw mode comes back only when the program held it: not while another
  // program it started has the terminal.
  if (g_raw) take_raw_mode_back();
  errno = saved_errno;
}

void stop_signal(int sig) {
  int saved_errno = errno;
  // While another program it started has the terminal, that one's look
  // is left alone.
  bool owned = g_raw;
  if (owned) give_terminal_back_now();
  // Stop as the default action does; the run goes on here once continued
  // (or at once, where the stop is not allowed).
  struct sigaction dfl {};
  struct sigaction own {};
  dfl.sa_handler = SIG_DFL;
  sigaction(sig, &dfl, &own);
  sigset_t just;
  sigemptyset(&just);
  sigaddset(&just, sig);
  pthread_sigmask(SIG_UNBLOCK, &just, nullptr);
  raise(sig);
  sigaction(sig, &own, nullptr);
  if (owned) take_raw_mode_back();
  errno = saved_errno;
}

void install_handler(int sig, void (*handler)(int)) {
  struct sigaction act {};
  act.sa_handler = handler;
  act.sa_flags = SA_RESTART;
  sigemptyset(&act.sa_mask);
  sigaction(sig, &act, nullptr);
}

// ---- shadow screen -------------------------------------------------------

// The screen's size: the terminal's when stdout is one, else the PC's 80x25.
constexpr int kMaxCols = 512;
constexpr int kMaxRows = 256;
int g_cols = SCREEN_COLS, g_rows = SCREEN_ROWS;
uint8_t g_chars[kMaxRows][kMaxCols];
uint8_t g_attrs[kMaxRows][kMaxCols];
int g_col = 1, g_row = 1;
int g_fg = 7, g_bg = 0;
int g_cursor_shape = -1;  // the last shape set, -1 while none was

// Background in bits 4 to 6, foreground in bits 0 to 3: yellow (14) on blue (1) is 0x1E.
inline uint8_t current_attr() { return static_cast<uint8_t>((g_bg & 7) << 4 | (g_fg & 15)); }

// The terminal's columns and rows now; 0 0 when stdout is no terminal.
void terminal_size(int* cols, int* rows) {
  struct winsize ws {};
  if (g_out_tty && ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0) {
    *cols = ws.ws_col;
    *rows = ws.ws_row;
  } else {
    *cols = *rows = 0;
  }
}

// The screen takes the terminal's size (when it is cleared: what it holds
// is laid out for the size it had).
void take_screen_size() {
  int cols, rows;
  terminal_size(&cols, &rows);
  g_cols = cols > 0 ? std::min(cols, kMaxCols) : SCREEN_COLS;
  g_rows = rows > 0 ? std::min(rows, kMaxRows) : SCREEN_ROWS;
}

void shadow_clear() {
  take_screen_size();
  for (int r = 0; r < g_rows; ++r)
    for (int c = 0; c < g_cols; ++c) {
      g_chars[r][c] = ' ';
      g_attrs[r][c] = current_attr();
    }
  g_col = g_row = 1;
}

void copy_row(int to, int from) {  // 1-based
  std::memcpy(g_chars[to - 1], g_chars[from - 1], static_cast<size_t>(g_cols));
  std::memcpy(g_attrs[to - 1], g_attrs[from - 1], static_cast<size_t>(g_cols));
}

void blank_row(int row) {
  std::memset(g_chars[row - 1], ' ', static_cast<size_t>(g_cols));
  std::memset(g_attrs[row - 1], current_attr(), static_cast<size_t>(g_cols));
}

void shadow_scroll_rows(int first, int last) {  // 1-based, moves first+1..last up
  for (int r = first; r < last; ++r) copy_row(r, r + 1);
  blank_row(last);
}

void shadow_newline() {
  g_col = 1;
  if (g_row < g_rows)
    ++g_row;
  else
    shadow_scroll_rows(1, g_rows);
}

void shadow_put(uint8_t c) {
  switch (c) {
    case '\n':
      shadow_newline();
      return;
    case '\r':
      g_col = 1;
      return;
    case '\b':
      if (g_col > 1) --g_col;
      return;
    case '\a':
      return;
    case '\t':
      g_col = ((g_col - 1) / 8 + 1) * 8 + 1;
      if (g_col > g_cols) shadow_newline();
      return;
    default:
      break;
  }
  g_chars[g_row - 1][g_col - 1] = c;
  g_attrs[g_row - 1][g_col - 1] = current_attr();
  if (++g_col > g_cols) shadow_newline();
}

// ANSI colour numbers for the PC's 16 text colours.
const int kAnsiOf[8] = {0, 4, 2, 6, 1, 5, 3, 7};

void put_attr(uint8_t attr) {
  int fg = attr & 15, bg = (attr >> 4) & 7;
  std::printf("\x1b[0;%d;%dm", (fg & 8 ? 90 : 30) + kAnsiOf[fg & 7], 40 + kAnsiOf[bg]);
}

void emit(const char* s) {
  if (!g_out_tty) return;
  g_look_changed = 1;
  std::fputs(s, stdout);
}

void emit_colours() {
  if (!g_out_tty) return;
  g_look_changed = 1;
  put_attr(current_attr());
}

void emit_cursor_shape() {
  switch (g_cursor_shape) {
    case _NOCURSOR:
      emit("\x1b[?25l");
      break;
    case _SOLIDCURSOR:
      emit("\x1b[?25h\x1b[2 q");
      break;
    case _NORMALCURSOR:
      emit("\x1b[?25h\x1b[0 q");
      break;
    default:
      break;
  }
}

// What a terminal shows for one byte of the PC's screen.
void put_glyph(unsigned char c) {
  if (c >= 128)
    std::fputs(kCp437Upper[c - 128], stdout);
  else if (c < 32)
    std::fputs(kCp437Low[c], stdout);
  else if (c == 127)
    std::fputs(kCp437Del, stdout);
  else
    std::fputc(c, stdout);
}

// Draws rows 1..last of the copy with their colours, no further than the
// terminal's own columns and rows reach; then the cursor and the colours
// are the console's again.
void draw_rows(int last) {
  int cols, rows;
  terminal_size(&cols, &rows);
  cols = std::min(cols, g_cols);
  rows = std::min(rows, last);
  for (int r = 1; r <= rows; ++r) {
    std::printf("\x1b[%d;1H", r);
    int shown = -1;
    for (int c = 0; c < cols; ++c) {
      if (g_attrs[r - 1][c] != shown) {
        shown = g_attrs[r - 1][c];
        put_attr(g_attrs[r - 1][c]);
      }
      put_glyph(g_chars[r - 1][c]);
    }
  }
  std::printf("\x1b[%d;%dH", g_row, g_col);
  emit_colours();
}

// After a stop: the terminal shows what the shell left there. The console's
// copy is drawn again, with the cursor's shape.
void redraw_after_continue() {
  g_continued = 0;
  if (!g_out_tty) return;
  std::fflush(stdout);
  std::fputs("\x1b[0m\x1b[2J", stdout);
  draw_rows(g_rows);
  emit_cursor_shape();
  std::fflush(stdout);
}

// ---- input ---------------------------------------------------------------

// Reads what stdin has without waiting (timeout 0) or waits up to timeout_ms
// (-1 for ever). Returns true when bytes were added; sets g_eof at the end.
bool fill_input(int timeout_ms) {
  if (g_eof) return false;
  struct pollfd p[2] = {{STDIN_FILENO, POLLIN, 0}, {g_wake[0], POLLIN, 0}};
  for (;;) {
    if (g_continued) redraw_after_continue();
    int r = poll(p, g_wake[0] >= 0 ? 2 : 1, timeout_ms);
    if (r < 0) {
      if (errno == EINTR) continue;
      g_eof = true;
      return false;
    }
    if (r == 0) return false;
    if (p[0].revents) break;
    // Only the wake-up: the screen is drawn again and the wait goes on.
    char drain[64];
    while (::read(g_wake[0], drain, sizeof drain) > 0) {
    }
  }
  char chunk[65536];
  ssize_t n;
  do {
    n = ::read(STDIN_FILENO, chunk, sizeof chunk);
  } while (n < 0 && errno == EINTR);
  if (n <= 0) {
    g_eof = true;
    return false;
  }
  g_inbuf.append(chunk, static_cast<size_t>(n));
  return true;
}

// seq leaves out the leading Esc. The scan codes are those that allegro_scan_of_pc_scan
// understands, with 133 and 134 for F11 and F12.
struct EscapeKey {
  const char* seq;
  int scan;
};
// Terminal escape sequences and the PC scan codes they stand for.
const EscapeKey kEscapes[] = {
    {"[A", 72},   {"[B", 80},   {"[C", 77},    {"[D", 75},    {"[H", 71},   {"[F", 79},
    {"OA", 72},   {"OB", 80},   {"OC", 77},    {"OD", 75},    {"OH", 71},   {"OF", 79},
    {"[1~", 71},  {"[4~", 79},  {"[2~", 82},   {"[3~", 83},   {"[5~", 73},  {"[6~", 81},
    {"OP", 59},   {"OQ", 60},   {"OR", 61},    {"OS", 62},    {"[11~", 59}, {"[12~", 60},
    {"[13~", 61}, {"[14~", 62}, {"[15~", 63},  {"[17~", 64},  {"[18~", 65}, {"[19~", 66},
    {"[20~", 67}, {"[21~", 68}, {"[23~", 133}, {"[24~", 134},
};

// Turns raw bytes into keys. On a terminal an escape sequence becomes 0 and
// the scan code, DEL becomes Backspace; a pipe's bytes are keys as they are.
void decode_input() {
  if (!g_in_tty) {
    // A pipe's bytes are keys as they are.
    for (char c : g_inbuf) g_keys.push_back(static_cast<unsigned char>(c));
    g_inbuf.clear();
    return;
  }
  while (!g_inbuf.empty()) {
    unsigned char c = static_cast<unsigned char>(g_inbuf[0]);
    if (c != 27) {
      g_keys.push_back(c == 127 ? 8 : c);
      g_inbuf.erase(0, 1);
      continue;
    }
    // An escape: give the rest of a sequence a moment to arrive.
    if (g_inbuf.size() == 1) fill_input(30);
    // An Esc with nothing after it, or with a byte that starts no sequence, is the Esc key itself;
    // that byte is decoded in the next round.
    if (g_inbuf.size() == 1 || (g_inbuf[1] != '[' && g_inbuf[1] != 'O')) {
      g_keys.push_back(27);
      g_inbuf.erase(0, 1);
      continue;
    }
    // Collect the sequence up to its final byte.
    size_t end = 2;
    for (;;) {
      while (end >= g_inbuf.size()) {
        if (!fill_input(30)) break;
      }
      if (end >= g_inbuf.size()) break;
      unsigned char b = static_cast<unsigned char>(g_inbuf[end]);
      // After 'O' a single byte completes the sequence; after '[' a byte from 0x40 to 0x7e does.
      // For Esc [ 5 ~ the '5' (0x35) is passed over and '~' ends it at index 3, so seq becomes
      // "[5~" and four bytes are removed.
      if (g_inbuf[1] == 'O' || (b >= 0x40 && b <= 0x7e)) break;
      ++end;
    }
    // The rest did not come within 30 ms: what is there is taken as the sequence and, matching
    // nothing in the table, dropped.
    if (end >= g_inbuf.size()) end = g_inbuf.size() - 1;
    std::string seq = g_inbuf.substr(1, end);
    g_inbuf.erase(0, end + 1);
    int scan = -1;
    for (const auto& e : kEscapes)
      if (seq == e.seq) scan = e.scan;
    if (scan >= 0) {
      g_keys.push_back(0);
      g_keys.push_back(scan);
    }
    // Unknown sequences are dropped, as a PC keyboard would not send them.
  }
}

// Ends the run with status 0. Pending output is shown first, then the handler runs, and the
// terminal is given back last.
void input_ended() {
  if (g_ending) return;
  g_ending = true;
  g_input_ended = true;
  std::fflush(stdout);
  if (g_input_end) g_input_end();
  term_restore_at_exit();
  std::exit(0);
}

}  // namespace

// ---- set-up --------------------------------------------------------------

void rearm_input_end() {
  // Lets input_ended do its work again at a later end of input.
  g_ending = false;
  g_input_ended = false;
}

void term_init() {
  if (g_inited) {
    if (g_continued) redraw_after_continue();
    return;
  }
  g_inited = true;
  g_in_tty = isatty(STDIN_FILENO);
  g_out_tty = isatty(STDOUT_FILENO);
  shadow_clear();
  if (g_in_tty && tcgetattr(STDIN_FILENO, &g_saved_termios) == 0) {
    g_raw_termios = g_saved_termios;
    g_raw_termios.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
    g_raw_termios.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR);
    g_raw_termios.c_cc[VMIN] = 1;
    g_raw_termios.c_cc[VTIME] = 0;
    if (pipe2(g_wake, O_CLOEXEC | O_NONBLOCK) != 0) g_wake[0] = g_wake[1] = -1;
    set_raw(true);
    std::atexit(term_restore_at_exit);
    for (int sig : {SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
      signal(sig, fatal_signal);
    // Ctrl-Z gives the terminal back before the stop; a continue takes it
    // again.
    install_handler(SIGTSTP, stop_signal);
    install_handler(SIGCONT, continue_signal);
  } else {
    g_in_tty = false;
  }
}

void term_suspend() {
  // Text printed so far must come out before anything else writes to the terminal.
  std::fflush(stdout);
  set_raw(false);
}

void term_resume() { set_raw(true); }

void term_restore_at_exit() {
  std::fflush(stdout);
  hold_terminal_signals();
  give_terminal_back_now();
  g_raw = 0;
  // The terminal's own look is back: a second way out (the end handler after
  // an explicit restore) has nothing to send.
  g_look_changed = 0;
  release_terminal_signals();
}

bool stdin_is_tty() {
  term_init();
  return g_in_tty;
}
bool stdout_is_tty() {
  term_init();
  return g_out_tty;
}

void set_input_end_handler(void (*handler)()) { g_input_end = handler; }

// ---- keys ----------------------------------------------------------------

int kbhit() {
  term_init();
  if (!g_keys.empty()) return 1;
  // Does not wait for a key, apart from the short pauses decode_input makes after an Esc.
  fill_input(0);
  decode_input();
  if (!g_keys.empty()) return 1;
  // On a pipe the end of input counts as a key, so that waits end.
  return (!g_in_tty && g_eof) ? 1 : 0;
}

int kbhit_startup() {
  term_init();
  // Bytes waiting in a pipe do not count as a key press here.
  if (!g_in_tty) return 0;
  return kbhit();
}

int kbhit_typed() {
  term_init();
  if (!g_keys.empty()) return 1;
  fill_input(0);
  decode_input();
  return g_keys.empty() ? 0 : 1;
}

int wait_key(int timeout_ms) {
  term_init();
  if (kbhit()) return 1;
  // May come back with 0 before the time is up, when the bytes that arrived formed no known key.
  if (fill_input(timeout_ms)) decode_input();
  return kbhit();
}

int getch() {
  term_init();
  if (g_keys.empty()) {
    fill_input(0);
    decode_input();
  }
  // Has to loop, because bytes can arrive and decode to nothing. Keys already queued are handed
  // out before the end of stdin matters.
  while (g_keys.empty()) {
    if (g_eof) input_ended();
    // Everything printed so far is shown before the wait.
    std::fflush(stdout);
    fill_input(-1);
    decode_input();
    if (g_keys.empty() && g_eof) input_ended();
  }
  int c = g_keys.front();
  g_keys.pop_front();
  return c;
}

// Goes to the front of the queue. To put back an extended key, push the scan code first and then
// the 0.
void ungetch_key(int c) { g_keys.push_front(c & 0xFF); }
void queue_key(int c) { g_keys.push_back(c & 0xFF); }

// Leaves the key in the queue; an extended key shows as 0, and -1 means none.
int peek_typed_key() { return kbhit_typed() ? g_keys.front() : -1; }

// Repeats until a poll finds nothing more, so on a pipe it also discards all the input available
// there.
void drain_typed_keys() {
  while (kbhit_typed()) g_keys.clear();
}

// What was read from a pipe but not used yet, oldest first: decoded keys come before raw bytes.
// The queues keep their contents.
std::string pending_input() {
  term_init();
  if (g_in_tty) return {};
  std::string bytes;
  for (int c : g_keys) bytes += static_cast<char>(c);
  return bytes + g_inbuf;
}

void input_replaced() {
  g_keys.clear();
  g_inbuf.clear();
  g_eof = false;
}

// ---- output --------------------------------------------------------------

void con_write(const char* bytes, size_t n) {
  term_init();
  for (size_t i = 0; i < n; ++i) {
    unsigned char c = static_cast<unsigned char>(bytes[i]);
    // The shadow keeps the PC byte itself, whatever form stdout gets.
    shadow_put(c);
    if (g_out_tty && c >= 128)
      std::fputs(kCp437Upper[c - 128], stdout);
    else
      std::fputc(c, stdout);
  }
}

void con_put_code(int code) {
  term_init();
  unsigned char c = static_cast<unsigned char>(code);
  // The code takes one cell of the screen, whatever it is.
  g_chars[g_row - 1][g_col - 1] = c;
  g_attrs[g_row - 1][g_col - 1] = current_attr();
  if (++g_col > g_cols) shadow_newline();
  if (g_out_tty)
    put_glyph(c);
  else
    std::fputc(c, stdout);
}

int con_puts(const char* s) {
  con_write(s, std::strlen(s));
  con_write("\n", 1);
  return 1;
}

int con_putchar(int c) {
  char b = static_cast<char>(c);
  con_write(&b, 1);
  return c & 0xFF;
}

int con_vprintf(const char* fmt, va_list ap) {
  char small[1024];
  va_list copy;
  // The first vsnprintf uses up its list, and a long text needs a second pass over the arguments.
  va_copy(copy, ap);
  int n = std::vsnprintf(small, sizeof small, fmt, copy);
  va_end(copy);
  if (n < 0) return n;
  // n leaves out the terminating zero: 1023 characters still fit the buffer, 1024 go to the
  // string.
  if (static_cast<size_t>(n) < sizeof small) {
    con_write(small, static_cast<size_t>(n));
  } else {
    std::string big(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(big.data(), big.size(), fmt, ap);
    con_write(big.data(), static_cast<size_t>(n));
  }
  return n;
}

int con_printf(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  int n = con_vprintf(fmt, ap);
  va_end(ap);
  return n;
}

void con_flush() { std::fflush(stdout); }

// ---- conio ---------------------------------------------------------------

void clrscr() {
  term_init();
  shadow_clear();
  // Colours go out before the erase, since many terminals fill the cleared screen with the current
  // background.
  emit_colours();
  emit("\x1b[2J\x1b[H");
}

void gotoxy(int x, int y) {
  term_init();
  if (x < 1 || x > g_cols || y < 1 || y > g_rows) return;
  g_col = x;
  g_row = y;
  if (g_out_tty) std::printf("\x1b[%d;%dH", y, x);
}

int wherex() { return g_col; }
int wherey() { return g_row; }

void textcolor(int c) {
  term_init();
  g_fg = c & 15;
  emit_colours();
}

void textbackground(int c) {
  term_init();
  // There are only eight backgrounds, so 9 becomes 1.
  g_bg = c & 7;
  emit_colours();
}

void highvideo() {
  term_init();
  g_fg |= 8;
  emit_colours();
}

void insline() {
  term_init();
  for (int r = g_rows; r > g_row; --r) copy_row(r, r - 1);
  blank_row(g_row);
  emit("\x1b[L");
}

void delline() {
  term_init();
  shadow_scroll_rows(g_row, g_rows);
  emit("\x1b[M");
}

void _setcursortype(int shape) {
  term_init();
  g_cursor_shape = shape == _NOCURSOR || shape == _SOLIDCURSOR ? shape : _NORMALCURSOR;
  emit_cursor_shape();
}

int cprintf(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  int n = con_vprintf(fmt, ap);
  va_end(ap);
  return n;
}

void scroll_text_screen_up() {
  term_init();
  // Rows 2..last move up with their colours; the last row keeps what it
  // held, and the cursor stays.
  for (int r = 1; r < g_rows; ++r) copy_row(r, r + 1);
  if (!g_out_tty) return;
  draw_rows(g_rows - 1);
}

uint8_t shadow_char(int col, int row) {
  if (col < 1 || col > g_cols || row < 1 || row > g_rows) return 0;
  return g_chars[row - 1][col - 1];
}

uint8_t shadow_attr(int col, int row) {
  if (col < 1 || col > g_cols || row < 1 || row > g_rows) return 0;
  return g_attrs[row - 1][col - 1];
}

}  // namespace host
