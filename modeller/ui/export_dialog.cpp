/*
 * Writes the mesh to a POV or RAW file after asking for the options in one shared dialog. Each
 * save function runs the dialog, stops with 0 on "BACK", and otherwise hands its writer the
 * choices that chosen() reads from the three globals. The writer's result is passed on unchanged.
 */
#include "modeller/ui/export_dialog.h"

#include "modeller/mesh/export_writers.h"
#include "modeller/ui/modeller_ui.h"

int separate_components = 1;
int include_textures = 1;
int declare_extents = 1;

namespace {
char kSeparateText[] = "Save components as separate meshes";
char kTextureText[] = "Include texture";
char kExtentsText[] = "Include #declared model extents";
char kOnText[] = "ON";
char kBackText[] = "BACK";
}  // namespace

// The code below finds the items by position: 1 to 3 are the check boxes and 5 is kExportBackItem,
// so a row added in between would shift them.
DIALOG save_POV_RAW_dialog[] = {
    {d_box_proc, 0, 0, 320, 150, 0, 1, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {d_check_proc, 10, 30, 300, 10, 0, 1, 0, D_SELECTED, 0, 0, kSeparateText, nullptr, nullptr},
    {d_check_proc, 10, 60, 150, 10, 0, 1, 0, D_SELECTED, 0, 0, kTextureText, nullptr, nullptr},
    {d_check_proc, 10, 90, 300, 10, 0, 1, 0, D_SELECTED, 0, 0, kExtentsText, nullptr, nullptr},
    {d_button_proc, 10, 120, 20, 20, 0, 255, 13, D_EXIT, 0, 0, kOnText, nullptr, nullptr},
    {d_button_proc, 40, 120, 60, 20, 0, 255, 0, D_EXIT, 0, 0, kBackText, nullptr, nullptr},
    {nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
};

int (*export_dialog_popup)(DIALOG* d, int focus) = run_popup_dialog;

namespace {

bool checked(int item) { return (save_POV_RAW_dialog[item].flags & D_SELECTED) != 0; }

void enable(int item, bool on) {
  if (on)
    save_POV_RAW_dialog[item].flags &= ~D_DISABLED;
  else
    save_POV_RAW_dialog[item].flags |= D_DISABLED;
}

// The dialog: false when "BACK" closed it; anything else (ON, Enter, Esc)
// goes on. The choices are kept in the globals.
bool options_dialog(bool raw) {
  // Set both ways on each run, because the array is shared and a RAW export would otherwise leave
  // the boxes disabled for the next POV export.
  enable(2, !raw);
  enable(3, !raw);
  if (export_dialog_popup(save_POV_RAW_dialog, -1) == kExportBackItem) return false;
  separate_components = checked(1) ? 1 : 0;
  // For RAW the two disabled boxes are not read, so their globals keep the earlier values.
  if (!raw) {
    include_textures = checked(2) ? 1 : 0;
    declare_extents = checked(3) ? 1 : 0;
  }
  return true;
}

ExportOptions chosen() {
  ExportOptions o;
  o.separate_components = separate_components != 0;
  o.include_textures = include_textures != 0;
  o.declare_extents = declare_extents != 0;
  return o;
}

}  // namespace

int save_POV_triangle_mesh(Mesh* mesh, const char* path, const float* normals) {
  if (!options_dialog(false)) return 0;
  return write_POV_file(mesh, path, normals, chosen());
}

int save_mesh2(Mesh* mesh, const char* path, const float* normals) {
  if (!options_dialog(false)) return 0;
  return write_mesh2_file(mesh, path, normals, chosen());
}

int save_RAW_triangle_mesh(Mesh* mesh, const char* path, const float* normals) {
  if (!options_dialog(true)) return 0;
  return write_RAW_file(mesh, path, normals, chosen());
}
