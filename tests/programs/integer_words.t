# Integer words on number texts: the deeper operand is the left-hand one,
# arithmetic wraps at 32 bits, a divisor of 0 counts as 1, and every
# operand is read by the integer rule (12x is 12, a text without digits 0).
# Results are printed with `pops` (text and a blank) and `pop`; a word with
# two results prints its top one first.

=== the typed line 3 4 add pop prints 7
--- stdin
3 4 add pop
--- stdout
HI 7

=== increments, decrements and twice
--- stdin
5 inc pops 5 inc4 pops 5 inc8 pops 5 inc12 pops 5 inc16 pops 5 inc20 pops 5 inc24 pops 5 inc28 pops 5 inc32 pops 5 inc36 pops 5 inc40 pops 5 inc44 pops 5 inc48 pop
5 add4 pops 5 dec pops 5 dec4 pops 5 sub4 pops 5 twice pops -3 twice pop
2147483647 inc pops -2147483648 dec pops 2147483645 inc4 pops -2147483647 dec4 pops 1073741824 twice pops 2147483647 inc48 pop
--- stdout
HI 6 9 13 17 21 25 29 33 37 41 45 49 53
9 4 1 1 10 -6
-2147483648 2147483647 -2147483647 2147483645 -2147483648 -2147483601

=== scalings by shifts and products keep the low 32 bits
--- stdin
3 mul2 pops 3 mul4 pops 3 mul8 pops 3 mul16 pops 3 mul8bt pops 3 mul16bt pops -3 mul16 pop
1073741824 mul2 pops 65536 mul16bt pops 8388608 mul8bt pops -1 mul16bt pops 268435456 mul16 pop
12345 square pops -12 square pops 65536 square pops 46341 square pops -7 hundreth pops 21474837 hundreth pop
--- stdout
HI 6 12 24 48 768 196608 -48
-2147483648 0 -2147483648 -65536 0
152399025 144 0 -2147479015 -700 -2147483596

=== div2 to div16bt round toward minus infinity
--- stdin
100 div2 pops 100 div4 pops 100 div8 pops 100 div16 pops 100000 div8bt pops 100000 div16bt pop
-5 div2 pops -5 div4 pops -5 div8 pops -17 div16 pops -1 div8bt pops -1 div16bt pops -65537 div16bt pops -2147483648 div16bt pop
--- stdout
HI 50 25 12 6 390 1
-3 -2 -1 -2 -1 -1 -2 -32768

=== mod2 to mod16bt keep the sign of n
--- stdin
7 mod2 pops 7 mod4 pops 13 mod8 pops 35 mod16 pops 1000 mod8bt pops 65537 mod16bt pop
-5 mod2 pops -5 mod4 pops -13 mod8 pops -35 mod16 pops -1000 mod8bt pops -65537 mod16bt pops -2147483648 mod16bt pop
-5 div4 pops -5 mod4 pops -5 4 div pops -5 4 mod pop
--- stdout
HI 1 3 5 3 232 1
-1 -1 -5 -3 -232 -1 0
-2 -1 -1 -1

=== abs and negate leave -2147483648 as it is
--- stdin
-7 abs pops 7 abs pops 0 abs pops -2147483648 abs pop
7 negate pops -7 negate pops 0 negate pops -2147483648 negate pops 9 sg pops -2147483648 sg pop
--- stdout
HI 7 7 0 -2147483648
-7 7 0 -2147483648 -9 -2147483648

=== heal writes back the clean form of what the integer rule reads
--- stdin
+007x heal pops : heal pops :dog heal pops -0 heal pops 4294967297 heal pops 12x heal pops -2147483648 heal pop
--- stdout
HI 7 0 0 0 1 12 -2147483648

=== add, sub, mul and inc4th
--- stdin
3 4 add pops 7 2 sub pops 2 7 sub pops 6 7 mul pops -6 7 mul pops 10 3 inc4th pops 10 -3 inc4th pop
2147483647 1 add pops -2147483648 1 sub pops 65536 65536 mul pops 2147483647 2147483647 mul pops 2147483647 536870912 inc4th pop
12x 3x add pops :abc 5 add pops 5 :abc sub pops +8 -3 add pop
--- stdout
HI 7 5 -5 42 -42 22 -2
-2147483648 2147483647 0 1 -1
15 5 5 5

=== div and mod truncate toward zero and count a divisor of 0 as 1
--- stdin
7 2 div pops -7 2 div pops 7 -2 div pops -7 -2 div pop
7 2 mod pops -7 2 mod pops 7 -2 mod pops -7 -2 mod pop
7 0 div pops -7 0 div pops 7 0 mod pops -7 0 mod pops 7 :x div pops 7 :x mod pop
-2147483648 -1 div pops -2147483648 -1 mod pops -2147483648 0 div pops 2147483647 -1 div pops 5 -2147483648 mod pop
--- stdout
HI 3 -3 -3 3
1 -1 1 -1
7 -7 0 0 7 0
-2147483648 0 -2147483648 -2147483647 5

=== bitsleft and bitsright take the low five bits of the count
--- stdin
1 33 bitsleft pops 1 -1 bitsleft pops 1 32 bitsleft pops 3 4 bitsleft pops -1 31 bitsleft pop
-8 1 bitsright pops -1 31 bitsright pops 256 4 bitsright pops 256 36 bitsright pops -2147483648 31 bitsright pops 2147483647 30 bitsright pop
--- stdout
HI 2 -2147483648 1 48 -2147483648
-4 -1 16 16 -1 1

=== the both words apply the top number to the two below it
--- stdin
1 2 10 bothadd pops pop
1 2 10 bothsub pops pop
1 2 10 bothmul pops pop
9 4 2 bothdiv pops pop
-9 4 2 bothdiv pops pop
9 4 0 bothdiv pops pop
9 -4 2 bothmod pops pop
-9 7 -4 bothmod pops pop
9 4 0 bothmod pops pop
-2147483648 6 -1 bothdiv pops pop
-2147483648 6 -1 bothmod pops pop
2147483647 -2147483648 1 bothadd pops pop
65536 3 65536 bothmul pops pop
--- stdout
HI 12 11
-8 -9
20 10
2 4
2 -4
4 9
0 1
3 -1
0 0
-6 -2147483648
0 0
-2147483647 -2147483648
196608 0

=== the both words consume three texts and leave two
--- stdin
5 6 7 8 bothadd stk
--- stdout
HI  
15
14
5

=== too few operands: the word does nothing
--- stdin
5 add sub mul div mod inc4th bitsleft bitsright intequal not_intequal intgreater intlessthan t stk
6 bothadd bothsub bothmul bothdiv bothmod range with stk
pop pop
inc dec twice mul4 div4 mod4 square abs negate heal noz fact a hex tops os stk
--- stdout
HI  
5
 
6
5
6
5
 

=== comparisons answer y or n
--- stdin
3 3 intequal pops 3 4 intequal pops 3 3 eqn pops 3 4 not_intequal pops 3 3 neqn pop
4 3 intgreater pops 3 3 intgreater pops 3 3 intgtorequal pops 2 3 intgtorequal pop
2 3 intlessthan pops 3 3 intlessthan pops 3 3 intltorequal pops 4 3 intltorequal pop
-1 1 intlessthan pops 2147483647 -2147483648 intgreater pops 12x 12 eqn pops :abc 0 eqn pops 4294967296 0 eqn pop
3 4 intgreater stk
--- stdout
HI y n y y n
y n y n
y n y n
y y y y y
 
n

=== range keeps x, with consumes it
--- stdin
5 1 9 range pops pop
0 1 9 range pops pop
9 1 9 range pops pop
10 1 9 range pops pop
+007x 1 9 range pops pop
5 6 9 with pops 7 5 9 with pops 7 9 5 with pops -3 -3 -3 with pop
5 1 9 range stk
--- stdout
HI y 5
n 0
y 9
n 10
y +007x
n y n y
 
y
5

=== t and test: equal operands leave y alone, unequal keep a under n
--- stdin
3 3 t stk
pop 3 4 test stk
pop pop 07 7x t stk
pop 07 8 test pops pop
--- stdout
HI  
y
y
 
n
3
n
3
 
y
y
n 07

=== predicates on one number
--- stdin
5 noz pops 0 noz pops -5 noz pop
1 f2y pops 0 f2y pops -1 f2y pops 1 ispro pops 0 ispro pops -1 ispro pop
-1 issigned pops 0 issigned pops 1 issigned pop
0 isbasis pops 1 isbasis pops 1 isdance pops 2 isdance pops 2 equalstwo pops 3 equalstwo pops 4 equalsfour pops -4 equalsfour pop
:abc isbasis pops 4x equalsfour pops -2147483648 ispro pops 2147483647 f2y pop
5 fact pops 0 fact pops -3 fact pops 2147483648 fact pop
--- stdout
HI y n y
y n n y n n
y n n
y n y n y n y n
y y n y
1 -1 -1 -1

=== a and affirm keep a positive n under y, else leave n
--- stdin
5 a stk
pop pop 0 a stk
pop -3 affirm stk
pop +5x affirm pops pop
--- stdout
HI  
y
5
y
5
 
n
n
 
n
n
y +5x

=== tops and os push n texts and consume n
--- stdin
3 tops stk
pop pop pop 2 os stk
pop pop 0 tops -2 os :x 1 tops stk
--- stdout
HI  
1
1
1
1
1
1
 
0
0
0
0
 
1
x

=== hex writes the magnitude in upper-case digits with a sign
--- stdin
255 hex pops -255 hex pops 0 hex pops 2147483647 hex pops -2147483648 hex pops 4294967295 hex pops 48879 hex pops 16 hex pop
--- stdout
HI FF -FF 0 7FFFFFFF -80000000 -1 BEEF 10

=== rffg pushes one number from 0 to 2147483647
--- stdin
rffg -1 intgreater rffg 2147483647 intltorequal stk
--- stdout
HI  
y
y

=== tops past the main stack's capacity gives the overflow answer and pushes nothing
--- stdin
2224 tops :never pop
stk
2223 tops pop
--- stdout
HI     STACK OVERFLOW, PLEASE CHECK THE PROGRAM.  
 
1
