#include "core/word_registry.h"

#include <string>
#include <unordered_map>

namespace {
std::unordered_map<std::string, WordProc>& bindings() {
  static std::unordered_map<std::string, WordProc> m;
  return m;
}

std::vector<std::string>& names_in_order() {
  static std::vector<std::string> v;
  return v;
}
}  // namespace

WordBinding::WordBinding(const char* name, WordProc proc) {
  bindings()[name] = proc;
  names_in_order().emplace_back(name);
}

WordProc bound_procedure(const char* name) {
  auto it = bindings().find(name);
  return it == bindings().end() ? nullptr : it->second;
}

const std::vector<std::string>& bound_names() { return names_in_order(); }
