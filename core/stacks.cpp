#include "core/stacks.h"

#include <cstring>

#include "core/address_space.h"
#include "core/console.h"
#include "core/reset.h"

const uint32_t strstk_address = mem::alloc(4u * STRSTK_SLOTS, mem::K_SLOTS);
uint32_t* const strstk = reinterpret_cast<uint32_t*>(mem::raw(strstk_address));
int morenow = 0;
int32_t simplestk[SIMPLESTK_SLOTS];
int simplestkptr = 0;
int32_t varstk[VARSTK_SLOTS];
int varstkptr = 0;
double richstk[RICHSTK_SLOTS];
int richstkptr = 0;
int32_t returnstack[RETURNSTACK_SLOTS];
int returnstackptr = 1;
int32_t anastk[ANASTK_SLOTS];
int anastkptr = 0;

bool stack_overflow() {
  static const char msg[] = "    STACK OVERFLOW, PLEASE CHECK THE PROGRAM.  ";
  telln_cstr(msg);
  chichi();
  return false;
}

namespace {
inline bool room(int ptr, int n, int slots) {
  return n >= 0 && ptr >= 0 && static_cast<long>(ptr) + n <= slots - 1;
}
}  // namespace

bool room_main(int n) { return room(morenow, n, STRSTK_SLOTS) || stack_overflow(); }
bool room_simple(int n) { return room(simplestkptr, n, SIMPLESTK_SLOTS) || stack_overflow(); }
bool room_var(int n) { return room(varstkptr, n, VARSTK_SLOTS) || stack_overflow(); }
bool room_rich(int n) { return room(richstkptr, n, RICHSTK_SLOTS) || stack_overflow(); }
bool room_return(int n) { return room(returnstackptr, n, RETURNSTACK_SLOTS) || stack_overflow(); }
bool room_ana(int n) { return room(anastkptr, n, ANASTK_SLOTS) || stack_overflow(); }
bool simple_index_ok(int i) { return (i >= 0 && i < SIMPLESTK_SLOTS) || stack_overflow(); }

uint32_t new_text_block(int len) {
  if (len < 0) len = 0;
  if (len > 255) len = 255;
  uint32_t a = mem::alloc(static_cast<uint32_t>(len) + 3, mem::K_TEXT);
  if (a) mem::raw(a)[0] = static_cast<uint8_t>(len);
  return a;
}

namespace {

// A fresh text is written straight into its block, every byte of it: the
// length, the characters by `write`, the two spare zero bytes.
template <typename Write>
inline void put_written(uint32_t a, int len, Write write) {
  uint8_t* t = mem::raw(a);
  t[0] = static_cast<uint8_t>(len);
  write(t + 1);
  t[len + 1] = 0;
  t[len + 2] = 0;
}

template <typename Write>
bool push_written(int len, Write write) {
  if (!room(morenow, 1, STRSTK_SLOTS)) return stack_overflow();
  const uint32_t a = mem::alloc_unzeroed(static_cast<uint32_t>(len) + 3, mem::K_TEXT);
  if (!a) return stack_overflow();
  put_written(a, len, write);
  strstk[++morenow] = a;
  return true;
}

auto number_chars(int32_t n, int len) {
  return [n, len](uint8_t* p) { write_int(n, reinterpret_cast<char*>(p), len); };
}
auto truth_char(bool yes) {
  return [yes](uint8_t* p) { p[0] = yes ? 'y' : 'n'; };
}

}  // namespace

// A number text of two characters or more (see put_number): up to eight
// digits made at once.
#if !TARNEL88_POISON_ARENA
namespace {
// The last number text of at most eight characters that was made, by its
// characters: the integer rule gives a value from the length and the
// characters alone, so a text with the same ones is not read again, and the
// same number made again takes the same characters.
struct LastNumber {
  uint64_t chars = 0;  // the characters, lowest byte first, zero past the length
  uint32_t len = 0;
  int32_t value = 0;
};
LastNumber g_last_number;

inline uint64_t char_mask(unsigned len) { return len >= 8 ? ~0ull : (1ull << (8 * len)) - 1; }
}  // namespace
#endif

void stacks_detail::put_long_number(uint8_t* t, int32_t n, int len) {
  t[0] = static_cast<uint8_t>(len);
#if !TARNEL88_POISON_ARENA
  const uint32_t v = n < 0 ? 0u - static_cast<uint32_t>(n) : static_cast<uint32_t>(n);
  if (v < 100000000u) {
    const int neg = n < 0;
    if (n == g_last_number.value && static_cast<uint32_t>(len) == g_last_number.len) {
      // The same number as the last one made: its characters again.
      std::memcpy(t + 1, &g_last_number.chars, 8);
      t[len + 1] = 0;
      t[len + 2] = 0;
      return;
    }
    // Eight decimal digits, the most significant in the lowest byte.
    uint64_t x = (v / 10000u) | static_cast<uint64_t>(v % 10000u) << 32;
    uint64_t q = ((x * 10486u) >> 20) & 0x0000007F0000007Full;  // / 100 in each half
    x = q | (x - q * 100u) << 16;
    q = ((x * 103u) >> 10) & 0x000F000F000F000Full;  // / 10 in each quarter
    x = q | (x - q * 10u) << 8;
    x = (x + 0x3030303030303030ull) >> (8 * (8 - (len - neg)));  // leading zeros dropped
    t[1] = '-';
    std::memcpy(t + 1 + neg, &x, 8);
    t[len + 1] = 0;
    t[len + 2] = 0;
    if (len <= 8) {
      const uint64_t chars = neg ? '-' | x << 8 : x;
      g_last_number = {chars, static_cast<uint32_t>(len), n};
    }
    return;
  }
#endif
  write_int(n, reinterpret_cast<char*>(t + 1), len);
  t[len + 1] = 0;
  t[len + 2] = 0;
}

// A text of two characters or more (see slot_number): the value of the last
// number text made when it has the same characters, otherwise a sign and up
// to eight digits read at once when every character is a digit.
int32_t slot_long_number(const Text* t) {
#if !TARNEL88_POISON_ARENA
  if (t[0] <= 8) {
    uint64_t chars;
    std::memcpy(&chars, t + 1, 8);
    if (t[0] == g_last_number.len && ((chars ^ g_last_number.chars) & char_mask(t[0])) == 0)
      return g_last_number.value;
  }
  const unsigned neg = t[1] == '-';
  const unsigned digits = t[0] - neg;
  if (digits - 1u < 8u) {
    uint64_t x;
    std::memcpy(&x, t + 1 + neg, 8);
    const unsigned drop = 8 * (8 - digits);
    x <<= drop;  // the digits to the top bytes, zero bytes before them
    const uint64_t lanes = ~0ull << drop;
    // A byte b is a digit when b and b + 6 both have 3 as their high
    // nibble: the high nibble of b & (b + 6) is 3 then and only then (a
    // carry out of a byte of 0xFA or more can only make the next byte fail).
    if (((x & (x + 0x0606060606060606ull)) & 0xF0F0F0F0F0F0F0F0ull & lanes) ==
        (0x3030303030303030ull & lanes)) {
      x &= 0x0F0F0F0F0F0F0F0Full;
      x = (x * 2561u) >> 8;
      x = ((x & 0x00FF00FF00FF00FFull) * 6553601u) >> 16;
      x = ((x & 0x0000FFFF0000FFFFull) * 42949672960001ull) >> 32;
      const uint32_t v = static_cast<uint32_t>(x);
      return static_cast<int32_t>(neg ? 0u - v : v);
    }
  }
#endif
  return tolongint(t);
}

// The roads of the in-line pushes when the short blocks' road took nothing:
// the full checks, the overflow answer.
namespace stacks_detail {
bool push_number_slow(int32_t n, int len) { return push_written(len, number_chars(n, len)); }
bool push_truth_slow(bool yes) { return push_written(1, truth_char(yes)); }
// The top text was no short text's block: freed, and a fresh one pushed.
bool replace_top_number_slow(int32_t n, int len) {
  pop_text();
  return push_written(len, number_chars(n, len));
}
bool replace_top_truth_slow(bool yes) {
  pop_text();
  return push_written(1, truth_char(yes));
}
}  // namespace stacks_detail

bool push_bytes(const uint8_t* bytes, int len) {
  if (len < 0) len = 0;
  if (len > 255) len = 255;
  if (len <= 13 && stacks_detail::main_has_room()) {
    // A short text: the short blocks' road, the same slot and free list.
    if (const uint32_t a = mem::take_short(static_cast<uint32_t>(len) + 3, mem::K_TEXT)) {
      uint8_t* t = mem::raw(a);
      t[0] = static_cast<uint8_t>(len);
      for (int i = 0; i < len; ++i) t[1 + i] = bytes[i];
      t[len + 1] = 0;
      t[len + 2] = 0;
      strstk[++morenow] = a;
      return true;
    }
  }
  return push_written(len, [bytes, len](uint8_t* p) {
    if (len <= 16) {
      for (int i = 0; i < len; ++i) p[i] = bytes[i];
    } else {
      std::memcpy(p, bytes, static_cast<size_t>(len));
    }
  });
}

bool push_text(const Text* t) { return push_bytes(t + 1, t[0]); }

bool produce2mainstk(const char* s) {
  size_t n = std::strlen(s);
  return push_bytes(reinterpret_cast<const uint8_t*>(s), n > 255 ? 255 : static_cast<int>(n));
}

void replace_text_bytes(int i, const uint8_t* bytes, int len) {
  uint32_t a = new_text_block(len);
  if (!a) {
    stack_overflow();
    return;
  }
  uint8_t* t = mem::raw(a);
  if (t[0]) std::memmove(t + 1, bytes, t[0]);
  mem::release(strstk[i], mem::K_TEXT);
  strstk[i] = a;
}

void replace_text(int i, const Text* t) {
  uint8_t copy[256];
  std::memcpy(copy, t, static_cast<size_t>(t[0]) + 1);
  replace_text_bytes(i, copy + 1, copy[0]);
}

void clear_main_stack() {
  while (morenow > 0) pop_text();
  morenow = 0;
}
