#include "modeller/ui/deformation_commands.h"

#include <allegro.h>

#include "host/allegro_glue.h"

#include "modeller/mesh/mesh_globals.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/selection.h"
#include "modeller/mesh/tri_files.h"
#include "modeller/mesh/vertex_deformations.h"
#include "modeller/ui/modeller_ui.h"
#include "modeller/ui/operation_dialogs.h"
#include "modeller/ui/view_refresh.h"

namespace {

void refresh() { refresh_views(Refresh::views); }

// The frame after the dialog once there is something to do: the undo save,
// the formula on the scope, the refresh.
template <typename Whole, typename Selected>
int deform(int selected_p, Whole whole, Selected selected) {
  // Must come before the formula runs, or the undo file would hold the deformed mesh.
  save_undo();
  if (selected_p)
    selected();
  else
    whole();
  refresh();
  return D_O_K;
}

}  // namespace

int apply_around_point() {
  return deform(
      aroundpoint_selected_p,
      [] {
        around_point_mesh(ananow, around_point, around_point_c, around_point_expmult,
                          around_point_gauss_exp);
      },
      [] {
        around_point_selected(around_point, around_point_c, around_point_expmult,
                              around_point_gauss_exp);
      });
}

int apply_perturb() {
  save_undo();
  if (!perturb_selected_p) {
    perturb_mesh(ananow, perturbing, -1);
  } else {
    // The selected vertices and triangles alone give the normals and areas.
    Mesh* copy = copy_selected_to_new_mesh();
    if (!copy) return D_O_K;
    perturb_mesh(copy, perturbing, -1);
    for (int i = 0; i < num_selected; i++) {
      const int v = unusual[i];
      // Vertex i of the copy belongs to selection entry i, so an invalid entry is skipped without
      // closing the gap; otherwise later vertices would receive the wrong positions.
      if (v < 0 || v >= ananow->num_vertices) continue;
      ananow->vertices[v].x = copy->vertices[i].x;
      ananow->vertices[v].y = copy->vertices[i].y;
      ananow->vertices[v].z = copy->vertices[i].z;
    }
    // The copy belongs to this function and has to be freed once its positions have been read.
    delete_mesh(copy);
  }
  refresh();
  return D_O_K;
}

int apply_wave() {
  return deform(
      wave_selected_p, [] { wave_mesh(ananow, wave_frequency, wave_phase, wave_scale); },
      [] { wave_selected(wave_frequency, wave_phase, wave_scale); });
}

int apply_ripples() {
  float d[3];
  // The displacement is worked out once and shared by either scope; a false result ends the
  // command with nothing saved or redrawn.
  if (!ripple_displacement(ripple_axis, ripple_scale, d)) return D_O_K;
  return deform(
      ripple_selected_p,
      [&] { ripple_mesh(ananow, ripple_axis, ripple_frequency, ripple_phase, d); },
      [&] { ripple_selected(ripple_axis, ripple_frequency, ripple_phase, d); });
}

int apply_twist() {
  if (twist_angle == 0) return D_O_K;
  // An axis of (0, 0, 0) has no direction, so the command then falls back to the twist that takes
  // only a centre, even with the axis option on.
  const bool about =
      twist_about_axis_p && !(twist_axis[0] == 0 && twist_axis[1] == 0 && twist_axis[2] == 0);
  if (about)
    return deform(
        twist_selected_p, [] { twist_mesh_about(ananow, twist_angle, twist_center, twist_axis); },
        [] { twist_selected_about(twist_angle, twist_center, twist_axis); });
  return deform(
      twist_selected_p, [] { twist_mesh(ananow, twist_angle, twist_center); },
      [] { twist_selected(twist_angle, twist_center); });
}

int apply_bend() {
  float axis[3], rate;
  // Fills axis and rate, which both lambdas capture by reference; they are valid only after this
  // call succeeds.
  if (!bend_setup(bend_point1, bend_point2, bend_angle, bend_direction, axis, &rate)) return D_O_K;
  return deform(
      bend_selected_p, [&] { bend_mesh(ananow, bend_point1, axis, rate); },
      [&] { bend_selected(bend_point1, axis, rate); });
}

int apply_snap() {
  if (snap_selected_p)
    snap_selected(snapval, snapx_p, snapy_p, snapz_p);
  else
    snap_all(snapval, snapx_p, snapy_p, snapz_p);
  refresh();
  return D_O_K;
}

int apply_reflect(int axis) {
  // The axis comes straight from the menu, and Allegro's do_menu returns -1 when it is closed
  // without a choice.
  if (axis < 0 || axis > 2) return D_O_K;
  mirror_selected(axis);
  refresh();
  return D_O_K;
}

// In this and the following dialog commands, a dialog that returns 0 leaves the mesh alone, and
// D_O_K keeps the surrounding dialog running.
int do_around_point() { return do_around_point_dialog() ? apply_around_point() : D_O_K; }
int do_perturb() { return do_perturb_dialog() ? apply_perturb() : D_O_K; }
int do_wave() { return do_wave_dialog() ? apply_wave() : D_O_K; }
int do_ripples() { return do_ripple_dialog() ? apply_ripples() : D_O_K; }
int do_twist() { return do_twist_dialog() ? apply_twist() : D_O_K; }
int do_bend() { return do_bend_dialog() ? apply_bend() : D_O_K; }
int do_snap() { return do_snap_dialog() ? apply_snap() : D_O_K; }
int do_reflect_selected() {
  return apply_reflect(do_menu(reflect_menu, host::gl_mouse_x(), host::gl_mouse_y()));
}
