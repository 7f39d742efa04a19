# The control-flow words: labels, the counted and the conditional loop, the
# choice and the trust block; their misuse messages and the reset after them.
# Texts pushed and printed inside the bodies show which cells ran.

=== the counted loop runs its body limit times: 3, 0, -2, empty and 3x
--- stdin
//sublime lp for// :x pop |next :done pop super|
3 lp
0 lp
-2 lp
: lp
3x lp
--- stdout
HI x
x
x
done
done
done
done
x
x
x
done

=== the short forms f// and |n make the same loop
--- stdin
//sublime lq f// :y pop |n super| 2 lq 1 lq
--- stdout
HI y
y
y

=== nested counted loops run the inner loop for every outer pass
--- stdin
//sublime l2 for// :o pop 3 for// :i pop |next |next super| 2 l2
--- stdout
HI o
i
i
i
o
i
i
i

=== inside a counted loop n1 is the counter and n2 the limit; an outer loop's are n3 and n4
--- stdin
//sublime lc for// n1 pops n2 pop |next super| 3 lc
//sublime ln for// 2 for// n3 pops n4 pops n1 pops n2 pop |next |next super| 2 ln
--- stdout
HI 1 3
2 3
3 3
1 2 1 2
1 2 2 2
2 2 1 2
2 2 2 2

=== a finished loop takes its limit and counter off the integer stack
--- stdin
//sublime fy 5 for// |next super| fy 0 fy simplestk
--- stdout
HI  
 

=== leaving a loop by exit leaves its limit and counter on the integer stack
--- stdin
//sublime fx 5 for// exit |next super| fx simplestk
--- stdout
HI  
 
1  1   

=== leaving a loop by a trust jump leaves its limit and counter too
--- stdin
//sublime ft trust// 5 for// :in pop |gotonexttrust| |next |gototrust :out pop super| ft simplestk
--- stdout
HI in
out
 
 
1  14   

=== a counted loop with nothing on the main stack reports and resets
--- stdin
//sublime fe for// :x pop |next super| ~5 ^6 fe :dropped pop
simplestk varstk :after pop
--- stdout
HI  FOR// <<<<<<<<< THE PROGRAMMER WOULD DO NICE IN SUPPLYING A NUMBER 
 
 
 
 
after

=== the choice takes its true part only on y, and consumes the flag
--- stdin
//sublime cx maybe// :T pop |or| :F pop |on :end pop super|
:y cx :n cx :Y cx :yes cx : cx cx
:keep :y cx :n cx stk
--- stdout
HI T
end
F
end
F
end
F
end
F
end
F
end
T
end
F
end
 
keep

=== the choice without |or| skips its part unless the flag is y
--- stdin
//sublime c1 maybe// :T pop |on :after pop super|
:keep :y c1 :n c1 stk
c1 :end pop
--- stdout
HI T
after
after
 
keep
after
end

=== the short forms = == === make the same choice
--- stdin
//sublime c2 = :T pop == :F pop === super| :y c2 :n c2
--- stdout
HI T
F

=== nested choices pick one path each
--- stdin
//sublime c3 maybe// maybe// :yy pop |or| :yn pop |on |or| maybe// :ny pop |or| :nn pop |on |on super|
:y :y c3 :n :y c3 :y :n c3 :n :n c3
--- stdout
HI yy
yn
ny
nn

=== the conditional loop repeats while the test pops y
--- stdin
//sublime ow onwards// :b pop |check| :i pop |afresh :after pop super|
:n :y :y ow
:n ow
ow
--- stdout
HI b
i
b
i
b
after
b
after
b
after

=== the short forms o// |c| |a make the same loop
--- stdin
//sublime ox o// :b pop |c| :i pop |a super| :n :y ox
--- stdout
HI b
i
b

=== a forward label skips the cells between, for each of the four numbers
--- stdin
//sublime gf :a pop goforward1 :no pop golabel1: :b pop goforward2 :no pop golabel2: :c pop goforward3 :no pop golabel3: :d pop goforward4 :no pop golabel4: :e pop super| gf
--- stdout
HI a
b
c
d
e

=== a backward label repeats until a forward jump leaves
--- stdin
//sublime gu golabel1: :b pop maybe// goforward2 |on goup1 golabel2: :end pop super|
:y :n :n gu
//sublime gv :a pop golabel3: :b pop maybe// goforward4 |on goup3 golabel4: golabel2: :end pop super|
:y :n gv
--- stdout
HI b
b
b
end
a
b
b
end

=== every goforward before one label lands on it
--- stdin
//sublime g2 goforward1 :a pop goforward1 :b pop golabel1: :c pop super| g2
--- stdout
HI c

=== a second label moves the pending forward jumps to itself
--- stdin
//sublime g3 goforward1 :a pop golabel1: :b pop golabel1: :c pop super| g3
--- stdout
HI c

=== goup to the label at the start of a body jumps back to the first cell
--- stdin
//sublime g4 golabel1: maybe// exit |on :round pop goup1 super| :y :n :n g4 :next pop
--- stdout
HI round
round
next

=== a trust block repeats until a |gotonexttrust| leaves it
--- stdin
//sublime t1 trust// :p pop maybe// |gotonexttrust| |on |gototrust :after pop super|
:y :n :n t1
--- stdout
HI p
p
p
after

=== two |gotonexttrust| in one block both leave it
--- stdin
//sublime t2 trust// :p pop maybe// :one pop |gotonexttrust| |on maybe// :two pop |gotonexttrust| |on |gototrust :after pop super|
:y :n t2
:y :n :n t2
--- stdout
HI p
two
after
p
p
one
after

=== |newtrust| starts the next pass at once
--- stdin
//sublime t3 trust// :p pop maybe// |newtrust| |on maybe// |gotonexttrust| |on :q pop |gototrust :after pop super|
:y :n :n :n :y t3
--- stdout
HI p
p
q
p
after

=== the short forms t// |gnt| |nt| |gt make the same block
--- stdin
//sublime t4 t// :p pop maybe// |nt| |on maybe// |gnt| |on |gt super| :y :n :y t4
--- stdout
HI p
p

=== trust blocks and loops nest
--- stdin
//sublime t5 trust// 2 for// trust// :i pop |gotonexttrust| |gototrust |next :o pop maybe// |gotonexttrust| |on |gototrust super|
:y :n t5
--- stdout
HI i
i
o
i
i
o

=== a construct left open still works where its jump is not taken
--- stdin
//sublime d1 maybe// :x pop super| :y d1 :ok pop
//sublime d2 for// :x pop super| 2 d2 :ok pop
:n d1 :dropped pop
0 d2 :dropped pop
//sublime d3 goforward1 :x pop super| d3 :dropped pop
//sublime d4 trust// |gotonexttrust| super| d4 :dropped pop
:after pop
--- stdout
HI x
ok
x
ok
    BAD ADDRESS, PERFORMING STOPPED.  
    BAD ADDRESS, PERFORMING STOPPED.  
    BAD ADDRESS, PERFORMING STOPPED.  
    BAD ADDRESS, PERFORMING STOPPED.  
after

=== each word used outside a definition reports and resets
--- stdin
golabel1: :no pop
golabel2: :no pop
golabel3: :no pop
golabel4: :no pop
goforward1 :no pop
goforward2 :no pop
goforward3 :no pop
goforward4 :no pop
goup1 :no pop
goup2 :no pop
goup3 :no pop
goup4 :no pop
for// :no pop
f// :no pop
|next :no pop
|n :no pop
onwards// :no pop
o// :no pop
|check| :no pop
|c| :no pop
|afresh :no pop
|a :no pop
maybe// :no pop
= :no pop
|or| :no pop
== :no pop
|on :no pop
 === :no pop
trust// :no pop
t// :no pop
|gotonexttrust| :no pop
|gnt| :no pop
|gototrust :no pop
|gt :no pop
|newtrust| :no pop
|nt| :no pop
:end pop
--- stdout
HI    GOLABEL1: IS FOR USE INSIDE A DEFINITION, PLEASE. 
   GOLABEL2: IS FOR USE INSIDE A DEFINITION, PLEASE. 
   GOLABEL3: IS FOR USE INSIDE A DEFINITION, PLEASE. 
   GOLABEL4: IS FOR USE INSIDE A DEFINITION, PLEASE. 
   GOFORWARD1 IS FOR USE INSIDE A DEFINITION, PLEASE. 
   GOFORWARD2 IS FOR USE INSIDE A DEFINITION, PLEASE. 
   GOFORWARD3 IS FOR USE INSIDE A DEFINITION, PLEASE. 
   GOFORWARD4 IS FOR USE INSIDE A DEFINITION, PLEASE. 
   GOUP1 IS FOR USE INSIDE A DEFINITION, PLEASE. 
   GOUP2 IS FOR USE INSIDE A DEFINITION, PLEASE. 
   GOUP3 IS FOR USE INSIDE A DEFINITION, PLEASE. 
   GOUP4 IS FOR USE INSIDE A DEFINITION, PLEASE. 
    PLEASE PUT LOOPS INSIDE DEFINITIONS, THANKS.  
    PLEASE PUT LOOPS INSIDE DEFINITIONS, THANKS.  
    USE FOR// |NEXT INSIDE FUNCTIONS ONLY, PLEASE...  
    USE FOR// |NEXT INSIDE FUNCTIONS ONLY, PLEASE...  
    USE  ONWARDS// |CHECK| |AFRESH INSIDE FUNCS, PLEASE...  
    USE  ONWARDS// |CHECK| |AFRESH INSIDE FUNCS, PLEASE...  
    USE  ONWARDS// |CHECK| |AFRESH INSIDE FUNCS, PLEASE...  
    USE  ONWARDS// |CHECK| |AFRESH INSIDE FUNCS, PLEASE...  
    USE  |AFRESH  INSIDE FUNCTIONS ONLY, PLEASE...  
    USE  |AFRESH  INSIDE FUNCTIONS ONLY, PLEASE...  
    USE   MAYBE//   INSIDE FUNCTIONS ONLY,  PLEASE...  
    USE   MAYBE//   INSIDE FUNCTIONS ONLY,  PLEASE...  
    USE  MAYBE// |OR| |ON  INSIDE FUNCTIONS ONLY,  PLEASE...  
    USE  MAYBE// |OR| |ON  INSIDE FUNCTIONS ONLY,  PLEASE...  
    USE  |ON  INSIDE FUNCTIONS ONLY,  PLEASE...  
    USE  |ON  INSIDE FUNCTIONS ONLY,  PLEASE...  
    USE TRUST// INSIDE FUNCTIONS ONLY, PLEASE...  
    USE TRUST// INSIDE FUNCTIONS ONLY, PLEASE...  
    USE TRUST// INSIDE FUNCTIONS ONLY,  PLEASE...  
    USE TRUST// INSIDE FUNCTIONS ONLY,  PLEASE...  
    USE TRUST// INSIDE FUNCTIONS ONLY,  PLEASE...  
    USE TRUST// INSIDE FUNCTIONS ONLY,  PLEASE...  
    USE |NEWTRUST| INSIDE FUNCTIONS ONLY,  PLEASE...  
    USE |NEWTRUST| INSIDE FUNCTIONS ONLY,  PLEASE...  
end

=== a word without what must come before it reports, drops the definition and resets
--- stdin
//sublime zq |next super|
//sublime zq |check| super|
//sublime zq onwards// |afresh super|
//sublime zq maybe// :no pop |on |or| super|
//sublime zq |or| super|
//sublime zq |on super|
//sublime zq |gotonexttrust| super|
//sublime zq |gototrust super|
//sublime zq |newtrust| super|
^4 //sublime zq |newtrust| super|
~1 //sublime zq |gotonexttrust| super|
//sublime zq golabel1: goforward1 super|
//sublime zq goup2 super|
:zq getfuncnum pop
--- stdout
HI     USE |NEXT ONLY AFTER FOR//, PLEASE...  
  EXITED DEFINE FUNC.  
  MIGHT BE A GOOD IDEA TO SAVE THEN RESTART BY TYPING U THEN TARNEL88 NEXT 
    USE  ONWARDS// |CHECK| |AFRESH, THANK YOU!  
  EXITED DEFINE FUNC.  
  MIGHT BE A GOOD IDEA TO SAVE THEN RESTART BY TYPING U THEN TARNEL88 NEXT 
    USE  ONWARDS// |CHECK| |AFRESH, THANK YOU!  
  EXITED DEFINE FUNC.  
  MIGHT BE A GOOD IDEA TO SAVE THEN RESTART BY TYPING U THEN TARNEL88 NEXT 
    USE   |OR|   AFTER  MAYBE// ,  PLEASE...  
  EXITED DEFINE FUNC.  
  MIGHT BE A GOOD IDEA TO SAVE THEN RESTART BY TYPING U THEN TARNEL88 NEXT 
    USE   |OR|   AFTER  MAYBE// ,  PLEASE...  
  EXITED DEFINE FUNC.  
  MIGHT BE A GOOD IDEA TO SAVE THEN RESTART BY TYPING U THEN TARNEL88 NEXT 
    USE   |ON   AFTER   MAYBE// PLEASE...  
  EXITED DEFINE FUNC.  
  MIGHT BE A GOOD IDEA TO SAVE THEN RESTART BY TYPING U THEN TARNEL88 NEXT 
    USE |GOTONEXTTRUST| AFTER TRUST//,  PLEASE...  
  EXITED DEFINE FUNC.  
  MIGHT BE A GOOD IDEA TO SAVE THEN RESTART BY TYPING U THEN TARNEL88 NEXT 
    USE |GOTOTRUST AFTER TRUST// ,  PLEASE...  
  EXITED DEFINE FUNC.  
  MIGHT BE A GOOD IDEA TO SAVE THEN RESTART BY TYPING U THEN TARNEL88 NEXT 
    USE |NEWTRUST AFTER TRUST// HEALED  PLEASE...  
  EXITED DEFINE FUNC.  
  MIGHT BE A GOOD IDEA TO SAVE THEN RESTART BY TYPING U THEN TARNEL88 NEXT 
    USE |NEWTRUST AFTER TRUST// HEALED  PLEASE...  
  EXITED DEFINE FUNC.  
  MIGHT BE A GOOD IDEA TO SAVE THEN RESTART BY TYPING U THEN TARNEL88 NEXT 
    USE |GOTONEXTTRUST| AFTER TRUST//,  PLEASE...  
  EXITED DEFINE FUNC.  
  MIGHT BE A GOOD IDEA TO SAVE THEN RESTART BY TYPING U THEN TARNEL88 NEXT 
   IN THIS CASE, GOUP1 WOULD SEEM MORE CORRECT, NO? 
  EXITED DEFINE FUNC.  
  MIGHT BE A GOOD IDEA TO SAVE THEN RESTART BY TYPING U THEN TARNEL88 NEXT 
   IN THIS CASE, GOFORWARD2 WOULD SEEM MORE CORRECT, NO? 
  EXITED DEFINE FUNC.  
  MIGHT BE A GOOD IDEA TO SAVE THEN RESTART BY TYPING U THEN TARNEL88 NEXT 
0

=== the goforward and goup messages carry their own digit
--- stdin
//sublime zq golabel3: goforward3 super|
//sublime zq golabel4: goforward4 super|
//sublime zq goup1 super|
//sublime zq goup4 super|
--- stdout
HI    IN THIS CASE, GOUP3 WOULD SEEM MORE CORRECT, NO? 
  EXITED DEFINE FUNC.  
  MIGHT BE A GOOD IDEA TO SAVE THEN RESTART BY TYPING U THEN TARNEL88 NEXT 
   IN THIS CASE, GOUP4 WOULD SEEM MORE CORRECT, NO? 
  EXITED DEFINE FUNC.  
  MIGHT BE A GOOD IDEA TO SAVE THEN RESTART BY TYPING U THEN TARNEL88 NEXT 
   IN THIS CASE, GOFORWARD1 WOULD SEEM MORE CORRECT, NO? 
  EXITED DEFINE FUNC.  
  MIGHT BE A GOOD IDEA TO SAVE THEN RESTART BY TYPING U THEN TARNEL88 NEXT 
   IN THIS CASE, GOFORWARD4 WOULD SEEM MORE CORRECT, NO? 
  EXITED DEFINE FUNC.  
  MIGHT BE A GOOD IDEA TO SAVE THEN RESTART BY TYPING U THEN TARNEL88 NEXT 

=== bookkeeping that no construct of this definition left is refused
--- stdin
5000000 //sublime x |next super|
:5 :0 //sublime x |on super|
:1 :0 //sublime x |on super|
:0 :1 //sublime x |afresh super|
//sublime x maybe// |next super|
//sublime x onwards// for// |afresh super|
//sublime x for// for// |on super|
^40 ~0 //sublime x |gototrust super|
^6 ~0 //sublime x |newtrust| super|
^4 ~3 //sublime x |gototrust super|
^4 ~2 ~1 //sublime x |gototrust super|
:x getfuncnum pop
--- stdout
HI   PLS CHECK FLOW WORDS. TKS.  
  EXITED DEFINE FUNC.  
  MIGHT BE A GOOD IDEA TO SAVE THEN RESTART BY TYPING U THEN TARNEL88 NEXT 
  PLS CHECK FLOW WORDS. TKS.  
  EXITED DEFINE FUNC.  
  MIGHT BE A GOOD IDEA TO SAVE THEN RESTART BY TYPING U THEN TARNEL88 NEXT 
  PLS CHECK FLOW WORDS. TKS.  
  EXITED DEFINE FUNC.  
  MIGHT BE A GOOD IDEA TO SAVE THEN RESTART BY TYPING U THEN TARNEL88 NEXT 
  PLS CHECK FLOW WORDS. TKS.  
  EXITED DEFINE FUNC.  
  MIGHT BE A GOOD IDEA TO SAVE THEN RESTART BY TYPING U THEN TARNEL88 NEXT 
  PLS CHECK FLOW WORDS. TKS.  
  EXITED DEFINE FUNC.  
  MIGHT BE A GOOD IDEA TO SAVE THEN RESTART BY TYPING U THEN TARNEL88 NEXT 
  PLS CHECK FLOW WORDS. TKS.  
  EXITED DEFINE FUNC.  
  MIGHT BE A GOOD IDEA TO SAVE THEN RESTART BY TYPING U THEN TARNEL88 NEXT 
  PLS CHECK FLOW WORDS. TKS.  
  EXITED DEFINE FUNC.  
  MIGHT BE A GOOD IDEA TO SAVE THEN RESTART BY TYPING U THEN TARNEL88 NEXT 
  PLS CHECK FLOW WORDS. TKS.  
  EXITED DEFINE FUNC.  
  MIGHT BE A GOOD IDEA TO SAVE THEN RESTART BY TYPING U THEN TARNEL88 NEXT 
  PLS CHECK FLOW WORDS. TKS.  
  EXITED DEFINE FUNC.  
  MIGHT BE A GOOD IDEA TO SAVE THEN RESTART BY TYPING U THEN TARNEL88 NEXT 
  PLS CHECK FLOW WORDS. TKS.  
  EXITED DEFINE FUNC.  
  MIGHT BE A GOOD IDEA TO SAVE THEN RESTART BY TYPING U THEN TARNEL88 NEXT 
  PLS CHECK FLOW WORDS. TKS.  
  EXITED DEFINE FUNC.  
  MIGHT BE A GOOD IDEA TO SAVE THEN RESTART BY TYPING U THEN TARNEL88 NEXT 
0

=== stray items that fit are taken as bookkeeping
--- stdin
^4 ~0 //sublime sb maybe// :x pop |gototrust |on :end pop super|
:n :y :y sb
--- stdout
HI x
x
end

=== a loop body that moves the integer stack: the loop end steps and tests the cells that are there
--- stdin
//sublime g2 6 for// n1 pops rms |next :e pop super|
g2 simplestk
//sublime g3 3 for// ~1 ~2 n2 pops |next :e pop super|
g3 simplestk
//sublime g4 5 for// n1 pops rms rms |next :e pop super|
g4 simplestk
--- stdout
HI 1 e
 
 
1 e
 
 
1  1   
1 2 e
 
 
