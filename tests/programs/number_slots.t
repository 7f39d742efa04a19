# Number slots: nk is the cell k - 1 below the integer stack's pointer, vk
# the same on the variable stack. At the console a word sees the stacks as
# they stand; inside a defined word the performer raises the integer
# stack's pointer by 11 around every cell, so one body's words share eleven
# cells of their own, a nested definition gets the next eleven, and for//
# keeps its counter (n1) and limit (n2) on top of them. `(lns`, `(s`,
# `(lnv` and `(v` print and drop the top cell (nothing when it is empty).

=== slot readers at the console: "0" below the bottom, the stack unchanged
--- stdin
n1 pops n5 pop
~7 ~8 ~9 n1 pops n3 pops n4 pops n2 pop
(s space (s space (lns
^4 ^5 v1 pops v2 pops v3 pops # pops ## pops ### pops #### pops v11 pop
--- stdout
HI 0 0
9 7 0 8
9 8 7
5 4 0 5 4 0 0 0

=== all eleven readers and the variable-stack aliases
--- stdin
~11 ~10 ~9 ~8 ~7 ~6 ~5 ~4 ~3 ~2 ~1 n1 pops n2 pops n3 pops n4 pops n5 pops n6 pops n7 pops n8 pops n9 pops n10 pops n11 pop
^11 ^10 ^9 ^8 ^7 ^6 ^5 ^4 ^3 ^2 ^1 v1 pops v2 pops v3 pops v4 pops v5 pops v6 pops v7 pops v8 pops v9 pops v10 pops v11 pops # pops ## pops ### pops #### pop
--- stdout
HI 1 2 3 4 5 6 7 8 9 10 11
1 2 3 4 5 6 7 8 9 10 11 1 2 3 4

=== slot writers store the integer value of the text
--- stdin
~0 ~0 ~0 :-12 >n3 :7x >n1 :xy >n2 (s space (s space (lns
~1 ~2 ~3 ~4 ~5 ~6 ~7 ~8 ~9 ~10 ~11 :-5 >n11 :4294967297 >n6 n11 pops n6 pops n1 pop
^0 ^0 :99 tov2 :+3 tov1 (v space (lnv
--- stdout
HI 7 0 -12
-5 1 11
3 99

=== >n3 on a stack of one cell deepens it to three, the new cell 1
--- stdin
~5 :-12 >n3 (s space (s space (lns
--- stdout
HI 5 1 -12

=== >n3, >n2 and >n1 on an empty integer stack
--- stdin
:4 >n3 (s space (s space (lns
:7 >n2 (s space (lns
:9 >n1 (lns
--- stdout
HI 1 1 4
1 7
9

=== >n5 on two cells keeps their slot numbers
--- stdin
~1 ~2 :6 >n5 (s space (s space (s space (s space (lns
--- stdout
HI 2 1 1 1 6

=== tov deepens the variable stack the same way
--- stdin
^3 :8 tov4 (v space (v space (v space (lnv
:5 tov2 (v space (lnv
:6 tov11 v1 pops v10 pops v11 pops v2 pop
--- stdout
HI 3 1 1 8
1 5
1 1 6 1

=== a slot writer with an empty main stack changes nothing
--- stdin
>n1 >n3 tov1 tov5 n1 pops n3 pops v1 pop
~3 >n1 >n4 n2 pops (lns
--- stdout
HI 0 0 0
0 3

=== steppers need k cells
--- stdin
~1 ~2 ~3 incn4 decn4 incn11 (s space (s space (lns
--- stdout
HI 3 2 1

=== steppers change slot k in place
--- stdin
~1 ~2 ~3 ~4 incn4 decn1 incn2 incn2 (s space (s space (s space (lns
~2147483647 incn1 (s space ~-2147483648 decn1 (s space ~1 inc4n1 (s space inc4n1 incn1 decn1 n1 pop
--- stdout
HI 3 5 2 2
-2147483648 2147483647 5 0

=== every stepper reaches its own slot
--- stdin
~1 ~2 ~3 ~4 ~5 ~6 ~7 ~8 ~9 ~10 ~11 incn11 decn10 incn9 decn8 incn7 decn6 incn5 decn4 incn3 decn2 incn1 n11 pops n10 pops n9 pops n8 pops n7 pops n6 pops n5 pops n4 pops n3 pops n2 pops n1 pop
--- stdout
HI 2 1 4 3 6 5 8 7 10 9 12

=== variable-stack steppers
--- stdin
^1 ^2 incv2 decv1 decv3 incv11 (v space (lnv
^1 ^2 ^3 ^4 ^5 ^6 ^7 ^8 ^9 ^10 ^11 incv11 decv10 incv9 decv8 incv7 decv6 incv5 decv4 incv3 decv2 incv1 v11 pops v10 pops v9 pops v8 pops v7 pops v6 pops v5 pops v4 pops v3 pops v2 pops v1 pop
--- stdout
HI 1 2
2 1 4 3 6 5 8 7 10 9 12

=== block moves: n1 goes deepest
--- stdin
~1 ~2 ~3 slots3> pops pops pops (s space (s space (lns
~0 ~0 ~0 :a 7 8 9 >slots3 (s space (s space (lns pop
--- stdout
HI 1 2 3 3 2 1
7 8 9
a

=== a round trip of the block moves changes nothing
--- stdin
~1 ~2 ~3 ~4 :5 slots4> >slots4 (s space (s space (s space (lns pop
~1 ~2 ~3 ~4 ~5 ~6 ~7 ~8 ~9 ~10 ~11 slots11> >slots11 slots5> >slots5 slots7> >slots7 (s space (s space (s space (s space (s space (s space (s space (s space (s space (s space (lns
--- stdout
HI 4 3 2 1
5
11 10 9 8 7 6 5 4 3 2 1

=== >slots5 with four texts does nothing
--- stdin
~1 ~2 ~3 ~4 ~5 1 2 3 4 >slots5 pops pops pops pops (s space (s space (s space (s space (lns
--- stdout
HI 4 3 2 1 5 4 3 2 1

=== >slots3 and slots11> with too few integer cells do nothing
--- stdin
~1 ~2 7 8 9 >slots3 pops pops pops (s space (lns
~1 ~2 ~3 ~4 ~5 ~6 ~7 ~8 ~9 ~10 slots11> :end pop
--- stdout
HI 9 8 7 2 1
end

=== freev1..v11 needs eleven cells; vlots and vfree move the pointer by eleven
--- stdin
^1 ^2 ^3 ^4 ^5 ^6 ^7 ^8 ^9 ^10 freev1..v11 v1 pops vlots freev1..v11 v1 pops vlots vfree v1 pops ^11 v1 pops v11 pop
--- stdout
HI 10 10 10 11 1

=== pushv1..v11 fills eleven new cells
--- stdin
^5 42 pushv1..v11 v11 pops v1 pops freev1..v11 v1 pops v2 pop
:-7x pushv1..v11 v11 pops (v space pushv1..v11 v1 pop
--- stdout
HI 42 42 5 0
-7 -7 -7

=== vfree on fewer than eleven cells empties the stack
--- stdin
^1 ^2 vfree v1 pops ^3 v1 pops v2 pops vfree vfree v1 pops ^4 (lnv
--- stdout
HI 0 3 0 0 4

=== vlots keeps the old contents of the cells it reserves
--- stdin
^7 ^8 ^9 vfree vlots v11 pops v10 pops v9 pop
--- stdout
HI 7 8 9

=== a defined word has eleven cells of its own, a nested one the next eleven
--- stdin
//sublime inner :99 >n1 n1 pops super|
//sublime outer :7 >n1 inner n1 pops n2 pops n11 pops inner super|
outer
n1 pop
--- stdout
HI 99 7 1 1 99 0

=== the slots of a defined word lie above the items on the integer stack
--- stdin
//sublime fill :5 >n11 :6 >n1 incn11 n11 pops super|
~100 ~200 fill (s space (lns
--- stdout
HI 6 200 100

=== a called word that keeps the depth leaves the caller's slots alone
--- stdin
//sublime keep :3 for// n1 >n3 |next n1 pops n2 pops super|
//sublime caller :41 >n1 :42 >n2 keep n1 pops n2 pop super|
caller
--- stdout
HI 3 1 41 42

=== inside for// n1 is the counter, n2 the limit, and the body's n1 is n3
--- stdin
//sublime ww :42 >n1 :2 for// n3 pops n1 pops n2 pops |next n1 pop super|
ww
//sublime sm :0 >n1 :4 for// n3 n1 add >n3 |next n1 pop super|
sm
//sublime skip :10 for// n1 pops incn1 |next :end pop super|
skip
--- stdout
HI 42 1 2 42 2 2 42
10
1 3 5 7 9 end

=== a word called inside for// gets its own cells above the loop's
--- stdin
//sublime in2 n1 pops :5 >n1 super|
//sublime lp :2 for// in2 n1 pops |next :end pop super|
lp
--- stdout
HI 1 1 5 2 end

=== vlots, pushv1..v11 and slots5> stop at a full stack with the overflow line
--- stdin
//sublime many :300 for// vlots |next super|
many :dropped pop
v1 pop
//sublime mp :210 for// :3 pushv1..v11 |next super|
mp
v1 pop
//sublime fm :2220 for// :x |next super|
fm ~1 ~2 ~3 ~4 ~5 slots5>
stk n1 pop
--- stdout
HI     STACK OVERFLOW, PLEASE CHECK THE PROGRAM.  
0
    STACK OVERFLOW, PLEASE CHECK THE PROGRAM.  
0
    STACK OVERFLOW, PLEASE CHECK THE PROGRAM.  
 
0

=== a word performed through zeveroonnect gets no frame of its own
--- stdin
~5 ~6 :n1 warpaddress zeveroonnect pops :n2 warpaddress zeveroonnect pop
//sublime pw :n1 warpaddress zeveroonnect pops :7 >n1 :n1 warpaddress zeveroonnect pops n1 pops super|
~40 pw (lns
--- stdout
HI 6 5
1 7 7 40

=== a defined word performed through zeveroonnect still gets its frames
--- stdin
//sublime d1 n1 pops :3 >n1 n1 pops super|
~9 :d1 warpaddress zeveroonnect (lns
--- stdout
HI 1 3 9
