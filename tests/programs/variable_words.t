# Variable words: the top of the variable stack is the address of a 32-bit
# cell (an integer variable pushes the address of its storage). Each word
# pops the address, except var), which puts the value in its place. A
# number that is not the address of storage handed out for data is
# consumed: nothing is stored and nothing is pushed.

=== store and fetch under both names
--- stdin
var c
5 c >var c var> pop
7 c set c is pop
varstk
--- stdout
HI 5
7
 
 

=== the step and scale words rewrite the cell, wrapping at 32 bits
--- stdin
var c
-7 c >var c vdiv2 c var> pop
-7 c >var c vdiv4 c var> pop
-17 c >var c vdiv16 c var> pop
7 c >var c vdiv2 c var> pop
3 c >var c vmul2 c var> pop c vmul4 c var> pop c vmul16 c var> pop
5 c >var c incvar c var> pop c inc4var c var> pop
2147483647 c >var c incvar c var> pop
1073741824 c >var c vmul4 c var> pop
varstk
--- stdout
HI -3
-1
-1
3
6
24
384
6
10
-2147483648
0
 
 

=== the dance and basis words set and test 1 and 0
--- stdin
var c
5 c >var c visbasis pop c setbasis c visbasis pop c visdance pop
c setdance c visdance pop c var> pop
2 c >var c visdance pop -1 c >var c visdance pop
--- stdout
HI n
y
n
y
1
n
n

=== var) replaces the address by the value; )var stores the item below it
--- stdin
var c
9 c >var c var) varstk
rmv ^42 c )var c var> pop varstk
--- stdout
HI  
 
9   
42
 
 

=== addvar adds the number, and a text that is no number reads as 0
--- stdin
var c
10 c >var -3 c addvar c var> pop :dog c addvar c var> pop
2147483647 c >var 1 c addvar c var> pop
:dog c >var c var> pop
--- stdout
HI 7
7
-2147483648
0

=== set with the address 0 consumes both operands and stores nothing
--- stdin
5 ^0 set stk varstk
--- stdout
HI  
 
 

=== with too few operands nothing is consumed
--- stdin
5 >var addvar stk
rm ^1 >var addvar varstk
)var varstk
rmv var> var) )var addvar incvar inc4var setdance setbasis visdance visbasis
vmul2 vdiv2 vmul4 vdiv4 vmul16 vdiv16 stk varstk
--- stdout
HI  
5
 
 
1   
 
 
1   
 
 
 

=== a number that is not an address is consumed and nothing is pushed
--- stdin
^12345 var> ^12345 var) ^12345 visdance ^12345 visbasis stk varstk
^0 var> ^0 var) ^0 visdance ^0 visbasis stk varstk
--- stdout
HI  
 
 
 
 
 

=== a number that is not an address is consumed and nothing is stored
--- stdin
7 ^12345 >var 7 ^12345 addvar ^7 ^12345 )var ^12345 incvar ^12345 setdance
^12345 vmul2 ^0 setbasis stk varstk
--- stdout
HI  
 
 

=== no cell reaches past a variable's storage
--- stdin
var c 5 c >var
c vartostk 4 add stktovar var> stk
c vartostk 2 add stktovar var) varstk
9 c vartostk 2 add stktovar >var c vartostk 1 add stktovar setbasis c var> pop
--- stdout
HI  
 
 
5

=== the code of words is no variable storage
--- stdin
//sublime word :inword super|
:pop warpaddress stktovar var> :word warpaddress stktovar var> stk
99 :pop warpaddress stktovar >var :still pop
0 :word warpaddress stktovar >var :word warpaddress 4 add stktovar setbasis word pop
--- stdout
HI  
still
inword

=== text-variable buffers and stkvar storage
--- stdin
varstring tv 65 tv >var tv var> pop
7 tv vartostk 255 add stktovar >var tv vartostk 255 add stktovar var> pop
8 tv vartostk 256 add stktovar >var tv vartostk 256 add stktovar var> stk
stkvar sv 9 sv stktovar >var sv stktovar var> pop
--- stdout
HI 65
7
 
9
