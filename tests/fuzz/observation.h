// What one run of an input left that a program can see, taken so that two
// runs can be compared: what it printed on stdout, the stacks, and the
// arena chunk by chunk (every block's place, size and kind, and the bytes
// of the live ones, of a block larger than 64 KiB its first and last
// 4 KiB; the free slots of each size class in the order they are handed
// out).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace fuzz {

// What was printed: its length, a hash of all of it, and its first bytes.
struct Printed {
  uint64_t size = 0;
  uint64_t hash = 0xcbf29ce484222325u;
  std::string first;
};

struct Observation {
  Printed printed;
  // The stacks and the arena, fact by fact: what it is, which one (a slot,
  // an address, a chunk, a size class) and its value.
  struct Fact {
    uint32_t what;
    uint32_t index;
    uint64_t value;
  };
  std::vector<Fact> facts;
};

// Sends stdout into a Printed while it lives.
class PrintCapture {
 public:
  PrintCapture();
  ~PrintCapture();
  PrintCapture(const PrintCapture&) = delete;
  PrintCapture& operator=(const PrintCapture&) = delete;
  // Ends the capture (stdout is itself again) and gives what was printed.
  Printed finish();

 private:
  Printed printed_;
  FILE* saved_ = nullptr;
  FILE* stream_ = nullptr;
};

// The stacks and the arena as they are now, beside what was printed (into
// `o`, whose room is used again).
void observe(const Printed& printed, Observation& o);

// The observation as bytes, and back (false for bytes that are none).
void to_bytes(const Observation& o, std::string& bytes);
bool from_bytes(const std::string& bytes, Observation& o);

// An empty text when the two are alike; otherwise what differs first.
std::string difference(const Observation& plain, const Observation& fast);

}  // namespace fuzz
