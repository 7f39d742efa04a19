// The screen saver: started by the line editor after the idle time (when
// `screensaver_enabled_now` is set) and by the word `sc`. A fixed cascade of
// random tests picks one of ten outside demo programs or the built-in demo of
// growing and shrinking filled circles under a rotating palette.
#pragma once

#include <allegro.h>

extern int sc_smooth_duration;  // ms per drawing step of the built-in demo
extern int abs_flickermode;     // 1 when this run's palette rotation flickers

// The cascade: 0 for the built-in demo, else the slot 1..10. `draw` gives
// the next random number (rand()).
int choose_saver_slot(int (*draw)());
// One rotation step of the saver's palette: every colour moves up one
// index, the top one wraps to 0; in flicker mode an entry now and then gets
// random components instead.
void rotate_saver_palette(RGB* p, bool flicker, int (*draw)());
// The bands rebuilt between two rotation cycles (draws as updateapalette).
void update_saver_palette(RGB* p, bool flicker, int (*draw)());
void updateapalette();

void RIDEREVURsc();
void activesc();
void latentsc();
