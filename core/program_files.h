// Program files: "%s.TXT" compiled line by line as if typed.
#pragma once

#include <cstdio>

extern int compiledoc_active;
extern int compiledoclinenr;
extern int compfast;
extern int comppausedalittle;
extern int viscomp;
extern FILE* compiledocfile;
extern int prev_autostartnr;
extern int autostartnr;
extern int cd141516000;
extern int cd696969000;

// Opens "%s.TXT" for `cname` and starts compiling it. A name from the
// command line is looked for first in the folder the program was started in.
void compiledoc_start(bool from_command_line = false);
void compiledoc_complete();
// The completion on the reset's path: the report has been printed; no
// screen clear and no `autostart`.
void compiledoc_complete_after_reset();
// The main loop's program-file reader state back to the start of a line.
void reset_line_reader();
// Forgets a long line's pending rest (main loop).
void forget_line_continuation();
