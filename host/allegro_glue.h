// Allegro 4 on X11. Graphics mode is an X window titled "TARNEL88" at 8 bits;
// full screen is only the fallback. No Allegro configuration file is read and
// text is U_ASCII. The palette is kept as the words wrote it (components up
// to 255) and handed to Allegro masked to 6 bits. In graphics mode the keys of
// the window and the bytes of stdin feed one key queue.
#pragma once

#include <cstdint>

struct BITMAP;

namespace host {

// Starts Allegro with its keyboard, mouse and timer. False on failure
// (nothing is left installed then).
bool gl_install();
// Shuts Allegro down and closes the window; keys typed into the window and
// not read yet move to the console's key queue first.
void gl_shutdown();
// Called before the screen is closed or set anew (gl_shutdown and the mode
// sets) while one exists, so that nothing that draws on it outlives it.
extern void (*gl_before_screen_change)();
bool gl_installed();

// Sets the 8-bit mode at w x h: windowed first, then full screen. Every mode
// entry resets the stored palette to Allegro's default palette.
bool gl_set_mode(int w, int h);
// The small safe mode: windowed at w x h, then GFX_SAFE.
bool gl_set_safe_mode(int w, int h);
bool gl_has_screen();

// Keys: one queue fed by the window and by stdin. Values are Allegro's
// (scan code * 256 + character).
int gl_keypressed();
// As gl_keypressed, but the end of stdin is no key (checks that only take
// what is already typed).
int gl_keypressed_typed();
int gl_readkey();     // waits (sleeping) for the next key
int gl_key_shifts();  // Allegro's key_shifts
void gl_clear_keybuf();

// The Allegro scan code of the key that types a byte from stdin on a PC
// keyboard: a shifted sign gives its key, a control byte (1..26) its letter,
// CR and LF Enter, 127 Del; 0 for a byte no key types.
int allegro_scan_of_byte(int c);
// The Allegro scan code of a PC extended key (a DOS 0 byte followed by the
// PC scan code): arrows, Home, End, PgUp, PgDn, Ins, Del, F1 to F12; 0 for
// any other.
int allegro_scan_of_pc_scan(int scan);

// The stored palette: 256 entries of r, g, b as the words wrote them.
struct StoredRGB {
  uint8_t r, g, b;
};
extern StoredRGB gl_stored_palette[256];
// Stores a palette and shows it (masked to 6 bits).
void gl_set_palette(const StoredRGB* pal);
void gl_get_palette(StoredRGB* pal);
// Resets the stored palette to Allegro's default one (as a mode set does).
void gl_reset_palette();

// Mouse mickeys from differences of the pointer position (one place for
// every user: Allegro's own warps the X pointer).
void gl_mickeys(int* dx, int* dy);

// A mode at w x h in the given colour depth (the modeller's start): windowed
// first, then full screen; resets the stored palette as every mode entry does.
bool gl_set_mode_depth(int w, int h, int depth);
// The desktop's colour depth as the system driver reports it (0: unknown).
int gl_desktop_color_depth();

// The mouse as Allegro sees it; 0 without a mouse driver.
int gl_mouse_x();
int gl_mouse_y();
int gl_mouse_b();
// Shows the mouse pointer on the screen bitmap, or hides it.
void gl_show_mouse(bool on);
// True while the pointer is shown on a bitmap.
bool gl_mouse_shown();

}  // namespace host
