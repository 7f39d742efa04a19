// The program's one 32-bit address space. Everything a TARNEL88 program can
// name by a number lives here: the built-in entries, the control records,
// compiled words, variable storage, text buffers, arrays, raw memory blocks
// and the texts of the main stack. Addresses are positive 32-bit values,
// 16-byte aligned, stable within a run and the same from run to run, so that
// programs can keep and compute them (warp address + 8, handle + 4*i).
//
// Every access through an address a program made is checked: it must lie in
// one live block of a kind that the use allows. A refused access changes
// nothing and returns false; nothing here ever touches memory outside the
// arena.
#pragma once

#include <cstddef>
#include <cstdint>

namespace mem {

// What a block was handed out for. The data and control rules of a word
// name the kinds they accept as a mask of these bits.
enum Kind : uint32_t {
  K_TEXT = 1u << 0,       // a main-stack text (length + 3 bytes)
  K_VAR = 1u << 1,        // `var` / `stkvar` storage, 4 bytes, never freed
  K_VARSTRING = 1u << 2,  // `varstring` buffer, 259 bytes, never freed
  K_ARRAY = 1u << 3,      // an integer array or matrix row block
  K_RAW = 1u << 4,        // a raw memory block
  K_CODE = 1u << 5,       // a compiled word's cells, never freed
  K_ENTRY = 1u << 6,      // the table of built-in entries, never freed
  K_CONTROL = 1u << 7,    // control records and the end marker, never freed
  K_WORK = 1u << 8,       // system work areas (frames, buffers), never freed
  K_SLOTS = 1u << 9,      // the main stack's slot array, never freed
};
constexpr uint32_t K_DATA = K_TEXT | K_VAR | K_VARSTRING | K_ARRAY | K_RAW;
constexpr uint32_t K_ANY = 0xFFFFFFFFu;

// Kinds that no one may free.
constexpr uint32_t K_PERMANENT =
    K_VAR | K_VARSTRING | K_CODE | K_ENTRY | K_CONTROL | K_WORK | K_SLOTS;

struct Block {
  uint32_t start = 0;  // address of the first byte
  uint32_t size = 0;   // bytes asked for; accesses beyond are refused
  uint32_t kind = 0;   // one Kind bit
};

// Hands out a zeroed block of `size` bytes (at least 1). Returns 0 when the
// arena is exhausted.
uint32_t alloc(uint32_t size, Kind kind);
// The same block, its bytes not zeroed: for callers that write every byte
// of it at once (a text pushed on the main stack).
uint32_t alloc_unzeroed(uint32_t size, Kind kind);
// Gives the small block that starts at addr (16 bytes or less, of an allowed,
// freeable kind) the new size, 1..16 bytes, in place: the same as freeing it
// and taking the slot straight back. False, and nothing changed, for any
// other address or size.
bool resize_small(uint32_t addr, uint32_t size, uint32_t kinds);
// Frees a block through its start address. Refused (false) for an address
// that is not the start of a live block of an allowed, freeable kind, and for
// a block already freed.
bool release(uint32_t addr, uint32_t kinds);

// The live block that holds `addr`, or nullptr.
const Block* find(uint32_t addr);
// True when [addr, addr+len) lies inside one live block of an allowed kind.
bool valid(uint32_t addr, uint32_t len, uint32_t kinds);

// Checked access. Each returns false and changes nothing when refused.
bool read32(uint32_t addr, int32_t& out, uint32_t kinds);
bool write32(uint32_t addr, int32_t value, uint32_t kinds);
bool read8(uint32_t addr, uint8_t& out, uint32_t kinds);
bool write8(uint32_t addr, uint8_t value, uint32_t kinds);
// A pointer to `len` bytes at `addr` when valid(), else nullptr.
uint8_t* ptr(uint32_t addr, uint32_t len, uint32_t kinds);

// The arena's first byte, where the address ARENA_ORIGIN lies.
extern uint8_t* arena_base;
constexpr uint32_t ARENA_ORIGIN = 0x00100000u;
// Unchecked view of an address the system itself handed out and keeps (a
// stack text, a work area). Callers never pass a number a program made.
inline uint8_t* raw(uint32_t addr) { return arena_base + (addr - ARENA_ORIGIN); }
inline int32_t* raw32(uint32_t addr) { return reinterpret_cast<int32_t*>(raw(addr)); }

// The arena's bookkeeping, open here for the short blocks' road below (and
// for the fuzz target, which compares the blocks and free lists it holds).
namespace detail {
constexpr uint32_t ARENA_BYTES = 1u << 30;
constexpr uint32_t CHUNK_SHIFT = 16;
constexpr uint32_t CHUNK = 1u << CHUNK_SHIFT;
constexpr uint32_t NUM_CHUNKS = ARENA_BYTES / CHUNK;
constexpr int NUM_CLASSES = 32;
// The smallest size class, where every short text of the main stack lives:
// its slot index is the offset in the chunk over 16, and every chunk of it
// is filled with slots to its end.
constexpr uint32_t SMALL = 16;

// One entry per chunk of the arena, all zero until the chunk is used.
struct Chunk {
  int32_t cls1;          // size class + 1 of a slab chunk, 0 when not one
  uint32_t nslots;       // slab chunk: slots that fit; the rest is an unused tail
  uint32_t large_first;  // first chunk of a large block's run, + 1 (0: none)
  Block* slots;          // slab chunk: one record per slot; large: one in the first chunk
};
// The free slots of one size class, the last freed handed out first. Once a
// class has a chunk, its list always has room for one more.
struct FreeList {
  uint32_t* addrs;
  uint32_t count;
  uint32_t cap;
  void push(uint32_t a) {
    if (count + 1 >= cap) grow();
    addrs[count++] = a;
  }
  __attribute__((noinline)) void grow();
};
extern Chunk g_chunks[NUM_CHUNKS];
extern FreeList g_free[NUM_CLASSES];
extern size_t g_live;
}  // namespace detail

// The short blocks' road, in line for the texts of the main stack: the same
// as alloc_unzeroed(size, kind) for 1 <= size <= 16, release(addr, K_TEXT)
// and resize_small(addr, size, K_TEXT), with the same checks, slots and free
// lists; what it does not handle itself it leaves to those.
inline uint32_t take_short(uint32_t size, Kind kind) {
#if !TARNEL88_POISON_ARENA
  detail::FreeList& list = detail::g_free[0];
  const uint32_t n = list.count;
  if (n != 0) {
    const uint32_t addr = list.addrs[n - 1];
    list.count = n - 1;
    const uint32_t off = addr - ARENA_ORIGIN;
    // The slot's start was set when its chunk was carved.
    Block& b = detail::g_chunks[off >> detail::CHUNK_SHIFT]
                   .slots[(off & (detail::CHUNK - 1)) / detail::SMALL];
    b.size = size;
    b.kind = static_cast<uint32_t>(kind);
    ++detail::g_live;
    return addr;
  }
#endif
  return alloc_unzeroed(size, kind);
}

// True when n short blocks can be taken without a fresh chunk.
inline bool short_slots_free(uint32_t n = 1) { return detail::g_free[0].count >= n; }

// The record of a live short text that starts at addr, or nullptr.
inline Block* short_text_block(uint32_t addr) {
  const uint32_t off = addr - ARENA_ORIGIN;
  if (off >= detail::ARENA_BYTES || off % detail::SMALL != 0) return nullptr;
  const detail::Chunk& ch = detail::g_chunks[off >> detail::CHUNK_SHIFT];
  if (ch.cls1 != 1) return nullptr;
  Block* b = &ch.slots[(off & (detail::CHUNK - 1)) / detail::SMALL];
  return b->kind == K_TEXT ? b : nullptr;
}

inline bool release_text(uint32_t addr) {
#if !TARNEL88_POISON_ARENA
  if (Block* b = short_text_block(addr)) {
    detail::FreeList& list = detail::g_free[0];
    const uint32_t n = list.count;
    list.addrs[n] = addr;
    list.count = n + 1;
    --detail::g_live;
    b->kind = 0;
    b->size = 0;
    if (n + 1 == list.cap) list.grow();
    return true;
  }
#endif
  return release(addr, K_TEXT);
}

inline bool resize_short_text(uint32_t addr, uint32_t size) {
#if !TARNEL88_POISON_ARENA
  if (size - 1 < detail::SMALL) {
    if (Block* b = short_text_block(addr)) {
      b->size = size;
      return true;
    }
  }
#endif
  return resize_small(addr, size, K_TEXT);
}

// Number of live blocks (for tests and leak checks).
size_t live_blocks();

// Routines: the performer and the records never hold machine addresses.
// A cell that names "the routine" of a record holds a routine id, and calls
// go through this table.
using Routine = void (*)();
// Registers a routine (once; the same function gets the same id) and returns
// its id, a small positive number.
int32_t routine_id(Routine fn);
// A fresh id for a routine, even one that has an id already (the built-in
// words number their procedures in the table's order, so that the ids do
// not depend on which words share a procedure).
int32_t new_routine_id(Routine fn);
// The routine for an id, or nullptr when the id is not one.
Routine routine_of(int32_t id);
// Calls the routine with that id; false (and nothing called) for a non-routine.
bool call_routine(int32_t id);

}  // namespace mem
