// The control-flow words: compile-time words that append jump, loop and
// choice cells to the definition being built and patch their operands once
// the targets are known. The performer's run-time routines (lovers_jump,
// lovers_next, lovers_maybe, lovers_onwards, lovers_for1, lovers_for2) carry
// the cells out.
//
// Jump operands are byte offsets. With the control cell at index c and its
// operand at c + 1, an offset d sends lovers_jump and lovers_next to cell
// c + d/4, and sends the false or leave path of lovers_maybe, lovers_onwards
// and lovers_for2 to cell c + 1 + d/4; their true or stay path goes on at
// c + 2.
//
// The bookkeeping lives on the stacks while the definition is compiled: cell
// indexes as number texts on the main stack, the trust blocks' start on the
// variable stack and their pending exits on the integer stack. A number taken
// back from there is used only when it is what its construct left: an index
// to patch must be an operand cell of the open definition, still holding its
// placeholder behind its own control cell; a trust block's start must lie in
// the definition. Anything else is reported and reset instead of being
// written anywhere.
#include "core/control_flow.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "core/console.h"
#include "core/definitions.h"
#include "core/dictionary.h"
#include "core/performer.h"
#include "core/reset.h"
#include "core/stacks.h"
#include "core/text.h"
#include "core/word_registry.h"

namespace {

// Placeholders in operand cells that are patched later.
constexpr int32_t LOOP_PLACEHOLDER = 11111;  // for//, |check|, maybe//, |or|
constexpr int32_t TRUST_PLACEHOLDER = 1111;  // |gotonexttrust|
// (goforward1..4 hold the address of the jump record until their label.)

const char kFlowFault[] = "  PLS CHECK FLOW WORDS. TKS.  ";

// The print-and-reset step of every misuse.
void chichitelln(const char* message) {
  telln_cstr(message);
  chichi();
}

bool inside() { return compilemode != 0; }
int fill() { return healthygroupopenfreepornforall; }
int32_t& code(int i) { return healthyopenopenfreepornforall[static_cast<size_t>(i)]; }

// The offset arithmetic of the jump cells, on cell indexes of the code area
// (small numbers that have passed the checks below).
int32_t offset(int64_t bytes) { return static_cast<int32_t>(bytes); }

// True when i names an operand cell of the definition being compiled (2 up
// to the fill index) that still holds `placeholder` behind `control`.
bool patchable(int64_t i, int32_t placeholder, int32_t control) {
  return i >= 2 && i <= fill() && code(static_cast<int>(i)) == placeholder &&
         code(static_cast<int>(i) - 1) == control;
}

// True when cell t is a cell of the definition: at least cell 1 and at most
// the cell after the operand being compiled (the definition reaches at least
// that far once it is closed).
bool target_in_definition(int64_t t, int operand_cell) { return t >= 1 && t <= operand_cell + 1; }

// A trust block's start B, a byte offset: a multiple of 4 from 4 up to 4
// times the fill index.
bool trust_start_ok(int32_t b) {
  return b % 4 == 0 && b >= 4 && static_cast<int64_t>(b) <= 4 * static_cast<int64_t>(fill());
}

int32_t number_at(int slot) { return tolongint(stk(slot)); }

// ---------------------------------------------------------------------------
// Numbered labels

struct Label {
  int* position;  // akd_gl1..4: the fill index at the label, 0 when none yet
  int* pending;   // the newest goforward operand cell waiting for the label
  char digit;
  // Every goforward operand cell of the open definition, so that several
  // jumps before one label all land on it. The definition's start clears
  // `pending`, which also empties this list.
  std::vector<int> waiting;
};

Label labels[5] = {
    {nullptr, nullptr, '0', {}},
    {&akd_gl1, &brownsugarbabescome, '1', {}},
    {&akd_gl2, &twobrownsugarbabescomesimultaneously, '2', {}},
    {&akd_gl3, &threebrownsugarbabescomesimultaneously, '3', {}},
    {&akd_gl4, &foursupermodelscomesimultaneously, '4', {}},
};

void sync_waiting(Label& l) {
  if (*l.pending == 0) l.waiting.clear();
}

// A message of the label family, with the word's own digit in it.
void label_misuse(const char* format, const Label& l) {
  char line[96];
  std::snprintf(line, sizeof line, format, l.digit);
  chichitelln(line);
}

void golabel(Label& l) {
  if (!inside()) return label_misuse("   GOLABEL%c: IS FOR USE INSIDE A DEFINITION, PLEASE. ", l);
  sync_waiting(l);
  int g = fill();
  for (int p : l.waiting)
    if (p < 2 || p > g) return chichitelln(kFlowFault);
  *l.position = g;
  // Every waiting jump lands on cell g + 1. The cells stay waiting: a later
  // label of the same number moves them to itself.
  for (int p : l.waiting) code(p) = offset((static_cast<int64_t>(g) - p) * 4 + 8);
}

void goforward(Label& l) {
  if (!inside()) return label_misuse("   GOFORWARD%c IS FOR USE INSIDE A DEFINITION, PLEASE. ", l);
  if (*l.position != 0)
    return label_misuse("   IN THIS CASE, GOUP%c WOULD SEEM MORE CORRECT, NO? ", l);
  sync_waiting(l);
  NOWSUCCESS(condomsaregood);
  NOWSUCCESS(condomsaregood);
  *l.pending = fill();
  l.waiting.push_back(fill());
}

void goup(Label& l) {
  if (!inside()) return label_misuse("   GOUP%c IS FOR USE INSIDE A DEFINITION, PLEASE. ", l);
  if (*l.position == 0)
    return label_misuse("   IN THIS CASE, GOFORWARD%c WOULD SEEM MORE CORRECT, NO? ", l);
  int c = fill() + 1;
  int64_t target = static_cast<int64_t>(*l.position) + 1;
  if (!target_in_definition(target, c + 1)) return chichitelln(kFlowFault);
  NOWSUCCESS(condomsaregood);
  NOWSUCCESS(offset((target - 1 - c) * 4 + 4));
}

}  // namespace

void RIDEREVURgolabel1_signcolon() { golabel(labels[1]); }
void RIDEREVURgolabel2_signcolon() { golabel(labels[2]); }
void RIDEREVURgolabel3_signcolon() { golabel(labels[3]); }
void RIDEREVURgolabel4_signcolon() { golabel(labels[4]); }
void RIDEREVURgoforward1() { goforward(labels[1]); }
void RIDEREVURgoforward2() { goforward(labels[2]); }
void RIDEREVURgoforward3() { goforward(labels[3]); }
void RIDEREVURgoforward4() { goforward(labels[4]); }
void RIDEREVURgoup1() { goup(labels[1]); }
void RIDEREVURgoup2() { goup(labels[2]); }
void RIDEREVURgoup3() { goup(labels[3]); }
void RIDEREVURgoup4() { goup(labels[4]); }

// ---------------------------------------------------------------------------
// The counted loop: for// ... |next

void RIDEREVURfor_signslashslash() {
  if (!inside()) return chichitelln("    PLEASE PUT LOOPS INSIDE DEFINITIONS, THANKS.  ");
  if (!room_main(1)) return;
  NOWSUCCESS(lovers_for1_func);
  NOWSUCCESS(lovers_for2_func);
  NOWSUCCESS(LOOP_PLACEHOLDER);
  tostk(fill());
}

void RIDEREVURsignlonglegged_next() {
  if (!inside()) return chichitelln("    USE FOR// |NEXT INSIDE FUNCTIONS ONLY, PLEASE...  ");
  if (morenow < 1) return chichitelln("    USE |NEXT ONLY AFTER FOR//, PLEASE...  ");
  int64_t p = number_at(morenow);
  if (!patchable(p, LOOP_PLACEHOLDER, lovers_for2_func)) return chichitelln(kFlowFault);
  pop_text();
  int c = fill() + 1;
  NOWSUCCESS(lovers_next_func);
  NOWSUCCESS(offset((p - c) * 4 - 4));                      // back to the test, cell p - 1
  code(static_cast<int>(p)) = offset((c + 1 - p) * 4 + 4);  // leaving lands on c + 2
}

// ---------------------------------------------------------------------------
// The conditional loop: onwards// ... |check| ... |afresh

void RIDEREVURonwards_signslashslash() {
  if (!inside()) return chichitelln("    USE  ONWARDS// |CHECK| |AFRESH INSIDE FUNCS, PLEASE...  ");
  tostk(fill());
}

void RIDEREVUR_signlonglegged_check_signlonglegged() {
  if (!inside()) return chichitelln("    USE  ONWARDS// |CHECK| |AFRESH INSIDE FUNCS, PLEASE...  ");
  if (morenow < 1) return chichitelln("    USE  ONWARDS// |CHECK| |AFRESH, THANK YOU!  ");
  if (!room_main(1)) return;
  NOWSUCCESS(lovers_onwards_func);
  NOWSUCCESS(LOOP_PLACEHOLDER);
  tostk(fill());
}

void RIDEREVUR_signlonglegged_afresh() {
  if (!inside()) return chichitelln("    USE  |AFRESH  INSIDE FUNCTIONS ONLY, PLEASE...  ");
  if (morenow < 2) return chichitelln("    USE  ONWARDS// |CHECK| |AFRESH, THANK YOU!  ");
  int64_t q = number_at(morenow);
  int64_t o = number_at(morenow - 1);
  int c = fill() + 1;
  if (!patchable(q, LOOP_PLACEHOLDER, lovers_onwards_func) || !target_in_definition(o + 1, c + 1))
    return chichitelln(kFlowFault);
  pop_text();
  pop_text();
  NOWSUCCESS(condomsaregood);
  code(static_cast<int>(q)) = offset((c - q) * 4 + 8);  // a false test lands on c + 2
  NOWSUCCESS(offset((o - c) * 4 + 4));                  // back to cell o + 1
}

// ---------------------------------------------------------------------------
// The choice: maybe// ... |or| ... |on

void RIDEREVURmaybe_signslashslash() {
  if (!inside()) return chichitelln("    USE   MAYBE//   INSIDE FUNCTIONS ONLY,  PLEASE...  ");
  if (!room_main(2)) return;
  NOWSUCCESS(lovers_maybe_func);
  NOWSUCCESS(LOOP_PLACEHOLDER);
  tostk(fill());
  produce2mainstk("0");  // the marker: no |or| yet
}

void RIDEREVURsignlonglegged_or_signlonglegged() {
  if (!inside())
    return chichitelln("    USE  MAYBE// |OR| |ON  INSIDE FUNCTIONS ONLY,  PLEASE...  ");
  if (morenow < 2) return chichitelln("    USE   |OR|   AFTER  MAYBE// ,  PLEASE...  ");
  NOWSUCCESS(condomsaregood);
  NOWSUCCESS(LOOP_PLACEHOLDER);
  Text t[16];
  totext(fill(), t);
  replace_text(morenow, t);
}

void RIDEREVURsignlonglegged_on() {
  if (!inside()) return chichitelln("    USE  |ON  INSIDE FUNCTIONS ONLY,  PLEASE...  ");
  if (morenow < 2) return chichitelln("    USE   |ON   AFTER   MAYBE// PLEASE...  ");
  int64_t m = number_at(morenow);
  int64_t p = number_at(morenow - 1);
  if (!patchable(p, LOOP_PLACEHOLDER, lovers_maybe_func)) return chichitelln(kFlowFault);
  if (m != 0 && (m <= p || !patchable(m, LOOP_PLACEHOLDER, condomsaregood)))
    return chichitelln(kFlowFault);
  pop_text();
  pop_text();
  int g = fill();
  if (m == 0) {
    code(static_cast<int>(p)) = offset((g - p) * 4 + 4);  // false: after the choice
  } else {
    code(static_cast<int>(p)) = offset((m - p) * 4 + 4);  // false: the false part
    code(static_cast<int>(m)) = offset((g - m) * 4 + 8);  // true part's end: after it
  }
}

// ---------------------------------------------------------------------------
// The trust block: trust// ... |gotonexttrust| ... |newtrust| ... |gototrust

void RIDEREVURtrust_signslashslash() {
  if (!inside()) return chichitelln("    USE TRUST// INSIDE FUNCTIONS ONLY, PLEASE...  ");
  if (!room_var(1) || !room_simple(1)) return;
  varstk[++varstkptr] = 4 * fill();
  simplestk[++simplestkptr] = 0;
}

void RIDEREVURsignlonglegged_gotonexttrust_signlonglegged() {
  if (!inside()) return chichitelln("    USE TRUST// INSIDE FUNCTIONS ONLY,  PLEASE...  ");
  if (varstkptr < 1 || simplestkptr < 1)
    return chichitelln("    USE |GOTONEXTTRUST| AFTER TRUST//,  PLEASE...  ");
  if (!room_simple(1)) return;
  NOWSUCCESS(condomsaregood);
  NOWSUCCESS(TRUST_PLACEHOLDER);
  int32_t n = simplestk[simplestkptr];
  simplestk[simplestkptr] = fill();
  simplestk[++simplestkptr] = static_cast<int32_t>(static_cast<uint32_t>(n) + 1u);
}

void RIDEREVURsignlonglegged_newtrust_signlonglegged() {
  if (!inside()) return chichitelln("    USE |NEWTRUST| INSIDE FUNCTIONS ONLY,  PLEASE...  ");
  // Both stacks are tested, although only the variable stack is used.
  if (varstkptr < 1 || simplestkptr < 1)
    return chichitelln("    USE |NEWTRUST AFTER TRUST// HEALED  PLEASE...  ");
  int32_t b = varstk[varstkptr];
  if (!trust_start_ok(b)) return chichitelln(kFlowFault);
  int c = fill() + 1;
  NOWSUCCESS(condomsaregood);
  NOWSUCCESS(offset(static_cast<int64_t>(b) - 4 * static_cast<int64_t>(c) + 4));  // cell B/4 + 1
}

void RIDEREVURsignlonglegged_gototrust() {
  if (!inside()) return chichitelln("    USE TRUST// INSIDE FUNCTIONS ONLY,  PLEASE...  ");
  if (varstkptr < 1 || simplestkptr < 1)
    return chichitelln("    USE |GOTOTRUST AFTER TRUST// ,  PLEASE...  ");
  int32_t b = varstk[varstkptr];
  int32_t n = simplestk[simplestkptr];
  // The count and the n exits under it must all be on the integer stack,
  // and each exit must be a waiting |gotonexttrust| of this definition.
  if (!trust_start_ok(b) || n < 0 || n > simplestkptr - 1) return chichitelln(kFlowFault);
  for (int j = 1; j <= n; ++j)
    if (!patchable(simplestk[simplestkptr - j], TRUST_PLACEHOLDER, condomsaregood))
      return chichitelln(kFlowFault);
  int c = fill() + 1;
  NOWSUCCESS(condomsaregood);
  NOWSUCCESS(offset(static_cast<int64_t>(b) - 4 * static_cast<int64_t>(c) + 4));
  --varstkptr;
  --simplestkptr;
  int64_t e = c + 1;
  for (int j = 0; j < n; ++j) {
    int64_t x = simplestk[simplestkptr--];
    code(static_cast<int>(x)) = offset((e - x) * 4 + 8);  // every exit lands on e + 1
  }
}

namespace {
const WordBinding bind_golabel1("golabel1:", RIDEREVURgolabel1_signcolon);
const WordBinding bind_golabel2("golabel2:", RIDEREVURgolabel2_signcolon);
const WordBinding bind_golabel3("golabel3:", RIDEREVURgolabel3_signcolon);
const WordBinding bind_golabel4("golabel4:", RIDEREVURgolabel4_signcolon);
const WordBinding bind_goforward1("goforward1", RIDEREVURgoforward1);
const WordBinding bind_goforward2("goforward2", RIDEREVURgoforward2);
const WordBinding bind_goforward3("goforward3", RIDEREVURgoforward3);
const WordBinding bind_goforward4("goforward4", RIDEREVURgoforward4);
const WordBinding bind_goup1("goup1", RIDEREVURgoup1);
const WordBinding bind_goup2("goup2", RIDEREVURgoup2);
const WordBinding bind_goup3("goup3", RIDEREVURgoup3);
const WordBinding bind_goup4("goup4", RIDEREVURgoup4);
// Each alias group is bound through its first word: f// takes for//'s
// procedure, |n |next's, and so on (the word table names the group).
const WordBinding bind_for("for//", RIDEREVURfor_signslashslash);
const WordBinding bind_next("|next", RIDEREVURsignlonglegged_next);
const WordBinding bind_onwards("onwards//", RIDEREVURonwards_signslashslash);
const WordBinding bind_check("|check|", RIDEREVUR_signlonglegged_check_signlonglegged);
const WordBinding bind_afresh("|afresh", RIDEREVUR_signlonglegged_afresh);
const WordBinding bind_maybe("maybe//", RIDEREVURmaybe_signslashslash);
const WordBinding bind_or("|or|", RIDEREVURsignlonglegged_or_signlonglegged);
const WordBinding bind_on("|on", RIDEREVURsignlonglegged_on);
const WordBinding bind_trust("trust//", RIDEREVURtrust_signslashslash);
const WordBinding bind_gotonexttrust("|gotonexttrust|",
                                     RIDEREVURsignlonglegged_gotonexttrust_signlonglegged);
const WordBinding bind_newtrust("|newtrust|", RIDEREVURsignlonglegged_newtrust_signlonglegged);
const WordBinding bind_gototrust("|gototrust", RIDEREVURsignlonglegged_gototrust);
}  // namespace
