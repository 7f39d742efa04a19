// The flat views' mouse modes fed a script of drag passes through their
// input interface: each pass's pointer, buttons, keys and mickeys, the
// pause ending a pass. The mesh and the refreshes are what is checked.
#include <gtest/gtest.h>

#include <cmath>

#include "mesh_test_support.h"
#include "modeller/mesh/connected_components.h"
#include "modeller/mesh/view_plane_transforms.h"
#include "modeller/ui/flat_mouse_modes.h"
#include "modeller/ui/modeller_ui.h"

namespace {

constexpr int kLeft = 1, kMiddle = 4;

// One state of the input; a pass reads the state at the script's cursor and
// its pause moves on to the next; past the end the last state holds.
struct State {
  int a, b;  // the pointer in pane coordinates
  int buttons = 0;
  bool shift = false;
  bool ctrl = false;
  int mx = 0, my = 0;
};

struct Band {
  int x0, y0, x1, y1;
};

std::vector<State> script;
size_t cursor = 0;
std::vector<Band> bands;
const FlatPane kPane{100, 50, 200, 200, 100, nullptr};

const State& now() { return script[std::min(cursor, script.size() - 1)]; }

FlatModeInput scripted() {
  FlatModeInput f;
  f.mouse_x = [] { return now().a + kPane.x + kPane.c; };
  f.mouse_y = [] { return now().b + kPane.y + kPane.c; };
  f.mouse_b = [] { return now().buttons; };
  f.ctrl_held = [] { return now().ctrl; };
  f.shift_held = [] { return now().shift; };
  f.mickeys = [](int* dx, int* dy) {
    *dx = now().mx;
    *dy = now().my;
  };
  f.pause = [] { cursor++; };
  f.show_pointer = [](bool) {};
  f.draw_band = [](const FlatPane&, int x0, int y0, int x1, int y1) {
    bands.push_back({x0, y0, x1, y1});
  };
  return f;
}

struct FlatModes : mesh_test::LiveMeshTest {
  void SetUp() override {
    mesh_test::LiveMeshTest::SetUp();
    flat_mode_input = scripted();
    saved_v_ = {VIEWS_WIDTH, VIEWS_HEIGHT};
    VIEWS_WIDTH = VIEWS_HEIGHT = 200;
    bands.clear();
  }
  void TearDown() override {
    flat_mode_input = default_flat_mode_input();
    VIEWS_WIDTH = saved_v_[0];
    VIEWS_HEIGHT = saved_v_[1];
    options_menu[0].flags |= D_SELECTED;
    options_menu[1].flags &= ~D_SELECTED;
    around_mouse_vtx[0] = around_mouse_vtx[1] = around_mouse_vtx[2] = 0;
    mesh_test::LiveMeshTest::TearDown();
  }
  // Runs a mode for a click at the script's first state.
  void run(int mode, int view, std::vector<State> states) {
    script = std::move(states);
    cursor = 0;
    hooks.rec.events.clear();
    run_flat_mouse_mode(mode, view, kPane, script[0].a, script[0].b);
  }
  std::array<float, 3> at(int i) const {
    const MeshVertex& v = ananow->vertices[i];
    return {v.x, v.y, v.z};
  }
  std::vector<std::string> events() const {
    std::vector<std::string> out;
    for (const auto& e : hooks.rec.events)
      if (e != "install_timer" && e != "remove_timer" && e != "set_sprite") out.push_back(e);
    return out;
  }
  std::array<int, 2> saved_v_{};
};

const std::vector<std::string> kS = {"update_numbers", "redraw_constructions", "showalltheitems"};
const std::vector<std::string> kD = {"redraw_constructions", "redraw_3d_pane"};

TEST_F(FlatModes, CreateSelectAndUnselectByClick) {
  add_vertices({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 30}});
  set_selection({4});
  run(1, 1, {{12, -5, kLeft, false, true}});  // Ctrl: added to the selection
  EXPECT_EQ(at(5), (std::array<float, 3>{12, -5, 30}));
  EXPECT_EQ(selection(), (std::vector<int>{4, 5}));
  EXPECT_EQ(events(), kS);
  run(1, 1, {{12, -5, kLeft}});
  EXPECT_EQ(selection(), (std::vector<int>{6}));

  // Two vertices in the pick disc; vertex 0 far away.
  use_live_mesh(100, 100, 10);
  add_vertices({{50, 50, 0}, {10, 10, 0}, {11, 10, 0}});
  set_selection({0});
  run(3, 1, {{11, 11, kLeft}});  // without Ctrl: exactly those two
  EXPECT_EQ(selection(), (std::vector<int>{1, 2}));
  set_selection({2});
  run(3, 1, {{11, 11, kLeft, false, true}});  // with Ctrl: toggled
  EXPECT_EQ(selection(), (std::vector<int>{1}));
  run(3, 1, {{-90, -90, kLeft}});  // on nothing: emptied, refreshed
  EXPECT_EQ(num_selected, 0);
  EXPECT_EQ(events(), kS);
  set_selection({0, 2, 1});
  run(5, 1, {{11, 11, kLeft}});  // only the earlier in the selection
  EXPECT_EQ(selection(), (std::vector<int>{0, 1}));
  EXPECT_EQ(events(), (std::vector<std::string>{"redraw_constructions", "update_numbers",
                                                "showalltheitems"}));
  run(5, 1, {{-90, -90, kLeft}});
  EXPECT_EQ(events(), (std::vector<std::string>{"update_numbers", "showalltheitems"}));
}

TEST_F(FlatModes, RectangleSelectsByTheFullRectangleBordersIncluded) {
  add_vertices({{10, 10, 0}, {-10, -10, 0}, {11, 0, 0}, {0, -11, 0}, {-150, 0, 0}, {0, 0, 0}});
  set_selection({3});
  run(7, 1, {{10, 10, kLeft}, {0, 0, kLeft}, {0, 0, kLeft}, {-10, -10, 0}});
  EXPECT_EQ(selection(), (std::vector<int>{0, 1, 5}));
  EXPECT_EQ(events(), kS);
  // Drawn at each movement only, from the start corner, in screen coordinates.
  ASSERT_EQ(bands.size(), 1u);
  EXPECT_EQ(bands[0].x0, 210);
  EXPECT_EQ(bands[0].y0, 160);
  EXPECT_EQ(bands[0].x1, 200);
  EXPECT_EQ(bands[0].y1, 150);
  // Beyond the pane: the outline stops at its border (x + w, one past the
  // pane), the selection takes the whole rectangle; unselect keeps the rest.
  bands.clear();
  run(9, 1, {{0, 5, kLeft}, {-160, -20, kLeft}, {-160, -20, 0}});
  ASSERT_EQ(bands.size(), 1u);
  EXPECT_EQ(bands[0].x1, 100);
  EXPECT_EQ(selection(), (std::vector<int>{0}));
  run(7, 1, {{-160, 5, kLeft, false, true}, {150, -20, kLeft}, {150, -20, 0}});
  EXPECT_EQ(bands.back().x0, 100);
  EXPECT_EQ(bands.back().x1, 300);
  EXPECT_EQ(selection(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST_F(FlatModes, ComponentModes) {
  add_vertices({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {50, 50, 0}});
  add_triangles({{0, 1, 2}});
  set_selection({3});
  run(11, 1, {{-90, -90, kLeft}});  // on empty space: emptied, nothing redrawn
  EXPECT_EQ(num_selected, 0);
  EXPECT_TRUE(events().empty());
  set_selection({3});
  run(11, 1, {{9, -1, kLeft, false, true}});
  EXPECT_EQ(selection(), (std::vector<int>{3, 0, 1, 2}));
  EXPECT_EQ(events(), kS);
  run(13, 1, {{-1, 9, kLeft}});
  EXPECT_EQ(selection(), (std::vector<int>{3}));
}

TEST_F(FlatModes, GrabTelescopesAndMeldsAtTheLastPoint) {
  add_vertices({{0, 0, 0}, {40, 20, 0}, {40, 20, 0}});
  add_triangles({{0, 1, 2}});
  // Grab vertex 0, drag it to (39, 19), release the left with the middle
  // down: the first other vertex there (1) melds into it.
  run(15, 1, {{-1, -1, kLeft}, {10, 5, kLeft}, {39, 19, kLeft | kMiddle}, {39, 19, kMiddle}});
  EXPECT_EQ(ananow->num_vertices, 2);
  EXPECT_EQ(at(0), (std::array<float, 3>{40, 20, 0}));
  EXPECT_EQ(moving_vertex, -1);
  std::vector<std::string> expected;
  for (int pass = 0; pass < 3; pass++) expected.insert(expected.end(), kD.begin(), kD.end());
  expected.insert(expected.end(), {"update_numbers", "redraw_constructions", "redraw_3d_pane"});
  EXPECT_EQ(events(), expected);
  run(15, 1, {{-50, -50, kLeft}, {0, 0, kLeft}, {0, 0, 0}});  // no vertex: nothing
  EXPECT_TRUE(events().empty());
}

TEST_F(FlatModes, TheShiftLockIsDecidedByTheFirstUnequalMovementAndHeld) {
  add_vertices({{0, 0, 0}, {100, 100, 100}});
  set_selection({1});
  // Mode 17 (Δ from the click): equal movement leaves it open, then (3, 1)
  // locks it horizontally; later vertical movement moves nothing.
  run(17, 1,
      {{0, 0, kLeft},
       {2, 2, kLeft, true},
       {3, 1, kLeft, true},
       {3, 30, kLeft, false},
       {8, 40, kLeft, true},
       {8, 40, 0}});
  EXPECT_EQ(at(1), (std::array<float, 3>{108, 102, 100}));
  // A grab mode (Δ since the previous pass): vertical once |Δb| > |Δa|.
  run(15, 2, {{101, 103, kLeft}, {102, 107, kLeft, true}, {112, 108, kLeft}, {112, 108, 0}});
  EXPECT_EQ(at(1), (std::array<float, 3>{108, 107, 100}));
  // Mode 19 moves all, side view.
  run(19, 2, {{0, 0, kLeft}, {-3, 4, kLeft}, {-3, 4, 0}});
  EXPECT_EQ(at(0), (std::array<float, 3>{0, 4, -3}));
}

TEST_F(FlatModes, PullModesFollowTheGrabbedVertex) {
  pull_a = 0.0001f;
  add_vertices({{0, 0, 0}, {100, 0, 0}, {0, 50, 0}});
  add_triangles({{0, 1, 2}});
  set_selection({1});
  run(21, 1, {{-1, -1, kLeft}, {-1, 9, kLeft}, {-1, 9, 0}});
  EXPECT_EQ(at(0)[1], 10.0f);
  EXPECT_NEAR(at(1)[1], 10 * std::exp(-0.0001f * (100 * 100 + 10 * 10)), 1e-4);
  EXPECT_EQ(at(2)[1], 50.0f);  // not selected
  run(27, 1, {{-1, 9, kLeft}, {9, 9, kLeft}, {9, 9, 0}});
  EXPECT_EQ(at(0)[0], 10.0f);
  EXPECT_NEAR(at(2)[0], 10 * std::exp(-100 * 0.0001f * 40), 1e-4);
  EXPECT_EQ(connection_dist, nullptr);  // freed after the drag
}

TEST_F(FlatModes, PushCentreAndShiftClick) {
  add_vertices({{30, 0, 0}});
  run(29, 2, {{5, 7, kLeft, true}});  // Shift: the centre only
  EXPECT_EQ(at(0), (std::array<float, 3>{30, 0, 0}));
  EXPECT_TRUE(events().empty());
  EXPECT_EQ(around_mouse_vtx[2], 5.0f);
  EXPECT_EQ(around_mouse_vtx[1], 7.0f);
  run(29, 1, {{10, 20, kLeft}, {10, 20, kLeft}, {10, 20, 0}});
  EXPECT_EQ(around_mouse_vtx[0], 10.0f);
  EXPECT_EQ(around_mouse_vtx[1], 20.0f);
  EXPECT_EQ(around_mouse_vtx[2], 5.0f);
  EXPECT_GT(at(0)[0], 30.0f);  // pushed on both passes
  EXPECT_EQ(events().size(), 4u);
}

TEST_F(FlatModes, RotateByThePointersTurnAboutThePaneCentre) {
  add_vertices({{5, 0, 0}, {7, 0, 0}});
  options_menu[1].flags |= D_SELECTED;  // about the view's origin
  // From (10, 0) the pointer moves by (-10, 10): a quarter turn.
  run(33, 1, {{10, 0, kLeft, false, false, -10, 10}, {0, 10, 0}});
  EXPECT_NEAR(at(0)[0], 0, 1e-5);
  EXPECT_NEAR(at(0)[1], 5, 1e-5);
  EXPECT_NEAR(at(1)[1], 7, 1e-5);
  options_menu[1].flags &= ~D_SELECTED;  // about the centre of gravity (0, 6)
  run(33, 1, {{10, 0, kLeft, false, false, -10, 10}, {0, 10, 0}});
  EXPECT_NEAR(at(0)[0], 1, 1e-5);
  EXPECT_NEAR(at(0)[1], 6, 1e-5);
  EXPECT_EQ(events(), kD);
}

TEST_F(FlatModes, ScaleByMickeys) {
  add_vertices({{10, 10, 3}, {30, 20, 3}, {99, 99, 99}});
  set_selection({0, 1});
  options_menu[0].flags &= ~D_SELECTED;  // uniform off
  // Exactly V mickeys right in one pass: the horizontal axis doubled about
  // the selection's centre (20, 15); a pass without mickeys: no refresh.
  run(35, 1, {{0, 0, kLeft, false, false, 200, 0}, {0, 0, kLeft}, {0, 0, 0}});
  EXPECT_EQ(at(0), (std::array<float, 3>{0, 10, 3}));
  EXPECT_EQ(at(1), (std::array<float, 3>{40, 20, 3}));
  EXPECT_EQ(events(), kD);
  // Shift locks to the axis of the larger sum of mickeys since the click.
  run(35, 1, {{0, 0, kLeft, true, false, 1, -200}, {0, 0, kLeft, false, false, 200, 0}, {0, 0, 0}});
  EXPECT_EQ(at(0), (std::array<float, 3>{0, 5, 3}));
  EXPECT_EQ(at(1), (std::array<float, 3>{40, 25, 3}));
  // Uniform: all three axes by (fa + fb) / 2 about Origin.
  options_menu[0].flags |= D_SELECTED;
  run(37, 3, {{0, 0, kLeft, false, false, 0, -200}, {0, 0, 0}});
  EXPECT_EQ(at(2), (std::array<float, 3>{148.5f, 148.5f, 148.5f}));
}

TEST_F(FlatModes, InsertAndDelete) {
  add_vertices({{0, 0, 4}, {20, 0, 8}, {10, 10, 0}});
  add_triangles({{0, 1, 2}});
  run(39, 1, {{9, 1, kLeft}});
  EXPECT_EQ(ananow->num_vertices, 4);
  EXPECT_EQ(ananow->num_triangles, 2);
  EXPECT_EQ(events(), kS);          // the 3D pane stays as it was
  run(41, 1, {{-90, -90, kLeft}});  // on empty space: all four refreshes
  EXPECT_EQ(ananow->num_vertices, 4);
  EXPECT_EQ(events(), (std::vector<std::string>{"update_numbers", "redraw_constructions",
                                                "redraw_3d_pane", "showalltheitems"}));
  set_selection({3, 2});
  run(41, 1, {{-1, -1, kLeft}});
  EXPECT_EQ(ananow->num_vertices, 3);
  EXPECT_EQ(selection(), (std::vector<int>{2, 1}));
}

}  // namespace
