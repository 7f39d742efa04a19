// The main loop: one line at a time, from the program file or the console.
#pragma once

extern int qq_mode;
extern int chpos1;
extern int chpos2;
extern int quietok;
void main_loop();
