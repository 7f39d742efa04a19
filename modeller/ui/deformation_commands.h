// The commands of the transform menu ("&Repulsive point", "rou&Ghen",
// "&Wave", "ri&Pples", "&Twist", "&Bend"), snap to grid (Ctrl-Y) and
// "&Reflect selected" (Ctrl-R). Each command runs its dialog and then the
// part below, which works without a display: its test for nothing to do
// (then no undo file and no refresh), the undo save when the live mesh has
// triangles (not for snap and reflect), the formula on every vertex or on
// the selection, and the refresh hooks. Each returns the dialog code that
// keeps the modeller running.
#pragma once

int apply_around_point();
int apply_perturb();
int apply_wave();
int apply_ripples();
int apply_twist();
int apply_bend();
int apply_snap();
// axis 0 x, 1 y, 2 z; a negative axis (the menu was cancelled) does nothing.
int apply_reflect(int axis);
