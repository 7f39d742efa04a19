#include "core/performer.h"

#include <cstring>
#include <unordered_map>
#include <vector>

#include "core/address_space.h"
#include "core/console.h"
#include "core/dictionary.h"
#include "core/reset.h"
#include "core/stacks.h"
#include "core/text.h"
#include "core/word_forms.h"
#include "core/word_registry.h"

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

namespace {

// What the main loop leaves as the return cell at index 1: no code cell.
// A resume there ends the word quietly, as `exit` does at the top level.
constexpr int32_t MAIN_ENTRY = 0;
constexpr int32_t MAIN_RESUME = MAIN_ENTRY + 4;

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

int32_t make_record(mem::Routine r) {
  int32_t a = static_cast<int32_t>(mem::alloc(8, mem::K_CONTROL));
  *mem::raw32(a) = mem::routine_id(r);
  return a;
}

// The routine id in the first field of the record at x, when x is the start
// of a record that the performer may enter: a built-in's entry, cell 1 of a
// defined word's block, or a control record.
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

// The return cell on top of the return stack (0 when there is none).
inline int32_t top_return() {
  return (returnstackptr >= 1 && returnstackptr < RETURNSTACK_SLOTS) ? returnstack[returnstackptr]
                                                                     : MAIN_ENTRY;
}

// Resume one cell after the top return cell, and pop it.
inline void resume_after_return() {
  performingaddress = static_cast<int32_t>(static_cast<uint32_t>(top_return()) + 4u);
  if (returnstackptr > 0) --returnstackptr;
}

// Pops the control cell of a run-time routine and gives it back.
inline int32_t pop_control_cell() {
  int32_t r = top_return();
  if (returnstackptr > 0) --returnstackptr;
  return r;
}

inline int32_t plus(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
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

}  // namespace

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
}

bool is_warp_address(int32_t w) {
  int32_t rid;
  if (!record_routine(w, rid)) return false;
  const mem::Block* b = mem::find(static_cast<uint32_t>(w));
  return b->kind == mem::K_ENTRY || b->kind == mem::K_CODE;
}

namespace {

// The decoded form of a compiled block. A block's cells never change once it
// is made (definitions are built in the code area and copied out whole), and
// the records they name (built-in entries, code blocks, control records) are
// never freed, so what performing each cell does is worked out once, at the
// block's first run, and kept here: the routine to call, a built-in's
// procedure, a called definition's own decoded form, a control cell's
// operands and checked jump targets. Only what depends on run-time data is
// checked as it runs: stack room, the stacks' contents, resume points taken
// from the return stack, and any cell whose check failed when it was decoded
// (it is checked again each time, exactly as the cell would be).
enum class Op : uint8_t {
  finish,          // the end marker
  recheck,         // no record to enter when decoded: checked again at run time
  routine,         // any other record: call its routine through the table
  builtin,         // a built-in's entry: its procedure, called as the entry would
  data_word,       // the same for a word that works on the data stacks alone
  read_n,          // a data word that reads a number slot n1..n11: performed here
  read_v,          // the same for v1..v11
  step_n,          // a data word that steps a number slot n1..n11: performed here
  step_v,          // the same for v1..v11
  cell_n,          // a data word that copies, exchanges, adds or drops integer cells: here
  cell_v,          // the same on the variable stack
  arith,           // a data word that computes on two number texts: performed here
  drop_text,       // rm: performed here
  read_compute_n,  // a slot read n1..n11 and a word on two number texts: as one step when it can
  read_compute_v,  // the same for v1..v11
  read_test_n,     // a slot read n1..n11 compared with a literal and tested: one step when it can
  read_test_v,     // the same for v1..v11
  defined,         // cell 1 of a definition: its body, performed one level deeper
  jump,            // lovers_jump
  next,            // lovers_next
  next_for2,       // lovers_next whose target is a lovers_for2 cell: both in one step
  truth,           // lovers_maybe, lovers_onwards
  for2,            // lovers_for2
  literal,         // lovers_number, lovers_string
  literal_test,    // a literal, an integer comparison and a test: as one step when it can
  simple,          // lovers_simple_num
  var,             // lovers_var_num
  rich,            // lovers_rich_num
  beyond,          // one past the block's last cell: performing goes on elsewhere
};

struct Code;

// 32 bytes, so that a cell index scales by a shift.
struct Cell {
  Op op = Op::recheck;
  int32_t self = 0;  // the cell's own address
  int32_t x = 0;     // the cell's content
  int32_t rid = 0;   // routine id of the record at x
  int32_t a = 0;     // jump target (next, jump, for2 leave, truth false), operand value, low word
  int32_t b = 0;     // second target (truth true, for2 stay), high word, literal's first byte
  union {
    mem::Routine fn = nullptr;  // routine or built-in procedure
    Code* code;                 // a called definition
  };
};
static_assert(sizeof(Cell) == 32);

struct Code {
  uint32_t start = 0;
  uint32_t bytes = 0;  // the cells that a 4-byte read reaches
  bool decoded = false;
  std::vector<Cell> cells;     // one per cell, and one `beyond` cell after the last
  std::vector<uint8_t> chars;  // the characters of the block's literals
};

std::unordered_map<uint32_t, Code*>& codes() {
  static auto* m = new std::unordered_map<uint32_t, Code*>;
  return *m;
}

// The decoded form of the code block that starts at `start` (made, not yet
// decoded, on first sight).
Code* code_at(uint32_t start, uint32_t size) {
  Code*& c = codes()[start];
  if (!c) {
    c = new Code;
    c->start = start;
    c->bytes = size & ~3u;
  }
  return c;
}

// The target t of a jump in block c, as a cell index of the same
// code, or -1 when jump_to would refuse it.
int32_t target_index(const Code& c, int32_t t) {
  uint32_t off = static_cast<uint32_t>(t) - c.start;
  if (off >= c.bytes || off % 4 != 0) return -1;
  return static_cast<int32_t>(off / 4);
}

// Decodes the control cell at index i with routine fn; false leaves it to
// the routine itself (an operand or a target outside the block).
bool decode_control(Code& c, size_t i, Cell& d, mem::Routine fn) {
  const int32_t* cells = mem::raw32(c.start);
  const size_t n = c.bytes / 4;
  int32_t r = static_cast<int32_t>(c.start + 4 * i);
  auto operand_at = [&](size_t k, int32_t& v) {
    if (i + k >= n) return false;
    v = cells[i + k];
    return true;
  };
  int32_t off = 0;
  // lovers_for1 takes no operand and is performed through its routine.
  if (fn == lovers_for1) return false;
  if (!operand_at(1, off)) return false;
  if (fn == lovers_jump || fn == lovers_next) {
    int32_t t = target_index(c, plus(r, off));
    if (t < 0) return false;
    d.op = fn == lovers_jump ? Op::jump : Op::next;
    d.a = t;
    return true;
  }
  if (fn == lovers_maybe || fn == lovers_onwards || fn == lovers_for2) {
    int32_t no = target_index(c, plus(plus(r, 4), off));
    int32_t yes = target_index(c, plus(r, 8));
    if (no < 0 || yes < 0) return false;
    d.op = fn == lovers_for2 ? Op::for2 : Op::truth;
    d.a = no;
    d.b = yes;
    return true;
  }
  if (fn == lovers_number || fn == lovers_string) {
    if (off < 0 || off > 250 || i + 2 + static_cast<size_t>(off) > n) return false;
    d.op = Op::literal;
    d.a = off;
    d.b = static_cast<int32_t>(c.chars.size());
    for (int32_t k = 0; k < off; ++k)
      c.chars.push_back(static_cast<uint8_t>(cells[i + 2 + static_cast<size_t>(k)] & 0xFF));
    return true;
  }
  if (fn == lovers_simple_num || fn == lovers_var_num) {
    d.op = fn == lovers_simple_num ? Op::simple : Op::var;
    d.a = off;
    return true;
  }
  if (fn == lovers_rich_num) {
    int32_t hi;
    if (!operand_at(2, hi)) return false;
    d.op = Op::rich;
    d.a = off;
    d.b = hi;
    return true;
  }
  return false;
}

void decode(Code& c) {
  const int32_t* cells = mem::raw32(c.start);
  const size_t n = c.bytes / 4;
  c.cells.assign(n + 1, Cell{});
  for (size_t i = 0; i <= n; ++i) c.cells[i].self = static_cast<int32_t>(c.start + 4 * i);
  c.cells[n].op = Op::beyond;
  for (size_t i = 0; i < n; ++i) {
    Cell& d = c.cells[i];
    d.x = cells[i];
    if (d.x == finishaddress) {
      d.op = Op::finish;
      continue;
    }
    if (!record_routine(d.x, d.rid)) continue;  // recheck
    d.fn = mem::routine_of(d.rid);
    d.op = Op::routine;
    const mem::Block* b = mem::find(static_cast<uint32_t>(d.x));
    if (b->kind == mem::K_ENTRY && d.rid == start_proc_prim) {
      int32_t proc;
      if (mem::read32(static_cast<uint32_t>(d.x) + 4, proc, mem::K_ENTRY) &&
          mem::routine_of(proc)) {
        d.fn = mem::routine_of(proc);
        d.op = works_on_data_only(d.fn) ? Op::data_word : Op::builtin;
        const WordForm form = form_of(d.fn);
        const SlotForm& f = form.slot;
        if (form.arithmetic != Arithmetic::none) {
          d.op = Op::arith;
          d.a = static_cast<int32_t>(form.arithmetic);
        }
        if (form.drops_text) d.op = Op::drop_text;
        if (form.cell.what != CellForm::none) {
          d.op = form.cell.stack == SlotForm::integer ? Op::cell_n : Op::cell_v;
          d.a = form.cell.what;
        }
        if (f.what != SlotForm::none) {
          const bool n = f.stack == SlotForm::integer;
          d.op = f.what == SlotForm::read ? (n ? Op::read_n : Op::read_v)
                                          : (n ? Op::step_n : Op::step_v);
          d.a = f.k;
          d.b = f.by;
        }
      }
    } else if (b->kind == mem::K_CODE && d.rid == startaddress) {
      d.op = Op::defined;
      d.code = code_at(b->start, b->size);
    } else if (b->kind == mem::K_CONTROL) {
      mem::Routine fn = d.fn;
      if (!decode_control(c, i, d, fn)) d.op = Op::routine;
    }
  }
  // A loop's end jumps back to its test: the two are performed as one step,
  // with the test's targets.
  for (Cell& d : c.cells)
    if (d.op == Op::next && c.cells[static_cast<size_t>(d.a)].op == Op::for2) {
      const Cell& test = c.cells[static_cast<size_t>(d.a)];
      d.op = Op::next_for2;
      d.a = test.a;
      d.b = test.b;
    }
  // A slot read followed by an integer word on two texts (`n1 n2 add`,
  // `v1 v2 intgreater`): the word, in the read's cell's rid (1 arithmetic,
  // 2 comparison) and b, for the one step.
  for (size_t i = 0; i + 1 < n; ++i) {
    Cell& d = c.cells[i];
    if (d.op != Op::read_n && d.op != Op::read_v) continue;
    const Cell& w = c.cells[i + 1];
    if (w.op == Op::arith) {
      d.rid = 1;
      d.b = w.a;
    } else if (w.op == Op::data_word && form_of(w.fn).comparison != Comparison::none) {
      d.rid = 2;
      d.b = static_cast<int32_t>(form_of(w.fn).comparison);
    } else {
      continue;
    }
    d.op = d.op == Op::read_n ? Op::read_compute_n : Op::read_compute_v;
  }
  // A literal compared with the text under it and tested at once
  // (`n1 2 intlessthan maybe//`): the literal's value and the comparison
  // kept in the literal's cell (x, rid), for the one step.
  for (size_t i = 0; i < n; ++i) {
    Cell& d = c.cells[i];
    if (d.op != Op::literal || d.a > 13) continue;
    const size_t j = i + 2 + static_cast<size_t>(d.a);
    if (j + 1 >= n) continue;
    const Cell& cmp = c.cells[j];
    if (cmp.op != Op::data_word || c.cells[j + 1].op != Op::truth) continue;
    const Comparison k = form_of(cmp.fn).comparison;
    if (k == Comparison::none) continue;
    Text lit[16];
    lit[0] = static_cast<Text>(d.a);
    std::memcpy(lit + 1, c.chars.data() + d.b, static_cast<size_t>(d.a));
    d.op = Op::literal_test;
    d.x = tolongint(lit);
    d.rid = static_cast<int32_t>(k);
  }
  // A slot read before such a literal (`v1 2 intlessthan maybe//`): the
  // slot's value compared with the literal's and tested, all in one step.
  for (size_t i = 0; i + 1 < n; ++i) {
    Cell& d = c.cells[i];
    if (c.cells[i + 1].op != Op::literal_test) continue;
    if (d.op == Op::read_n) d.op = Op::read_test_n;
    if (d.op == Op::read_v) d.op = Op::read_test_v;
  }
  c.decoded = true;
}

// The old road for one cell that lies in no decoded block (an unaligned
// address, a resume point outside compiled code): read it with every check
// and perform it. False when performing stopped or the word ended.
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
  performingaddress = plus(d.x, 4);
  d.fn();
  return true;
}

// A slot read or step performed here, as the call of its data word would
// (its return cell not written, see call_builtin): the integer stack seen
// through the frame, which comes down where it was. False when performing
// stopped (the overflow answered).
template <SlotForm::What W, SlotForm::Stack S>
inline bool perform_slot_cell(const Cell& d) {
  const int rp = returnstackptr;
  const int sp = simplestkptr;
  if (!room_for_cell(rp, sp)) return false;
  if (perform_slot_form(SlotForm{W, S, d.a, d.b}, sp + 11)) return true;
  lower_frame();
  return false;
}

// The inner interpreter, entered with performingaddress at cell 1 of a
// definition; `c` is the decoded form expected to hold the cells (a hint:
// any cell elsewhere is found, or checked, as it comes).
//
// A called definition is performed one level deeper in the same loop: the
// caller's decoded form and cell wait in `callers`, and when the callee's
// level ends the caller lowers the frame and goes on at performingaddress,
// as a nested loop returning to it would. Only beyond MAX_LEVELS does a call
// nest on the machine stack.
//
// The control cells are performed here in place of their routines, with the
// effects those routines have on every stack and pointer that a word can
// see; their own return cell is pushed and popped again with nothing in
// between that could look at it, so only its room is checked. Every other
// cell is performed through the full protocol: the return cell pushed,
// performingaddress at its record, the frame raised around the call. When a
// built-in leaves the return stack as it found it, the next cell is the one
// after it and performingaddress is not stored (every road that reads it
// sets it first).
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
  locate : {
    uint32_t off = static_cast<uint32_t>(pa) - (c ? c->start : 0);
    if (!c || off >= c->bytes || off % 4 != 0) {
      const mem::Block* blk = mem::find(static_cast<uint32_t>(pa));
      uint32_t boff = blk ? static_cast<uint32_t>(pa) - blk->start : 0;
      if (blk && blk->kind == mem::K_CODE && boff % 4 == 0 && boff + 4 <= blk->size) {
        c = code_at(blk->start, blk->size);
        if (!c->decoded) decode(*c);
        off = boff;
      } else {
        if (!perform_checked_cell(pa)) goto end_level;
        goto resume;
      }
    }
    base = c->cells.data();
    ip = base + off / 4;
  }
  dispatch : {
    const Cell& d = *ip;
    switch (d.op) {
      case Op::finish:
        if (depth > 0) {
          // Back at the cell after the call, as almost always: no search.
          const int q = returnstackptr;
          const Caller& caller = callers[depth - 1];
          if (q >= 1 && q < RETURNSTACK_SLOTS && returnstack[q] == caller.cell->self) {
            returnstackptr = q - 1;
            --depth;
            c = caller.code;
            lower_frame();
            base = c->cells.data();
            ip = caller.cell + 1;
            goto dispatch;
          }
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
        ip = base + d.a;
        goto dispatch;
      case Op::next: {
        if (!room_for_cell()) goto end_level;
        step_loop_counter(simplestkptr + 11);
        ip = base + d.a;
        goto dispatch;
      }
      case Op::next_for2: {
        if (!room_for_cell()) goto end_level;
        step_loop_counter(simplestkptr + 11);
        // The test's own room check passes: nothing since the one above
        // has raised a stack pointer.
        const bool leave = loop_done(simplestkptr + 11);
        if (simplestkptr < 0) simplestkptr = 0;
        ip = base + (leave ? d.a : d.b);
        goto dispatch;
      }
      case Op::for2: {
        if (!room_for_cell()) goto end_level;
        const bool leave = loop_done(simplestkptr + 11);
        if (simplestkptr < 0) simplestkptr = 0;
        ip = base + (leave ? d.a : d.b);
        goto dispatch;
      }
      case Op::truth: {
        if (!room_for_cell()) goto end_level;
        const bool yes = pop_truth();
        ip = base + (yes ? d.b : d.a);
        goto dispatch;
      }
      case Op::literal_test: {
        if (!room_for_cell()) goto end_level;
        const int m = morenow;
        if (m >= 1 && m <= STRSTK_SLOTS - 2 && mem::short_slots_free() &&
            mem::short_text_block(strstk[m])) {
          // What the three cells do when the text under the literal is a
          // short text: the literal's text is taken and freed again by the
          // comparison (the same slot, the same free list, no chunk made),
          // the truth is written over the text under it, and the test reads
          // it and frees that text. No stack pointer but the main stack's
          // moves between the cells.
          const Cell* cmp = ip + 2 + d.a;
          const bool yes = compare_ints(static_cast<Comparison>(d.rid), top_number(), d.x);
          mem::release_text(strstk[m]);
          strstk[m + 1] = 0;
          strstk[m] = 0;
          morenow = m - 1;
          ip = base + (yes ? cmp[1].b : cmp[1].a);
          goto dispatch;
        }
        // Otherwise the literal alone, and the next cells as they come.
        goto literal_alone;
      }
      case Op::literal:
        if (!room_for_cell()) goto end_level;
      literal_alone:
        if (!push_bytes(c->chars.data() + d.b, d.a)) goto end_level;  // reset by the overflow
        ip += 2 + d.a;  // the characters lie inside the block (checked when decoded)
        goto dispatch;
      case Op::simple:
        if (!room_for_cell()) goto end_level;
        if (simplestkptr + 11 < 0 || simplestkptr + 11 > SIMPLESTK_SLOTS - 2) {
          stack_overflow();
          goto end_level;
        }
        simplestk[simplestkptr + 12] = d.a;
        ++simplestkptr;
        ip += 2;
        goto dispatch;
      case Op::var:
        if (!room_for_cell()) goto end_level;
        if (!room_var(1)) goto end_level;
        varstk[++varstkptr] = d.a;
        ip += 2;
        goto dispatch;
      case Op::rich: {
        if (!room_for_cell()) goto end_level;
        if (!room_rich(1)) goto end_level;
        uint64_t bits =
            static_cast<uint64_t>(static_cast<uint32_t>(d.b)) << 32 | static_cast<uint32_t>(d.a);
        double v;
        std::memcpy(&v, &bits, sizeof v);
        richstk[++richstkptr] = v;
        ip += 3;
        goto dispatch;
      }
      case Op::defined:
        if (!room_for_cell()) goto end_level;
        returnstack[++returnstackptr] = d.self;
        simplestkptr += 11;
        if (depth < MAX_LEVELS) {
          callers[depth++] = Caller{c, ip};
          c = d.code;
          if (!c->decoded) decode(*c);
          // performingaddress is not stored: every road that reads it sets it first.
          if (c->bytes < 12) {
            pa = plus(d.x, 4);
            goto locate;
          }
          // d.x is cell 1 of its block, so the body starts at cell 2.
          base = c->cells.data();
          ip = base + 2;
          goto dispatch;
        }
        keldovan_performer = d.rid;
        performingaddress = d.x;
        perform_body(d.code);
        break;
      case Op::data_word:
        // A built-in that looks at neither the return stack nor
        // performingaddress: called without its return cell.
        if (!call_builtin(d, false)) goto end_level;
        if (performingaddress == 0) break;  // reset by an error
        lower_frame();
        ++ip;
        goto dispatch;
      case Op::read_test_n:
      case Op::read_test_v: {
        if (!room_for_cell()) goto end_level;
        const int m = morenow;
        if (m >= 0 && m <= STRSTK_SLOTS - 3 && mem::short_slots_free(2)) {
          // What the cells do: the read's text and the literal's are taken
          // (the free slots on top), the literal's is freed by the
          // comparison, whose truth goes over the read's text, and the test
          // frees that: the same free slots as before, the two slots above
          // the top empty, as the pops leave them.
          const Cell* lit = ip + 1;
          const Cell& test = lit[2 + lit->a + 1];
          const int32_t v =
              slot_value(d.op == Op::read_test_n ? SlotForm::integer : SlotForm::variable, d.a,
                         simplestkptr + 11);
          const bool yes = compare_ints(static_cast<Comparison>(lit->rid), v, lit->x);
          strstk[m + 1] = 0;
          strstk[m + 2] = 0;
          ip = base + (yes ? test.b : test.a);
          goto dispatch;
        }
        // Otherwise the read alone, and the cells after it as they come.
        if (d.op == Op::read_test_n) goto read_alone_n;
        goto read_alone_v;
      }
      case Op::read_compute_n:
      case Op::read_compute_v: {
        if (!room_for_cell()) goto end_level;
        const int m = morenow;
        if (m >= 1 && m <= STRSTK_SLOTS - 2 && mem::short_slots_free()) {
          // What the two cells do: the read's text is taken and freed again
          // by the word (the same slot, the same free list, no chunk made),
          // and the word's result goes over the text under it as the word
          // writes it. The slot above the top is left empty, as the pop
          // leaves it; no stack pointer but the main stack's moves.
          const int32_t v =
              slot_value(d.op == Op::read_compute_n ? SlotForm::integer : SlotForm::variable, d.a,
                         simplestkptr + 11);
          strstk[m + 1] = 0;
          const bool pushed =
              d.rid == 1
                  ? replace_top_number(compute_ints(static_cast<Arithmetic>(d.b), top_number(), v))
                  : replace_top_truth(compare_ints(static_cast<Comparison>(d.b), top_number(), v));
          if (!pushed) goto end_level;  // reset by the overflow
          ip += 2;
          goto dispatch;
        }
        // Otherwise the read alone, and the word as it comes.
        if (d.op == Op::read_compute_n) goto read_alone_n;
        goto read_alone_v;
      }
      case Op::read_n:
      read_alone_n:
        if (!perform_slot_cell<SlotForm::read, SlotForm::integer>(d)) goto end_level;
        ++ip;
        goto dispatch;
      case Op::read_v:
      read_alone_v:
        if (!perform_slot_cell<SlotForm::read, SlotForm::variable>(d)) goto end_level;
        ++ip;
        goto dispatch;
      case Op::step_n:
        if (!perform_slot_cell<SlotForm::step, SlotForm::integer>(d)) goto end_level;
        ++ip;
        goto dispatch;
      case Op::step_v:
        if (!perform_slot_cell<SlotForm::step, SlotForm::variable>(d)) goto end_level;
        ++ip;
        goto dispatch;
      case Op::cell_n: {
        // As the call would: the integer stack seen through the frame,
        // which comes down after it.
        if (!room_for_cell()) goto end_level;
        int ptr = simplestkptr + 11;
        if (!perform_cell_form(CellForm{static_cast<CellForm::What>(d.a), SlotForm::integer},
                               ptr)) {
          lower_frame();
          goto end_level;  // reset by the overflow
        }
        simplestkptr = ptr - 11 < 0 ? 0 : ptr - 11;
        ++ip;
        goto dispatch;
      }
      case Op::cell_v:
        if (!room_for_cell()) goto end_level;
        if (!perform_cell_form(CellForm{static_cast<CellForm::What>(d.a), SlotForm::variable},
                               varstkptr)) {
          lower_frame();
          goto end_level;  // reset by the overflow
        }
        ++ip;
        goto dispatch;
      case Op::arith:
        // As the call would; the frame it would raise is not looked at.
        if (!room_for_cell()) goto end_level;
        if (!perform_arithmetic(static_cast<Arithmetic>(d.a))) goto end_level;  // reset
        ++ip;
        goto dispatch;
      case Op::drop_text:
        if (!room_for_cell()) goto end_level;
        pop_text();
        ++ip;
        goto dispatch;
      case Op::builtin: {
        // startprocedure_primitive, with its procedure known (its id in
        // tantra14 and the entry's routine in keldovan_performer are read by
        // no one, so they are not stored on this road).
        if (!call_builtin(d, true)) goto end_level;
        if (performingaddress == 0) break;
        {
          // resume_after_return; when the return cell is still this cell,
          // as it almost always is, the next cell is the one after it.
          const int q = returnstackptr;
          if (q >= 1 && q < RETURNSTACK_SLOTS && returnstack[q] == ip->self) {
            returnstackptr = q - 1;
            lower_frame();
            ++ip;
            goto dispatch;
          }
        }
        resume_after_return();
        break;
      }
      case Op::routine:
        if (!room_for_cell()) goto end_level;
        returnstack[++returnstackptr] = d.self;
        keldovan_performer = d.rid;
        simplestkptr += 11;
        performingaddress = d.x;
        d.fn();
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
    // This level's loop ends; its caller's cell is done.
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

void startprocedure() { perform_body(nullptr); }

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

namespace {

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

// The test of `maybe//` and `onwards//`: true only for the text "y".
void branch_on_truth() {
  int32_t r = pop_control_cell();
  int32_t off;
  if (!operand(plus(r, 4), off)) return;
  const bool truth = pop_truth();
  jump_to(r, truth ? plus(r, 8) : plus(plus(r, 4), off));
}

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

void push_literal() {
  int32_t r = pop_control_cell();
  int32_t n;
  if (!operand(plus(r, 4), n)) return;
  if (n < 0 || n > 250 ||
      !mem::valid(static_cast<uint32_t>(plus(r, 8)), static_cast<uint32_t>(4 * n), mem::K_CODE)) {
    bad_address();
    return;
  }
  uint8_t chars[256];
  const int32_t* cells = mem::raw32(static_cast<uint32_t>(plus(r, 8)));
  for (int i = 0; i < n; ++i) chars[i] = static_cast<uint8_t>(cells[i] & 0xFF);
  if (!push_bytes(chars, n)) return;
  performingaddress = plus(r, 8 + 4 * n);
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
  uint64_t bits =
      static_cast<uint64_t>(static_cast<uint32_t>(hi)) << 32 | static_cast<uint32_t>(lo);
  double d;
  std::memcpy(&d, &bits, sizeof d);
  if (!room_rich(1)) return;
  richstk[++richstkptr] = d;
  performingaddress = plus(r, 12);
}

}  // namespace
