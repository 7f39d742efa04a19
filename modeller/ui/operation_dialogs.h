// The parameters of the modeller's commands that the parameter dialogs edit,
// the conversions between a parameter and its slider's position 0..99, and
// the dialogs' two halves around their popup.
#pragma once

#include <allegro.h>

// y components are stored screen-down, as in the mesh; the dialogs show
// them negated where the field says so.
extern float snapval;
extern int snapx_p, snapy_p, snapz_p;
extern int snap_selected_p;
extern float perturbing;
extern int perturb_selected_p;
extern float reducepercent;
extern int reduce_selected_p;
extern float wave_scale, wave_frequency, wave_phase;
extern int wave_selected_p;
extern float ripple_scale, ripple_frequency, ripple_phase;
extern float ripple_axis[3];
extern int ripple_selected_p;
extern float twist_angle;
extern float twist_center[3], twist_axis[3];
extern int twist_about_axis_p;
extern int twist_selected_p;
extern float bend_angle;
extern float bend_point1[3], bend_point2[3], bend_direction[3];
extern int bend_selected_p;
extern float around_point[3];
extern float around_point_c, around_point_expmult, around_point_gauss_exp;
extern int aroundpoint_selected_p;
extern float smoothing;
extern int smoothingavg;
extern int smooth_selected_p;
extern float pull_a;
extern int maxnedge;
extern int divide_selected_p;

// Opening positions (truncated toward zero) and the values a move sets.
int snap_slider_open(float v);
float snap_slider_move(int p);
int perturb_slider_open(float v);
float perturb_slider_move(int p);
int reduce_slider_open(float v);
float reduce_slider_move(int p);
int wave_slider_open(float v);
float wave_slider_move(int p);
int ripple_slider_open(float v);
float ripple_slider_move(int p);
int twist_slider_open(float v);
float twist_slider_move(int p);
int bend_slider_open(float v);
float bend_slider_move(int p);
int smoothing_slider_open(float v);
float smoothing_slider_move(int p);
int pull_slider_open(float v);
float pull_slider_move(int p);
int meld_slider_open(float v);
float meld_slider_move(int p);

// The decimal reading of an edit field: text that is no number gives 0.
float read_field(const char* text);

// One parameter dialog, its popup apart from the rest so that the rest works
// without a display:
//  - open: the parameters into the texts (64-byte buffers), the slider's
//    position and the check boxes that mirror a parameter; the slider's
//    parameter is noted as it is on entry;
//  - close(closed_by): closed_by is the item that closed the popup, -1 for
//    Esc. BACK puts the slider's parameter back and gives 0; anything else
//    reads the check boxes and edit fields back and gives 1.
// The do_..._dialog procedures run open, the popup (focus on item 2) and
// close.
struct ParameterDialog {
  const char* name;  // the dialog array's name, e.g. "twist_dialog"
  DIALOG* items;     // its items, item 0 the box, ended by a null procedure
  int back_item;     // the item of BACK ("back" in the reduce dialog)
  void (*open)();
  int (*close)(int closed_by);
};
// The dialog of that name with its items built; null for another name.
const ParameterDialog* parameter_dialog(const char* name);
