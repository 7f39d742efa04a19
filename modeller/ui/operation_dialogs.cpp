// The parameter dialogs of the modeller's commands: each shows and edits the
// parameters of one command and tells whether to go on (1) or not (0). The
// texts are formatted into 64-byte buffers, so any value fits; the edit
// fields still limit typing to their width.
#include "modeller/ui/operation_dialogs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "host/allegro_glue.h"
#include "modeller/mesh/meld.h"
#include "modeller/ui/modeller_dialog.h"
#include "modeller/ui/parameter_dialogs.h"

// Holds the parameters of the mesh commands and runs one popup per command to edit them. kRows
// describes the dialogs as data, and kDialogs wraps each row in an open and a close function. run
// finds a dialog by name, opens it, shows the popup and hands the closing item to close. A slider
// move writes its parameter at once, while edit fields and check boxes are read at closing. Rows,
// items and text buffers are static and shared, so a dialog must be closed before the same one is
// opened again.
float snapval = 10.0f;
int snapx_p = 1, snapy_p = 1, snapz_p = 1;
// Each of the ..._selected_p flags here is taken from its check box when the dialog closes by
// anything but BACK. Opening does not load the flag into the box, so a value set elsewhere does
// not show there.
int snap_selected_p = 0;
float perturbing = 0.1f;
int perturb_selected_p = 0;
float reducepercent = 0.1f;
int reduce_selected_p = 0;
float wave_scale = 0.1f, wave_frequency = 0.01f, wave_phase = 0.0f;
int wave_selected_p = 0;
float ripple_scale = 1.0f, ripple_frequency = 1.0f, ripple_phase = 0.0f;
float ripple_axis[3] = {0, 1, 0};
int ripple_selected_p = 0;
float twist_angle = 1.0f;
float twist_center[3] = {0, 0, 0};
float twist_axis[3] = {0, 1, 0};
// Read from the "about Axis" box at closing and, like the ..._selected_p flags, not loaded into it
// at opening.
int twist_about_axis_p = 0;
int twist_selected_p = 0;
float bend_angle = 1.0f;
// With y growing downward this point lies above bend_point2, and its y field shows 10.0.
float bend_point1[3] = {0, -10, 0};
float bend_point2[3] = {0, 10, 0};
float bend_direction[3] = {1, 0, 0};
int bend_selected_p = 0;
float around_point[3] = {0, 0, 0};
// These are c, a and b of the formula in the dialog, X -> X+c(X-P)e^(-a|X-P|^b), with around_point
// as P. With b = 2 and a = 0.001, a point at distance 10 gets the factor e^-0.1, about 0.90.
float around_point_c = 1.0f, around_point_expmult = 0.001f, around_point_gauss_exp = 2.0f;
int aroundpoint_selected_p = 0;
float smoothing = 1.0f;
int smoothingavg = 0;
int smooth_selected_p = 0;
float pull_a = 0.0001f;
// Not negative once the pull dialog has closed, because read_pull stores an absolute value.
int maxnedge = 10;
int divide_selected_p = 0;

namespace {

// Turns a computed place into a slider position from 0 to 99. The NaN and range tests come before
// the cast because converting a NaN or a double outside int's range is undefined behaviour.
int trunc_pos(double v) {
  if (!(v == v)) return 0;
  if (v > 99) return 99;
  if (v < 0) return 0;
  return static_cast<int>(v);
}

}  // namespace

// 1.98 is 99/50, the inverse of the scale in snap_slider_move, but truncation loses the fraction:
// 10 opens at 19, and a move to 19 gives 9.596.
int snap_slider_open(float v) { return trunc_pos(1.98 * v); }
// Place 0 gives 1 instead of 0, so the slider cannot set a snap value of zero. The smallest value
// it can set is at place 1, 50/99 or about 0.505.
float snap_slider_move(int p) { return p == 0 ? 1.0f : static_cast<float>(p * 50 / 99.0); }
int perturb_slider_open(float v) { return trunc_pos(99.0 * v); }
float perturb_slider_move(int p) { return static_cast<float>(p / 99.0); }
// Truncates twice: 0.1 gives 9.9, cut to 9, and 9 x 10/9 gives place 10. The 10/9 matches the
// move's divisor of 110, which makes the far end of the slider 99/110 = 0.9.
int reduce_slider_open(float v) { return trunc_pos(trunc_pos(99.0 * v) * 10.0 / 9.0); }
float reduce_slider_move(int p) { return static_cast<float>(p / 110.0); }
int wave_slider_open(float v) { return trunc_pos(99.0 * v); }
float wave_slider_move(int p) { return static_cast<float>(p / 99.0); }
int ripple_slider_open(float v) { return trunc_pos(9.9 * v); }
float ripple_slider_move(int p) { return static_cast<float>(p * 10 / 99.0); }
int twist_slider_open(float v) { return trunc_pos((5.0 + v) * 9.9); }
float twist_slider_move(int p) { return static_cast<float>(p * 10 / 99.0); }
int bend_slider_open(float v) { return trunc_pos(6.6 * v); }
// Runs from 0 to 15. The default angle 1.0 opens at place 6, which as a move would give 0.909.
float bend_slider_move(int p) { return static_cast<float>(p * 15 / 99.0); }
int smoothing_slider_open(float v) { return trunc_pos(33.0 * v); }
// Runs from 0 to 3. The default 1.0 survives the round trip, since it opens at place 33 and 33 x
// 3/99 is 1.
float smoothing_slider_move(int p) { return static_cast<float>(p * 3 / 99.0); }
int pull_slider_open(float v) { return trunc_pos(99.0 * 1000.0 * v); }
// The far end is 0.001, which the dialog shows as 1.000. The default 0.0001 opens at place 9.
float pull_slider_move(int p) { return static_cast<float>(p / 99000.0); }
int meld_slider_open(float v) { return trunc_pos(9.9 * v); }
float meld_slider_move(int p) { return static_cast<float>(p * 10 / 99.0); }

// Reads the longest leading number and ignores what follows, so "12abc" gives 12. An empty field
// gives 0.
float read_field(const char* text) {
  char* end = nullptr;
  const double v = std::strtod(text, &end);
  // strtod also accepts "inf" and "nan", and a double can exceed the range of float; all of these
  // become 0 before the cast, so no infinity or NaN enters a parameter from a field.
  if (end == text || !std::isfinite(v) || std::fabs(v) > 3.4e38) return 0;
  return static_cast<float>(v);
}

namespace {

// Every text buffer given to put must have this size, because put sees a bare pointer and cannot
// check it. The longest finite float at four decimals takes 46 bytes: a sign, 39 digits, the
// point, the decimals and the terminator.
constexpr int kBuf = 64;

char ON_text[] = "ON";
char BACK_text[] = "BACK";
char try_text[] = "try";
char back_text[] = "back";

void put(char* buffer, const char* fmt, float value) {
  std::snprintf(buffer, kBuf, fmt, static_cast<double>(value));
}

// One slider's text redrawn after a move: fill the text item's rectangle
// with its background, then draw the items from the text on. Without a
// screen only the text changes.
void slider_moved(DIALOG* dialog, const char* fmt, float value, char* buffer) {
  put(buffer, fmt, value);
  if (!host::gl_has_screen()) return;
  // Item 3 is the slider's text by the layout all slider dialogs share. It needs a real width and
  // height, since this rectangle is what erases the old number.
  DIALOG& t = dialog[3];
  // The mouse pointer is taken off the screen during the fill so that its saved background does
  // not later overwrite the new pixels.
  show_mouse(nullptr);
  rectfill(screen, t.x, t.y, t.x + t.w, t.y + t.h, t.bg);
  show_mouse(screen);
  int obj = 0;
  // The message goes to item 3 and the items after it up to the null procedure, which also
  // restores whatever the fill covered of them.
  dialog_message(dialog + 3, MSG_DRAW, 0, &obj);
}

// DIALOG stores a slider's callback as void*, and d_slider_proc casts it back to int (*)(void*,
// int), so the callback must have exactly this signature.
void* cb(int (*f)(void*, int)) { return reinterpret_cast<void*>(f); }

DIALOG box(int w, int h) {
  return {d_box_proc, 0, 0, w, h, 0, 1, 0, 0, 0, 0, nullptr, nullptr, nullptr};
}
// Plain labels leave the size at 0. The const_cast is needed because dp is a void*; d_text_proc
// only reads the string.
DIALOG text(int x, int y, const char* s, int w = 0, int h = 0) {
  return {d_text_proc, x, y, w, h, 0, 1, 0, 0, 0, 0, const_cast<char*>(s), nullptr, nullptr};
}
// d1 = 99 is the last position, matching trunc_pos, and d2 is the current position, which open_row
// sets. dp3 stays null here until ensure_built fills it.
DIALOG slider(int x, int y, int w, int h, int (*f)(void*, int)) {
  return {d_slider_proc, x, y, w, h, 0, 1, 0, 0, 99, 0, nullptr, cb(f), nullptr};
}
// chars goes into d1, the most characters d_edit_proc lets the user type. It edits buf in place
// and needs room for one more byte than that.
DIALOG edit(int x, int y, int w, int h, int chars, char* buf) {
  return {d_edit_proc, x, y, w, h, 0, 255, 0, 0, chars, 0, buf, nullptr, nullptr};
}
DIALOG edit8(int x, int y, int w, char* buf) { return edit(x, y, w, 12, 8, buf); }
DIALOG check(int x, int y, int w, int h, int key, const char* s) {
  return {d_check_proc, x, y, w, h, 0, 1, key, 0, 0, 0, const_cast<char*>(s), nullptr, nullptr};
}
// D_EXIT makes a press close the popup, so the button's index reaches close_row. The key is an
// ASCII code: 13 lets Enter press ON, and 0 gives no shortcut.
DIALOG button(int x, int y, int w, int key, char* s) {
  return {d_button_proc, x, y, w, 20, 0, 255, key, D_EXIT, 0, 0, s, nullptr, nullptr};
}
DIALOG on_button(int x, int y) { return button(x, y, 20, 13, ON_text); }
DIALOG back_button(int x, int y) { return button(x, y, 60, 0, BACK_text); }
constexpr DIALOG kEnd{nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr};

// Items beyond N are dropped without notice, and that would include kEnd, so an array's size must
// count its terminator.
template <std::size_t N>
void fill(DIALOG (&dst)[N], std::initializer_list<DIALOG> items) {
  std::copy_n(items.begin(), std::min(N, items.size()), dst);
}

void set_check(DIALOG& d, int on) {
  if (on)
    d.flags |= D_SELECTED;
  else
    d.flags &= ~D_SELECTED;
}
int checked(const DIALOG& d) { return (d.flags & D_SELECTED) ? 1 : 0; }

// A point or direction as three fields, y shown negated or not.
void put_vector(char* const fields[3], const float v[3], bool negate_y) {
  put(fields[0], "%1.1f", v[0]);
  // Negation turns the stored downward y into an upward one for the user: bend_point1's -10 is
  // shown as 10.0.
  put(fields[1], "%1.1f", negate_y ? -v[1] : v[1]);
  put(fields[2], "%1.1f", v[2]);
}
void read_vector(char* const fields[3], float v[3], bool negate_y) {
  v[0] = read_field(fields[0]);
  v[1] = negate_y ? -read_field(fields[1]) : read_field(fields[1]);
  v[2] = read_field(fields[2]);
}

// The texts, the dialog arrays and what each dialog reads and writes beside
// its slider.
char snapvalstring[kBuf];
DIALOG snap_dialog[11];
// Loading the three axis boxes at each opening also undoes ticks that were changed before a BACK.
void open_snap() {
  set_check(snap_dialog[4], snapx_p);
  set_check(snap_dialog[5], snapy_p);
  set_check(snap_dialog[6], snapz_p);
}
void read_snap() {
  snapx_p = checked(snap_dialog[4]);
  snapy_p = checked(snap_dialog[5]);
  snapz_p = checked(snap_dialog[6]);
  snap_selected_p = checked(snap_dialog[7]);
}

// roughen
char perturbingstring[kBuf];
DIALOG perturb_dialog[8];
void read_perturb() { perturb_selected_p = checked(perturb_dialog[4]); }

char reducestring[kBuf];
DIALOG reduce_dialog[8];
void read_reduce() { reduce_selected_p = checked(reduce_dialog[4]); }

char wavescalestring[kBuf], wavefrequencystring[kBuf], wavephasestring[kBuf];
DIALOG wave_dialog[12];
void open_wave() {
  put(wavefrequencystring, "%1.3f", wave_frequency);
  put(wavephasestring, "%1.1f", wave_phase);
}
// The values come back with the precision of their texts: three decimals for the frequency, so
// 0.0004 becomes 0, and one for the phase.
void read_wave() {
  wave_frequency = read_field(wavefrequencystring);
  wave_phase = read_field(wavephasestring);
  wave_selected_p = checked(wave_dialog[8]);
}

char ripplescalestring[kBuf];
char rippleaxisxstring[kBuf], rippleaxisystring[kBuf], rippleaxiszstring[kBuf];
char ripplefrequencystring[kBuf], ripplephasestring[kBuf];
char* const ripple_axis_fields[3] = {rippleaxisxstring, rippleaxisystring, rippleaxiszstring};
DIALOG ripple_dialog[19];
void open_ripple() {
  put_vector(ripple_axis_fields, ripple_axis, true);
  put(ripplefrequencystring, "%1.1f", ripple_frequency);
  put(ripplephasestring, "%1.1f", ripple_phase);
}
void read_ripple() {
  read_vector(ripple_axis_fields, ripple_axis, true);
  ripple_frequency = read_field(ripplefrequencystring);
  ripple_phase = read_field(ripplephasestring);
  ripple_selected_p = checked(ripple_dialog[15]);
}

// The twist slider opens at (5 + angle) x 9.9 and a move sets p x 10/99, so
// the opening place and the angle do not agree; the text shows the angle.
char twistanglestring[kBuf];
char twistcenterxstring[kBuf], twistcenterystring[kBuf], twistcenterzstring[kBuf];
char twistaxisxstring[kBuf], twistaxisystring[kBuf], twistaxiszstring[kBuf];
char* const twist_center_fields[3] = {twistcenterxstring, twistcenterystring, twistcenterzstring};
char* const twist_axis_fields[3] = {twistaxisxstring, twistaxisystring, twistaxiszstring};
DIALOG twist_dialog[20];
void open_twist() {
  put_vector(twist_center_fields, twist_center, true);
  put_vector(twist_axis_fields, twist_axis, false);
}
void read_twist() {
  read_vector(twist_center_fields, twist_center, true);
  twist_about_axis_p = checked(twist_dialog[11]);
  read_vector(twist_axis_fields, twist_axis, false);
  twist_selected_p = checked(twist_dialog[16]);
}

char bendanglestring[kBuf];
char bendpoint1xstring[kBuf], bendpoint1ystring[kBuf], bendpoint1zstring[kBuf];
char bendpoint2xstring[kBuf], bendpoint2ystring[kBuf], bendpoint2zstring[kBuf];
char benddirectionxstring[kBuf], benddirectionystring[kBuf], benddirectionzstring[kBuf];
char* const bend_point1_fields[3] = {bendpoint1xstring, bendpoint1ystring, bendpoint1zstring};
char* const bend_point2_fields[3] = {bendpoint2xstring, bendpoint2ystring, bendpoint2zstring};
char* const bend_direction_fields[3] = {benddirectionxstring, benddirectionystring,
                                        benddirectionzstring};
DIALOG bend_dialog[23];
void open_bend() {
  put_vector(bend_point1_fields, bend_point1, true);
  put_vector(bend_point2_fields, bend_point2, true);
  put_vector(bend_direction_fields, bend_direction, true);
}
void read_bend() {
  read_vector(bend_point1_fields, bend_point1, true);
  read_vector(bend_point2_fields, bend_point2, true);
  read_vector(bend_direction_fields, bend_direction, true);
  bend_selected_p = checked(bend_dialog[19]);
}

// The repulsive point: no slider, so BACK has nothing to put back.
char aroundpointxstring[kBuf], aroundpointystring[kBuf], aroundpointzstring[kBuf];
char aroundpointcstring[kBuf], aroundpointexpmultstring[kBuf], aroundpointgexpstring[kBuf];
char* const around_point_fields[3] = {aroundpointxstring, aroundpointystring, aroundpointzstring};
DIALOG around_point_dialog[19];
void open_around_point() {
  put_vector(around_point_fields, around_point, true);
  put(aroundpointcstring, "%1.2f", around_point_c);
  put(aroundpointexpmultstring, "%1.4f", around_point_expmult);
  put(aroundpointgexpstring, "%1.2f", around_point_gauss_exp);
}
void read_around_point() {
  read_vector(around_point_fields, around_point, true);
  around_point_c = read_field(aroundpointcstring);
  // The sign is dropped because the formula already negates a: typing -0.5 stores 0.5, and the
  // exponent stays at or below zero.
  around_point_expmult = std::fabs(read_field(aroundpointexpmultstring));
  around_point_gauss_exp = read_field(aroundpointgexpstring);
  aroundpoint_selected_p = checked(around_point_dialog[15]);
}

char smoothingstring[kBuf];
DIALOG smoothing_dialog[9];
void open_smoothing() { set_check(smoothing_dialog[4], smoothingavg); }
void read_smoothing() {
  smoothingavg = checked(smoothing_dialog[4]);
  smooth_selected_p = checked(smoothing_dialog[5]);
}

char coincidentepsilonstring[kBuf];
DIALOG meld_coincident_dialog[8];
// The flag and coincident_epsilon, which this dialog's slider edits, are not defined here with the
// other parameters.
void read_meld() { meld_coincident_selected_p = checked(meld_coincident_dialog[4]); }

DIALOG divide_dialog[5];
void read_divide() { divide_selected_p = checked(divide_dialog[1]); }

// The pull dialog's text shows 1000 x pull_a; "Max edges" is read back on
// every close, BACK included.
char pullastring[kBuf];
char maxnedgestring[kBuf];
DIALOG pull_dialog[9];
void open_pull() { std::snprintf(maxnedgestring, kBuf, "%d", maxnedge); }
void read_pull() {
  // Text without a leading integer gives 0. Raising n to -2147483647 before labs matters where
  // long has 32 bits, as its smallest value has no positive counterpart; the upper limit matters
  // where long has 64 bits.
  const long n = std::strtol(maxnedgestring, nullptr, 10);
  // The absolute value of the integer typed, kept inside int.
  maxnedge = static_cast<int>(std::min(std::labs(std::max(n, -2147483647L)), 2147483647L));
}

// One parameter dialog as a row. With a slider (item 2, its text item 3):
// opening notes the slider's value, writes it into the text with
// open_format and sets the slider's place; a move sets the value and writes
// it with move_format; BACK puts the noted value back. The text shows the
// value times shown_scale.
struct DialogRow {
  // The key that parameter_dialog compares, so it must be unique and equal the string passed to
  // run.
  const char* name;
  DIALOG* items;
  // Must be the index of the BACK button in items. Adding an item before that button in
  // build_dialogs means changing this number and the indices in the row's read function.
  int back_item;
  float* value;  // null: no slider
  char* text;
  const char* open_format;
  const char* move_format;
  // Applies to the text alone: pull_a = 0.0001 is shown as 0.100, while slider_open and
  // slider_move work on the unscaled value.
  float shown_scale;
  int (*slider_open)(float);
  float (*slider_move)(int);
  void (*open_rest)();    // the other fields and check boxes, or null
  // Called without a null test, so every row needs one, unlike open_rest.
  void (*read_fields)();  // read back on ON and Esc
  bool read_on_back;      // read_fields also on BACK
  // Valid from open_row until the matching close_row. Closing with BACK without having opened
  // would put back the initial 0.
  float entry;            // the slider's value on opening
};

// Not const, because open_row writes entry and the slider items hold pointers to their rows. A new
// row gets its open and close functions from dialogs_of without further code.
DialogRow kRows[] = {
    {"snap_dialog", snap_dialog, 9, &snapval, snapvalstring, "%1.1f", "%3.1f", 1.0f,
     snap_slider_open, snap_slider_move, open_snap, read_snap, false, 0},
    {"perturb_dialog", perturb_dialog, 6, &perturbing, perturbingstring, "%1.3f", "%1.3f", 1.0f,
     perturb_slider_open, perturb_slider_move, nullptr, read_perturb, false, 0},
    {"reduce_dialog", reduce_dialog, 6, &reducepercent, reducestring, "%1.3f", "%1.3f", 1.0f,
     reduce_slider_open, reduce_slider_move, nullptr, read_reduce, false, 0},
    {"wave_dialog", wave_dialog, 10, &wave_scale, wavescalestring, "%1.3f", "%1.3f", 1.0f,
     wave_slider_open, wave_slider_move, open_wave, read_wave, false, 0},
    {"ripple_dialog", ripple_dialog, 17, &ripple_scale, ripplescalestring, "%1.3f", "%1.3f", 1.0f,
     ripple_slider_open, ripple_slider_move, open_ripple, read_ripple, false, 0},
    {"twist_dialog", twist_dialog, 18, &twist_angle, twistanglestring, "%1.3f", "%1.3f", 1.0f,
     twist_slider_open, twist_slider_move, open_twist, read_twist, false, 0},
    {"bend_dialog", bend_dialog, 21, &bend_angle, bendanglestring, "%1.3f", "%1.3f", 1.0f,
     bend_slider_open, bend_slider_move, open_bend, read_bend, false, 0},
    {"around_point_dialog", around_point_dialog, 17, nullptr, nullptr, nullptr, nullptr, 1.0f,
     nullptr, nullptr, open_around_point, read_around_point, false, 0},
    {"smoothing_dialog", smoothing_dialog, 7, &smoothing, smoothingstring, "%1.3f", "%1.3f", 1.0f,
     smoothing_slider_open, smoothing_slider_move, open_smoothing, read_smoothing, false, 0},
    {"meld_coincident_dialog", meld_coincident_dialog, 6, &coincident_epsilon,
     coincidentepsilonstring, "%1.3f", "%1.3f", 1.0f, meld_slider_open, meld_slider_move, nullptr,
     read_meld, false, 0},
    {"divide_dialog", divide_dialog, 3, nullptr, nullptr, nullptr, nullptr, 1.0f, nullptr, nullptr,
     nullptr, read_divide, false, 0},
    {"pull_dialog", pull_dialog, 7, &pull_a, pullastring, "%1.3f", "%1.3f", 1000.0f,
     pull_slider_open, pull_slider_move, open_pull, read_pull, true, 0},
};

// The slider's callback; the slider item carries its row in dp3.
int row_slider_moved(void* dp3, int p) {
  // dp3 is set by ensure_built and points into kRows, whose static storage keeps it valid for the
  // whole run.
  DialogRow& row = *static_cast<DialogRow*>(dp3);
  *row.value = row.slider_move(p);
  // The parameter has already changed while the popup is still open, which is why BACK needs the
  // noted value. The 0 returned below keeps the popup open; d_slider_proc closes the dialog on a
  // nonzero result.
  slider_moved(row.items, row.move_format, row.shown_scale * *row.value, row.text);
  return 0;
}

// Rows without a slider skip the first block, since their items 2 and 3 are labels or buttons.
void open_row(DialogRow& row) {
  if (row.value) {
    row.entry = *row.value;
    put(row.text, row.open_format, row.shown_scale * *row.value);
    // Only the place is rounded, not the parameter: a snapval of 10 opens at place 19 and is still
    // exactly 10 after ON if the slider is not moved.
    row.items[2].d2 = row.slider_open(*row.value);
  }
  if (row.open_rest) row.open_rest();
}

// Esc arrives as -1, matches no back_item and so counts as going on, with the same result as ON.
int close_row(DialogRow& row, int closed_by) {
  const bool back = closed_by == row.back_item;
  if (back && row.value) *row.value = row.entry;
  // After BACK the check boxes and edit fields are left unread, so their parameters keep the
  // values from before; the pull dialog alone sets read_on_back.
  if (!back || row.read_on_back) row.read_fields();
  return back ? 0 : 1;
}

// Item positions are a contract: in dialogs with a slider, item 2 is the slider and item 3 its
// text, and the read functions address check boxes by number. The texts point at the static
// buffers, so changing a buffer changes what the next draw shows.
void build_dialogs() {
  fill(snap_dialog,
       {box(180, 150), text(10, 22, "Snap to nearest:"), slider(10, 32, 120, 10, row_slider_moved),
        text(70, 44, snapvalstring, 60, 10), check(10, 64, 30, 10, 'x', "X"),
        check(50, 64, 30, 10, 'y', "Y"), check(90, 64, 30, 10, 'z', "Z"),
        check(10, 90, 170, 12, 's', "snap only Selected"), on_button(10, 120), back_button(40, 120),
        kEnd});
  fill(perturb_dialog,
       {box(150, 130), text(10, 22, "Roughening:"), slider(10, 32, 110, 10, row_slider_moved),
        text(70, 44, perturbingstring, 60, 10), check(10, 70, 150, 12, 's', "only Selected"),
        on_button(10, 100), back_button(40, 100), kEnd});
  // The buttons read "try" and "back" but close like ON and BACK; item 6 is the one the row names
  // as back_item.
  fill(reduce_dialog,
       {box(240, 120), text(5, 22, "Unstable routine!"), slider(10, 32, 110, 10, row_slider_moved),
        text(70, 44, reducestring, 60, 10), check(10, 60, 200, 12, 's', "apply only to Selected"),
        button(10, 90, 60, 13, try_text), button(70, 90, 60, 0, back_text), kEnd});
  fill(wave_dialog,
       {box(260, 220), text(10, 22, "Amount:"), slider(10, 32, 120, 10, row_slider_moved),
        text(70, 44, wavescalestring, 60, 10), text(80, 76, "Freq"),
        edit8(80, 90, 64, wavefrequencystring), text(170, 76, "Phase"),
        edit8(170, 90, 50, wavephasestring), check(80, 130, 150, 12, 's', "only Selected"),
        on_button(10, 190), back_button(40, 190), kEnd});
  fill(ripple_dialog,
       {box(260, 220), text(10, 22, "Amount:"), slider(10, 32, 120, 10, row_slider_moved),
        text(70, 44, ripplescalestring, 60, 10), text(10, 90, "X:"), text(10, 106, "Y:"),
        text(10, 122, "Z:"), text(30, 76, "Axis"), edit8(30, 90, 50, rippleaxisxstring),
        edit8(30, 106, 50, rippleaxisystring), edit8(30, 122, 50, rippleaxiszstring),
        text(100, 76, "Freq"), edit8(100, 90, 50, ripplefrequencystring), text(170, 76, "Phase"),
        edit8(170, 90, 50, ripplephasestring), check(10, 150, 150, 12, 's', "only Selected"),
        on_button(10, 190), back_button(40, 190), kEnd});
  fill(twist_dialog, {box(260, 220),
                      text(10, 22, "Angle:"),
                      slider(10, 32, 120, 10, row_slider_moved),
                      text(70, 44, twistanglestring, 60, 10),
                      text(10, 90, "X:"),
                      text(10, 106, "Y:"),
                      text(10, 122, "Z:"),
                      text(30, 76, "Center"),
                      edit8(30, 90, 50, twistcenterxstring),
                      edit8(30, 106, 50, twistcenterystring),
                      edit8(30, 122, 50, twistcenterzstring),
                      check(120, 60, 150, 12, 'a', "about Axis"),
                      text(150, 76, "Axis"),
                      edit8(150, 90, 50, twistaxisxstring),
                      edit8(150, 106, 50, twistaxisystring),
                      edit8(150, 122, 50, twistaxiszstring),
                      check(10, 150, 150, 12, 's', "only Selected"),
                      on_button(10, 190),
                      back_button(40, 190),
                      kEnd});
  fill(bend_dialog, {box(260, 220),
                     text(10, 22, "Angle:"),
                     slider(10, 32, 120, 10, row_slider_moved),
                     text(70, 44, bendanglestring, 60, 10),
                     text(10, 90, "X:"),
                     text(10, 106, "Y:"),
                     text(10, 122, "Z:"),
                     text(30, 76, "Point 1"),
                     edit8(30, 90, 50, bendpoint1xstring),
                     edit8(30, 106, 50, bendpoint1ystring),
                     edit8(30, 122, 50, bendpoint1zstring),
                     text(100, 76, "Point 2"),
                     edit8(100, 90, 50, bendpoint2xstring),
                     edit8(100, 106, 50, bendpoint2ystring),
                     edit8(100, 122, 50, bendpoint2zstring),
                     text(170, 76, "Direction"),
                     edit8(170, 90, 50, benddirectionxstring),
                     edit8(170, 106, 50, benddirectionystring),
                     edit8(170, 122, 50, benddirectionzstring),
                     check(10, 150, 150, 12, 's', "only Selected"),
                     on_button(10, 190),
                     back_button(40, 190),
                     kEnd});
  // Items 2 to 8 are the labels and fields of the point and must stay together, because
  // do_around_mouse_dialog hides that range. The fields under c, a and b feed around_point_c,
  // around_point_expmult and around_point_gauss_exp.
  fill(around_point_dialog,
       {box(260, 220), text(10, 20, "X -> X+c(X-P)e^(-a|X-P|^b)"), text(10, 90, "X:"),
        text(10, 106, "Y:"), text(10, 122, "Z:"), text(30, 76, "point"),
        edit8(30, 90, 50, aroundpointxstring), edit8(30, 106, 50, aroundpointystring),
        edit8(30, 122, 50, aroundpointzstring), text(100, 44, "c"),
        edit8(100, 60, 70, aroundpointcstring), text(100, 76, "a"),
        edit8(100, 90, 70, aroundpointexpmultstring), text(180, 76, "b"),
        edit8(180, 90, 50, aroundpointgexpstring), check(10, 150, 150, 12, 's', "only Selected"),
        on_button(10, 190), back_button(40, 190), kEnd});
  fill(
      smoothing_dialog,
      {box(300, 150), text(10, 22, "smoothing:"), slider(10, 32, 110, 10, row_slider_moved),
       text(70, 44, smoothingstring, 60, 10), check(10, 64, 200, 12, 'a', "Average between marked"),
       check(10, 90, 280, 12, 's', "apply only to Selected component"), on_button(10, 120),
       back_button(40, 120), kEnd});
  fill(meld_coincident_dialog,
       {box(180, 130), text(10, 22, "epsilon:"), slider(10, 32, 110, 10, row_slider_moved),
        text(70, 44, coincidentepsilonstring, 60, 10),
        check(10, 70, 170, 12, 's', "only to Selected"), on_button(10, 100), back_button(40, 100),
        kEnd});
  // Without a slider, item 2 is the ON button, so the popup opens with the focus on it.
  fill(divide_dialog, {box(240, 90), check(10, 30, 200, 12, 's', "apply only to Selected"),
                       on_button(10, 60), back_button(40, 60), kEnd});
  // "Max edges" accepts four characters, so the largest number that can be typed is 9999.
  fill(pull_dialog, {box(200, 150), text(10, 22, "Pull fall-off rate:"),
                     slider(10, 32, 110, 10, row_slider_moved), text(70, 44, pullastring, 60, 10),
                     text(50, 68, "Max edges"), edit(50, 82, 32, 12, 4, maxnedgestring),
                     on_button(10, 120), back_button(40, 120), kEnd});
}

// ParameterDialog holds plain function pointers with no room for a context, so the row's index is
// built into a separate function for each row.
template <std::size_t I>
void open_nth() {
  open_row(kRows[I]);
}
template <std::size_t I>
int close_nth(int closed_by) {
  return close_row(kRows[I], closed_by);
}

// Expands the indices into one entry per row, in the order of kRows. Name, items and back_item are
// copied, so later changes to those members of a row would not reach kDialogs.
template <std::size_t... I>
constexpr std::array<ParameterDialog, sizeof...(I)> dialogs_of(std::index_sequence<I...>) {
  return {{{kRows[I].name, kRows[I].items, kRows[I].back_item, open_nth<I>, close_nth<I>}...}};
}
// Must stay below kRows, which it reads while being initialised.
const std::array<ParameterDialog, std::size(kRows)> kDialogs =
    dialogs_of(std::make_index_sequence<std::size(kRows)>());

// The dialogs are static: their check boxes keep their state between
// openings, so they are built once.
void ensure_built() {
  // Building a second time would replace every item and so clear the check boxes and the dp3
  // links.
  static bool built = false;
  if (built) return;
  built = true;
  build_dialogs();
  // Done after the build because fill overwrites whole items, dp3 included. Rows without a slider
  // are left out, as their item 2 has no use for it.
  for (DialogRow& row : kRows)
    if (row.value) row.items[2].dp3 = &row;
}

// The pointer is used without a null test, so name must be one of the names in kRows. The popup's
// result goes straight to close, which turns it into 0 or 1.
int run(const char* name) {
  const ParameterDialog* d = parameter_dialog(name);
  d->open();
  return d->close(run_popup_dialog(d->items, 2));
}

}  // namespace

// Builds the items first, so a caller can use open and close without having run any popup. The
// pointer returned stays valid for the whole run.
const ParameterDialog* parameter_dialog(const char* name) {
  ensure_built();
  for (const ParameterDialog& d : kDialogs)
    if (std::strcmp(d.name, name) == 0) return &d;
  return nullptr;
}

int do_snap_dialog() { return run("snap_dialog"); }
int do_perturb_dialog() { return run("perturb_dialog"); }
int do_reduce_dialog() { return run("reduce_dialog"); }
int do_wave_dialog() { return run("wave_dialog"); }
int do_ripple_dialog() { return run("ripple_dialog"); }
int do_twist_dialog() { return run("twist_dialog"); }
int do_bend_dialog() { return run("bend_dialog"); }
int do_around_point_dialog() { return run("around_point_dialog"); }
int do_smoothing_dialog() { return run("smoothing_dialog"); }
int do_meld_coincident_dialog() { return run("meld_coincident_dialog"); }
int do_divide_dialog() { return run("divide_dialog"); }

// Gives D_O_K, which is 0, after ON and BACK alike, so the caller cannot tell them apart; the
// dialog's effect is in pull_a and maxnedge.
int do_pull_dialog() {
  run("pull_dialog");
  return D_O_K;
}

// Runs the repulsive point dialog with only c, a, b and the check box to edit. The hidden point
// fields are still written and read back, so around_point stays as it was apart from rounding to
// one decimal.
int do_around_mouse_dialog() {
  // The items must exist before they are flagged; a first build inside do_around_point_dialog
  // would otherwise overwrite the D_HIDDEN flags.
  ensure_built();
  for (int i = 2; i <= 8; ++i) around_point_dialog[i].flags |= D_HIDDEN;
  const int r = do_around_point_dialog();
  // The items are shared with the plain dialog, which would open without its point fields if the
  // flags stayed set.
  for (int i = 2; i <= 8; ++i) around_point_dialog[i].flags &= ~D_HIDDEN;
  return r;
}

int esc_pressed() {
  // Asks first whether a key is waiting, so that polling does not stop to wait for one.
  if (!host::gl_keypressed_typed()) return 0;
  // The low byte holds the ASCII code, as in Allegro's readkey, with the scan code above it; 27 is
  // Esc.
  return (host::gl_readkey() & 0xFF) == 27 ? 1 : 0;
}
