#include "modeller/ui/file_commands.h"

#include <allegro.h>

#include <cstring>
#include <string>

#include "host/dos_paths.h"
#include "host/files.h"
#include "modeller/mesh/mesh_file_text.h"
#include "modeller/mesh/mesh_globals.h"
#include "modeller/mesh/mesh_read_results.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/modeller_hooks.h"
#include "modeller/mesh/mouse_pointers.h"
#include "modeller/mesh/raw_reader.h"
#include "modeller/mesh/selection.h"
#include "modeller/mesh/tri_files.h"
#include "modeller/ui/game_view.h"
#include "modeller/ui/modeller_ui.h"
#include "modeller/ui/view_refresh.h"

char lovelypathways[kPathBufferSize] = "\\YOURTEXT\\";

const char* file_name_part(const char* path) {
  const char* name = path;
  for (const char* p = path; *p; p++)
    if (*p == '/' || *p == '\\') name = p + 1;
  return name;
}

bool has_raw_extension(const char* path) {
  const char* dot = std::strrchr(file_name_part(path), '.');
  return dot && strcasecmp(dot + 1, "RAW") == 0;
}

namespace {

void alert1(const char* s1, const char* s2, const char* button) {
  if (modeller_hooks.alert) modeller_hooks.alert(s1, s2, nullptr, button, nullptr, 13, 0);
}

// The selector on the path buffer: false when cancelled (or when no
// selector is set, as in tests that set none).
bool choose_file() {
  if (!modeller_hooks.framefolders) return false;
  lovelypathways[kPathBufferSize - 1] = '\0';
  const bool chosen = modeller_hooks.framefolders(lovelypathways) != 0;
  lovelypathways[kPathBufferSize - 1] = '\0';
  return chosen;
}

// What the path names, through the path map (stat: dot files and folders
// count too).
host::FileType type_of(const char* path) { return host::file_info(host::map_dos_path(path)).type; }

// "&Open" reads only a regular file that opens: a folder, a pipe or a device
// (which would block the reader) and a pattern are no file.
bool readable_file(const char* path) {
  if (mesh_files::names_a_pattern(path) || type_of(path) != host::FileType::File) return false;
  mesh_files::InFile f(mesh_files::open_mesh_file(path));
  return f.get() != nullptr;
}

// Steps 1 and 2 of the saves: the selector, and for a file that exists the
// question "Yes" (go on), "No" (the selector again), "BACK" (end). False
// when the command ends.
bool choose_target() {
  for (;;) {
    if (!choose_file()) return false;
    if (type_of(lovelypathways) == host::FileType::Missing) return true;
    const std::string exists = std::string(lovelypathways) + " already exists.";
    const int answer = modeller_hooks.alert3
                           ? modeller_hooks.alert3(exists.c_str(), "Overwrite it?", nullptr, "Yes",
                                                   "No", "BACK", 'y', 'n', 27)
                           : 1;
    if (answer == 1) return true;
    if (answer != 2) return false;
  }
}

// A file-name part that begins with "." is refused with this text.
bool refused_dot_name(const char* text, const char* button) {
  const char* name = file_name_part(lovelypathways);
  if (name[0] != '.') return false;
  alert1(text, name, button);
  return true;
}

}  // namespace

int load_tri() {
  if (!ananow) return D_O_K;
  const int first_new = ananow->num_vertices;
  for (;;) {
    if (!choose_file()) return D_O_K;
    if (readable_file(lovelypathways)) break;
    alert1("Check file, pls. ", nullptr, "ok");
  }
  waiting_call();
  const int r = has_raw_extension(lovelypathways) ? load_RAW_triangle_mesh(ananow, lovelypathways)
                                                  : analoadher(ananow, lovelypathways);
  waiting_done();
  if (read_failed_on_size(r)) {
    alert1("Check size of file, pls.", nullptr, "ok");
    return D_O_K;
  }
  if (read_failed_on_number(r)) alert1(" mesh issue ? ", nullptr, "ON");
  num_selected = 0;
  SelectionIndex selection;
  for (int v = first_new; v < ananow->num_vertices; v++) selection.add(v);
  refresh_views(Refresh::whole_mesh);
  if (bigactualsales) {
    ananow->rx += 0.01f;
    ananow->ry += 0.01f;
    ananow->rz += 0.01f;
    refresh_views(Refresh::pane_3d);
  }
  return D_O_K;
}

int save_tri() {
  if (!ananow || !choose_target()) return D_O_K;
  if (refused_dot_name(" what ARE you thinking about? ", "ON")) return D_O_K;
  if (save_TRI_triangle_mesh(ananow, lovelypathways, 0) == -1)
    alert1("Couldn't save", lovelypathways, "ON");
  return D_O_K;
}

int save_selected_tri() {
  if (!ananow || !choose_target()) return D_O_K;
  if (refused_dot_name("Can't save to", "ON")) return D_O_K;
  Mesh* copy = copy_selected_to_new_mesh();
  if (!copy) {
    alert1("Save issue ? ", lovelypathways, "ON");
    return D_O_K;
  }
  const int r = save_TRI_triangle_mesh(copy, lovelypathways, 0);
  delete_mesh(copy);
  if (r == -1) alert1("Save issue ? ", lovelypathways, "ON");
  return D_O_K;
}

int save_triangles_as() {
  if (!ananow || !choose_target()) return D_O_K;
  if (refused_dot_name("Pls. Issue on saving to", "ok")) return D_O_K;
  if (save_TRI_triangle_mesh(ananow, lovelypathways, 0) == -1)
    alert1("save issue ? ", lovelypathways, "ON");
  return D_O_K;
}
