// What the raw memory words may read and store through an address that a
// program gives. Reads may reach any data block the system handed out to
// programs: variable storage, text-variable buffers, arrays, `getmem` blocks,
// the main stack's texts and the main stack's slot array (the view that
// `getmem` gives for n <= 0). Stores are narrower, so that the main stack
// always holds live texts of their own size:
//   - variables, text buffers, arrays and `getmem` blocks take any store
//     inside the block;
//   - a main-stack text takes stores to its characters but never to its
//     length byte (which must keep matching its allocation);
//   - the slot array takes only whole cells, into a slot that holds a text
//     (1 .. morenow), of the address of a text that is itself on the main
//     stack; the two slots then exchange their texts. So a store can only
//     reorder the stack's own texts, and a program that swaps two slots by
//     storing each one's address into the other works.
// Everything else (code, entries, control records, work areas, addresses
// outside every block) is refused: the word stores or pushes nothing.
#pragma once

#include <cstdint>

namespace memory_rules {

// [addr, addr + len) lies inside one readable block.
bool readable(uint32_t addr, uint64_t len);
// A pointer to len readable bytes, or nullptr.
const uint8_t* read_ptr(uint32_t addr, uint64_t len);
bool read_cell(uint32_t addr, int32_t& v);
bool read_byte(uint32_t addr, uint8_t& b);

// True when addr lies in the main stack's slot array.
bool in_slots(uint32_t addr);
// [addr, addr + len) may take byte stores (never true in the slot array).
bool byte_writable(uint32_t addr, uint64_t len);
// A pointer to len byte-writable bytes, or nullptr.
uint8_t* write_ptr(uint32_t addr, uint64_t len);
// Stores one cell by the rules above (the slot rule in the slot array).
bool store_cell(uint32_t addr, int32_t v);
bool store_byte(uint32_t addr, uint8_t b);

}  // namespace memory_rules
