/*
 * Collects the word bindings that static objects register during static initialization and answers
 * lookups on them. Names lead to procedures, while data-only marks and forms are keyed by the
 * procedure pointer, so names bound to one procedure share them. Lookups add no entries.
 */
#include "core/word_registry.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace {
// Built on first call, so a binding object in another source file can register whatever order the
// files' statics are initialized in; the three tables below work alike.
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

std::unordered_map<WordProc, WordForm>& forms() {
  static std::unordered_map<WordProc, WordForm> m;
  return m;
}
}  // namespace

DataWordBinding::DataWordBinding(const char* name, WordProc proc) : WordBinding(name, proc) {
  data_only().insert(proc);
}

DataWordBinding::DataWordBinding(const char* name, WordProc proc, const SlotForm& form)
    : DataWordBinding(name, proc) {
  // The delegated constructor has already bound the name and marked proc; this creates an empty
  // WordForm if needed and sets one part, keeping the others.
  forms()[proc].slot = form;
}

DataWordBinding::DataWordBinding(const char* name, WordProc proc, Comparison comparison)
    : DataWordBinding(name, proc) {
  forms()[proc].comparison = comparison;
}

DataWordBinding::DataWordBinding(const char* name, WordProc proc, const CellForm& form)
    : DataWordBinding(name, proc) {
  forms()[proc].cell = form;
}

DataWordBinding::DataWordBinding(const char* name, WordProc proc, Arithmetic arithmetic)
    : DataWordBinding(name, proc) {
  forms()[proc].arithmetic = arithmetic;
}

DataWordBinding::DataWordBinding(const char* name, WordProc proc, DropsText)
    : DataWordBinding(name, proc) {
  forms()[proc].drops_text = true;
}

bool works_on_data_only(WordProc proc) { return data_only().count(proc) != 0; }

WordForm form_of(WordProc proc) {
  auto it = forms().find(proc);
  return it == forms().end() ? WordForm{} : it->second;
}

WordBinding::WordBinding(const char* name, WordProc proc) {
  // Binding a name again replaces its procedure, but the list gains a second entry.
  bindings()[name] = proc;
  names_in_order().emplace_back(name);
}

WordProc bound_procedure(const char* name) {
  auto it = bindings().find(name);
  return it == bindings().end() ? nullptr : it->second;
}

const std::vector<std::string>& bound_names() { return names_in_order(); }
