/*
 * Decides which addresses may be read or written, and does the cell and byte accesses under those
 * rules. Reads pass through read_ptr and writes through write_ptr; a null from either makes the
 * access return false with nothing changed. Main-stack slots are readable, but store_cell only
 * exchanges them.
 */
#include "words/texts/memory_rules.h"

#include <cstring>

#include "core/address_space.h"
#include "core/stacks.h"

namespace memory_rules {
namespace {

constexpr uint32_t READABLE = mem::K_DATA | mem::K_SLOTS;
constexpr uint32_t STORABLE = mem::K_VAR | mem::K_VARSTRING | mem::K_ARRAY | mem::K_RAW;

// Checked before the length is narrowed: 0x100000004 would otherwise be cut to 4 and pass as a
// short range.
bool fits(uint64_t len) { return len <= 0xFFFFFFFFull; }

// The slot of the main stack that holds the text at addr, or 0.
int slot_holding(uint32_t text) {
  for (int j = 1; j <= morenow; ++j)
    if (strstk[j] == text) return j;
  return 0;
}

}  // namespace

bool readable(uint32_t addr, uint64_t len) {
  return fits(len) && mem::valid(addr, static_cast<uint32_t>(len), READABLE);
}

const uint8_t* read_ptr(uint32_t addr, uint64_t len) {
  return readable(addr, len) ? mem::raw(addr) : nullptr;
}

bool read_cell(uint32_t addr, int32_t& v) {
  const uint8_t* p = read_ptr(addr, 4);
  if (!p) return false;
  // memcpy, because addr need not be a multiple of 4.
  std::memcpy(&v, p, 4);
  return true;
}

bool read_byte(uint32_t addr, uint8_t& b) {
  const uint8_t* p = read_ptr(addr, 1);
  if (!p) return false;
  b = *p;
  return true;
}

bool in_slots(uint32_t addr) {
  const mem::Block* b = mem::find(addr);
  return b && b->kind == mem::K_SLOTS;
}

bool byte_writable(uint32_t addr, uint64_t len) {
  if (!fits(len)) return false;
  const uint32_t n = static_cast<uint32_t>(len);
  if (mem::valid(addr, n, STORABLE)) return true;
  // A text's characters, never its length byte.
  const mem::Block* b = mem::find(addr);
  return b && b->kind == mem::K_TEXT && addr != b->start && mem::valid(addr, n, mem::K_TEXT);
}

uint8_t* write_ptr(uint32_t addr, uint64_t len) {
  return byte_writable(addr, len) ? mem::raw(addr) : nullptr;
}

bool store_cell(uint32_t addr, int32_t v) {
  if (in_slots(addr)) {
    const uint32_t off = addr - strstk_address;
    if (off % 4 != 0) return false;
    const uint32_t i = off / 4;
    if (i < 1 || i > static_cast<uint32_t>(morenow)) return false;
    // The value must be a text some live slot already holds, so the exchange neither loses a text
    // nor leaves it in two slots. With A in slot 2 and B in slot 5, storing B at offset 8 gives i
    // = 2, j = 5 and swaps them.
    const int j = slot_holding(static_cast<uint32_t>(v));
    if (j == 0) return false;
    strstk[j] = strstk[i];
    strstk[i] = static_cast<uint32_t>(v);
    return true;
  }
  uint8_t* p = write_ptr(addr, 4);
  if (!p) return false;
  std::memcpy(p, &v, 4);
  return true;
}

bool store_byte(uint32_t addr, uint8_t b) {
  uint8_t* p = write_ptr(addr, 1);
  if (!p) return false;
  *p = b;
  return true;
}

}  // namespace memory_rules
