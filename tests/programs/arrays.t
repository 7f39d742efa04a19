# Integer arrays and matrices. Handles are kept in `stkvar` cells: "5 %make
# a1 poke" stores the handle in a1's cell and "a1 peek" pushes it again,
# so no address ever shows in the output. `%see` prints the elements.
#
# "the count word, the spare words and indexes outside the block":
#   A count of 3 leaves words 0..6 inside the block: index 6 (the last spare
#   word) is read and written, index 7 and -1 are refused. A count put past
#   the block makes the element words refuse the array.
# "the factor words, a divisor of 0 and the wrap at INT_MIN":
#   Each line sets the array to -7, 7, INT_MIN again (the word `setup`).
# "random fills, ranges, levelbeneath and empty":
#   %rffgrange 5 6 leaves only 5s and 6s: after %levelbeneath 5, minus 5 and
#   divided by 2 every element is 0 (a value below 5 would give -2, above 6
#   at least 1). A range whose divisor would be 0 (hi = lo - 1) is refused;
#   the full 32-bit range is computed without overflow.
# "gmatrix and pmatrix on a ragged matrix":
#   Row 1 has 2 columns, row 2 has 4. Index 3 of row 1 is its first spare
#   word, inside its block; index 6 is outside. Row 0 (the count) and row 3
#   (a spare word of the matrix, 0) name no row.
# "forpm over zeros, a word that empties the stack, bad operands":
#   `shout` prints the cell it gets: over a zero matrix nothing is printed.
#   `pop` prints and leaves the main stack empty, so each row is left after
#   its first non-zero cell and the cells keep their values. A warp address
#   or matrix that is no such thing performs nothing; 0 neither.
# "forvpm leaves the cells when the word leaves v11, and stops when the frame moves":
#   `shift` leaves one more item on the variable stack, so the loop reads
#   the frame one cell too high: the matrix handle there is 5, no matrix, and
#   the loop ends with nothing stored; the frame is released once, which
#   leaves its v11 (the first cell, 5) on the variable stack.
# "forvpm2 visits the rows the frame already holds":
#   Rows 1..4 hold 1..4 non-zero cells, and `tick` prints "v " for each
#   cell it is performed for. The cells that become v3 and v4 are set first
#   by pushing eleven items with ^ and printing them off again with (v: the
#   ninth cell is v3 (the first row), the eighth v4 (the last). Rows 2..3
#   give five visits, rows 1..2 three; a v3 of 0 (the count word) is no row.
# "a reset inside the performed word ends the loop at once":
#   `stop` resets: the first cell's value (5) is on the main stack when it
#   does, nothing is stored, and the stacks are empty afterwards.

=== make, length, get and put, see
--- stdin
stkvar a1
3 %make a1 poke a1 peek %see
a1 peek %length pop 0 a1 peek %get pop
7 2 a1 peek %put 2 a1 peek %get pop a1 peek %see
-9 3 a1 peek %put a1 peek %see
5 %make %length pop
0 %make %see :nothing-above pop
-1 %make pop 1073741820 %make pop -1 1 %rffg pop 1073741820 1 %rffg pop
--- stdout
HI 0, 0, 0
3
3
7
0, 7, 0
0, 7, -9
5
nothing-above
0
0
0
0

=== the count word, the spare words and indexes outside the block
--- stdin
stkvar a1
3 %make a1 poke
6 a1 peek %get pop 42 6 a1 peek %put 6 a1 peek %get pop
7 a1 peek %get -1 a1 peek %get 1 7 a1 peek %put 1 -1 a1 peek %put stk
2 0 a1 peek %put a1 peek %see
100 0 a1 peek %put a1 peek %see a1 peek %length pop
1 a1 peek %factoradd a1 peek %reverse a1 peek %empty
3 0 a1 peek %put a1 peek %see
--- stdout
HI 0
42
 
0, 0
100
0, 0, 0

=== reverse, switch and gtswitch
--- stdin
stkvar a1 stkvar a2
5 %make a1 poke
1 1 a1 peek %put 2 2 a1 peek %put 3 3 a1 peek %put 4 4 a1 peek %put 5 5 a1 peek %put
a1 peek %reverse a1 peek %see
1 5 a1 peek %switch a1 peek %see
4 2 a1 peek %gtswitch a1 peek %see
2 4 a1 peek %gtswitch a1 peek %see
1 %make a2 poke 8 1 a2 peek %put a2 peek %reverse a2 peek %see
--- stdout
HI 5, 4, 3, 2, 1
1, 4, 3, 2, 5
1, 4, 3, 2, 5
1, 2, 3, 4, 5
8

=== the factor words, a divisor of 0 and the wrap at INT_MIN
--- stdin
stkvar a1 3 %make a1 poke
//sublime setup -7 1 a1 peek %put 7 2 a1 peek %put -2147483648 3 a1 peek %put super|
setup 2 a1 peek %factordiv a1 peek %see
setup 2 a1 peek %factormod a1 peek %see
setup 0 a1 peek %factordiv a1 peek %see
setup 0 a1 peek %factormod a1 peek %see
setup -1 a1 peek %factordiv a1 peek %see
setup -1 a1 peek %factormod a1 peek %see
setup -1 a1 peek %factoradd a1 peek %see
setup 1 a1 peek %factorsub a1 peek %see
setup -1 a1 peek %factormul a1 peek %see
setup 3 a1 peek %factormul a1 peek %see
--- stdout
HI -3, 3, -1073741824
-1, 1, 0
-7, 7, -2147483648
0, 0, 0
7, -7, -2147483648
0, 0, 0
-8, 6, 2147483647
-8, 6, 2147483647
7, -7, -2147483648
-21, 21, -2147483648

=== random fills, ranges, levelbeneath and empty
--- stdin
stkvar a1 stkvar a2
4 1 %rffg %see 4 0 %rffg %see 4 -5 %rffg %see
4 1 %rffg a1 poke a1 peek 0 %newrffg a1 peek %see
a1 peek 1 %newrffg a1 peek %see
a1 peek 9 9 %rffgrange a1 peek %see
a1 peek 3 2 %rffgrange a1 peek %see
a1 peek -2147483648 2147483647 %rffgrange a1 peek %length pop
a1 peek -5 -5 %rffgrange a1 peek %see
30 %make a2 poke a2 peek 5 6 %rffgrange a2 peek 5 %levelbeneath
5 a2 peek %factorsub 2 a2 peek %factordiv a2 peek %see
1 1 a1 peek %put 5 2 a1 peek %put 3 3 a1 peek %put 7 4 a1 peek %put
a1 peek 4 %levelbeneath a1 peek %see a1 peek %empty a1 peek %see
--- stdout
HI 1, 1, 1, 1
0, 0, 0, 0
0, 0, 0, 0
0, 0, 0, 0
1, 1, 1, 1
9, 9, 9, 9
9, 9, 9, 9
4
-5, -5, -5, -5
0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0
0, 5, 0, 7
0, 0, 0, 0

=== bad and freed handles change nothing and push nothing
--- stdin
stkvar a1 3 %make a1 poke
12345 %see 12345 %length 5 12345 %get 7 1 12345 %put 12345 %reverse 1 12345 %factoradd
12345 %empty 12345 9 %newrffg 2 1 12345 %switch 1 1 12345 gm 9 1 1 12345 pm stk
a1 peek %free a1 peek %see a1 peek %length 1 a1 peek %get 5 1 a1 peek %put stk
a1 peek %free :twice warpaddress %free 3 twice pop
--- stdout
HI  
 
6

=== gmatrix and pmatrix on a ragged matrix
--- stdin
stkvar m1 stkvar r1 stkvar r2
2 %make m1 poke 2 %make r1 poke 4 %make r2 poke
r1 peek 1 m1 peek %put r2 peek 2 m1 peek %put
9 4 2 m1 peek pm 4 1 2 m1 peek pmatrix 3 2 1 m1 peek pm
4 2 m1 peek gm pop 1 2 m1 peek gmatrix pop 2 1 m1 peek gm pop 3 1 m1 peek gm pop
r2 peek %see r1 peek %see
6 1 m1 peek gm 1 0 m1 peek gm 1 3 m1 peek gm 5 6 1 m1 peek pm 5 1 0 m1 peek pm stk
r1 peek %see
--- stdout
HI 9
4
3
0
4, 0, 0, 9
0, 3
 
0, 3

=== forpm doubles every non-zero cell
--- stdin
stkvar m1 stkvar r1 stkvar r2
2 %make m1 poke 3 %make r1 poke 4 %make r2 poke
r1 peek 1 m1 peek %put r2 peek 2 m1 peek %put
5 1 1 m1 peek pm 7 3 1 m1 peek pm -9 4 2 m1 peek pm
:twice warpaddress m1 peek forpm
r1 peek %see r2 peek %see stk varstk
--- stdout
HI 10, 0, 14
0, 0, 0, -18
 
 
 

=== forpm over zeros, a word that empties the stack, bad operands
--- stdin
stkvar m1 stkvar r1 stkvar r2 stkvar z1 stkvar zr
//sublime shout pops super|
1 %make z1 poke 3 %make zr poke zr peek 1 z1 peek %put
:shout warpaddress z1 peek forpm :none pop
2 %make m1 poke 3 %make r1 poke 3 %make r2 poke
r1 peek 1 m1 peek %put r2 peek 2 m1 peek %put
5 1 1 m1 peek pm 7 3 1 m1 peek pm 8 2 2 m1 peek pm 9 3 2 m1 peek pm
:pop warpaddress m1 peek forpm
r1 peek %see r2 peek %see
12345 m1 peek forpm 0 m1 peek forpm :twice warpaddress 12345 forpm
:twice warpaddress 0 forpm :twice warpaddress r1 peek forpm stk varstk
r1 peek %see
--- stdout
HI none
5
8
5, 0, 7
0, 8, 9
 
 
 
5, 0, 7

=== forvpm leaves the cells when the word leaves v11, and stops when the frame moves
--- stdin
stkvar m1 stkvar r1
//sublime same super|
//sublime shift ^5 super|
1 %make m1 poke 3 %make r1 poke r1 peek 1 m1 peek %put
5 1 1 m1 peek pm 7 3 1 m1 peek pm
:same warpaddress m1 peek forvpm r1 peek %see varstk
:shift warpaddress m1 peek forvpm r1 peek %see (lnv varstk
--- stdout
HI 5, 0, 7
 
 
5, 0, 7
5
 
 

=== forvpm2 visits the rows the frame already holds
--- stdin
stkvar m1 stkvar r1 stkvar r2 stkvar r3 stkvar r4
//sublime tick :v pops super|
4 %make m1 poke 1 %make r1 poke 2 %make r2 poke 3 %make r3 poke 4 %make r4 poke
r1 peek 1 m1 peek %put r2 peek 2 m1 peek %put r3 peek 3 m1 peek %put r4 peek 4 m1 peek %put
r1 peek 1 %newrffg r2 peek 1 %newrffg r3 peek 1 %newrffg r4 peek 1 %newrffg
^0 ^0 ^0 ^0 ^0 ^0 ^0 ^3 ^2 ^0 ^0 (v (v (v (v (v (v (v (v (v (v (v : pop
:tick warpaddress m1 peek forvpm2 : pop varstk
^0 ^0 ^0 ^0 ^0 ^0 ^0 ^2 ^1 ^0 ^0 (v (v (v (v (v (v (v (v (v (v (v : pop
:tick warpaddress m1 peek forvpm2 : pop
^0 ^0 ^0 ^0 ^0 ^0 ^0 ^2 ^0 ^0 ^0 (v (v (v (v (v (v (v (v (v (v (v : pop
:tick warpaddress m1 peek forvpm2 :none pop
--- stdout
HI 00230000000
v v v v v 
 
 
00120000000
v v v 
00020000000
none

=== forvpm hands each cell over in v11 and the word sees the frame
--- stdin
stkvar m1 stkvar r1 stkvar r2
//sublime dbl v11 twice tov11 super|
//sublime spot ## pops ### pops #### pops v11 pop super|
2 %make m1 poke 3 %make r1 poke 2 %make r2 poke
r1 peek 1 m1 peek %put r2 peek 2 m1 peek %put
5 1 1 m1 peek pm 7 3 1 m1 peek pm -4 2 2 m1 peek pm
:dbl warpaddress m1 peek forvpm r1 peek %see r2 peek %see
:spot warpaddress m1 peek forvpm stk varstk
--- stdout
HI 10, 0, 14
0, -8
1 1 2 10
3 1 2 14
2 2 2 -8
 
 
 

=== forvpm2 after vlots, tov3 2, tov4 3 and vfree visits rows 2 and 3
--- stdin
stkvar m1 stkvar r1 stkvar r2 stkvar r3 stkvar r4
//sublime dbl v11 twice tov11 super|
4 %make m1 poke 1 %make r1 poke 1 %make r2 poke 1 %make r3 poke 1 %make r4 poke
r1 peek 1 m1 peek %put r2 peek 2 m1 peek %put r3 peek 3 m1 peek %put r4 peek 4 m1 peek %put
1 1 1 m1 peek pm 2 1 2 m1 peek pm 3 1 3 m1 peek pm 4 1 4 m1 peek pm
vlots 2 tov3 3 tov4 vfree :dbl warpaddress m1 peek forvpm2
r1 peek %see r2 peek %see r3 peek %see r4 peek %see varstk
--- stdout
HI 1
4
6
4
 
 

=== a reset inside the performed word ends the loop at once
--- stdin
stkvar m1 stkvar r1
//sublime stop chichi super|
1 %make m1 poke 3 %make r1 poke r1 peek 1 m1 peek %put
5 1 1 m1 peek pm 7 3 1 m1 peek pm
:stop warpaddress m1 peek forpm :not-reached pop
r1 peek %see stk varstk
:stop warpaddress m1 peek forvpm
r1 peek %see varstk
--- stdout
HI 5, 0, 7
 
 
 
5, 0, 7
 
 
