// The plain road of the performer: every cell of a compiled word performed
// by the protocol, one routine call per cell, the control cells by the
// `lovers_*` routines. The fast road (core/decoded_loop.cpp) performs the
// same cells from a decoded form of each block; `startprocedure` takes the
// road chosen at start-up.
#include "core/performer.h"

#include <cstdlib>

#include "core/address_space.h"
#include "core/console.h"
#include "core/decoded_loop.h"
#include "core/performer_protocol.h"
#include "core/reset.h"
#include "core/stacks.h"
#include "core/text.h"

int32_t performingaddress = 0;
int32_t keldovan_performer = 0;
int32_t tantra14 = 0;

int32_t finishaddress = 0;
int32_t a_finishfunction = 0;
int32_t condomsaregood = 0;
int32_t lovers_next_func = 0, lovers_maybe_func = 0, lovers_onwards_func = 0, lovers_for1_func = 0,
        lovers_for2_func = 0, lovers_number_func = 0, lovers_string_func = 0,
        lovers_simple_num_func = 0, lovers_var_num_func = 0, lovers_rich_num_func = 0;
int32_t startaddress = 0, start_proc_prim = 0, var_proc_prim = 0, stkvar_proc_prim = 0;

using namespace performer_detail;

namespace {

bool g_plain_road = false;

int32_t make_record(mem::Routine r) {
  int32_t a = static_cast<int32_t>(mem::alloc(8, mem::K_CONTROL));
  *mem::raw32(a) = mem::routine_id(r);
  return a;
}

// Pops the control cell of a run-time routine and gives it back.
inline int32_t pop_control_cell() {
  int32_t r = top_return();
  if (returnstackptr > 0) --returnstackptr;
  return r;
}

// Reads the operand cell at a; false (and the bad-address stop) when it is
// not a cell of compiled code.
bool operand(int32_t a, int32_t& v) {
  if (mem::read32(static_cast<uint32_t>(a), v, mem::K_CODE)) return true;
  bad_address();
  return false;
}

// A jump's target must be a cell of the block that holds the jump.
void jump_to(int32_t r, int32_t target) {
  const mem::Block* b = mem::find(static_cast<uint32_t>(r));
  uint32_t off = static_cast<uint32_t>(target) - (b ? b->start : 0);
  if (!b || b->kind != mem::K_CODE || off >= b->size || off % 4 != 0) {
    bad_address();
    return;
  }
  performingaddress = target;
}

// The plain road's inner loop, entered with performingaddress at cell 1 of
// a definition: one cell after the other, each by its routine, until one
// stops performing or ends the word.
void perform_cells() {
  performingaddress = plus(performingaddress, 4);
  while (performingaddress != 0 && perform_checked_cell(performingaddress)) {
  }
}

}  // namespace

namespace performer_detail {

bool record_routine(int32_t x, int32_t& rid) {
  const mem::Block* b = mem::find(static_cast<uint32_t>(x));
  if (!b) return false;
  uint32_t off = static_cast<uint32_t>(x) - b->start;
  switch (b->kind) {
    case mem::K_ENTRY:
      if (off % 8 != 0 || off + 8 > b->size) return false;
      break;
    case mem::K_CODE:
      if (off != 4 || b->size < 8) return false;
      break;
    case mem::K_CONTROL:
      if (off != 0) return false;
      break;
    default:
      return false;
  }
  rid = *mem::raw32(static_cast<uint32_t>(x));
  return mem::routine_of(rid) != nullptr;
}

bool perform_checked_cell(int32_t pa) {
  int32_t x;
  if (!mem::read32(static_cast<uint32_t>(pa), x, mem::K_CODE)) {
    if (pa == MAIN_RESUME) {
      // Resumed at the main loop's own entry: the word ends quietly.
      performingaddress = 0;
      return false;
    }
    bad_address();
    return false;
  }
  if (x == finishaddress) {
    resume_after_return();
    return false;
  }
  int32_t rid;
  if (!record_routine(x, rid)) {
    bad_address();
    return false;
  }
  if (!room_return(1)) return false;
  if (simplestkptr > SIMPLESTK_SLOTS - 1 - 11) {
    stack_overflow();
    return false;
  }
  returnstack[++returnstackptr] = pa;
  performingaddress = x;
  keldovan_performer = rid;
  simplestkptr += 11;
  mem::call_routine(rid);
  simplestkptr -= 11;
  if (simplestkptr < 0) simplestkptr = 0;
  return true;
}

}  // namespace performer_detail

void bad_address() {
  telln_cstr("    BAD ADDRESS, PERFORMING STOPPED.  ");
  chichi();
}

void init_performer_records() {
  finishaddress = make_record(finishprocedure);
  a_finishfunction = static_cast<int32_t>(mem::alloc(4, mem::K_CODE));
  *mem::raw32(a_finishfunction) = finishaddress;
  condomsaregood = make_record(lovers_jump);
  lovers_maybe_func = make_record(lovers_maybe);
  lovers_onwards_func = make_record(lovers_onwards);
  lovers_for1_func = make_record(lovers_for1);
  lovers_for2_func = make_record(lovers_for2);
  lovers_next_func = make_record(lovers_next);
  lovers_number_func = make_record(lovers_number);
  lovers_string_func = make_record(lovers_string);
  lovers_rich_num_func = make_record(lovers_rich_num);
  lovers_simple_num_func = make_record(lovers_simple_num);
  lovers_var_num_func = make_record(lovers_var_num);
  startaddress = mem::routine_id(startprocedure);
  start_proc_prim = mem::routine_id(startprocedure_primitive);
  var_proc_prim = mem::routine_id(varprocedure_primitive);
  stkvar_proc_prim = mem::routine_id(stkvarprocedure_primitive);
  returnstack[1] = MAIN_ENTRY;
  g_plain_road = std::getenv("TARNEL88_PLAIN_PERFORMER") != nullptr;
}

void use_plain_performer(bool plain) { g_plain_road = plain; }

bool is_warp_address(int32_t w) {
  int32_t rid;
  if (!record_routine(w, rid)) return false;
  const mem::Block* b = mem::find(static_cast<uint32_t>(w));
  return b->kind == mem::K_ENTRY || b->kind == mem::K_CODE;
}

void startprocedure() {
  if (g_plain_road)
    perform_cells();
  else
    perform_decoded_word();
}

void finishprocedure() {}

void startprocedure_primitive() {
  performingaddress = plus(performingaddress, 4);
  int32_t proc;
  if (!mem::read32(static_cast<uint32_t>(performingaddress), proc, mem::K_ENTRY) ||
      !mem::routine_of(proc)) {
    bad_address();
    return;
  }
  tantra14 = proc;
  mem::call_routine(proc);
  if (performingaddress == 0) return;
  resume_after_return();
}

void varprocedure_primitive() {
  int32_t storage = *mem::raw32(static_cast<uint32_t>(performingaddress) + 4);
  if (!room_var(1)) return;
  varstk[++varstkptr] = storage;
  resume_after_return();
}

void stkvarprocedure_primitive() {
  int32_t storage = *mem::raw32(static_cast<uint32_t>(performingaddress) + 4);
  if (!tostk(storage)) return;
  resume_after_return();
}

void RIDEREVURexit() {
  if (returnstackptr > 0) --returnstackptr;
  performingaddress = a_finishfunction;
}

void RIDEREVURrme() {
  if (returnstackptr > 0) --returnstackptr;
  // Its own return cell goes over the return cell of the current word's caller.
  if (returnstackptr >= 1 && returnstackptr + 1 < RETURNSTACK_SLOTS)
    returnstack[returnstackptr] = returnstack[returnstackptr + 1];
  performingaddress = a_finishfunction;
}

void performwarp(int32_t w) {
  int32_t rid;
  if (!record_routine(w, rid) || !is_warp_address(w)) return;
  if (!room_return(1)) return;
  returnstack[++returnstackptr] = performingaddress;
  performingaddress = w;
  keldovan_performer = rid;
  tantra14 = rid;
  mem::call_routine(rid);
  if (performingaddress != 0) performingaddress = plus(performingaddress, -4);
}

void perform_from_main_loop(int32_t warp) {
  int32_t rid;
  if (!record_routine(warp, rid)) return;
  returnstackptr = 1;
  returnstack[1] = MAIN_ENTRY;
  performingaddress = warp;
  keldovan_performer = rid;
  mem::call_routine(rid);
}

void lovers_jump() {
  int32_t r = pop_control_cell();
  int32_t off;
  if (!operand(plus(r, 4), off)) return;
  jump_to(r, plus(r, off));
}

void lovers_next() {
  int32_t r = pop_control_cell();
  int32_t off;
  if (!operand(plus(r, 4), off)) return;
  step_loop_counter(simplestkptr);
  jump_to(r, plus(r, off));
}

namespace {

// The test of `maybe//` and `onwards//`: true only for the text "y".
void branch_on_truth() {
  int32_t r = pop_control_cell();
  int32_t off;
  if (!operand(plus(r, 4), off)) return;
  const bool truth = pop_truth();
  jump_to(r, truth ? plus(r, 8) : plus(plus(r, 4), off));
}

void push_literal() {
  int32_t r = pop_control_cell();
  int32_t n;
  if (!operand(plus(r, 4), n)) return;
  if (!literal_count_ok(n) ||
      !mem::valid(static_cast<uint32_t>(plus(r, 8)), static_cast<uint32_t>(4 * n), mem::K_CODE)) {
    bad_address();
    return;
  }
  uint8_t chars[LONGEST_LITERAL];
  literal_chars(mem::raw32(static_cast<uint32_t>(plus(r, 8))), n, chars);
  if (!push_bytes(chars, n)) return;
  performingaddress = plus(r, 8 + 4 * n);
}

}  // namespace

void lovers_maybe() { branch_on_truth(); }
void lovers_onwards() { branch_on_truth(); }

void lovers_for1() {
  if (morenow < 1) {
    telln_cstr(" FOR// <<<<<<<<< THE PROGRAMMER WOULD DO NICE IN SUPPLYING A NUMBER ");
    chichi();
    return;
  }
  int32_t r = pop_control_cell();
  int32_t limit = fromstk();
  if (!room_simple(2)) return;
  simplestk[++simplestkptr] = limit;
  simplestk[++simplestkptr] = 1;
  performingaddress = plus(r, 4);
}

void lovers_for2() {
  int32_t r = pop_control_cell();
  int32_t off;
  if (!operand(plus(r, 4), off)) return;
  const bool leave = loop_done(simplestkptr);
  jump_to(r, leave ? plus(plus(r, 4), off) : plus(r, 8));
}

void lovers_number() { push_literal(); }
void lovers_string() { push_literal(); }

void lovers_simple_num() {
  int32_t r = pop_control_cell();
  int32_t v;
  if (!operand(plus(r, 4), v)) return;
  if (!room_simple(1)) return;
  simplestk[++simplestkptr] = v;
  performingaddress = plus(r, 8);
}

void lovers_var_num() {
  int32_t r = pop_control_cell();
  int32_t v;
  if (!operand(plus(r, 4), v)) return;
  if (!room_var(1)) return;
  varstk[++varstkptr] = v;
  performingaddress = plus(r, 8);
}

void lovers_rich_num() {
  int32_t r = pop_control_cell();
  int32_t lo, hi;
  if (!operand(plus(r, 4), lo) || !operand(plus(r, 8), hi)) return;
  if (!room_rich(1)) return;
  richstk[++richstkptr] = rich_of_cells(lo, hi);
  performingaddress = plus(r, 12);
}
