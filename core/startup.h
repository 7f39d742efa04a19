// Start-up, the work areas and the end of the program.
#pragma once

extern int domorenow;
extern int playForge;
extern int r_called;
extern int wantstogotou;
extern int wantstogotob;

// The whole program: start-up, the main loop and the exit sequence.
int tarnel88_main(int argc, char** argv);
void initvars();
// The end of the run once the main loop has stopped: back to text mode, the
// end tone, then the follow-up command. Does not return.
[[noreturn]] void exit_sequence();

void RIDEREVURbye();
void RIDEREVURxo();
void RIDEREVURu();
void RIDEREVURb();
void RIDEREVURr();
void finisher();
