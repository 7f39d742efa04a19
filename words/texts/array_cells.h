// Checked access to integer arrays and matrices. An array is a block of the
// address space of kind K_ARRAY: word 0 the count n, words 1..n the
// elements, words n+1..n+3 spare. Its handle is the block's start address.
// A matrix is an array whose elements 1..rows are row handles.
//
// Handles, indexes and counts come from programs, so every access here is
// checked against the block it names: an index reaches word i only while
// that word lies inside the array's own block, and a handle is accepted only
// as the start of a live array. A refused access answers false and touches
// nothing.
#pragma once

#include <cstdint>

#include "core/address_space.h"

namespace arrays {

// The live array whose handle is h, or nullptr.
const mem::Block* block_of(int32_t h);

// Makes an array of n elements (count n, everything else 0). 0 when n is
// negative, when its size does not fit 32 bits or when memory runs out.
int32_t make(int32_t n);

// Word i of array h (index 0 is the count).
bool get(int32_t h, int32_t i, int32_t& v);
bool put(int32_t h, int32_t i, int32_t v);

// Words 1..count of array h as the count word gives them: nullptr when h is
// no live array or when its count reaches past its block. A count of 0 or
// less gives a valid pointer and count <= 0 (nothing to visit).
int32_t* elements(int32_t h, int32_t& count);

// The handle of row y (y >= 1) of matrix m, when it names a live array.
bool row_of(int32_t m, int32_t y, int32_t& row);
// Cell (x, y): element x of row y.
bool cell_get(int32_t m, int32_t x, int32_t y, int32_t& v);
bool cell_put(int32_t m, int32_t x, int32_t y, int32_t v);

// True when m is a live array whose count lies inside its block and whose
// elements 1..count all name live arrays whose counts lie inside theirs.
bool whole_matrix(int32_t m);

}  // namespace arrays
