// The picture routines on memory bitmaps, without a display: the copy into
// the modeller's work bitmap clipped to its size, and the texture loader,
// which frees the old texture and finds nothing to load in text mode.
#include <gtest/gtest.h>

#include <allegro.h>
#include <errno.h>

#include <cstdlib>

#include "core/stacks.h"
#include "modeller/ui/game_view.h"
#include "platform/picture_routines.h"

namespace {

class PictureRoutines : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(install_allegro(SYSTEM_NONE, &errno, atexit), 0);
    set_color_depth(8);
    saved_wuzzbuf = wuzzbuf;
    saved_texture = texture;
  }
  void TearDown() override {
    if (wuzzbuf) destroy_bitmap(wuzzbuf);
    wuzzbuf = saved_wuzzbuf;
    texture = saved_texture;
    while (morenow > 0) pop_text();
  }
  // A w x h bitmap whose pixel (x, y) is 1 + x + 10 y.
  static BITMAP* numbered(int w, int h) {
    BITMAP* b = create_bitmap(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) putpixel(b, x, y, 1 + x + 10 * y);
    return b;
  }
  BITMAP* saved_wuzzbuf = nullptr;
  BITMAP* saved_texture = nullptr;
};

TEST_F(PictureRoutines, BmptowuzCopiesOnlyWhatFitsTheWorkBitmap) {
  const struct { int w, h; } sizes[] = {{6, 2}, {2, 5}, {4, 3}, {9, 9}};
  for (const auto& s : sizes) {
    wuzzbuf = create_bitmap(4, 3);
    clear_to_color(wuzzbuf, 200);
    BITMAP* src = numbered(s.w, s.h);
    bmptowuz(src);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 4; ++x) {
        const int want = (x < s.w && y < s.h) ? 1 + x + 10 * y : 200;
        EXPECT_EQ(getpixel(wuzzbuf, x, y), want) << s.w << "x" << s.h << " at " << x << "," << y;
      }
    destroy_bitmap(src);
    destroy_bitmap(wuzzbuf);
    wuzzbuf = nullptr;
  }
  // Without a work bitmap nothing happens.
  BITMAP* src = numbered(2, 2);
  bmptowuz(src);
  destroy_bitmap(src);
}

TEST_F(PictureRoutines, WanttorioInTextModeFreesTheOldTextureAndLeavesNone) {
  texture = create_bitmap(8, 8);
  wanttorio();  // an empty stack: nothing happens
  EXPECT_NE(texture, nullptr);
  ASSERT_TRUE(produce2mainstk("tex"));
  wanttorio();
  EXPECT_EQ(morenow, 0);
  EXPECT_EQ(texture, nullptr);
}

}  // namespace
