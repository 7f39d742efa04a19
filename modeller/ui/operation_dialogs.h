// The parameters of the modeller's commands that the parameter dialogs edit,
// and the conversions between a parameter and its slider's position 0..99.
#pragma once

extern float snapval;
extern int snapx_p, snapy_p, snapz_p;
extern int snap_selected_p;
extern float around_point[3];
extern float around_point_c, around_point_expmult, around_point_gauss_exp;
extern int aroundpoint_selected_p;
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
