#include "core/word_registry.h"

#include <string>
#include <unordered_map>

namespace {
std::unordered_map<std::string, WordProc>& bindings() {
  static std::unordered_map<std::string, WordProc> m;
  return m;
}
}  // namespace

WordBinding::WordBinding(const char* name, WordProc proc) { bindings()[name] = proc; }

WordProc bound_procedure(const char* name) {
  auto it = bindings().find(name);
  return it == bindings().end() ? nullptr : it->second;
}
