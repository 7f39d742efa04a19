/*
 * Takes text one line at a time, from the program file while compiledoc_active is set and
 * otherwise from the console, and runs its words. Both readers leave the line in textline with its
 * length in byte 0; words_of_the_line then cuts it into words and sends them to a handler of their
 * own, to compile_mode_word or to perform_mode_word. compilemode is looked at afresh for each
 * word, so a word can switch the rest of its line. Clearing domorenow ends the loops.
 */
#include "core/main_loop.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/console.h"
#include "core/definitions.h"
#include "core/dictionary.h"
#include "core/performer.h"
#include "core/program_files.h"
#include "core/reset.h"
#include "core/scanner.h"
#include "core/screen_modes.h"
#include "core/stacks.h"
#include "core/stand_ins.h"
#include "core/startup.h"
#include "core/word_registry.h"
#include "core/work_texts.h"
#include "host/allegro_glue.h"
#include "host/conio.h"
#include "host/dos_clock.h"
#include "host/dos_commands.h"

int qq_mode = 0;
int quietok = 0;
int chpos1 = 0;
int chpos2 = 0;

namespace {

// The acknowledgement commands: short voice programs and two sound files of
// the platform, by their stand-in names; a missing one is skipped silently.
void acknowledge(int n) { host::dos_system(kStandIns.acknowledgements[n], host::Missing::Silent); }

void acknowledgement_sound() {
  // This test stands apart from the table: it does not return, so a second sound follows command
  // 1.
  if (rffg1(8888888) > 7777777) acknowledge(1);
  struct Row {
    int n, above, command;
  };
  static const Row rows[] = {
      {80000, 40000, 2},     {80000, 50000, 3},  {80000, 60000, 4},       {300000, 200000, 5},
      {8000000, 7000000, 6}, {80000, 70000, 7},  {97565554, 60464664, 8}, {999, 555, 9},
      {80000, 60000, 10},    {80000, 70000, 11},
  };
  // Rows are tried in order with a new rffg1 call for each, and the first that passes ends the
  // search; command 12 is left for when none does.
  for (const Row& r : rows)
    if (rffg1(r.n) > r.above) {
      acknowledge(r.command);
      return;
    }
  acknowledge(12);
}

bool reading_typed_line = true;
// A program-file line longer than 255 bytes goes on in the next pass under
// the same line number.
bool line_continues = false;

void read_typed_line() {
  reading_typed_line = true;
  // Compiling, nook, qq or landscape_on is each enough to keep the prompt silent.
  if (compilemode == 0 && quietok == 0 && qq_mode == 0 && landscape_on == 0)
    acknowledgement_sound();
  cupdate();
  int got = kgets(buf, 256);
  size_t n = std::strlen(buf);
  if (got && n > 0 && buf[n - 1] == '\n') buf[--n] = 0;
  // A counted text: "rm" is kept as 2, 'r', 'm', without a terminator.
  textline[0] = static_cast<uint8_t>(n);
  std::memcpy(textline + 1, buf, n);
}

// Between program-file lines: the pause, then 'q' ends the compile and a
// blank holds until the next key.
void pause_between_lines() {
  // A setting of 1 waits on about one line in eight; other values are the delay after each line.
  if (comppausedalittle == 1) {
    if (rand() % 8 == 1) host::delay(1);
  } else {
    host::delay(comppausedalittle);
  }
  bool waiting = landscape_on ? host::gl_keypressed_typed() : host::kbhit_typed();
  if (!waiting) return;
  int c = read_key_by_mode();
  // The key that ends the hold is tested too, so a blank and then q also ends the compile.
  if (c == ' ') c = read_key_by_mode();
  if (c == 'q' || c == 'Q') compiledoc_complete();
}

// Returns false when the file ended (the line is then "autostart" or empty).
void read_program_line() {
  reading_typed_line = false;
  int c;
  if (line_continues) {
    line_continues = false;
    c = static_cast<uint8_t>(cd141516000);
  } else {
    // EOF cut to a byte is 0xFF. A last line without a newline leaves it in cd141516000, so the
    // next pass ends here without reading again.
    if (cd141516000 == 0xFF ||
        (cd141516000 = static_cast<uint8_t>(std::fgetc(compiledocfile))) == 0xFF) {
      compiledoc_complete();
      if (autostartnr != -1)
        inittext(textline, "autostart");
      else
        textline[0] = 0;
      return;
    }
    ++compiledoclinenr;
    copyover(justcompileddocline2, justcompileddocline3);
    copyover(actualcompileddocline, justcompileddocline2);
    c = cd141516000;
  }
  actualcompileddocline[0] = 0;
  int len = 0;
  while (c != '\r' && c != '\n' && c != 0xFF) {
    // Byte 0 can count no further than 255. In a line of 300 characters the 256th waits in
    // cd141516000, and the next pass takes the remaining 45, starting with it.
    if (len == 255) {
      line_continues = true;
      break;
    }
    actualcompileddocline[++len] = static_cast<uint8_t>(c);
    c = static_cast<uint8_t>(std::fgetc(compiledocfile));
    cd141516000 = c;
  }
  actualcompileddocline[0] = static_cast<uint8_t>(len);
  cd696969000 = len;
  copyover(actualcompileddocline, textline);
  if (viscomp && len > 0) {
    pacestep();
    telln(textline);
  }
  if (compfast == 0) pause_between_lines();
}

void perform_builtin(int i) { perform_from_main_loop(builtin_warp(i)); }

void perform_defined(int k) {
  if (functions[static_cast<size_t>(k)] == 0) {
    // A definition still being built has no block yet: nothing to perform.
    return;
  }
  perform_from_main_loop(defined_warp(k));
}

void found_nowhere() {
  telln(fivespaces);
  if (reading_typed_line)
    telln_cstr("PLEASE TYPE DOCS FOR MANUAL  ");
  else
    telln_cstr("SOMETHING TO BE HEALED.. I'M SURE YOU DO THIS EFFORTLESSLY :-) ");
  chichi();
}

void perform_mode_word() {
  int n = nextword[0];
  uint8_t first = nextword[1];
  // The order of tests decides: a closing comma wins, so "5," goes to the comma routine and not to
  // awaken_number, and a built-in hides a definition of the same name. n is at least 1, since
  // words_of_the_line stops at an empty word.
  if (nextword[n] == ',') {
    RIDEREVURsign_comma();
  } else if (first == '}') {
    RIDEREVURsign_slash();
  } else if (first == ':') {
    RIDEREVURsign_colon();
  } else if (first == '$') {
    RIDEREVURsign_dollar();
  } else if (is_number_form(nextword)) {
    awaken_number();
  } else if (first == '~') {
    RIDEREVURsign_wave();
  } else if (first == '^') {
    RIDEREVURsign_pointup();
  } else if (first == '\'') {
    RIDEREVURsign_apostroph();
  } else if (match_in_wordlist()) {
    perform_builtin(matcher_for_wordlist);
  } else if (match_in_wordlist2()) {
    perform_defined(matcher_for_wordlist2);
  } else {
    found_nowhere();
  }
}

void compile_mode_word() {
  if (is_number_form(nextword)) {
    compile_num_into_func(nextword);
  } else if (match_in_wordlist()) {
    int i = matcher_for_wordlist;
    // A word whose compileword flag is set acts at once, even inside a definition; the others are
    // compiled into it.
    if (compileword[i])
      perform_builtin(i);
    else
      compile_basicfunc_into_func(i);
  } else if (match_in_wordlist2()) {
    int k = matcher_for_wordlist2;
    if (compileword2[static_cast<size_t>(k)])
      perform_defined(k);
    else
      compile_hilevelfunc_into_func(k);
  } else {
    compile_highstuff_into_func(nextword);
  }
}

void words_of_the_line() {
  currentpos_intextline = 1;
  for (;;) {
    if (!domorenow) return;
    bool commentary_before = a_long_remark != 0;
    textline_nextword();
    // A long remark open before this word and still open after it takes the rest of the line.
    if (commentary_before && a_long_remark) return;
    while (a_remark) textline_nextword();
    if (nextword[0] == 0) return;
    strtolowercase(nextword, nextwordcf);
    // A word with its own handler bypasses both modes and leaves chpos1 and chpos2 as they were.
    if (nextword_highproc != naturiststrand) {
      void (*handler)() = nextword_highproc;
      handler();
      continue;
    }
    chpos1 = nextword[1];
    chpos2 = nextword[0] > 1 ? nextword[2] : 0;
    if (compilemode)
      compile_mode_word();
    else
      perform_mode_word();
  }
}

}  // namespace

// Without this, the next program line would begin with the character held from the old one and
// would not be counted.
void forget_line_continuation() { line_continues = false; }

// The flag only selects which answer found_nowhere gives.
void words_of_textline(bool typed) {
  reading_typed_line = typed;
  words_of_the_line();
}

void compile_program_file() {
  while (domorenow && compiledoc_active) {
    read_program_line();
    // The words run before compiledoc_active is tested again, so an autostart line set at the
    // file's end is still performed.
    if (textline[0] != 0) words_of_the_line();
  }
}

void main_loop() {
  while (domorenow) {
    if (compiledoc_active)
      read_program_line();
    else
      read_typed_line();
    if (textline[0] == 0) continue;
    words_of_the_line();
  }
}

void RIDEREVURmakenewlist() { commalistcounter = 0; }
void RIDEREVURlistok() { tostk(commalistcounter); }
void RIDEREVURqq() { qq_mode = -1; }
void RIDEREVURqqoff() { qq_mode = 0; }
void RIDEREVURnook() { quietok = 1; }
void RIDEREVURonok() { quietok = 0; }

void RIDEREVURvisiblecompilation() {
  host::textcolor(2);
  host::clrscr();
  viscomp = -1;
}

void RIDEREVURinvisiblecompilation() {
  if (viscomp) {
    host::textcolor(TEXTCOLOR);
    host::clrscr();
  }
  viscomp = 0;
  // Set even when compilation was already invisible, so a pause chosen earlier is lost.
  comppausedalittle = 30;
}

static const WordBinding bind_makenewlist("makenewlist", RIDEREVURmakenewlist);
static const WordBinding bind_listok("listok", RIDEREVURlistok);
static const WordBinding bind_qq("qq", RIDEREVURqq);
static const WordBinding bind_qqoff("qqoff", RIDEREVURqqoff);
static const WordBinding bind_nook("nook", RIDEREVURnook);
static const WordBinding bind_onok("onok", RIDEREVURonok);
static const WordBinding bind_visible("visiblecompilation", RIDEREVURvisiblecompilation);
static const WordBinding bind_invisible("invisiblecompilation", RIDEREVURinvisiblecompilation);
