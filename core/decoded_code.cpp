#include "core/decoded_code.h"

#include <cstring>
#include <unordered_map>

#include "core/performer.h"
#include "core/performer_protocol.h"
#include "core/text.h"
#include "core/word_registry.h"

using namespace performer_detail;

namespace {

std::unordered_map<uint32_t, Code*>& codes() {
  static auto* m = new std::unordered_map<uint32_t, Code*>;
  return *m;
}

// The target t of a jump in block c, as a cell index of the same
// code, or -1 when the jump's routine would refuse it.
int32_t target_index(const Code& c, int32_t t) {
  uint32_t off = static_cast<uint32_t>(t) - c.start;
  if (off >= c.bytes || off % 4 != 0) return -1;
  return static_cast<int32_t>(off / 4);
}

// Decodes the control cell at index i with routine fn; false leaves it to
// the routine itself (an operand or a target outside the block), and d as
// it was.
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
    d.jump = {t};
    return true;
  }
  if (fn == lovers_maybe || fn == lovers_onwards || fn == lovers_for2) {
    int32_t no = target_index(c, plus(plus(r, 4), off));
    int32_t yes = target_index(c, plus(r, 8));
    if (no < 0 || yes < 0) return false;
    if (fn == lovers_for2) {
      d.op = Op::for2;
      d.loop_test = {no, yes};
    } else {
      d.op = Op::truth;
      d.test = {no, yes};
    }
    return true;
  }
  if (fn == lovers_number || fn == lovers_string) {
    if (!literal_count_ok(off) || i + 2 + static_cast<size_t>(off) > n) return false;
    d.op = Op::literal;
    d.literal = {off, static_cast<int32_t>(c.chars.size())};
    c.chars.resize(c.chars.size() + static_cast<size_t>(off));
    literal_chars(cells + i + 2, off, c.chars.data() + d.literal.first);
    return true;
  }
  if (fn == lovers_simple_num || fn == lovers_var_num) {
    d.op = fn == lovers_simple_num ? Op::simple : Op::var;
    d.number = {off};
    return true;
  }
  if (fn == lovers_rich_num) {
    int32_t hi;
    if (!operand_at(2, hi)) return false;
    d.op = Op::rich;
    d.rich = {rich_of_cells(off, hi)};
    return true;
  }
  return false;
}

// A built-in's entry cell (its procedure proc): called as the entry would,
// or, for a data word bound with its form, performed here.
void decode_builtin(Cell& d, mem::Routine proc) {
  d.call.fn = proc;
  d.op = works_on_data_only(proc) ? Op::data_word : Op::builtin;
  const WordForm form = form_of(proc);
  const SlotForm& f = form.slot;
  if (form.arithmetic != Arithmetic::none) {
    d.op = Op::arith;
    d.arith = {form.arithmetic};
  }
  if (form.drops_text) d.op = Op::drop_text;
  if (form.cell.what != CellForm::none) {
    d.op = form.cell.stack == SlotForm::integer ? Op::cell_n : Op::cell_v;
    d.cell_form = {form.cell.what};
  }
  if (f.what != SlotForm::none) {
    const bool n = f.stack == SlotForm::integer;
    d.op = f.what == SlotForm::read ? (n ? Op::read_n : Op::read_v) : (n ? Op::step_n : Op::step_v);
    d.slot = {f.k, f.by};
  }
}

// Cell i of the block, on its own.
void decode_cell(Code& c, size_t i) {
  Cell& d = c.cells[i];
  const int32_t x = mem::raw32(c.start)[i];
  if (x == finishaddress) {
    d.op = Op::finish;
    return;
  }
  int32_t rid;
  if (!record_routine(x, rid)) return;  // recheck
  const mem::Routine fn = mem::routine_of(rid);
  d.op = Op::routine;
  d.call = {x, rid, fn};
  const mem::Block* b = mem::find(static_cast<uint32_t>(x));
  if (b->kind == mem::K_ENTRY && rid == start_proc_prim) {
    int32_t proc;
    if (mem::read32(static_cast<uint32_t>(x) + 4, proc, mem::K_ENTRY) && mem::routine_of(proc))
      decode_builtin(d, mem::routine_of(proc));
  } else if (b->kind == mem::K_CODE && rid == startaddress) {
    d.op = Op::defined;
    d.defined = {x, rid, code_at(b->start, b->size)};
  } else if (b->kind == mem::K_CONTROL) {
    decode_control(c, i, d, fn);
  }
}

bool is_slot_read(const Cell& d) { return d.op == Op::read_n || d.op == Op::read_v; }
SlotForm::Stack read_stack(const Cell& d) {
  return d.op == Op::read_n ? SlotForm::integer : SlotForm::variable;
}
// The comparison a cell performs as a data word (none for any other cell).
Comparison comparison_of(const Cell& d) {
  return d.op == Op::data_word ? form_of(d.call.fn).comparison : Comparison::none;
}

// A loop's end jumps back to its test (`|next` to the test of `for//`): the
// two are one step, with the test's targets.
void fuse_loop_ends(Code& c) {
  for (Cell& d : c.cells)
    if (d.op == Op::next && c.cells[static_cast<size_t>(d.jump.target)].op == Op::for2) {
      const LoopTestOperands test = c.cells[static_cast<size_t>(d.jump.target)].loop_test;
      d.op = Op::next_for2;
      d.loop_test = test;
    }
}

// A slot read followed by an integer word on two texts (`n1 n2 add`,
// `v1 v2 intgreater`).
void fuse_reads_with_words(Code& c, size_t n) {
  for (size_t i = 0; i + 1 < n; ++i) {
    Cell& d = c.cells[i];
    if (!is_slot_read(d)) continue;
    const Cell& w = c.cells[i + 1];
    ReadComputeOperands fused{d.slot.k, read_stack(d), Arithmetic::none, Comparison::none};
    if (w.op == Op::arith)
      fused.arithmetic = w.arith.arithmetic;
    else
      fused.comparison = comparison_of(w);
    if (fused.arithmetic == Arithmetic::none && fused.comparison == Comparison::none) continue;
    d.op = Op::read_compute;
    d.read_compute = fused;
  }
}

// A literal compared with the text under it and tested at once
// (`n1 2 intlessthan maybe//`): the literal's value is worked out here.
void fuse_literal_tests(Code& c, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    Cell& d = c.cells[i];
    if (d.op != Op::literal || d.literal.length > 13) continue;
    const size_t j = i + static_cast<size_t>(d.literal.cells());
    if (j + 1 >= n) continue;
    const Comparison k = comparison_of(c.cells[j]);
    const Cell& test = c.cells[j + 1];
    if (k == Comparison::none || test.op != Op::truth) continue;
    Text lit[16];
    lit[0] = static_cast<Text>(d.literal.length);
    std::memcpy(lit + 1, c.chars.data() + d.literal.first, static_cast<size_t>(d.literal.length));
    const LiteralTestOperands fused{d.literal, tolongint(lit), k, test.test};
    d.op = Op::literal_test;
    d.literal_test = fused;
  }
}

// A slot read before such a literal (`v1 2 intlessthan maybe//`): the
// slot's value compared with the literal's and tested, all in one step.
void fuse_reads_with_literal_tests(Code& c, size_t n) {
  for (size_t i = 0; i + 1 < n; ++i) {
    Cell& d = c.cells[i];
    const Cell& lit = c.cells[i + 1];
    if (!is_slot_read(d) || lit.op != Op::literal_test) continue;
    const LiteralTestOperands& t = lit.literal_test;
    const ReadTestOperands fused{d.slot.k, read_stack(d), t.comparison, t.value, t.test};
    d.op = Op::read_test;
    d.read_test = fused;
  }
}

}  // namespace

Code* code_at(uint32_t start, uint32_t size) {
  Code*& c = codes()[start];
  if (!c) {
    c = new Code;
    c->start = start;
    c->bytes = size & ~3u;
  }
  return c;
}

void decode(Code& c) {
  const size_t n = c.bytes / 4;
  c.cells.assign(n + 1, Cell{});
  for (size_t i = 0; i <= n; ++i) c.cells[i].self = static_cast<int32_t>(c.start + 4 * i);
  c.cells[n].op = Op::beyond;
  for (size_t i = 0; i < n; ++i) decode_cell(c, i);
  fuse_loop_ends(c);
  fuse_reads_with_words(c, n);
  fuse_literal_tests(c, n);
  fuse_reads_with_literal_tests(c, n);
  c.decoded = true;
}
