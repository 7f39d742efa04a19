// The main loop: one line at a time, from the program file or the console.
#pragma once

extern int qq_mode;
extern int chpos1;
extern int chpos2;
extern int quietok;
void main_loop();
// One pass of the loop without its reading: performs (or compiles) the words
// of `textline`, said as a typed line or a program-file line.
void words_of_textline(bool typed);
// Reads the program file being compiled to its end (its `autostart` too), as
// the main loop does, or until a word ends the run.
void compile_program_file();
