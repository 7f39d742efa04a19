// Allegro 4 on X11. Graphics mode is an X window titled "TARNEL88" at 8 bits;
// full screen is only the fallback. No Allegro configuration file is read and
// text is U_ASCII. The palette is kept as the words wrote it (components up
// to 255) and handed to Allegro masked to 6 bits. In graphics mode the keys of
// the window and the bytes of stdin feed one key queue.
#pragma once

#include <cstdint>

namespace host {

// Starts Allegro with its keyboard, mouse and timer. False on failure
// (nothing is left installed then).
bool gl_install();
// Shuts Allegro down and closes the window; keys typed into the window and
// not read yet move to the console's key queue first.
void gl_shutdown();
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
int gl_readkey();       // waits (sleeping) for the next key
int gl_key_shifts();    // Allegro's key_shifts
void gl_clear_keybuf();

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

}  // namespace host
