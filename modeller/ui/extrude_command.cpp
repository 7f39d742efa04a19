// Ctrl-X "E&XTRUDE SELECTION": the extrusion, its alert on a refusal, the
// refresh, then the flat views' mouse mode "Move selected" so that the new
// cap can be dragged away.
#include <allegro.h>

#include "modeller/mesh/extrude.h"
#include "modeller/mesh/room_alerts.h"
#include "modeller/ui/command_frame.h"
#include "modeller/ui/flat_mouse_modes.h"
#include "modeller/ui/modeller_ui.h"
#include "modeller/ui/view_refresh.h"

int do_extrude_selected() {
  switch (extrude_selection()) {
    case ExtrudeResult::kExtruded:
      refresh_views(Refresh::geometry);
      set_mouse_mode_flat(flat_mode::kMoveSelected);
      break;
    case ExtrudeResult::kTooManyVertices:
      max_points_alert();
      break;
    case ExtrudeResult::kTooManyTriangles:
      max_shapes_alert();
      break;
    case ExtrudeResult::kNoSelectedBoundary:
      alert_ok("Pls attend: extrude", "needs selected boundary");
      break;
    case ExtrudeResult::kNoLiveMesh:
      break;
  }
  return D_O_K;
}
