// The 21 mouse modes of the flat view panes: what a left or middle click in
// a front, side or top pane does under the current `mouse_mode_flat`. Modes
// that drag run their own loop until the left button is released, stepping
// and refreshing on every pass and resting a millisecond between passes.
// No mode saves the undo file.
//
// The handlers read the pointer, the buttons, Ctrl, Shift and the mickeys
// through FlatModeInput, and draw the rubber band through it, so that tests
// can feed them a script of passes.
#pragma once

// The pane clicked: its place and size on the screen, its centre offset
// c = V / 2 and its bitmap (for the rubber band's restore).
struct FlatPane {
  int x, y, w, h;
  int c;
  void* bitmap;
};

struct FlatModeInput {
  int (*mouse_x)();
  int (*mouse_y)();
  int (*mouse_b)();  // bit 0 left, bit 2 middle
  // Left or right Ctrl / Shift down in the key-state array, now.
  bool (*ctrl_held)();
  bool (*shift_held)();
  // The pointer's movement since the previous read.
  void (*mickeys)(int* dx, int* dy);
  // Called at the end of every drag pass: gives the system time.
  void (*pause)();
  // Hides (false) or shows (true) the mouse pointer.
  void (*show_pointer)(bool on);
  // The pane restored on the screen from its bitmap, then the rectangle
  // outline from (x0, y0) to (x1, y1), screen coordinates, in colour 200.
  void (*draw_band)(const FlatPane& pane, int x0, int y0, int x1, int y1);
};
extern FlatModeInput flat_mode_input;
// Allegro's mouse state and key array, host::gl_mickeys, rest(1), and the
// band drawn on the screen.
FlatModeInput default_flat_mode_input();

// The colour of the rubber band's outline.
inline constexpr int kRubberBandColour = 200;

// The flat mouse modes by number: the index of each one's entry in
// `mousemodeflat_menu`, whose text names it and its letter key.
namespace flat_mode {
enum FlatMouseMode : int {
  kCreateVertex = 1,
  kSelectVertex = 3,
  kUnselectVertex = 5,
  kSelectInRectangle = 7,
  kUnselectInRectangle = 9,
  kSelectComponent = 11,
  kUnselectComponent = 13,
  kMouseMove = 15,
  kMoveSelected = 17,
  kMoveAll = 19,
  kPullSelected = 21,
  kPullAll = 23,
  kPullSelectedByEdges = 25,
  kPullAllByEdges = 27,
  kPush = 29,  // "repulsive mouse (pusH)"
  kRotateSelected = 31,
  kRotateAll = 33,
  kScaleSelected = 35,
  kScaleAll = 37,
  kInsertVertex = 39,
  kDeleteVertex = 41,
};
}  // namespace flat_mode

// Runs flat mouse mode `mode` for a click at the pane point (a0, b0) in
// view 1 (front), 2 (side) or 3 (top). A mode that is none of the 21 does
// nothing.
void run_flat_mouse_mode(int mode, int view, const FlatPane& pane, int a0, int b0);
