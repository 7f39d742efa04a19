// The graphics set-ups beside the core's `graph`: the 320x200 mode of
// `txt2`, and the two routines of the modeller: `init`, which installs the
// input drivers and sets its mode, and `anaexinit2`, the way back to the
// text console.
#pragma once

// Sets a graphics mode of width x height (windowed first, then full
// screen; depth 0 picks the desktop's depth when windowed, else 8). Returns
// 0 on success; when no mode can be set it prints the library's message on
// the console and ends the program with status 1.
int init(int width, int height, int depth, int windowed);
// Leaves graphics for the text console and lets the modeller's set-up run
// again at the next `fgraph`.
void anaexinit2();

void RIDEREVURtxt2();
void RIDEREVURtxt2test();
void RIDEREVURgraphtest();
