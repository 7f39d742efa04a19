/*
 * Seeds rand() and lrand48() from the caller's value unless the environment supplies a number.
 */
#include "host/dos_random.h"

#include <cstdlib>

namespace host {
namespace {
bool fixed_seed(unsigned long& out) {
  const char* s = std::getenv("TARNEL88_SEED");
  if (!s || !*s) return false;
  char* end = nullptr;
  out = std::strtoul(s, &end, 10);
  // Text left over, as in "12x", rejects the setting, so the clock seed applies.
  return end && *end == 0;
}
}  // namespace

void seed_rand(unsigned clock_seed) {
  unsigned long v;
  std::srand(fixed_seed(v) ? static_cast<unsigned>(v) : clock_seed);
}

void seed_rand48(long clock_seed) {
  unsigned long v;
  srand48(fixed_seed(v) ? static_cast<long>(v) : clock_seed);
}
}  // namespace host
