/*
 * Draws pointer bitmaps from character pictures and switches the mouse between its idle and busy
 * look. waiting_call and waiting_done bracket a long operation and share ok_timer and waiting.
 * Their timer and sprite requests go through pointer_driver, whose entries may be null, and the
 * timer callback does nothing but advance wait_counter.
 */
#include "modeller/mesh/mouse_pointers.h"

#include <allegro.h>

// clang-format off
const char balletfeet_pointer_data[161] =
    "x.x       "
    "x.x       "
    "x..       "
    "x..x      "
    "x...      "
    "x....x    "
    "x......x  "
    "x......x  "
    "x.....x   "
    "x...x     "
    "x...x     "
    "x...x     "
    "x...x     "
    "x...x     "
    "x...x     "
    "x...x     ";
// clang-format on

BITMAP* balletfeet_pointer = nullptr;
BITMAP* resize_pointer_v = nullptr;
BITMAP* resize_pointer_h = nullptr;
BITMAP* resize_pointer_d2 = nullptr;

std::atomic<int> wait_counter{0};
int waiting = 0;
int ok_timer = 0;

namespace {

// Allegro with a real system driver (SYSTEM_NONE has no timer).
bool allegro_running() { return system_driver && system_driver->id != SYSTEM_NONE; }

int allegro_install_timer(void (*proc)(), long period) {
  if (!allegro_running()) return -1;
  return install_int_ex(proc, period);
}

void allegro_remove_timer(void (*proc)()) {
  if (allegro_running()) remove_int(proc);
}

// Asks only for a system driver, unlike the timer calls, so it also runs under SYSTEM_NONE.
void allegro_set_sprite(BITMAP* sprite) {
  if (system_driver) set_mouse_sprite(sprite);
}

constexpr PointerDriver kAllegroPointerDriver{allegro_install_timer, allegro_remove_timer,
                                              allegro_set_sprite};

}  // namespace

PointerDriver pointer_driver = kAllegroPointerDriver;
PointerDriver default_pointer_driver() { return kAllegroPointerDriver; }

static void show_sprite(BITMAP* sprite) {
  if (pointer_driver.set_sprite) pointer_driver.set_sprite(sprite);
}

BITMAP* create_pointer(const char* picture, int w, int h, int kind) {
  if (!picture || w <= 0 || h <= 0) return nullptr;
  BITMAP* bmp = create_bitmap_ex(8, w, h);
  if (!bmp) return nullptr;
  const int white = makecol(255, 255, 255);
  const int black = makecol(0, 0, 0);
  const int mask = bitmap_mask_color(screen ? screen : bmp);
  // With w = 10 and h = 16, the pixel (3, 2) reads character 23 for kind 0, 50 for kind 1 and 26
  // for kind 2. The picture must hold at least w * h characters.
  for (int x = 0; x < w; x++) {
    for (int y = 0; y < h; y++) {
      char c;
      if (kind == 1)
        c = picture[h * x + y];
      else if (kind == 2)
        c = picture[w * y + (w - 1 - x)];
      else
        c = picture[w * y + x];
      putpixel(bmp, x, y, c == '.' ? white : c == 'x' ? black : mask);
    }
  }
  return bmp;
}

void waiting_call() {
  ok_timer = 0;
  if (!pointer_driver.install_timer ||
      pointer_driver.install_timer(wait_proc, kBusyTimerPeriod) != 0) {
    show_sprite(resize_pointer_v);
  } else {
    ok_timer = 1;
    // The timer thread only counts; the busy picture is shown from here.
    show_sprite(resize_pointer_d2);
  }
  waiting = 1;
}

void waiting_done() {
  // ok_timer is cleared with the removal, so a repeated call leaves the timer alone and only shows
  // the idle pointer again.
  if (ok_timer) {
    if (pointer_driver.remove_timer) pointer_driver.remove_timer(wait_proc);
    ok_timer = 0;
  }
  show_sprite(balletfeet_pointer);
  waiting = 0;
}

void wait_proc() {
  // A separate load and store are enough, without an atomic increment, because nothing else writes
  // the counter.
  int c = wait_counter.load(std::memory_order_relaxed);
  wait_counter.store((c + 1) % 4, std::memory_order_relaxed);
}

void wait_proc_end() {}
