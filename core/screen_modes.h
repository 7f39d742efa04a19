// The two screen modes: the text console and Allegro's 8-bit graphics
// window. `landscape_on` is -1 while graphics mode is on and 0 in text mode;
// when a mode set fails the system stays in text mode, so no word ever draws
// on a missing screen.
#pragma once

struct BITMAP;

extern int landscape_on;
extern int affirmed_screen_width;
extern int affirmed_screen_height;
extern int recentresolution;
extern BITMAP* backupscreen;

// Enters (or re-enters) graphics mode. False when Allegro or the mode could
// not be had: the message is printed and text mode stays.
bool vid();
void RIDEREVURgraph();
void RIDEREVURaffirmGRAPH();
void RIDEREVURtxt();
void RIDEREVURaffirmTXT();
void RIDEREVURtxt_force();

// Clears Allegro's screen bitmap (graphics mode only).
void clear_graphics_screen();
// Clears the screen of the mode that is on, the cursor put at the top left
// (in graphics mode the cursor glyph taken for that mode).
void clear_screen_by_mode();
