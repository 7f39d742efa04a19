// The flash words. Each takes NAME (cut to 250 characters, ".BMP" added,
// found through the path map), loads the picture with its palette into
// the_palette, sets that palette and copies the picture to the screen, then
// waits. A picture that cannot be read shows nothing; one line on stderr
// names it. After a failed mode set nothing is drawn and nothing waited.
#include "platform/flash_words.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include <allegro.h>

#include "core/console.h"
#include "core/screen_modes.h"
#include "core/stacks.h"
#include "core/word_registry.h"
#include "host/allegro_glue.h"
#include "host/dos_clock.h"
#include "platform/palettes.h"
#include "platform/picture_routines.h"
#include "platform/word_support.h"

namespace {

// Whole seconds of the process clock (91 counts a second).
int64_t whole_seconds() { return host::times() / 91; }

bool top_is_empty() { return morenow >= 1 && top()[0] == 0; }

// Waits until secs whole seconds have gone by. With keys, a key ends the
// wait early, and a key waiting at its end is read and dropped.
void wait_seconds(int64_t secs, bool keys) {
  const int64_t start = whole_seconds();
  while (whole_seconds() - start < secs) {
    if (keys && host::gl_keypressed()) break;
    host::delay(10);
  }
  if (keys && host::gl_keypressed()) host::gl_readkey();
}

// Copies the whole picture with its top-left corner at (x, y), 0-based.
// The clip is done here in 64 bits: Allegro adds the size to the corner.
void show_at(BITMAP* pic, int64_t x, int64_t y) {
  BITMAP* scr = graphics_screen();
  if (!scr) return;
  int64_t sx = 0, sy = 0, w = pic->w, h = pic->h;
  if (x < 0) {
    sx = -x;
    w += x;
    x = 0;
  }
  if (y < 0) {
    sy = -y;
    h += y;
    y = 0;
  }
  w = std::min<int64_t>(w, SCREEN_W - x);
  h = std::min<int64_t>(h, SCREEN_H - y);
  if (w <= 0 || h <= 0) return;
  blit(pic, scr, static_cast<int>(sx), static_cast<int>(sy), static_cast<int>(x),
       static_cast<int>(y), static_cast<int>(w), static_cast<int>(h));
}

// Loads the picture into the_palette, sets that palette and shows the
// picture: centred (each half truncated toward zero) or at the corner.
// False when it could not be read.
bool show_picture(const std::string& name, bool centred, int64_t x, int64_t y) {
  BITMAP* pic = load_picture(name, the_palette);
  if (!pic) {
    std::fprintf(stderr, "    PICTURE NOT READ: %s\n", name.c_str());
    std::fflush(stderr);
    return false;
  }
  set_live_palette(the_palette);
  if (centred) {
    x = (static_cast<int64_t>(SCREEN_W) - pic->w) / 2;
    y = (static_cast<int64_t>(SCREEN_H) - pic->h) / 2;
  }
  show_at(pic, x, y);
  destroy_bitmap(pic);
  return true;
}

bool graphics_if_text() {
  if (landscape_on == 0) vid();
  return graphics_screen() != nullptr;
}

// What xyflash, flashflash and rainbowflash share: the operands (y, x,
// then NAME, then secs; an empty NAME stops after x and y) and the picture
// at its 1-based corner. False when there is nothing to wait for.
bool corner_flash(int64_t* secs) {
  if (morenow < 4) return false;
  int32_t xy[2];
  pop_numbers(xy, 2);
  if (top_is_empty()) return false;
  const std::string name = pop_picture_name();
  *secs = fromstk();
  if (!graphics_if_text()) return false;
  return show_picture(name, false, static_cast<int64_t>(xy[0]) - 1,
                      static_cast<int64_t>(xy[1]) - 1);
}

// Runs step once a pass, pausing RESONANTDURATION microseconds after each,
// while fewer than secs whole seconds have gone by.
template <typename Step>
void palette_passes(int64_t secs, Step step) {
  const int64_t start = whole_seconds();
  while (whole_seconds() - start < secs) {
    get_live_palette(the_palette);
    step(the_palette);
    set_live_palette(the_palette);
    host::dos_usleep(RESONANTDURATION);
  }
}

}  // namespace

void RIDEREVURflash() {
  if (morenow < 1 || top_is_empty()) return;
  const std::string name = pop_picture_name();
  RIDEREVURgraph();
  if (graphics_screen() && show_picture(name, true, 0, 0)) wait_seconds(4, true);
  RIDEREVURtxt();
}

void RIDEREVURflashsec() {
  if (morenow < 2 || top_is_empty()) return;
  const std::string name = pop_picture_name();
  const int64_t secs = fromstk();
  if (!graphics_if_text()) return;
  if (show_picture(name, true, 0, 0)) wait_seconds(secs, true);
}

void RIDEREVURxyflash() {
  int64_t secs = 0;
  if (corner_flash(&secs)) wait_seconds(secs, false);
}

void RIDEREVURflashflash() {
  int64_t secs = 0;
  if (!corner_flash(&secs)) return;
  palette_passes(secs, [](RGB* p) {
    for (int i = 0; i < 256; ++i) {
      p[i].r = static_cast<unsigned char>(255 - p[i].r);
      p[i].g = static_cast<unsigned char>(255 - p[i].g);
      p[i].b = static_cast<unsigned char>(255 - p[i].b);
    }
  });
}

void RIDEREVURrainbowflash() {
  int64_t secs = 0;
  if (!corner_flash(&secs)) return;
  // The phase markers: the first one below 256 picks the pass's change.
  int marker[3] = {1, 1, 1};
  palette_passes(secs, [&marker](RGB* p) {
    if (marker[0] < 256) {
      for (int i = 0; i < 256; ++i) p[i] = RGB{0, 0, p[i].g, 0};
      marker[0] = 256;
    } else if (marker[1] < 256) {
      for (int i = 0; i < 256; ++i) p[i] = RGB{p[i].b, 0, 0, 0};
      marker[1] = 256;
    } else if (marker[2] < 256) {
      for (int i = 0; i < 256; ++i) p[i] = RGB{0, p[i].r, 0, 0};
      marker[2] = 256;
    } else {
      marker[0] = marker[1] = marker[2] = 1;
    }
  });
}

namespace {
const WordBinding bind_flash("flash", RIDEREVURflash);
const WordBinding bind_flashsec("flashsec", RIDEREVURflashsec);
const WordBinding bind_xyflash("xyflash", RIDEREVURxyflash);
const WordBinding bind_flashflash("flashflash", RIDEREVURflashflash);
const WordBinding bind_rainbowflash("rainbowflash", RIDEREVURrainbowflash);
}  // namespace
