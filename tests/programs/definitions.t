# Lookup, definitions and the performer.

=== the road of one typed line
--- stdin
3 4 add pop
--- stdout
HI 7

=== lookup folds the word first
--- stdin
3 4 ADD pop 3 4 Add POP
--- stdout
HI 7
7

=== a definition named like a built-in is never found by name
--- stdin
//sublime add :mine super| 3 4 add pop
--- stdout
HI 7

=== the newest of two definitions of one name wins
--- stdin
//sublime sq :one super| //sublime sq :two super| sq pop
--- stdout
HI two

=== words compiled before a redefinition keep the old one
--- stdin
//sublime oldw :first super| //sublime usew oldw super| //sublime oldw :second super|
usew pop oldw pop
--- stdout
HI first
second

=== a definition can take its name from the next line, and capitals fold
--- stdin
//sublime
Foo :x super|
FOO pop foo pop
--- stdout
HI x
x

=== a definition with nothing in it does nothing
--- stdin
:kept //sublime empty super| empty stk
--- stdout
HI  
kept

=== super| outside a definition does nothing
--- stdin
super| :k pop
--- stdout
HI k

=== compiletime marks the newest word once it is closed
--- stdin
//sublime ct :made super| compiletime
//sublime user ct :body super|
stk user stk
--- stdout
HI  
made
 
body
made

=== stkvar words push the same storage address each time
--- stdin
stkvar sv sv sv sub pop
--- stdout
HI 0

=== var inside a definition is refused with a reset
--- stdin
//sublime d var x super|
news :after pop
--- stdout
HI     PLEASE PUT VAR OUTSIDE DEFINITIONS, THANKS.  
  EXITED DEFINE FUNC.  
  MIGHT BE A GOOD IDEA TO SAVE THEN RESTART BY TYPING U THEN TARNEL88 NEXT 
after

=== a reset before the name keeps the definition made before
--- stdin
//sublime keep :k super|
//sublime }abc
keep pop news
--- stdout
HI     }...WITHOUT }?  
  EXITED DEFINE FUNC.  
  MIGHT BE A GOOD IDEA TO SAVE THEN RESTART BY TYPING U THEN TARNEL88 NEXT 
k
 
keep      

=== a reset at the console with a definition open drops that definition
--- stdin
//sublime half :x }open
news :next pop
--- stdout
HI     }...WITHOUT }?  
  EXITED DEFINE FUNC.  
  MIGHT BE A GOOD IDEA TO SAVE THEN RESTART BY TYPING U THEN TARNEL88 NEXT 
next

=== chichi at the console outside a definition prints nothing and empties the stacks
--- stdin
:a ~5 ^6 $7 chichi
stk simplestk varstk richstk
--- stdout
HI  
 
 
 
 
 

=== exit ends the word that performs it; its caller goes on
--- stdin
//sublime e1 :a exit :b super| e1 stk
//sublime e0 exit :never super| //sublime c0 e0 :after super| c0 pop pop
--- stdout
HI  
a
after
a

=== rme runs the rest of the word in place of the rest of its caller
--- stdin
//sublime bb :b1 rme :b2 super| //sublime aa :a1 bb :a3 super| //sublime cc aa :c2 super|
cc stk
--- stdout
HI  
c2
b2
b1
a1

=== rme in a word the main loop performs ends it like exit
--- stdin
//sublime r1 :x rme :y super| r1 stk
--- stdout
HI  
x

=== a reset deep in three nested words ends them all and empties every stack
--- stdin
//sublime w3 :x ~5 chichi :never super| //sublime w2 w3 :no super| //sublime w1 w2 :no super|
:kept w1 :dropped
stk simplestk
--- stdout
HI  
 
 

=== a word that calls itself without end meets the stack's end
--- stdin
//sublime rec rec super| rec
:after pop
--- stdout
HI     STACK OVERFLOW, PLEASE CHECK THE PROGRAM.  
after

=== a found-nowhere word in a definition's body is reported when compiled
--- stdin
//sublime x1 nosuchword super| x1
--- stdout
HI  
 nosuchword  ?
  EXITED DEFINE FUNC.  
  MIGHT BE A GOOD IDEA TO SAVE THEN RESTART BY TYPING U THEN TARNEL88 NEXT 

=== a word found nowhere at the console
--- stdin
:a zork :b
stk
--- stdout
HI      
PLEASE TYPE DOCS FOR MANUAL  
 

=== bye in a defined word ends the run after the word
--- stdin
//sublime leave bye :last pop super| leave :never pop
--- stdout
HI  
 
SEE YOU SOON!
 
last
