/*
 * Works on texts whose byte 0 holds the length and whose characters start at index 1, so a text
 * has at most 255 characters and needs no closing zero. The routines convert numbers to and from
 * this form, copy, cut and compare texts, and search the shared `textline`. Positions are 1-based
 * throughout. Truth results differ: texts_equal() and is_that() answer 1, while the comparisons
 * that ignore outer blanks and check_if_spaces() answer -1, so callers should test against 0.
 */
#include "core/text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/work_texts.h"

namespace {
inline bool is_digit(uint8_t c) { return c >= '0' && c <= '9'; }
inline uint8_t fold_up(uint8_t c) { return (c >= 'a' && c <= 'z') ? c - 32 : c; }
inline uint8_t fold_down(uint8_t c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }

// The double nearest to 10^e.
double power_of_ten(int32_t e) {
  // Powers up to 10^22 are exact in a double, so the table adds no rounding. Larger ones go
  // through strtod(), and above 400 the result is infinite without a conversion, being far past
  // the range of a double.
  static const double exact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (e >= 0 && e <= 22) return exact[e];
  if (e > 400) return HUGE_VAL;
  char buf[16];
  std::snprintf(buf, sizeof buf, "1e%d", static_cast<int>(e));
  return std::strtod(buf, nullptr);
}

// Leading and trailing blank bounds: start (1-based) and trimmed end; end 0
// when the text is empty or only blanks.
void trim_bounds(const Text* t, int& start, int& end) {
  // The end is cut first and then bounds the search for the start. "  ab " has length 5 and gives
  // end 4 and start 3; a blank text gives end 0 and start 1.
  end = t[0];
  while (end > 0 && t[end] == ' ') --end;
  start = 1;
  while (start <= end && t[start] == ' ') ++start;
}
}  // namespace

// `dst` needs at least 12 bytes: -2147483648 takes 11 characters after the length byte.
void totext(int32_t n, Text* dst) {
  dst[0] = static_cast<uint8_t>(int_digits(n, reinterpret_cast<char*>(dst + 1)));
}

// Twelve significant digits hide small binary remainders: 0.1 + 0.2 becomes "0.3". Large values
// take exponent form, so 1e15 becomes "1e+15". The result is therefore not an exact copy of the
// double.
int richtotext(double x, Text* dst) {
  char buf[64];
  int len = std::snprintf(buf, sizeof buf, "%.*g", 12, x);
  if (len < 0) len = 0;
  if (len > 255) len = 255;
  std::memcpy(dst + 1, buf, static_cast<size_t>(len));
  dst[0] = static_cast<uint8_t>(len);
  return len;
}

// Splits the text at the first 'e' or 'E', reads the mantissa digit by digit and then scales it by
// the exponent. "2.5e3" has its 'e' at position 4, so the mantissa is "2.5" and the result 2.5 *
// 1000 = 2500. An empty text or one that starts with 'e' gives 0.
double leanrichenlightened(const Text* t) {
  int len = t[0];
  if (len == 0) return 0.0;
  int epos = 0;
  for (int i = 1; i <= len; ++i)
    if (t[i] == 'e' || t[i] == 'E') {
      epos = i;
      break;
    }
  if (epos == 1) return 0.0;
  // The mantissa goes into its own scratch text so that a leading point can
  // get its zero without touching the caller's text.
  uint8_t m[256];
  int mlen = epos ? epos - 1 : len;
  m[0] = static_cast<uint8_t>(mlen);
  std::memcpy(m + 1, t + 1, static_cast<size_t>(mlen));
  int p = 1;
  bool neg = false;
  if (m[0] >= 1 && m[1] == '-') {
    neg = true;
    p = 2;
  } else if (m[0] >= 1 && m[1] == '+') {
    p = 2;
  } else if (m[0] >= 1 && m[1] == '.') {
    preceedwithchar('0', m);
  }
  double value = 0.0;
  bool fraction = false;
  int k = 0;
  for (; p <= m[0]; ++p) {
    uint8_t c = m[p];
    if (c == '.') {
      fraction = true;
    } else if (is_digit(c)) {
      double d = c - '0';
      if (!fraction) {
        value = value * 10.0 + d;
      } else {
        ++k;
        // `k` counts the digits after the point: in "12.5" the value is 12 when the 5 arrives, k
        // becomes 1 and 5 * 0.1 is added.
        value = value + d * (1.0 / power_of_ten(k));
      }
    } else {
      // The first other character ends the mantissa without an error, so "12ab" reads as 12.
      break;
    }
  }
  if (neg) value = -value;
  // An 'e' with nothing behind it is ignored, so "3e" is 3.
  if (epos && epos < len) {
    uint8_t et[256];
    et[0] = static_cast<uint8_t>(len - epos);
    std::memcpy(et + 1, t + epos + 1, et[0]);
    int32_t e = tolongint(et);
    // A negative exponent divides by the positive power. INT32_MIN has no positive counterpart in
    // 32 bits, so the largest integer stands in for it.
    if (e >= 0)
      value = value * power_of_ten(e);
    else
      value = value / power_of_ten(e == INT32_MIN ? 2147483647 : -e);
  }
  return value;
}

// Longer strings are cut to 255 characters, the most the length byte can express.
void inittext(Text* dst, const char* s) {
  size_t n = std::strlen(s);
  if (n > 255) n = 255;
  std::memcpy(dst + 1, s, n);
  dst[0] = static_cast<uint8_t>(n);
}

void copyover(const Text* src, Text* dst) {
  // memmove() allows the two texts to overlap. Only the length and the used characters are copied;
  // the rest of `dst` keeps its old bytes.
  std::memmove(dst, src, static_cast<size_t>(src[0]) + 1);
}

// `src` and `dst` may be the same text, since each character is read before its place is written.
void strtolowercase(const Text* src, Text* dst) {
  int n = src[0];
  for (int i = 1; i <= n; ++i) dst[i] = fold_down(src[i]);
  dst[0] = static_cast<uint8_t>(n);
}

void to_uppercase(Text* t) {
  for (int i = 1; i <= t[0]; ++i) t[i] = fold_up(t[i]);
}

namespace {
void append_behind(Text* dst, const uint8_t* chars, int n, int capacity) {
  if (n <= 0) return;
  int L = dst[0];
  if (L > BUILD_LIMIT) L = BUILD_LIMIT;
  if (L >= BUILD_LIMIT) return;
  if (L + n > BUILD_LIMIT) n = BUILD_LIMIT - L;
  if (L + n > capacity - 1) n = capacity - 1 - L;
  if (n <= 0) return;
  std::memmove(dst + L + 1, chars, static_cast<size_t>(n));
}
}  // namespace

void extendtext(Text* dst, const Text* src, int capacity) {
  append_behind(dst, src + 1, src[0], capacity);
}

void extendtext2(Text* dst, const char* s, int capacity) {
  size_t n = std::strlen(s);
  append_behind(dst, reinterpret_cast<const uint8_t*>(s), n > 255 ? 255 : static_cast<int>(n),
                capacity);
}

void preceedwithchar(uint8_t c, Text* t) {
  int newlen = t[0] + 1;
  if (newlen > BUILD_LIMIT) newlen = BUILD_LIMIT;
  // Runs from the end downwards so that no character is overwritten before it has moved. In a text
  // already at BUILD_LIMIT the last character is lost.
  for (int i = newlen; i >= 2; --i) t[i] = t[i - 1];
  t[1] = c;
  t[0] = static_cast<uint8_t>(newlen);
}

void deletech(Text* t, int p) {
  int len = t[0];
  if (p < 1 || p > len) return;
  for (int i = p; i < len; ++i) t[i] = t[i + 1];
  t[0] = static_cast<uint8_t>(len - 1);
}

void printtext(Text* t, int start, int count) { printtext2(t, start, count, t); }

// Takes a piece of `src`, cut to what is there: from "hello", start 4 and count 9 give "lo", and
// start 7 gives an empty text. A start below 1 becomes 1 with the count unchanged. memmove() is
// what lets printtext() pass one text as both source and target.
void printtext2(const Text* src, int start, int count, Text* dst) {
  if (start < 1) start = 1;
  if (count < 0) count = 0;
  if (start + count - 1 > src[0]) count = src[0] - start + 1;
  if (count < 0) count = 0;
  std::memmove(dst + 1, src + start, static_cast<size_t>(count));
  dst[0] = static_cast<uint8_t>(count);
}

int texts_equal(const Text* a, const Text* b) {
  if (a[0] != b[0]) return 0;
  return std::memcmp(a + 1, b + 1, a[0]) == 0 ? 1 : 0;
}

int is_that(const Text* t, const char* s) {
  size_t n = std::strlen(s);
  if (n != t[0]) return 0;
  return std::memcmp(t + 1, s, n) == 0 ? 1 : 0;
}

namespace {
// Only outer blanks are ignored: " ab " equals "ab", but "a b" does not. Two texts without any
// other character are equal, whatever their lengths.
int blanks_equal(const Text* a, const Text* b, bool fold) {
  int sa, ea, sb, eb;
  trim_bounds(a, sa, ea);
  trim_bounds(b, sb, eb);
  if (ea == 0 && eb == 0) return -1;
  if (ea == 0 || eb == 0) return 0;
  if (ea - sa != eb - sb) return 0;
  for (int i = 0; i <= ea - sa; ++i) {
    uint8_t x = a[sa + i], y = b[sb + i];
    if (fold) {
      x = fold_up(x);
      y = fold_up(y);
    }
    if (x != y) return 0;
  }
  return -1;
}

// A null pointer counts as an empty text, and a text that begins a longer one sorts before it.
// Folding goes to upper case, which moves letters below '_': "a" against "_" gives 1 unfolded but
// -1 folded.
int ascii_compare(const Text* a, const Text* b, bool fold) {
  int la = a ? a[0] : 0, lb = b ? b[0] : 0;
  if (la == 0 && lb == 0) return 0;
  if (la == 0) return -1;
  if (lb == 0) return 1;
  int n = la < lb ? la : lb;
  for (int i = 1; i <= n; ++i) {
    uint8_t x = a[i], y = b[i];
    if (fold) {
      x = fold_up(x);
      y = fold_up(y);
    }
    if (x != y) return x > y ? 1 : -1;
  }
  if (la == lb) return 0;
  return la > lb ? 1 : -1;
}
}  // namespace

int except_blanks_equals(const Text* a, const Text* b) { return blanks_equal(a, b, false); }
int cf_except_blanks_equals(const Text* a, const Text* b) { return blanks_equal(a, b, true); }

// Compares the last characters of the trimmed texts without regard to case. For "GAME.TXT " and
// ".txt" the trimmed end is 8 and the suffix length 4, so the comparison starts at position 8 - 4
// + 1 = 5. A blank suffix matches nothing.
int cf_except_blanks_equal_suffix(const Text* whole, const Text* suffix) {
  int sw, ew, ss, es;
  trim_bounds(whole, sw, ew);
  trim_bounds(suffix, ss, es);
  if (ew == 0 || es == 0) return 0;
  int nw = ew - sw + 1, ns = es - ss + 1;
  if (ns > nw) return 0;
  for (int i = 0; i < ns; ++i)
    if (fold_up(whole[ew - ns + 1 + i]) != fold_up(suffix[ss + i])) return 0;
  return -1;
}

int ASCIItxtcompare(const Text* a, const Text* b) { return ascii_compare(a, b, false); }
int ASCIIcfcompare(const Text* a, const Text* b) { return ascii_compare(a, b, true); }

// An empty text passes too, as the loop finds no character to reject.
int check_if_spaces(const Text* t) {
  for (int i = 1; i <= t[0]; ++i)
    if (t[i] != ' ') return 0;
  return -1;
}

int lookfor_textline(int p, uint8_t c) {
  if (!textline) return -1;
  int len = textline[0];
  if (p > len) return -1;
  if (p < 1) p = 1;
  for (int i = p; i <= len; ++i)
    if (textline[i] == c) return i;
  return -1;
}

// Gives the position just behind a word. Line feed, space, carriage return and backspace end it,
// but a tab does not. When none follows, the answer is one past the line: in "ab cd" from 4 it is
// 6. Unlike lookfor_textline(), a start past the end comes back unchanged instead of as -1.
int locatespace_intextline(int p) {
  if (!textline) return p;
  int len = textline[0];
  if (p > len) return p;
  for (int i = p < 1 ? 1 : p; i <= len; ++i) {
    uint8_t c = textline[i];
    if (c == 10 || c == 32 || c == 13 || c == 8) return i;
  }
  return len + 1;
}

// `buf` is plain bytes without a length byte, yet the answer is still 1-based: a match at buf[0]
// gives 1. An empty pattern is never found.
int findchar(const uint8_t* buf, int n, const Text* pattern) {
  int m = pattern[0];
  if (m == 0 || m > n) return -1;
  for (int i = 0; i + m <= n; ++i)
    if (std::memcmp(buf + i, pattern + 1, static_cast<size_t>(m)) == 0) return i + 1;
  return -1;
}

int rffg1(int n) {
  // Keeps the remainder below from dividing by zero. A positive n gives 1 to n.
  if (n == 0) return 1;
  return rand() % n + 1;
}

float min(float a, float b) { return a < b ? a : b; }
float max(float a, float b) { return a > b ? a : b; }

void rotate(uint8_t* p1, uint8_t* p2, uint8_t* p3, uint8_t* p4, uint8_t* p5, uint8_t* p6,
            uint8_t* p7, uint8_t* p8, uint8_t* p9) {
  uint8_t first = *p1;
  *p1 = *p2;
  *p2 = *p3;
  *p3 = *p4;
  *p5 = *p6;
  *p6 = *p7;
  *p7 = *p8;
  *p9 = first;
}

// The buffer needs 256 bytes for a full text and its closing zero. The result points into that
// buffer, and a zero byte inside the text ends the C string early.
const char* text_cstr(const Text* t, char* buf256) {
  std::memcpy(buf256, t + 1, t[0]);
  buf256[t[0]] = 0;
  return buf256;
}
