// Stack juggling: copy, drop, exchange, rotate and reach under the top items
// of the main, rich, integer and variable stacks. The plain word works on
// the main stack, the suffix r on the rich stack, s on the integer stack and
// v on the variable stack. A word that finds fewer items than it reads does
// nothing. Main-stack copies are fresh texts of their own; `switch` and
// `angel` move slot addresses only; `rm` frees the dropped text and
// `rmgently` does not. Every push checks its room first, so a full stack
// gives the overflow answer before anything has moved.
#include <cstdint>

#include "core/stacks.h"
#include "core/word_forms.h"
#include "core/word_registry.h"
#include "words/numbers/stack_words.h"

namespace {

// One of the three stacks of plain values, with its room test.
template <typename T>
struct ValueStack {
  T* cells;
  int& ptr;
  bool (*room)(int);
};

ValueStack<double> rich() { return {richstk, richstkptr, room_rich}; }
ValueStack<int32_t> simple() { return {simplestk, simplestkptr, room_simple}; }
ValueStack<int32_t> vars() { return {varstk, varstkptr, room_var}; }

// ( x_k .. x_1 -- x_k .. x_1 x_k .. x_1 ): copies of the top k, deepest first.
template <typename T>
void copy_top(ValueStack<T> st, int k) {
  if (st.ptr < k || !st.room(k)) return;
  const int t = st.ptr;
  for (int i = 1; i <= k; ++i) st.cells[t + i] = st.cells[t - k + i];
  st.ptr = t + k;
}

// ( x_k .. x_1 -- x_k .. x_1 x_k ): a copy of item k from the top.
template <typename T>
void copy_item(ValueStack<T> st, int k) {
  if (st.ptr < k || !st.room(1)) return;
  st.cells[st.ptr + 1] = st.cells[st.ptr - k + 1];
  ++st.ptr;
}

template <typename T>
void drop(ValueStack<T> st) {
  if (st.ptr < 1) return;
  --st.ptr;
}

template <typename T>
void exchange(ValueStack<T> st) {
  if (st.ptr < 2) return;
  const int t = st.ptr;
  const T a = st.cells[t - 1];
  st.cells[t - 1] = st.cells[t];
  st.cells[t] = a;
}

// ( a b c -- b c a )
template <typename T>
void rotate3(ValueStack<T> st) {
  if (st.ptr < 3) return;
  const int t = st.ptr;
  const T a = st.cells[t - 2];
  st.cells[t - 2] = st.cells[t - 1];
  st.cells[t - 1] = st.cells[t];
  st.cells[t] = a;
}

// Main stack: copies of the top k texts, deepest first. A copy that cannot
// be made has already reset the stacks, so nothing further is read.
void copy_top_texts(int k) {
  if (morenow < k || !room_main(k)) return;
  const int t = morenow;
  for (int i = 1; i <= k; ++i)
    if (!push_text(stk(t - k + i))) return;
}

void copy_text_item(int k) {
  if (morenow < k || !room_main(1)) return;
  push_text(stk(morenow - k + 1));
}

void exchange_slots() {
  if (morenow < 2) return;
  const uint32_t a = strstk[morenow - 1];
  strstk[morenow - 1] = strstk[morenow];
  strstk[morenow] = a;
}

void rotate_slots() {
  if (morenow < 3) return;
  const int t = morenow;
  const uint32_t a = strstk[t - 2];
  strstk[t - 2] = strstk[t - 1];
  strstk[t - 1] = strstk[t];
  strstk[t] = a;
}

}  // namespace

// The integer and variable stacks' copy, drop and exchange of their top
// cells, as forms (core/word_forms.h).
constexpr CellForm k_ones{CellForm::copy, SlotForm::integer};
constexpr CellForm k_onev{CellForm::copy, SlotForm::variable};
constexpr CellForm k_rms{CellForm::drop, SlotForm::integer};
constexpr CellForm k_rmv{CellForm::drop, SlotForm::variable};
constexpr CellForm k_switchs{CellForm::exchange, SlotForm::integer};
constexpr CellForm k_switchv{CellForm::exchange, SlotForm::variable};

void RIDEREVURone() { copy_top_texts(1); }
void RIDEREVURtwo() { copy_top_texts(2); }
void RIDEREVURthree() { copy_top_texts(3); }
void RIDEREVURfour() { copy_top_texts(4); }
void RIDEREVURfive() { copy_top_texts(5); }
void RIDEREVURsix() { copy_top_texts(6); }
void RIDEREVURoner() { copy_top(rich(), 1); }
void RIDEREVURtwor() { copy_top(rich(), 2); }
void RIDEREVURthreer() { copy_top(rich(), 3); }
void RIDEREVURfourr() { copy_top(rich(), 4); }
void RIDEREVURfiver() { copy_top(rich(), 5); }
void RIDEREVURsixr() { copy_top(rich(), 6); }
void RIDEREVURones() { perform_cell_form(k_ones, simplestkptr); }
void RIDEREVURtwos() { copy_top(simple(), 2); }
void RIDEREVURthrees() { copy_top(simple(), 3); }
void RIDEREVURfours() { copy_top(simple(), 4); }
void RIDEREVURfives() { copy_top(simple(), 5); }
void RIDEREVURsixs() { copy_top(simple(), 6); }
void RIDEREVURonev() { perform_cell_form(k_onev, varstkptr); }
void RIDEREVURtwov() { copy_top(vars(), 2); }
void RIDEREVURthreev() { copy_top(vars(), 3); }
void RIDEREVURfourv() { copy_top(vars(), 4); }
void RIDEREVURfivev() { copy_top(vars(), 5); }
void RIDEREVURsixv() { copy_top(vars(), 6); }

void RIDEREVURrm() { pop_text(); }
void RIDEREVURrmr() { drop(rich()); }
void RIDEREVURrms() { perform_cell_form(k_rms, simplestkptr); }
void RIDEREVURrmv() { perform_cell_form(k_rmv, varstkptr); }
// Drops the slot and leaves the text's block allocated.
void RIDEREVURrmgently() {
  if (morenow < 1) return;
  --morenow;
}

void RIDEREVURswitch() { exchange_slots(); }
void RIDEREVURswitchr() { exchange(rich()); }
void RIDEREVURswitchs() { perform_cell_form(k_switchs, simplestkptr); }
void RIDEREVURswitchv() { perform_cell_form(k_switchv, varstkptr); }

void RIDEREVURangel() { rotate_slots(); }
void RIDEREVURangelr() { rotate3(rich()); }
void RIDEREVURangels() { rotate3(simple()); }
void RIDEREVURangelv() { rotate3(vars()); }

void RIDEREVURbridge() { copy_text_item(2); }
void RIDEREVURtantra() { copy_text_item(3); }
void RIDEREVURyantra() { copy_text_item(4); }
void RIDEREVURmantra() { copy_text_item(5); }
void RIDEREVURdhyana() { copy_text_item(6); }
void RIDEREVURpurusha() { copy_text_item(7); }
void RIDEREVURnirvana() { copy_text_item(8); }
void RIDEREVURbridger() { copy_item(rich(), 2); }
void RIDEREVURtantrar() { copy_item(rich(), 3); }
void RIDEREVURyantrar() { copy_item(rich(), 4); }
void RIDEREVURmantrar() { copy_item(rich(), 5); }
void RIDEREVURdhyanar() { copy_item(rich(), 6); }
void RIDEREVURpurushar() { copy_item(rich(), 7); }
void RIDEREVURnirvanar() { copy_item(rich(), 8); }
void RIDEREVURbridges() { copy_item(simple(), 2); }
void RIDEREVURtantras() { copy_item(simple(), 3); }
void RIDEREVURyantras() { copy_item(simple(), 4); }
void RIDEREVURmantras() { copy_item(simple(), 5); }
void RIDEREVURdhyanas() { copy_item(simple(), 6); }
void RIDEREVURpurushas() { copy_item(simple(), 7); }
void RIDEREVURnirvanas() { copy_item(simple(), 8); }
void RIDEREVURbridgev() { copy_item(vars(), 2); }
void RIDEREVURtantrav() { copy_item(vars(), 3); }
void RIDEREVURyantrav() { copy_item(vars(), 4); }
void RIDEREVURmantrav() { copy_item(vars(), 5); }
void RIDEREVURdhyanav() { copy_item(vars(), 6); }
void RIDEREVURpurushav() { copy_item(vars(), 7); }
void RIDEREVURnirvanav() { copy_item(vars(), 8); }

// Empties the integer stack without any test.
void RIDEREVURfreshsimple() { simplestkptr = 0; }

namespace {
const DataWordBinding bind_one("one", RIDEREVURone);
const DataWordBinding bind_two("two", RIDEREVURtwo);
const DataWordBinding bind_three("three", RIDEREVURthree);
const DataWordBinding bind_four("four", RIDEREVURfour);
const DataWordBinding bind_five("five", RIDEREVURfive);
const DataWordBinding bind_six("six", RIDEREVURsix);
const DataWordBinding bind_oner("oner", RIDEREVURoner);
const DataWordBinding bind_twor("twor", RIDEREVURtwor);
const DataWordBinding bind_threer("threer", RIDEREVURthreer);
const DataWordBinding bind_fourr("fourr", RIDEREVURfourr);
const DataWordBinding bind_fiver("fiver", RIDEREVURfiver);
const DataWordBinding bind_sixr("sixr", RIDEREVURsixr);
const DataWordBinding bind_ones("ones", RIDEREVURones, k_ones);
const DataWordBinding bind_twos("twos", RIDEREVURtwos);
const DataWordBinding bind_threes("threes", RIDEREVURthrees);
const DataWordBinding bind_fours("fours", RIDEREVURfours);
const DataWordBinding bind_fives("fives", RIDEREVURfives);
const DataWordBinding bind_sixs("sixs", RIDEREVURsixs);
const DataWordBinding bind_onev("onev", RIDEREVURonev, k_onev);
const DataWordBinding bind_twov("twov", RIDEREVURtwov);
const DataWordBinding bind_threev("threev", RIDEREVURthreev);
const DataWordBinding bind_fourv("fourv", RIDEREVURfourv);
const DataWordBinding bind_fivev("fivev", RIDEREVURfivev);
const DataWordBinding bind_sixv("sixv", RIDEREVURsixv);
const DataWordBinding bind_rm("rm", RIDEREVURrm, DataWordBinding::DropsText{});
const DataWordBinding bind_rmr("rmr", RIDEREVURrmr);
const DataWordBinding bind_rms("rms", RIDEREVURrms, k_rms);
const DataWordBinding bind_rmv("rmv", RIDEREVURrmv, k_rmv);  // also `v>>` and `&&`
const DataWordBinding bind_rmgently("rmgently", RIDEREVURrmgently);
const DataWordBinding bind_switch("switch", RIDEREVURswitch);
const DataWordBinding bind_switchr("switchr", RIDEREVURswitchr);
const DataWordBinding bind_switchs("switchs", RIDEREVURswitchs, k_switchs);
const DataWordBinding bind_switchv("switchv", RIDEREVURswitchv, k_switchv);
const DataWordBinding bind_angel("angel", RIDEREVURangel);
const DataWordBinding bind_angelr("angelr", RIDEREVURangelr);
const DataWordBinding bind_angels("angels", RIDEREVURangels);
const DataWordBinding bind_angelv("angelv", RIDEREVURangelv);
const DataWordBinding bind_bridge("bridge", RIDEREVURbridge);
const DataWordBinding bind_tantra("tantra", RIDEREVURtantra);
const DataWordBinding bind_yantra("yantra", RIDEREVURyantra);
const DataWordBinding bind_mantra("mantra", RIDEREVURmantra);
const DataWordBinding bind_dhyana("dhyana", RIDEREVURdhyana);
const DataWordBinding bind_purusha("purusha", RIDEREVURpurusha);
const DataWordBinding bind_nirvana("nirvana", RIDEREVURnirvana);
const DataWordBinding bind_bridger("bridger", RIDEREVURbridger);
const DataWordBinding bind_tantrar("tantrar", RIDEREVURtantrar);
const DataWordBinding bind_yantrar("yantrar", RIDEREVURyantrar);
const DataWordBinding bind_mantrar("mantrar", RIDEREVURmantrar);
const DataWordBinding bind_dhyanar("dhyanar", RIDEREVURdhyanar);
const DataWordBinding bind_purushar("purushar", RIDEREVURpurushar);
const DataWordBinding bind_nirvanar("nirvanar", RIDEREVURnirvanar);
const DataWordBinding bind_bridges("bridges", RIDEREVURbridges);
const DataWordBinding bind_tantras("tantras", RIDEREVURtantras);
const DataWordBinding bind_yantras("yantras", RIDEREVURyantras);
const DataWordBinding bind_mantras("mantras", RIDEREVURmantras);
const DataWordBinding bind_dhyanas("dhyanas", RIDEREVURdhyanas);
const DataWordBinding bind_purushas("purushas", RIDEREVURpurushas);
const DataWordBinding bind_nirvanas("nirvanas", RIDEREVURnirvanas);
const DataWordBinding bind_bridgev("bridgev", RIDEREVURbridgev);
const DataWordBinding bind_tantrav("tantrav", RIDEREVURtantrav);
const DataWordBinding bind_yantrav("yantrav", RIDEREVURyantrav);
const DataWordBinding bind_mantrav("mantrav", RIDEREVURmantrav);
const DataWordBinding bind_dhyanav("dhyanav", RIDEREVURdhyanav);
const DataWordBinding bind_purushav("purushav", RIDEREVURpurushav);
const DataWordBinding bind_nirvanav("nirvanav", RIDEREVURnirvanav);
const DataWordBinding bind_freshsimple("freshsimple", RIDEREVURfreshsimple);
}  // namespace
