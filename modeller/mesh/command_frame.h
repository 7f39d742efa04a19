// Small pieces shared by the mesh commands that add or remove geometry: the
// one-button alert and the refresh that follows a change of counts.
#pragma once

#include "modeller/mesh/mesh_read_results.h"
#include "modeller/mesh/modeller_hooks.h"
#include "modeller/mesh/tri_files.h"

// The alert with the one button "ok" (Enter).
inline void alert_ok(const char* line1, const char* line2 = nullptr) {
  if (modeller_hooks.alert) modeller_hooks.alert(line1, line2, nullptr, "ok", nullptr, 13, 0);
}

// The counters, the flat views, the 3D view pane and the menu entries.
inline void refresh_after_geometry() {
  call_hook(modeller_hooks.update_numbers);
  call_hook(modeller_hooks.redraw_constructions);
  call_hook(modeller_hooks.redraw_3d_pane);
  call_hook(modeller_hooks.showalltheitems);
}

// The undo file read back into the live mesh, with the alert ("ON", Enter)
// when the file was not a mesh ("???mesh") or did not fit ("???mesh size").
// Returns read_undo_file's result.
inline int read_undo_file_or_alert() {
  const int r = read_undo_file();
  if (r < kReadOk && modeller_hooks.alert)
    modeller_hooks.alert(read_failed_on_number(r) ? "???mesh" : "???mesh size", nullptr, nullptr,
                         "ON", nullptr, 13, 0);
  return r;
}

// "&Get back, maybe" as a command does it: the undo file read back into the
// live mesh, its alert when the file was not a mesh, then the refresh.
inline void reload_undo_file() {
  read_undo_file_or_alert();
  refresh_after_geometry();
}
