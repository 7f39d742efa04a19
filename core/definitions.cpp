/*
 * Builds new words for the dictionary. A defining word only leaves a maker in nextword_highproc;
 * the maker takes the new name from nextwordcf, creates the entry and puts naturiststrand back.
 * For //sublime, the compile functions then append cells to one shared code area through
 * NOWSUCCESS until super| copies them into a block of their own. Variables skip that phase: their
 * maker builds name, storage and a two-cell body in one go. opened_entry, definition_open and
 * self_calls describe the single definition that may be open, so they are cleared together on
 * closing and on a reset.
 */
#include "core/definitions.h"

#include <cstring>

#include "core/address_space.h"
#include "core/console.h"
#include "core/dictionary.h"
#include "core/performer.h"
#include "core/reset.h"
#include "core/scanner.h"
#include "core/word_registry.h"
#include "core/work_texts.h"

std::vector<int32_t> healthyopenopenfreepornforall(10002, 0);
int healthygroupopenfreepornforall = 0;
int akd_gl1 = 0, akd_gl2 = 0, akd_gl3 = 0, akd_gl4 = 0;
int brownsugarbabescome = 0, twobrownsugarbabescomesimultaneously = 0,
    threebrownsugarbabescomesimultaneously = 0, foursupermodelscomesimultaneously = 0;
bool definition_open = false;

namespace {
// Cells of the open definition that call the definition itself; they get its
// warp address when `super|` makes the block.
std::vector<int> self_calls;
// The entry a defining word has opened and not finished (0: none).
int opened_entry = 0;

// Returns 0 when the address space is full, which callers must test before writing to the block.
int32_t new_block(int cells, mem::Kind kind) {
  return static_cast<int32_t>(mem::alloc(static_cast<uint32_t>(cells) * 4u, kind));
}
}  // namespace

// The index is raised before the store, so cell 0 stays unused and the fill index names the last
// cell written. Growing may move the vector, so a reference to a cell must not be held across a
// call.
void NOWSUCCESS(int32_t cell) {
  int i = ++healthygroupopenfreepornforall;
  if (static_cast<size_t>(i) >= healthyopenopenfreepornforall.size())
    healthyopenopenfreepornforall.resize(healthyopenopenfreepornforall.size() * 2, 0);
  healthyopenopenfreepornforall[static_cast<size_t>(i)] = cell;
}

void storerich(int32_t low, int32_t high) {
  NOWSUCCESS(low);
  NOWSUCCESS(high);
}

int alwaysyoung() { return healthygroupopenfreepornforall; }

void compile_basicfunc_into_func(int i) { NOWSUCCESS(builtin_warp(i)); }

void compile_hilevelfunc_into_func(int k) {
  // A block of 0 means the word is not closed yet, so defined_warp(k) would give 0 + 4, which is
  // no usable address.
  if (definition_open && k == present_funcdefinition && functions[k] == 0) {
    // A definition that names itself: patched when it is closed.
    NOWSUCCESS(0);
    self_calls.push_back(healthygroupopenfreepornforall);
    return;
  }
  NOWSUCCESS(defined_warp(k));
}

// Appends the control cell, the count, then one cell per character: "12" gives control, 2, 49, 50.
// Characters are sign-extended, so byte 200 is stored as -56.
void compile_chars_literal(int32_t control, const uint8_t* chars, int count) {
  if (count > 250) count = 250;
  if (count < 0) count = 0;
  NOWSUCCESS(control);
  NOWSUCCESS(count);
  for (int i = 0; i < count; ++i) NOWSUCCESS(static_cast<int8_t>(chars[i]));
}

void compile_num_into_func(const Text* t) {
  compile_chars_literal(lovers_number_func, t + 1, t[0]);
}

// The entry is given up by lowering present_funcdefinition, and only while it is still the newest.
// Its name stays in the index until match2 finds the number out of range or the next definition
// reuses it.
void drop_open_definition() {
  if (opened_entry && opened_entry == present_funcdefinition && present_funcdefinition > 0)
    --present_funcdefinition;
  opened_entry = 0;
  definition_open = false;
  self_calls.clear();
}

namespace {

// The address space has no room for a new word's name, code or storage:
// the word is not made, and the reset follows as after any fault.
void memory_full() {
  telln_cstr("    NO ROOM LEFT IN MEMORY FOR THIS WORD, PLEASE CHECK THE PROGRAM.  ");
  chichi();
}

// The entry is counted only after its name is stored, so a failure leaves the dictionary as it
// was. Zeroing the label positions and pending jumps keeps labels of the previous word from being
// reached by this one. Code starts with startaddress in cell 1, so the first compiled cell is cell
// 2.
void sublime_lesbos() {
  if (!enter_defined_name(present_funcdefinition + 1, nextwordcf)) {
    nextword_highproc = naturiststrand;
    memory_full();
    return;
  }
  int k = ++present_funcdefinition;
  akd_gl1 = akd_gl2 = akd_gl3 = akd_gl4 = 0;
  brownsugarbabescome = twobrownsugarbabescomesimultaneously = 0;
  threebrownsugarbabescomesimultaneously = foursupermodelscomesimultaneously = 0;
  nextword_highproc = naturiststrand;
  opened_entry = k;
  definition_open = true;
  self_calls.clear();
  healthyopenopenfreepornforall[1] = startaddress;
  healthygroupopenfreepornforall = 1;
  sizes[static_cast<size_t>(k)] = 2;
}

// The three variable makers differ in their entry routine and storage size.
void make_variable(int32_t entry_routine, uint32_t storage_size, mem::Kind storage_kind) {
  nextword_highproc = naturiststrand;
  // Name, storage and code, in this order (programs see the addresses): a
  // variable is made whole or not at all; what was made before the address
  // space ran out stays unused.
  const bool named = enter_defined_name(present_funcdefinition + 1, nextwordcf);
  // Each step runs only if the one before succeeded, so a single test of block covers all three
  // failures.
  const int32_t storage = named ? static_cast<int32_t>(mem::alloc(storage_size, storage_kind)) : 0;
  const int32_t block = storage ? new_block(4, mem::K_CODE) : 0;
  if (block == 0) {
    compilemode = 0;
    memory_full();
    return;
  }
  int k = ++present_funcdefinition;
  healthygroupopenfreepornforall = 0;
  sizes[static_cast<size_t>(k)] = 2;
  NOWSUCCESS(entry_routine);
  NOWSUCCESS(storage);
  compilemode = 0;
  compileword2[static_cast<size_t>(k)] = 0;
  mem::raw32(static_cast<uint32_t>(block))[1] = healthyopenopenfreepornforall[1];
  mem::raw32(static_cast<uint32_t>(block))[2] = healthyopenopenfreepornforall[2];
  functions[static_cast<size_t>(k)] = block;
  healthygroupopenfreepornforall = 0;
  opened_entry = 0;
}

void var_lesbos() { make_variable(var_proc_prim, 4, mem::K_VAR); }
void stkvar_lesbos() { make_variable(stkvar_proc_prim, 4, mem::K_VAR); }
void varstring_lesbos() { make_variable(var_proc_prim, 259, mem::K_VARSTRING); }

}  // namespace

void RIDEREVUR_signslashslash_sublime() {
  compilemode = 1;
  nextword_highproc = sublime_lesbos;
}

// Closes the open word. finishaddress is appended before n is taken, so it is copied too; with n =
// 3 the block has 5 cells, of which 1 to 3 are filled.
void RIDEREVURsuper_signlonglegged() {
  if (compilemode == 0) return;
  compilemode = 0;
  if (present_funcdefinition == 0) return;
  size_t k = static_cast<size_t>(present_funcdefinition);
  compileword2[k] = 0;
  NOWSUCCESS(finishaddress);
  int n = healthygroupopenfreepornforall;
  sizes[k] = n;
  int32_t block = new_block(n + 2, mem::K_CODE);
  if (block == 0) {
    // Dropped before the reset, so no entry without a block stays in the dictionary.
    drop_open_definition();
    healthygroupopenfreepornforall = 0;
    memory_full();
    return;
  }
  int32_t* cells = mem::raw32(static_cast<uint32_t>(block));
  for (int i = 1; i <= n; ++i) cells[i] = healthyopenopenfreepornforall[static_cast<size_t>(i)];
  if (definition_open && opened_entry == present_funcdefinition)
    for (int i : self_calls) cells[i] = block + 4;
  // From here on defined_warp(k) gives block + 4, the same address the self calls were patched
  // with.
  functions[k] = block;
  healthygroupopenfreepornforall = 0;
  definition_open = false;
  opened_entry = 0;
  self_calls.clear();
}

// Marks the newest entry, and has to run after super|, which sets the flag back to 0.
void RIDEREVURcompiletime() {
  if (present_funcdefinition > 0) compileword2[static_cast<size_t>(present_funcdefinition)] = 255;
}

void RIDEREVURvar() {
  if (definition_open) {
    telln_cstr("    PLEASE PUT VAR OUTSIDE DEFINITIONS, THANKS.  ");
    chichi();
    return;
  }
  compilemode = 1;
  nextword_highproc = var_lesbos;
}

void RIDEREVURstkvar() {
  compilemode = 1;
  nextword_highproc = stkvar_lesbos;
}

void RIDEREVURvarstring() {
  compilemode = 1;
  nextword_highproc = varstring_lesbos;
}

static const WordBinding bind_sublime("//sublime", RIDEREVUR_signslashslash_sublime);
static const WordBinding bind_super("super|", RIDEREVURsuper_signlonglegged);
static const WordBinding bind_compiletime("compiletime", RIDEREVURcompiletime);
static const WordBinding bind_var("var", RIDEREVURvar);
static const WordBinding bind_stkvar("stkvar", RIDEREVURstkvar);
static const WordBinding bind_varstring("varstring", RIDEREVURvarstring);
