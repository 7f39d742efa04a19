#include "tests/fuzz/observation.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/address_space.h"
#include "core/stacks.h"

namespace fuzz {
namespace {

constexpr size_t kPrintedKept = 4096;
// A block up to this size is hashed whole; of a larger one (the arrays and
// raw blocks that programs leave behind, up to hundreds of megabytes in
// all) the first and last bytes only.
constexpr uint32_t kWholeBlock = 1u << 16;
constexpr uint32_t kBlockEnds = 4096;

// What a fact is about, with its name for the report.
enum What : uint32_t {
  main_depth,
  main_slot,  // a text's address
  main_text,  // the bytes of the text's block
  integer_depth,
  integer_cell,
  integer_above,  // the cells above the top, as one hash
  variable_depth,
  variable_cell,
  variable_above,
  rich_depth,
  rich_cell,
  rich_above,
  return_depth,
  return_cell,
  operation_depth,
  operation_cell,
  operation_above,
  live_blocks,
  chunk,          // a slab chunk's size class and slots
  chunk_records,  // the records of its slots, or a large block's size and kind
  chunk_bytes,    // the bytes of its live blocks
  large_run,      // a run of chunks for one large block, live or free: its length
  free_count,     // the free slots of a size class
  free_order,     // their addresses in the order they are handed out
};
constexpr const char* kWhatNames[] = {"main stack depth",
                                      "main stack slot",
                                      "main stack text",
                                      "integer stack pointer",
                                      "integer stack cell",
                                      "integer stack above its top",
                                      "variable stack pointer",
                                      "variable stack cell",
                                      "variable stack above its top",
                                      "rich stack pointer",
                                      "rich stack cell",
                                      "rich stack above its top",
                                      "return stack pointer",
                                      "return stack cell",
                                      "operation stack pointer",
                                      "operation stack cell",
                                      "operation stack above its top",
                                      "live blocks",
                                      "chunk",
                                      "chunk's block records",
                                      "chunk's live bytes",
                                      "large run",
                                      "free slots",
                                      "free slots' order"};
static_assert(sizeof(kWhatNames) / sizeof(kWhatNames[0]) == free_order + 1);

// Eight bytes a step: the arena's live bytes are hashed twice an input. It
// reads only bytes of live blocks and of the stacks.
__attribute__((no_sanitize("address"))) uint64_t hash_more(uint64_t h, const void* data, size_t n) {
  const auto* p = static_cast<const uint8_t*>(data);
  h ^= n;
  for (; n >= 8; n -= 8, p += 8) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    h = (h ^ w) * 0xff51afd7ed558ccdu;
    h ^= h >> 32;
  }
  for (; n > 0; --n, ++p) h = (h ^ *p) * 0x100000001b3u;
  return h;
}
uint64_t hash_bytes(const void* data, size_t n) { return hash_more(0x9e3779b97f4a7c15u, data, n); }

// A block's bytes: of a large one, its first and last bytes only.
uint64_t hash_block(uint64_t h, const mem::Block& b) {
  const uint8_t* bytes = mem::raw(b.start);
  if (b.size <= kWholeBlock) return hash_more(h, bytes, b.size);
  return hash_more(hash_more(h, bytes, kBlockEnds), bytes + b.size - kBlockEnds, kBlockEnds);
}

ssize_t take_printed(void* cookie, const char* buf, size_t n) {
  auto& p = *static_cast<Printed*>(cookie);
  if (p.first.size() < kPrintedKept)
    p.first.append(buf, std::min(n, kPrintedKept - p.first.size()));
  p.size += n;
  for (size_t i = 0; i < n; ++i) p.hash = (p.hash ^ static_cast<uint8_t>(buf[i])) * 0x100000001b3u;
  return static_cast<ssize_t>(n);
}

struct Facts {
  std::vector<Observation::Fact>& out;
  void add(What what, uint64_t index, uint64_t value) {
    out.push_back({what, static_cast<uint32_t>(index), value});
  }
  // A stack's pointer, its cells up to it, and the rest as one hash.
  template <typename T>
  void stack(What depth, int ptr, const T* cells, int slots, bool above = true) {
    add(depth, 0, static_cast<uint64_t>(static_cast<int64_t>(ptr)));
    const int top = std::clamp(ptr, 0, slots - 1);
    for (int i = 0; i <= top; ++i) {
      uint64_t v = 0;
      std::memcpy(&v, &cells[i], sizeof(T));
      add(static_cast<What>(depth + 1), static_cast<uint64_t>(i), v);
    }
    if (above)
      add(static_cast<What>(depth + 2), static_cast<uint64_t>(top + 1),
          hash_bytes(cells + top + 1, sizeof(T) * static_cast<size_t>(slots - 1 - top)));
  }
};

// Chunk by chunk: a slab chunk's size class and slots, the records of its
// slots (place, size, kind) and the bytes of its live blocks; a run of
// chunks for one large block, its record and bytes.
void observe_arena(Facts& f) {
  using namespace mem::detail;
  f.add(live_blocks, 0, g_live);
  for (uint32_t c = 0; c < NUM_CHUNKS; ++c) {
    const Chunk& ch = g_chunks[c];
    if (ch.cls1) {
      f.add(chunk, c, static_cast<uint64_t>(ch.cls1) << 32 | ch.nslots);
      f.add(chunk_records, c, hash_bytes(ch.slots, sizeof(mem::Block) * ch.nslots));
      uint64_t h = 0;
      for (uint32_t s = 0; s < ch.nslots; ++s)
        if (ch.slots[s].kind) h = hash_block(h, ch.slots[s]);
      f.add(chunk_bytes, c, h);
    } else if (ch.large_first == c + 1) {
      uint32_t end = c + 1;
      while (end < NUM_CHUNKS && g_chunks[end].large_first == c + 1) ++end;
      const mem::Block& b = ch.slots[0];
      f.add(large_run, c, end - c);
      f.add(chunk_records, c, static_cast<uint64_t>(b.size) << 32 | b.kind);
      if (b.kind) f.add(chunk_bytes, c, hash_block(0, b));
    }
  }
  for (uint32_t k = 0; k < NUM_CLASSES; ++k) {
    f.add(free_count, k, g_free[k].count);
    f.add(free_order, k, hash_bytes(g_free[k].addrs, sizeof(uint32_t) * g_free[k].count));
  }
}

std::string show(const std::string& s, size_t at) {
  const size_t from = at > 40 ? at - 40 : 0;
  std::string out;
  for (char ch : s.substr(from, 80)) {
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 32 && c < 127) {
      out += ch;
    } else {
      char esc[8];
      std::snprintf(esc, sizeof esc, "\\x%02x", c);
      out += esc;
    }
  }
  return out;
}

}  // namespace

PrintCapture::PrintCapture() {
  std::fflush(stdout);
  saved_ = stdout;
  stream_ =
      fopencookie(&printed_, "w", cookie_io_functions_t{nullptr, take_printed, nullptr, nullptr});
  if (stream_) stdout = stream_;
}

PrintCapture::~PrintCapture() { finish(); }

Printed PrintCapture::finish() {
  if (stream_) {
    std::fflush(stream_);
    stdout = saved_;
    std::fclose(stream_);
    stream_ = nullptr;
  }
  return printed_;
}

void observe(const Printed& printed, Observation& o) {
  o.printed = printed;
  o.facts.clear();
  Facts f{o.facts};
  f.add(main_depth, 0, static_cast<uint64_t>(static_cast<int64_t>(morenow)));
  for (int i = 1; i <= std::min(morenow, STRSTK_SLOTS - 1); ++i) {
    f.add(main_slot, static_cast<uint64_t>(i), strstk[i]);
    const mem::Block* b = mem::find(strstk[i]);
    f.add(main_text, static_cast<uint64_t>(i), b ? hash_bytes(mem::raw(b->start), b->size) : 0);
  }
  f.stack(integer_depth, simplestkptr, simplestk, SIMPLESTK_SLOTS);
  f.stack(variable_depth, varstkptr, varstk, VARSTK_SLOTS);
  f.stack(rich_depth, richstkptr, richstk, RICHSTK_SLOTS);
  // Above its top the return stack holds what no word reads: the fast road
  // does not write the return cells that nothing reads.
  f.stack(return_depth, returnstackptr, returnstack, RETURNSTACK_SLOTS, false);
  f.stack(operation_depth, anastkptr, anastk, ANASTK_SLOTS);
  observe_arena(f);
}

void to_bytes(const Observation& o, std::string& out) {
  out.clear();
  auto put = [&](const void* p, size_t n) { out.append(static_cast<const char*>(p), n); };
  const uint64_t kept = o.printed.first.size(), facts = o.facts.size();
  put(&o.printed.size, 8);
  put(&o.printed.hash, 8);
  put(&kept, 8);
  put(o.printed.first.data(), kept);
  put(&facts, 8);
  put(o.facts.data(), facts * sizeof(Observation::Fact));
}

bool from_bytes(const std::string& bytes, Observation& o) {
  size_t at = 0;
  auto get = [&](void* p, size_t n) {
    if (bytes.size() - at < n) return false;
    std::memcpy(p, bytes.data() + at, n);
    at += n;
    return true;
  };
  uint64_t kept = 0, facts = 0;
  if (!get(&o.printed.size, 8) || !get(&o.printed.hash, 8) || !get(&kept, 8) ||
      kept > kPrintedKept || bytes.size() - at < kept)
    return false;
  o.printed.first.assign(bytes, at, kept);
  at += kept;
  if (!get(&facts, 8) || (bytes.size() - at) != facts * sizeof(Observation::Fact)) return false;
  o.facts.resize(facts);
  return get(o.facts.data(), facts * sizeof(Observation::Fact));
}

std::string difference(const Observation& plain, const Observation& fast) {
  char line[256];
  const Printed &p = plain.printed, &q = fast.printed;
  if (p.size != q.size || p.hash != q.hash) {
    size_t at = 0;
    while (at < p.first.size() && at < q.first.size() && p.first[at] == q.first[at]) ++at;
    std::snprintf(line, sizeof line, "printed %llu bytes on the plain road, %llu on the fast road",
                  static_cast<unsigned long long>(p.size), static_cast<unsigned long long>(q.size));
    return std::string(line) + "; from byte " + std::to_string(at) +
           ":\n  plain: " + show(p.first, at) + "\n  fast:  " + show(q.first, at);
  }
  const size_t n = std::min(plain.facts.size(), fast.facts.size());
  for (size_t i = 0; i < n; ++i) {
    const Observation::Fact &a = plain.facts[i], &b = fast.facts[i];
    if (a.what == b.what && a.index == b.index && a.value == b.value) continue;
    std::snprintf(line, sizeof line,
                  "%s %u (0x%x): 0x%llx on the plain road; %s %u: 0x%llx on the fast road",
                  kWhatNames[a.what % (free_order + 1)], a.index, a.index,
                  static_cast<unsigned long long>(a.value), kWhatNames[b.what % (free_order + 1)],
                  b.index, static_cast<unsigned long long>(b.value));
    return line;
  }
  if (plain.facts.size() != fast.facts.size())
    return "the arena holds " + std::to_string(plain.facts.size()) + " facts on the plain road, " +
           std::to_string(fast.facts.size()) + " on the fast road";
  return "";
}

}  // namespace fuzz
