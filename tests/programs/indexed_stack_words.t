# Indexed stack words. The index n is the top of the main stack, read by the
# integer rule and consumed first; item 1 is the top of the target stack and
# item m its bottom. An index outside 1..m is consumed and nothing else
# happens. The main-stack words need n and one more text, the others only n.

=== pick at 0, m + 1, a negative and a non-number index, and at 1 and m
--- stdin
:a :b :c
0 pick stk
4 pick stk
-1 pick :dog pick stk
1 pick pop 3 pick pop :3x pick pop
stk
--- stdout
HI  
c
b
a
 
c
b
a
 
c
b
a
c
a
a
 
c
b
a

=== select moves item n to the top
--- stdin
:a :b :c
0 select 4 select 1 select stk
3 select stk
2 select stk
--- stdout
HI  
c
b
a
 
a
c
b
 
c
a
b

=== remove deletes item n and closes the gap
--- stdin
:a :b :c
0 remove 4 remove stk
1 remove stk
:x 3 remove stk
1 remove stk
--- stdout
HI  
c
b
a
 
b
a
 
x
b
 
b

=== severalrm drops the top n texts
--- stdin
:a :b :c 0 severalrm 4 severalrm stk
2 severalrm stk
1 severalrm stk
:p :q 2 severalrm stk
--- stdout
HI  
c
b
a
 
a
 
 

=== the main-stack words with nothing under the index do nothing
--- stdin
1 pick stk rm 1 select stk rm 1 remove stk rm 1 severalrm stk
--- stdout
HI  
1
 
1
 
1
 
1

=== picks, selects and removes on the integer stack
--- stdin
~1 ~2 ~3
0 picks 4 picks simplestk
3 picks (lns 1 picks (lns
0 selects 4 selects 1 selects simplestk
3 selects simplestk
2 selects simplestk
0 removes 4 removes 3 removes simplestk
1 removes simplestk
1 removes 1 removes stk simplestk
--- stdout
HI  
 
3  2  1   
1
3
 
 
3  2  1   
 
 
1  3  2   
 
 
3  1  2   
 
 
3  1   
 
 
1   
 
 
 

=== picks takes only the index from the main stack
--- stdin
~5 ~6 :x 2 picks stk simplestk
--- stdout
HI  
x
 
 
5  6  5   

=== the integer, rich and variable words with an empty main stack do nothing
--- stdin
~1 picks selects removes simplestk
$1 pickr selectr remover richstk
^1 pickv selectv removev varstk
--- stdout
HI  
 
1   
 
1
 
 
1   

=== pickr, selectr and remover on the rich stack
--- stdin
$1.5 $2.5 $3.5
0 pickr 4 pickr richstk
3 pickr (lnr 1 pickr (lnr
0 selectr 4 selectr 1 selectr 3 selectr richstk
2 selectr richstk
0 remover 4 remover 2 remover richstk
stk
--- stdout
HI  
3.5
2.5
1.5
1.5
3.5
 
1.5
3.5
2.5
 
3.5
1.5
2.5
 
3.5
2.5
 

=== selectr on an empty rich stack leaves the index; pickr and remover take it
--- stdin
2 selectr stk
pickr stk
1 remover stk
--- stdout
HI  
2
 
 

=== pickv, selectv and removev on the variable stack
--- stdin
^1 ^2 ^3
0 pickv 4 pickv varstk
3 pickv (lnv 1 pickv (lnv
0 selectv 4 selectv 1 selectv 3 selectv varstk
2 selectv varstk
0 removev 4 removev 2 removev varstk
1 removev 1 removev varstk
1 removev stk
--- stdout
HI  
 
3  2  1   
1
3
 
 
1  3  2   
 
 
3  1  2   
 
 
3  2   
 
 
 
