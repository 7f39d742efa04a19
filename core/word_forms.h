// Words as data, for the performer to perform itself in compiled code: the
// number slots' reads and steps (n1..n11 and v1..v11 push slot k of the
// integer or variable stack to the main stack, the incn/decn/incv/decv words
// step it), the integer comparisons and arithmetic on number texts, the
// copy, exchange, sum and drop of the integer and variable stacks' top cells,
// and the drop of the top text. The words' procedures perform their
// form, so that both roads do one thing.
#pragma once

#include <cstdint>

#include "core/int32_arith.h"
#include "core/stacks.h"

struct SlotForm {
  enum What : uint8_t { none, read, step };
  enum Stack : uint8_t { integer, variable };
  What what = none;
  Stack stack = integer;
  int k = 0;       // the slot, 1 the top
  int32_t by = 0;  // what a step adds (32-bit wrap-around)
};

// The cells and capacity of a form's stack.
struct FormStack {
  int32_t* cells;
  int capacity;
};
inline FormStack form_stack(SlotForm::Stack stack) {
  return stack == SlotForm::integer ? FormStack{simplestk, SIMPLESTK_SLOTS}
                                    : FormStack{varstk, VARSTK_SLOTS};
}

// Slot k of the stack, whose pointer as the word sees it is simple_top for
// the integer stack (inside the performer's frame) and varstkptr for the
// variable stack; nullptr when the stack holds fewer than k cells.
inline int32_t* slot_cell(SlotForm::Stack stack, int k, int simple_top) {
  const FormStack s = form_stack(stack);
  const int ptr = stack == SlotForm::integer ? simple_top : varstkptr;
  return ptr >= 0 && ptr < s.capacity && ptr >= k ? &s.cells[ptr - (k - 1)] : nullptr;
}

// The value a read of slot k gives: 0 below the bottom.
inline int32_t slot_value(SlotForm::Stack stack, int k, int simple_top) {
  const int32_t* c = slot_cell(stack, k, simple_top);
  return c ? *c : 0;
}

// Performs the form: a read pushes the slot's value as a number text, a
// step adds to it (nothing below the bottom). False only when the push
// overflowed the main stack (answered and reset).
inline bool perform_slot_form(const SlotForm& f, int simple_top) {
  if (f.what == SlotForm::read) return tostk(slot_value(f.stack, f.k, simple_top));
  if (int32_t* c = slot_cell(f.stack, f.k, simple_top)) *c = int32_arith::add(*c, f.by);
  return true;
}

// The integer comparisons ( a b -- f ): the truth of "a c b", written over
// a's text.
enum class Comparison : uint8_t {
  none,
  equal,
  not_equal,
  greater,
  greater_or_equal,
  less,
  less_or_equal
};

inline bool compare_ints(Comparison c, int32_t a, int32_t b) {
  switch (c) {
    case Comparison::equal:
      return a == b;
    case Comparison::not_equal:
      return a != b;
    case Comparison::greater:
      return a > b;
    case Comparison::greater_or_equal:
      return a >= b;
    case Comparison::less:
      return a < b;
    case Comparison::less_or_equal:
      return a <= b;
    case Comparison::none:
      break;
  }
  return false;
}

// Nothing when the main stack holds fewer than two texts.
inline void perform_comparison(Comparison c) {
  if (morenow < 2) return;
  const int32_t b = fromstk();
  replace_top_truth(compare_ints(c, top_number(), b));
}

// The integer and variable stacks' copy of the top (ones, onev), exchange of
// the top two (switchs, switchv), their sum (adds, addv) and drop (rms, rmv).
struct CellForm {
  enum What : uint8_t { none, copy, exchange, add, drop };
  What what = none;
  SlotForm::Stack stack = SlotForm::integer;
};

// Performs the form on its stack, whose pointer as the word sees it is ptr
// (the integer stack's inside the performer's frame). Each does nothing when
// the stack holds too few cells. A copy without room gives the overflow
// answer and the reset: false then, and ptr is not to be stored.
inline bool perform_cell_form(CellForm f, int& ptr) {
  const auto [cells, capacity] = form_stack(f.stack);
  switch (f.what) {
    case CellForm::copy:
      if (ptr < 1) return true;
      if (ptr + 1 > capacity - 1) return stack_overflow();
      cells[ptr + 1] = cells[ptr];
      ++ptr;
      return true;
    case CellForm::exchange:
      if (ptr >= 2) {
        const int32_t a = cells[ptr - 1];
        cells[ptr - 1] = cells[ptr];
        cells[ptr] = a;
      }
      return true;
    case CellForm::add:
      if (ptr >= 2 && ptr < capacity) {
        cells[ptr - 1] = int32_arith::add(cells[ptr - 1], cells[ptr]);
        --ptr;
      }
      return true;
    case CellForm::drop:
      if (ptr >= 1) --ptr;
      return true;
    case CellForm::none:
      break;
  }
  return true;
}

// The integer words on two number texts ( a b -- c ): add, sub, mul, div,
// mod, the result written over a's text.
enum class Arithmetic : uint8_t { none, add, sub, mul, div, mod };

inline int32_t compute_ints(Arithmetic op, int32_t a, int32_t b) {
  namespace A = int32_arith;
  switch (op) {
    case Arithmetic::add:
      return A::add(a, b);
    case Arithmetic::sub:
      return A::sub(a, b);
    case Arithmetic::mul:
      return A::mul(a, b);
    case Arithmetic::div:
      return A::div(a, b);
    case Arithmetic::mod:
      return A::mod(a, b);
    case Arithmetic::none:
      break;
  }
  return 0;
}

// Nothing when the main stack holds fewer than two texts. False when the
// result could not be pushed (the overflow answered and the reset).
inline bool perform_arithmetic(Arithmetic op) {
  if (morenow < 2) return true;
  const int32_t b = fromstk();
  return replace_top_number(compute_ints(op, top_number(), b));
}

// What a data word is bound with for the performer to perform itself; `rm`
// (the top text dropped and freed) is one too.
struct WordForm {
  SlotForm slot;
  Comparison comparison = Comparison::none;
  CellForm cell;
  Arithmetic arithmetic = Arithmetic::none;
  bool drops_text = false;
};
