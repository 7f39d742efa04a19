// The random generators: rand() (seeded from the clock by the system's own
// srand(time(NULL))) and lrand48 (seeded from gettimeofday). The setting
// TARNEL88_SEED fixes both seeds, so that tests see the same numbers.
#pragma once

namespace host {
// srand with the clock's seed, unless TARNEL88_SEED gives one.
void seed_rand(unsigned clock_seed);
// srand48 likewise.
void seed_rand48(long clock_seed);
}  // namespace host
