// Variable words: they read and change the 32-bit cell whose address is the
// top of the variable stack (what an integer variable pushes, or any number
// moved there, such as a cell of a memory block or an array). Every word
// pops the address it uses, except `var)`, which puts the value in its
// place. Arithmetic on the cell wraps at 32 bits; the divisions truncate
// toward zero.
//
// An address is used only when the whole cell lies in storage that the
// system handed out for programs' data: variable cells, text-variable
// buffers, arrays and memory blocks (reading also reaches the main stack's
// texts and slot array, which programs may see but not overwrite). Any
// other number is consumed like the address 0: nothing is stored, a reading
// word pushes nothing.
#include <cstdint>

#include "core/int32_arith.h"
#include "core/stacks.h"
#include "core/word_registry.h"
#include "words/numbers/stack_words.h"
#include "words/texts/memory_rules.h"

namespace A = int32_arith;

namespace {

// Reads and stores through a program's address follow the one rule of the
// raw memory words.
inline bool read_at(uint32_t addr, int32_t& x) { return memory_rules::read_cell(addr, x); }
inline bool write_at(uint32_t addr, int32_t x) { return memory_rules::store_cell(addr, x); }

inline uint32_t as_address(int32_t a) { return static_cast<uint32_t>(a); }

int32_t pop_address() { return varstk[varstkptr--]; }

// ( v:addr -- ): the cell becomes f(cell).
template <typename F>
void rewrite_cell(F f) {
  if (varstkptr < 1) return;
  const uint32_t addr = as_address(pop_address());
  int32_t x;
  if (read_at(addr, x)) write_at(addr, f(x));
}

// ( v:addr -- ): the cell becomes x.
void store_cell(int32_t x) {
  if (varstkptr < 1) return;
  write_at(as_address(pop_address()), x);
}

// ( v:addr -- f ): f tells whether the cell holds x.
void test_cell(int32_t x) {
  if (varstkptr < 1) return;
  int32_t v;
  if (read_at(as_address(pop_address()), v)) push_truth(v == x);
}

}  // namespace

// ( n v:addr -- ): the address 0 stores nothing, but both are consumed.
void RIDEREVURsignright_var() {
  if (morenow < 1 || varstkptr < 1) return;
  const int32_t n = fromstk();
  const uint32_t addr = as_address(pop_address());
  if (addr != 0) write_at(addr, n);
}

void RIDEREVURvar_signright() {
  if (varstkptr < 1) return;
  int32_t x;
  if (read_at(as_address(pop_address()), x)) tostk(x);
}

// ( v:x v:addr -- )
void RIDEREVURsignsmoothright_var() {
  if (varstkptr < 2) return;
  const uint32_t addr = as_address(pop_address());
  const int32_t x = pop_address();
  write_at(addr, x);
}

// ( v:addr -- v:x ); an address that is no cell leaves nothing there.
void RIDEREVURvar_signsmoothright() {
  if (varstkptr < 1) return;
  int32_t x;
  if (read_at(as_address(varstk[varstkptr]), x))
    varstk[varstkptr] = x;
  else
    --varstkptr;
}

void RIDEREVURaddvar() {
  if (morenow < 1 || varstkptr < 1) return;
  const int32_t n = fromstk();
  const uint32_t addr = as_address(pop_address());
  int32_t x;
  if (read_at(addr, x)) write_at(addr, A::add(x, n));
}

void RIDEREVURincvar() {
  rewrite_cell([](int32_t x) { return A::add(x, 1); });
}
void RIDEREVURinc4var() {
  rewrite_cell([](int32_t x) { return A::add(x, 4); });
}
void RIDEREVURsetdance() { store_cell(1); }
void RIDEREVURsetbasis() { store_cell(0); }
void RIDEREVURvisdance() { test_cell(1); }
void RIDEREVURvisbasis() { test_cell(0); }
void RIDEREVURvmul2() {
  rewrite_cell([](int32_t x) { return A::mul(x, 2); });
}
void RIDEREVURvdiv2() {
  rewrite_cell([](int32_t x) { return A::div(x, 2); });
}
void RIDEREVURvmul4() {
  rewrite_cell([](int32_t x) { return A::mul(x, 4); });
}
void RIDEREVURvdiv4() {
  rewrite_cell([](int32_t x) { return A::div(x, 4); });
}
void RIDEREVURvmul16() {
  rewrite_cell([](int32_t x) { return A::mul(x, 16); });
}
void RIDEREVURvdiv16() {
  rewrite_cell([](int32_t x) { return A::div(x, 16); });
}

namespace {
const WordBinding bind_to_var(">var", RIDEREVURsignright_var);  // also `set`
const WordBinding bind_var_to("var>", RIDEREVURvar_signright);  // also `is`
const WordBinding bind_paren_var(")var", RIDEREVURsignsmoothright_var);
const WordBinding bind_var_paren("var)", RIDEREVURvar_signsmoothright);
const WordBinding bind_addvar("addvar", RIDEREVURaddvar);
const WordBinding bind_incvar("incvar", RIDEREVURincvar);
const WordBinding bind_inc4var("inc4var", RIDEREVURinc4var);
const WordBinding bind_setdance("setdance", RIDEREVURsetdance);
const WordBinding bind_setbasis("setbasis", RIDEREVURsetbasis);
const WordBinding bind_visdance("visdance", RIDEREVURvisdance);
const WordBinding bind_visbasis("visbasis", RIDEREVURvisbasis);
const WordBinding bind_vmul2("vmul2", RIDEREVURvmul2);
const WordBinding bind_vdiv2("vdiv2", RIDEREVURvdiv2);
const WordBinding bind_vmul4("vmul4", RIDEREVURvmul4);
const WordBinding bind_vdiv4("vdiv4", RIDEREVURvdiv4);
const WordBinding bind_vmul16("vmul16", RIDEREVURvmul16);
const WordBinding bind_vdiv16("vdiv16", RIDEREVURvdiv16);
}  // namespace
