// Ctrl-F "divide (flat)" and Ctrl-H "smoot&H subdivision": the dialog, the
// undo save, the worker on the live mesh or a component, the alert of a
// refusal and the refresh.
#include "modeller/ui/subdivision_commands.h"

#include <allegro.h>

#include <cstdint>

#include "modeller/mesh/divide.h"
#include "modeller/mesh/fatal_stops.h"
#include "modeller/mesh/mouse_pointers.h"
#include "modeller/mesh/room_alerts.h"
#include "modeller/mesh/smooth_subdivide.h"
#include "modeller/ui/command_frame.h"
#include "modeller/ui/modeller_ui.h"
#include "modeller/ui/operation_dialogs.h"

namespace {

// The alert of a refusal: the room alerts, or the text of the limit of the
// edges, which each command writes its own way.
void refusal_alert(SubdivideResult r, const char* too_many_edges) {
  switch (r) {
    case SubdivideResult::kTooManyTriangles:
      return max_shapes_alert();
    case SubdivideResult::kTooManyVertices:
      return max_points_alert();
    case SubdivideResult::kNoMemory:
      return alert_ok("Pls, needs more RAM for this");
    default:
      return alert_ok(too_many_edges);
  }
}

// The question before a step on a mesh with an edge of three or more
// triangles: true for "ON".
bool sure_to_try() {
  return modeller_hooks.alert &&
         modeller_hooks.alert("Sure try this now?", "Attend", nullptr, "ON", "back", 13, 0) == 1;
}

}  // namespace

int apply_divide(int selected_only) {
  if (!ananow) return D_O_K;
  const int m = num_selected;
  waiting_call();
  const int saved = save_undo();
  WorkingMesh work(selected_only);
  Mesh* mesh = work.get();
  if (!mesh) {
    waiting_done();
    return D_O_K;
  }
  if (4 * static_cast<int64_t>(mesh->num_triangles) >= mesh->triangle_capacity - 1) {
    waiting_done();
    max_shapes_alert();
    return D_O_K;
  }
  const SubdivideResult r = divide_triangle_mesh(mesh);
  if (r != SubdivideResult::kDone) {
    waiting_done();
    refusal_alert(r, "MAX LINES: 1000000");
    // Only a save made by this call may be read back: an older undo file
    // would replace the mesh with something else.
    if (saved) reload_undo_file();
    return D_O_K;
  }
  work.put_back(m);
  waiting_done();
  refresh_views(Refresh::geometry);
  return D_O_K;
}

int apply_smooth(float s, int avg, int selected_only) {
  if (!ananow) return D_O_K;
  WorkingMesh work(selected_only);
  Mesh* mesh = work.get();
  if (!mesh) return D_O_K;
  // A component's own vertices are selected again when it goes back.
  const int n = mesh->num_vertices;
  SubdivideResult r;
  for (int force = 0;; force = 1) {
    save_undo();
    waiting_call();
    r = SmoothSubdivide(mesh, s, avg, force);
    waiting_done();
    if (r != SubdivideResult::kOddEdges) break;
    if (!sure_to_try()) return D_O_K;
  }
  if (r == SubdivideResult::kNoMemory) reqfree2();  // the program ends there
  if (r != SubdivideResult::kDone) {
    refusal_alert(r, "MAX LINES: 1.000.000");
    return D_O_K;
  }
  work.put_back(n);
  refresh_views(Refresh::whole_mesh);
  return D_O_K;
}

int do_divide() { return do_divide_dialog() ? apply_divide(divide_selected_p) : D_O_K; }

int do_smoothsubdivide() {
  if (!do_smoothing_dialog()) return D_O_K;
  return apply_smooth(smoothing, smoothingavg, smooth_selected_p);
}
