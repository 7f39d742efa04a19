// The 3D view on memory bitmaps, without a display: projection, shading,
// the depth sort, the polygon types' fallback, the clamps of non-finite and
// huge corners, the full-screen pixel effects, the spins and the pose
// operations.
#include <gtest/gtest.h>

#include <allegro.h>
#include <errno.h>

#include <cmath>
#include <cstdlib>
#include <deque>
#include <limits>
#include <vector>

#include "modeller/mesh/mesh_globals.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/ui/game_view.h"
#include "platform/palettes.h"

namespace {

constexpr int kSide = 200;

// Allegro without a display, 8-bit memory bitmaps, a 200 x 200 projection
// viewport, the view's options at their start values and a live mesh.
class GameView : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(install_allegro(SYSTEM_NONE, &errno, atexit), 0);
    set_color_depth(8);
    set_projection_viewport(0, 0, kSide, kSide);
    bmp = create_bitmap(kSide, kSide);
    ASSERT_NE(bmp, nullptr);
    clear_to_color(bmp, 0);
    saved_bottom = ShadingPaletteBottom;
    saved_top = ShadingPaletteTop;
    ShadingPaletteBottom = 64;
    ShadingPaletteTop = 95;
    highcontrast = -1;
    colorizingway = 2;
    riorunthis = 0;
    texture = nullptr;
    show3daxes = 0;
    bigactualsales = 0;
    light_pos[0] = 800;
    light_pos[1] = -800;
    light_pos[2] = -800;
    ananow = new_mesh(100, 100, 100, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 1);
    ASSERT_NE(ananow, nullptr);
  }
  void TearDown() override {
    delete_mesh(ananow);
    ananow = nullptr;
    destroy_bitmap(bmp);
    ShadingPaletteBottom = saved_bottom;
    ShadingPaletteTop = saved_top;
    riorunthis = 0;
    colorizingway = 2;
    texture = nullptr;
    show3daxes = -1;
    bigactualsales = -1;
    allegro_exit();
  }
  // Puts the light straight in front of a triangle lying at depth z, so
  // that a triangle facing it has d = 1.
  void light_facing(float cx, float cy, float z, float toward) {
    light_pos[0] = cx;
    light_pos[1] = cy;
    light_pos[2] = z + toward;
  }

  BITMAP* bmp = nullptr;
  int saved_bottom = 0, saved_top = 0;
};

MeshVertex corner(float x, float y, float z) { return {x, y, z, 0}; }

TEST_F(GameView, ProjectionAppliesThePoseAndThePerspective) {
  new_vertex(ananow, 40, -20, 0, 7);
  new_vertex(ananow, 0, 0, 400, 0);
  new_triangle(ananow, 0, 1, 0, 0);
  // Viewport 200 wide: scale 100 and offset 100 on both axes.
  updategamesituation(ananow);
  const MeshVertex* v = ananow->view_vertices;
  EXPECT_FLOAT_EQ(v[0].x, 40.0f / 400 * 100 + 100);
  EXPECT_FLOAT_EQ(v[0].y, -20.0f / 400 * 100 + 100);
  EXPECT_FLOAT_EQ(v[0].z, 400.0f);
  EXPECT_EQ(v[0].flags, 7);
  EXPECT_FLOAT_EQ(v[1].z, 800.0f);
  EXPECT_EQ(ananow->view_triangles[0].vertex_array, ananow->view_vertices);
  EXPECT_EQ(ananow->view_triangles[0].ib, 1);

  // Scale first, then a quarter turn about z (64 of 256), then the move.
  ananow->scale = 2;
  ananow->rz = 64;
  ananow->x = 10;
  updategamesituation(ananow);
  // (40, -20) doubled is (80, -40); Allegro's quarter turn about z takes
  // (x, y) to (y, -x): (-40, -80); moved by 10 in x.
  const float px = (v[0].x - 100) * 400 / 100;
  const float py = (v[0].y - 100) * 400 / 100;
  EXPECT_NEAR(px, -30, 1e-3);
  EXPECT_NEAR(py, -80, 1e-3);
}

TEST_F(GameView, ShadingRulesOverTheRange) {
  struct Case {
    int highcontrast;
    float d;
    int colour;
  };
  const Case cases[] = {
      {-1, 1.0f, 94}, {-1, 0.0f, 79}, {-1, -1.0f, 64}, {-1, 0.5f, 86}, {0, 0.0f, 79},
      {0, 1.0f, 95},  {0, -1.0f, 95}, {0, 0.5f, 83},   {-1, NAN, 64},  {0, INFINITY, 64},
  };
  for (const Case& c : cases) {
    highcontrast = c.highcontrast;
    EXPECT_EQ(game_view_shade(c.d), c.colour) << c.highcontrast << " " << c.d;
  }
  // A range whose bottom is not below its top always gives the bottom.
  ShadingPaletteBottom = 120;
  ShadingPaletteTop = 100;
  for (float d : {-1.0f, 0.0f, 1.0f}) {
    highcontrast = -1;
    EXPECT_EQ(game_view_shade(d), 120);
    highcontrast = 0;
    EXPECT_EQ(game_view_shade(d), 120);
  }
}

TEST_F(GameView, TriangleFilledWithItsShadeAtItsCentre) {
  struct Case {
    int highcontrast;
    int colorizingway;
    bool facing;  // facing the light, else facing away
    int centre;
  };
  const Case cases[] = {
      {-1, 2, true, 94}, {-1, 2, false, 64}, {0, 2, true, 95},
      {0, 2, false, 95}, {-1, 1, true, 93},  // flat fills with the first corner: c - 1
  };
  for (const Case& c : cases) {
    clear_to_color(bmp, 0);
    highcontrast = c.highcontrast;
    colorizingway = c.colorizingway;
    MeshVertex P = corner(40, 40, 400), Q = corner(160, 40, 400), R = corner(40, 160, 400);
    // (Q - P) x (R - P) points along +z: the light beyond the triangle
    // faces it.
    light_facing(80, 80, 400, c.facing ? 500.0f : -500.0f);
    foursome(bmp, &P, &Q, &R);
    EXPECT_EQ(getpixel(bmp, 80, 80), c.centre)
        << c.highcontrast << " " << c.colorizingway << " " << c.facing;
    EXPECT_EQ(getpixel(bmp, 150, 150), 0);
  }
}

TEST_F(GameView, MissingTextureOrTablesDrawFlat) {
  BITMAP* tex = create_bitmap(32, 32);
  ASSERT_NE(tex, nullptr);
  clear_to_color(tex, 200);
  COLOR_MAP* saved_map = color_map;
  color_map = nullptr;
  struct Case {
    int type;
    BITMAP* texture;
    int centre;
  };
  const Case cases[] = {
      {POLYTYPE_ATEX, nullptr, 94},  // textured without a texture
      {POLYTYPE_PTEX_MASK, nullptr, 94},
      {POLYTYPE_ATEX, tex, 200},       // with one: the texture shows
      {POLYTYPE_ATEX_LIT, tex, 94},    // lit without a light table
      {POLYTYPE_PTEX_TRANS, tex, 94},  // translucent without one
      {99, nullptr, 94},               // no such type
      {-3, tex, 94},
  };
  for (const Case& c : cases) {
    clear_to_color(bmp, 0);
    riorunthis = c.type;
    texture = c.texture;
    MeshVertex P = corner(40, 40, 400), Q = corner(160, 40, 400), R = corner(40, 160, 400);
    light_facing(80, 80, 400, 500);
    foursome(bmp, &P, &Q, &R);
    EXPECT_EQ(getpixel(bmp, 80, 80), c.centre) << c.type;
  }
  // A texture whose sides are not powers of two is not used either.
  BITMAP* odd = create_bitmap(30, 32);
  clear_to_color(odd, 200);
  riorunthis = POLYTYPE_ATEX;
  texture = odd;
  clear_to_color(bmp, 0);
  MeshVertex P = corner(40, 40, 400), Q = corner(160, 40, 400), R = corner(40, 160, 400);
  foursome(bmp, &P, &Q, &R);
  EXPECT_EQ(getpixel(bmp, 80, 80), 94);
  color_map = saved_map;
  texture = nullptr;
  destroy_bitmap(odd);
  destroy_bitmap(tex);
}

TEST_F(GameView, NonFiniteCornersSkipAndHugeCornersClamp) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  light_facing(80, 80, 400, 500);
  for (const MeshVertex bad : {corner(inf, 40, 400), corner(40, nan, 400), corner(40, 40, -inf)}) {
    clear_to_color(bmp, 0);
    MeshVertex Q = corner(160, 40, 400), R = corner(40, 160, 400);
    foursome(bmp, &bad, &Q, &R);
    for (int y = 0; y < kSide; y += 5)
      for (int x = 0; x < kSide; x += 5) ASSERT_EQ(getpixel(bmp, x, y), 0) << x << "," << y;
  }
  // A finite corner far outside: the triangle is still drawn where it lies.
  clear_to_color(bmp, 0);
  MeshVertex P = corner(40, 40, 400), far = corner(1e12f, 40, 400), R = corner(40, 160, 400);
  foursome(bmp, &P, &far, &R);
  EXPECT_NE(getpixel(bmp, 50, 50), 0);
  EXPECT_EQ(getpixel(bmp, 50, 30), 0);

  // Through the mesh: a vertex at depth 0 after the pose projects to a
  // non-finite point; its triangle is skipped, the other one is drawn.
  new_vertex(ananow, -50, -50, 0, 0);
  new_vertex(ananow, 50, -50, 0, 0);
  new_vertex(ananow, -50, 50, 0, 0);
  new_vertex(ananow, 0, 0, -400, 0);  // transformed depth 0
  new_triangle(ananow, 0, 1, 2, 0);
  new_triangle(ananow, 3, 1, 2, 0);
  clear_to_color(bmp, 0);
  updategamesituation(ananow);
  EXPECT_FALSE(std::isfinite(ananow->view_vertices[3].x));
  sensualgameview(ananow, bmp);
  EXPECT_NE(getpixel(bmp, 95, 95), 0);
  EXPECT_EQ(getpixel(bmp, 110, 110), 0);
}

TEST_F(GameView, DrawingBeforeAnyProjectionDrawsNothing) {
  // The projected copies of a new mesh hold no vertex array yet.
  new_vertex(ananow, 0, 0, 0, 0);
  new_vertex(ananow, 50, 0, 0, 0);
  new_vertex(ananow, 0, 50, 0, 0);
  new_triangle(ananow, 0, 1, 2, 0);
  sensualgameview(ananow, bmp);
  EXPECT_EQ(getpixel(bmp, 101, 101), 0);
  // A stale corner outside the vertex count is skipped too.
  updategamesituation(ananow);
  ananow->view_triangles[0].ic = 40;
  sensualgameview(ananow, bmp);
  EXPECT_EQ(getpixel(bmp, 101, 101), 0);
}

TEST_F(GameView, DepthSortDrawsTheFarthestFirst) {
  // A near triangle (depth 400) facing the light over a far one (depth 500)
  // facing away; the near one is listed first, so only the sort puts it on
  // top.
  light_pos[0] = 0;
  light_pos[1] = 0;
  light_pos[2] = -100000;  // in front of everything
  new_vertex(ananow, -60, -60, 0, 0);
  new_vertex(ananow, 60, -60, 0, 0);
  new_vertex(ananow, -60, 60, 0, 0);
  new_vertex(ananow, -200, -200, 100, 0);
  new_vertex(ananow, 200, -200, 100, 0);
  new_vertex(ananow, 200, 200, 100, 0);
  new_triangle(ananow, 0, 2, 1, 0);  // normal toward the viewer: lit
  new_triangle(ananow, 3, 4, 5, 0);  // normal away: dark
  updategamesituation(ananow);
  sensualgameview(ananow, bmp);
  EXPECT_EQ(ananow->view_triangles[0].ia, 3);
  EXPECT_EQ(ananow->view_triangles[1].ia, 0);
  // Where both cover the picture the near one shows its light shade;
  // outside the near triangle the far one shows its dark shade.
  EXPECT_GT(getpixel(bmp, 92, 90), 79);
  EXPECT_EQ(getpixel(bmp, 130, 75), 64);
  // The live mesh's own triangles keep their order.
  EXPECT_EQ(ananow->triangles[0].ia, 0);
}

TEST_F(GameView, SortIsStableOnEqualSumsAndMapsNaN) {
  // Depths chosen per vertex through the projected copy.
  MeshVertex v[6] = {corner(0, 0, 10),  corner(0, 0, 20), corner(0, 0, 30),
                     corner(0, 0, NAN), corner(0, 0, 5),  corner(0, 0, -5)};
  MeshTriangle a{v, 0, 1, 2, 0};  // 60
  MeshTriangle b{v, 2, 1, 0, 0};  // 60
  MeshTriangle c{v, 0, 0, 0, 0};  // 30
  MeshTriangle n{v, 3, 0, 0, 0};  // NaN
  MeshTriangle z{v, 4, 5, 4, 0};  // 5
  EXPECT_EQ(threesome(&a, &b), -1);
  EXPECT_EQ(threesome(&b, &a), -1);
  EXPECT_EQ(threesome(&a, &c), -1);
  EXPECT_EQ(threesome(&c, &a), 1);
  EXPECT_EQ(game_view_depth_key(&n), kGameViewNanDepthKey);
  EXPECT_EQ(game_view_depth_key(&z), 5.0f);

  // Through the renderer: equal sums keep the mesh order.
  for (int i = 0; i < 4; i++) new_vertex(ananow, float(i), 0, 0, 0);
  new_vertex(ananow, 0, 0, 50, 0);
  new_triangle(ananow, 0, 1, 2, 0);  // sum 1200
  new_triangle(ananow, 1, 2, 3, 0);  // sum 1200
  new_triangle(ananow, 0, 1, 4, 0);  // sum 1250
  new_triangle(ananow, 3, 2, 1, 0);  // sum 1200
  updategamesituation(ananow);
  sensualgameview(ananow, bmp);
  std::vector<int> order;
  for (int t = 0; t < 4; t++)
    order.push_back(ananow->view_triangles[t].ia * 10 + ananow->view_triangles[t].ib);
  EXPECT_EQ(order, (std::vector<int>{1, 1, 12, 32}));
}

TEST_F(GameView, AxesOnlyInPaneMode) {
  show3daxes = -1;
  bigactualsales = 0;
  ananow->num_vertices = 0;
  updategamesituation(ananow);
  sensualgameview(ananow, bmp);
  // Origin at the centre (100, 100); the x axis end (100, 0, 0) at depth
  // 400 projects to (125, 100); the y end upward, the z end stays near.
  EXPECT_FLOAT_EQ(Originout[0], 100);
  EXPECT_FLOAT_EQ(xaxis3dendout[0], 125);
  EXPECT_EQ(getpixel(bmp, 112, 100), 10);
  EXPECT_EQ(getpixel(bmp, 100, 88), 11);

  clear_to_color(bmp, 0);
  bigactualsales = -1;
  Originout[0] = -1;
  updategamesituation(ananow);
  sensualgameview(ananow, bmp);
  EXPECT_EQ(Originout[0], -1);  // not projected
  for (int y = 0; y < kSide; y++)
    for (int x = 0; x < kSide; x++) ASSERT_EQ(getpixel(bmp, x, y), 0);
}

TEST_F(GameView, TvLinesFirstFrameThenEvenColumnsFromMemory) {
  BITMAP* mem = create_bitmap(kSide, kSide);
  BITMAP* saved = wuzzbuf;
  wuzzbuf = mem;
  spurring_toggle = 0;
  sparkle_toggle = 0;
  tvlines_toggle = -1;
  firstwuzzbuf = -1;
  clear_to_color(mem, 33);
  clear_to_color(bmp, 7);
  game_view_effects(bmp);
  EXPECT_EQ(firstwuzzbuf, 0);
  EXPECT_EQ(getpixel(bmp, 0, 0), 255);
  EXPECT_EQ(getpixel(bmp, 100, 100), 255);
  EXPECT_EQ(getpixel(mem, 100, 100), 0);

  // The next frame: every even column 8 .. w - 9 of rows 8 .. h - 9 takes
  // what the memory held at column 6 (0); the rest keeps the frame.
  clear_to_color(bmp, 7);
  game_view_effects(bmp);
  for (int y : {0, 7, 8, 100, kSide - 9, kSide - 8}) {
    for (int x : {6, 7, 8, 9, 100, 101, kSide - 10, kSide - 9, kSide - 8}) {
      const bool inside = y >= 8 && y <= kSide - 9 && x >= 8 && x <= kSide - 9;
      const int want = inside && x % 2 == 0 ? 0 : 7;
      EXPECT_EQ(getpixel(bmp, x, y), want) << x << "," << y;
    }
  }
  // The memory now holds this frame.
  EXPECT_EQ(getpixel(mem, 101, 100), 7);
  EXPECT_EQ(getpixel(mem, 100, 100), 0);
  wuzzbuf = saved;
  destroy_bitmap(mem);
  spurring_toggle = sparkle_toggle = -1;
  firstwuzzbuf = -1;
}

TEST_F(GameView, SpurringMovesEightPixelsPerCycle) {
  spurring_toggle = -1;
  tvlines_toggle = 0;
  sparkle_toggle = 0;
  BITMAP* small = create_bitmap(24, 24);  // exactly one cycle: r = 11, c = 11
  for (int y = 0; y < 24; y++)
    for (int x = 0; x < 24; x++) putpixel(small, x, y, (y * 24 + x) & 0xff);
  auto at = [](int x, int y) { return (y * 24 + x) & 0xff; };
  game_view_effects(small);
  // Up = row 8, Mid = row 11, Dn = row 14, columns 8, 11, 14.
  EXPECT_EQ(getpixel(small, 8, 14), at(11, 8));    // Dn[c-3] = Up[c]
  EXPECT_EQ(getpixel(small, 11, 8), at(8, 8));     // Up[c] = Up[c-3]
  EXPECT_EQ(getpixel(small, 8, 8), at(8, 11));     // Up[c-3] = Mid[c-3]
  EXPECT_EQ(getpixel(small, 14, 8), at(14, 11));   // Up[c+3] = Mid[c+3]
  EXPECT_EQ(getpixel(small, 14, 11), at(14, 14));  // Mid[c+3] = Dn[c+3]
  EXPECT_EQ(getpixel(small, 14, 14), at(11, 14));  // Dn[c+3] = Dn[c]
  EXPECT_EQ(getpixel(small, 11, 11), at(8, 14));   // Mid[c] = old Dn[c-3]
  EXPECT_EQ(getpixel(small, 8, 11), at(8, 11));    // untouched
  destroy_bitmap(small);
  tvlines_toggle = sparkle_toggle = -1;
}

TEST_F(GameView, SparkleStaysInsideTheBorder) {
  spurring_toggle = 0;
  tvlines_toggle = 0;
  sparkle_toggle = -1;
  std::srand(1);
  clear_to_color(bmp, 1);
  for (int pass = 0; pass < 40; pass++) game_view_effects(bmp);
  int changed = 0;
  for (int y = 0; y < kSide; y++)
    for (int x = 0; x < kSide; x++) {
      const bool inside = y >= 8 && y <= kSide - 9 && x >= 8 && x <= kSide - 9;
      if (getpixel(bmp, x, y) != 1) {
        changed++;
        ASSERT_TRUE(inside) << x << "," << y;
      }
    }
  // About 40 x 184 x 184 / 18000 pixels.
  EXPECT_GT(changed, 20);
  EXPECT_LT(changed, 200);
  spurring_toggle = tvlines_toggle = -1;
}

// Keys and clock for the spins: each clock read advances one count.
std::deque<int> spin_keys;
int spin_clock = 0;
GameViewInput scripted_input() {
  return {[] { return spin_keys.empty() ? 0 : 1; },
          [] {
            const int k = spin_keys.front();
            spin_keys.pop_front();
            return k;
          },
          [] { return spin_clock += 91; }};  // a second per read
}

TEST_F(GameView, SpinsFollowTheKeysAndTheClock) {
  const GameViewInput saved = game_view_input;
  game_view_input = scripted_input();
  // Enter stops after its frame.
  spin_keys = {13};
  fuckfivenewvirginsprday(500);
  EXPECT_TRUE(spin_keys.empty());
  EXPECT_FLOAT_EQ(ananow->rx, 0.0f);
  // Ctrl-O twice, Ctrl-P once, then Enter.
  spin_keys = {15, 15, 16, 0x1c00 | 13};
  fuckfivenewvirginsprday(500);
  EXPECT_FLOAT_EQ(ananow->scale, 1.44f);
  EXPECT_FLOAT_EQ(ananow->rx, 1.0f);
  EXPECT_FLOAT_EQ(ananow->rz, 3.0f);
  EXPECT_EQ(continueallnightlong, -1);
  // Without keys: small steps until the time is up (10 tenths = 1 second,
  // the clock moving a second per read).
  ananow->rx = ananow->ry = ananow->rz = 0;
  spin_keys.clear();
  fuckfivenewvirginsprday(10);
  EXPECT_FLOAT_EQ(ananow->rx, 0.1f);
  EXPECT_FLOAT_EQ(ananow->rz, 0.3f);

  // commonwealth returns the key that stopped it, or 0 when time ran out.
  ananow->rx = 0;
  spin_keys = {'a'};
  EXPECT_EQ(commonwealth(100), 'a');
  EXPECT_FLOAT_EQ(ananow->rx, 0.1f);
  spin_keys.clear();
  EXPECT_EQ(commonwealth(30), 0);
  EXPECT_GT(ananow->rx, 0.15f);
  rotatealittle();
  EXPECT_FLOAT_EQ(IhaveabundanceinAustralia[1], 0.05f);
  game_view_input = saved;
}

TEST_F(GameView, PoseOperations) {
  init_shape(ananow, 1, 2, 300, 4, 5, 6, 50, 1, 2, 3, 2);
  Mesh* other = new_mesh(4, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7);
  copy_shape(other, ananow);
  EXPECT_EQ(other->z, 300);
  EXPECT_EQ(other->drz, 3);
  EXPECT_EQ(other->scale, 7);  // the scale is not copied
  clit_rotate(ananow, 1, 1, 1);
  EXPECT_EQ(ananow->rz, 7);
  clit_scale(ananow, 1.5f);
  EXPECT_EQ(ananow->scale, 3);
  // The depth moves closer only while it is above 10.
  ananow->z = 15;
  clit_translate(ananow, 1, 1, -10);
  EXPECT_EQ(ananow->z, 5);
  clit_translate(ananow, 1, 1, -10);
  EXPECT_EQ(ananow->z, 5);
  EXPECT_EQ(ananow->x, 3);
  clit_translate(ananow, 0, 0, 4);
  EXPECT_EQ(ananow->z, 9);
  // The animation bounces between 192 and 1024.
  ananow->z = 1000;
  ananow->dz = 50;
  animate_shape(ananow);
  EXPECT_EQ(ananow->z, 1050);
  EXPECT_EQ(ananow->dz, -50);
  EXPECT_EQ(ananow->rx, 6);
  delete_mesh(other);
}

TEST_F(GameView, ShowWithoutScreenDrawsThePaneBitmapOnly) {
  BITMAP* saved = virtualworlds;
  virtualworlds = bmp;
  clear_to_color(bmp, 9);
  EXPECT_FALSE(showalllondon());
  EXPECT_EQ(getpixel(bmp, 5, 5), 0);  // cleared and drawn, nothing shown
  // The ready hook can refuse the render.
  clear_to_color(bmp, 9);
  game_view_ready_hook = [] { return false; };
  EXPECT_FALSE(showalllondon());
  EXPECT_EQ(getpixel(bmp, 5, 5), 9);
  game_view_ready_hook = nullptr;
  virtualworlds = saved;
}

}  // namespace
