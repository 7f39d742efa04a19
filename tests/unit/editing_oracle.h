// The deletions of the edit commands written vertex by vertex, as the
// one-pass forms must behave: the oracles of the comparison tests and of the
// benchmark. They work on the live mesh and the selection.
#pragma once

#include "modeller/mesh/mesh_globals.h"
#include "modeller/mesh/mesh_store.h"

namespace editing_oracle {

inline void delete_selected() {
  for (int k = 0; k < num_selected; k++) {
    const int v = unusual[k];
    delete_vertex(ananow, v);
    for (int j = 0; j < num_selected; j++)
      if (unusual[j] > v) unusual[j]--;
  }
  num_selected = 0;
}

inline void cleanup_loose_vertices() {
  int i = 0;
  while (i < ananow->num_vertices) {
    if (ananow->num_triangles == 0 || !vertex_used_p(ananow, i)) {
      delete_vertex(ananow, i);
      int kept = 0;
      for (int k = 0; k < num_selected; k++)
        if (unusual[k] != i) unusual[kept++] = unusual[k];
      num_selected = kept;
      for (int k = 0; k < num_selected; k++)
        if (unusual[k] > i) unusual[k]--;
    } else {
      i++;
    }
  }
}

}  // namespace editing_oracle
