// Ctrl-Q: one step of the progressive-mesh reduction; and the reduction to a
// percentage, which no key or menu reaches.
#include "modeller/ui/reduce_commands.h"

#include <allegro.h>

#include "modeller/mesh/progressive_mesh.h"
#include "modeller/ui/modeller_ui.h"
#include "modeller/ui/operation_dialogs.h"

namespace {
bool reduce_esc() { return esc_pressed() != 0; }
}  // namespace

int do_reduce_one() { return reduce_one_step(); }

int do_reduce() {
  if (!do_reduce_dialog()) return D_O_K;
  return reduce_live_mesh(reducepercent, reduce_selected_p, reduce_esc);
}
