// Built-in word procedures are bound to their names here. Each word module
// binds its procedures with a static object:
//
//     static const WordBinding bind_add("add", RIDEREVURadd);
//
// The dictionary registers the 838 built-in names in their fixed order at
// start-up and takes each name's procedure from these bindings; an alias
// takes the procedure of the first word of its group, so only that word is
// bound. A name that nothing binds yet gets the placeholder procedure, which
// says so.
#pragma once

#include <string>
#include <vector>

#include "core/word_forms.h"

using WordProc = void (*)();

struct WordBinding {
  WordBinding(const char* name, WordProc proc);
};

// The binding of a word that works on the data stacks and texts alone: it
// never reads or writes the return stack or performingaddress and performs
// no other word (its only road out is the reset of an error). The performer
// calls such a word without pushing and popping its return cell.
// A slot read or step, an integer comparison or computation on number
// texts, a cell copy, exchange, sum or drop and the drop of a text also give
// their form, which the performer performs itself (the
// word's procedure performs the same form).
struct DataWordBinding : WordBinding {
  DataWordBinding(const char* name, WordProc proc);
  DataWordBinding(const char* name, WordProc proc, const SlotForm& form);
  DataWordBinding(const char* name, WordProc proc, Comparison comparison);
  DataWordBinding(const char* name, WordProc proc, const CellForm& form);
  DataWordBinding(const char* name, WordProc proc, Arithmetic arithmetic);
  // `rm`: the performer drops and frees the top text itself.
  struct DropsText {};
  DataWordBinding(const char* name, WordProc proc, DropsText);
};

// True when proc was bound by a DataWordBinding.
bool works_on_data_only(WordProc proc);
// The form proc was bound with (none of its parts set for every other).
WordForm form_of(WordProc proc);

// The procedure bound to a name, or nullptr.
WordProc bound_procedure(const char* name);

// Every name as it was bound, in the order of binding, a name bound twice
// listed twice: what the registration test checks against the table.
const std::vector<std::string>& bound_names();
