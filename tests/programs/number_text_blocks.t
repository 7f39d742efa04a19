# The blocks of number and truth texts. A word's result takes the block of
# its deepest operand, which is where a fresh text lands once the operands
# are freed (the block freed last is handed out first), so the texts that
# follow land where they did. Each line reads the address held by a slot of
# the main stack (0 getmem gives the slot array's address; slot i lies 4i
# further) and keeps it on the variable stack; the same work done by freeing
# the operands and pushing the result must give the same address. No
# address shows in the output.

=== results and the texts after them take the blocks that freeing and pushing give
--- stdin
3 4 add 0 getmem 4 add mem> stktovar rm rm
3 4 rm rm 7 0 getmem 4 add mem> stktovar rm rm vartostk vartostk intequal pop
3 4 intlessthan 9 0 getmem 8 add mem> stktovar rm rm
3 4 rm rm 5 9 0 getmem 8 add mem> stktovar rm rm vartostk vartostk intequal pop
3 inc 0 getmem 4 add mem> stktovar rm rm
3 rm 4 0 getmem 4 add mem> stktovar rm rm vartostk vartostk intequal pop
//sublime w1 3 4 add 0 getmem 4 add mem> stktovar rm rm super|
//sublime w2 3 4 rm rm 7 0 getmem 4 add mem> stktovar rm rm super|
w1 w2 vartostk vartostk intequal pop
w1 3 4 add 0 getmem 4 add mem> stktovar rm rm vartostk vartostk intequal pop
--- stdout
HI y
y
y
y
y
