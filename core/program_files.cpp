#include "core/program_files.h"

#include <cstring>
#include <string>

#include "core/console.h"
#include "core/dictionary.h"
#include "core/scanner.h"
#include "core/screen_modes.h"
#include "core/stacks.h"
#include "core/word_registry.h"
#include "core/work_texts.h"
#include "host/conio.h"
#include "host/dos_paths.h"

int compiledoc_active = 0;
int compiledoclinenr = -1;
int compfast = -1;
int comppausedalittle = 30;
int viscomp = 0;
FILE* compiledocfile = nullptr;
int prev_autostartnr = -1;
int autostartnr = -1;
// The main loop's program-file reader: the character last read and the
// length of the line being read.
int cd141516000 = ' ';
int cd696969000 = 0;
// The file name made with "%s.TXT", NUL-terminated in the work text ntext14.
static char* docfilename() { return reinterpret_cast<char*>(ntext14); }

void reset_line_reader() {
  cd141516000 = ' ';
  cd696969000 = 0;
}

namespace {
void empty_history() {
  actualcompileddocline[0] = 0;
  justcompileddocline2[0] = 0;
  justcompileddocline3[0] = 0;
}

int newest_autostart() {
  Text key[16];
  inittext(key, "autostart");
  return match2(key);
}

FILE* open_program(bool from_command_line) {
  if (from_command_line) {
    // A program named on the command line is looked for first where the
    // program was started, then in the platform folder.
    const std::string there = host::map_dos_path_from(host::start_folder(), docfilename());
    if (FILE* f = host::fopen_dos_mode(there, "rt")) return f;
  }
  return host::dos_fopen(docfilename(), "rt");
}
}  // namespace

void compiledoc_start(bool from_command_line) {
  char name[256];
  text_cstr(cname, name);
  // The name is at most 255 characters: the result fits the 256 bytes.
  std::snprintf(docfilename(), 256, "%.251s.TXT", name);
  clear_screen_by_mode();
  dos_puts("\n");
  dos_puts("THE TARNEL88 LANGUAGE COMPILER AND PERFORMER IS ON! \n");
  dos_printf("YOUR PC IS COMPILING %s NOW..\n\n", name);
  FILE* f = open_program(from_command_line);
  if (f) {
    // A file opened from inside another replaces it only once it is open.
    // Until then an outer file goes on untouched: its history and reader
    // state are reset only here.
    if (compiledocfile) std::fclose(compiledocfile);
    empty_history();
    reset_line_reader();
    compiledocfile = f;
    forget_line_continuation();
    compiledoc_active = -1;
    prev_autostartnr = newest_autostart();
    autostartnr = -1;
    textline[0] = 0;
    copyover(cname, compiledocname);
    compiledoclinenr = 0;
  } else {
    telln(aspace);
    tell(fivespaces);
    tell(cname);
    telln_cstr("   <<< IS THAT A TARNEL88 PROGRAM?  ");
    telln(aspace);
  }
}

namespace {
void end_compile() {
  if (compiledocfile) std::fclose(compiledocfile);
  compiledocfile = nullptr;
  host::textcolor(TEXTCOLOR);
  viscomp = 0;
  compfast = -1;
  if (a_long_remark) {
    dos_puts("\n\n\nPROGRAM COMPILED BUT ON COMPLETION IS STILL IN COMMENTARY MODE.\n\n");
    dos_puts("The mode **** is on; it require a { somewhere, inserted.\n");
    dos_printf("Please press a key to continue performance. Thanks. ");
    xgetch();
    dos_puts("\n");
    clear_screen_by_mode();
  }
  a_long_remark = 0;
  a_remark = 0;
  comppausedalittle = 30;
  compiledoc_active = 0;
  compiledoclinenr = -1;
  empty_history();
}

void compiled_line() {
  autostartnr = -1;
  dos_puts("             COMPILED! TYPE NEWS TO SEE NEW PERFORMABLE WORDS. \n\n\n\n");
}
}  // namespace

void compiledoc_complete() {
  end_compile();
  int k = newest_autostart();
  if (k == prev_autostartnr) {
    compiled_line();
  } else {
    clear_screen_by_mode();
    autostartnr = k;
  }
}

void compiledoc_complete_after_reset() {
  end_compile();
  compiled_line();
}

void RIDEREVURin() {
  if (morenow < 1) return;
  copyover(top(), cname);
  pop_text();
  compiledoc_start(false);
}

void RIDEREVUR_signstarstarstarstar() { a_long_remark = -1; }
void RIDEREVURsign_leftcurly() {}
void RIDEREVURcompilefast() { compfast = -1; }
void RIDEREVURcompilepaused() {
  compfast = 0;
  comppausedalittle = 200;
}
void RIDEREVURcompilepausedalittle() {
  compfast = 0;
  comppausedalittle = 10;
}
void RIDEREVURcompilepausedatinybit() {
  compfast = 0;
  comppausedalittle = 1;
}

static const WordBinding bind_in("in", RIDEREVURin);
static const WordBinding bind_stars("****", RIDEREVUR_signstarstarstarstar);
static const WordBinding bind_curly("{", RIDEREVURsign_leftcurly);
static const WordBinding bind_compilefast("compilefast", RIDEREVURcompilefast);
static const WordBinding bind_compilepaused("compilepaused", RIDEREVURcompilepaused);
static const WordBinding bind_compilepausedalittle("compilepausedalittle",
                                                   RIDEREVURcompilepausedalittle);
static const WordBinding bind_compilepausedatinybit("compilepausedatinybit",
                                                    RIDEREVURcompilepausedatinybit);
