# Rich number words. The float words on number texts read each operand by
# the rich rule and leave a "%.*g" text of 12 digits (or "y"/"n") in the
# slot of the deepest operand; the rich-stack words work in place on the
# rich stack, whose items are printed here in the tidy print format by
# `(r` (no line end) and `(lnr`.

=== division, powers and roots on number texts
--- stdin
7 2 \ pops 1 3 \ pops 2 3 \ pops -2 3 \ pops 1 7 \ pops 2 10 power pops 2 0.5 power pops 2 -1 power pops 2 sqrt pops 16 sqrt pop
--- stdout
HI 3.5 0.333333333333 0.666666666667 -0.666666666667 0.142857142857 1024 1.41421356237 0.5 1.41421356237 4

=== a zero or not-a-number divisor of \ counts as 1
--- stdin
7 0 \ pops -7 0 \ pops 7 -0 \ pops 0 0 \ pops 7 0.0 \ pops 7 :abc \ pops 7 0e999 \ pop
--- stdout
HI 7 -7 7 0 7 7 7

=== sums, differences and products, with negative zero
--- stdin
0.1 0.2 + pops 5 7 - pops 1.5 4 * pops 2.5 -2 * pops 12abc 3 + pops .5 .25 + pops :-.5 1 + pop
-0 0 + pops -0 1 * pops 0 -1 * pops :- 1 * pops -0 -0 + pops 0 0 - pops -0 0 - pop
--- stdout
HI 0.3 -2 6 -5 15 0.75 0.5
0 -0 -0 -0 -0 0 -0

=== the 12-digit forms switch to exponents below 1e-04 and from 1e+12
--- stdin
1e12 1 * pops 999999999999 1 * pops 1e11 1 * pops 1e-5 1 * pops 0.0001 1 * pops 123456789012345 1 * pops 2E-3 1 * pops 1.5e2 1 * pop
1e300 1e300 * pops 1e999 1 * pops 0 1e999 - pops 0.1 3 * pops 100 0.5 * pops 1e21 1 + pop
--- stdout
HI 1e+12 999999999999 100000000000 1e-05 0.0001 1.23456789012e+14 0.002 150
inf inf -inf 0.3 50 1e+21

=== trigonometry, exponent and inverse functions on number texts
--- stdin
0 sin pops 0 cos pops 0 tan pops 1 tan pops -1 tan pops 1 exp pops 0 exp pops 1 arcsin pops 1 arccos pops 1 arctan pops 0 arccos pop
--- stdout
HI 0 1 0 1.55740772465 -1.55740772465 2.71828182846 1 1.57079632679 0 0.785398163397 1.57079632679

=== float comparisons read both texts as doubles
--- stdin
1 2 lessthan pops 2 1 lessthan pops 1 1 lessthan pops 1 2 greater pops 2 1 greater pops 1 1 greater pop
1 1 ltorequal pops 2 1 ltorequal pops 1 1 gtorequal pops 1 2 gtorequal pops 1.0 1 isequal pops 1 2 isequal pops 1 2 not_isequal pops 1.0 1 not_isequal pop
:p :q isequal pops -0 0 isequal pops 0.1 1e-1 isequal pops -3 -2 lessthan pops 1e-300 0 greater pop
--- stdout
HI y n n n y n
y n y n y n y n
y y y y y

=== with a not-a-number operand lessthan, ltorequal and isequal say y
--- stdin
0e999 1 lessthan pops 0e999 1 greater pops 0e999 1 ltorequal pops 0e999 1 gtorequal pops 0e999 1 isequal pops 0e999 1 not_isequal pop
1 0e999 lessthan pops 1 0e999 greater pops 1 0e999 ltorequal pops 1 0e999 gtorequal pops 1 0e999 isequal pops 1 0e999 not_isequal pop
0e999 0e999 isequal pops 0e999 0e999 not_isequal pop
--- stdout
HI y n y n y n
y n y n y n
y n

=== too few texts: the word does nothing
--- stdin
5 + pop 5 \ pop 5 power pop 5 lessthan pop 5 isequal pop
+ - * \ power lessthan greater ltorequal gtorequal isequal not_isequal sqrt exp sin cos tan arcsin arccos arctan
:end pop
--- stdout
HI 5
5
5
5
5
end

=== results leave the stack below them as it was
--- stdin
:a :b 6 3 \ pops pops pop :c 4 sqrt pops pop
--- stdout
HI 2 b a
2 c

=== rich-stack arithmetic on two items
--- stdin
$2 $3 powerr (r space $6 $3 *r (r space $6 $4 \r (r space $1 $3 \r (r space $2 $0.5 powerr (lnr
$6 $0 \r (r space $-6 $0 \r (r space $6 $-0 \r (r space $6 $0e999 \r (lnr
$1 $2 $3 *r (r space (lnr
--- stdout
HI 8 18 1.5 0.333333333333 1.41421356237
6 -6 6 6
6 1

=== +r and -r read as number texts when typed, so they are reached by their warp addresses
--- stdin
$6 $3 :+r warpaddress zeveroonnect (r space $6 $3 :-r warpaddress zeveroonnect (r space $3 $6 :-r warpaddress zeveroonnect (r space $6 :-r warpaddress zeveroonnect (lnr
--- stdout
HI 9 3 -3 6

=== rich-stack words on one item
--- stdin
$5 negater (r space $-0 negater (r space $16 sqrtr (r space $0 expr (r space $1 expr (r space $1 logr (r space $100 log10r (r space $8 log2r (r space $1e-10 log1pr (r space $0 logr (lnr
$0 sinr (r space $0 cosr (r space $1 arcsinr (r space $1 arccosr (r space $1 arctanr (r space $-1 arctanr (lnr
--- stdout
HI -5 0 4 1 2.71828182846 0 2 3 9.9999999995e-11 -inf
0 1 1.57079632679 0 0.785398163397 -0.785398163397

=== tanr is the cotangent, and cos x where sin x is 0
--- stdin
$0 tanr (r space $1 tanr (r space $-1 tanr (r space $0.5 tanr (r space $-0 tanr (lnr
--- stdout
HI 1 0.642092615934 -0.642092615934 1.83048772171 1

=== in-place rich words
--- stdin
$1 incr (r space $1 inc4r (r space $1 decr (r space $1 dec4r (r space $2.5 twicer (r space $-3 squarer (r space $0.25 hundrethr (r space $-0.5 floorr (r space $2.7 floorr (r space $-3 floorr (lnr
--- stdout
HI 2 5 0 -3 5 9 25 -1 2 -3

=== roundr adds 0.5000000005 and rounds down
--- stdin
$2.5 roundr (r space $-2.5 roundr (r space $-0.5 roundr (r space $2.4999999996 roundr (r space $2.4999999994 roundr (r space $-2.6 roundr (r space $7 roundr (lnr
--- stdout
HI 3 -2 0 3 2 -3 7

=== absr truncates to a 32-bit integer before taking the magnitude
--- stdin
$-7.9 absr (r space $2.5 absr (r space $-0.5 absr (r space $3e10 absr (r space $-3e10 absr (r space $2147483647.9 absr (r space $-2147483647.9 absr (r space $-2147483648.5 absr (r space $2147483648 absr (r space $0e999 absr (lnr
--- stdout
HI 7 2 0 -2147483648 -2147483648 2147483647 2147483647 -2147483648 -2147483648 -2147483648

=== the print format of (r and (lnr
--- stdin
$100 (r space $0.1 (r space $1e20 (r space $-0 (r space $2.5 (r space $1e12 (r space $1e-5 (r space $.5 (r space $ (lnr
--- stdout
HI 100 0.1 1e+20 -0 2.5 1e+12 1e-05 0.5 0

=== an empty rich stack: the one- and two-item words do nothing, the in-place words touch only the spare cell
--- stdin
negater sqrtr sinr tanr logr powerr \r *r incr decr absr roundr floorr squarer hundrethr twicer
richstk
$5 powerr \r *r (r space $7 incr (lnr
--- stdout
HI  
5 8
