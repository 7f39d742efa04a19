// The decoded form of a compiled block, for the performer's fast road.
//
// A block's cells never change once it is made (definitions are built in the
// code area and copied out whole), and the records they name (built-in
// entries, code blocks, control records) are never freed, so what performing
// each cell does is worked out once, at the block's first run, and kept
// here: the routine to call, a built-in's procedure, a called definition's
// own decoded form, a control cell's operands and checked jump targets. Only
// what depends on run-time data is checked as it runs: stack room, the
// stacks' contents, resume points taken from the return stack, and any cell
// whose check failed when it was decoded (it is checked again each time,
// exactly as the cell would be).
//
// A few runs of cells are fused into one op, which performs them in one step
// when the stacks and the free slots allow it and otherwise performs the
// first cell alone; either way the stacks, texts and blocks end as the cells
// one by one leave them.
#pragma once

#include <cstdint>
#include <vector>

#include "core/address_space.h"
#include "core/word_forms.h"

enum class Op : uint8_t {
  finish,        // the end marker
  recheck,       // no record to enter when decoded: checked again at run time
  routine,       // any other record: call its routine through the table
  builtin,       // a built-in's entry: its procedure, called as the entry would
  data_word,     // the same for a word that works on the data stacks alone
  read_n,        // a data word that reads a number slot n1..n11: performed here
  read_v,        // the same for v1..v11
  step_n,        // a data word that steps a number slot n1..n11: performed here
  step_v,        // the same for v1..v11
  cell_n,        // a data word that copies, exchanges, adds or drops integer cells: here
  cell_v,        // the same on the variable stack
  arith,         // a data word that computes on two number texts: performed here
  drop_text,     // rm: performed here
  read_compute,  // fused: a slot read and a word on two number texts
  read_test,     // fused: a slot read, a literal, a comparison and a test
  defined,       // cell 1 of a definition: its body, performed one level deeper
  jump,          // lovers_jump
  next,          // lovers_next
  next_for2,     // fused: lovers_next whose target is a lovers_for2 cell
  truth,         // lovers_maybe, lovers_onwards
  for2,          // lovers_for2
  literal,       // lovers_number, lovers_string
  literal_test,  // fused: a literal, an integer comparison and a test
  simple,        // lovers_simple_num
  var,           // lovers_var_num
  rich,          // lovers_rich_num
  beyond,        // one past the block's last cell: performing goes on elsewhere
};

struct Code;

// The operands of each op. A target is a cell index of the same block.

// routine, builtin, data_word: the cell's record and what is called. For a
// built-in, `fn` is its procedure (its entry's routine is not called).
struct CallOperands {
  int32_t record;  // the cell's content
  int32_t rid;     // the routine id of the record
  mem::Routine fn;
};
// defined: the called definition.
struct DefinedOperands {
  int32_t record;  // the cell's content: cell 1 of the definition's block
  int32_t rid;     // the routine id there (startprocedure)
  Code* code;
};
// read_n, read_v, step_n, step_v.
struct SlotOperands {
  int32_t k;   // the slot, 1 the top
  int32_t by;  // what a step adds
};
// cell_n, cell_v.
struct CellOperands {
  CellForm::What what;
};
// arith.
struct ArithOperands {
  Arithmetic arithmetic;
};
// jump, next.
struct JumpOperands {
  int32_t target;
};
// truth: where a "y" goes and where anything else goes.
struct TestOperands {
  int32_t if_no;
  int32_t if_yes;
};
// for2, next_for2: where a done loop goes, and where the next round starts.
struct LoopTestOperands {
  int32_t leave;
  int32_t stay;
};
// literal: the characters, in the block's `chars`; the literal's cells are
// the control cell, the count and one cell a character.
struct LiteralOperands {
  int32_t length;
  int32_t first;  // index of the first character in `chars`
  int32_t cells() const { return 2 + length; }
};
// literal_test: the literal (for when it is performed alone), its value by
// the integer rule, the comparison after it and the test's targets.
struct LiteralTestOperands {
  LiteralOperands literal;
  int32_t value;
  Comparison comparison;
  TestOperands test;
};
// read_compute: the read's slot and the word after it (one of the two set).
struct ReadComputeOperands {
  int32_t k;
  SlotForm::Stack stack;
  Arithmetic arithmetic;
  Comparison comparison;
};
// read_test: the read's slot, then the literal_test after it.
struct ReadTestOperands {
  int32_t k;
  SlotForm::Stack stack;
  Comparison comparison;
  int32_t value;
  TestOperands test;
};
// simple, var.
struct NumberOperands {
  int32_t value;
};
// rich.
struct RichOperands {
  double value;
};

// 32 bytes, so that a cell index scales by a shift. Only the operands of the
// cell's op are read.
struct Cell {
  Op op = Op::recheck;
  int32_t self = 0;  // the cell's own address
  union {
    CallOperands call = {};
    DefinedOperands defined;
    SlotOperands slot;
    CellOperands cell_form;
    ArithOperands arith;
    JumpOperands jump;
    TestOperands test;
    LoopTestOperands loop_test;
    LiteralOperands literal;
    LiteralTestOperands literal_test;
    ReadComputeOperands read_compute;
    ReadTestOperands read_test;
    NumberOperands number;
    RichOperands rich;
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

// The decoded form of the code block that starts at `start` (made, not yet
// decoded, on first sight).
Code* code_at(uint32_t start, uint32_t size);

// Decodes every cell of the block, then fuses the runs of cells that the
// fusion passes find.
void decode(Code& c);
