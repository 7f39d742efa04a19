// Small pieces shared by the mesh commands: the one-button alert, the undo
// file read back with its alert, and the mesh a component form works on.
#pragma once

#include "modeller/mesh/component_put_back.h"
#include "modeller/mesh/connected_components.h"
#include "modeller/mesh/mesh_globals.h"
#include "modeller/mesh/mesh_read_results.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/modeller_hooks.h"
#include "modeller/mesh/tri_files.h"
#include "modeller/ui/view_refresh.h"

// The alert with the one button "ok" (Enter).
inline void alert_ok(const char* line1, const char* line2 = nullptr) {
  if (modeller_hooks.alert) modeller_hooks.alert(line1, line2, nullptr, "ok", nullptr, 13, 0);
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

// A command that gives up after its own undo save: the undo file read back
// into the live mesh, its alert when the file was not a mesh, the refresh.
inline void reload_undo_file() {
  read_undo_file_or_alert();
  refresh_views(Refresh::geometry);
}

// The mesh a command with "apply only to Selected" works on: the live mesh,
// or with selected_only a copy of the component of the first selected vertex
// (the selection becomes that component; get() is null when nothing is
// selected). The copy goes back in place of the component by put_back, or
// is freed with the object.
class WorkingMesh {
 public:
  explicit WorkingMesh(bool selected_only)
      : mesh_(selected_only ? transform_connected_selection_copy() : ananow),
        copy_(selected_only) {}
  ~WorkingMesh() {
    if (copy_ && mesh_) delete_mesh(mesh_);
  }
  WorkingMesh(const WorkingMesh&) = delete;
  WorkingMesh& operator=(const WorkingMesh&) = delete;

  Mesh* get() const { return mesh_; }
  // The copy in place of the component, its first select_count vertices
  // selected (put_back_component); nothing for the live mesh.
  void put_back(int select_count) {
    if (!copy_ || !mesh_) return;
    put_back_component(mesh_, select_count);
    mesh_ = nullptr;
  }

 private:
  Mesh* mesh_;
  bool copy_;
};
