// The interpreter target performs each input on both roads of the
// performer and compares what they leave (tests/fuzz/observation.h), and
// that the fast road changes no file where the plain road changed none.
//
// The plain road runs in a twin: a process forked from this one, which
// then performs every input this one performs, in the same order and from
// the same state, but on the plain road, and answers each with what it
// left; this process then performs the input on the fast road, where the
// fuzzer sees its coverage. Both see the same clock
// (tests/fuzz/virtual_clock.h) and share the platform folder: where the
// plain road changed its files, they are put back before the fast road
// runs, which must then leave them as the plain road did. An input whose
// files cannot be put back is not compared, nor one that ran past the
// plain road's time; after either the twin is forked afresh. Anything else
// that differs is a finding.
#pragma once

#include <cstddef>
#include <cstdint>

namespace fuzz {

// One input's run as the target makes it: `perform` from fresh stacks to
// the run's end, `finish` the checks and the reset after it. Both are done
// alike in the twin and here.
struct InputRun {
  void (*perform)(const uint8_t* data, size_t size);
  void (*finish)();
};

// Performs the input on both roads; fails (a finding) when they differ.
void perform_on_both_roads(const InputRun& run, const uint8_t* data, size_t size);

}  // namespace fuzz
