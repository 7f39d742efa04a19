/*
 * Writes a double as text in a buffer whose cell 0 holds the length and whose characters start at
 * cell 1, then shortens that text in place.
 */
#include "words/numbers/rich_format.h"

#include <cstring>

void longleggedyoung(Text* t) {
  int len = t[0];
  if (len == 0) return;

  if (t[1] == ' ') {
    int first = 1;
    while (first <= len && t[first] == ' ') ++first;
    if (first > len) return;  // blanks only
    const int kept = len - first + 1;
    std::memmove(t + 1, t + first, static_cast<size_t>(kept));
    len = kept;
  }

  bool point = false;
  bool exponent = false;
  for (int i = 1; i <= len; ++i) {
    if (t[i] == '.') point = true;
    if (t[i] == 'e' || t[i] == 'E') exponent = true;
  }
  // An exponent bars trimming, since 1.5e+10 would lose its last 0; 2.500 becomes 2.5 and 3.000
  // stops at 3.0.
  if (point && !exponent)
    while (len >= 2 && t[len] == '0' && t[len - 1] != '.') --len;

  if (len >= 2 && t[len - 1] == '.' && t[len] == '0') {
    if (len == 2) {
      t[1] = '0';
      len = 1;
    } else {
      len -= 2;
    }
  }
  t[0] = static_cast<uint8_t>(len);
}

int rich_print_text(double x, Text* dst) {
  richtotext(x, dst);
  longleggedyoung(dst);
  return dst[0];
}
