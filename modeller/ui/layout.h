// The modeller's layout and set-up: the screen and pane sizes from
// "triangle.ini", the bitmaps and datafile made once, and the viewport of the
// 3D view (modeller_startup.cpp, ini_layout.cpp).
#pragma once

#include <allegro.h>

extern int SCREENWIDE, SCREENHIGH;
extern int VIEWS_WIDTH, VIEWS_HEIGHT;
extern int bigactualsales;  // 0: four panes; -1: the 3D view full screen
extern int firstwuzzbuf;
extern BITMAP* wuzzbuf;
extern BITMAP* virtualworlds;
extern BITMAP* xybmp;
extern BITMAP* zybmp;
extern BITMAP* xzbmp;
extern DATAFILE* allegrodata;
extern BITMAP* notribmp;
extern BITMAP* threenotribmp;
extern BITMAP* threetribmp;
extern BITMAP* waitmouse;
extern BITMAP* wm[4];
extern RGB_MAP rgb_table;
extern COLOR_MAP light_table;
extern DIALOG_PLAYER* editor_player;

// The first line of "triangle.ini": W at its start, H after the first 'x'
// (leading blanks and a sign allowed, each number ends at its first
// non-digit). False when the line has no 'x' or either number lies outside
// 64..4096; *w and *h are then the defaults.
bool parse_ini_line(const char* line, int* w, int* h);
// Reads "triangle.ini" (or the name given) and applies its layout: 1 when the
// file was read, 0 when it could not be opened (the defaults are applied).
int read_ini_file(const char* name);
// Writes "%dx%d" of SCREENWIDE, SCREENHIGH; 1 on success.
int write_ini_file(const char* name);
// Sets SCREENWIDE/SCREENHIGH, the pane size and every item's place.
void set_dialog_view_sizes(int w, int h);

// True while the set-up made by fgraph exists and graphics mode is on with
// it (the mesh, the selection array, the bitmaps and the datafile).
bool modeller_ready();
// The first-time set-up of fgraph. False when graphics mode could not be had
// (its message is printed) and nothing else was done.
bool modeller_setup();
// Makes sure the set-up exists before a modeller entry; false when it could
// not be made.
bool ensure_modeller();
// The second set-up path of the "@" word: graphics mode by the graph word's
// mode switch (without its screen copy), then the set-up without a mode
// change of its own, colour tables or `init`, one dialog pass, the screen
// cleared and the blue palette. False when the mode could not be set (its
// message is printed; nothing else changes).
bool anainit1();
// The modeller's hooks of the mesh core: alert, text mode and refreshes.
void install_modeller_hooks();
// Sets the projection viewport of the 3D view for the current screen mode.
void set_modeller_viewport();
// The viewport as set: (0, 0, W, H) full screen, else (0, 0, V, V).
extern int modeller_viewport[4];
