// What the performer's two roads share. The plain road (core/performer.cpp)
// performs each cell of a compiled word by the protocol: the cell's address
// pushed as its return cell, the frame of eleven number slots raised,
// performingaddress at the record, the record's routine called, the frame
// lowered; the control cells' routines are the `lovers_*` routines. The fast
// road (core/decoded_loop.cpp) performs the same cells from their decoded
// form and must leave every stack, text and block as the plain road does;
// it knows a control cell by its routine, and takes the plain road for any
// cell it has no decoded form for.
#pragma once

#include <cstdint>
#include <cstring>

#include "core/performer.h"
#include "core/stacks.h"
#include "core/text.h"

// The run-time routines of the control cells.
void lovers_jump();
void lovers_next();
void lovers_maybe();
void lovers_onwards();
void lovers_for1();
void lovers_for2();
void lovers_number();
void lovers_string();
void lovers_simple_num();
void lovers_var_num();
void lovers_rich_num();

namespace performer_detail {

// What the main loop leaves as the return cell at index 1: no code cell.
// A resume there ends the word quietly, as `exit` does at the top level.
constexpr int32_t MAIN_ENTRY = 0;
constexpr int32_t MAIN_RESUME = MAIN_ENTRY + 4;

inline int32_t plus(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// The routine id in the first field of the record at x, when x is the start
// of a record that the performer may enter: a built-in's entry, cell 1 of a
// defined word's block, or a control record.
bool record_routine(int32_t x, int32_t& rid);

// One cell at pa on the plain road, read with every check. False when
// performing stopped or the word ended.
bool perform_checked_cell(int32_t pa);

// The return cell on top of the return stack (MAIN_ENTRY when there is none).
inline int32_t top_return() {
  return (returnstackptr >= 1 && returnstackptr < RETURNSTACK_SLOTS) ? returnstack[returnstackptr]
                                                                     : MAIN_ENTRY;
}

// Resume one cell after the top return cell, and pop it.
inline void resume_after_return() {
  performingaddress = static_cast<int32_t>(static_cast<uint32_t>(top_return()) + 4u);
  if (returnstackptr > 0) --returnstackptr;
}

// The effects that a control routine and its decoded form share. `sp` is
// the integer stack's pointer as the routine sees it (raised by the frame).

// lovers_next: the loop counter (n1) steps on.
inline void step_loop_counter(int sp) {
  if (sp >= 2 && sp < SIMPLESTK_SLOTS) simplestk[sp] = plus(simplestk[sp], 1);
}

// lovers_for2: true when the loop is done (limit below counter, or no
// counter at all); a done loop's limit and counter are dropped.
inline bool loop_done(int sp) {
  if (sp < 2 || sp >= SIMPLESTK_SLOTS) return true;
  if (simplestk[sp - 1] >= simplestk[sp]) return false;
  simplestkptr -= 2;
  return true;
}

// lovers_maybe, lovers_onwards: pops the test; true only for the text "y".
inline bool pop_truth() {
  if (morenow < 1) return false;
  const Text* t = top();
  const bool yes = t[0] == 1 && t[1] == 'y';
  pop_text();
  return yes;
}

// The cells after a literal's control cell. A text literal: the count
// (0..LONGEST_LITERAL), then one cell a character, its low byte. A rich
// literal: the low and the high 32 bits of the double.
constexpr int32_t LONGEST_LITERAL = 250;
inline bool literal_count_ok(int32_t n) { return n >= 0 && n <= LONGEST_LITERAL; }
inline void literal_chars(const int32_t* cells, int32_t n, uint8_t* chars) {
  for (int32_t i = 0; i < n; ++i) chars[i] = static_cast<uint8_t>(cells[i] & 0xFF);
}
inline double rich_of_cells(int32_t lo, int32_t hi) {
  const uint64_t bits =
      static_cast<uint64_t>(static_cast<uint32_t>(hi)) << 32 | static_cast<uint32_t>(lo);
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

}  // namespace performer_detail
