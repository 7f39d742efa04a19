// Ctrl-F "divide (flat)" and Ctrl-H "smoot&H subdivision": the dialog, then
// the worker on the live mesh.
#include <allegro.h>

#include "modeller/mesh/divide.h"
#include "modeller/mesh/smooth_subdivide.h"
#include "modeller/ui/modeller_ui.h"
#include "modeller/ui/operation_dialogs.h"

int do_divide() { return do_divide_dialog() ? divide_live_mesh(divide_selected_p) : D_O_K; }

int do_smoothsubdivide() {
  if (!do_smoothing_dialog()) return D_O_K;
  return smooth_live_mesh(smoothing, smoothingavg, smooth_selected_p);
}
