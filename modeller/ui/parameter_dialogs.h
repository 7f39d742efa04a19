// The parameter dialogs of the modeller's commands: each runs its popup and
// gives 1 to go on with the command, 0 to leave it (operation_dialogs.cpp).
#pragma once

#include <allegro.h>

int do_snap_dialog();
int do_perturb_dialog();
int do_reduce_dialog();
int do_wave_dialog();
int do_ripple_dialog();
int do_twist_dialog();
int do_bend_dialog();
int do_around_point_dialog();
int do_around_mouse_dialog();
int do_smoothing_dialog();
int do_meld_coincident_dialog();
int do_divide_dialog();
int do_pull_dialog();
int esc_pressed();
