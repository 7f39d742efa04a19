# Stack juggling on the four data stacks: the plain word works on the main
# stack, the suffix r on the rich stack, s on the integer stack and v on the
# variable stack. A word that finds too few items does nothing. Listings
# show the top first; `simplestk` and `varstk` print rows of 11 between
# one-blank lines.

=== one .. six copy the top k texts, deepest first, on the main stack
--- stdin
:0 :1 :2 :3 :4 :5 :6
one stk rm
two stk rm rm
three stk rm rm rm
six stk
--- stdout
HI  
6
6
5
4
3
2
1
0
 
6
5
6
5
4
3
2
1
0
 
6
5
4
6
5
4
3
2
1
0
 
6
5
4
3
2
1
6
5
4
3
2
1
0

=== four and five copy the top four and five texts
--- stdin
:0 :1 :2 :3 :4 :5 four stk rm rm rm rm five stk
--- stdout
HI  
5
4
3
2
5
4
3
2
1
0
 
5
4
3
2
1
5
4
3
2
1
0

=== the copy words with one item too few leave the main stack alone
--- stdin
one stk
:a two stk rm
:a :b three stk rm rm
:a :b :c four stk rm rm rm
:a :b :c :d five stk rm rm rm rm
:a :b :c :d :e six stk rm rm rm rm rm
stk
--- stdout
HI  
 
a
 
b
a
 
c
b
a
 
d
c
b
a
 
e
d
c
b
a
 

=== a main-stack copy is a text of its own
--- stdin
:abc one uppercase stk
:kept one rm stk
: one stk
--- stdout
HI  
ABC
abc
 
kept
ABC
abc
 


kept
ABC
abc

=== bridge .. nirvana copy item k of the main stack
--- stdin
:1 :2 :3 :4 :5 :6 :7 :8
bridge pop tantra pop yantra pop mantra pop
dhyana pop purusha pop nirvana pop stk
--- stdout
HI 7
6
5
4
3
2
1
 
8
7
6
5
4
3
2
1

=== bridge .. nirvana with one item too few do nothing
--- stdin
:1 :2 :3 :4 :5 :6 :7 nirvana stk
rm purusha rm dhyana rm mantra rm yantra rm tantra rm bridge stk
--- stdout
HI  
7
6
5
4
3
2
1
 
1

=== rm, rmgently, switch and angel on the main stack
--- stdin
:1 :2 :3 angel stk
switch stk
rm stk rmgently stk
rm rm rmgently stk
--- stdout
HI  
1
3
2
 
3
1
2
 
1
2
 
2
 

=== rm, switch and angel with too few texts do nothing
--- stdin
rm rmgently switch angel stk
:1 switch angel stk
:2 angel stk
--- stdout
HI  
 
1
 
2
1

=== the rich copy families
--- stdin
$1 $2 $3 $4 $5 $6 $7 $8
oner richstk rmr
twor (lnr (lnr
threer (lnr (lnr (lnr
sixr (lnr (lnr (lnr (lnr (lnr (lnr
bridger (lnr tantrar (lnr yantrar (lnr mantrar (lnr
dhyanar (lnr purushar (lnr nirvanar (lnr
--- stdout
HI  
8
8
7
6
5
4
3
2
1
8
7
8
7
6
8
7
6
5
4
3
7
6
5
4
3
2
1

=== fourr and fiver, and the rich drop, exchange and rotation
--- stdin
$1 $2 $3 $4 $5 fourr richstk
rmr rmr rmr rmr fiver richstk
$9 switchr angelr richstk
--- stdout
HI  
5
4
3
2
5
4
3
2
1
 
5
4
3
2
1
5
4
3
2
1
 
4
5
9
3
2
1
5
4
3
2
1

=== rich words with too few items do nothing; a copy keeps a negative zero
--- stdin
oner rmr switchr angelr bridger richstk
$1 twor switchr angelr $2 threer angelr tantrar $3 fourr yantrar
$4 fiver mantrar $5 sixr dhyanar $6 purushar $7 nirvanar richstk
$-0 oner richstk
--- stdout
HI  
 
7
6
5
4
3
2
1
 
-0
-0
7
6
5
4
3
2
1

=== a rich copy keeps a not-a-number as it is
--- stdin
$-1 sqrtr oner richstk
--- stdout
HI  
-nan
-nan

=== the integer copy families
--- stdin
~1 ~2 ~3 ~4 ~5 ~6 ~7 ~8
ones (lns twos (lns (lns threes (lns (lns (lns
fours (lns (lns (lns (lns fives (lns (lns (lns (lns (lns
sixs simplestk
--- stdout
HI 8
8
7
8
7
6
8
7
6
5
8
7
6
5
4
 
 
8  7  6  5  4  3  8  7  6  5  4   
3  2  1   

=== the integer reach words copy item k
--- stdin
~1 ~2 ~3 ~4 ~5 ~6 ~7 ~8
bridges (lns tantras (lns yantras (lns mantras (lns
dhyanas (lns purushas (lns nirvanas (lns simplestk
--- stdout
HI 7
6
5
4
3
2
1
 
 
8  7  6  5  4  3  2  1   

=== integer drop, exchange and rotation
--- stdin
~1 ~2 ~3 angels simplestk switchs simplestk rms simplestk
--- stdout
HI  
 
1  3  2   
 
 
3  1  2   
 
 
1  2   

=== integer words with too few items do nothing
--- stdin
ones rms switchs angels bridges simplestk
~1 twos switchs angels ~2 threes angels tantras ~3 fours yantras
~4 fives mantras ~5 sixs dhyanas ~6 purushas ~7 nirvanas simplestk
--- stdout
HI  
 
 
 
7  6  5  4  3  2  1   

=== freshsimple empties the integer stack, also an empty one
--- stdin
freshsimple simplestk ~1 ~2 ~3 freshsimple simplestk ~4 (lns
--- stdout
HI  
 
 
 
4

=== the variable copy families and reach words
--- stdin
^1 ^2 ^3 ^4 ^5 ^6 ^7 ^8
onev (lnv twov (lnv (lnv threev (lnv (lnv (lnv fourv (lnv (lnv (lnv (lnv
fivev (lnv (lnv (lnv (lnv (lnv sixv (lnv (lnv (lnv (lnv (lnv (lnv
bridgev (lnv tantrav (lnv yantrav (lnv mantrav (lnv
dhyanav (lnv purushav (lnv nirvanav (lnv varstk
--- stdout
HI 8
8
7
8
7
6
8
7
6
5
8
7
6
5
4
8
7
6
5
4
3
7
6
5
4
3
2
1
 
 
8  7  6  5  4  3  2  1   

=== variable drops under all three names, exchange and rotation
--- stdin
^1 ^2 ^3 angelv varstk switchv varstk rmv v>> varstk && varstk
--- stdout
HI  
 
1  3  2   
 
 
3  1  2   
 
 
2   
 
 

=== variable words with too few items do nothing
--- stdin
onev rmv switchv angelv bridgev varstk
^1 twov switchv angelv ^2 threev angelv tantrav ^3 fourv yantrav
^4 fivev mantrav ^5 sixv dhyanav ^6 purushav ^7 nirvanav varstk
--- stdout
HI  
 
 
 
7  6  5  4  3  2  1   
