/*
 * Checks the busy pointer's switching on and off, then the drawing of pointer pictures. The
 * switching tests mostly use hooks that record timer and sprite calls in order, so no Allegro
 * driver is needed; the last test starts Allegro without a system driver and reads pixels back
 * from bitmaps. `waiting`, `ok_timer` and `wait_counter` are globals that outlive a test, so each
 * test sets them up through its own calls or by hand.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include "mesh_test_support.h"
#include "modeller/mesh/mouse_pointers.h"

using mesh_test::RecordingHooks;
using Events = std::vector<std::string>;

TEST(MeshBusyPointer, OnAndOffWithTheTimer) {
  RecordingHooks hooks;
  BITMAP* own = reinterpret_cast<BITMAP*>(&hooks);  // only compared
  balletfeet_pointer = own;
  waiting_call();
  EXPECT_EQ(waiting, 1);
  EXPECT_EQ(ok_timer, 1);
  EXPECT_EQ(hooks.rec.timer_period, 149147);
  waiting_done();
  EXPECT_EQ(waiting, 0);
  // The timer is removed before the normal pointer is put back, and that last sprite is the one
  // held in `balletfeet_pointer`.
  EXPECT_EQ(hooks.rec.events,
            (Events{"install_timer", "set_sprite", "remove_timer", "set_sprite"}));
  EXPECT_EQ(hooks.rec.sprites.back(), own);
  // The pointer holds the address of the local `hooks`, so it must not outlive this test.
  balletfeet_pointer = nullptr;
}

TEST(MeshBusyPointer, CallsAreNotCounted) {
  RecordingHooks hooks;
  waiting_call();
  waiting_call();  // installs again
  waiting_done();  // the first done switches it off
  EXPECT_EQ(waiting, 0);
  hooks.rec.events.clear();
  waiting_done();  // nothing left to remove
  // With the timer already gone, a further call still sets the sprite but does not remove
  // anything.
  EXPECT_EQ(hooks.rec.events, Events{"set_sprite"});
}

TEST(MeshBusyPointer, WithoutATimerTheStandardArrowShowsAndNothingIsRemoved) {
  RecordingHooks hooks;
  hooks.rec.timer_install_result = -1;
  waiting_call();
  // A failed install leaves `ok_timer` at 0 while `waiting` still becomes 1. `waiting_done` then
  // has no timer to remove, so the events hold no "remove_timer".
  EXPECT_EQ(ok_timer, 0);
  EXPECT_EQ(waiting, 1);
  ASSERT_EQ(hooks.rec.sprites.size(), 1u);
  EXPECT_EQ(hooks.rec.sprites[0], resize_pointer_v);
  waiting_done();
  EXPECT_EQ(hooks.rec.events, (Events{"install_timer", "set_sprite", "set_sprite"}));
}

TEST(MeshBusyPointer, TheTimerCallbackOnlyCounts) {
  // The counter is global, so it is set to a known start; it then cycles through four values,
  // going from 3 back to 0.
  wait_counter = 0;
  std::vector<int> steps;
  for (int i = 0; i < 6; i++) {
    wait_proc();
    steps.push_back(wait_counter);
  }
  EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 0, 1, 2}));
}

TEST(MeshBusyPointer, DefaultsAreSafeWithoutAllegro) {
  // Allegro is not running: the install fails, nothing is touched.
  waiting_call();
  EXPECT_EQ(ok_timer, 0);
  waiting_done();
  EXPECT_EQ(waiting, 0);
}

TEST(MeshPointerPicture, DrawnFromTheCharacterPicture) {
  ASSERT_EQ(install_allegro(SYSTEM_NONE, &errno, atexit), 0);
  set_color_depth(8);
  // At 8 bits `makecol` looks for the nearest palette entry, so depth and palette must be set
  // before any colour is made.
  select_palette(default_palette);
  BITMAP* pointer = create_pointer(balletfeet_pointer_data, 10, 16, 0);
  ASSERT_NE(pointer, nullptr);
  EXPECT_EQ(pointer->w, 10);
  EXPECT_EQ(pointer->h, 16);
  EXPECT_EQ(bitmap_color_depth(pointer), 8);
  const int white = makecol(255, 255, 255);
  const int black = makecol(0, 0, 0);
  const int clear = bitmap_mask_color(pointer);
  // If both colours fell on one palette entry, the pixel comparisons below could not tell outline
  // from filling.
  ASSERT_NE(white, black);
  // Row 6 is "x......x": black, six white, black, two transparent.
  std::vector<int> row;
  for (int x = 0; x < 10; x++) row.push_back(getpixel(pointer, x, 6));
  EXPECT_EQ(row, (std::vector<int>{black, white, white, white, white, white, white, black, clear,
                                   clear}));
  // Kind 2 mirrors left to right; kind 1 reads the picture column by column.
  BITMAP* mirrored = create_pointer("x. ", 3, 1, 2);
  // 'x' is black, '.' white and a space the mask colour, so "x. " reads backwards as clear, white,
  // black.
  EXPECT_EQ((std::vector<int>{getpixel(mirrored, 0, 0), getpixel(mirrored, 1, 0),
                              getpixel(mirrored, 2, 0)}),
            (std::vector<int>{clear, white, black}));
  BITMAP* columns = create_pointer("x..x", 2, 2, 1);
  EXPECT_EQ((std::vector<int>{getpixel(columns, 0, 0), getpixel(columns, 0, 1),
                              getpixel(columns, 1, 0), getpixel(columns, 1, 1)}),
            (std::vector<int>{black, white, white, black}));
  destroy_bitmap(pointer);
  destroy_bitmap(mirrored);
  destroy_bitmap(columns);
  // Shuts Allegro down again, since the test that expects a failing timer install depends on it
  // not running.
  allegro_exit();
}
