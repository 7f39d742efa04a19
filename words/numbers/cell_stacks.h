// The integer stack and the variable stack seen alike: 32-bit cells with a
// pointer and a capacity, for the words that exist on both.
#pragma once

#include <cstdint>

#include "core/stacks.h"

struct Cells {
  int32_t* cells;
  int* ptr;
  int capacity;

  bool ptr_ok() const { return *ptr >= 0 && *ptr < capacity; }
  // True when the stack holds at least k cells.
  bool holds(int k) const { return ptr_ok() && *ptr >= k; }
  // Item k from the top: k = 1 is the top.
  int32_t& item(int k) const { return cells[*ptr - (k - 1)]; }
};

inline const Cells simple_cells{simplestk, &simplestkptr, SIMPLESTK_SLOTS};
inline const Cells var_cells{varstk, &varstkptr, VARSTK_SLOTS};
