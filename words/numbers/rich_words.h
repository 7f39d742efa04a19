// Rich (double) number words: in-place words on the rich stack, and float
// words on number texts that read by the rich rule and write "%.*g" with
// 12 digits. The arithmetic rules that differ from plain doubles live here
// as pure functions.
#pragma once

namespace rich_math {

// `\`: a / b, where a zero or not-a-number divisor counts as 1.
double divide(double a, double b);
// `\r`: a * (1 / b), the reciprocal first, with the same divisor rule.
double divide_by_reciprocal(double a, double b);
// `tanr`: cos x / sin x (the cotangent), computed as cos x * (1 / sin x);
// cos x itself when sin x is 0.
double cotangent(double x);
// `absr`: x truncated to a signed 32-bit integer, then its magnitude; out
// of range or not-a-number gives -2147483648 (whose magnitude it stays).
double abs_of_integer_part(double x);
// `roundr`: floor(x + 0.5000000005).
double round_up_half(double x);

// The float comparisons. When an operand is not a number, `lessthan`,
// `ltorequal` and `isequal` answer true and the other three false.
enum class Order { less, greater, less_or_equal, greater_or_equal, equal, not_equal };
bool compare(Order o, double a, double b);

}  // namespace rich_math

// Rich-stack words that change the top cell in place, with no depth test.
void RIDEREVURincr();
void RIDEREVURinc4r();
void RIDEREVURdecr();
void RIDEREVURdec4r();
void RIDEREVURtwicer();
void RIDEREVURsquarer();
void RIDEREVURhundrethr();
void RIDEREVURfloorr();
void RIDEREVURroundr();
void RIDEREVURabsr();

// Rich-stack words on one item.
void RIDEREVURnegater();
void RIDEREVURsqrtr();
void RIDEREVURexpr();
void RIDEREVURlogr();
void RIDEREVURlog10r();
void RIDEREVURlog2r();
void RIDEREVURlog1pr();
void RIDEREVURsinr();
void RIDEREVURcosr();
void RIDEREVURtanr();
void RIDEREVURarcsinr();
void RIDEREVURarccosr();
void RIDEREVURarctanr();

// Rich-stack words on two items.
void RIDEREVURsign_plus_r();
void RIDEREVURsign_minus_r();
void RIDEREVURsign_asterix_r();
void RIDEREVURsign_unslash_r();
void RIDEREVURpowerr();

// Float words on one number text.
void RIDEREVURsqrt();
void RIDEREVURexp();
void RIDEREVURsin();
void RIDEREVURcos();
void RIDEREVURtan();
void RIDEREVURarcsin();
void RIDEREVURarccos();
void RIDEREVURarctan();

// Float words on two number texts.
void RIDEREVURsign_plus();
void RIDEREVURsign_minus();
void RIDEREVURsign_asterix();
void RIDEREVURsign_unslash();
void RIDEREVURpower();

// Float comparisons on two number texts.
void RIDEREVURlessthan();
void RIDEREVURgreater();
void RIDEREVURltorequal();
void RIDEREVURgtorequal();
void RIDEREVURisequal();
void RIDEREVURnot_isequal();
