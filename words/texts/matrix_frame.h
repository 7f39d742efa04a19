// MatrixLoopFrame: the eleven variable-stack cells that the matrix loops and
// the matrix-file words reserve, seen as the slots v1 (the top cell) down to
// v11. v1 the matrix, v2 the column x, v3 the row y, v4 the last row, v5 the
// current row's column count, v6 the warp address of the word to perform
// (an end-of-file flag for the matrix files), v11 the cell value handed to
// and taken back from the performed word.
//
// Nothing is kept outside the frame: every access reads it afresh at the
// current top of the variable stack, so a performed word sees it as its own
// v1..v11 and what it leaves there counts. A word that moves the variable
// stack so far that the frame is gone ends the loop (present() is false).
#pragma once

#include <cstdint>

#include "core/stacks.h"

namespace matrix_frame {

enum Slot { M = 1, X = 2, Y = 3, LAST_ROW = 4, COLUMNS = 5, WORD = 6, EOF_FLAG = 6, VALUE = 11 };

// Raises the variable stack by 11 (the cells keep what they held). False
// (after the overflow answer) when there is no room.
inline bool enter() {
  if (!room_var(11)) return false;
  varstkptr += 11;
  return true;
}

// True while the eleven cells lie on the variable stack.
inline bool present() { return varstkptr >= 11 && varstkptr < VARSTK_SLOTS; }

// Slot k (1..11); only while present().
inline int32_t& v(int k) { return varstk[varstkptr - k + 1]; }

// Lowers the variable stack by 11, never below 0.
inline void release() {
  varstkptr -= 11;
  if (varstkptr < 0) varstkptr = 0;
}

}  // namespace matrix_frame
