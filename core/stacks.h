// The five stacks of the language and the operation stack of `@`. Index 0 of
// each is never used; the first item goes to index 1 (2 on the return
// stack). Every push checks its room: a full stack gives the one overflow
// answer (a report line and the reset) and nothing is written.
#pragma once

#include <cstdint>
#include <cstring>

#include "core/address_space.h"
#include "core/text.h"

constexpr int STRSTK_SLOTS = 2224;
constexpr int SIMPLESTK_SLOTS = 10001;
constexpr int VARSTK_SLOTS = 2224;
constexpr int RICHSTK_SLOTS = 1112;
constexpr int RETURNSTACK_SLOTS = 1113;
constexpr int ANASTK_SLOTS = 680;

// Main stack: addresses of texts in the address space. The slot array is
// itself a block of the address space (kind K_SLOTS), so that programs can
// reach it as memory.
extern uint32_t* const strstk;
extern const uint32_t strstk_address;
extern int morenow;
extern int32_t simplestk[SIMPLESTK_SLOTS];
extern int simplestkptr;
extern int32_t varstk[VARSTK_SLOTS];
extern int varstkptr;
extern double richstk[RICHSTK_SLOTS];
extern int richstkptr;
extern int32_t returnstack[RETURNSTACK_SLOTS];
extern int returnstackptr;
extern int32_t anastk[ANASTK_SLOTS];  // the word "@"'s operation and its arguments
extern int anastkptr;                 // anastk's top index, 0 when empty

// The overflow answer: "    STACK OVERFLOW, PLEASE CHECK THE PROGRAM.  " and
// the reset. Returns false so that callers can write `return stack_overflow();`.
bool stack_overflow();

// True when n more items fit on that stack; otherwise the overflow answer.
bool room_main(int n = 1);
bool room_simple(int n = 1);
bool room_var(int n = 1);
bool room_rich(int n = 1);
bool room_return(int n = 1);
bool room_ana(int n = 1);
// True when index i (already validated as >= 0 by the caller) is a slot of
// the integer stack; otherwise the overflow answer.
bool simple_index_ok(int i);

// Main-stack texts.
inline Text* stk(int i) { return reinterpret_cast<Text*>(mem::raw(strstk[i])); }
inline Text* top() { return stk(morenow); }
// A fresh text of length len (uninitialised characters) in the address
// space; 0 when the arena is full.
uint32_t new_text_block(int len);
// Pushes a copy of t; false on overflow.
bool push_text(const Text* t);
// produce2mainstk: pushes a NUL-terminated string (cut to 255) as a text.
bool produce2mainstk(const char* s);
bool push_bytes(const uint8_t* bytes, int len);
// tostk: pushes n as a fresh number text.
inline bool tostk(int32_t n);
// fromstk: pops the top number text as an integer; 0 and no change when empty.
inline int32_t fromstk();
// Pushes a fresh truth value, "y" or "n".
inline bool push_truth(bool yes);
// The top text (the main stack holds one) replaced by the number text of n
// or a truth value, with the same effect as pop_text() and then tostk(n) or
// push_truth(yes): the same block, the same free slots.
inline bool replace_top_number(int32_t n);
inline bool replace_top_truth(bool yes);
// Frees the top text and lowers morenow (nothing when empty).
inline void pop_text();
// Puts a fresh copy of t into slot i, freeing the old text there.
void replace_text(int i, const Text* t);
void replace_text_bytes(int i, const uint8_t* bytes, int len);
// Frees every text of the main stack and empties it.
void clear_main_stack();

// The roads above in line: the main stack's number and truth texts are short
// blocks (at most 14 bytes), written whole where they are taken.
namespace stacks_detail {
bool push_number_slow(int32_t n, int len);
bool push_truth_slow(bool yes);
bool replace_top_number_slow(int32_t n, int len);
bool replace_top_truth_slow(bool yes);

// Room for one more text on the main stack.
inline bool main_has_room() { return static_cast<unsigned>(morenow) <= STRSTK_SLOTS - 2u; }

// A fresh number text of n, int_length(n) = len characters, into its block:
// the length, the digits, two spare zero bytes. A short block's slot holds
// 16 bytes, so up to eight digits are made and written at once (the bytes
// past the block's size are no one's); the sanitizer build, which guards
// those bytes, writes the digits one pair at a time.
void put_long_number(uint8_t* t, int32_t n, int len);
inline void put_number(uint32_t a, int32_t n, int len) {
  uint8_t* t = mem::raw(a);
  if (static_cast<uint32_t>(n) < 10u) {
    t[0] = 1;
    t[1] = static_cast<uint8_t>('0' + n);
    t[2] = 0;
    t[3] = 0;
    return;
  }
  put_long_number(t, n, len);
}

inline void put_truth(uint32_t a, bool yes) {
  uint8_t* t = mem::raw(a);
  t[0] = 1;
  t[1] = yes ? 'y' : 'n';
  t[2] = 0;
  t[3] = 0;
}
}  // namespace stacks_detail

// The integer rule (tolongint) on a main-stack text, whose block starts a
// slot of at least 16 bytes: a sign and up to eight digits are read at once
// when every character is a digit; anything else goes by the rule itself.
int32_t slot_long_number(const Text* t);
inline int32_t slot_number(const Text* t) {
  if (t[0] == 1) return tolongint(t);  // its one-character road
  return slot_long_number(t);
}

// The integer rule on the top text (there is one).
inline int32_t top_number() { return slot_number(top()); }

inline bool tostk(int32_t n) {
  const int len = static_cast<uint32_t>(n) < 10u ? 1 : int_length(n);
  if (stacks_detail::main_has_room()) {
    if (const uint32_t a = mem::take_short(static_cast<uint32_t>(len) + 3, mem::K_TEXT)) {
      stacks_detail::put_number(a, n, len);
      strstk[++morenow] = a;
      return true;
    }
  }
  return stacks_detail::push_number_slow(n, len);
}

inline bool push_truth(bool yes) {
  if (stacks_detail::main_has_room()) {
    if (const uint32_t a = mem::take_short(4, mem::K_TEXT)) {
      stacks_detail::put_truth(a, yes);
      strstk[++morenow] = a;
      return true;
    }
  }
  return stacks_detail::push_truth_slow(yes);
}

inline void pop_text() {
  if (morenow < 1) return;
  mem::release_text(strstk[morenow]);
  strstk[morenow] = 0;
  --morenow;
}

inline int32_t fromstk() {
  if (morenow < 1) return 0;
  const int32_t v = top_number();
  pop_text();
  return v;
}

inline bool replace_top_number(int32_t n) {
  const int len = static_cast<uint32_t>(n) < 10u ? 1 : int_length(n);
  const uint32_t a = strstk[morenow];
  if (mem::resize_short_text(a, static_cast<uint32_t>(len) + 3)) {
    stacks_detail::put_number(a, n, len);
    return true;
  }
  return stacks_detail::replace_top_number_slow(n, len);
}

inline bool replace_top_truth(bool yes) {
  const uint32_t a = strstk[morenow];
  if (mem::resize_short_text(a, 4)) {
    stacks_detail::put_truth(a, yes);
    return true;
  }
  return stacks_detail::replace_top_truth_slow(yes);
}
