/*
 * Empties the live mesh by zeroing its counts: the arrays stay allocated, and new entries
 * overwrite the old. The pose is reset even without graphics, while the hooks run only in a
 * graphics mode.
 */
#include "modeller/mesh/mesh_erase.h"

#include "modeller/mesh/mesh_globals.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/modeller_hooks.h"

int business_is_rejuvenation() {
  if (!ananow) return kDialogOk;
  num_selected = 0;
  ananow->num_vertices = 0;
  ananow->num_triangles = 0;
  const bool draw = modeller_hooks.graphics_mode_on && modeller_hooks.graphics_mode_on();
  if (draw) {
    call_hook(modeller_hooks.update_numbers);
    call_hook(modeller_hooks.redraw_constructions);
    call_hook(modeller_hooks.showalltheitems);
  }
  reset_mesh_pose(ananow);
  if (draw) call_hook(modeller_hooks.redraw_3d_pane);
  return kDialogOk;
}
