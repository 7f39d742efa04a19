// The commands behind the modeller's shortcut items, menu entries and panel
// buttons. The selection, orientation and undo commands are the mesh core's;
// the commands that are not in this build yet say so and change nothing.
#include <allegro.h>

#include "modeller/mesh/meld.h"
#include "modeller/mesh/tri_files.h"
#include "modeller/ui/modeller_ui.h"

#define NOT_YET(fn) \
  int fn() { return not_built_yet(#fn); }

NOT_YET(do_make_triangle)
NOT_YET(do_delete_triangle)
NOT_YET(do_delete_selected_triangles)
NOT_YET(do_dup_selected)
NOT_YET(do_reflect_selected)
NOT_YET(do_reduce_one)
NOT_YET(do_extrude_selected)
NOT_YET(do_divide)
NOT_YET(do_smoothsubdivide)
NOT_YET(do_delete_selected)
NOT_YET(do_snap)
NOT_YET(do_cleanup_loose_vertices)
NOT_YET(do_make_copy_of_selected)
NOT_YET(do_paste_copy)
NOT_YET(do_detach_selected)
NOT_YET(business_is_rejuvenation)
NOT_YET(load_tri)
NOT_YET(save_tri)
NOT_YET(save_selected_tri)
NOT_YET(save_triangles_as)
NOT_YET(do_around_point)
NOT_YET(do_perturb)
NOT_YET(do_wave)
NOT_YET(do_ripples)
NOT_YET(do_twist)
NOT_YET(do_bend)

namespace {
bool meld_esc() { return esc_pressed() != 0; }
}  // namespace

// Ctrl-M "&Meld selected": the selection fused into one vertex (no undo).
int do_meld_selected_cmd() {
  if (meld_selected_vertices() == 0) return D_O_K;
  update_numbers();
  redraw_constructions();
  redraw_from_pane4();
  showalltheitems();
  return D_O_K;
}

// Ctrl-W "meld coincident vertices": its dialog, then the meld with the
// undo save; Esc stops it early.
int do_meld_coincident_cmd() {
  if (!do_meld_coincident_dialog()) return D_O_K;
  meld_coincident_vertices(coincident_epsilon, meld_coincident_selected_p, meld_esc);
  update_numbers();
  redraw_constructions();
  redraw_from_pane4();
  return D_O_K;
}

// "&Get back, maybe": the undo file read back; the menu callback returns 0,
// which keeps the dialog running.
int do_get_undo_cmd() { return do_get_undo(); }
