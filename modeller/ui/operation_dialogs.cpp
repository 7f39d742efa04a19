// The parameter dialogs of the modeller's commands: each shows and edits the
// parameters of one command and tells whether to go on (1) or not (0). The
// texts are formatted into 64-byte buffers, so any value fits; the edit
// fields still limit typing to their width.
#include "modeller/ui/operation_dialogs.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <allegro.h>

#include "host/allegro_glue.h"
#include "modeller/mesh/meld.h"
#include "modeller/ui/modeller_ui.h"

float snapval = 10.0f;
int snapx_p = 1, snapy_p = 1, snapz_p = 1;
int snap_selected_p = 0;
float around_point[3] = {0, 0, 0};
float around_point_c = 1.0f, around_point_expmult = 0.001f, around_point_gauss_exp = 2.0f;
int aroundpoint_selected_p = 0;
float pull_a = 0.0001f;
int maxnedge = 10;
int divide_selected_p = 0;

namespace {

int trunc_pos(double v) {
  if (!(v == v)) return 0;
  if (v > 99) return 99;
  if (v < 0) return 0;
  return static_cast<int>(v);
}

}  // namespace

int snap_slider_open(float v) { return trunc_pos(1.98 * v); }
float snap_slider_move(int p) { return p == 0 ? 1.0f : static_cast<float>(p * 50 / 99.0); }
int perturb_slider_open(float v) { return trunc_pos(99.0 * v); }
float perturb_slider_move(int p) { return static_cast<float>(p / 99.0); }
int reduce_slider_open(float v) { return trunc_pos(trunc_pos(99.0 * v) * 10.0 / 9.0); }
float reduce_slider_move(int p) { return static_cast<float>(p / 110.0); }
int wave_slider_open(float v) { return trunc_pos(99.0 * v); }
float wave_slider_move(int p) { return static_cast<float>(p / 99.0); }
int ripple_slider_open(float v) { return trunc_pos(9.9 * v); }
float ripple_slider_move(int p) { return static_cast<float>(p * 10 / 99.0); }
int twist_slider_open(float v) { return trunc_pos((5.0 + v) * 9.9); }
float twist_slider_move(int p) { return static_cast<float>(p * 10 / 99.0); }
int bend_slider_open(float v) { return trunc_pos(6.6 * v); }
float bend_slider_move(int p) { return static_cast<float>(p * 15 / 99.0); }
int smoothing_slider_open(float v) { return trunc_pos(33.0 * v); }
float smoothing_slider_move(int p) { return static_cast<float>(p * 3 / 99.0); }
int pull_slider_open(float v) { return trunc_pos(99.0 * 1000.0 * v); }
float pull_slider_move(int p) { return static_cast<float>(p / 99000.0); }
int meld_slider_open(float v) { return trunc_pos(9.9 * v); }
float meld_slider_move(int p) { return static_cast<float>(p * 10 / 99.0); }

float read_field(const char* text) {
  char* end = nullptr;
  const double v = std::strtod(text, &end);
  if (end == text || !std::isfinite(v) || std::fabs(v) > 3.4e38) return 0;
  return static_cast<float>(v);
}

namespace {

char ON_text[] = "ON";
char BACK_text[] = "BACK";

// One slider's text redrawn after a move: fill the text item's rectangle
// with its background, then draw the items from the text on.
void slider_moved(DIALOG* dialog, const char* fmt, float value, char* buffer) {
  std::snprintf(buffer, 64, fmt, value);
  DIALOG& t = dialog[3];
  if (host::gl_has_screen()) {
    show_mouse(nullptr);
    rectfill(screen, t.x, t.y, t.x + t.w, t.y + t.h, t.bg);
    show_mouse(screen);
  }
  int obj = 0;
  dialog_message(dialog + 3, MSG_DRAW, 0, &obj);
}

void* cb(int (*f)(void*, int)) { return reinterpret_cast<void*>(f); }

DIALOG box(int w, int h) { return {d_box_proc, 0, 0, w, h, 0, 1, 0, 0, 0, 0, nullptr, nullptr, nullptr}; }
DIALOG text(int x, int y, const char* s, int w = 0, int h = 0) {
  return {d_text_proc, x, y, w, h, 0, 1, 0, 0, 0, 0, const_cast<char*>(s), nullptr, nullptr};
}
DIALOG slider(int x, int y, int w, int h, int (*f)(void*, int)) {
  return {d_slider_proc, x, y, w, h, 0, 1, 0, 0, 99, 0, nullptr, cb(f), nullptr};
}
DIALOG edit(int x, int y, int w, int h, int chars, char* buf) {
  return {d_edit_proc, x, y, w, h, 0, 255, 0, 0, chars, 0, buf, nullptr, nullptr};
}
DIALOG check(int x, int y, int w, int h, int key, const char* s) {
  return {d_check_proc, x, y, w, h, 0, 1, key, 0, 0, 0, const_cast<char*>(s), nullptr, nullptr};
}
DIALOG on_button(int x, int y) {
  return {d_button_proc, x, y, 20, 20, 0, 255, 13, D_EXIT, 0, 0, ON_text, nullptr, nullptr};
}
DIALOG back_button(int x, int y) {
  return {d_button_proc, x, y, 60, 20, 0, 255, 0, D_EXIT, 0, 0, BACK_text, nullptr, nullptr};
}
constexpr DIALOG kEnd{nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr};

void set_check(DIALOG& d, int on) {
  if (on)
    d.flags |= D_SELECTED;
  else
    d.flags &= ~D_SELECTED;
}
int checked(const DIALOG& d) { return (d.flags & D_SELECTED) ? 1 : 0; }

// ---- snap ----
char snapvalstring[64];
DIALOG snap_dialog[11];
int snapvalslidercallback(void*, int p) {
  snapval = snap_slider_move(p);
  slider_moved(snap_dialog, "%3.1f", snapval, snapvalstring);
  return 0;
}

// ---- meld of coincident vertices ----
char coincidentepsilonstring[64];
DIALOG meld_coincident_dialog[8];
int coincidentepilonslidercallback(void*, int p) {
  coincident_epsilon = meld_slider_move(p);
  slider_moved(meld_coincident_dialog, "%1.3f", coincident_epsilon, coincidentepsilonstring);
  return 0;
}

// ---- pull ----
char pullastring[64];
char maxnedgestring[64];
DIALOG pull_dialog[9];
int pullaslidercallback(void*, int p) {
  pull_a = pull_slider_move(p);
  slider_moved(pull_dialog, "%1.3f", 1000.0f * pull_a, pullastring);
  return 0;
}

// ---- repulsive point ----
char aroundpointxstring[64], aroundpointystring[64], aroundpointzstring[64];
char aroundpointcstring[64], aroundpointexpmultstring[64], aroundpointgexpstring[64];
DIALOG around_point_dialog[19];

// ---- divide ----
DIALOG divide_dialog[5];

bool built = false;
void build_dialogs() {
  if (built) return;
  built = true;
  DIALOG s[] = {box(180, 150), text(10, 22, "Snap to nearest:"), slider(10, 32, 120, 10, snapvalslidercallback),
                text(70, 44, snapvalstring, 60, 10), check(10, 64, 30, 10, 'x', "X"),
                check(50, 64, 30, 10, 'y', "Y"), check(90, 64, 30, 10, 'z', "Z"),
                check(10, 90, 170, 12, 's', "snap only Selected"), on_button(10, 120),
                back_button(40, 120), kEnd};
  for (int i = 0; i < 11; ++i) snap_dialog[i] = s[i];
  DIALOG m[] = {box(180, 130), text(10, 22, "epsilon:"),
                slider(10, 32, 110, 10, coincidentepilonslidercallback),
                text(70, 44, coincidentepsilonstring, 60, 10),
                check(10, 70, 170, 12, 's', "only to Selected"), on_button(10, 100),
                back_button(40, 100), kEnd};
  for (int i = 0; i < 8; ++i) meld_coincident_dialog[i] = m[i];
  DIALOG p[] = {box(200, 150), text(10, 22, "Pull fall-off rate:"),
                slider(10, 32, 110, 10, pullaslidercallback), text(70, 44, pullastring, 60, 10),
                text(50, 68, "Max edges"), edit(50, 82, 32, 12, 4, maxnedgestring),
                on_button(10, 120), back_button(40, 120), kEnd};
  for (int i = 0; i < 9; ++i) pull_dialog[i] = p[i];
  DIALOG a[] = {box(260, 220), text(10, 20, "X -> X+c(X-P)e^(-a|X-P|^b)"), text(10, 90, "X:"),
                text(10, 106, "Y:"), text(10, 122, "Z:"), text(30, 76, "point"),
                edit(30, 90, 50, 12, 8, aroundpointxstring), edit(30, 106, 50, 12, 8, aroundpointystring),
                edit(30, 122, 50, 12, 8, aroundpointzstring), text(100, 44, "c"),
                edit(100, 60, 70, 12, 8, aroundpointcstring), text(100, 76, "a"),
                edit(100, 90, 70, 12, 8, aroundpointexpmultstring), text(180, 76, "b"),
                edit(180, 90, 50, 12, 8, aroundpointgexpstring),
                check(10, 150, 150, 12, 's', "only Selected"), on_button(10, 190),
                back_button(40, 190), kEnd};
  for (int i = 0; i < 19; ++i) around_point_dialog[i] = a[i];
  DIALOG d[] = {box(240, 90), check(10, 30, 200, 12, 's', "apply only to Selected"),
                on_button(10, 60), back_button(40, 60), kEnd};
  for (int i = 0; i < 5; ++i) divide_dialog[i] = d[i];
}

}  // namespace

int do_snap_dialog() {
  build_dialogs();
  const float old = snapval;
  std::snprintf(snapvalstring, 64, "%1.1f", snapval);
  snap_dialog[2].d2 = snap_slider_open(snapval);
  set_check(snap_dialog[4], snapx_p);
  set_check(snap_dialog[5], snapy_p);
  set_check(snap_dialog[6], snapz_p);
  if (run_popup_dialog(snap_dialog, 2) == 9) {
    snapval = old;
    return 0;
  }
  snapx_p = checked(snap_dialog[4]);
  snapy_p = checked(snap_dialog[5]);
  snapz_p = checked(snap_dialog[6]);
  snap_selected_p = checked(snap_dialog[7]);
  return 1;
}

int do_meld_coincident_dialog() {
  build_dialogs();
  const float old = coincident_epsilon;
  std::snprintf(coincidentepsilonstring, 64, "%1.3f", coincident_epsilon);
  meld_coincident_dialog[2].d2 = meld_slider_open(coincident_epsilon);
  if (run_popup_dialog(meld_coincident_dialog, 2) == 6) {
    coincident_epsilon = old;
    return 0;
  }
  meld_coincident_selected_p = checked(meld_coincident_dialog[4]);
  return 1;
}

int do_pull_dialog() {
  build_dialogs();
  const float old = pull_a;
  std::snprintf(pullastring, 64, "%1.3f", 1000.0f * pull_a);
  std::snprintf(maxnedgestring, 64, "%d", maxnedge);
  pull_dialog[2].d2 = pull_slider_open(pull_a);
  const bool back = run_popup_dialog(pull_dialog, 2) == 7;
  if (back) pull_a = old;
  maxnedge = std::abs(static_cast<int>(std::strtol(maxnedgestring, nullptr, 10)));
  return back ? 0 : 1;
}

int do_around_point_dialog() {
  build_dialogs();
  std::snprintf(aroundpointxstring, 64, "%1.1f", around_point[0]);
  std::snprintf(aroundpointystring, 64, "%1.1f", -around_point[1]);
  std::snprintf(aroundpointzstring, 64, "%1.1f", around_point[2]);
  std::snprintf(aroundpointcstring, 64, "%1.2f", around_point_c);
  std::snprintf(aroundpointexpmultstring, 64, "%1.4f", around_point_expmult);
  std::snprintf(aroundpointgexpstring, 64, "%1.2f", around_point_gauss_exp);
  if (run_popup_dialog(around_point_dialog, 2) == 17) return 0;
  around_point[0] = read_field(aroundpointxstring);
  around_point[1] = -read_field(aroundpointystring);
  around_point[2] = read_field(aroundpointzstring);
  around_point_c = read_field(aroundpointcstring);
  around_point_expmult = std::fabs(read_field(aroundpointexpmultstring));
  around_point_gauss_exp = read_field(aroundpointgexpstring);
  aroundpoint_selected_p = checked(around_point_dialog[15]);
  return 1;
}

int do_around_mouse_dialog() {
  build_dialogs();
  for (int i = 2; i <= 8; ++i) around_point_dialog[i].flags |= D_HIDDEN;
  const int r = do_around_point_dialog();
  for (int i = 2; i <= 8; ++i) around_point_dialog[i].flags &= ~D_HIDDEN;
  return r;
}

int do_divide_dialog() {
  build_dialogs();
  if (run_popup_dialog(divide_dialog, 2) == 3) return 0;
  divide_selected_p = checked(divide_dialog[1]);
  return 1;
}

int esc_pressed() {
  if (!host::gl_keypressed_typed()) return 0;
  return (host::gl_readkey() & 0xFF) == 27 ? 1 : 0;
}
