#include "core/dictionary.h"

#include <cstring>
#include <string>
#include <unordered_map>

#include "core/address_space.h"
#include "core/console.h"
#include "core/performer.h"
#include "core/word_registry.h"
#include "core/word_table.h"
#include "core/work_texts.h"

int basics = 1111;
int amount_in_names = 0;
Text* names[1113];
uint8_t compileword[1119];
int32_t zeverobasics_address = 0;
int notcompword = -1;
int ch1 = 0;
int ch = 0;

int present_funcdefinition = 0;
std::vector<Text*> funcnames;
std::vector<int32_t> functions;
std::vector<int32_t> sizes;
std::vector<uint8_t> compileword2;

int compilemode = 0;
int matcher_for_wordlist = 0;
int matcher_for_wordlist2 = 0;

namespace {
// Hashes over the two name tables. The built-in one keeps the lowest index
// of each name; the defined one keeps every index of a name in the order
// they were made, and drops those that a rollback or a reuse has made stale.
std::unordered_map<std::string, int>& builtin_index() {
  static std::unordered_map<std::string, int> m;
  return m;
}
std::unordered_map<std::string, std::vector<int>>& defined_index() {
  static std::unordered_map<std::string, std::vector<int>> m;
  return m;
}

inline std::string key_of(const Text* t) {
  return std::string(reinterpret_cast<const char*>(t + 1), t[0]);
}
std::string folded_key(const Text* t) {
  std::string k = key_of(t);
  for (char& c : k)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return k;
}

// The procedure shared by every built-in whose own code is not in this
// build: it says so instead of pretending to work.
void not_in_this_build() {
  int i = (performingaddress - 4 - zeverobasics_address) / 8;
  char line[300];
  char name[256] = "?";
  if (i >= 1 && i <= amount_in_names) text_cstr(names[i], name);
  std::snprintf(line, sizeof line, "    NOT IN THIS BUILD YET: %s", name);
  telln_cstr(line);
}

Text* make_name(const char* s, int extra) {
  size_t n = std::strlen(s);
  Text* t = mem::raw(mem::alloc(static_cast<uint32_t>(n + extra), mem::K_WORK));
  inittext(t, s);
  return t;
}

void ensure_defined_room(int k) {
  if (static_cast<size_t>(k) < funcnames.size()) return;
  size_t n = funcnames.size() < 5557 ? 5557 : funcnames.size();
  while (n <= static_cast<size_t>(k)) n *= 2;
  funcnames.resize(n, nullptr);
  functions.resize(n, 0);
  sizes.resize(n, 0);
  compileword2.resize(n + 6, 0);
}

void register_builtin(const char* name, int32_t entry_routine, int32_t procedure,
                      bool compiletime) {
  Text* t = make_name(name, 4);
  ++amount_in_names;
  int n = amount_in_names;
  int32_t* e = mem::raw32(builtin_warp(n));
  e[0] = entry_routine;
  if (procedure) e[1] = procedure;
  compileword[n] = compiletime ? 1 : 0;
  names[n] = t;
  builtin_index().emplace(key_of(t), n);
}

// Pauses a listing: true to go on (a space), false to end it.
bool listing_pause() {
  dos_printf("%33s", "");
  dos_printf("t o u c h   s p a c e  ");
  ch = xgetch();
  xclrscr();
  return ch == ' ';
}
}  // namespace

void init_dictionary_areas() {
  zeverobasics_address = static_cast<int32_t>(mem::alloc(8u * (basics + 1), mem::K_ENTRY));
  amount_in_names = 0;
  present_funcdefinition = 0;
  ensure_defined_room(5556);
  init_performer_records();
}

// Registers an ordinary built-in with the routine id of its procedure.
void superactivenuditynow(const char* name, int32_t procedure) {
  notcompword = -1;
  register_builtin(name, start_proc_prim, procedure, false);
}

// The same for a compile-time built-in.
void orgasm(const char* name, int32_t procedure) {
  notcompword = 0;
  register_builtin(name, start_proc_prim, procedure, true);
}

void newfuck(const char* name, WordProc entry_routine, int flag) {
  register_builtin(name, mem::routine_id(entry_routine), 0, flag == 0);
}

void initialize_zevero() {
  amount_in_names = 0;
  // Each procedure gets its id in the table's order, by the word whose
  // procedure it is, so aliases share one and the numbers stay the same
  // whichever words this build has.
  std::unordered_map<std::string, int32_t> ids;
  for (int r = 0; r < kBuiltinCount; ++r) {
    const BuiltinRow& row = kBuiltinRows[r];
    if (row.kind == W_DIRECT) {
      newfuck(row.name, std::strcmp(row.name, "exit") == 0 ? RIDEREVURexit : RIDEREVURrme, -1);
      continue;
    }
    auto it = ids.find(row.procedure_of);
    if (it == ids.end()) {
      WordProc p = bound_procedure(row.procedure_of);
      it = ids.emplace(row.procedure_of, mem::new_routine_id(p ? p : not_in_this_build)).first;
    }
    if (row.kind == W_COMPILETIME)
      orgasm(row.name, it->second);
    else
      superactivenuditynow(row.name, it->second);
    if (amount_in_names >= basics) {
      telln_cstr("basics recharging");
      ch1 = xgetch();
    }
  }
}

int match1(const Text* key) {
  auto it = builtin_index().find(folded_key(key));
  return it == builtin_index().end() ? -1 : it->second;
}

int match2(const Text* key) {
  std::string k = folded_key(key);
  auto it = defined_index().find(k);
  if (it == defined_index().end()) return -1;
  std::vector<int>& v = it->second;
  while (!v.empty()) {
    int i = v.back();
    if (i >= 1 && i <= present_funcdefinition && funcnames[i] && key_of(funcnames[i]) == k)
      return i;
    v.pop_back();
  }
  return -1;
}

int match_in_wordlist() {
  int i = match1(nextwordcf);
  if (i < 0) return 0;
  matcher_for_wordlist = i;
  return 1;
}

int match_in_wordlist2() {
  int k = match2(nextwordcf);
  if (k < 0) return 0;
  matcher_for_wordlist2 = k;
  return 1;
}

bool enter_defined_name(int k, const Text* folded_name) {
  uint32_t a = mem::alloc(static_cast<uint32_t>(folded_name[0]) + 3, mem::K_WORK);
  if (a == 0) return false;
  ensure_defined_room(k);
  Text* t = reinterpret_cast<Text*>(mem::raw(a));
  copyover(folded_name, t);
  funcnames[k] = t;
  functions[k] = 0;
  sizes[k] = 0;
  compileword2[k] = 0;
  std::vector<int>& v = defined_index()[key_of(t)];
  while (!v.empty() && v.back() >= k) v.pop_back();
  v.push_back(k);
  return true;
}

void RIDEREVURnews() {
  if (present_funcdefinition == 0) return;
  telln(aspace);
  int count = 1;
  for (int k = present_funcdefinition; k >= 1; --k) {
    tell(funcnames[k]);
    if (k % 3 == 0) {
      telln(aspace);
      ++count;
    } else {
      tell(fivespaces);
    }
    if (k == 1) {
      telln(aspace);
      return;
    }
    if (count > 20) {
      if (!listing_pause()) return;
      count = 1;
    }
  }
}

void RIDEREVURami() {
  xclrscr();
  telln(aspace);
  int count = 1;
  for (int i = amount_in_names; i >= 1; --i) {
    tell(names[i]);
    tell(fivespaces);
    if ((i - 1) % 3 == 0) {
      telln(aspace);
      ++count;
    }
    if (count > 20) {
      if (!listing_pause()) return;
      count = 1;
    }
  }
  RIDEREVURnews();
}

static const WordBinding bind_ami("ami", RIDEREVURami);
static const WordBinding bind_news("news", RIDEREVURnews);
