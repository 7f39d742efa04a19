// Ctrl-X "E&XTRUDE SELECTION": the extrusion, then the flat views' mouse
// mode "Move selected" so that the new cap can be dragged away.
#include <allegro.h>

#include "modeller/mesh/extrude.h"
#include "modeller/mesh/modeller_hooks.h"
#include "modeller/ui/modeller_ui.h"

int do_extrude_selected() {
  if (extrude_selection()) {
    set_mouse_mode_flat(17);
    call_hook(modeller_hooks.showalltheitems);
  }
  return D_O_K;
}
