// The commands behind the modeller's shortcut items, menu entries and panel
// buttons that are not in this build yet: each says so and changes nothing.
// The commands on the mesh and its selection are in mesh_commands.cpp.
#include <allegro.h>

#include "modeller/ui/commands.h"
#include "modeller/ui/modeller_dialog.h"

#define NOT_YET(fn) \
  int fn() { return not_built_yet(#fn); }

NOT_YET(load_tri)
NOT_YET(save_tri)
NOT_YET(save_selected_tri)
NOT_YET(save_triangles_as)
