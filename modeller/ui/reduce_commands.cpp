// Ctrl-Q: one step of the progressive-mesh reduction; and the reduction to a
// percentage, which no key or menu reaches.
#include "modeller/ui/reduce_commands.h"

#include <allegro.h>

#include "modeller/mesh/mouse_pointers.h"
#include "modeller/mesh/progressive_mesh.h"
#include "modeller/ui/command_frame.h"
#include "modeller/ui/modeller_ui.h"
#include "modeller/ui/operation_dialogs.h"

namespace {

bool reduce_esc() { return esc_pressed() != 0; }

// After each step: at Esc the busy pointer goes off and the question
// "????Reduction" ("Keep", Enter, or "Undo", u).
ReduceNext keep_or_undo_at_esc(ReduceEscTest esc) {
  if (!esc || !esc()) return ReduceNext::kGoOn;
  waiting_done();
  const int answer = modeller_hooks.alert
                         ? modeller_hooks.alert("????Reduction", "Keep reduction done so far,",
                                                "or undo?", "Keep", "Undo", 13, 'u')
                         : 1;
  return answer == 2 ? ReduceNext::kUndo : ReduceNext::kKeep;
}

}  // namespace

int do_reduce_one() {
  if (ananow) ProgressiveMesh(ananow);
  num_selected = 0;
  refresh_views(Refresh::geometry);
  return D_O_K;
}

int apply_reduce(float percent, int selected_only, ReduceEscTest esc) {
  if (!ananow) return D_O_K;
  const int saved = save_undo();
  WorkingMesh work(selected_only);
  Mesh* mesh = work.get();
  if (!mesh) return D_O_K;
  const int target = static_cast<int>(mesh->num_vertices * (1 - percent));
  waiting_call();
  switch (reduce_to_target(mesh, target, [esc] { return keep_or_undo_at_esc(esc); })) {
    case ReduceResult::kUndone:
      if (saved) reload_undo_file();
      return D_O_K;
    case ReduceResult::kNoMemory:
      waiting_done();
      alert_ok("Try another way");
      if (saved) reload_undo_file();
      return D_O_K;
    case ReduceResult::kReduced:
      break;
  }
  work.put_back(0);
  waiting_done();
  num_selected = 0;
  refresh_views(Refresh::geometry);
  return D_O_K;
}

int do_reduce() {
  if (!do_reduce_dialog()) return D_O_K;
  return apply_reduce(reducepercent, reduce_selected_p, reduce_esc);
}
