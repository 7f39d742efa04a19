// The number slots: slot k of a stack of 32-bit cells is the cell k - 1
// places below its pointer (n1..n11 on the integer stack, v1..v11 on the
// variable stack). Inside a defined word the performer's frame of eleven
// integer-stack cells makes n1..n11 that call's own cells.
#pragma once

#include <cstdint>

// Deepens a stack that holds fewer than k cells to exactly k: the existing
// cells 1..ptr move up by k - ptr places (each keeps its slot number), the
// vacated bottom cells become 1 and ptr becomes k. A stack already holding
// k cells is left alone. ptr must be 0 or more and k fit in the array.
void deepen_to_slot(int32_t* cells, int& ptr, int k);
