// The polygon editor: a popup at the screen's top left corner with a square
// canvas on which the user draws an outline and its holes, and the buttons
// that hand the drawing to a maker (Triangulate, Lathe, Pipe).
#include "modeller/ui/polygon_editor.h"

#include <allegro.h>

#include "modeller/mesh/fatal_stops.h"
#include "modeller/mesh/polygon_cycles.h"
#include "modeller/mesh/polygon_makers.h"
#include "modeller/ui/flat_mouse_modes.h"
#include "modeller/ui/game_view.h"
#include "modeller/ui/modeller_ui.h"
#include "modeller/ui/view_refresh.h"

// Lets the user draw cycles of points by clicking and then passes them to the chosen maker. Clicks
// and clear buttons change the shared cycles and send the canvas a draw message, which renders
// them afresh. The number of the button that closed the popup selects the maker. The cycles and
// both bitmaps exist only while do_poly_dialog runs, so the drawing procedures must not be called
// outside it.
BITMAP* poly1bmp = nullptr;
BITMAP* poly2bmp = nullptr;

namespace {

char polymousetxt[64] = "";

char clear_all_text[] = "clear All";
char clear_cycle_text[] = "clear Cycle";
char rescale_text[] = "reScale output";
char triangulate_text[] = "Triangulate";
char lathe_text[] = "Lathe";
char pipe_text[] = "Pipe";
char back_text[] = "BACK";

// Indices into poly_dialog, which the popup returns for the button pressed; they must follow any
// change in the order of the items.
constexpr int kTriangulate = 6;
constexpr int kLathe = 7;
constexpr int kPipe = 8;
constexpr int kCheckBox = 5;

// Positions and sizes are zero until set_polygon_dialog_sizes fills them. The array is static, so
// the rescale box starts ticked and then keeps the user's choice between openings.
DIALOG poly_dialog[] = {
    {d_box_proc, 0, 0, 0, 0, 4, 1, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {polyview_proc, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {clearall_button_proc, 0, 0, 0, 0, 0, 1, 'a', D_EXIT, 0, 0, clear_all_text, nullptr, nullptr},
    {clearcycle_button_proc, 0, 0, 0, 0, 0, 1, 'c', D_EXIT, 0, 0, clear_cycle_text, nullptr,
     nullptr},
    {d_textbox_proc, 0, 0, 0, 0, 0, 180, 0, 0, 0, 0, polymousetxt, nullptr, nullptr},
    {d_check_proc, 0, 0, 0, 0, 0, 180, 's', D_SELECTED, 0, 0, rescale_text, nullptr, nullptr},
    {d_button_proc, 0, 0, 0, 0, 0, 1, 't', D_EXIT, 0, 0, triangulate_text, nullptr, nullptr},
    {lathepoly_button_proc, 0, 0, 0, 0, 0, 1, 'l', D_EXIT, 0, 0, lathe_text, nullptr, nullptr},
    {d_button_proc, 0, 0, 0, 0, 0, 1, 0, D_EXIT, 0, 0, pipe_text, nullptr, nullptr},
    {d_button_proc, 0, 0, 0, 0, 0, 1, 27, D_EXIT, 0, 0, back_text, nullptr, nullptr},
    {nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
};

void place(int i, int x, int y, int w, int h) {
  poly_dialog[i].x = x;
  poly_dialog[i].y = y;
  poly_dialog[i].w = w;
  poly_dialog[i].h = h;
}

void draw_cycle(const PolygonCycle& c) {
  const int cx = POLYVIEW_WIDTH / 2, cy = POLYVIEW_HEIGHT / 2;
  // A closed cycle for which clockwise gives a negative number is drawn in 127; other cycles, open
  // ones included, use 255.
  const int colour = (c.closed && clockwise(&c) < 0) ? 127 : 255;
  for (int i = 0; i < c.count; i++) {
    const int x = cx + static_cast<int>(c.points[i].x);
    const int y = cy + static_cast<int>(c.points[i].y);
    circle(poly2bmp, x, y, 2, 1);
    // The last point joins the first only in a closed cycle: with four points, i = 3 gives 0 when
    // closed and -1, no line, when open.
    const int next = i < c.count - 1 ? i + 1 : (c.closed ? 0 : -1);
    if (next >= 0)
      line(poly2bmp, x, y, cx + static_cast<int>(c.points[next].x),
           cy + static_cast<int>(c.points[next].y), colour);
  }
}

void redraw_canvas() { object_message(&poly_dialog[1], MSG_DRAW, 0); }

}  // namespace

// Buttons in the lower part are placed from the bottom edge, so h must be at least 314 for the
// rescale box at h - 180 to clear the text box, which ends at 134.
void set_polygon_dialog_sizes(int w, int h) {
  POLYVIEW_WIDTH = w;
  POLYVIEW_HEIGHT = h;
  place(0, 0, 0, w + 154, h + 4);
  place(1, 2, 2, w, h);
  place(2, w + 10, 30, 80, 20);
  place(3, w + 10, 60, 100, 20);
  place(4, w + 10, 110, 100, 24);
  place(5, w + 10, h - 180, 150, 16);
  place(6, w + 10, h - 120, 100, 20);
  place(7, w + 10, h - 90, 90, 20);
  place(8, w + 10, h - 60, 90, 20);
  place(9, w + 80, h - 30, 60, 20);
}

void draw_poly() {
  const int w = POLYVIEW_WIDTH, h = POLYVIEW_HEIGHT;
  clear_to_color(poly2bmp, 0);
  vline(poly2bmp, w / 2, 0, h, 150);
  hline(poly2bmp, 0, h / 2, w, 150);
  // Runs on every redraw before the cycles are read, so the picture shows its result.
  normalise_cycles();
  for (int k = 0; k < num_cycles; k++) draw_cycle(polycycles[k]);
}

int polyview_proc(int msg, DIALOG* d, int c) {
  if (msg == MSG_DRAW) {
    draw_poly();
    // The picture is finished in poly2bmp and then copied whole into poly1bmp, the bitmap that
    // d_bitmap_proc shows through dp.
    blit(poly2bmp, poly1bmp, 0, 0, 0, 0, POLYVIEW_WIDTH, POLYVIEW_HEIGHT);
    return d_bitmap_proc(msg, d, c);
  }
  if (msg == MSG_CLICK) {
    // Points are kept relative to the canvas centre: with a width of 600 and the item at x = 2, a
    // click at 402 gives 402 - 302 = 100. draw_cycle adds the centre back.
    const int px = gui_mouse_x() - (d->x + POLYVIEW_WIDTH / 2);
    const int py = gui_mouse_y() - (d->y + POLYVIEW_HEIGHT / 2);
    if (polygon_click(px, py, gui_mouse_b(), (key_shifts & KB_SHIFT_FLAG) != 0)) redraw_canvas();
  }
  return D_O_K;
}

namespace {

// A clear button: the press clears and redraws, and the dialog stays open.
int clearing_button(int msg, DIALOG* d, int c, void (*clear)()) {
  const int ret = d_button_proc(msg, d, c);
  // D_EXIT makes d_button_proc answer a press with D_CLOSE; replacing that by D_O_K below is what
  // keeps the popup open.
  if (ret != D_CLOSE) return ret;
  clear();
  object_message(d, MSG_DRAW, 0);
  redraw_canvas();
  return D_O_K;
}

}  // namespace

int clearall_button_proc(int msg, DIALOG* d, int c) {
  return clearing_button(msg, d, c, clear_all_cycles);
}

int clearcycle_button_proc(int msg, DIALOG* d, int c) {
  return clearing_button(msg, d, c, discard_current_cycle);
}

int do_poly_dialog() {
  // Sizes set beforehand are kept; otherwise the canvas is one and a half times a view, so a view
  // 200 wide gives 300.
  if (POLYVIEW_WIDTH == 0 || POLYVIEW_HEIGHT == 0)
    set_polygon_dialog_sizes(3 * VIEWS_WIDTH / 2, 3 * VIEWS_HEIGHT / 2);
  allocate_polycycles();
  curCycle = new_cycle();
  poly1bmp = create_bitmap_ex(8, POLYVIEW_WIDTH, POLYVIEW_HEIGHT);
  poly2bmp = create_bitmap_ex(8, POLYVIEW_WIDTH, POLYVIEW_HEIGHT);
  if (!poly1bmp || !poly2bmp) reqfree2();
  poly_dialog[1].dp = poly1bmp;
  const int closed_by = run_popup_dialog_in_place(poly_dialog, -1);
  // Read before a maker runs, and also when the popup was left with BACK.
  rescale_output = (poly_dialog[kCheckBox].flags & D_SELECTED) ? 2 : 0;
  int result = 0;
  if (closed_by == kTriangulate) {
    // Open cycles go first, so the test below sees what remains; a polygon needs at least three
    // points.
    remove_open_cycles();
    if (num_cycles > 0 && polycycles[0].count > 2) {
      triangulate_poly();
      result = 1;
    }
  } else if (closed_by == kLathe || closed_by == kPipe) {
    // Open cycles are kept here, and a profile of two points is enough.
    if (num_cycles > 0 && polycycles[0].count > 1) {
      if (closed_by == kLathe)
        lathe_poly();
      else
        init_poly_pipe();
      result = 1;
    }
  }
  // Freed after the maker has run, on every way out of the popup.
  free_polycycles();
  destroy_bitmap(poly1bmp);
  destroy_bitmap(poly2bmp);
  poly1bmp = poly2bmp = nullptr;
  // The item outlives the bitmap, so its pointer is cleared with it.
  poly_dialog[1].dp = nullptr;
  return result;
}

// The "NEW MESH" button: the editor, and after a maker the refreshes and
// the flat mouse mode "Move selected" for the new geometry.
int poly_button_proc(int msg, DIALOG* d, int c) {
  const int ret = d_button_proc(msg, d, c);
  if (ret != D_CLOSE) return ret;
  if (!do_poly_dialog()) return D_O_K;
  refresh_views(Refresh::geometry);
  set_mouse_mode_flat(flat_mode::kMoveSelected);
  return D_O_K;
}
