# Compiled words performed: calls that keep the word they were compiled
# with, the return stack's end, resume points and jumps that lie outside
# compiled code, exit and rme inside loops, a definition dropped while
# open, a listing of a word's cells after it ran, and the words a compiled
# word performs without a call (slot reads and steps, a literal compared and
# tested) giving what their calls give.
#
# "resume points put on the return stack": simpletoreturn pushes its
# integer above its own return cell, so the word resumes 4 bytes after
# that number. 16 after tgt's warp address resumes at tgt's second literal
# (the cells are: entry, literal x in three cells, pop, literal y, pop,
# end); when tgt's end is met, performing goes on where the return stack
# says. 4 after the warp address resumes at the literal's count, which is
# no word to perform.

=== a word that ran before its callee was defined again keeps calling the old callee
--- stdin
//sublime leaf :old pop super|
//sublime caller leaf leaf super|
caller
//sublime leaf :new pop super|
caller leaf
--- stdout
HI old
old
old
old
new

=== a word that calls itself inside a loop meets the return stack's end, every time
--- stdin
//sublime deep 3 for// :x rm deep |next super|
deep
:after pop
deep
simplestk :again pop
--- stdout
HI     STACK OVERFLOW, PLEASE CHECK THE PROGRAM.  
after
    STACK OVERFLOW, PLEASE CHECK THE PROGRAM.  
 
 
again

=== resume points put on the return stack: a cell of another word is performed, any other number stops
--- stdin
//sublime tgt :x pop :y pop super|
//sublime jmp :a pop :tgt warpaddress 16 add stktovar vartosimple simpletoreturn :b pop super|
jmp :c pop
//sublime bad :a pop 12345 stktovar vartosimple simpletoreturn :b pop super|
bad :c pop
:prompt pop
//sublime opnd :a pop :tgt warpaddress 4 add stktovar vartosimple simpletoreturn :b pop super|
opnd :c pop
//sublime outer :o1 pop bad :o2 pop super|
outer :c pop
:prompt pop
--- stdout
HI a
y
c
a
    BAD ADDRESS, PERFORMING STOPPED.  
prompt
a
    BAD ADDRESS, PERFORMING STOPPED.  
o1
a
    BAD ADDRESS, PERFORMING STOPPED.  
prompt

=== a jump whose target lies outside its word stops performing
--- stdin
//sublime fwd :a pop goforward1 :b pop super|
fwd :c pop
:prompt pop
fwd
--- stdout
HI a
    BAD ADDRESS, PERFORMING STOPPED.  
prompt
a
    BAD ADDRESS, PERFORMING STOPPED.  

=== exit and rme inside counted loops
--- stdin
//sublime ex 5 for// n1 pops n1 3 intequal maybe// exit |on |next :never pop super|
ex :after pop simplestk
//sublime rl 3 for// n1 pops n1 2 intequal maybe// rme |on |next :rl-end pop super|
//sublime rc :c1 pop rl :c2 pop super|
//sublime rcc rc :cc pop super|
rcc :done pop
--- stdout
HI 1 2 3 after
 
 
1  1   
c1
1 2 rl-end
cc
done

=== a definition dropped by a reset while open gives its place to the next one
--- stdin
//sublime keep :k pop super|
//sublime half :h pop var
//sublime half2 keep :h2 pop super|
half2 keep
half
:done pop
--- stdout
HI     PLEASE PUT VAR OUTSIDE DEFINITIONS, THANKS.  
  EXITED DEFINE FUNC.  
  MIGHT BE A GOOD IDEA TO SAVE THEN RESTART BY TYPING U THEN TARNEL88 NEXT 
k
h2
k
     
PLEASE TYPE DOCS FOR MANUAL  
done

=== uncomputer lists a word's cells as compiled after the word has run
--- stdin
//sublime sm 12 :ab ~-7 2 for// |next rm rm super| sm sm :sm uncomputer
--- stdout
HI This is a defined function or somethin'.
The compiled size of this function is listed as: 88(22 * 32 bits)
The performable address (WARPADDRESS) of its first code byte is: 1441796
 (so, you can also use   1441796 zeveroonnect  to call on this program) 
And its  funcnum (used by SETWARPADDRESS)  is 1
Here are its zeveroonnectors etc:
     13 dancers     
     1310848  NUM ,       2 ,       49('1') ,       50('2') ,       1310864  STR ,       2 ,       97('a') ,       98('b') ,       1310896  SIMPLE_NUMBER ,       -7 ,       1310848  NUM ,       1 ,       50('2') ,       1310800 ,       1310816 ,       12 ,       1310832 ,       -8 ,       1066224 ,       1066224 ,            
1310720 dancing_completed  
 

=== words on the data stacks alone inside called words: an overflow stops every level, slots and literals step on
--- stdin
//sublime fill 3000 for// n1 |next super|
//sublime outer :o pop fill :never pop super|
outer :after pop
simplestk :empty pop
//sublime slots 5 for// n1 n2 n3 add add rm incn3 decv1 |next :done pop super|
slots
simplestk
//sublime lit2 :a :b super|
lit2 pop pop
//sublime tail3 3 for// freshsimple |next :t pop super|
tail3 simplestk
--- stdout
HI o
    STACK OVERFLOW, PLEASE CHECK THE PROGRAM.  
 
 
empty
done
 
 
b
a
t
 
 

=== slot reads and steps inside words: through the frame, below the bottom, on the variable stack, and a read that overflows the main stack
--- stdin
//sublime rd n1 n2 n11 v1 v3 v11 super|
rd pop pop pop pop pop pop
simplestk
^5 ^6 ^7 //sublime rdv v1 v2 v3 v4 super| rdv pop pop pop pop
//sublime stp incn1 incn11 decn2 inc4n1 incv1 decv2 incv11 super|
^100 ^200 stp # pop v2 pop
//sublime loopy 4 for// n1 n2 n3 incn2 n2 decn1 |next super|
loopy pop pop pop pop pop pop pop pop pop pop pop pop
//sublime inner incn1 n1 decv1 v1 super|
//sublime outer2 3 for// inner |next super|
^9 outer2 pop pop pop pop pop pop # pop
//sublime many 3000 for// v1 |next super|
^1 many
:after pop
--- stdout
HI 0
0
0
1
1
1
 
 
0
5
6
7
201
99
    STACK OVERFLOW, PLEASE CHECK THE PROGRAM.  
6
4
7
3
8
2
6
    STACK OVERFLOW, PLEASE CHECK THE PROGRAM.  
after

=== a literal compared with the text under it and tested: every comparison, texts that are no numbers or long, an empty stack, the blocks of the texts after it, and the main stack filled
--- stdin
//sublime lt # 2 intlessthan maybe// :yes pop |or| :no pop |on super|
^1 lt ^2 lt ^-5 lt
//sublime cmps # 3 intequal maybe// :eq pop |on # 3 not_intequal maybe// :ne pop |on # 3 intgreater maybe// :gt pop |on # 3 intgtorequal maybe// :ge pop |on # 3 intlessthan maybe// :lt pop |on # 3 intltorequal maybe// :le pop |on super|
^2 cmps ^3 cmps ^4 cmps ^-2147483648 cmps
//sublime empty 2 intlessthan maybe// :t pop |or| :f pop |on super|
empty simplestk
//sublime longer 5 intlessthan maybe// :t pop |or| :f pop |on super|
:abcdefghijklmnopqrstuvwxyz longer :a 1234567890123 longer -99 longer 12x longer
//sublime junk :xx intequal maybe// :t pop |or| :f pop |on super|
:0 junk :1 junk :yy junk
3 4 intlessthan 9 0 getmem 8 add mem> stktovar rm rm
//sublime fz 9 intlessthan maybe// |or| |on 5 9 0 getmem 8 add mem> stktovar rm rm super|
3 4 fz vartostk vartostk intequal pop
//sublime fz2 2 intequal maybe// :same pop |on 7 0 getmem 4 add mem> stktovar rm super|
2 fz2 5 2 intequal pop 7 0 getmem 4 add mem> stktovar rm vartostk vartostk intequal pop
//sublime full 3000 for// 1 n1 intlessthan maybe// :a |or| :b |on |next super|
full
:after pop
--- stdout
HI yes
no
yes
ne
lt
le
eq
ge
le
ne
gt
ge
ne
lt
le
f
 
 
t
f
t
f
t
f
t
y
same
n
y
    STACK OVERFLOW, PLEASE CHECK THE PROGRAM.  
after

=== copies, exchanges, sums and drops of integer and variable cells inside words: short stacks, through the frame, and a copy that overflows
--- stdin
//sublime cv onev switchv addv rmv super|
cv varstk
^3 cv varstk
^4 ^5 cv varstk
^1 ^2 ^3 onev switchv addv rmv varstk
//sublime cs ones switchs adds rms super|
cs simplestk
//sublime cs2 3 for// n1 ones adds rms switchs |next super|
cs2 simplestk
//sublime fillv 3000 for// onev |next super|
^7 fillv
:after pop varstk
//sublime fills 20000 for// ones |next super|
fills
:after2 pop simplestk
^-2147483648 ^-1 //sublime av addv super| av # pop
--- stdout
HI  
 
 
 
 
 
4   
 
 
2  1  4   
 
 
 
 
    STACK OVERFLOW, PLEASE CHECK THE PROGRAM.  
after
 
 
after2
 
 
1   
2147483647

=== arithmetic on number texts and rm inside words: every operation at its edges, too few texts, texts that are no numbers or long, and the blocks of the texts after it
--- stdin
//sublime ar 7 3 add pop 7 3 sub pop 7 3 mul pop 7 0 div pop -7 2 div pop -2147483648 -1 div pop 7 0 mod pop -7 3 mod pop 2147483647 1 add pop super|
ar
//sublime plus5 5 add super|
plus5 simplestk
:abcdefghijklmnopqrstuvwxyz 3 plus5 pop pop
12345678901234567 plus5 pop
:abc plus5 pop 12x :9 plus5 pop
//sublime drop3 rm rm rm super|
:a :b drop3 simplestk
//sublime blk 3 4 add 0 getmem 4 add mem> stktovar rm rm super|
blk 3 4 rm rm 7 0 getmem 4 add mem> stktovar rm rm vartostk vartostk intequal pop
//sublime many 3000 for// 1 2 add |next super|
many
:after pop
--- stdout
HI 10
4
21
7
-3
-2147483648
0
-1
-2147483648
 
 
8
abcdefghijklmnopqrstuvwxyz
1567312780
5
14
 
 
y
    STACK OVERFLOW, PLEASE CHECK THE PROGRAM.  
after

=== a slot read and an integer word on two texts inside words: every operation, slots below the bottom, texts that are no numbers or long, the blocks of the texts after it, and the main stack filled
--- stdin
//sublime rc n1 n2 add n3 sub n1 mul n2 div n3 mod super|
rc simplestk
//sublime loopc 3 for// n1 n1 add n1 mul n1 intlessthan maybe// :lt pop |or| :ge pop |on |next super|
:9 loopc
^5 ^2 //sublime vc v1 v2 sub pop v1 v2 div pop v2 v1 mod pop v1 v2 intgreater maybe// :gt pop |on v3 v1 intequal maybe// :eq pop |on super| vc
//sublime ve v1 add super|
ve simplestk
:abcdefghijklmnopqrstuvwxyz ve pop pop
12345678901234567 ve pop
:x ve pop
//sublime vcmp v1 intltorequal super|
^7 3 vcmp pop 9 vcmp pop :abc vcmp pop
//sublime vblk 3 v1 add 0 getmem 4 add mem> stktovar rm rm super|
^4 vblk 3 4 rm rm 7 0 getmem 4 add mem> stktovar rm rm vartostk vartostk intequal pop
//sublime big ^2147483647 1 v1 add pop -2147483648 v1 sub pop super|
big
//sublime fillup 3000 for// 1 n1 add |next super|
fillup
:after pop
--- stdout
HI  
 
ge
ge
ge
-3
0
1
 
 
2
11
1567312777
2
y
n
y
y
-2147483648
1
    STACK OVERFLOW, PLEASE CHECK THE PROGRAM.  
after

=== a slot read compared with a literal and tested inside words: every comparison road, slots below the bottom, a literal that is no number, Fibonacci, and the main stack one and two texts short of full
--- stdin
//sublime rt v1 2 intlessthan maybe// :lt pop |or| :ge pop |on super|
^1 rt ^2 rt ^-2147483648 rt rmv rmv rmv rt
//sublime rt2 n1 3 intequal maybe// :eq pop |or| :ne pop |on n1 3 intgtorequal maybe// :ge pop |on v2 :x intequal maybe// :zero pop |on super|
//sublime each 5 for// rt2 |next super|
each
^0 ^9 rt2 simplestk
//sublime fib # 2 intlessthan maybe// |or| onev decv1 fib switchv decv1 decv1 fib addv |on super|
^20 fib # pop ^0 fib # pop ^1 fib # pop
//sublime fillto for// 1 |next super|
2222 fillto ^1 rt
:after2 pop
2223 fillto ^1 rt
:after3 pop
2221 fillto ^1 rt
:after1 pop
--- stdout
HI lt
ge
lt
lt
ne
zero
ne
zero
ne
zero
ne
zero
ne
zero
ne
zero
 
 
6765
0
1
    STACK OVERFLOW, PLEASE CHECK THE PROGRAM.  
after2
    STACK OVERFLOW, PLEASE CHECK THE PROGRAM.  
after3
lt
after1
