// The number readers on random texts: the integer rule, the rich rule and
// the scanner's test for a number word. What a reader reads and the system
// then writes reads back to the same value (integers) or to the same written
// text (rich numbers).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/scanner.h"
#include "core/text.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Text t[257];
  size_t n = size > 255 ? 255 : size;
  t[0] = static_cast<uint8_t>(n);
  std::memcpy(t + 1, data, n);
  t[n + 1] = 0;

  (void)is_number_form(t);

  const int32_t i = tolongint(t);
  Text written[257];
  totext(i, written);
  if (tolongint(written) != i) fuzz::fail("an integer does not read back as itself");

  // The rich rule divides by a power of ten, which overflows for exponents
  // beyond 308: denormal numbers read as 0, as they always have. The round
  // trip is checked where the rule is exact to twelve digits.
  const double d = leanrichenlightened(t);
  const double size_of_d = std::fabs(d);
  if (d == 0 || (size_of_d > 1e-300 && size_of_d < 1e300)) {
    Text rich[257];
    richtotext(d, rich);
    const double again = leanrichenlightened(rich);
    Text rich2[257];
    richtotext(again, rich2);
    if (rich[0] != rich2[0] || std::memcmp(rich + 1, rich2 + 1, rich[0]) != 0) {
      std::fprintf(stderr, "%.17g writes %.*s, which reads as %.17g\n", d, rich[0],
                   reinterpret_cast<const char*>(rich + 1), again);
      fuzz::fail("a written rich number does not read back to the same text");
    }
  }
  return 0;
}
