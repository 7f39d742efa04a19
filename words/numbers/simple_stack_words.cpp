// Integer words that compute directly on the cells of the integer stack
// (suffix s) and the variable stack (suffix v). Arithmetic wraps at 32
// bits. Some words test no depth: they change the cell at the pointer,
// which on an empty stack is the spare cell 0 and so nothing visible.
// Inside a definition the performer's frame puts the pointer above the
// call's eleven cells, so item k from the top is that call's slot nk.
#include "words/numbers/simple_stack_words.h"

#include <cstdint>
#include <cstdlib>

#include "core/int32_arith.h"
#include "core/stacks.h"
#include "core/word_forms.h"
#include "core/word_registry.h"
#include "words/numbers/cell_stacks.h"

namespace A = int32_arith;

namespace {

const Cells& simple = simple_cells;
const Cells& var = var_cells;

// No depth test: the cell at the pointer, whatever the pointer is.
template <typename F>
void at_pointer(const Cells& s, F f) {
  if (!s.ptr_ok()) return;
  s.item(1) = f(s.item(1));
}

// Needs 1: the top replaced in place.
template <typename F>
void on_top(const Cells& s, F f) {
  if (!s.holds(1)) return;
  s.item(1) = f(s.item(1));
}

// Needs 2: f(second, top) replaces the second item and the top is dropped.
template <typename F>
void on_two(const Cells& s, F f) {
  if (!s.holds(2)) return;
  const int32_t b = s.item(1);
  const int32_t a = s.item(2);
  s.item(2) = f(a, b);
  --*s.ptr;
}

}  // namespace

void RIDEREVURincs() {
  at_pointer(simple, [](int32_t x) { return A::add(x, 1); });
}
void RIDEREVURinc4s() {
  at_pointer(simple, [](int32_t x) { return A::add(x, 4); });
}
void RIDEREVURdecs() {
  at_pointer(simple, [](int32_t x) { return A::sub(x, 1); });
}
void RIDEREVURdec4s() {
  at_pointer(simple, [](int32_t x) { return A::sub(x, 4); });
}
void RIDEREVURtwices() {
  at_pointer(simple, [](int32_t x) { return A::add(x, x); });
}
void RIDEREVURsquares() {
  at_pointer(simple, [](int32_t x) { return A::mul(x, x); });
}
void RIDEREVURhundreths() {
  at_pointer(simple, [](int32_t x) { return A::mul(x, 100); });
}
void RIDEREVURnegates() {
  on_top(simple, [](int32_t x) { return A::neg(x); });
}
void RIDEREVURabss() {
  on_top(simple, [](int32_t x) { return A::abs(x); });
}

// The sums of the top two cells, as forms (core/word_forms.h).
constexpr CellForm k_adds{CellForm::add, SlotForm::integer};
constexpr CellForm k_addv{CellForm::add, SlotForm::variable};
void RIDEREVURadds() { perform_cell_form(k_adds, simplestkptr); }
// The top minus the second item.
void RIDEREVURsubs() {
  on_two(simple, [](int32_t a, int32_t b) { return A::sub(b, a); });
}
void RIDEREVURmuls() {
  on_two(simple, [](int32_t a, int32_t b) { return A::mul(a, b); });
}
// The top divided by the second item; a second item of 0 counts as 1.
void RIDEREVURdivs() {
  on_two(simple, [](int32_t a, int32_t b) { return A::div(b, a); });
}
// The second item modulo the top; a top of 0 gives 0.
void RIDEREVURmods() {
  on_two(simple, [](int32_t a, int32_t b) { return A::mod(a, b); });
}
void RIDEREVURbitslefts() {
  on_two(simple, [](int32_t x, int32_t n) { return A::shift_left(x, n); });
}
void RIDEREVURbitsrights() {
  on_two(simple, [](int32_t x, int32_t n) { return A::shift_right(x, n); });
}

// n5 = n1 + n3 and n7 = n3 - n1, both from the values before.
void RIDEREVURsimpleaddsub() {
  if (!simple.holds(7)) return;
  const int32_t n1 = simple.item(1);
  const int32_t n3 = simple.item(3);
  simple.item(5) = A::add(n1, n3);
  simple.item(7) = A::sub(n3, n1);
}

// n7 = n3 * n5.
void RIDEREVURsimplemul() {
  if (!simple.holds(7)) return;
  simple.item(7) = A::mul(simple.item(3), simple.item(5));
}

// n6 = n1 + n2 + n3 + n4 + n5.
void RIDEREVURsimpleaddadd() {
  if (!simple.holds(6)) return;
  int32_t sum = 0;
  for (int k = 1; k <= 5; ++k) sum = A::add(sum, simple.item(k));
  simple.item(6) = sum;
}

// n6 = n1 - n2 - n3 - n8 - n5 (n8, not n4).
void RIDEREVURsimplesubs() {
  if (!simple.holds(8)) return;
  int32_t d = simple.item(1);
  d = A::sub(d, simple.item(2));
  d = A::sub(d, simple.item(3));
  d = A::sub(d, simple.item(8));
  d = A::sub(d, simple.item(5));
  simple.item(6) = d;
}

void RIDEREVURaddv() { perform_cell_form(k_addv, varstkptr); }
void RIDEREVURnegatev() {
  on_top(var, [](int32_t x) { return A::neg(x); });
}
void RIDEREVURabsv() {
  on_top(var, [](int32_t x) { return A::abs(x); });
}
void RIDEREVURmul8btv() {
  at_pointer(var, [](int32_t x) { return A::shift_left(x, 8); });
}
void RIDEREVURdiv8btv() {
  at_pointer(var, [](int32_t x) { return A::shift_right(x, 8); });
}
void RIDEREVURmul16btv() {
  at_pointer(var, [](int32_t x) { return A::shift_left(x, 16); });
}
void RIDEREVURdiv16btv() {
  at_pointer(var, [](int32_t x) { return A::shift_right(x, 16); });
}

// A draw 1..n for n > 0; the generator is not touched otherwise.
void RIDEREVURfastrffg() {
  at_pointer(var, [](int32_t n) { return n > 0 ? rand() % n + 1 : n; });
}

namespace {
const DataWordBinding bind_incs("incs", RIDEREVURincs);
const DataWordBinding bind_inc4s("inc4s", RIDEREVURinc4s);
const DataWordBinding bind_decs("decs", RIDEREVURdecs);
const DataWordBinding bind_dec4s("dec4s", RIDEREVURdec4s);
const DataWordBinding bind_twices("twices", RIDEREVURtwices);
const DataWordBinding bind_squares("squares", RIDEREVURsquares);
const DataWordBinding bind_hundreths("hundreths", RIDEREVURhundreths);
const DataWordBinding bind_negates("negates", RIDEREVURnegates);
const DataWordBinding bind_abss("abss", RIDEREVURabss);
const DataWordBinding bind_adds("adds", RIDEREVURadds, k_adds);
const DataWordBinding bind_subs("subs", RIDEREVURsubs);
const DataWordBinding bind_muls("muls", RIDEREVURmuls);
const DataWordBinding bind_divs("divs", RIDEREVURdivs);
const DataWordBinding bind_mods("mods", RIDEREVURmods);
const DataWordBinding bind_bitslefts("bitslefts", RIDEREVURbitslefts);
const DataWordBinding bind_bitsrights("bitsrights", RIDEREVURbitsrights);
const DataWordBinding bind_simpleaddsub("simpleaddsub", RIDEREVURsimpleaddsub);
const DataWordBinding bind_simplemul("simplemul", RIDEREVURsimplemul);
const DataWordBinding bind_simpleaddadd("simpleaddadd", RIDEREVURsimpleaddadd);
const DataWordBinding bind_simplesubs("simplesubs", RIDEREVURsimplesubs);
const DataWordBinding bind_addv("addv", RIDEREVURaddv, k_addv);
const DataWordBinding bind_negatev("negatev", RIDEREVURnegatev);
const DataWordBinding bind_absv("absv", RIDEREVURabsv);
const DataWordBinding bind_mul8btv("mul8btv", RIDEREVURmul8btv);
const DataWordBinding bind_div8btv("div8btv", RIDEREVURdiv8btv);
const DataWordBinding bind_mul16btv("mul16btv", RIDEREVURmul16btv);
const DataWordBinding bind_div16btv("div16btv", RIDEREVURdiv16btv);
const DataWordBinding bind_fastrffg("fastrffg", RIDEREVURfastrffg);  // also `fr`
}  // namespace
