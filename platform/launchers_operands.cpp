// The operands of the launchers and the player words (see launchers.h).
#include <algorithm>

#include "core/stacks.h"
#include "core/text.h"
#include "platform/launchers.h"

namespace {
// Longest operand in characters; a text of 300 is cut to its first 250.
constexpr int kOperandLimit = 250;
}  // namespace

// Fills from the back because the top text is the last operand: with A, B, C pushed and k = 2, out
// is {B, C}. With too few texts it returns false, out empty and the stack untouched.
bool pop_operands(int k, std::vector<std::string>& out) {
  out.clear();
  if (morenow < k) return false;
  out.resize(static_cast<size_t>(k));
  for (int i = k - 1; i >= 0; --i) {
    const Text* t = top();
    const int n = std::min(tlen(t), kOperandLimit);
    // Copied before pop_text, while t still refers to the top text.
    out[static_cast<size_t>(i)].assign(reinterpret_cast<const char*>(t + 1),
                                       static_cast<size_t>(n));
    pop_text();
  }
  return true;
}

std::vector<std::string> split_at_blanks(const std::string& line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
    // Trailing blanks leave j equal to i, so no empty word is added.
    if (j > i) words.push_back(line.substr(i, j - i));
    i = j;
  }
  return words;
}

int run_words(const std::string& line, const std::string& out_file, host::Missing missing) {
  return host::run_vector(split_at_blanks(line), out_file, missing);
}
