// The commands on the live mesh and its selection: each calls its worker and
// refreshes what the change touched; and emptying the mesh.
#include <allegro.h>

#include <chrono>

#include "host/allegro_glue.h"
#include "modeller/mesh/meld.h"
#include "modeller/mesh/mesh_erase.h"
#include "modeller/mesh/mesh_globals.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/modeller_hooks.h"
#include "modeller/mesh/mouse_pointers.h"
#include "modeller/mesh/orientation.h"
#include "modeller/mesh/selection.h"
#include "modeller/mesh/tri_files.h"
#include "modeller/ui/command_frame.h"
#include "modeller/ui/commands.h"
#include "modeller/ui/layout.h"
#include "modeller/ui/parameter_dialogs.h"
#include "modeller/ui/view_refresh.h"

namespace {

// The Esc test between the vertices of the coincident meld. Looking at the
// keyboard costs system calls (the window's events and stdin), which on a
// mesh of some 25,000 vertices took far longer than the meld itself, so it
// looks at most every 20 ms; each look reads every key waiting (the meld
// ignores them) and stops at an Esc among them.
bool meld_esc() {
  using Clock = std::chrono::steady_clock;
  static Clock::time_point next_look{};
  const Clock::time_point now = Clock::now();
  if (now < next_look) return false;
  next_look = now + std::chrono::milliseconds(20);
  bool esc = false;
  while (host::gl_keypressed_typed())
    if ((host::gl_readkey() & 0xFF) == 27) esc = true;
  return esc;
}

}  // namespace

int do_select_all() {
  select_all_vertices();
  refresh_views(Refresh::selection);
  return D_O_K;
}

int do_unselect_all() {
  unselect_all_vertices();
  refresh_views(Refresh::selection);
  return D_O_K;
}

int do_invert_selection() {
  invert_selection();
  refresh_views(Refresh::selection);
  return D_O_K;
}

int tabbedshiftselected() {
  if (shift_selection((host::gl_key_shifts() & KB_SHIFT_FLAG) != 0))
    refresh_views(Refresh::flat_views);
  return D_O_K;
}

int do_mark_selected() {
  mark_selected(kVertexMarked, '|');
  refresh_views(Refresh::flat_views);
  return D_O_K;
}

int do_unmark_selected() {
  mark_selected(~kVertexMarked, '&');
  refresh_views(Refresh::flat_views);
  return D_O_K;
}

int do_try_orient() {
  if (!ananow) return D_O_K;
  waiting_call();
  try_orient(ananow);
  waiting_done();
  refresh_views(Refresh::pane_3d);
  return D_O_K;
}

int do_reverse_selected() {
  reverse_selected();
  refresh_views(Refresh::views);
  return D_O_K;
}

// Ctrl-M "&Meld selected": the selection fused into one vertex (no undo).
int do_meld_selected_cmd() {
  if (meld_selected_vertices() == 0) return D_O_K;
  refresh_views(Refresh::meld);
  return D_O_K;
}

int apply_meld_coincident() {
  save_undo();
  meld_coincident_vertices(coincident_epsilon, meld_coincident_selected_p, meld_esc);
  refresh_views(Refresh::coincident_meld);
  return D_O_K;
}

// Ctrl-W "meld coincident vertices": its dialog, then the undo save and the
// meld; Esc stops it early.
int do_meld_coincident_cmd() {
  return do_meld_coincident_dialog() ? apply_meld_coincident() : D_O_K;
}

int do_get_undo() {
  if (!ananow) return 0;
  read_undo_file_or_alert();
  refresh_views(Refresh::whole_mesh);
  return 0;
}

int business_is_rejuvenation() {
  if (!erase_live_mesh()) return D_O_K;
  if (modeller_hooks.graphics_mode_on && modeller_hooks.graphics_mode_on())
    refresh_views(Refresh::emptied);
  return D_O_K;
}
