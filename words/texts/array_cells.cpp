/*
 * Resolves program-supplied handles to live array blocks and reads or writes their words with
 * bounds checks. Single-word access goes through `block_of` and `word_address`; matrix cells first
 * resolve a row handle, then use the same path. Nothing is cached, so each call looks its block up
 * again.
 */
#include "words/texts/array_cells.h"

namespace arrays {

const mem::Block* block_of(int32_t h) {
  const mem::Block* b = mem::find(static_cast<uint32_t>(h));
  if (!b || b->kind != mem::K_ARRAY || b->start != static_cast<uint32_t>(h)) return nullptr;
  return b;
}

int32_t make(int32_t n) {
  if (n < 0) return 0;
  // Computed in 64 bits: n = 3 gives 28 bytes, while n = 1073741823 would wrap to 12 in 32 bits
  // and pass as a tiny block.
  const uint64_t size = 4ull * static_cast<uint64_t>(n) + 16;
  if (size > 0xFFFFFFFFull) return 0;
  const uint32_t a = mem::alloc(static_cast<uint32_t>(size), mem::K_ARRAY);
  if (!a) return 0;
  *mem::raw32(a) = n;
  return static_cast<int32_t>(a);
}

namespace {

// The address of word i of the array in block b, when it lies inside it.
bool word_address(const mem::Block* b, int32_t i, uint32_t& addr) {
  if (i < 0) return false;
  const uint64_t off = 4ull * static_cast<uint64_t>(i);
  // The bound is the block size, not the count: with 28 bytes, word 6 passes and word 7 fails.
  if (off + 4 > b->size) return false;
  addr = b->start + static_cast<uint32_t>(off);
  return true;
}

}  // namespace

bool get(int32_t h, int32_t i, int32_t& v) {
  const mem::Block* b = block_of(h);
  uint32_t a;
  if (!b || !word_address(b, i, a)) return false;
  v = *mem::raw32(a);
  return true;
}

bool put(int32_t h, int32_t i, int32_t v) {
  const mem::Block* b = block_of(h);
  uint32_t a;
  if (!b || !word_address(b, i, a)) return false;
  *mem::raw32(a) = v;
  return true;
}

int32_t* elements(int32_t h, int32_t& count) {
  const mem::Block* b = block_of(h);
  if (!b) return nullptr;
  int32_t* w = mem::raw32(b->start);
  count = w[0];
  // The count word can be overwritten through `put` at index 0, so it is checked again here.
  if (count > 0 && 4ull * (static_cast<uint64_t>(count) + 1) > b->size) return nullptr;
  return w;
}

bool row_of(int32_t m, int32_t y, int32_t& row) {
  // Word 0 is the row count, not a handle.
  if (y < 1) return false;
  int32_t r;
  if (!get(m, y, r) || !block_of(r)) return false;
  row = r;
  return true;
}

bool cell_get(int32_t m, int32_t x, int32_t y, int32_t& v) {
  int32_t row;
  return row_of(m, y, row) && get(row, x, v);
}

bool cell_put(int32_t m, int32_t x, int32_t y, int32_t v) {
  int32_t row;
  return row_of(m, y, row) && put(row, x, v);
}

bool whole_matrix(int32_t m) {
  int32_t rows;
  const int32_t* w = elements(m, rows);
  if (!w) return false;
  for (int32_t y = 1; y <= rows; ++y) {
    int32_t cols;
    if (!elements(w[y], cols)) return false;
  }
  return true;
}

}  // namespace arrays
