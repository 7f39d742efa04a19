# Addresses that lie in no block are refused by every word that takes one:
# operands consumed, nothing stored, pushed, called or freed. A chunk of
# blocks of 20000 bytes holds two of them and leaves 16384 bytes unused at
# its end; the first such block starts its chunk, so its address + 49156
# lies in that unused tail. Each line leaves its letter alone on the stack.

=== an address in the unused tail of a chunk lies in no block
--- stdin
stkvar tailaddr
20000 getmem 49156 add tailaddr poke rm
:a tailaddr peek peek pop
:b 7 tailaddr peek poke pop
:c tailaddr peek gettext pop
:d :hi tailaddr peek puttext pop
:e 0 tailaddr peek freemem pop
:f tailaddr peek h pop
:g 0 tailaddr peek %get pop
:h 5 0 tailaddr peek %put pop
tailaddr peek 49152 sub peek pop
20000 getmem tailaddr peek 49152 sub sub pop rm
--- stdout
HI a
b
c
d
e
f
g
h
0
24572
