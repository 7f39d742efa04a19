// Listings show a whole stack, top item first, and change nothing; the
// pop-print words print the top item of one stack and drop it. A "paced
// line" goes through `telln` and counts for the output pacing; everything
// else is printed straight.
#include "words/numbers/stack_listings.h"

#include <cstdint>

#include "core/console.h"
#include "core/program_files.h"
#include "core/screen_modes.h"
#include "core/stacks.h"
#include "core/text.h"
#include "core/word_registry.h"
#include "core/work_texts.h"
#include "words/numbers/rich_format.h"

int ch14 = 0;

namespace {

// A paced line holding one blank.
void blank_line() { telln(aspace); }

// Rows of 11 from the top down: a one-blank line opens each row.
void print_in_rows(const int32_t* cells, int ptr) {
  blank_line();
  for (int i = ptr; i >= 1; --i) {
    if ((ptr - i) % 11 == 0) blank_line();
    dos_printf("%d  ", static_cast<int>(cells[i]));
  }
  blank_line();
}

// The top rich number in the print format, straight; then dropped.
void pop_print_rich(bool line_end) {
  if (richstkptr < 1) return;
  rich_print_text(richstk[richstkptr], s);
  tell(s);
  if (line_end) dos_putchar('\n');
  --richstkptr;
}

void pop_print_cell(const int32_t* cells, int& ptr, bool line_end) {
  if (ptr < 1) return;
  dos_printf(line_end ? "%d\n" : "%d", static_cast<int>(cells[ptr]));
  --ptr;
}

}  // namespace

void RIDEREVURstk() {
  blank_line();
  for (int i = morenow; i >= 1; --i) telln(stk(i));
}

void RIDEREVURrichstk() {
  blank_line();
  for (int i = richstkptr; i >= 1; --i) dos_printf("%.*g\n", 12, richstk[i]);
}

void printsimplestk() { print_in_rows(simplestk, simplestkptr); }
void printvarstk() { print_in_rows(varstk, varstkptr); }
void RIDEREVURsimplestk() { printsimplestk(); }
void RIDEREVURvarstk() { printvarstk(); }

// The return stack down to index 2: index 1 means empty there.
void RIDEREVURreturnstk() {
  blank_line();
  for (int i = returnstackptr; i >= 2; --i) dos_printf("%d\n", static_cast<int>(returnstack[i]));
}

// A pause for program files: names the stacks that hold items and the line
// being compiled, then waits for a key; 'q' or 'Q' stops the file. At the
// console it greets only when the main stack holds a text.
void RIDEREVURlookstk() {
  if (!compiledoc_active) {
    if (morenow < 1) return;
    if (landscape_on) RIDEREVURtxt();
    dos_printf("\nHELLO! I JUST WANTED TO SAY HELLO!   the VOLK language ");
  } else {
    if (morenow < 1 && varstkptr < 1 && richstkptr < 1 && simplestkptr < 1) return;
    dos_printf("\n\nHello! I just wanted to say Hello! // the VOLK language");
    dos_printf("\nGood news in many stacks, e.g. ");
    if (morenow > 0) dos_printf("main ");
    if (varstkptr > 0) dos_printf("variable ");
    if (richstkptr > 0) dos_printf("rich ");
    if (simplestkptr > 0) dos_printf("simple ");
    dos_printf("\nI was thinking of a line, such as number %d", compiledoclinenr);
  }
  dos_puts("\n");
  ch14 = xgetch();
  if (compiledoc_active && (ch14 == 'q' || ch14 == 'Q')) compiledoc_complete();
}

void RIDEREVURpop() {
  if (morenow < 1) return;
  telln(top());
  pop_text();
}

void RIDEREVUR_signleftparen() {
  if (morenow < 1) return;
  tell(top());
  pop_text();
}

// The blank after the text is a fresh one-blank text in the freed slot,
// printed and freed like the text before it.
void RIDEREVURpops() {
  if (morenow < 1) return;
  tell(top());
  pop_text();
  if (!push_text(aspace)) return;
  tell(top());
  pop_text();
}

void RIDEREVURspop() {
  if (morenow < 1) return;
  stelln(top());
  pop_text();
}

void RIDEREVURspops() {
  if (morenow < 1) return;
  stells(top());
  pop_text();
}

void RIDEREVUR_signleftparen_s() { pop_print_cell(simplestk, simplestkptr, false); }
void RIDEREVUR_signleftparen_lns() { pop_print_cell(simplestk, simplestkptr, true); }
void RIDEREVUR_signleftparen_v() { pop_print_cell(varstk, varstkptr, false); }
void RIDEREVUR_signleftparen_lnv() { pop_print_cell(varstk, varstkptr, true); }
void RIDEREVUR_signleftparen_r() { pop_print_rich(false); }
void RIDEREVUR_signleftparen_lnr() { pop_print_rich(true); }

namespace {
const WordBinding bind_stk("stk", RIDEREVURstk);
const WordBinding bind_richstk("richstk", RIDEREVURrichstk);
const WordBinding bind_simplestk("simplestk", RIDEREVURsimplestk);
const WordBinding bind_varstk("varstk", RIDEREVURvarstk);
const WordBinding bind_returnstk("returnstk", RIDEREVURreturnstk);
const WordBinding bind_lookstk("lookstk", RIDEREVURlookstk);
const WordBinding bind_pop("pop", RIDEREVURpop);  // also `(ln`
const WordBinding bind_paren("(", RIDEREVUR_signleftparen);
const WordBinding bind_pops("pops", RIDEREVURpops);  // also `(sp`
const WordBinding bind_spop("spop", RIDEREVURspop);
const WordBinding bind_spops("spops", RIDEREVURspops);
const WordBinding bind_paren_s("(s", RIDEREVUR_signleftparen_s);
const WordBinding bind_paren_lns("(lns", RIDEREVUR_signleftparen_lns);
const WordBinding bind_paren_v("(v", RIDEREVUR_signleftparen_v);
const WordBinding bind_paren_lnv("(lnv", RIDEREVUR_signleftparen_lnv);
const WordBinding bind_paren_r("(r", RIDEREVUR_signleftparen_r);
const WordBinding bind_paren_lnr("(lnr", RIDEREVUR_signleftparen_lnr);
}  // namespace
