#include "core/startup.h"

#include <signal.h>

#include <sys/time.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "core/console.h"
#include "core/dictionary.h"
#include "core/main_loop.h"
#include "core/program_files.h"
#include "core/reset.h"
#include "core/scanner.h"
#include "core/screen_modes.h"
#include "core/stacks.h"
#include "core/word_registry.h"
#include "core/work_texts.h"
#include "host/allegro_glue.h"
#include "host/conio.h"
#include "host/dos_clock.h"
#include "host/dos_commands.h"
#include "host/dos_paths.h"
#include "host/dos_random.h"
#include "host/files.h"
#include "host/speaker.h"

// These flags hold -1 for yes and 0 for no. `domorenow` at 0 asks for the end of the run; the last
// three choose what exit_sequence() starts afterwards.
int domorenow = -1;
int playForge = 0;
int r_called = 0;
int wantstogotou = 0;
int wantstogotob = 0;

sigset_t sigmask;
sigset_t prevmask;

// Empties the stacks by setting their pointers only. Texts still on the main stack would not be
// freed, so this belongs to the start of a run; clear_main_stack() is the routine that releases
// them.
void initvars() {
  make_work_texts();
  for (int i = 0; i < 10000; ++i) simplestk[i] = 1;
  init_dictionary_areas();
  compiledoc_active = 0;
  compiledoclinenr = -1;
  morenow = 0;
  richstkptr = 0;
  varstkptr = 0;
  simplestkptr = 0;
  anastkptr = 0;
  returnstackptr = 1;
  compilemode = 0;
  nextword_highproc = naturiststrand;
}

namespace {

void long_banner() {
  dos_puts("");
  dos_puts("");
  dos_puts("   T A R N E L 8 8   -   W O R D S   T H A T   P E R F O R M");
  dos_puts("   Numbers travel as texts; words travel as warp addresses.");
  dos_puts("   Compile what you mean, perform what you compiled, shape what you see.");
  dos_puts("   #     #  #######  #        #####    #####   #     #  #######");
  dos_puts("   #     #  #        #       #     #  #     #  ##   ##  #      ");
  dos_puts("   #  #  #  #####    #       #        #     #  # # # #  #####  ");
  dos_puts("   # # # #  #        #       #     #  #     #  #  #  #  #      ");
  dos_puts("    #   #   #######  #######  #####    #####   #     #  #######");
  dos_printf("\n   TARNEL88 compiler and performer, with the triangle-mesh modeller\n");
  dos_printf("   Version 8.8 for Linux, %s\n", "2026");
  dos_printf("   Made by the TARNEL88 developers for the KELDOVAN platform.\n\n");
  dos_puts("   Made for a PC with a 1024x768 screen of 256 colours, keyboard and mouse.");
  dos_puts("   The platform's programs and data live in the folder \\KELDO\\KELDOVAN.");
  dos_puts("   Type DOCS for the manual, BYE to leave, TRIANG for the modeller.");
  dos_puts("   Program files are named NAME.TXT; type NAME IN to compile one.");
  dos_puts("You can, with lineshift after each, type U then B for the expandable GAME MENU ");
  dos_puts("Type ACTIVESC and wait to get screensavers; type QQOFF for okay sound at ENTER.");
  dos_putchar('\n');
}

void welcome_banner() {
  dos_puts("WELCOME! WELCOME TO TARNEL88! WELCOME! WELCOME!\n");
  dos_puts("You can, with lineshifts after each, type U then B for the expandable GAME MENU");
  dos_puts("Programming in TARNEL88: put the numbers on the stack, then name the word.");
  dos_puts("A word defined between //sublime and super| performs like any built-in one.");
  dos_puts("Every word you define stays compiled for as long as the program runs.");
  dos_puts("\n\n\n\n\n");
}

// Before another program replaces this one: the graphics window is closed
// and the speaker stopped, so nothing of this run outlives it.
void before_overlay() {
  // The flag is lowered together with the window, so a later vid() would install Allegro again
  // rather than set a mode on a closed library.
  if (landscape_on) {
    host::gl_shutdown();
    landscape_on = 0;
  }
  host::speaker_close();
}

// Never returns to the reader that met the end of input, because exit_sequence() ends the process.
// This is why it need not wait for the main loop to notice `domorenow`.
void end_of_input() {
  // The end of stdin ends the run wherever it is met, as `xo` does.
  domorenow = 0;
  wantstogotou = 0;
  exit_sequence();
}

}  // namespace

int tarnel88_main(int argc, char** argv) {
  host::ignore_file_size_signal();  // a write past the size limit fails, the run goes on
  host::clock_start();
  host::term_init();
  host::set_input_end_handler(end_of_input);
  host::set_before_overlay(before_overlay);

  // 1. A 'q' typed before the start ends the run at once.
  if (host::kbhit_startup()) {
    int c = host::getch();
    if (c == 'q' || c == 'Q') {
      host::term_restore_at_exit();
      return 0;
    }
  }
  if (!host::paths_init()) return 1;

  // 2. Text screen, colours and cursor.
  RIDEREVURtxt_force();
  // 3. SIGINT is caught and then blocked for the whole run (before any thread).
  signal(SIGINT, sig_catcher);
  sigemptyset(&sigmask);
  sigaddset(&sigmask, SIGINT);
  sigprocmask(SIG_BLOCK, &sigmask, &prevmask);
  // 4.
  a_long_remark = 0;
  a_remark = 0;
  // 5. The seeds.
  host::seed_rand(static_cast<unsigned>(time(nullptr)));
  {
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    host::seed_rand48(tv.tv_sec ^ tv.tv_usec);
  }
  // 6. The platform folder becomes the working folder. Should that fail,
  // the root is: the run never works outside it, so relative names never
  // reach above it.
  host::con_flush();
  if (host::dos_system("cd \\keldo\\keldovan", host::Missing::Silent) != 0) host::dos_chdir("\\");
  // 7, 8.
  host::textcolor(TEXTCOLOR);
  host::textbackground(TEXTBACKGROUND);
  viscomp = 0;
  recentresolution = affirmed_screen_width;
  compfast = -1;
  comppausedalittle = 30;
  // 9.
  make_early_work_texts();
  // 10.
  qq_mode = 0;
  screensaver_enabled_now = 0;
  solidcursorflag = 0;
  if (landscape_on)
    landscapecursorchar = 0xB2;
  else
    textscapecursorchar = 0xB2;
  host::_setcursortype(host::_NORMALCURSOR);
  // 11.
  playForge = 0;
  clear_screen_by_mode();
  // 12.
  inittext(s, "q7");
  // 13. The command line: argument 1 names the program, "q7" asks for the
  // long banner; with two arguments the second alone decides the banner.
  char arg[256];
  if (argc >= 2) {
    qq_mode = -1;
    std::snprintf(arg, sizeof arg, "%s", argv[1]);
    inittext(enter18, arg);
    playForge = except_blanks_equals(enter18, s) ? -1 : 0;
    if (argc == 2 && playForge) enter18[0] = 0;
  }
  if (argc >= 3) {
    std::snprintf(arg, sizeof arg, "%s", argv[2]);
    inittext(enter19, arg);
    playForge = except_blanks_equals(enter19, s) ? -1 : 0;
  }
  // 14.
  initvars();
  initialize_zevero();
  // 15.
  if (is_that(enter18, "_")) enter18[0] = 0;
  // 16.
  if (playForge)
    long_banner();
  else if (qq_mode == 0)
    dos_printf("HI ");
  else
    welcome_banner();
  // 17.
  qq_mode = -1;
  reset_line_reader();
  // 18.
  minichichi();
  // 19.
  if (!check_if_spaces(enter18)) {
    copyover(enter18, cname);
    enter18[0] = 0;
    compiledoc_start(true);
  }
  // 20.
  main_loop();
  exit_sequence();
}

void exit_sequence() {
  // Text mode comes back first, so that the follow-up command does not start behind a graphics
  // window.
  if (landscape_on) RIDEREVURtxt_force();
  host::con_flush();
  host::dos_system("sing 3333 0", host::Missing::Silent);
  // At most one branch is taken: `r` goes before `u`, and `u` before `b`, whatever order the words
  // were performed in.
  if (r_called) {
    host::spawn_overlay({"yte.bat"});
  } else if (wantstogotou) {
    host::dos_system("u");
  } else if (wantstogotob) {
    host::dos_system("b");
  }
  host::con_flush();
  host::term_restore_at_exit();
  std::exit(0);
}

// Says goodbye but does not end the process: it lowers `domorenow`, and exit_sequence() follows
// once the main loop has stopped. RIDEREVURtxt() is called even in text mode, so the farewell
// appears on a cleared screen.
void finisher() {
  RIDEREVURtxt();
  host::dos_system("cd \\keldo\\keldovan", host::Missing::Silent);
  telln(aspace);
  telln(aspace);
  telln_cstr("SEE YOU SOON!");
  telln(aspace);
  domorenow = 0;
  // Without this flush the farewell could still be buffered during the pause.
  host::con_flush();
  host::delay(1333);
}

void RIDEREVURbye() { finisher(); }
// Ends the run without the farewell or the pause of finisher().
void RIDEREVURxo() {
  domorenow = 0;
  wantstogotou = 0;
}
// Only records the wish; the command itself is started by exit_sequence(), after the main loop.
void RIDEREVURu() {
  domorenow = 0;
  wantstogotou = -1;
}
void RIDEREVURb() {
  domorenow = 0;
  wantstogotob = -1;
}
void RIDEREVURr() {
  r_called = -1;
  domorenow = 0;
}

static const WordBinding bind_bye("bye", RIDEREVURbye);
static const WordBinding bind_xo("xo", RIDEREVURxo);
static const WordBinding bind_u("u", RIDEREVURu);
static const WordBinding bind_b("b", RIDEREVURb);
static const WordBinding bind_r("r", RIDEREVURr);
