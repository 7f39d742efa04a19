// Integer words on number texts. Every word checks that the main stack
// holds its operands (otherwise it does nothing), reads them from the top
// down by the integer reading rule, freeing each consumed text as soon as
// it has been read, and then pushes its results as fresh texts, so that
// they fill consecutive slots from the deepest consumed one upward.
#include "words/numbers/integer_words.h"

#include <cstdint>
#include <cstdlib>

#include "core/int32_arith.h"
#include "core/stacks.h"
#include "core/text.h"
#include "core/word_forms.h"
#include "core/word_registry.h"

namespace A = int32_arith;

namespace {

// Does 32-bit integer work on numbers kept as texts on the main stack, and binds the results to
// word names. The templates own the stack handling (depth check, pop order, placing of the
// result), while the lambdas handed to them see plain int32_t values and leave overflow and
// division rules to int32_arith. The basic arithmetic and comparison words instead pass an
// enumerator to a shared routine, and a few words with unusual stack effects handle the stack
// themselves. The binding objects at the end tie the functions to their names during static
// initialization.
bool push_chars(const char* chars) { return produce2mainstk(chars); }

// ( n -- m )
// The result takes the place of the deepest operand's text, as freeing it
// and pushing a fresh one would.
template <typename F>
void one_number(F f) {
  if (morenow < 1) return;
  // The operand is read in place and then overwritten, so the depth never changes and no room
  // check is needed.
  replace_top_number(f(top_number()));
}

// ( a b -- c )
template <typename F>
void two_numbers(F f) {
  if (morenow < 2) return;
  // b lies on top and must come off first; only then does top_number() see a. For 3 2 bitsleft, b
  // is 2 and a is 3, so the call is f(3, 2). The result overwrites a, leaving the stack one text
  // shorter.
  const int32_t b = fromstk();
  replace_top_number(f(top_number(), b));
}

// ( x y k -- x' y' )
template <typename F>
void both_numbers(F f) {
  if (morenow < 3) return;
  // Popping runs against the order of the stack comment: k, then y, then x. The pops stay separate
  // statements because the evaluation order of function arguments is not fixed in C++.
  const int32_t k = fromstk();
  const int32_t y = fromstk();
  const int32_t x = fromstk();
  // x' goes back first so that y' ends on top: 10 20 3 bothsub leaves 7 17. If the first push
  // fails the second is skipped, so y' cannot land in the place meant for x'.
  if (tostk(f(x, k))) tostk(f(y, k));
}

// ( n -- f )
template <typename F>
void predicate(F f) {
  if (morenow < 1) return;
  // The number is replaced by its truth text, so unlike affirm these tests do not keep n.
  replace_top_truth(f(top_number()));
}

// ( n -- c1 .. cn ): n fresh copies of a one-character text.
void several(const char* chars) {
  if (morenow < 1) return;
  const int32_t n = fromstk();
  // n is already consumed here, so a zero or negative count, or too little room, uses up the
  // operand and pushes nothing. The room check comes after the pop, when the slot that held n is
  // free again.
  if (n <= 0 || !room_main(n)) return;
  // A failed push ends the loop, and the copies pushed before it stay on the stack.
  for (int32_t i = 0; i < n; ++i)
    if (!push_chars(chars)) return;
}

}  // namespace

// Arithmetic wraps at 32 bits, so 2147483647 inc gives -2147483648 rather than an error.
void RIDEREVURinc() {
  one_number([](int32_t n) { return A::add(n, 1); });
}
void RIDEREVURinc4() {
  one_number([](int32_t n) { return A::add(n, 4); });
}
void RIDEREVURinc8() {
  one_number([](int32_t n) { return A::add(n, 8); });
}
void RIDEREVURinc12() {
  one_number([](int32_t n) { return A::add(n, 12); });
}
void RIDEREVURinc16() {
  one_number([](int32_t n) { return A::add(n, 16); });
}
void RIDEREVURinc20() {
  one_number([](int32_t n) { return A::add(n, 20); });
}
void RIDEREVURinc24() {
  one_number([](int32_t n) { return A::add(n, 24); });
}
void RIDEREVURinc28() {
  one_number([](int32_t n) { return A::add(n, 28); });
}
void RIDEREVURinc32() {
  one_number([](int32_t n) { return A::add(n, 32); });
}
void RIDEREVURinc36() {
  one_number([](int32_t n) { return A::add(n, 36); });
}
void RIDEREVURinc40() {
  one_number([](int32_t n) { return A::add(n, 40); });
}
void RIDEREVURinc44() {
  one_number([](int32_t n) { return A::add(n, 44); });
}
void RIDEREVURinc48() {
  one_number([](int32_t n) { return A::add(n, 48); });
}
void RIDEREVURadd4() {
  one_number([](int32_t n) { return A::add(n, 4); });
}
void RIDEREVURdec() {
  one_number([](int32_t n) { return A::sub(n, 1); });
}
void RIDEREVURdec4() {
  one_number([](int32_t n) { return A::sub(n, 4); });
}
void RIDEREVURsub4() {
  one_number([](int32_t n) { return A::sub(n, 4); });
}
// Doubles by addition where mul2 shifts; with wrapping arithmetic both give the same 32-bit
// result.
void RIDEREVURtwice() {
  one_number([](int32_t n) { return A::add(n, n); });
}
void RIDEREVURmul2() {
  one_number([](int32_t n) { return A::shift_left(n, 1); });
}
void RIDEREVURmul4() {
  one_number([](int32_t n) { return A::shift_left(n, 2); });
}
void RIDEREVURmul8() {
  one_number([](int32_t n) { return A::shift_left(n, 3); });
}
void RIDEREVURmul16() {
  one_number([](int32_t n) { return A::shift_left(n, 4); });
}
// The shift is by 8 bits, a factor of 256 and not 8: 3 mul8bt gives 768. The same reading of the
// suffix holds for mul16bt, div8bt, div16bt, mod8bt and mod16bt.
void RIDEREVURmul8bt() {
  one_number([](int32_t n) { return A::shift_left(n, 8); });
}
void RIDEREVURmul16bt() {
  one_number([](int32_t n) { return A::shift_left(n, 16); });
}
// The div words with a fixed divisor go through shift_right, not A::div, so the rounding of a
// negative n follows the shift and need not match what the general div word gives.
void RIDEREVURdiv2() {
  one_number([](int32_t n) { return A::shift_right(n, 1); });
}
void RIDEREVURdiv4() {
  one_number([](int32_t n) { return A::shift_right(n, 2); });
}
void RIDEREVURdiv8() {
  one_number([](int32_t n) { return A::shift_right(n, 3); });
}
void RIDEREVURdiv16() {
  one_number([](int32_t n) { return A::shift_right(n, 4); });
}
void RIDEREVURdiv8bt() {
  one_number([](int32_t n) { return A::shift_right(n, 8); });
}
void RIDEREVURdiv16bt() {
  one_number([](int32_t n) { return A::shift_right(n, 16); });
}
void RIDEREVURmod2() {
  one_number([](int32_t n) { return A::mod(n, 2); });
}
void RIDEREVURmod4() {
  one_number([](int32_t n) { return A::mod(n, 4); });
}
void RIDEREVURmod8() {
  one_number([](int32_t n) { return A::mod(n, 8); });
}
void RIDEREVURmod16() {
  one_number([](int32_t n) { return A::mod(n, 16); });
}
// The modulus is 2 to the 8th, so 300 mod8bt leaves 44.
void RIDEREVURmod8bt() {
  one_number([](int32_t n) { return A::mod(n, 256); });
}
void RIDEREVURmod16bt() {
  one_number([](int32_t n) { return A::mod(n, 65536); });
}
// The product wraps: 46340 still fits with 2147395600, but 46341 gives -2147479015.
void RIDEREVURsquare() {
  one_number([](int32_t n) { return A::mul(n, n); });
}
// Multiplies by 100 despite the name, so 5 becomes 500.
void RIDEREVURhundreth() {
  one_number([](int32_t n) { return A::mul(n, 100); });
}
// -2147483648 has no positive counterpart in 32 bits, so its result is whatever A::abs settles on.
void RIDEREVURabs() {
  one_number([](int32_t n) { return A::abs(n); });
}
void RIDEREVURnegate() {
  one_number([](int32_t n) { return A::neg(n); });
}
// Any text becomes the clean "%d" form of what the integer rule reads in it.
void RIDEREVURheal() {
  // The identity function is enough, because reading the text and writing it back is what
  // normalizes it.
  one_number([](int32_t n) { return n; });
}

// The enumerator given here must match the one in the word's binding below, since both describe
// the same operation.
void RIDEREVURadd() { perform_arithmetic(Arithmetic::add); }
void RIDEREVURsub() { perform_arithmetic(Arithmetic::sub); }
void RIDEREVURmul() { perform_arithmetic(Arithmetic::mul); }
void RIDEREVURdiv() { perform_arithmetic(Arithmetic::div); }
void RIDEREVURmod() { perform_arithmetic(Arithmetic::mod); }
void RIDEREVURinc4th() {
  // Adds b steps of four to a: 100 3 inc4th gives 112. Both the product and the sum wrap.
  two_numbers([](int32_t a, int32_t b) { return A::add(a, A::mul(4, b)); });
}
void RIDEREVURbitsleft() {
  two_numbers([](int32_t a, int32_t b) { return A::shift_left(a, b); });
}
void RIDEREVURbitsright() {
  two_numbers([](int32_t a, int32_t b) { return A::shift_right(a, b); });
}

void RIDEREVURbothadd() {
  both_numbers([](int32_t v, int32_t k) { return A::add(v, k); });
}
// k is the second argument for both values, which matters for sub, div and mod: the words compute
// x - k and y - k, not k - x.
void RIDEREVURbothsub() {
  both_numbers([](int32_t v, int32_t k) { return A::sub(v, k); });
}
void RIDEREVURbothmul() {
  both_numbers([](int32_t v, int32_t k) { return A::mul(v, k); });
}
void RIDEREVURbothdiv() {
  both_numbers([](int32_t v, int32_t k) { return A::div(v, k); });
}
void RIDEREVURbothmod() {
  both_numbers([](int32_t v, int32_t k) { return A::mod(v, k); });
}

// As with the arithmetic words, each comparison is named by an enumerator that its binding
// repeats.
void RIDEREVURintequal() { perform_comparison(Comparison::equal); }
void RIDEREVURnot_intequal() { perform_comparison(Comparison::not_equal); }
void RIDEREVURintgreater() { perform_comparison(Comparison::greater); }
void RIDEREVURintgtorequal() { perform_comparison(Comparison::greater_or_equal); }
void RIDEREVURintlessthan() { perform_comparison(Comparison::less); }
void RIDEREVURintltorequal() { perform_comparison(Comparison::less_or_equal); }

// ( x lo hi -- x f ): x stays as it was.
void RIDEREVURrange() {
  if (morenow < 3) return;
  const int32_t hi = fromstk();
  const int32_t lo = fromstk();
  // x is only read, not popped, so the truth text lands above it: 5 1 10 range leaves 5 y. Both
  // bounds are inclusive, and lo above hi can never give y.
  const int32_t x = top_number();
  push_truth(lo <= x && x <= hi);
}

// ( x lo hi -- f )
void RIDEREVURwith() {
  if (morenow < 3) return;
  const int32_t hi = fromstk();
  const int32_t lo = fromstk();
  // Here x is popped as well, which is the one difference from range: 5 1 10 with leaves just y.
  const int32_t x = fromstk();
  push_truth(lo <= x && x <= hi);
}

// ( a b -- "y" ) when equal, else ( a b -- a "n" ) with a kept.
void RIDEREVURtest() {
  if (morenow < 2) return;
  const int32_t b = fromstk();
  // a is compared in place, as it must survive when the numbers differ. Equal numbers leave one
  // text and unequal ones leave two, so the code that follows has to allow for both depths.
  if (top_number() == b) {
    pop_text();
    push_truth(true);
  } else {
    push_truth(false);
  }
}

void RIDEREVURnoz() {
  predicate([](int32_t n) { return n != 0; });
}
// Zero counts as not positive and gives n; ispro makes the same test.
void RIDEREVURf2y() {
  predicate([](int32_t n) { return n > 0; });
}
void RIDEREVURispro() {
  predicate([](int32_t n) { return n > 0; });
}
void RIDEREVURissigned() {
  predicate([](int32_t n) { return n < 0; });
}
void RIDEREVURisbasis() {
  predicate([](int32_t n) { return n == 0; });
}
void RIDEREVURisdance() {
  predicate([](int32_t n) { return n == 1; });
}
void RIDEREVURequalstwo() {
  predicate([](int32_t n) { return n == 2; });
}
void RIDEREVURequalsfour() {
  predicate([](int32_t n) { return n == 4; });
}

// ( n -- "1" ) for n > 0, else ( n -- "-1" ).
void RIDEREVURfact() {
  if (morenow < 1) return;
  const int32_t n = fromstk();
  // Zero falls on the negative side, so 0 fact gives -1.
  push_chars(n > 0 ? "1" : "-1");
}

// ( n -- n "y" ) for n > 0, with n kept; else ( n -- "n" ).
void RIDEREVURaffirm() {
  if (morenow < 1) return;
  // n is read without popping because the positive case keeps it. The other case removes it before
  // pushing, so the depth grows by one for 5 but stays the same for 0.
  if (top_number() > 0) {
    push_truth(true);
  } else {
    pop_text();
    push_truth(false);
  }
}

void RIDEREVURtops() { several("1"); }
void RIDEREVURos() { several("0"); }

// Takes no operand, hence no depth check. rand() yields values from 0 to RAND_MAX, and its
// sequence repeats from run to run unless srand is called with a varying seed.
void RIDEREVURrffg() { tostk(static_cast<int32_t>(rand())); }

void RIDEREVURhex() {
  if (morenow < 1) return;
  const int32_t n = fromstk();
  // A local buffer is enough here, since the pushed text is a fresh one and does not point into
  // it.
  char h[10];
  A::hex_form(n, h);
  push_chars(h);
}

namespace {
// These constants exist for their constructors, which run before main uses the words. The string
// is the name of the word, and may differ from the function's name.
const DataWordBinding bind_inc("inc", RIDEREVURinc);
const DataWordBinding bind_inc4("inc4", RIDEREVURinc4);
const DataWordBinding bind_inc8("inc8", RIDEREVURinc8);
const DataWordBinding bind_inc12("inc12", RIDEREVURinc12);
const DataWordBinding bind_inc16("inc16", RIDEREVURinc16);
const DataWordBinding bind_inc20("inc20", RIDEREVURinc20);
const DataWordBinding bind_inc24("inc24", RIDEREVURinc24);
const DataWordBinding bind_inc28("inc28", RIDEREVURinc28);
const DataWordBinding bind_inc32("inc32", RIDEREVURinc32);
const DataWordBinding bind_inc36("inc36", RIDEREVURinc36);
const DataWordBinding bind_inc40("inc40", RIDEREVURinc40);
const DataWordBinding bind_inc44("inc44", RIDEREVURinc44);
const DataWordBinding bind_inc48("inc48", RIDEREVURinc48);
const DataWordBinding bind_add4("add4", RIDEREVURadd4);
const DataWordBinding bind_dec("dec", RIDEREVURdec);
const DataWordBinding bind_dec4("dec4", RIDEREVURdec4);
const DataWordBinding bind_sub4("sub4", RIDEREVURsub4);
const DataWordBinding bind_twice("twice", RIDEREVURtwice);
const DataWordBinding bind_mul2("mul2", RIDEREVURmul2);
const DataWordBinding bind_mul4("mul4", RIDEREVURmul4);
const DataWordBinding bind_mul8("mul8", RIDEREVURmul8);
const DataWordBinding bind_mul16("mul16", RIDEREVURmul16);
const DataWordBinding bind_mul8bt("mul8bt", RIDEREVURmul8bt);
const DataWordBinding bind_mul16bt("mul16bt", RIDEREVURmul16bt);
const DataWordBinding bind_div2("div2", RIDEREVURdiv2);
const DataWordBinding bind_div4("div4", RIDEREVURdiv4);
const DataWordBinding bind_div8("div8", RIDEREVURdiv8);
const DataWordBinding bind_div16("div16", RIDEREVURdiv16);
const DataWordBinding bind_div8bt("div8bt", RIDEREVURdiv8bt);
const DataWordBinding bind_div16bt("div16bt", RIDEREVURdiv16bt);
const DataWordBinding bind_mod2("mod2", RIDEREVURmod2);
const DataWordBinding bind_mod4("mod4", RIDEREVURmod4);
const DataWordBinding bind_mod8("mod8", RIDEREVURmod8);
const DataWordBinding bind_mod16("mod16", RIDEREVURmod16);
const DataWordBinding bind_mod8bt("mod8bt", RIDEREVURmod8bt);
const DataWordBinding bind_mod16bt("mod16bt", RIDEREVURmod16bt);
const DataWordBinding bind_square("square", RIDEREVURsquare);
const DataWordBinding bind_hundreth("hundreth", RIDEREVURhundreth);
const DataWordBinding bind_abs("abs", RIDEREVURabs);
const DataWordBinding bind_negate("negate", RIDEREVURnegate);  // also `sg`
const DataWordBinding bind_heal("heal", RIDEREVURheal);
// The five basic operations also hand over their enumerator, so the binding knows the operation as
// well as the function. Change both places together.
const DataWordBinding bind_add("add", RIDEREVURadd, Arithmetic::add);
const DataWordBinding bind_sub("sub", RIDEREVURsub, Arithmetic::sub);
const DataWordBinding bind_mul("mul", RIDEREVURmul, Arithmetic::mul);
const DataWordBinding bind_div("div", RIDEREVURdiv, Arithmetic::div);
const DataWordBinding bind_mod("mod", RIDEREVURmod, Arithmetic::mod);
const DataWordBinding bind_inc4th("inc4th", RIDEREVURinc4th);
const DataWordBinding bind_bitsleft("bitsleft", RIDEREVURbitsleft);
const DataWordBinding bind_bitsright("bitsright", RIDEREVURbitsright);
const DataWordBinding bind_bothadd("bothadd", RIDEREVURbothadd);
const DataWordBinding bind_bothsub("bothsub", RIDEREVURbothsub);
const DataWordBinding bind_bothmul("bothmul", RIDEREVURbothmul);
const DataWordBinding bind_bothdiv("bothdiv", RIDEREVURbothdiv);
const DataWordBinding bind_bothmod("bothmod", RIDEREVURbothmod);
// The comparisons carry their enumerator for the same reason as the arithmetic words.
const DataWordBinding bind_intequal("intequal", RIDEREVURintequal,
                                    Comparison::equal);  // also `eqn`
const DataWordBinding bind_not_intequal("not_intequal", RIDEREVURnot_intequal,
                                        Comparison::not_equal);  // also `neqn`
const DataWordBinding bind_intgreater("intgreater", RIDEREVURintgreater, Comparison::greater);
const DataWordBinding bind_intgtorequal("intgtorequal", RIDEREVURintgtorequal,
                                        Comparison::greater_or_equal);
const DataWordBinding bind_intlessthan("intlessthan", RIDEREVURintlessthan, Comparison::less);
const DataWordBinding bind_intltorequal("intltorequal", RIDEREVURintltorequal,
                                        Comparison::less_or_equal);
const DataWordBinding bind_range("range", RIDEREVURrange);
const DataWordBinding bind_with("with", RIDEREVURwith);
const DataWordBinding bind_test("test", RIDEREVURtest);  // also `t`
const DataWordBinding bind_noz("noz", RIDEREVURnoz);
const DataWordBinding bind_f2y("f2y", RIDEREVURf2y);
const DataWordBinding bind_ispro("ispro", RIDEREVURispro);
const DataWordBinding bind_issigned("issigned", RIDEREVURissigned);
const DataWordBinding bind_isbasis("isbasis", RIDEREVURisbasis);
const DataWordBinding bind_isdance("isdance", RIDEREVURisdance);
const DataWordBinding bind_equalstwo("equalstwo", RIDEREVURequalstwo);
const DataWordBinding bind_equalsfour("equalsfour", RIDEREVURequalsfour);
const DataWordBinding bind_fact("fact", RIDEREVURfact);
const DataWordBinding bind_affirm("affirm", RIDEREVURaffirm);  // also `a`
const DataWordBinding bind_tops("tops", RIDEREVURtops);
const DataWordBinding bind_os("os", RIDEREVURos);
// The word is spelled rffg, while its function has a second r after the prefix.
const DataWordBinding bind_rffg("rffg", RIDEREVURrffg);
const DataWordBinding bind_hex("hex", RIDEREVURhex);
}  // namespace
