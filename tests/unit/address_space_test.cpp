#include <gtest/gtest.h>

#include "core/address_space.h"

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
