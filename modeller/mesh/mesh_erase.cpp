#include "modeller/mesh/mesh_erase.h"

#include "modeller/mesh/mesh_globals.h"
#include "modeller/mesh/mesh_store.h"

bool erase_live_mesh() {
  if (!ananow) return false;
  num_selected = 0;
  ananow->num_vertices = 0;
  ananow->num_triangles = 0;
  reset_mesh_pose(ananow);
  return true;
}
