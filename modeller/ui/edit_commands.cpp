// The edit menu's commands that change the live mesh by whole vertices and
// triangles (their shortcut keys in brackets): make and delete a triangle
// (Ctrl-T, Ctrl-G), delete the selected triangles (Ctrl-J) or vertices
// (Del), remove loose vertices (Ctrl-L), detach (Ctrl-B), duplicate
// (Ctrl-P), copy (Ctrl-C) and paste (Ctrl-V). The workers are the mesh
// core's; here are the busy pointer, the refresh and the mouse mode.
#include <allegro.h>

#include "modeller/mesh/mesh_globals.h"
#include "modeller/mesh/mouse_pointers.h"
#include "modeller/mesh/selection_copies.h"
#include "modeller/mesh/triangle_edits.h"
#include "modeller/mesh/vertex_deletions.h"
#include "modeller/ui/flat_mouse_modes.h"
#include "modeller/ui/modeller_ui.h"
#include "modeller/ui/view_refresh.h"

namespace {

constexpr int kPasteEntry = 7;  // "paste copy\tCtrl-v" in edit_menu

int refreshed() {
  refresh_views(Refresh::geometry);
  return D_O_K;
}

// New geometry for the next drag to move.
int refreshed_to_move() {
  refreshed();
  set_mouse_mode_flat(flat_mode::kMoveSelected);
  return D_O_K;
}

}  // namespace

int do_make_triangle() { return make_triangle_of_selection() == 1 ? refreshed() : D_O_K; }

int do_delete_triangle() { return delete_triangle_of_selection() == 1 ? refreshed() : D_O_K; }

int do_delete_selected_triangles() {
  waiting_call();
  delete_selected_triangles();
  waiting_done();
  return refreshed();
}

int do_delete_selected() {
  waiting_call();
  delete_selected();
  waiting_done();
  return refreshed();
}

int do_cleanup_loose_vertices() {
  cleanup_loose_vertices();
  return refreshed();
}

int do_detach_selected() { return detach_selected() == 1 ? refreshed_to_move() : D_O_K; }

int do_dup_selected() { return dup_selected() == 1 ? refreshed_to_move() : D_O_K; }

int do_make_copy_of_selected() {
  if (make_copy_of_selected() == 1) edit_menu[kPasteEntry].flags &= ~D_DISABLED;
  return D_O_K;
}

int do_paste_copy() { return paste_copy() == 1 ? refreshed_to_move() : D_O_K; }
