/*
 * Defines the modeller's shared state with its starting values. The selection array is made on the
 * first successful allocation; later calls keep it and its contents.
 */
#include "modeller/mesh/mesh_globals.h"

#include <cstdlib>

Mesh* ananow = nullptr;
Mesh* mesh_copy = nullptr;

int* unusual = nullptr;
int num_selected = 0;
int unusual_alloc_size = 50000;

int riorunthis = 0;
int colorizingway = 2;
int onthemarket = 0;

bool allocate_selection_array() {
  if (unusual) return true;
  if (unusual_alloc_size < 1) return false;
  unusual = static_cast<int*>(std::calloc(static_cast<size_t>(unusual_alloc_size), sizeof(int)));
  return unusual != nullptr;
}
