#include "core/word_registry.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace {
std::unordered_map<std::string, WordProc>& bindings() {
  static std::unordered_map<std::string, WordProc> m;
  return m;
}

std::vector<std::string>& names_in_order() {
  static std::vector<std::string> v;
  return v;
}

std::unordered_set<WordProc>& data_only() {
  static std::unordered_set<WordProc> s;
  return s;
}

std::unordered_map<WordProc, Comparison>& comparisons() {
  static std::unordered_map<WordProc, Comparison> m;
  return m;
}

std::unordered_map<WordProc, SlotForm>& slot_forms() {
  static std::unordered_map<WordProc, SlotForm> m;
  return m;
}
}  // namespace

DataWordBinding::DataWordBinding(const char* name, WordProc proc) : WordBinding(name, proc) {
  data_only().insert(proc);
}

DataWordBinding::DataWordBinding(const char* name, WordProc proc, const SlotForm& form)
    : DataWordBinding(name, proc) {
  slot_forms()[proc] = form;
}

DataWordBinding::DataWordBinding(const char* name, WordProc proc, Comparison comparison)
    : DataWordBinding(name, proc) {
  comparisons()[proc] = comparison;
}

bool works_on_data_only(WordProc proc) { return data_only().count(proc) != 0; }

SlotForm slot_form_of(WordProc proc) {
  auto it = slot_forms().find(proc);
  return it == slot_forms().end() ? SlotForm{} : it->second;
}

WordBinding::WordBinding(const char* name, WordProc proc) {
  bindings()[name] = proc;
  names_in_order().emplace_back(name);
}

WordProc bound_procedure(const char* name) {
  auto it = bindings().find(name);
  return it == bindings().end() ? nullptr : it->second;
}

const std::vector<std::string>& bound_names() { return names_in_order(); }

Comparison comparison_of(WordProc proc) {
  auto it = comparisons().find(proc);
  return it == comparisons().end() ? Comparison::none : it->second;
}
