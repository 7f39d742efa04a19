/*
 * Works on length-prefixed texts: byte 0 holds the length and characters run from 1, so positions
 * returned are 1-based.
 */
#include "words/texts/text_rules.h"

namespace textwords {

int32_t hex_value(const Text* t) {
  const int L = t[0];
  int from = 1;
  bool negative = false;
  if (L >= 1 && t[1] == '-') {
    negative = true;
    from = 2;
  }
  uint32_t sum = 0;
  uint32_t weight = 1;
  for (int i = L; i >= from; --i) {
    const uint8_t c = t[i];
    const int sc = static_cast<int8_t>(c);
    int32_t digit;
    // Lower case goes first: 'f' (102) gives 15 here but would give 47 in the next branch.
    if (c >= 'a' && c <= 'z')
      digit = c - 87;
    else if (sc > 64)
      digit = sc - 55;
    else
      digit = sc - 48;
    sum += static_cast<uint32_t>(digit) * weight;
    weight *= 16u;
  }
  if (negative) sum = 0u - sum;
  return static_cast<int32_t>(sum);
}

int suffix_cut_length(const Text* t) {
  int e = t[0];
  while (e > 0 && t[e] == ' ') --e;
  if (e == 0) return t[0];
  // For "a.txt" e is 5 and low 2, so 1 is returned; "a.jpeg" stays whole.
  const int low = e - 3 < 1 ? 1 : e - 3;
  for (int p = e; p >= low; --p)
    if (t[p] == '.') return p - 1;
  return e;
}

int finlfromstartpos(const Text* f, const Text* t, int32_t s) {
  const int F = f[0], L = t[0];
  if (F == 0 || L == 0 || F > L || s > L - F + 1) return 0;
  for (int p = s < 1 ? 1 : s; p <= L - F + 1; ++p) {
    int k = 0;
    while (k < F && t[p + k] == f[1 + k]) ++k;
    if (k == F) return p;
  }
  return 0;
}

bool piece_bounds(int L, int32_t pos, int32_t count, int& first, int& n) {
  // 64 bits keep c + p - 1 from overflowing when pos is near the int32_t minimum.
  int64_t c = count < 0 ? 0 : count;
  int64_t p = pos;
  if (c > BUILD_LIMIT) c = BUILD_LIMIT;
  if (p > L) p = L;
  // With L 5 and count 10, pos 4 cuts c to 2, but pos -2 makes it 8, which the next test refuses.
  if (L < c + p - 1) c = L - p + 1;
  if (L - c < 0) return false;
  first = p < 1 ? 1 : static_cast<int>(p);
  n = static_cast<int>(c);
  return true;
}

}  // namespace textwords
