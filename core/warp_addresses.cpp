// Words that handle words as numbers: a name's funcnum and warp address, a
// funcnum's warp address, performing the word at a warp address, pointing a
// defined word at another warp address, and `uncomputer`, which describes a
// word on the screen (a defined word with every cell of its body).
//
// Funcnum: -i for built-in i, k for defined word k, 0 for no word. Warp
// address: built-in i's entry, or cell 1 of defined word k's block
// (functions[k] + 4). A definition still being compiled has no block yet:
// it has a funcnum but no warp address.
#include "core/warp_addresses.h"

#include <cstdint>

#include "core/address_space.h"
#include "core/console.h"
#include "core/dictionary.h"
#include "core/performer.h"
#include "core/stacks.h"
#include "core/text.h"
#include "core/word_registry.h"
#include "core/work_texts.h"
#include "host/conio.h"

namespace {

// The name on top of the main stack looked up as the main loop looks it
// up: built-ins first, then defined words from the newest down. Returns the
// funcnum (0: no word).
int32_t funcnum_of(const Text* name) {
  strtolowercase(name, match1_scf);
  int i = match1(match1_scf);
  if (i >= 1) return -i;
  strtolowercase(name, match2_scf);
  int k = match2(match2_scf);
  return k >= 1 ? k : 0;
}

// True when defined word k has a block (it is not the open definition).
bool has_block(int k) { return functions[static_cast<size_t>(k)] != 0; }

// The warp address for a funcnum, or 0 when it has none.
int32_t warp_of_funcnum(int32_t n) {
  if (n > 0) {
    if (n > present_funcdefinition || !has_block(n)) return 0;
    return defined_warp(n);
  }
  if (n < 0) {
    int64_t i = -static_cast<int64_t>(n);
    if (i > amount_in_names) return 0;
    return builtin_warp(static_cast<int>(i));
  }
  return 0;
}

void replace_top_with_number(int32_t n) {
  totext(n, tt_temptxt);
  copyover(tt_temptxt, s);
  replace_text(morenow, s);
}

void straight_number(int32_t n) { dos_printf("%d", static_cast<int>(n)); }

// ---------------------------------------------------------------------------
// uncomputer

void describe_builtin(int i) {
  if (compileword[i] == 0)
    telln_cstr("This is a basic function");
  else
    telln_cstr("This is a basic function,  with compile-time behaviour,  too.");
  dos_printf("Its funcnum  (used by getfuncnum setwarpaddress)  is: ");
  straight_number(-i);
  dos_printf("\n");
  dos_printf("And its code/performable address is: ");
  straight_number(builtin_warp(i));
  dos_printf("\n");
}

// The end of the record whose cell 1 lies at `first`: the end of a defined
// word's block, or of a built-in's 8-byte entry (a word that `setwarpaddress`
// pointed at a built-in). 0 when nothing is there.
uint32_t record_end(uint32_t first) {
  const mem::Block* b = mem::find(first);
  if (!b) return 0;
  if (b->kind == mem::K_CODE) return b->start + b->size;
  if (b->kind == mem::K_ENTRY) return first + 8;
  return 0;
}

// One cell of the listing. Cell 1 is the entry routine, so only there can
// a value be the routine of a definition or of a variable; elsewhere the
// same small number is an operand (a length, a character, an integer).
void describe_cell(int c, int32_t v) {
  dos_printf("     ");
  if (c == 1 && v == startaddress) {
    straight_number(v);
    telln_cstr(" dancers     ");
  } else if (v == condomsaregood) {
    straight_number(v);
    dos_printf("  :GOTOflow  this many bytes ahead/up:     ");
  } else if (c == 1 && v == var_proc_prim) {
    straight_number(v);
    dos_printf("  :VARIABLE   and its content address is:     ");
  } else if (v == finishaddress) {
    telln(fivespaces);
    straight_number(v);
    telln_cstr(" dancing_completed  ");
  } else {
    straight_number(v);
    if (v >= 32 && v <= 127) {
      dos_printf("('");
      host::con_put_code(v);
      dos_printf("')");
    }
    if (v == lovers_number_func)
      dos_printf("  NUM");
    else if (v == lovers_string_func)
      dos_printf("  STR");
    else if (v == lovers_simple_num_func)
      dos_printf("  SIMPLE_NUMBER");
    else if (v == lovers_rich_num_func)
      dos_printf("  RICH_NUMBER");
    else if (v == lovers_var_num_func)
      dos_printf("  VAR_NUMBER");
    dos_printf(" ,  ");
  }
}

void describe_defined(int k) {
  size_t kk = static_cast<size_t>(k);
  if (compileword2[kk])
    telln_cstr("This is defined function,  and it is set as a compileword");
  else
    telln_cstr("This is a defined function or somethin'.");
  if (!has_block(k)) {
    // The open definition: its cells are still being compiled.
    dos_printf("And its  funcnum (used by SETWARPADDRESS)  is ");
    straight_number(k);
    dos_printf("\n");
    return;
  }
  int32_t n = sizes[kk];
  int32_t warp = defined_warp(k);
  dos_printf("The compiled size of this function is listed as: ");
  straight_number(static_cast<int32_t>(static_cast<uint32_t>(n) * 4u));
  dos_printf("(");
  straight_number(n);
  telln_cstr(" * 32 bits)");
  dos_printf("The performable address (WARPADDRESS) of its first code byte is: ");
  straight_number(warp);
  dos_printf("\n");
  dos_printf(" (so, you can also use   ");
  straight_number(warp);
  telln_cstr(" zeveroonnect  to call on this program) ");
  dos_printf("And its  funcnum (used by SETWARPADDRESS)  is ");
  straight_number(k);
  dos_printf("\n");
  telln_cstr("Here are its zeveroonnectors etc:");
  uint32_t first = static_cast<uint32_t>(warp);
  uint32_t end = record_end(first);
  for (int32_t c = 1; c <= n; ++c) {
    uint32_t a = first + 4u * static_cast<uint32_t>(c - 1);
    int32_t v;
    // Only the cells that lie in the record are shown.
    if (a + 4u > end || !mem::read32(a, v, mem::K_CODE | mem::K_ENTRY)) break;
    if (c % 68 == 0) {
      dos_printf("\nPress a key to see more.");
      xgetch();
      xclrscr();
    }
    describe_cell(c, v);
  }
}

}  // namespace

void RIDEREVURwarpaddress() {
  if (morenow < 1) return;
  int32_t w = warp_of_funcnum(funcnum_of(top()));
  replace_top_with_number(w ? w : -1);
}

void RIDEREVURgetfuncnum() {
  if (morenow < 1) return;
  replace_top_with_number(funcnum_of(top()));
}

void RIDEREVURfuncnum2warpaddress() {
  if (morenow < 1) return;
  int32_t w = warp_of_funcnum(fromstk());
  if (w) tostk(w);
}

void RIDEREVURzeveroonnect() {
  if (morenow < 1) return;
  int32_t w = fromstk();
  if (w <= 0) return;
  // performwarp follows only a warp address that the system handed out.
  performwarp(w);
}

void RIDEREVURsetwarpaddress() {
  if (morenow < 2) return;
  int32_t w = fromstk();
  int32_t n = fromstk();
  // Only a defined word with a block can be pointed elsewhere, and only at
  // a real warp address; anything else is consumed without effect.
  if (n <= 0 || n > present_funcdefinition || !has_block(n)) return;
  if (!is_warp_address(w)) return;
  functions[static_cast<size_t>(n)] = w - 4;
}

void RIDEREVURuncomputer() {
  xclrscr();
  if (morenow < 1) return;
  copyover(top(), s);
  pop_text();
  int32_t f = funcnum_of(s);
  if (f < 0) {
    describe_builtin(-f);
    return;
  }
  if (f > 0)
    describe_defined(f);
  else
    telln_cstr("Hm...");
  telln(aspace);
}

namespace {
const WordBinding bind_warpaddress("warpaddress", RIDEREVURwarpaddress);  // also where, ?
const WordBinding bind_getfuncnum("getfuncnum", RIDEREVURgetfuncnum);
const WordBinding bind_funcnum2warpaddress("funcnum2warpaddress", RIDEREVURfuncnum2warpaddress);
const WordBinding bind_zeveroonnect("zeveroonnect", RIDEREVURzeveroonnect);  // also h, warp
const WordBinding bind_setwarpaddress("setwarpaddress", RIDEREVURsetwarpaddress);
const WordBinding bind_uncomputer("uncomputer", RIDEREVURuncomputer);
}  // namespace
