// Small pieces that the text words share: operand checks, truth values and
// the rebuilding of a stack slot. Every text word first checks that the
// main stack holds its operands and otherwise does nothing.
#pragma once

#include <cstdint>

#include "core/stacks.h"
#include "core/text.h"

namespace textwords {

inline bool holds(int n) { return morenow >= n; }

inline bool is_letter(uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
inline bool is_digit(uint8_t c) { return c >= '0' && c <= '9'; }
inline uint8_t up(uint8_t c) { return (c >= 'a' && c <= 'z') ? c - 32 : c; }
inline uint8_t down(uint8_t c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }

// Only the one-character text "y" is true.
inline bool is_true(const Text* t) { return t[0] == 1 && t[1] == 'y'; }

// Replaces the two top texts by a fresh truth value in the deeper slot.
inline void answer_two(bool yes) {
  pop_text();
  pop_text();
  push_truth(yes);
}

// Puts a fresh text of the given characters into slot i and frees the text
// that was there.
inline void rebuild(int i, const uint8_t* chars, int len) { replace_text_bytes(i, chars, len); }

}  // namespace textwords
