// The raw memory words: blocks from `getmem`, cell and byte stores and
// fetches, runs of cells copied, widened, narrowed and filled, and texts
// stored and fetched at an address. Addresses are number texts on the main
// stack (the fill and text-variable words take them from the variable
// stack). Every number operand is read and freed, top first, before memory
// is touched; an access that the memory rules refuse consumes the operands
// and stores, pushes and prints nothing. A run is checked whole before its
// first cell moves, so a refused run moves nothing.
#include <cstdint>
#include <cstring>

#include "core/address_space.h"
#include "core/stacks.h"
#include "core/word_registry.h"
#include "words/texts/memory_file_words.h"
#include "words/texts/memory_rules.h"

namespace R = memory_rules;

namespace {

inline uint32_t addr_of(int32_t n) { return static_cast<uint32_t>(n); }
inline uint32_t offset(uint32_t a, uint64_t bytes) {
  return static_cast<uint32_t>(a + static_cast<uint32_t>(bytes));
}

// ( src dst count -- ) read top first.
struct Run {
  uint32_t src, dst;
  int32_t count;
};

bool pop_run(Run& r) {
  if (morenow < 3) return false;
  r.count = fromstk();
  r.dst = addr_of(fromstk());
  r.src = addr_of(fromstk());
  return true;
}

// A run of `count` cells stored at dst: byte stores must all be allowed,
// or dst lies in the slot array, where each cell follows the slot rule.
bool cells_storable(uint32_t dst, uint64_t bytes) {
  if (R::in_slots(dst)) return true;
  return R::byte_writable(dst, bytes);
}

// Copies cell i from src to dst for the given order of i; each cell is read
// after the previous store, so overlapping runs smear or shift.
template <typename Order>
void copy_cells(const Run& r, Order order) {
  if (r.count <= 0) return;
  const uint64_t bytes = 4ull * static_cast<uint64_t>(r.count);
  if (!R::readable(r.src, bytes) || !cells_storable(r.dst, bytes)) return;
  for (int32_t k = 0; k < r.count; ++k) {
    const uint64_t i = order(k, r.count);
    int32_t v;
    if (!R::read_cell(offset(r.src, 4 * i), v) || !R::store_cell(offset(r.dst, 4 * i), v)) return;
  }
}

// Reads a stored text at addr (its length byte and characters) into out;
// false when any of it lies outside the readable blocks.
bool fetch_text(uint32_t addr, uint8_t out[256]) {
  uint8_t len;
  if (!R::read_byte(addr, len)) return false;
  const uint8_t* p = R::read_ptr(addr, uint64_t{len} + 1);
  if (!p) return false;
  std::memcpy(out, p, size_t{len} + 1);
  return true;
}

// Stores the top text at addr (length byte and characters), then frees it.
void store_top_text(uint32_t addr) {
  const Text* t = top();
  const uint64_t n = uint64_t{t[0]} + 1;
  if (uint8_t* p = R::write_ptr(addr, n)) std::memmove(p, t, n);
  pop_text();
}

}  // namespace

// ( n -- size addr ): n > 0 allocates n bytes (address 0 when there is no
// memory left); n <= 0 gives the main stack's own slot array, its size 4
// times the items on the stack, n included.
void RIDEREVURgetmem() {
  if (morenow < 1) return;
  if (!room_main(1)) return;
  const int32_t n = tolongint(top());
  int32_t size, addr;
  if (n > 0) {
    size = n;
    addr = static_cast<int32_t>(mem::alloc(static_cast<uint32_t>(n), mem::K_RAW));
  } else {
    size = static_cast<int32_t>(4u * static_cast<uint32_t>(morenow));
    addr = static_cast<int32_t>(strstk_address);
  }
  pop_text();
  if (tostk(size)) tostk(addr);
}

// ( size addr -- ): frees a `getmem` block or an array; nothing else, and
// nothing twice.
void RIDEREVURfreemem() {
  if (morenow < 2) return;
  const uint32_t addr = addr_of(fromstk());
  fromstk();
  mem::release(addr, mem::K_RAW | mem::K_ARRAY);
}

// ( x addr -- )
void RIDEREVURsignright_mem() {
  if (morenow < 2) return;
  const uint32_t addr = addr_of(fromstk());
  const int32_t x = fromstk();
  R::store_cell(addr, x);
}

// ( addr -- x )
void RIDEREVURmem_signright() {
  if (morenow < 1) return;
  const uint32_t addr = addr_of(fromstk());
  int32_t x;
  if (R::read_cell(addr, x)) tostk(x);
}

// ( x addr -- ): the low byte of x.
void RIDEREVURsign_tobytemem() {
  if (morenow < 2) return;
  const uint32_t addr = addr_of(fromstk());
  const int32_t x = fromstk();
  R::store_byte(addr, static_cast<uint8_t>(x & 0xFF));
}

// ( addr -- x ): the byte read as signed.
void RIDEREVURbytememsign_to() {
  if (morenow < 1) return;
  const uint32_t addr = addr_of(fromstk());
  uint8_t b;
  if (R::read_byte(addr, b)) tostk(static_cast<int8_t>(b));
}

// ( src dst count -- ): the first cell first.
void RIDEREVURcopynums() {
  Run r;
  if (!pop_run(r)) return;
  copy_cells(r, [](int32_t k, int32_t) { return static_cast<uint64_t>(k); });
}

// ( src dst count -- ): the last cell first.
void RIDEREVURcopynumshigh() {
  Run r;
  if (!pop_run(r)) return;
  copy_cells(r, [](int32_t k, int32_t n) { return static_cast<uint64_t>(n - 1 - k); });
}

// ( src dst count -- ): byte i (unsigned) becomes cell i.
void RIDEREVURbytes2nums() {
  Run r;
  if (!pop_run(r) || r.count <= 0) return;
  const uint64_t n = static_cast<uint64_t>(r.count);
  if (!R::readable(r.src, n) || !cells_storable(r.dst, 4 * n)) return;
  for (uint64_t i = 0; i < n; ++i) {
    uint8_t b;
    if (!R::read_byte(offset(r.src, i), b) || !R::store_cell(offset(r.dst, 4 * i), b)) return;
  }
}

// ( src dst count -- ): the low byte of cell i becomes byte i.
void RIDEREVURnums2bytes() {
  Run r;
  if (!pop_run(r) || r.count <= 0) return;
  const uint64_t n = static_cast<uint64_t>(r.count);
  if (!R::readable(r.src, 4 * n) || !R::byte_writable(r.dst, n)) return;
  for (uint64_t i = 0; i < n; ++i) {
    int32_t v;
    if (!R::read_cell(offset(r.src, 4 * i), v) || !R::store_byte(offset(r.dst, i), v & 0xFF))
      return;
  }
}

// ( t addr -- )
void RIDEREVURputtext() {
  if (morenow < 2) return;
  const uint32_t addr = addr_of(fromstk());
  store_top_text(addr);
}

// ( addr -- t )
void RIDEREVURgettext() {
  if (morenow < 1) return;
  const uint32_t addr = addr_of(fromstk());
  uint8_t t[256];
  if (fetch_text(addr, t)) push_text(t);
}

namespace {

// ( v:addr v:count v:x -- ): count + 1 cells or bytes from addr on, set to
// the low byte of x (sign-extended for cells). A negative count fills
// nothing.
void fill(uint32_t unit) {
  if (varstkptr < 3) return;
  const int32_t x = varstk[varstkptr];
  const int32_t count = varstk[varstkptr - 1];
  const uint32_t addr = addr_of(varstk[varstkptr - 2]);
  varstkptr -= 3;
  if (count < 0) return;
  const uint64_t n = static_cast<uint64_t>(count) + 1;
  if (unit == 4) {
    const int32_t value = static_cast<int8_t>(x & 0xFF);
    if (!cells_storable(addr, 4 * n)) return;
    for (uint64_t i = 0; i < n; ++i)
      if (!R::store_cell(offset(addr, 4 * i), value)) return;
  } else {
    uint8_t* p = R::write_ptr(addr, n);
    if (p) std::memset(p, x & 0xFF, n);
  }
}

}  // namespace

void RIDEREVURfillnums() { fill(4); }
void RIDEREVURfillchar() { fill(1); }

// ( v:addr -- t )
void RIDEREVURvarstr_sign_to() {
  if (varstkptr < 1) return;
  const uint32_t addr = addr_of(varstk[varstkptr--]);
  uint8_t t[256];
  if (fetch_text(addr, t)) push_text(t);
}

// ( t v:addr -- )
void RIDEREVURsign_to_varstr() {
  if (morenow < 1 || varstkptr < 1) return;
  const uint32_t addr = addr_of(varstk[varstkptr--]);
  store_top_text(addr);
}

namespace {
const WordBinding bind_getmem("getmem", RIDEREVURgetmem);
const WordBinding bind_freemem("freemem", RIDEREVURfreemem);
const WordBinding bind_to_mem(">mem", RIDEREVURsignright_mem);  // also poke
const WordBinding bind_mem_to("mem>", RIDEREVURmem_signright);  // also peek
const WordBinding bind_to_bytemem(">bytemem", RIDEREVURsign_tobytemem);
const WordBinding bind_bytemem_to("bytemem>", RIDEREVURbytememsign_to);
const WordBinding bind_copynums("copynums", RIDEREVURcopynums);
const WordBinding bind_copynumshigh("copynumshigh", RIDEREVURcopynumshigh);
const WordBinding bind_bytes2nums("bytes2nums", RIDEREVURbytes2nums);
const WordBinding bind_nums2bytes("nums2bytes", RIDEREVURnums2bytes);
const WordBinding bind_puttext("puttext", RIDEREVURputtext);
const WordBinding bind_gettext("gettext", RIDEREVURgettext);
const WordBinding bind_fillnums("fillnums", RIDEREVURfillnums);
const WordBinding bind_fillchar("fillchar", RIDEREVURfillchar);
const WordBinding bind_varstr_to("varstr>", RIDEREVURvarstr_sign_to);
const WordBinding bind_to_varstr(">varstr", RIDEREVURsign_to_varstr);
}  // namespace
