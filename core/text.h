// Texts and number texts. A Text is a length-prefixed byte string: byte 0
// holds the length (0..255, unsigned), the characters follow in bytes
// 1..length with no terminator; positions are 1-based. Builders that append
// or insert stop at 250 characters and never write past their destination.
//
// Number texts are read by two rules: the integer rule of `tolongint`
// (optional sign, decimal digits up to the first non-digit, 32-bit
// wrap-around) and the rich rule of `leanrichenlightened`; they are written
// as "%d" by `totext` and as "%.*g" with 12 digits by `richtotext`.
#pragma once

#include <cstdint>

using Text = uint8_t;

constexpr int BUILD_LIMIT = 250;

inline int tlen(const Text* t) { return t[0]; }

// Conversions
inline int32_t tolongint(const Text* t) {
  if (t[0] == 1) {
    // One character: a digit, or no number (a sign alone reads as 0).
    const uint32_t d = static_cast<uint32_t>(t[1]) - '0';
    return d <= 9 ? static_cast<int32_t>(d) : 0;
  }
  const uint8_t* p = t + 1;
  const uint8_t* const end = p + t[0];
  if (p == end) return 0;
  const bool neg = *p == '-';
  if (neg || *p == '+') ++p;
  uint32_t v = 0;
  for (; p < end; ++p) {
    const uint32_t d = static_cast<uint32_t>(*p) - '0';
    if (d > 9) break;
    v = v * 10u + d;
  }
  return static_cast<int32_t>(neg ? 0u - v : v);
}
void totext(int32_t n, Text* dst);
namespace text_detail {
// "00" "01" .. "99": two digits at a time.
inline constexpr char DIGIT_PAIRS[201] =
    "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546"
    "474849"
    "5051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596"
    "979899";
}  // namespace text_detail
// The length of n's "%d" form: the number of digits from the bit length
// (floor(log10) is near bits * 1233 / 4096), one more when the number
// reaches the next power of ten, and the sign.
inline int int_length(int32_t n) {
  static constexpr uint32_t POW10[10] = {1,      10,      100,      1000,      10000,
                                         100000, 1000000, 10000000, 100000000, 1000000000};
  if (n >= 0) {
    const uint32_t v = static_cast<uint32_t>(n) | 1u;
    const int t = ((32 - __builtin_clz(v)) * 1233) >> 12;
    return t + (v >= POW10[t]);
  }
  const uint32_t v = 0u - static_cast<uint32_t>(n);
  const int t = ((32 - __builtin_clz(v)) * 1233) >> 12;
  return 1 + t + (v >= POW10[t]);
}
// Writes n's "%d" form, int_length(n) characters, into out: from its end,
// two digits at a time, straight where they belong.
inline void write_int(int32_t n, char* out, int len) {
  uint32_t v = n < 0 ? 0u - static_cast<uint32_t>(n) : static_cast<uint32_t>(n);
  char* e = out + len;
  while (v >= 100u) {
    const uint32_t q = v / 100u;
    const uint32_t r = v - q * 100u;
    e -= 2;
    e[0] = text_detail::DIGIT_PAIRS[2 * r];
    e[1] = text_detail::DIGIT_PAIRS[2 * r + 1];
    v = q;
  }
  if (v >= 10u) {
    e[-2] = text_detail::DIGIT_PAIRS[2 * v];
    e[-1] = text_detail::DIGIT_PAIRS[2 * v + 1];
  } else {
    e[-1] = static_cast<char>('0' + v);
  }
  if (n < 0) out[0] = '-';
}
// Writes n in the "%d" form into out (room for 11 characters, no
// terminator) and returns its length.
inline int int_digits(int32_t n, char* out) {
  const int len = int_length(n);
  write_int(n, out, len);
  return len;
}
int richtotext(double x, Text* dst);
double leanrichenlightened(const Text* t);

// Copying and building
void inittext(Text* dst, const char* s);
void copyover(const Text* src, Text* dst);
void strtolowercase(const Text* src, Text* dst);
void to_uppercase(Text* t);
// Appends behind the destination's end within position 250 and leaves the
// length byte as it was. `capacity` is the size of the destination buffer;
// nothing is written at or beyond it.
void extendtext(Text* dst, const Text* src, int capacity = 256);
void extendtext2(Text* dst, const char* s, int capacity = 256);
void preceedwithchar(uint8_t c, Text* t);
void deletech(Text* t, int p);
void printtext(Text* t, int start, int count);
void printtext2(const Text* src, int start, int count, Text* dst);

// Comparisons and tests
int texts_equal(const Text* a, const Text* b);
int is_that(const Text* t, const char* s);
int except_blanks_equals(const Text* a, const Text* b);
int cf_except_blanks_equals(const Text* a, const Text* b);
int cf_except_blanks_equal_suffix(const Text* whole, const Text* suffix);
int ASCIItxtcompare(const Text* a, const Text* b);
int ASCIIcfcompare(const Text* a, const Text* b);
int check_if_spaces(const Text* t);

// Searches in the scanner's current line `textline`.
int lookfor_textline(int p, uint8_t c);
int locatespace_intextline(int p);
int findchar(const uint8_t* buf, int n, const Text* pattern);

// Small helpers
int rffg1(int n);
float min(float a, float b);
float max(float a, float b);
void rotate(uint8_t* p1, uint8_t* p2, uint8_t* p3, uint8_t* p4, uint8_t* p5, uint8_t* p6,
            uint8_t* p7, uint8_t* p8, uint8_t* p9);

// A NUL-terminated copy of a text's characters (into a 256-byte buffer).
const char* text_cstr(const Text* t, char* buf256);
