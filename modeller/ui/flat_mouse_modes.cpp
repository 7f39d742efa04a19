#include "modeller/ui/flat_mouse_modes.h"

#include <allegro.h>

#include <cmath>
#include <cstdlib>

#include "host/allegro_glue.h"
#include "modeller/mesh/connected_components.h"
#include "modeller/mesh/meld.h"
#include "modeller/mesh/mesh_globals.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/mouse_edits.h"
#include "modeller/mesh/selection.h"
#include "modeller/mesh/vertex_deletions.h"
#include "modeller/mesh/view_plane_transforms.h"
#include "modeller/ui/modeller_ui.h"
#include "modeller/ui/view_refresh.h"

namespace {

bool allegro_ctrl() { return key[KEY_LCONTROL] || key[KEY_RCONTROL]; }
bool allegro_shift() { return key[KEY_LSHIFT] || key[KEY_RSHIFT]; }
void rest_a_moment() { rest(1); }
void allegro_pointer(bool on) { host::gl_show_mouse(on); }

void allegro_band(const FlatPane& pane, int x0, int y0, int x1, int y1) {
  // Allegro's screen is null until a graphics mode is set.
  if (!screen) return;
  // Copying the pane back wipes the previous pass's outline, which would otherwise stay beside the
  // new one.
  if (pane.bitmap)
    blit(static_cast<BITMAP*>(pane.bitmap), screen, 0, 0, pane.x, pane.y, pane.w, pane.h);
  rect(screen, x0, y0, x1, y1, kRubberBandColour);
}

constexpr FlatModeInput kAllegroInput{host::gl_mouse_x, host::gl_mouse_y, host::gl_mouse_b,
                                      allegro_ctrl,     allegro_shift,    host::gl_mickeys,
                                      rest_a_moment,    allegro_pointer,  allegro_band};

const FlatModeInput& in() { return flat_mode_input; }
bool left_down() { return (in().mouse_b() & 1) != 0; }
bool middle_down() { return (in().mouse_b() & 4) != 0; }

struct Point {
  int a, b;
};

// The pointer in pane coordinates.
Point pointer(const FlatPane& pane) {
  // Measured from the pane's centre: with pane.x 100 and c 150, a pointer at screen x 300 gives a
  // = 50.
  return {in().mouse_x() - (pane.x + pane.c), in().mouse_y() - (pane.y + pane.c)};
}

// The Shift axis lock of a drag: undecided until a pass with Shift down sees
// unequal movements on the two axes, then held to the release.
class AxisLock {
 public:
  // Equal movements, such as 3 and 3 or none at all, leave the lock open for a later pass. Once
  // set it no longer looks at Shift, so letting go of the key does not free the axis.
  void decide(int da, int db) {
    if (state_ != kUndecided || !in().shift_held()) return;
    if (std::abs(da) > std::abs(db)) state_ = kHorizontal;
    if (std::abs(db) > std::abs(da)) state_ = kVertical;
  }
  bool horizontal() const { return state_ == kHorizontal; }
  bool vertical() const { return state_ == kVertical; }
  void apply(int* da, int* db) const {
    if (horizontal()) *db = 0;
    if (vertical()) *da = 0;
  }

 private:
  enum State { kUndecided, kHorizontal, kVertical } state_ = kUndecided;
};

bool option_on(int entry) { return (options_menu[entry].flags & D_SELECTED) != 0; }

void create(int view, int a0, int b0) {
  mouse_createvertex(view, a0, b0, in().ctrl_held() ? 1 : 0);
  refresh_views(Refresh::selection);
}

void select_one(int view, int a0, int b0) {
  if (!in().ctrl_held()) num_selected = 0;
  select_mouse_vertex_selection(view, a0, b0);
  refresh_views(Refresh::selection);
}

void unselect_one(int view, int a0, int b0) {
  if (unselect_mouse_vertex_selection(view, a0, b0)) refresh_views(Refresh::flat_views);
  refresh_views(Refresh::selection_count);
}

int clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

void rectangle(int mode, int view, const FlatPane& pane, int a0, int b0) {
  const Point start{a0 + pane.c, b0 + pane.c};  // from the item's corner
  if (mode == flat_mode::kSelectInRectangle && !in().ctrl_held()) num_selected = 0;
  in().show_pointer(false);
  Point previous = start;
  while (left_down()) {
    const Point now{in().mouse_x() - pane.x, in().mouse_y() - pane.y};
    if (now.a != previous.a || now.b != previous.b) {
      in().draw_band(pane, clamp(pane.x + start.a, pane.x, pane.x + pane.w),
                     clamp(pane.y + start.b, pane.y, pane.y + pane.h),
                     clamp(pane.x + now.a, pane.x, pane.x + pane.w),
                     clamp(pane.y + now.b, pane.y, pane.y + pane.h));
      previous = now;
    }
    in().pause();
  }
  in().show_pointer(true);
  const Point end = pointer(pane);
  select_in_rectangle(view, a0, b0, end.a, end.b, mode == flat_mode::kSelectInRectangle ? 1 : 0);
  refresh_views(Refresh::selection);
}

void component(int mode, int view, int a0, int b0) {
  if (mode == flat_mode::kSelectComponent && !in().ctrl_held()) num_selected = 0;
  const int v = mouse_in_vertex_number(view, a0, b0);
  if (v < 0) return;
  const int r = mode == flat_mode::kSelectComponent ? select_connected_component(v)
                                                    : unselect_connected_component(v);
  if (r >= 0) refresh_views(Refresh::selection);
}

void grab(int mode, int view, const FlatPane& pane, int a0, int b0) {
  moving_vertex = mouse_in_vertex_number(view, a0, b0);
  if (moving_vertex < 0) return;
  const bool by_edges =
      mode == flat_mode::kPullSelectedByEdges || mode == flat_mode::kPullAllByEdges;
  if (by_edges && threesupermodelsinbed(moving_vertex) < 0) {
    moving_vertex = -1;
    return;
  }
  Point previous{a0, b0};
  AxisLock lock;
  while (left_down()) {
    const Point now = pointer(pane);
    int da = now.a - previous.a, db = now.b - previous.b;
    lock.decide(da, db);
    lock.apply(&da, &db);
    move_vertex(view, moving_vertex, static_cast<float>(da), static_cast<float>(db));
    const MeshVertex& g = ananow->vertices[moving_vertex];
    const float target[3] = {g.x, g.y, g.z};
    const float fa = static_cast<float>(da), fb = static_cast<float>(db);
    switch (mode) {
      case 21:
        pull_selected(view, target, fa, fb);
        break;
      case 23:
        pull_all(view, target, fa, fb);
        break;
      case 25:
        pull_selected_by_edges(view, fa, fb);
        break;
      case 27:
        pull_by_edges(view, fa, fb);
        break;
      default:
        break;
    }
    refresh_views(Refresh::views);
    previous = now;
    in().pause();
  }
  if (middle_down()) {
    for (int i = 0; i < ananow->num_vertices; i++) {
      if (i == moving_vertex || !mouse_in_this_vertex_p(view, i, previous.a, previous.b)) continue;
      meld_vertex_pair(moving_vertex, i);
      break;
    }
    refresh_views(Refresh::drag_meld);
  }
  moving_vertex = -1;
  if (by_edges) free_connected_distances();
}

void move(int mode, int view, const FlatPane& pane, int a0, int b0) {
  Point previous{a0, b0};
  AxisLock lock;
  while (left_down()) {
    const Point now = pointer(pane);
    lock.decide(now.a - a0, now.b - b0);
    int da = now.a - previous.a, db = now.b - previous.b;
    lock.apply(&da, &db);
    if (mode == flat_mode::kMoveSelected)
      move_selected(view, static_cast<float>(da), static_cast<float>(db));
    else
      move_all(view, static_cast<float>(da), static_cast<float>(db));
    refresh_views(Refresh::views);
    previous = now;
    in().pause();
  }
}

// Writes the two coordinates that the view shows and leaves the third: view 1 sets x and y, view 2
// sets z and y, view 3 sets x and z.
void set_push_centre(int view, int a, int b) {
  around_mouse_vtx[view == 2 ? 2 : 0] = static_cast<float>(a);
  around_mouse_vtx[view == 3 ? 2 : 1] = static_cast<float>(b);
}

void push(int view, const FlatPane& pane, int a0, int b0) {
  if (in().shift_held()) {
    set_push_centre(view, a0, b0);
    return;
  }
  while (left_down()) {
    const Point now = pointer(pane);
    around_mouse(view, static_cast<float>(now.a), static_cast<float>(now.b));
    refresh_views(Refresh::views);
    in().pause();
  }
}

void rotate(int mode, int view, const FlatPane& pane, int a0, int b0) {
  Point p{a0 + pane.c, b0 + pane.c};  // from the item's corner
  while (left_down()) {
    int mx = 0, my = 0;
    in().mickeys(&mx, &my);
    const double pa = p.a - pane.c, pb = p.b - pane.c;
    const float angle = static_cast<float>(std::atan2(pb + my, pa + mx) - std::atan2(pb, pa));
    p = {in().mouse_x() - pane.x, in().mouse_y() - pane.y};
    const bool selected = mode == flat_mode::kRotateSelected;
    if (option_on(1))
      selected ? rotate_selected(view, angle) : rotate_all(view, angle);
    else
      selected ? rotate_selected_cg(view, angle) : rotate_all_cg(view, angle);
    refresh_views(Refresh::views);
    in().pause();
  }
}

void scale(int mode, int view) {
  const int uniform = option_on(0) ? 1 : 0;
  AxisLock lock;
  int total_a = 0, total_b = 0;  // the displacement from the click
  while (left_down()) {
    int mx = 0, my = 0;
    in().mickeys(&mx, &my);
    if (mx != 0 || my != 0) {
      total_a += mx;
      total_b += my;
      if (!uniform) lock.decide(total_a, total_b);
      float fa = static_cast<float>(std::pow(2.0, static_cast<double>(mx) / VIEWS_WIDTH));
      float fb = static_cast<float>(std::pow(2.0, -static_cast<double>(my) / VIEWS_HEIGHT));
      if (lock.vertical()) fa = 1.0f;
      if (lock.horizontal()) fb = 1.0f;
      if (mode == flat_mode::kScaleSelected)
        scale_selected(view, fa, fb, uniform);
      else
        scale_all(view, fa, fb, uniform);
      refresh_views(Refresh::views);
    }
    in().pause();
  }
}

void insert(int view, int a0, int b0) {
  mouse_insertvertex(view, a0, b0);
  refresh_views(Refresh::selection);
}

void remove(int view, int a0, int b0) {
  mouse_delete(view, a0, b0);
  refresh_views(Refresh::geometry);
}

}  // namespace

FlatModeInput flat_mode_input = kAllegroInput;

FlatModeInput default_flat_mode_input() { return kAllegroInput; }

void run_flat_mouse_mode(int mode, int view, const FlatPane& pane, int a0, int b0) {
  if (!ananow || view < 1 || view > 3) return;
  using namespace flat_mode;
  switch (mode) {
    case kCreateVertex:
      return create(view, a0, b0);
    case kSelectVertex:
      return select_one(view, a0, b0);
    case kUnselectVertex:
      return unselect_one(view, a0, b0);
    case kSelectInRectangle:
    case kUnselectInRectangle:
      return rectangle(mode, view, pane, a0, b0);
    case kSelectComponent:
    case kUnselectComponent:
      return component(mode, view, a0, b0);
    case kMouseMove:
    case kPullSelected:
    case kPullAll:
    case kPullSelectedByEdges:
    case kPullAllByEdges:
      return grab(mode, view, pane, a0, b0);
    case kMoveSelected:
    case kMoveAll:
      return move(mode, view, pane, a0, b0);
    case kPush:
      return push(view, pane, a0, b0);
    case kRotateSelected:
    case kRotateAll:
      return rotate(mode, view, pane, a0, b0);
    case kScaleSelected:
    case kScaleAll:
      return scale(mode, view);
    case kInsertVertex:
      return insert(view, a0, b0);
    case kDeleteVertex:
      return remove(view, a0, b0);
    default:
      return;
  }
}
