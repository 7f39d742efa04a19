// What every fuzz target shares: a private platform folder, a silent
// console, the dictionary made once, fresh stacks for each input and the
// checks that hold after every input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Thrown where a run would end (the end of input, a fatal stop), so that the
// target goes on with the next input.
struct RunEnded {};

// Makes a private platform folder (its skeleton tree copied) and works in
// its KELDO/KELDOVAN, sends the console to /dev/null and reads keys from
// /dev/null, registers the words and resets as start-up does. Once.
void start_system();

// Empty stacks, no open definition or program file, the run going on.
void fresh_stacks();
// The reset after an input: the stacks emptied through the system's own
// reset, defined words forgotten. Aborts when a stack pointer left its
// bounds, when the reset did not free every text of the main stack, or when
// a block of the system itself was freed.
void end_input();

// The real path of a name in the working folder, and writing one.
std::string work_path(const std::string& name);
void write_work_file(const std::string& name, const uint8_t* data, size_t size);

// Stops the fuzzer with a message (a finding).
[[noreturn]] void fail(const char* what);

}  // namespace fuzz
