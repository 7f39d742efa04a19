// The screen saver `sc` with its switches `activesc` and `latentsc`. The line
// editor starts it through its hook, set here when the program starts.
#include "platform/screen_saver.h"

#include <cstdlib>
#include <cstring>

#include "core/console.h"
#include "core/screen_modes.h"
#include "core/stand_ins.h"
#include "core/word_registry.h"
#include "host/conio.h"
#include "host/dos_clock.h"
#include "host/dos_commands.h"
#include "platform/palettes.h"
#include "platform/word_support.h"

int sc_smooth_duration = 1;
int abs_flickermode = 0;

// The tests run in order and the first success decides, so a later chance applies only to what the
// earlier ones let through: slot 6 takes 221 in 777 of the cases that reach it. Reordering them
// changes both the odds and the number of draws used.
int choose_saver_slot(int (*draw)()) {
  if (draw() % 88888 + 1 > 88882) return 1;
  if (draw() % 97565554 + 1 > 90000000) return 2;
  if (draw() % 1000000 + 1 <= 99999) return 3;
  if (draw() % 1000000 + 1 <= 99999) return 4;
  if (draw() % 1000000 + 1 <= 99999) return 5;
  if (draw() % 777 + 1 <= 221) return 6;
  if (draw() % 999999 + 1 > 777777) return 7;
  if (draw() % 1000 + 1 > 800) return 8;
  if (draw() % 1000 + 1 <= 333) return draw() % 1000 + 1 <= 500 ? 9 : 10;
  return 0;
}

void rotate_saver_palette(RGB* p, bool flicker, int (*draw)()) {
  const RGB kept = p[255];
  // Runs downwards so that p[c - 1] still holds its old colour when copied; upwards, entry 0 would
  // spread over the whole palette. Entry 255 is overwritten first, hence the kept copy.
  for (int c = 255; c >= 1; --c) {
    // One chance in 10000 per entry, so about one flicker in 39 rotations of 255 entries. The
    // colour that would have moved into c drops out of the cycle until the bands are rebuilt.
    if (flicker && draw() % 10000 == 49) {
      p[c].r = static_cast<unsigned char>(draw() % 255 + 1);
      p[c].g = static_cast<unsigned char>(draw() % 255 + 1);
      p[c].b = static_cast<unsigned char>(draw() % 255 + 1);
    } else {
      p[c] = p[c - 1];
    }
  }
  p[0] = kept;
}

void update_saver_palette(RGB* p, bool flicker, int (*draw)()) {
  // Rebuilt first, so both early returns below leave the plain bands.
  build_band_palette(p);
  if (flicker && draw() % 100 == 49) return;
  if (draw() % 100000000 == 29999) return;
  // g0 is 1..64, so green reaches at most 64 + 63 = 127 and fits a byte. Only the low 6 bits show:
  // with g0 = 40, green climbs to 63 at t = 23 and shows as 0 at t = 24.
  const int g0 = draw() % 64 + 1;
  for (int t = 0; t < 64; ++t) {
    p[64 + t].r = static_cast<unsigned char>(63 - t);
    p[64 + t].g = static_cast<unsigned char>((g0 + t) & 0xFF);
  }
}

namespace {

int draw_rand() { return std::rand(); }

// A test-only setting: TARNEL88_SAVER_SLOT=0..10 forces the cascade's
// outcome (0 the built-in demo). -1 when unset or not a slot number.
int forced_slot() {
  const char* s = std::getenv("TARNEL88_SAVER_SLOT");
  if (!s || !*s) return -1;
  char* end = nullptr;
  long v = std::strtol(s, &end, 10);
  // Trailing characters void the setting, so "7x" gives -1. Slot 0 is a real outcome, which is why
  // the caller tests for below 0.
  if (*end != 0 || v < 0 || v > 10) return -1;
  return static_cast<int>(v);
}

bool key_waiting() {
  cupdate();
  return xkbhit() != 0;
}

void step_pause() { host::delay(sc_smooth_duration); }

// One run of 255 circles, c counting 255 down to 1; false when a key ended it.
template <typename Circle>
bool run_of_circles(BITMAP* bmp, bool pause, Circle circle) {
  for (int c = 255; c >= 1; --c) {
    if (key_waiting()) return false;
    // Left unset here: the callback has to assign all four on each call.
    int x, y, r, colour;
    circle(c, x, y, r, colour);
    circlefill(bmp, x, y, r, colour);
    if (pause) step_pause();
  }
  return true;
}

bool circle_stage(BITMAP* bmp, int W, int H) {
  for (int sweep = 0; sweep < 20; ++sweep) {
    // These divide the screen size below, so no range may include 0: d is 2..9, e 2..10, f 1..10,
    // g 3..7. f = 1 puts the centre at x = W, just past the right edge.
    int d = draw_rand() % 8 + 2, e = draw_rand() % 9 + 2, f = draw_rand() % 10 + 1,
        g = draw_rand() % 5 + 3;
    auto redraw = [&] {
      d = draw_rand() % 8 + 2;
      e = draw_rand() % 9 + 2;
      f = draw_rand() % 10 + 1;
      g = draw_rand() % 5 + 3;
    };
    if (draw_rand() % 1000 + 1 <= 333) {
      redraw();
      if (!run_of_circles(bmp, true, [&](int c, int& x, int& y, int& r, int& colour) {
            int r1 = draw_rand(), r2 = draw_rand();
            x = W / (r2 % 9 + 1);
            y = H / e;
            r = r1 % 255 + 1;
            colour = c;
          }))
        return false;
      redraw();
      if (!run_of_circles(bmp, false, [&](int c, int& x, int& y, int& r, int& colour) {
            int r1 = draw_rand(), r2 = draw_rand();
            x = W / f;
            y = H / (r2 % 9 + 1);
            r = c;
            colour = r1 % 255 + 1;
          }))
        return false;
    } else {
      // The centre stays put while radius and colour fall together from 255 to 1. Each smaller
      // circle covers the inside of the one before, leaving rings whose colour number is their
      // radius. Rotation copies entry c - 1 into c, so the colours then travel outwards.
      if (!run_of_circles(bmp, true, [&](int c, int& x, int& y, int& r, int& colour) {
            x = W / d;
            y = H / e;
            r = colour = c;
          }))
        return false;
      if (!run_of_circles(bmp, true, [&](int c, int& x, int& y, int& r, int& colour) {
            x = W / f;
            y = H / g;
            r = colour = c;
          }))
        return false;
    }
  }
  return true;
}

// Six sweeps of 255 draw up to 1530 circles on at most 64 different centres, as both divisors are
// 1..8.
bool dot_stage(BITMAP* bmp, int W, int H) {
  for (int sweep = 0; sweep < 6; ++sweep)
    if (!run_of_circles(bmp, true, [&](int c, int& x, int& y, int& r, int& colour) {
          int r1 = draw_rand(), r2 = draw_rand();
          x = W / (r2 % 8 + 1) + 1;
          y = H / (r1 % 8 + 1) + 1;
          r = colour = c;
        }))
      return false;
  return true;
}

// The built-in demo, until a key is pressed (the key is left waiting).
void builtin_demo() {
  abs_flickermode = draw_rand() % 10000 + 1 > 7777 ? 1 : 0;
  RIDEREVURgraph();
  BITMAP* bmp = graphics_screen();
  // No mode could be set: straight to the end.
  if (!bmp) return;
  const int W = SCREEN_W, H = SCREEN_H;
  build_band_palette(a_palette5);
  set_live_palette(a_palette5);
  for (;;) {
    if (key_waiting()) return;
    step_pause();
    bool go_on =
        draw_rand() % 300000 + 1 <= 200000 ? circle_stage(bmp, W, H) : dot_stage(bmp, W, H);
    if (!go_on) return;
    // Without flicker, 999 steps are three full turns of 256 and 231 places more, so the bands end
    // away from where they began.
    for (int step = 0; step < 999; ++step) {
      if (key_waiting()) return;
      rotate_saver_palette(a_palette5, abs_flickermode != 0, draw_rand);
      set_live_palette(a_palette5);
      step_pause();
    }
    // Changes only the stored palette: the next stage is still drawn under the last rotated one,
    // and the new bands first show, already one step on, in the next rotation loop.
    updateapalette();
  }
}

void credits() {
  dos_puts("\n\n\nSC is a hopefully mind-activating screensaver for VOLK programmers");
  dos_puts("You can just write onwards on what you were writing on...");
  dos_puts("The circle demo and the outside demos grew from the example programs");
  dos_puts("that come with the graphics library, written by its authors and");
  dos_puts("contributors, who are named in the library's own documentation.");
  dos_puts("SCDEMO2.BAT to SCDEMO5.BAT in \\KELDO\\KELDOVAN name further sources.");
  dos_puts("Automated activation can (for games usually should be) switched off");
  dos_puts("by calling the word LATENTSC, whereas ACTIVESC re-activates.\n");
  dos_puts("        -- the TARNEL88 developers\n");
}

}  // namespace

void updateapalette() { update_saver_palette(a_palette5, abs_flickermode != 0, draw_rand); }

void RIDEREVURsc() {
  if (key_waiting()) return;
  const int saved = screensaver_enabled_now;
  // Off for the length of the run; the value in saved goes back once text mode is restored.
  screensaver_enabled_now = 0;
  sc_smooth_duration = draw_rand() % 110 + 1;

  int slot = forced_slot();
  if (slot < 0) slot = choose_saver_slot(draw_rand);
  if (slot > 0) {
    RIDEREVURtxt();
    host::dos_system(kStandIns.demo_slots[slot], host::Missing::Silent);
  } else {
    builtin_demo();
  }

  host::con_flush();
  host::delay(333);
  RIDEREVURtxt_force();
  screensaver_enabled_now = saved;
  // Depends on the switch as it was before the run: after latentsc, the word sc skips the colours,
  // the clearing and the one-in-eight credits.
  if (saved) {
    host::textcolor(TEXTCOLOR);
    host::textbackground(TEXTBACKGROUND);
    host::clrscr();
    if (draw_rand() % 8 == 1) credits();
  }
}

void activesc() { screensaver_enabled_now = -1; }
void latentsc() { screensaver_enabled_now = 0; }

namespace {
const WordBinding bind_sc("sc", RIDEREVURsc);
const WordBinding bind_activesc("activesc", activesc);
const WordBinding bind_latentsc("latentsc", latentsc);

// The line editor starts the saver through its hook.
struct InstallSaver {
  InstallSaver() { screensaver_hook = RIDEREVURsc; }
} install_saver;
}  // namespace
