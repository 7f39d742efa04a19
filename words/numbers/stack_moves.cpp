// Moves between stacks: one item leaves its stack and arrives, converted, on
// another. Integers become doubles exactly; doubles become integers by
// truncation toward zero, and one outside the 32-bit range (or a NaN)
// becomes -2147483648; doubles become texts by "%.*g" with 12 digits, texts
// become numbers by the integer or the rich reading rule. An empty source
// stack does nothing. The room on the destination is checked before the
// source is touched.
//
// The return stack holds the performer's resume points: while a built-in
// runs its own return cell is the top entry, and its entry routine pops the
// top entry as the cell after which performing goes on. So `simpletoreturn`
// sets where performing goes on, and `returntosimple` takes the word's own
// return cell, so that the entry routine resumes after the cell below it.
// The performer follows only resume points inside compiled code.
#include <cmath>
#include <cstdint>

#include "core/int32_arith.h"
#include "core/stacks.h"
#include "core/text.h"
#include "core/word_registry.h"
#include "core/work_texts.h"
#include "words/numbers/stack_words.h"

// A rich number as an integer: truncated, with -2147483648 outside the range.
static int32_t rich_to_int32(double x) { return int32_arith::from_double(x); }

void RIDEREVURsimpletovar() {
  if (simplestkptr < 1 || !room_var(1)) return;
  varstk[++varstkptr] = simplestk[simplestkptr];
  --simplestkptr;
}

void RIDEREVURvartosimple() {
  if (varstkptr < 1 || !room_simple(1)) return;
  simplestk[++simplestkptr] = varstk[varstkptr];
  --varstkptr;
}

void RIDEREVURsimpletorich() {
  if (simplestkptr < 1 || !room_rich(1)) return;
  richstk[++richstkptr] = static_cast<double>(simplestk[simplestkptr]);
  --simplestkptr;
}

void RIDEREVURvartorich() {
  if (varstkptr < 1 || !room_rich(1)) return;
  richstk[++richstkptr] = static_cast<double>(varstk[varstkptr]);
  --varstkptr;
}

void RIDEREVURrichtosimple() {
  if (richstkptr < 1 || !room_simple(1)) return;
  simplestk[++simplestkptr] = rich_to_int32(richstk[richstkptr]);
  --richstkptr;
}

void RIDEREVURrichtovar() {
  if (richstkptr < 1 || !room_var(1)) return;
  varstk[++varstkptr] = rich_to_int32(richstk[richstkptr]);
  --richstkptr;
}

void RIDEREVURrichtostk() {
  if (richstkptr < 1 || !room_main(1)) return;
  richtotext(richstk[richstkptr], s6);
  if (!push_text(s6)) return;
  --richstkptr;
}

void RIDEREVURstktorich() {
  if (morenow < 1 || !room_rich(1)) return;
  const double x = leanrichenlightened(top());
  pop_text();
  richstk[++richstkptr] = x;
}

void RIDEREVURstktovar() {
  if (morenow < 1 || !room_var(1)) return;
  const int32_t n = fromstk();
  varstk[++varstkptr] = n;
}

void RIDEREVURvartostk() {
  if (varstkptr < 1 || !room_main(1)) return;
  if (!tostk(varstk[varstkptr])) return;
  --varstkptr;
}

// Inside a definition the integer becomes the resume point of this word.
void RIDEREVURsimpletoreturn() {
  if (simplestkptr < 1 || !room_return(1)) return;
  returnstack[++returnstackptr] = simplestk[simplestkptr];
  --simplestkptr;
}

// Takes the top return entry: this word's own return cell inside a
// definition, the main loop's empty cell 1 (holding 0) at the console.
void RIDEREVURreturntosimple() {
  if (returnstackptr < 1 || returnstackptr >= RETURNSTACK_SLOTS || !room_simple(1)) return;
  const int32_t x = returnstack[returnstackptr];
  --returnstackptr;
  simplestk[++simplestkptr] = x;
}

namespace {
const WordBinding bind_simpletovar("simpletovar", RIDEREVURsimpletovar);
const WordBinding bind_vartosimple("vartosimple", RIDEREVURvartosimple);
const WordBinding bind_simpletorich("simpletorich", RIDEREVURsimpletorich);
const WordBinding bind_vartorich("vartorich", RIDEREVURvartorich);
const WordBinding bind_richtosimple("richtosimple", RIDEREVURrichtosimple);
const WordBinding bind_richtovar("richtovar", RIDEREVURrichtovar);
const WordBinding bind_richtostk("richtostk", RIDEREVURrichtostk);
const WordBinding bind_stktorich("stktorich", RIDEREVURstktorich);
const WordBinding bind_stktovar("stktovar", RIDEREVURstktovar);  // also `>>v` and `&`
const WordBinding bind_vartostk("vartostk", RIDEREVURvartostk);  // also `getv`
const WordBinding bind_simpletoreturn("simpletoreturn", RIDEREVURsimpletoreturn);
const WordBinding bind_returntosimple("returntosimple", RIDEREVURreturntosimple);
}  // namespace
