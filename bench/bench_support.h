// What the file benchmarks share: a stopwatch, a file's bytes, and the
// yardstick of a file reader, every number of a text parsed with strtod.
#pragma once

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace bench {

inline double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline std::string file_text(const char* name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Parses every number of the text with strtod: the seconds it took, the
// count and the sum of the numbers.
inline double strtod_all(const std::string& text, long* count, double* sum) {
  const auto t0 = std::chrono::steady_clock::now();
  *sum = 0;
  *count = 0;
  for (const char* p = text.c_str(); *p;) {
    char* end;
    const double v = std::strtod(p, &end);
    if (end == p) {
      p++;
      continue;
    }
    *sum += v;
    ++*count;
    p = end;
  }
  return seconds_since(t0);
}

}  // namespace bench
