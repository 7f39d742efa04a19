#include "core/reset.h"

#include "core/console.h"
#include "core/definitions.h"
#include "core/dictionary.h"
#include "core/performer.h"
#include "core/program_files.h"
#include "core/scanner.h"
#include "core/stacks.h"
#include "core/word_registry.h"
#include "core/work_texts.h"
#include "host/conio.h"
#include "host/speaker.h"
#include "modeller/mesh/mesh_globals.h"

namespace {

void forget_the_line() {
  textline[0] = 0;
  nextword[0] = 0;
  nextwordcf[0] = 0;
}

// The reset of the stacks and of the performer's state.
void reset_stacks() {
  nextword_highproc = naturiststrand;
  clear_main_stack();
  varstkptr = 0;
  richstkptr = 0;
  returnstackptr = 1;
  simplestkptr = 0;
  for (int i = 0; i < 10000; ++i) simplestk[i] = 1;
}

void apply_colours() {
  TEXTCOLOR = 2;
  TEXTBACKGROUND = 0;
  host::textcolor(TEXTCOLOR);
  host::textbackground(TEXTBACKGROUND);
}

void report_program_line() {
  char num[16];
  telln(aspace);
  telln(aspace);
  telln_cstr("         CREATIVE PROGRAM CONSTRUCTION REQUIRES CORRECTING! ");
  tell_cstr("    ");
  telln(justcompileddocline3);
  tell_cstr("    ");
  telln(justcompileddocline2);
  tell_cstr(">>> ");
  telln(actualcompileddocline);
  tell_cstr("         AS A PROGRAMMER, PLEASE ATTEND TO CIRKA LINE ");
  std::snprintf(num, sizeof num, "%d", compiledoclinenr);
  tell_cstr(num);
  telln_cstr(" IN ");
  tell(compiledocname);
  telln(aspace);
  telln_cstr("     OF COURSE, IT MIGHT REFLECT SOMETHING EARLIER UPWARDS IN THE PROGRAM..");
  telln_cstr("     HOPE YOU GET YOUR GREAT PROGRAM TO WORK WONDERFULLY! ");
  telln_cstr("     STILL, THERE MAY BE WELL-COMPILED FUNCTIONS ALREADY COLLECTED FROM TEXT.");
  telln_cstr("     SO THE FOLLOWING STANDARD MESSAGE AFTER COMPILATION MIGHT STILL APPLY:");
}

}  // namespace

void chichi() {
  viscomp = 0;
  compfast = -1;
  ananow = nullptr;
  apply_colours();
  riorunthis = 0;
  colorizingway = 2;
  forget_the_line();
  comppausedalittle = 30;
  a_long_remark = 0;
  a_remark = 0;
  prev_autostartnr = -1;
  host::sound(0);
  reset_line_reader();
  if (compiledoc_active) {
    report_program_line();
    compiledoclinenr = -1;
    actualcompileddocline[0] = justcompileddocline2[0] = justcompileddocline3[0] = 0;
    compiledocname[0] = 0;
    compiledoc_complete_after_reset();
    if (compilemode) {
      compilemode = 0;
      drop_open_definition();
    }
  } else if (compilemode) {
    compilemode = 0;
    telln_cstr("  EXITED DEFINE FUNC.  ");
    telln_cstr("  MIGHT BE A GOOD IDEA TO SAVE THEN RESTART BY TYPING U THEN TARNEL88 NEXT ");
    drop_open_definition();
  }
  reset_stacks();
  performingaddress = 0;
}

void minichichi() {
  apply_colours();
  host::_setcursortype(solidcursorflag ? host::_SOLIDCURSOR : host::_NORMALCURSOR);
  forget_the_line();
  viscomp = 0;
  compfast = -1;
  comppausedalittle = 30;
  prev_autostartnr = -1;
  reset_line_reader();
  host::sound(0);
  reset_stacks();
}

void RIDEREVURchichi() { chichi(); }

static const WordBinding bind_chichi("chichi", RIDEREVURchichi);
