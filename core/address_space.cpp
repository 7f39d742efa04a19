#include "core/address_space.h"

#include <sys/mman.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <unordered_map>
#include <vector>

#if TARNEL88_POISON_ARENA
#include <sanitizer/asan_interface.h>
#endif

namespace mem {

uint8_t* arena_base = nullptr;

namespace detail {
// Zero (no chunk in use) until the arena hands a chunk out; plain data, so
// it is ready before any constructor runs.
Chunk g_chunks[NUM_CHUNKS];
// The free slots of each size class; plain data that needs no constructor,
// so that blocks can be handed out during static initialisation of other
// files (the main stack's slot array).
FreeList g_free[NUM_CLASSES];
size_t g_live = 0;

void FreeList::grow() {
  cap = cap ? cap * 2 : 1024;
  addrs = static_cast<uint32_t*>(std::realloc(addrs, sizeof(uint32_t) * cap));
  if (!addrs) std::abort();
}
}  // namespace detail

namespace {

// The arena: one reservation of virtual memory that the kernel fills in as
// it is touched. Program addresses count from ORIGIN, so none is 0 and all
// stay below 2^31.
constexpr uint32_t ORIGIN = ARENA_ORIGIN;
using detail::ARENA_BYTES;
using detail::CHUNK;
using detail::CHUNK_SHIFT;
using detail::NUM_CHUNKS;

// Small blocks share chunks of one slot size; a larger block takes whole
// chunks. Every address thus finds its block in constant time.
constexpr uint32_t CLASS_SIZES[] = {
    16,  32,  48,  64,  80,  96,   112,  128,  144,  160,  176,  192,  208,   224,   240,   256,
    272, 320, 384, 512, 768, 1024, 1536, 2048, 3072, 4096, 6144, 8192, 12288, 16384, 24576, 32768};
using detail::NUM_CLASSES;
static_assert(sizeof(CLASS_SIZES) / sizeof(CLASS_SIZES[0]) == NUM_CLASSES);

// Slot index of an offset inside a chunk without a division: (off * m) >> 32
// with m = 2^32 / size + 1 is exact for every offset below 2^16 because
// each size is at most 2^15 (the error stays below 1 / size).
constexpr uint64_t reciprocal(uint32_t size) { return (uint64_t{1} << 32) / size + 1; }
constexpr uint64_t CLASS_RECIPROCALS[NUM_CLASSES] = {
#define R(i) reciprocal(CLASS_SIZES[i])
    R(0),  R(1),  R(2),  R(3),  R(4),  R(5),  R(6),  R(7),  R(8),  R(9),  R(10),
    R(11), R(12), R(13), R(14), R(15), R(16), R(17), R(18), R(19), R(20), R(21),
    R(22), R(23), R(24), R(25), R(26), R(27), R(28), R(29), R(30), R(31)
#undef R
};

using detail::Chunk;
using detail::FreeList;
using detail::g_chunks;
using detail::g_free;
using detail::g_live;
uint32_t g_next_chunk = 0;
std::map<uint32_t, std::vector<uint32_t>>& free_runs() {  // chunk count -> first chunks
  static auto* runs = new std::map<uint32_t, std::vector<uint32_t>>;
  return *runs;
}

// In the sanitizer build every byte of the arena that no live block owns is
// poisoned: fresh chunks, free slots, freed runs, the unused tail of a
// chunk, and the slack between a block's asked size and its slot. An
// overrun from one block into the next is then caught where it happens.
#if TARNEL88_POISON_ARENA
inline void poison(uint32_t addr, size_t n) {
  ASAN_POISON_MEMORY_REGION(arena_base + (addr - ORIGIN), n);
}
inline void unpoison(uint32_t addr, size_t n) {
  ASAN_UNPOISON_MEMORY_REGION(arena_base + (addr - ORIGIN), n);
}
#else
inline void poison(uint32_t, size_t) {}
inline void unpoison(uint32_t, size_t) {}
#endif

bool arena_ready() {
  if (arena_base) return true;
  void* p = mmap(nullptr, ARENA_BYTES, PROT_READ | PROT_WRITE,
                 MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (p == MAP_FAILED) return false;
  arena_base = static_cast<uint8_t*>(p);
  return true;
}

inline int class_for(uint32_t size) {
  if (size <= 256) return static_cast<int>((size + 15) >> 4) - 1;
  for (int c = 16; c < NUM_CLASSES; ++c)
    if (size <= CLASS_SIZES[c]) return c;
  return -1;
}

inline uint32_t chunk_addr(uint32_t chunk) { return ORIGIN + (chunk << CHUNK_SHIFT); }

__attribute__((noinline)) bool carve(int cls) {
  if (!arena_ready() || g_next_chunk >= NUM_CHUNKS) return false;
  uint32_t c = g_next_chunk++;
  Chunk& ch = g_chunks[c];
  uint32_t n = CHUNK / CLASS_SIZES[cls];
  ch.cls1 = cls + 1;
  ch.nslots = n;
  ch.slots = new Block[n]();
  // A slot's start never changes: set once, so that taking a slot writes
  // only its size and kind.
  for (uint32_t i = 0; i < n; ++i) ch.slots[i].start = chunk_addr(c) + i * CLASS_SIZES[cls];
  poison(chunk_addr(c), CHUNK);
  // Lowest address is handed out first.
  for (uint32_t i = n; i-- > 0;) g_free[cls].push(chunk_addr(c) + i * CLASS_SIZES[cls]);
  return true;
}

// The record of the slot or large block that holds addr, live or free;
// nullptr for an address in no slot (outside the arena, in a chunk not
// handed out, in the unused tail of a slab chunk).
inline Block* slot_block(uint32_t addr) {
  uint32_t off = addr - ORIGIN;  // below ORIGIN wraps to a value beyond the arena
  if (off >= ARENA_BYTES) return nullptr;
  const Chunk& ch = g_chunks[off >> CHUNK_SHIFT];
  if (ch.cls1) {
    uint32_t idx =
        static_cast<uint32_t>(((off & (CHUNK - 1)) * CLASS_RECIPROCALS[ch.cls1 - 1]) >> 32);
    return idx < ch.nslots ? &ch.slots[idx] : nullptr;
  }
  if (ch.large_first) return g_chunks[ch.large_first - 1].slots;
  return nullptr;
}

}  // namespace

namespace {

// Hands out a block of a size class: the slot freed last, or a fresh chunk's
// lowest. The bytes are left as they are.
uint32_t take_fresh_slot(int cls, uint32_t size, Kind kind);

inline uint32_t take_slot(int cls, uint32_t size, Kind kind) {
  FreeList& list = g_free[cls];
  const uint32_t n = list.count;
  if (n == 0) return take_fresh_slot(cls, size, kind);
  uint32_t addr = list.addrs[n - 1];
  list.count = n - 1;
  uint32_t off = addr - ORIGIN;
  g_chunks[off >> CHUNK_SHIFT].slots[((off & (CHUNK - 1)) * CLASS_RECIPROCALS[cls]) >> 32] = {
      addr, size, static_cast<uint32_t>(kind)};
  unpoison(addr, size);
  ++g_live;
  return addr;
}

// The smallest class, where every short text of the main stack lives: its
// slot index is the offset in the chunk over 16, and every chunk of it is
// filled with slots to its end.
using detail::SMALL;
static_assert(CLASS_SIZES[0] == SMALL && CHUNK % SMALL == 0);

// The record of the small-class slot that starts at addr, or nullptr when
// addr is not the start of a slot of that class.
inline Block* small_slot(uint32_t addr) {
  uint32_t off = addr - ORIGIN;
  if (off >= ARENA_BYTES || off % SMALL != 0) return nullptr;
  const Chunk& ch = g_chunks[off >> CHUNK_SHIFT];
  if (ch.cls1 != 1) return nullptr;
  return &ch.slots[(off & (CHUNK - 1)) / SMALL];
}

// The same when the class has no free slot: a fresh chunk first.
__attribute__((noinline)) uint32_t take_fresh_slot(int cls, uint32_t size, Kind kind) {
  if (!carve(cls)) return 0;
  return take_slot(cls, size, kind);
}

// A large block's run of chunks goes back to the runs of its length.
__attribute__((noinline)) void release_run(uint32_t first, uint32_t size) {
  uint32_t need = (size + CHUNK - 1) >> CHUNK_SHIFT;
  poison(chunk_addr(first), static_cast<size_t>(need) << CHUNK_SHIFT);
  free_runs()[need].push_back(first);
}

}  // namespace

uint32_t alloc_unzeroed(uint32_t size, Kind kind) {
  if (size - 1 < SMALL) return take_slot(0, size, kind);
  if (size - 1 < 256) return take_slot(static_cast<int>((size + 15) >> 4) - 1, size, kind);
  return alloc(size, kind);
}

bool resize_small(uint32_t addr, uint32_t size, uint32_t kinds) {
  if (size - 1 >= SMALL) return false;
  Block* b = small_slot(addr);
  if (!b || b->kind == 0 || b->start != addr) return false;
  if (!(b->kind & kinds) || (b->kind & K_PERMANENT)) return false;
  poison(addr, SMALL);
  unpoison(addr, size);
  b->size = size;
  return true;
}

uint32_t alloc(uint32_t size, Kind kind) {
  if (!arena_ready()) return 0;
  if (size == 0) size = 1;
  int cls = class_for(size);
  uint32_t addr = 0;
  if (cls >= 0) {
    addr = take_slot(cls, size, kind);
    if (addr) std::memset(arena_base + (addr - ORIGIN), 0, size);
    return addr;
  } else {
    uint64_t need = (static_cast<uint64_t>(size) + CHUNK - 1) >> CHUNK_SHIFT;
    uint32_t first;
    auto it = free_runs().find(static_cast<uint32_t>(need));
    if (it != free_runs().end() && !it->second.empty()) {
      first = it->second.back();
      it->second.pop_back();
    } else {
      if (g_next_chunk + need > NUM_CHUNKS) return 0;
      first = g_next_chunk;
      g_next_chunk += static_cast<uint32_t>(need);
      g_chunks[first].slots = new Block[1]();
      poison(chunk_addr(first), static_cast<size_t>(need) << CHUNK_SHIFT);
    }
    for (uint32_t c = first; c < first + need; ++c) g_chunks[c].large_first = first + 1;
    addr = chunk_addr(first);
    unpoison(addr, size);
    std::memset(arena_base + (addr - ORIGIN), 0, size);
    g_chunks[first].slots[0] = Block{addr, size, static_cast<uint32_t>(kind)};
  }
  ++g_live;
  return addr;
}

namespace {
// A freed block's record, once its run or slot has gone back.
__attribute__((noinline)) bool release_large(Block* b, uint32_t c) {
  release_run(c, b->size);
  --g_live;
  b->kind = 0;
  b->size = 0;
  return true;
}
}  // namespace

bool release(uint32_t addr, uint32_t kinds) {
  const uint32_t off = addr - ORIGIN;
  if (off < ARENA_BYTES && off % SMALL == 0 && g_chunks[off >> CHUNK_SHIFT].cls1 == 1) {
    // The short texts' road: the same checks and the same list as below.
    Block& b = g_chunks[off >> CHUNK_SHIFT].slots[(off & (CHUNK - 1)) / SMALL];
    const uint32_t kind = b.kind;
    if (kind == 0 || !(kind & kinds) || (kind & K_PERMANENT)) return false;
    FreeList& list = g_free[0];
    const uint32_t n = list.count;
    poison(addr, SMALL);
    list.addrs[n] = addr;
    list.count = n + 1;
    --g_live;
    b.kind = 0;
    b.size = 0;
    if (n + 1 == list.cap) list.grow();
    return true;
  }
  Block* b = slot_block(addr);
  if (!b || b->kind == 0 || b->start != addr) return false;
  if (!(b->kind & kinds) || (b->kind & K_PERMANENT)) return false;
  uint32_t c = (addr - ORIGIN) >> CHUNK_SHIFT;
  const int cls1 = g_chunks[c].cls1;
  if (!cls1) return release_large(b, c);
  FreeList& list = g_free[cls1 - 1];
  poison(addr, CLASS_SIZES[cls1 - 1]);
  list.addrs[list.count] = addr;
  --g_live;
  b->kind = 0;
  b->size = 0;
  if (++list.count == list.cap) list.grow();
  return true;
}

const Block* find(uint32_t addr) {
  Block* b = slot_block(addr);
  if (!b || b->kind == 0) return nullptr;
  if (addr - b->start >= b->size) return nullptr;
  return b;
}

bool valid(uint32_t addr, uint32_t len, uint32_t kinds) {
  const Block* b = find(addr);
  if (!b || !(b->kind & kinds)) return false;
  uint64_t end = static_cast<uint64_t>(addr - b->start) + len;
  return end <= b->size;
}

uint8_t* ptr(uint32_t addr, uint32_t len, uint32_t kinds) {
  return valid(addr, len, kinds) ? arena_base + (addr - ORIGIN) : nullptr;
}

bool read32(uint32_t addr, int32_t& out, uint32_t kinds) {
  uint8_t* p = ptr(addr, 4, kinds);
  if (!p) return false;
  std::memcpy(&out, p, 4);
  return true;
}

bool write32(uint32_t addr, int32_t value, uint32_t kinds) {
  uint8_t* p = ptr(addr, 4, kinds);
  if (!p) return false;
  std::memcpy(p, &value, 4);
  return true;
}

bool read8(uint32_t addr, uint8_t& out, uint32_t kinds) {
  uint8_t* p = ptr(addr, 1, kinds);
  if (!p) return false;
  out = *p;
  return true;
}

bool write8(uint32_t addr, uint8_t value, uint32_t kinds) {
  uint8_t* p = ptr(addr, 1, kinds);
  if (!p) return false;
  *p = value;
  return true;
}

size_t live_blocks() { return g_live; }

namespace {
std::vector<Routine>& routine_table() {
  static std::vector<Routine> t(1, nullptr);
  return t;
}
std::unordered_map<Routine, int32_t>& routine_ids() {
  static std::unordered_map<Routine, int32_t> m;
  return m;
}
}  // namespace

int32_t routine_id(Routine fn) {
  if (!fn) return 0;
  auto& ids = routine_ids();
  auto it = ids.find(fn);
  if (it != ids.end()) return it->second;
  auto& t = routine_table();
  int32_t id = static_cast<int32_t>(t.size());
  t.push_back(fn);
  ids.emplace(fn, id);
  return id;
}

int32_t new_routine_id(Routine fn) {
  if (!fn) return 0;
  auto& t = routine_table();
  int32_t id = static_cast<int32_t>(t.size());
  t.push_back(fn);
  routine_ids().emplace(fn, id);
  return id;
}

Routine routine_of(int32_t id) {
  auto& t = routine_table();
  if (id <= 0 || static_cast<size_t>(id) >= t.size()) return nullptr;
  return t[id];
}

bool call_routine(int32_t id) {
  Routine r = routine_of(id);
  if (!r) return false;
  r();
  return true;
}

}  // namespace mem
