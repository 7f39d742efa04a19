// The performer's fast road: the inner loop over the decoded form of the
// blocks (core/decoded_code.h). Each op has the effects its cells have on
// the plain road (core/performer.cpp) on every stack, pointer, text and block
// that a word can see.
#include "core/decoded_loop.h"

#include "core/address_space.h"
#include "core/decoded_code.h"
#include "core/performer.h"
#include "core/performer_protocol.h"
#include "core/stacks.h"
#include "core/text.h"
#include "core/word_forms.h"

using namespace performer_detail;

namespace {

// The overflow checks that come before every cell is performed: room for
// its return cell, and for the frame of eleven number slots.
inline bool room_for_cell(int rp, int sp) {
  // rp in 0 .. RETURNSTACK_SLOTS - 2, so that one more fits.
  if (static_cast<unsigned>(rp) > RETURNSTACK_SLOTS - 2u || sp > SIMPLESTK_SLOTS - 1 - 11) {
    stack_overflow();
    return false;
  }
  return true;
}
inline bool room_for_cell() { return room_for_cell(returnstackptr, simplestkptr); }

// The frame of eleven number slots comes down after a performed cell.
inline void lower_frame() {
  const int sp = simplestkptr - 11;
  simplestkptr = sp < 0 ? 0 : sp;
}

// True, and the return cell popped, when the top return cell is still
// `cell`'s own: performing goes on at the cell after it.
inline bool pop_own_return_cell(const Cell& cell) {
  const int q = returnstackptr;
  if (q >= 1 && q < RETURNSTACK_SLOTS && returnstack[q] == cell.self) {
    returnstackptr = q - 1;
    return true;
  }
  return false;
}

// The decoded cell at pa: in c when it lies there, else in the block that
// holds it (c is then that block's form, decoded now if need be). nullptr
// when pa is no cell of a code block.
inline const Cell* find_cell(Code*& c, int32_t pa) {
  uint32_t off = static_cast<uint32_t>(pa) - (c ? c->start : 0);
  if (!c || off >= c->bytes || off % 4 != 0) {
    const mem::Block* blk = mem::find(static_cast<uint32_t>(pa));
    const uint32_t boff = blk ? static_cast<uint32_t>(pa) - blk->start : 0;
    if (!blk || blk->kind != mem::K_CODE || boff % 4 != 0 || boff + 4 > blk->size) return nullptr;
    c = code_at(blk->start, blk->size);
    if (!c->decoded) decode(*c);
    off = boff;
  }
  return c->cells.data() + off / 4;
}

// Calls the built-in of cell d as its entry would: its return cell pushed
// (when `push`), the frame raised, performingaddress at the entry's
// procedure cell. False, and the overflow answer, when there is no room.
//
// A word on the data stacks alone (`push` false) looks at neither the
// return stack nor performingaddress, so its return cell, which would be
// pushed and popped again with nothing in between that reads it, is not
// written: the return stack lies outside the address space, and no word
// reads above its top.
inline bool call_builtin(const Cell& d, bool push) {
  const int rp = returnstackptr;
  const int sp = simplestkptr;
  if (!room_for_cell(rp, sp)) return false;
  if (push) {
    returnstack[rp + 1] = d.self;
    returnstackptr = rp + 1;
  }
  simplestkptr = sp + 11;
  performingaddress = plus(d.call.record, 4);
  d.call.fn();
  return true;
}

// A slot read or step performed here, as the call of its data word would
// (its return cell not written, see call_builtin): the integer stack seen
// through the frame, which comes down where it was. False when performing
// stopped (the overflow answered).
template <SlotForm::What W, SlotForm::Stack S>
inline bool perform_slot_cell(SlotOperands s) {
  const int rp = returnstackptr;
  const int sp = simplestkptr;
  if (!room_for_cell(rp, sp)) return false;
  if (perform_slot_form(SlotForm{W, S, s.k, s.by}, sp + 11)) return true;
  lower_frame();
  return false;
}

// The read of a fused op performed alone.
inline bool read_slot_alone(SlotForm::Stack stack, int32_t k) {
  return stack == SlotForm::integer ? perform_slot_cell<SlotForm::read, SlotForm::integer>({k, 0})
                                    : perform_slot_cell<SlotForm::read, SlotForm::variable>({k, 0});
}

// The copy, exchange, sum or drop of the integer stack's top cells, as the
// call would: the stack seen through the frame, which comes down after it.
inline bool perform_integer_cells(CellForm::What what) {
  int ptr = simplestkptr + 11;
  if (!perform_cell_form(CellForm{what, SlotForm::integer}, ptr)) {
    lower_frame();
    return false;  // reset by the overflow
  }
  simplestkptr = ptr - 11 < 0 ? 0 : ptr - 11;
  return true;
}

inline bool perform_variable_cells(CellForm::What what) {
  if (!perform_cell_form(CellForm{what, SlotForm::variable}, varstkptr)) {
    lower_frame();
    return false;  // reset by the overflow
  }
  return true;
}

// lovers_for2's test, the integer stack seen through the frame: the target
// of a done loop or of the next round.
inline int32_t loop_test_target(const LoopTestOperands& t) {
  const bool leave = loop_done(simplestkptr + 11);
  if (simplestkptr < 0) simplestkptr = 0;
  return leave ? t.leave : t.stay;
}

inline bool push_literal(const LiteralOperands& l, const Code& c) {
  return push_bytes(c.chars.data() + l.first, l.length);  // false: reset by the overflow
}

// lovers_simple_num: the push inside the frame, which comes down after it.
inline bool push_simple(int32_t v) {
  if (simplestkptr + 11 < 0 || simplestkptr + 11 > SIMPLESTK_SLOTS - 2) return stack_overflow();
  simplestk[simplestkptr + 12] = v;
  ++simplestkptr;
  return true;
}

// The fast roads of the fused ops. Each says whether it applied; where it
// did not, the op performs its first cell alone and the cells after it
// follow as they come.

// A literal, its comparison and the test, when the text under the literal
// is a short text and a short slot is free: the literal's text would be
// taken and freed again by the comparison (the same slot, the same free
// list, no chunk made), the truth written over the text under it, and the
// test would read it and free that text. No stack pointer but the main
// stack's moves between the cells. `next` is the test's target.
inline bool literal_test_in_one_step(const LiteralTestOperands& t, int32_t& next) {
  const int m = morenow;
  if (m < 1 || m > STRSTK_SLOTS - 2 || !mem::short_slots_free() ||
      !mem::short_text_block(strstk[m]))
    return false;
  const bool yes = compare_ints(t.comparison, top_number(), t.value);
  mem::release_text(strstk[m]);
  strstk[m + 1] = 0;
  strstk[m] = 0;
  morenow = m - 1;
  next = yes ? t.test.if_yes : t.test.if_no;
  return true;
}

enum class Fused : uint8_t { not_applied, done, stopped /* reset by an overflow */ };

// A slot read and the word on two texts after it, when a short slot is
// free: the read's text would be taken and freed again by the word (the
// same slot, the same free list, no chunk made), and the word's result goes
// over the text under it as the word writes it. The slot above the top is
// left empty, as the pop leaves it; no stack pointer but the main stack's
// moves.
inline Fused read_compute_in_one_step(const ReadComputeOperands& r) {
  const int m = morenow;
  if (m < 1 || m > STRSTK_SLOTS - 2 || !mem::short_slots_free()) return Fused::not_applied;
  const int32_t v = slot_value(r.stack, r.k, simplestkptr + 11);
  strstk[m + 1] = 0;
  const bool pushed = r.arithmetic != Arithmetic::none
                          ? replace_top_number(compute_ints(r.arithmetic, top_number(), v))
                          : replace_top_truth(compare_ints(r.comparison, top_number(), v));
  return pushed ? Fused::done : Fused::stopped;
}

// A slot read, a literal, a comparison and the test, when two short slots
// are free: the read's text and the literal's would be taken (the free
// slots on top), the literal's freed by the comparison, whose truth goes
// over the read's text, and the test frees that: the same free slots as
// before, the two slots above the top empty, as the pops leave them.
// `next` is the test's target.
inline bool read_test_in_one_step(const ReadTestOperands& t, int32_t& next) {
  const int m = morenow;
  if (m < 0 || m > STRSTK_SLOTS - 3 || !mem::short_slots_free(2)) return false;
  const int32_t v = slot_value(t.stack, t.k, simplestkptr + 11);
  const bool yes = compare_ints(t.comparison, v, t.value);
  strstk[m + 1] = 0;
  strstk[m + 2] = 0;
  next = yes ? t.test.if_yes : t.test.if_no;
  return true;
}

// The inner loop, entered with performingaddress at cell 1 of a definition;
// `c` is the decoded form expected to hold the cells (a hint: any cell
// elsewhere is found, or checked, as it comes).
//
// A called definition is performed one level deeper in the same loop: the
// caller's decoded form and cell wait in `callers`, and when the callee's
// level ends the caller lowers the frame and goes on at performingaddress,
// as a nested loop returning to it would. Only beyond MAX_LEVELS does a call
// nest on the machine stack.
//
// The control cells and the words bound with their form are performed here
// in place of their routines and procedures, with the effects those have on
// every stack and pointer that a word can see; their own return cell is
// pushed and popped again with nothing in between that could look at it, so
// only its room is checked. Any other word on the data stacks alone is
// called without its return cell (see call_builtin). Every other cell is
// performed through the full protocol: the return cell pushed,
// performingaddress at its record, the frame raised around the call. When a
// built-in leaves the return stack as it found it, the next cell is the one
// after it and performingaddress is not stored (every road that reads it
// sets it first).
//
// The loop goes to four places: `locate` finds the cell at pa, `dispatch`
// performs the cell at ip, `resume` goes on at performingaddress after a
// cell that left the frame down, and `end_level` ends this level's loop
// (its caller's cell is done). A cell that falls out of the switch has left
// its frame up.
void perform_body(Code* c) {
  constexpr int MAX_LEVELS = 256;
  struct Caller {
    Code* code;
    const Cell* cell;  // the calling cell
  };
  Caller callers[MAX_LEVELS];
  int depth = 0;
  int32_t pa = plus(performingaddress, 4);
  performingaddress = pa;
  const Cell* ip = nullptr;
  const Cell* base = nullptr;
  if (c && !c->decoded) decode(*c);
  for (;;) {
  locate:
    ip = find_cell(c, pa);
    if (!ip) {
      if (!perform_checked_cell(pa)) goto end_level;
      goto resume;
    }
    base = c->cells.data();
  dispatch : {
    const Cell& d = *ip;
    switch (d.op) {
      case Op::finish:
        // Back at the cell after the call, as almost always: no search.
        if (depth > 0 && pop_own_return_cell(*callers[depth - 1].cell)) {
          const Caller& caller = callers[--depth];
          c = caller.code;
          lower_frame();
          base = c->cells.data();
          ip = caller.cell + 1;
          goto dispatch;
        }
        resume_after_return();
        goto end_level;
      case Op::beyond:
        pa = d.self;
        goto locate;
      case Op::recheck:
        // The check failed when decoded; a record may have been made there since.
        if (!perform_checked_cell(d.self)) goto end_level;
        goto resume;
      case Op::jump:
        if (!room_for_cell()) goto end_level;
        ip = base + d.jump.target;
        goto dispatch;
      case Op::next:
        if (!room_for_cell()) goto end_level;
        step_loop_counter(simplestkptr + 11);
        ip = base + d.jump.target;
        goto dispatch;
      case Op::next_for2:
        if (!room_for_cell()) goto end_level;
        step_loop_counter(simplestkptr + 11);
        // The test's own room check passes: nothing since the one above
        // has raised a stack pointer.
        ip = base + loop_test_target(d.loop_test);
        goto dispatch;
      case Op::for2:
        if (!room_for_cell()) goto end_level;
        ip = base + loop_test_target(d.loop_test);
        goto dispatch;
      case Op::truth:
        if (!room_for_cell()) goto end_level;
        ip = base + (pop_truth() ? d.test.if_yes : d.test.if_no);
        goto dispatch;
      case Op::literal_test: {
        if (!room_for_cell()) goto end_level;
        int32_t next;
        if (literal_test_in_one_step(d.literal_test, next)) {
          ip = base + next;
          goto dispatch;
        }
        if (!push_literal(d.literal_test.literal, *c)) goto end_level;
        ip += d.literal_test.literal.cells();
        goto dispatch;
      }
      case Op::literal:
        if (!room_for_cell() || !push_literal(d.literal, *c)) goto end_level;
        ip += d.literal.cells();  // the characters lie inside the block (checked when decoded)
        goto dispatch;
      case Op::simple:
        if (!room_for_cell() || !push_simple(d.number.value)) goto end_level;
        ip += 2;
        goto dispatch;
      case Op::var:
        if (!room_for_cell() || !room_var(1)) goto end_level;
        varstk[++varstkptr] = d.number.value;
        ip += 2;
        goto dispatch;
      case Op::rich:
        if (!room_for_cell() || !room_rich(1)) goto end_level;
        richstk[++richstkptr] = d.rich.value;
        ip += 3;
        goto dispatch;
      case Op::defined:
        if (!room_for_cell()) goto end_level;
        returnstack[++returnstackptr] = d.self;
        simplestkptr += 11;
        if (depth < MAX_LEVELS) {
          callers[depth++] = Caller{c, ip};
          c = d.defined.code;
          if (!c->decoded) decode(*c);
          // performingaddress is not stored: every road that reads it sets it first.
          if (c->bytes < 12) {
            pa = plus(d.defined.record, 4);
            goto locate;
          }
          // The record is cell 1 of its block, so the body starts at cell 2.
          base = c->cells.data();
          ip = base + 2;
          goto dispatch;
        }
        keldovan_performer = d.defined.rid;
        performingaddress = d.defined.record;
        perform_body(d.defined.code);
        break;
      case Op::data_word:
        // A built-in that looks at neither the return stack nor
        // performingaddress: called without its return cell.
        if (!call_builtin(d, false)) goto end_level;
        if (performingaddress == 0) break;  // reset by an error
        lower_frame();
        ++ip;
        goto dispatch;
      case Op::read_test: {
        if (!room_for_cell()) goto end_level;
        int32_t next;
        if (read_test_in_one_step(d.read_test, next)) {
          ip = base + next;
          goto dispatch;
        }
        if (!read_slot_alone(d.read_test.stack, d.read_test.k)) goto end_level;
        ++ip;
        goto dispatch;
      }
      case Op::read_compute: {
        if (!room_for_cell()) goto end_level;
        const Fused fused = read_compute_in_one_step(d.read_compute);
        if (fused == Fused::stopped) goto end_level;
        if (fused == Fused::done) {
          ip += 2;
          goto dispatch;
        }
        if (!read_slot_alone(d.read_compute.stack, d.read_compute.k)) goto end_level;
        ++ip;
        goto dispatch;
      }
      case Op::read_n:
        if (!perform_slot_cell<SlotForm::read, SlotForm::integer>(d.slot)) goto end_level;
        ++ip;
        goto dispatch;
      case Op::read_v:
        if (!perform_slot_cell<SlotForm::read, SlotForm::variable>(d.slot)) goto end_level;
        ++ip;
        goto dispatch;
      case Op::step_n:
        if (!perform_slot_cell<SlotForm::step, SlotForm::integer>(d.slot)) goto end_level;
        ++ip;
        goto dispatch;
      case Op::step_v:
        if (!perform_slot_cell<SlotForm::step, SlotForm::variable>(d.slot)) goto end_level;
        ++ip;
        goto dispatch;
      case Op::cell_n:
        if (!room_for_cell() || !perform_integer_cells(d.cell_form.what)) goto end_level;
        ++ip;
        goto dispatch;
      case Op::cell_v:
        if (!room_for_cell() || !perform_variable_cells(d.cell_form.what)) goto end_level;
        ++ip;
        goto dispatch;
      case Op::arith:
        // As the call would; the frame it would raise is not looked at.
        if (!room_for_cell() || !perform_arithmetic(d.arith.arithmetic)) goto end_level;
        ++ip;
        goto dispatch;
      case Op::drop_text:
        if (!room_for_cell()) goto end_level;
        pop_text();
        ++ip;
        goto dispatch;
      case Op::builtin:
        // startprocedure_primitive, with its procedure known (its id in
        // tantra14 and the entry's routine in keldovan_performer are read by
        // no one, so they are not stored on this road).
        if (!call_builtin(d, true)) goto end_level;
        if (performingaddress == 0) break;
        // resume_after_return; when the return cell is still this cell, as
        // it almost always is, the next cell is the one after it.
        if (pop_own_return_cell(d)) {
          lower_frame();
          ++ip;
          goto dispatch;
        }
        resume_after_return();
        break;
      case Op::routine:
        if (!room_for_cell()) goto end_level;
        returnstack[++returnstackptr] = d.self;
        keldovan_performer = d.call.rid;
        simplestkptr += 11;
        performingaddress = d.call.record;
        d.call.fn();
        break;
      default:
        __builtin_unreachable();
    }
  }
    // After a performed cell: the frame comes down, and performing goes on
    // where the cell left it.
    lower_frame();
  resume:
    pa = performingaddress;
    if (pa != 0) continue;
  end_level:
    if (depth == 0) return;
    {
      const Caller& caller = callers[--depth];
      c = caller.code;
      lower_frame();
      pa = performingaddress;
      if (pa == 0) goto end_level;
      // Back at the cell after the call, as almost always: no search.
      if (pa == plus(caller.cell->self, 4)) {
        base = c->cells.data();
        ip = caller.cell + 1;
        goto dispatch;
      }
    }
  }
}

}  // namespace

void perform_decoded_word() { perform_body(nullptr); }
