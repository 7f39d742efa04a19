# Moves between stacks: one item leaves its stack and arrives, converted, on
# another. An empty source stack does nothing. Moves to and from the return
# stack change where the performer goes on after the word.

=== moves between the integer, variable and rich stacks
--- stdin
~5 simpletovar simplestk varstk
vartosimple simplestk varstk
~-7 simpletorich richstk richtostk pop
^9 vartorich (lnr
--- stdout
HI  
 
 
 
5   
 
 
5   
 
 
 
-7
-7
9

=== richtosimple and richtovar truncate toward zero; out of range or NaN is -2147483648
--- stdin
$2.9 richtosimple (lns $-2.9 richtosimple (lns $1e10 richtosimple (lns
$-1e10 richtosimple (lns $2147483647.9 richtosimple (lns $-2147483648.9 richtosimple (lns
$2147483648 richtosimple (lns $1e400 richtosimple (lns
$2.9 richtovar (lnv $-2.9 richtovar (lnv $1e10 richtovar (lnv $-2147483649 richtovar (lnv
$-1 sqrtr richtosimple (lns $-1 sqrtr richtovar (lnv
--- stdout
HI 2
-2
-2147483648
-2147483648
2147483647
-2147483648
-2147483648
-2147483648
2
-2
-2147483648
-2147483648
-2147483648
-2147483648

=== richtostk writes 12 significant digits
--- stdin
$0.1 richtostk pop $1e20 richtostk pop $1234567890123 richtostk pop
$0.00001 richtostk pop $-0 richtostk pop $100 richtostk pop $2.5 richtostk pop
--- stdout
HI 0.1
1e+20
1.23456789012e+12
1e-05
-0
100
2.5

=== stktorich reads the rich rule, stktovar and its aliases the integer rule
--- stdin
:2.5e3 stktorich (lnr :abc stktorich (lnr :-1.5 stktorich (lnr
:+12ab stktovar (lnv : stktovar (lnv :-42 >>v (lnv :7.9 & (lnv
stk
--- stdout
HI 2500
0
-1.5
12
0
-42
7
 

=== vartostk and getv push the value as a text
--- stdin
^-5 vartostk pop ^2147483647 getv pop
^1 ^2 vartostk varstk pop
--- stdout
HI -5
2147483647
 
 
1   
2

=== moves from an empty stack do nothing
--- stdin
simpletovar vartosimple simpletorich vartorich richtosimple richtovar
richtostk stktorich stktovar >>v & vartostk getv simpletoreturn
stk simplestk varstk richstk returnstk
--- stdout
HI  
 
 
 
 
 
 

=== simpletoreturn at the console only drops the integer
--- stdin
~5 ~6 simpletoreturn simplestk returnstk
--- stdout
HI  
 
5   
 

=== returntosimple at the console pushes the empty cell 1, which holds 0
--- stdin
returntosimple (lns returntosimple returntosimple simplestk returnstk
--- stdout
HI 0
 
 
0  0   
 

=== returntosimple in a definition skips the rest of that definition
--- stdin
//sublime mover returntosimple :skipped super|
mover stk
//sublime caller mover :incaller super|
caller stk
--- stdout
HI  
 
incaller

=== returntosimple takes the address of its own cell
--- stdin
//sublime mover returntosimple super|
//sublime caller mover simpletovar super|
caller vartostk :mover warpaddress 4 add sub pop
--- stdout
HI 0

=== simpletoreturn in a definition goes on after the address moved
--- stdin
//sublime target :intarget super|
//sublime jumper :target warpaddress stktovar vartosimple simpletoreturn :skipped super|
jumper stk
--- stdout
HI  
intarget

=== a resume point outside compiled code stops performing
--- stdin
//sublime bad ~5 simpletoreturn :after super|
bad :dropped
stk
--- stdout
HI     BAD ADDRESS, PERFORMING STOPPED.  
 

=== a word that keeps moving resume points onto the return stack overflows it
--- stdin
//sublime spin :spin warpaddress stktovar vartosimple simpletoreturn super|
spin :dropped
stk returnstk
--- stdout
HI     STACK OVERFLOW, PLEASE CHECK THE PROGRAM.  
 
 
