// The commands behind the modeller's shortcut items, menu entries and panel
// buttons. The selection, orientation and undo commands are the mesh core's;
// the commands that are not in this build yet say so and change nothing.
#include <allegro.h>

#include "modeller/mesh/meld.h"
#include "modeller/mesh/tri_files.h"
#include "modeller/ui/modeller_ui.h"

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

// The "NEW MESH" button: the polygon editor is not in this build yet; the
// button draws as a button, and its click says so.
int poly_button_proc(int msg, DIALOG* d, int c) {
  const int ret = d_button_proc(msg, d, c);
  if (ret == D_CLOSE) {
    not_built_yet("poly_button_proc");
    return D_REDRAW;
  }
  return ret;
}
