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
void RIDEREVURones() { copy_top(simple(), 1); }
void RIDEREVURtwos() { copy_top(simple(), 2); }
void RIDEREVURthrees() { copy_top(simple(), 3); }
void RIDEREVURfours() { copy_top(simple(), 4); }
void RIDEREVURfives() { copy_top(simple(), 5); }
void RIDEREVURsixs() { copy_top(simple(), 6); }
void RIDEREVURonev() { copy_top(vars(), 1); }
void RIDEREVURtwov() { copy_top(vars(), 2); }
void RIDEREVURthreev() { copy_top(vars(), 3); }
void RIDEREVURfourv() { copy_top(vars(), 4); }
void RIDEREVURfivev() { copy_top(vars(), 5); }
void RIDEREVURsixv() { copy_top(vars(), 6); }

void RIDEREVURrm() { pop_text(); }
void RIDEREVURrmr() { drop(rich()); }
void RIDEREVURrms() { drop(simple()); }
void RIDEREVURrmv() { drop(vars()); }
// Drops the slot and leaves the text's block allocated.
void RIDEREVURrmgently() {
  if (morenow < 1) return;
  --morenow;
}

void RIDEREVURswitch() { exchange_slots(); }
void RIDEREVURswitchr() { exchange(rich()); }
void RIDEREVURswitchs() { exchange(simple()); }
void RIDEREVURswitchv() { exchange(vars()); }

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
const WordBinding bind_one("one", RIDEREVURone);
const WordBinding bind_two("two", RIDEREVURtwo);
const WordBinding bind_three("three", RIDEREVURthree);
const WordBinding bind_four("four", RIDEREVURfour);
const WordBinding bind_five("five", RIDEREVURfive);
const WordBinding bind_six("six", RIDEREVURsix);
const WordBinding bind_oner("oner", RIDEREVURoner);
const WordBinding bind_twor("twor", RIDEREVURtwor);
const WordBinding bind_threer("threer", RIDEREVURthreer);
const WordBinding bind_fourr("fourr", RIDEREVURfourr);
const WordBinding bind_fiver("fiver", RIDEREVURfiver);
const WordBinding bind_sixr("sixr", RIDEREVURsixr);
const WordBinding bind_ones("ones", RIDEREVURones);
const WordBinding bind_twos("twos", RIDEREVURtwos);
const WordBinding bind_threes("threes", RIDEREVURthrees);
const WordBinding bind_fours("fours", RIDEREVURfours);
const WordBinding bind_fives("fives", RIDEREVURfives);
const WordBinding bind_sixs("sixs", RIDEREVURsixs);
const WordBinding bind_onev("onev", RIDEREVURonev);
const WordBinding bind_twov("twov", RIDEREVURtwov);
const WordBinding bind_threev("threev", RIDEREVURthreev);
const WordBinding bind_fourv("fourv", RIDEREVURfourv);
const WordBinding bind_fivev("fivev", RIDEREVURfivev);
const WordBinding bind_sixv("sixv", RIDEREVURsixv);
const WordBinding bind_rm("rm", RIDEREVURrm);
const WordBinding bind_rmr("rmr", RIDEREVURrmr);
const WordBinding bind_rms("rms", RIDEREVURrms);
const WordBinding bind_rmv("rmv", RIDEREVURrmv);  // also `v>>` and `&&`
const WordBinding bind_rmgently("rmgently", RIDEREVURrmgently);
const WordBinding bind_switch("switch", RIDEREVURswitch);
const WordBinding bind_switchr("switchr", RIDEREVURswitchr);
const WordBinding bind_switchs("switchs", RIDEREVURswitchs);
const WordBinding bind_switchv("switchv", RIDEREVURswitchv);
const WordBinding bind_angel("angel", RIDEREVURangel);
const WordBinding bind_angelr("angelr", RIDEREVURangelr);
const WordBinding bind_angels("angels", RIDEREVURangels);
const WordBinding bind_angelv("angelv", RIDEREVURangelv);
const WordBinding bind_bridge("bridge", RIDEREVURbridge);
const WordBinding bind_tantra("tantra", RIDEREVURtantra);
const WordBinding bind_yantra("yantra", RIDEREVURyantra);
const WordBinding bind_mantra("mantra", RIDEREVURmantra);
const WordBinding bind_dhyana("dhyana", RIDEREVURdhyana);
const WordBinding bind_purusha("purusha", RIDEREVURpurusha);
const WordBinding bind_nirvana("nirvana", RIDEREVURnirvana);
const WordBinding bind_bridger("bridger", RIDEREVURbridger);
const WordBinding bind_tantrar("tantrar", RIDEREVURtantrar);
const WordBinding bind_yantrar("yantrar", RIDEREVURyantrar);
const WordBinding bind_mantrar("mantrar", RIDEREVURmantrar);
const WordBinding bind_dhyanar("dhyanar", RIDEREVURdhyanar);
const WordBinding bind_purushar("purushar", RIDEREVURpurushar);
const WordBinding bind_nirvanar("nirvanar", RIDEREVURnirvanar);
const WordBinding bind_bridges("bridges", RIDEREVURbridges);
const WordBinding bind_tantras("tantras", RIDEREVURtantras);
const WordBinding bind_yantras("yantras", RIDEREVURyantras);
const WordBinding bind_mantras("mantras", RIDEREVURmantras);
const WordBinding bind_dhyanas("dhyanas", RIDEREVURdhyanas);
const WordBinding bind_purushas("purushas", RIDEREVURpurushas);
const WordBinding bind_nirvanas("nirvanas", RIDEREVURnirvanas);
const WordBinding bind_bridgev("bridgev", RIDEREVURbridgev);
const WordBinding bind_tantrav("tantrav", RIDEREVURtantrav);
const WordBinding bind_yantrav("yantrav", RIDEREVURyantrav);
const WordBinding bind_mantrav("mantrav", RIDEREVURmantrav);
const WordBinding bind_dhyanav("dhyanav", RIDEREVURdhyanav);
const WordBinding bind_purushav("purushav", RIDEREVURpurushav);
const WordBinding bind_nirvanav("nirvanav", RIDEREVURnirvanav);
const WordBinding bind_freshsimple("freshsimple", RIDEREVURfreshsimple);
}  // namespace
