// Small helpers that the screen and console words share: the screen bitmap
// when there is one to draw on, and popping operands off the main stack.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include <allegro.h>

#include "core/int32_arith.h"
#include "core/screen_modes.h"
#include "core/stacks.h"
#include "core/text.h"
#include "host/allegro_glue.h"
#include "host/dos_paths.h"

// Allegro's screen bitmap while graphics mode is on; null in text mode (and
// after a failed mode set), where no word draws.
inline BITMAP* graphics_screen() {
  return (landscape_on && host::gl_has_screen() && screen) ? screen : nullptr;
}

// A 1-based coordinate as the 0-based one the library takes (wrapping at
// 32 bits, so extreme operands stay defined).
inline int32_t zero_based(int32_t v) { return int32_arith::add(v, -1); }

// Pops the top text into dst (a 256-byte buffer); empty when the stack is.
inline void pop_text_into(Text* dst) {
  dst[0] = 0;
  if (morenow < 1) return;
  const Text* t = top();
  std::memcpy(dst, t, static_cast<size_t>(t[0]) + 1);
  pop_text();
}

// Pops n numbers, top first: out[n-1] is the top, out[0] the deepest.
inline void pop_numbers(int32_t* out, int n) {
  for (int i = n - 1; i >= 0; --i) out[i] = fromstk();
}

// A picture name popped from the stack: cut to 250 characters, ".BMP" added.
inline std::string pop_picture_name() {
  Text t[256];
  pop_text_into(t);
  int n = t[0] > 250 ? 250 : t[0];
  return std::string(reinterpret_cast<const char*>(t + 1), static_cast<size_t>(n)) + ".BMP";
}
