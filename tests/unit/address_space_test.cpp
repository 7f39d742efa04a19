#include <gtest/gtest.h>

#include "core/address_space.h"

#include <map>
#include <random>
#include <set>
#include <vector>

namespace {
int g_calls = 0;
void count_call() { ++g_calls; }
void other_call() {}
}  // namespace

TEST(AddressSpace, AddressesArePositiveAlignedAndZeroed) {
  uint32_t a = mem::alloc(10, mem::K_RAW);
  uint32_t b = mem::alloc(10, mem::K_RAW);
  uint32_t big = mem::alloc(200000, mem::K_ARRAY);
  for (uint32_t x : {a, b, big}) {
    ASSERT_NE(x, 0u);
    EXPECT_GT(static_cast<int32_t>(x), 0);
    EXPECT_EQ(x % 16, 0u);
  }
  EXPECT_NE(a, b);
  int32_t v = -1;
  EXPECT_TRUE(mem::read32(big + 199996, v, mem::K_ARRAY));
  EXPECT_EQ(v, 0);
  EXPECT_TRUE(mem::release(a, mem::K_RAW));
  EXPECT_TRUE(mem::release(b, mem::K_RAW));
  EXPECT_TRUE(mem::release(big, mem::K_ARRAY));
}

TEST(AddressSpace, AccessesOutsideALiveBlockAreRefused) {
  uint32_t a = mem::alloc(8, mem::K_RAW);
  int32_t v = 0;
  EXPECT_TRUE(mem::write32(a + 4, 77, mem::K_RAW));
  EXPECT_TRUE(mem::read32(a + 4, v, mem::K_RAW));
  EXPECT_EQ(v, 77);
  // Across the end, past the end, before the arena, address 0, wrong kind.
  EXPECT_FALSE(mem::write32(a + 6, 1, mem::K_RAW));
  EXPECT_FALSE(mem::write32(a + 8, 1, mem::K_RAW));
  EXPECT_FALSE(mem::read32(0, v, mem::K_ANY));
  EXPECT_FALSE(mem::read32(16, v, mem::K_ANY));
  EXPECT_FALSE(mem::read32(0xFFFFFFF0u, v, mem::K_ANY));
  EXPECT_FALSE(mem::write32(a, 1, mem::K_VAR));
  EXPECT_EQ(mem::ptr(a + 2, 7, mem::K_RAW), nullptr);
  EXPECT_NE(mem::ptr(a + 2, 6, mem::K_RAW), nullptr);
  // A freed block is gone for reads, writes and a second free.
  EXPECT_TRUE(mem::release(a, mem::K_RAW));
  EXPECT_FALSE(mem::read32(a, v, mem::K_ANY));
  EXPECT_FALSE(mem::release(a, mem::K_RAW));
}

TEST(AddressSpace, FreesNeedTheStartOfAFreeableBlock) {
  uint32_t var = mem::alloc(4, mem::K_VAR);
  uint32_t code = mem::alloc(64, mem::K_CODE);
  uint32_t raw = mem::alloc(64, mem::K_RAW);
  EXPECT_FALSE(mem::release(var, mem::K_ANY));   // variable storage is never freed
  EXPECT_FALSE(mem::release(code, mem::K_ANY));  // nor code
  EXPECT_FALSE(mem::release(raw + 16, mem::K_RAW));
  EXPECT_FALSE(mem::release(raw, mem::K_ARRAY));
  EXPECT_TRUE(mem::release(raw, mem::K_RAW));
  EXPECT_TRUE(mem::valid(var, 4, mem::K_VAR));
}

// A short block resized in place is what freeing it and taking a fresh one
// gives: the same address, the new size, the same blocks handed out next.
// Anything else is refused and left as it was.
TEST(AddressSpace, ResizingAShortBlockInPlaceIsAFreeAndAFreshBlock) {
  for (uint32_t from : {1u, 5u, 16u})
    for (uint32_t to : {1u, 4u, 14u, 16u}) {
      uint32_t keep = mem::alloc(from, mem::K_TEXT);
      uint32_t a = mem::alloc(from, mem::K_TEXT);
      ASSERT_TRUE(mem::release(keep, mem::K_TEXT));  // a free slot below
      ASSERT_TRUE(mem::resize_small(a, to, mem::K_TEXT));
      EXPECT_TRUE(mem::valid(a, to, mem::K_TEXT));
      EXPECT_FALSE(mem::valid(a, to + 1, mem::K_TEXT));
      EXPECT_EQ(mem::find(a)->size, to);
      uint32_t next = mem::alloc_unzeroed(to, mem::K_TEXT);
      // Freeing a would have put it above keep, and taking a fresh block would
      // have taken it back: keep comes next either way.
      EXPECT_EQ(next, keep);
      ASSERT_TRUE(mem::release(next, mem::K_TEXT));
      ASSERT_TRUE(mem::release(a, mem::K_TEXT));
    }
  uint32_t text = mem::alloc(5, mem::K_TEXT);
  uint32_t freed = mem::alloc(5, mem::K_TEXT);
  uint32_t var = mem::alloc(4, mem::K_VAR);
  uint32_t wide = mem::alloc(20, mem::K_TEXT);
  ASSERT_TRUE(mem::release(freed, mem::K_TEXT));
  const size_t live = mem::live_blocks();
  const struct {
    uint32_t addr, size, kinds;
  } refused[] = {
      {text, 0, mem::K_TEXT},      {text, 17, mem::K_TEXT},     // sizes beyond 1..16
      {text, 4, mem::K_RAW},                                    // a kind not allowed
      {text + 16, 4, mem::K_TEXT}, {text + 4, 4, mem::K_TEXT},  // not a block's start
      {freed, 4, mem::K_TEXT},                                  // a free slot
      {var, 4, mem::K_ANY},                                     // never freed
      {wide, 4, mem::K_TEXT},                                   // not a short block
      {0, 4, mem::K_ANY},
  };
  for (const auto& r : refused) EXPECT_FALSE(mem::resize_small(r.addr, r.size, r.kinds)) << r.addr;
  EXPECT_EQ(mem::find(text)->size, 5u);
  EXPECT_EQ(mem::live_blocks(), live);
  EXPECT_TRUE(mem::release(text, mem::K_TEXT));
  EXPECT_TRUE(mem::release(wide, mem::K_TEXT));
}

TEST(AddressSpace, LayoutIsTheSameFromRunToRun) {
  // Freed blocks are handed out again in a fixed order, so a program sees
  // the same addresses every run.
  uint32_t a = mem::alloc(40, mem::K_RAW);
  uint32_t b = mem::alloc(40, mem::K_RAW);
  mem::release(a, mem::K_RAW);
  mem::release(b, mem::K_RAW);
  EXPECT_EQ(mem::alloc(40, mem::K_RAW), b);
  EXPECT_EQ(mem::alloc(40, mem::K_RAW), a);
  mem::release(a, mem::K_RAW);
  mem::release(b, mem::K_RAW);
  uint32_t big1 = mem::alloc(100000, mem::K_ARRAY);
  mem::release(big1, mem::K_ARRAY);
  EXPECT_EQ(mem::alloc(100000, mem::K_ARRAY), big1);
  EXPECT_TRUE(mem::valid(big1 + 70000, 4, mem::K_ARRAY));
  EXPECT_FALSE(mem::valid(big1 + 100000, 1, mem::K_ARRAY));
  mem::release(big1, mem::K_ARRAY);
}

TEST(AddressSpace, RoutinesAreCalledOnlyThroughKnownIds) {
  int32_t id = mem::routine_id(count_call);
  EXPECT_GT(id, 0);
  EXPECT_EQ(mem::routine_id(count_call), id);
  EXPECT_NE(mem::routine_id(other_call), id);
  g_calls = 0;
  EXPECT_TRUE(mem::call_routine(id));
  EXPECT_EQ(g_calls, 1);
  for (int32_t bad : {0, -1, 1000000, INT32_MIN}) EXPECT_FALSE(mem::call_routine(bad)) << bad;
  EXPECT_EQ(g_calls, 1);
}

namespace {

// The slot sizes of the small classes, as the arena lays them out in chunks
// of 64 KiB.
constexpr uint32_t kClassSizes[] = {
    16,  32,  48,  64,  80,  96,   112,  128,  144,  160,  176,  192,  208,   224,   240,   256,
    272, 320, 384, 512, 768, 1024, 1536, 2048, 3072, 4096, 6144, 8192, 12288, 16384, 24576, 32768};
constexpr uint32_t kChunk = 1u << 16;

}  // namespace

TEST(AddressSpace, TheUnusedTailOfEveryChunkLiesInNoBlock) {
  int tails = 0;
  for (uint32_t size : kClassSizes) {
    uint32_t a = mem::alloc(size, mem::K_RAW);
    ASSERT_NE(a, 0u) << size;
    uint32_t chunk = a & ~(kChunk - 1);
    uint32_t tail = chunk + (kChunk / size) * size;
    if (tail == chunk + kChunk) {
      EXPECT_TRUE(mem::release(a, mem::K_RAW));
      continue;
    }
    ++tails;
    // Every byte after the chunk's last slot is in no block.
    for (uint32_t x = tail; x < chunk + kChunk; ++x) {
      int32_t v = 0;
      ASSERT_EQ(mem::find(x), nullptr) << size << " " << x - tail;
      ASSERT_FALSE(mem::valid(x, 1, mem::K_ANY)) << size;
      ASSERT_FALSE(mem::read32(x, v, mem::K_ANY)) << size;
      ASSERT_FALSE(mem::write32(x, 1, mem::K_ANY)) << size;
      ASSERT_EQ(mem::ptr(x, 1, mem::K_ANY), nullptr) << size;
      ASSERT_FALSE(mem::release(x, mem::K_ANY)) << size;
    }
    EXPECT_TRUE(mem::release(a, mem::K_RAW));
  }
  EXPECT_EQ(tails, 20);
}

// The block lookup checked against a plain search of the blocks this test
// holds, over random allocations and frees of every size: the same block
// for every address in, just before and just past each block, freed blocks
// refused everywhere, and the same refusals for frees and ranged checks.
TEST(AddressSpace, BlockLookupAgreesWithASearchOfTheLiveBlocks) {
  struct Held {
    uint32_t size;
    mem::Kind kind;
  };
  std::map<uint32_t, Held> live;  // start -> block
  std::set<uint32_t> freed;       // starts freed and not handed out again
  std::mt19937 rng(8801);
  const mem::Kind kinds[] = {mem::K_TEXT, mem::K_RAW, mem::K_ARRAY};
  auto pick_size = [&]() -> uint32_t {
    switch (rng() % 4) {
      case 0:
        return 1 + rng() % 40;
      case 1:
        return 1 + rng() % 300;
      case 2:
        return 1 + rng() % 40000;
      default:
        return 30000 + rng() % 200000;
    }
  };
  // The model's answer: the held block that contains x, if any.
  auto search = [&](uint32_t x) -> const std::pair<const uint32_t, Held>* {
    auto it = live.upper_bound(x);
    if (it == live.begin()) return nullptr;
    --it;
    return x - it->first < it->second.size ? &*it : nullptr;
  };
  auto check = [&](uint32_t x) {
    const mem::Block* b = mem::find(x);
    const auto* m = search(x);
    if (m) {
      ASSERT_NE(b, nullptr) << x;
      EXPECT_EQ(b->start, m->first) << x;
      EXPECT_EQ(b->size, m->second.size) << x;
      EXPECT_EQ(b->kind, static_cast<uint32_t>(m->second.kind)) << x;
      uint32_t left = m->first + m->second.size - x;
      EXPECT_TRUE(mem::valid(x, left, m->second.kind)) << x;
      EXPECT_FALSE(mem::valid(x, left + 1, mem::K_ANY)) << x;
      EXPECT_FALSE(mem::valid(x, 1, mem::K_ANY & ~static_cast<uint32_t>(m->second.kind))) << x;
      if (x != m->first) {
        EXPECT_FALSE(mem::release(x, mem::K_ANY)) << x;
      }
    } else if (b) {
      // A block of someone else (another test's), never one of ours.
      EXPECT_EQ(live.count(b->start), 0u) << x;
      EXPECT_EQ(freed.count(b->start), 0u) << x;
    }
  };
  for (int step = 0; step < 4000; ++step) {
    if (live.size() < 60 && (live.empty() || rng() % 3 != 0)) {
      uint32_t size = pick_size();
      mem::Kind kind = kinds[rng() % 3];
      uint32_t a = mem::alloc(size, kind);
      ASSERT_NE(a, 0u);
      ASSERT_EQ(live.count(a), 0u);
      live[a] = {size, kind};
      freed.erase(a);
    } else {
      auto it = live.begin();
      std::advance(it, rng() % live.size());
      uint32_t a = it->first;
      Held h = it->second;
      EXPECT_FALSE(mem::release(a, mem::K_ANY & ~static_cast<uint32_t>(h.kind)));
      ASSERT_TRUE(mem::release(a, h.kind));
      live.erase(it);
      freed.insert(a);
      EXPECT_FALSE(mem::release(a, h.kind));  // never twice
    }
    for (const auto& [start, h] : live)
      for (uint32_t x : {start - 1, start, start + h.size / 2, start + h.size - 1, start + h.size,
                         start + h.size + 15})
        check(x);
    for (uint32_t a : freed)
      for (uint32_t x : {a, a + 3}) check(x);
    for (int k = 0; k < 8; ++k) check(rng());
    if (::testing::Test::HasFailure()) return;
  }
  for (const auto& [start, h] : live) EXPECT_TRUE(mem::release(start, h.kind));
}

#if TARNEL88_POISON_ARENA
#include <sanitizer/asan_interface.h>

// In the sanitizer build the bytes that no live block owns are poisoned, so
// that an overrun inside the arena is caught where it happens.
TEST(AddressSpace, BytesOutsideLiveBlocksArePoisoned) {
  auto poisoned = [](uint32_t a) { return __asan_address_is_poisoned(mem::raw(a)) != 0; };
  uint32_t a = mem::alloc(21, mem::K_RAW);  // a slot of 32: 11 bytes of slack
  ASSERT_NE(a, 0u);
  for (uint32_t i = 0; i < 21; ++i) EXPECT_FALSE(poisoned(a + i)) << i;
  for (uint32_t i = 21; i < 32; ++i) EXPECT_TRUE(poisoned(a + i)) << i;
  uint32_t big = mem::alloc(70000, mem::K_ARRAY);  // two chunks, the rest slack
  ASSERT_NE(big, 0u);
  EXPECT_FALSE(poisoned(big + 69999));
  EXPECT_TRUE(poisoned(big + 70000));
  EXPECT_TRUE(poisoned(big + 2 * kChunk - 1));
  uint32_t t = mem::alloc(20000, mem::K_RAW);  // the tail of its chunk
  EXPECT_TRUE(poisoned((t & ~(kChunk - 1)) + 2 * 24576));
  EXPECT_TRUE(mem::release(a, mem::K_RAW));
  EXPECT_TRUE(mem::release(big, mem::K_ARRAY));
  EXPECT_TRUE(mem::release(t, mem::K_RAW));
  EXPECT_TRUE(poisoned(a));
  EXPECT_TRUE(poisoned(big));
  // Handed out again, the block is open up to its asked size only.
  uint32_t again = mem::alloc(17, mem::K_RAW);
  ASSERT_EQ(again, a);
  EXPECT_FALSE(poisoned(a + 16));
  EXPECT_TRUE(poisoned(a + 17));
  EXPECT_TRUE(poisoned(a + 20));
  EXPECT_TRUE(mem::release(again, mem::K_RAW));
  // A short block resized in place is open up to its new size only.
  uint32_t s = mem::alloc(10, mem::K_TEXT);
  ASSERT_TRUE(mem::resize_small(s, 4, mem::K_TEXT));
  EXPECT_FALSE(poisoned(s + 3));
  EXPECT_TRUE(poisoned(s + 4));
  ASSERT_TRUE(mem::resize_small(s, 14, mem::K_TEXT));
  EXPECT_FALSE(poisoned(s + 13));
  EXPECT_TRUE(poisoned(s + 14));
  EXPECT_TRUE(mem::release(s, mem::K_TEXT));
}
#endif
