// Indexed stack words: the depth n comes from the top of the main stack (read
// by the integer rule and freed before the target stack is looked at); item
// 1 is the top of the target stack, item m its bottom, so item n lies in
// slot m - n + 1. An index outside 1..m is consumed and nothing else
// happens. `pick` copies item n to the top, `select` moves it there,
// `remove` deletes it and `severalrm` drops the top n texts.
#include <cstdint>

#include "core/stacks.h"
#include "core/word_registry.h"
#include "words/numbers/stack_words.h"

namespace {

// The slot of item n on a stack of m items, or 0 when n is no item.
int slot_of(int32_t n, int m) { return (n >= 1 && n <= m) ? m - n + 1 : 0; }

// Pops the index, then gives the slot of that item on a stack whose top
// index is read only afterwards (for the main-stack words, the index's own
// slot is gone by then).
int index_slot(const int& ptr) {
  const int32_t n = fromstk();
  return slot_of(n, ptr);
}

template <typename T>
void pick_value(T* cells, int& ptr, bool (*room)(int)) {
  if (morenow < 1) return;
  const int k = index_slot(ptr);
  if (k == 0 || !room(1)) return;
  cells[ptr + 1] = cells[k];
  ++ptr;
}

template <typename T>
void select_value(T* cells, int ptr, int k) {
  const T item = cells[k];
  for (int i = k; i < ptr; ++i) cells[i] = cells[i + 1];
  cells[ptr] = item;
}

template <typename T>
void select_value(T* cells, int& ptr) {
  if (morenow < 1) return;
  const int k = index_slot(ptr);
  if (k != 0) select_value(cells, ptr, k);
}

template <typename T>
void remove_value(T* cells, int& ptr) {
  if (morenow < 1) return;
  const int k = index_slot(ptr);
  if (k == 0) return;
  for (int i = k + 1; i <= ptr; ++i) cells[i - 1] = cells[i];
  --ptr;
}

}  // namespace

// The copy takes the slot that n occupied.
void RIDEREVURpick() {
  if (morenow < 2) return;
  const int k = index_slot(morenow);
  if (k == 0) return;
  push_text(stk(k));
}

void RIDEREVURselect() {
  if (morenow < 2) return;
  const int k = index_slot(morenow);
  if (k == 0) return;
  const uint32_t item = strstk[k];
  for (int i = k; i < morenow; ++i) strstk[i] = strstk[i + 1];
  strstk[morenow] = item;
}

void RIDEREVURremove() {
  if (morenow < 2) return;
  const int k = index_slot(morenow);
  if (k == 0) return;
  mem::release(strstk[k], mem::K_TEXT);
  for (int i = k + 1; i <= morenow; ++i) strstk[i - 1] = strstk[i];
  strstk[morenow] = 0;
  --morenow;
}

void RIDEREVURseveralrm() {
  if (morenow < 2) return;
  const int32_t n = fromstk();
  if (slot_of(n, morenow) == 0) return;
  for (int32_t i = 0; i < n; ++i) pop_text();
}

void RIDEREVURpicks() { pick_value(simplestk, simplestkptr, room_simple); }
void RIDEREVURselects() { select_value(simplestk, simplestkptr); }
void RIDEREVURremoves() { remove_value(simplestk, simplestkptr); }
void RIDEREVURpickr() { pick_value(richstk, richstkptr, room_rich); }
// With an empty rich stack even the index stays where it is.
void RIDEREVURselectr() {
  if (richstkptr < 1) return;
  select_value(richstk, richstkptr);
}
void RIDEREVURremover() { remove_value(richstk, richstkptr); }
void RIDEREVURpickv() { pick_value(varstk, varstkptr, room_var); }
void RIDEREVURselectv() { select_value(varstk, varstkptr); }
void RIDEREVURremovev() { remove_value(varstk, varstkptr); }

namespace {
const DataWordBinding bind_pick("pick", RIDEREVURpick);
const DataWordBinding bind_select("select", RIDEREVURselect);
const DataWordBinding bind_remove("remove", RIDEREVURremove);
const DataWordBinding bind_severalrm("severalrm", RIDEREVURseveralrm);
const DataWordBinding bind_picks("picks", RIDEREVURpicks);
const DataWordBinding bind_selects("selects", RIDEREVURselects);
const DataWordBinding bind_removes("removes", RIDEREVURremoves);
const DataWordBinding bind_pickr("pickr", RIDEREVURpickr);
const DataWordBinding bind_selectr("selectr", RIDEREVURselectr);
const DataWordBinding bind_remover("remover", RIDEREVURremover);
const DataWordBinding bind_pickv("pickv", RIDEREVURpickv);
const DataWordBinding bind_selectv("selectv", RIDEREVURselectv);
const DataWordBinding bind_removev("removev", RIDEREVURremovev);
}  // namespace
