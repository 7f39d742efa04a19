// The matrix loops `forpm`, `forvpm` and `forvpm2`: a word, given by its
// warp address, is performed once for every non-zero cell of a matrix, and
// what it gives back is stored in the cell. The loops keep their state in a
// MatrixLoopFrame on the variable stack and read it afresh at every step.
//
// Every access through the frame is checked against the matrix's blocks: a
// refused one (a row or cell outside them, a frame the word took away, a
// number in v6 that is no warp address) ends the loop, and the frame is
// released once. A reset during the performed word ends the loop at once;
// the reset emptied the variable stack, so the frame is not released again.
#include <cstdint>

#include "core/int32_arith.h"
#include "core/performer.h"
#include "core/stacks.h"
#include "core/word_registry.h"
#include "words/texts/array_cells.h"
#include "words/texts/matrix_frame.h"
#include "words/texts/memory_file_words.h"

namespace F = matrix_frame;
using F::v;

namespace {

enum class Carrier { MainStack, FrameValue };
enum class Rows { All, FromFrame };

// What one visit of a cell leads to.
enum class Step { Next, SkipRow, Stop, Reset };

inline int32_t plus1(int32_t n) { return int32_arith::add(n, 1); }

// Performs the word in v6 for the cell (v2, v3) holding c, and stores what
// it gives back in the cell that the frame names afterwards.
Step visit(int32_t c, Carrier carrier) {
  if (!is_warp_address(v(F::WORD))) return Step::Stop;
  if (carrier == Carrier::MainStack) {
    if (!tostk(c)) return Step::Reset;
  } else {
    v(F::VALUE) = c;
  }
  performwarp(v(F::WORD));
  if (performingaddress == 0) return Step::Reset;
  if (!F::present()) return Step::Stop;
  int32_t result;
  if (carrier == Carrier::MainStack) {
    if (morenow < 1) return Step::SkipRow;
    result = fromstk();
  } else {
    result = v(F::VALUE);
  }
  return arrays::cell_put(v(F::M), v(F::X), v(F::Y), result) ? Step::Next : Step::Stop;
}

// Runs the loop in the frame; false when a reset ended it (the frame is
// gone with the stacks).
bool run(Carrier carrier, Rows rows) {
  if (rows == Rows::All) {
    int32_t count;
    if (!arrays::get(v(F::M), 0, count)) return true;
    v(F::LAST_ROW) = count;
    v(F::Y) = 1;
  }
  while (F::present() && v(F::Y) <= v(F::LAST_ROW)) {
    int32_t row, columns;
    if (!arrays::row_of(v(F::M), v(F::Y), row) || !arrays::get(row, 0, columns)) return true;
    v(F::COLUMNS) = columns;
    v(F::X) = 1;
    bool skip_row = false;
    while (!skip_row && F::present() && v(F::X) <= v(F::COLUMNS)) {
      int32_t c;
      if (!arrays::cell_get(v(F::M), v(F::X), v(F::Y), c)) return true;
      if (c != 0) {
        switch (visit(c, carrier)) {
          case Step::Next:
            break;
          case Step::SkipRow:
            skip_row = true;
            continue;
          case Step::Stop:
            return true;
          case Step::Reset:
            return false;
        }
      }
      v(F::X) = plus1(v(F::X));
    }
    if (!F::present()) return true;
    v(F::Y) = plus1(v(F::Y));
  }
  return true;
}

// ( fn m -- )
void matrix_loop(Carrier carrier, Rows rows) {
  if (morenow < 2) return;
  if (!F::enter()) return;
  v(F::M) = fromstk();
  v(F::WORD) = fromstk();
  const bool callable =
      v(F::M) != 0 && v(F::WORD) != 0 && is_warp_address(v(F::WORD)) && arrays::block_of(v(F::M));
  if (callable && !run(carrier, rows)) return;
  F::release();
}

}  // namespace

void RIDEREVURforpm() { matrix_loop(Carrier::MainStack, Rows::All); }
void RIDEREVURforvpm() { matrix_loop(Carrier::FrameValue, Rows::All); }
void RIDEREVURforvpm2() { matrix_loop(Carrier::FrameValue, Rows::FromFrame); }

namespace {
const WordBinding bind_forpm("forpm", RIDEREVURforpm);
const WordBinding bind_forvpm("forvpm", RIDEREVURforvpm);
const WordBinding bind_forvpm2("forvpm2", RIDEREVURforvpm2);
}  // namespace
