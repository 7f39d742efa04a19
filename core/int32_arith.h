// 32-bit integer arithmetic as the number words compute it: two's
// complement that wraps modulo 2^32, never undefined behaviour. Division
// truncates toward zero and a divisor of 0 counts as 1; the one quotient
// that does not fit (INT32_MIN / -1) wraps to INT32_MIN and its remainder
// is 0. Shift counts are the low five bits of the count.
#pragma once

#include <cstdint>

namespace int32_arith {

inline int32_t wrap(uint32_t u) { return static_cast<int32_t>(u); }
inline uint32_t bits(int32_t n) { return static_cast<uint32_t>(n); }

inline int32_t add(int32_t a, int32_t b) { return wrap(bits(a) + bits(b)); }
inline int32_t sub(int32_t a, int32_t b) { return wrap(bits(a) - bits(b)); }
inline int32_t mul(int32_t a, int32_t b) { return wrap(bits(a) * bits(b)); }
inline int32_t neg(int32_t n) { return wrap(0u - bits(n)); }
// The magnitude; INT32_MIN stays INT32_MIN.
inline int32_t abs(int32_t n) { return n < 0 ? neg(n) : n; }

// Quotient truncated toward zero; b = 0 counts as 1.
inline int32_t div(int32_t a, int32_t b) {
  if (b == 0) b = 1;
  if (b == -1) return neg(a);
  return a / b;
}

// Remainder with the sign of the dividend; b = 0 counts as 1 (giving 0).
inline int32_t mod(int32_t a, int32_t b) {
  if (b == 0 || b == -1) return 0;
  return a % b;
}

// A double truncated toward zero; a value whose integer part lies outside
// the 32-bit range, and a not-a-number, give INT32_MIN.
inline int32_t from_double(double x) {
  if (!(x > -2147483649.0 && x < 2147483648.0)) return INT32_MIN;
  return static_cast<int32_t>(x);
}

// Left shift by the low five bits of count (so 33 shifts by 1, -1 by 31).
inline int32_t shift_left(int32_t a, int32_t count) { return wrap(bits(a) << (bits(count) & 31u)); }

// Arithmetic right shift (the sign bit is copied in) by the low five bits
// of count: rounds toward minus infinity.
inline int32_t shift_right(int32_t a, int32_t count) {
  const unsigned k = bits(count) & 31u;
  const uint32_t u = bits(a) >> k;
  // Fill the vacated high bits with the sign bit.
  return wrap(a < 0 && k ? u | ~(0xFFFFFFFFu >> k) : u);
}

// The hexadecimal form of n: digits 0-9 and A-F of the magnitude taken as
// an unsigned 32-bit value, most significant first, no leading zeros, "-"
// before a negative number; 0 gives "0". Writes a NUL-terminated string of
// at most 9 characters into out (at least 10 bytes) and returns its length.
inline int hex_form(int32_t n, char* out) {
  static const char digits[] = "0123456789ABCDEF";
  uint32_t u = n < 0 ? 0u - bits(n) : bits(n);
  char rev[8];
  int k = 0;
  do {
    rev[k++] = digits[u & 15u];
    u >>= 4;
  } while (u);
  int len = 0;
  if (n < 0) out[len++] = '-';
  while (k) out[len++] = rev[--k];
  out[len] = 0;
  return len;
}

}  // namespace int32_arith
