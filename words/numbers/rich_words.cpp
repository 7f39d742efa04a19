// Rich number words. The rich-stack words overwrite cells of `richstk` in
// place and allocate nothing; the float words on number texts read each
// operand by the rich rule and free it at once, then push a fresh "%.*g"
// text (12 digits) or a truth value, which so takes the slot of the deepest
// operand.
#include "words/numbers/rich_words.h"

#include <cmath>
#include <cstdint>

#include "core/int32_arith.h"
#include "core/stacks.h"
#include "core/text.h"
#include "core/word_registry.h"

namespace rich_math {

namespace {
// The divisor rule of `\` and `\r`: a test for zero that an unordered
// (not-a-number) divisor also passes.
inline double usable_divisor(double b) { return (b == 0.0 || std::isnan(b)) ? 1.0 : b; }
}  // namespace

// Minus zero equals 0.0 and so counts as 1 too: 7 divided by either zero gives 7, not an infinity.
double divide(double a, double b) { return a / usable_divisor(b); }

// Rounds twice, once for the reciprocal and once for the product, so the last bit can differ from
// `divide`: in IEEE doubles 49 by 49 comes out just under 1 here and exactly 1 there.
double divide_by_reciprocal(double a, double b) { return a * (1.0 / usable_divisor(b)); }

double cotangent(double x) {
  const double s = std::sin(x);
  const double c = std::cos(x);
  // Catches x = 0, where the answer is cos 0 = 1. The double nearest to pi has a tiny sine that is
  // not 0, so it takes the last line and gives a huge negative number.
  if (s == 0.0) return c;
  return c * (1.0 / s);
}

// The fraction goes before the sign does: -3.9 becomes -3 and then 3, and 0.7 becomes 0.
double abs_of_integer_part(double x) {
  return static_cast<double>(int32_arith::abs(int32_arith::from_double(x)));
}

// The small excess over one half lifts values just below a half as well: 0.4999999999 gives 1.
// Halves go upward on both sides of zero, so 2.5 gives 3 and -2.5 gives -2.
double round_up_half(double x) { return std::floor(x + 0.5000000005); }

bool compare(Order o, double a, double b) {
  // An unordered pair answers as if it were equal and below at once.
  const bool unordered = std::isnan(a) || std::isnan(b);
  // C++ answers false to <, <=, > and >= when an operand is not a number, so the flag has to be
  // joined in by hand. It keeps less and greater_or_equal exact opposites for such pairs, and
  // likewise greater and less_or_equal, equal and not_equal.
  switch (o) {
    case Order::less:
      return unordered || a < b;
    case Order::greater:
      return !unordered && a > b;
    case Order::less_or_equal:
      return unordered || a <= b;
    case Order::greater_or_equal:
      return !unordered && a >= b;
    case Order::equal:
      return unordered || a == b;
    // The guard matters here, because a plain != is true when an operand is not a number.
    case Order::not_equal:
      return !unordered && a != b;
  }
  // Reached just for a value that is none of the six enumerators.
  return false;
}

}  // namespace rich_math

namespace R = rich_math;

namespace {

// The pointer is the index of the top cell, so 0, the empty stack, passes as well. Callers that
// need an operand test the depth themselves.
inline bool rich_ptr_ok() { return richstkptr >= 0 && richstkptr < RICHSTK_SLOTS; }

// No depth test: on an empty stack the spare cell 0 changes.
template <typename F>
void in_place(F f) {
  if (!rich_ptr_ok()) return;
  richstk[richstkptr] = f(richstk[richstkptr]);
}

// ( r:x -- r:y )
template <typename F>
void rich_one(F f) {
  // Unlike `in_place`, an empty stack stops here and cell 0 keeps its value.
  if (richstkptr < 1 || !rich_ptr_ok()) return;
  richstk[richstkptr] = f(richstk[richstkptr]);
}

// ( r:a r:b -- r:c )
template <typename F>
void rich_two(F f) {
  if (richstkptr < 2 || !rich_ptr_ok()) return;
  const double b = richstk[richstkptr];
  const double a = richstk[richstkptr - 1];
  // Lowered before the write, so the result lands in the cell of a. With 10 and 4 in cells 1 and
  // 2, `-r` leaves the pointer at 1 and 6 in cell 1.
  --richstkptr;
  richstk[richstkptr] = f(a, b);
}

// Reads the top text by the rich rule and frees it.
double pop_rich() {
  // The number must be read before the pop, which frees the text it is read from. There is no
  // depth test here; callers check `morenow` first.
  const double v = leanrichenlightened(top());
  pop_text();
  return v;
}

// Skips the `longleggedyoung` step that `rich_print_text` applies. The buffer has room for the
// length cell and 255 characters.
void push_rich(double x) {
  Text t[256];
  richtotext(x, t);
  push_text(t);
}

// ( a -- c )
template <typename F>
void text_one(F f) {
  if (morenow < 1) return;
  const double a = pop_rich();
  push_rich(f(a));
}

// ( a b -- c )
template <typename F>
void text_two(F f) {
  // Tested before the first pop, so a lone operand stays on the stack instead of being lost.
  if (morenow < 2) return;
  // The top text is the right operand: for 10 4 and the word `-`, b is 4, a is 10 and 6 is pushed.
  const double b = pop_rich();
  const double a = pop_rich();
  push_rich(f(a, b));
}

// ( a b -- f )
void text_compare(R::Order o) {
  // Pops in the same order as `text_two`, so 2 3 `lessthan` asks whether 2 < 3.
  if (morenow < 2) return;
  const double b = pop_rich();
  const double a = pop_rich();
  push_truth(R::compare(o, a, b));
}

}  // namespace

void RIDEREVURincr() {
  in_place([](double x) { return x + 1.0; });
}
void RIDEREVURinc4r() {
  in_place([](double x) { return x + 4.0; });
}
void RIDEREVURdecr() {
  in_place([](double x) { return x - 1.0; });
}
void RIDEREVURdec4r() {
  in_place([](double x) { return x - 4.0; });
}
void RIDEREVURtwicer() {
  in_place([](double x) { return x + x; });
}
void RIDEREVURsquarer() {
  in_place([](double x) { return x * x; });
}
void RIDEREVURhundrethr() {
  in_place([](double x) { return x * 100.0; });
}
// Rounds toward minus infinity, so -2.5 gives -3, where the truncation in `absr` would drop the
// fraction toward zero.
void RIDEREVURfloorr() {
  in_place([](double x) { return std::floor(x); });
}
void RIDEREVURroundr() { in_place(R::round_up_half); }
// Not a plain floating magnitude: -7.9 gives 7, and 3000000000 is out of range and gives
// -2147483648.
void RIDEREVURabsr() { in_place(R::abs_of_integer_part); }

void RIDEREVURnegater() {
  rich_one([](double x) { return -x; });
}
// No domain test: a negative operand leaves a not-a-number on the stack, which later words then
// compute with.
void RIDEREVURsqrtr() {
  rich_one([](double x) { return std::sqrt(x); });
}
void RIDEREVURexpr() {
  rich_one([](double x) { return std::exp(x); });
}
// Zero gives minus infinity and a negative operand not-a-number; `log10r` and `log2r` do the same.
void RIDEREVURlogr() {
  rich_one([](double x) { return std::log(x); });
}
void RIDEREVURlog10r() {
  rich_one([](double x) { return std::log10(x); });
}
void RIDEREVURlog2r() {
  rich_one([](double x) { return std::log2(x); });
}
// Takes the logarithm of 1 + x without forming that sum, which would round to 1 for a tiny x:
// 1e-20 gives 1e-20, while `incr` followed by `logr` gives 0.
void RIDEREVURlog1pr() {
  rich_one([](double x) { return std::log1p(x); });
}
// The angle is in radians, as for the other trigonometric words.
void RIDEREVURsinr() {
  rich_one([](double x) { return std::sin(x); });
}
void RIDEREVURcosr() {
  rich_one([](double x) { return std::cos(x); });
}
// Differs from the text word `tan`: for 1 this gives about 0.642, while `tan` gives about 1.557.
void RIDEREVURtanr() { rich_one(R::cotangent); }
// An operand outside -1 to 1 gives not-a-number, and so it does in `arccosr`.
void RIDEREVURarcsinr() {
  rich_one([](double x) { return std::asin(x); });
}
void RIDEREVURarccosr() {
  rich_one([](double x) { return std::acos(x); });
}
void RIDEREVURarctanr() {
  rich_one([](double x) { return std::atan(x); });
}

void RIDEREVURsign_plus_r() {
  rich_two([](double a, double b) { return a + b; });
}
void RIDEREVURsign_minus_r() {
  rich_two([](double a, double b) { return a - b; });
}
void RIDEREVURsign_asterix_r() {
  rich_two([](double a, double b) { return a * b; });
}
// Uses the reciprocal form, whereas the text word `\` divides directly, so the two words are not
// interchangeable to the last bit.
void RIDEREVURsign_unslash_r() { rich_two(R::divide_by_reciprocal); }
// The second item is the base and the top the exponent: 2 3 gives 8. A negative base with a
// fractional exponent gives not-a-number.
void RIDEREVURpowerr() {
  rich_two([](double a, double b) { return std::pow(a, b); });
}

void RIDEREVURsqrt() {
  text_one([](double a) { return std::sqrt(a); });
}
void RIDEREVURexp() {
  text_one([](double a) { return std::exp(a); });
}
void RIDEREVURsin() {
  text_one([](double a) { return std::sin(a); });
}
void RIDEREVURcos() {
  text_one([](double a) { return std::cos(a); });
}
// The true tangent, unlike `tanr`.
void RIDEREVURtan() {
  text_one([](double a) { return std::tan(a); });
}
void RIDEREVURarcsin() {
  text_one([](double a) { return std::asin(a); });
}
void RIDEREVURarccos() {
  text_one([](double a) { return std::acos(a); });
}
void RIDEREVURarctan() {
  text_one([](double a) { return std::atan(a); });
}

// The sum is rounded to 12 digits when it is written back, so a chain of text words rounds after
// each step, while the rich-stack words keep full doubles between steps.
void RIDEREVURsign_plus() {
  text_two([](double a, double b) { return a + b; });
}
void RIDEREVURsign_minus() {
  text_two([](double a, double b) { return a - b; });
}
void RIDEREVURsign_asterix() {
  text_two([](double a, double b) { return a * b; });
}
void RIDEREVURsign_unslash() { text_two(R::divide); }
void RIDEREVURpower() {
  text_two([](double a, double b) { return std::pow(a, b); });
}

void RIDEREVURlessthan() { text_compare(R::Order::less); }
void RIDEREVURgreater() { text_compare(R::Order::greater); }
void RIDEREVURltorequal() { text_compare(R::Order::less_or_equal); }
void RIDEREVURgtorequal() { text_compare(R::Order::greater_or_equal); }
// Exact equality of the doubles read, with no tolerance. The rounding of earlier results to text
// still helps: 0.1 0.2 `+` writes 0.3, which then equals 0.3.
void RIDEREVURisequal() { text_compare(R::Order::equal); }
void RIDEREVURnot_isequal() { text_compare(R::Order::not_equal); }

namespace {
// Objects at namespace scope, so their constructors run during static initialisation; each one
// ties the name of a word to its function.
const DataWordBinding bind_incr("incr", RIDEREVURincr);
const DataWordBinding bind_inc4r("inc4r", RIDEREVURinc4r);
const DataWordBinding bind_decr("decr", RIDEREVURdecr);
const DataWordBinding bind_dec4r("dec4r", RIDEREVURdec4r);
const DataWordBinding bind_twicer("twicer", RIDEREVURtwicer);
const DataWordBinding bind_squarer("squarer", RIDEREVURsquarer);
const DataWordBinding bind_hundrethr("hundrethr", RIDEREVURhundrethr);
const DataWordBinding bind_floorr("floorr", RIDEREVURfloorr);
const DataWordBinding bind_roundr("roundr", RIDEREVURroundr);
const DataWordBinding bind_absr("absr", RIDEREVURabsr);
const DataWordBinding bind_negater("negater", RIDEREVURnegater);
const DataWordBinding bind_sqrtr("sqrtr", RIDEREVURsqrtr);
const DataWordBinding bind_expr("expr", RIDEREVURexpr);
const DataWordBinding bind_logr("logr", RIDEREVURlogr);
const DataWordBinding bind_log10r("log10r", RIDEREVURlog10r);
const DataWordBinding bind_log2r("log2r", RIDEREVURlog2r);
const DataWordBinding bind_log1pr("log1pr", RIDEREVURlog1pr);
const DataWordBinding bind_sinr("sinr", RIDEREVURsinr);
const DataWordBinding bind_cosr("cosr", RIDEREVURcosr);
const DataWordBinding bind_tanr("tanr", RIDEREVURtanr);
const DataWordBinding bind_arcsinr("arcsinr", RIDEREVURarcsinr);
const DataWordBinding bind_arccosr("arccosr", RIDEREVURarccosr);
const DataWordBinding bind_arctanr("arctanr", RIDEREVURarctanr);
const DataWordBinding bind_plus_r("+r", RIDEREVURsign_plus_r);
const DataWordBinding bind_minus_r("-r", RIDEREVURsign_minus_r);
const DataWordBinding bind_asterix_r("*r", RIDEREVURsign_asterix_r);
// The escape makes this name two characters, a backslash and an r, not a carriage return.
const DataWordBinding bind_unslash_r("\\r", RIDEREVURsign_unslash_r);
const DataWordBinding bind_powerr("powerr", RIDEREVURpowerr);
const DataWordBinding bind_sqrt("sqrt", RIDEREVURsqrt);
const DataWordBinding bind_exp("exp", RIDEREVURexp);
const DataWordBinding bind_sin("sin", RIDEREVURsin);
const DataWordBinding bind_cos("cos", RIDEREVURcos);
const DataWordBinding bind_tan("tan", RIDEREVURtan);
const DataWordBinding bind_arcsin("arcsin", RIDEREVURarcsin);
const DataWordBinding bind_arccos("arccos", RIDEREVURarccos);
const DataWordBinding bind_arctan("arctan", RIDEREVURarctan);
const DataWordBinding bind_plus("+", RIDEREVURsign_plus);
const DataWordBinding bind_minus("-", RIDEREVURsign_minus);
const DataWordBinding bind_asterix("*", RIDEREVURsign_asterix);
const DataWordBinding bind_unslash("\\", RIDEREVURsign_unslash);
const DataWordBinding bind_power("power", RIDEREVURpower);
const DataWordBinding bind_lessthan("lessthan", RIDEREVURlessthan);
const DataWordBinding bind_greater("greater", RIDEREVURgreater);
const DataWordBinding bind_ltorequal("ltorequal", RIDEREVURltorequal);
const DataWordBinding bind_gtorequal("gtorequal", RIDEREVURgtorequal);
const DataWordBinding bind_isequal("isequal", RIDEREVURisequal);
const DataWordBinding bind_not_isequal("not_isequal", RIDEREVURnot_isequal);
}  // namespace
