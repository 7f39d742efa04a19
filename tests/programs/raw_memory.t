# Raw memory words. Addresses are kept in `stkvar` cells ("1000 getmem g1
# poke" keeps the block's address in g1's cell, "g1 peek" pushes it), so
# no address shows in the output. Blocks of 1000 bytes share no size with
# the main stack's texts, so a freed block is not handed to a text.
# The fill and text-variable words take their addresses from the variable
# stack: `varstring` buffers push theirs there; `varstr>` then reads the
# buffer back as a text whose length byte is the buffer's first byte, and
# `chn` (t pos -- t c) shows the code at a position.
#
# "the slot view of the main stack and a slot swap":
#   0 getmem with x and y on the stack leaves them, then 12 and the address
#   of the slot array (kept in sv). Slot i lies at sv + 4i. The swap reads
#   both slots and stores each one's text address into the other slot.
#   A store of a number that is no text of the stack, a byte store into
#   the slot array and a free of it are refused; the texts read through
#   the slots come back with `gettext`.
# "stores into a text never change its length byte":
#   The text abc's address is read through its slot; a byte store at that
#   address (its length byte) is refused, one address further (its first
#   character) it works.
# "a block is never freed twice":
#   Freed twice, the block goes back once: the next two blocks are two
#   different ones, so the values stored in them stay apart.
# "texts stored and fetched at an address":
#   hello takes six bytes (5, then the characters): byte 6 keeps its 77.
#   A text that would reach past the block's end is not stored, and a
#   length byte that reaches past it is not read.

=== getmem and freemem, stores and fetches of cells and bytes
--- stdin
stkvar g1
1000 getmem g1 poke pop
5 g1 peek poke g1 peek peek pop
300 g1 peek >bytemem g1 peek bytemem> pop
200 g1 peek >bytemem g1 peek bytemem> pop
255 g1 peek >bytemem g1 peek bytemem> pop g1 peek peek pop
-2 g1 peek 996 add poke g1 peek 996 add peek pop
g1 peek g1 peek 100 add 1 bytes2nums g1 peek 100 add peek pop
300 g1 peek 200 add poke g1 peek 200 add g1 peek 300 add 1 nums2bytes g1 peek 300 add bytemem> pop
0 g1 peek freemem g1 peek peek 9 g1 peek poke g1 peek bytemem> stk
--- stdout
HI 1000
5
44
-56
-1
255
-2
255
44
 

=== a block is never freed twice
--- stdin
stkvar g1 stkvar g2 stkvar g3
1000 getmem g1 poke pop
0 g1 peek freemem 0 g1 peek freemem
1000 getmem g2 poke pop 1000 getmem g3 poke pop
1 g2 peek poke 2 g3 peek poke g2 peek peek pop g3 peek peek pop
0 g2 peek freemem 0 g3 peek freemem 0 0 freemem stk
--- stdout
HI 1000
1000
1000
1
2
 

=== refused addresses consume their operands and do nothing
--- stdin
0 peek 7 0 poke 12345 peek 7 12345 poke 12345 bytemem> 7 12345 >bytemem
12345 gettext :abc 12345 puttext 12345 12345 4 copynums
:twice warpaddress peek :twice warpaddress gettext 9 :twice warpaddress poke stk
3 twice pop
--- stdout
HI  
6

=== copynums smears an overlap, copynumshigh shifts it
--- stdin
stkvar g1 1000 getmem g1 poke pop
//sublime setup 1 g1 peek poke 2 g1 peek 4 add poke 3 g1 peek 8 add poke 4 g1 peek 12 add poke super|
//sublime cells g1 peek peek pops g1 peek 4 add peek pops g1 peek 8 add peek pops g1 peek 12 add peek pop super|
setup g1 peek g1 peek 4 add 3 copynums cells
setup g1 peek g1 peek 4 add 3 copynumshigh cells
setup g1 peek 4 add g1 peek 3 copynums cells
setup g1 peek g1 peek 4 add 0 copynums g1 peek g1 peek 4 add -3 copynumshigh cells
setup g1 peek g1 peek 992 add 3 copynums g1 peek 992 add peek pop
--- stdout
HI 1000
1 1 1 1
1 1 2 3
2 3 4 4
1 2 3 4
0

=== texts stored and fetched at an address
--- stdin
stkvar g1 1000 getmem g1 poke pop
77 g1 peek 6 add >bytemem
:hello g1 peek puttext g1 peek gettext pop
g1 peek bytemem> pop g1 peek 1 add bytemem> pop g1 peek 5 add bytemem> pop g1 peek 6 add bytemem> pop
: g1 peek puttext g1 peek gettext :[ ( ( :] pop
:tail g1 peek 997 add puttext g1 peek 997 add bytemem> pop
9 g1 peek 999 add >bytemem g1 peek 999 add gettext stk
varstring vb1 :there vb1 >varstr vb1 varstr> pop
--- stdout
HI 1000
hello
5
104
111
77
[]
0
 
there

=== fillnums fills count + 1 cells with the low byte of x, sign-extended
--- stdin
varstring vb1 varstring vb2 varstring vb3 varstring vb4
vb1 ^2 ^-1 fillnums vb1 varstr> 11 chn pop 12 chn pop length pop
vb2 ^0 ^200 fillnums vb2 varstr> 1 chn pop 4 chn pop length pop
vb3 ^0 ^300 fillnums vb3 varstr> 1 chn pop length pop
vb4 ^-1 ^65 fillnums vb4 varstr> length pop
--- stdout
HI 255
0
255
255
0
200
0
44
0

=== fillchar fills count + 1 bytes
--- stdin
varstring vb1 varstring vb2
vb1 ^3 ^321 fillchar vb1 varstr> 3 chn pop 4 chn pop length pop
vb2 ^-1 ^65 fillchar vb2 varstr> length pop
--- stdout
HI 65
0
65
0

=== fill words on a getmem block, and a fill that would leave the block
--- stdin
stkvar g1 1000 getmem g1 poke pop
9 g1 peek 8 add poke 9 g1 peek 12 add poke 9 g1 peek 20 add poke
g1 peek stktovar ^1 ^200 fillnums g1 peek peek pops g1 peek 4 add peek pops g1 peek 8 add peek pop
g1 peek 16 add stktovar ^3 ^-1 fillchar g1 peek 16 add peek pops g1 peek 20 add peek pop
g1 peek 996 add stktovar ^1 ^7 fillnums g1 peek 996 add peek pop
g1 peek 998 add stktovar ^2 ^7 fillchar g1 peek 998 add bytemem> pop varstk
--- stdout
HI 1000
-56 -56 9
-1 9
0
0
 
 

=== the slot view of the main stack and a slot swap
--- stdin
stkvar sv
:x :y 0 getmem sv poke stk
sv peek 4 add peek sv peek 8 add peek sv peek 4 add poke sv peek 8 add poke stk
sv peek 4 add peek gettext pop sv peek 8 add peek gettext pop
5 sv peek 4 add poke 65 sv peek 4 add >bytemem 0 sv peek freemem
sv peek 12 add peek sv peek poke sv peek 8 add peek sv peek 40 add poke stk
--- stdout
HI  
12
y
x
 
12
x
y
y
x
 
12
x
y

=== stores into a text never change its length byte
--- stdin
stkvar sv
:abc 0 getmem sv poke
99 sv peek 4 add peek >bytemem 88 sv peek 4 add peek 1 add >bytemem stk
sv peek 4 add peek bytemem> pop
--- stdout
HI  
8
Xbc
3
