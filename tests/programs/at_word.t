# The word "@" without a display: the registers (1 to 4 their own, any other
# number register 5, arithmetic wrapping at 32 bits), the marker rules, the
# table calls through an integer array of warp addresses, the operation
# stack's bound, and the operations that need the modeller's set-up, which
# report the missing graphics mode once per "@" and consume their items.

=== the registers
--- stdin
-1 10 20 28 @ -1 5 44 @ pop
-1 7 2 28 @ -1 2 44 @ pop
-1 2 1 28 @ -1 4 3 28 @ -1 5 3 1 3 40 @ -1 3 44 @ pop
-1 3 0 28 @ -1 99 44 @ pop
-1 2147483647 1 28 @ -1 1 1 36 @ -1 1 44 @ pop
-1 5 1 38 @ -1 1 44 @ pop
:77 -1 2 46 @ -1 2 44 @ pop
-1 2 46 @ -1 2 44 @ pop stk
--- stdout
HI 10
7
11
3
-2147483648
2147483643
77
0
 

=== the marker: 42 alone does nothing, below a text it runs and takes the text
--- stdin
-1 9 1 28 @ 42 @ -1 1 44 @ pop
:x 42 @ stk -1 1 44 @ pop
-1 9 1 28 @ -1 42 @ -1 1 44 @ pop
:a -1 9999 @ pop -1 @ :b pop
:a -1 1 @ pop
--- stdout
HI 9
 
0
0
a
b
a

=== table calls perform a word from an integer array of warp addresses
--- stdin
stkvar tab1 3 %make tab1 poke
//sublime greet1 :HELLO pop super|
//sublime inner -1 7 3 28 @ super|
:greet1 warpaddress 1 tab1 peek %put :inner warpaddress 2 tab1 peek %put 5 3 tab1 peek %put
-1 tab1 peek 1 28 @ :set pop
-1 1 1 32 @
-1 2 1 32 @ -1 3 44 @ pop
-1 0 1 32 @ -1 3 1 32 @ -1 4 1 32 @ -1 7 1 32 @ -1 1 2 32 @ :none pop
-1 1 1 32 @ -1 1 1 32 @ stk
--- stdout
HI set
HELLO
7
none
HELLO
HELLO
 

=== a word that resets stops the load of 52
--- stdin
stkvar tab1 2 %make tab1 poke
//sublime boom chichi super|
:boom warpaddress 1 tab1 peek %put -1 tab1 peek 1 28 @
:m -1 1 1 52 @ :after pop
:next pop
--- stdout
HI next

=== the operation stack holds an operation with 678 arguments
--- stdin
//sublime many for// 5 |next super|
-1 77 5 676 many 28 @ -1 5 44 @ pop
-1 77 5 677 many 28 @ :lost pop
:x stk
--- stdout
HI 77
    STACK OVERFLOW, PLEASE CHECK THE PROGRAM.  
 
x

=== without a display the modeller's operations say so once per "@"
--- stdin
-1 14 @ :a pop
:name -1 0 0 52 @ stk
-1 58 @ :b pop
-1 3 222 @ :c pop
-1 1 15708 516 @ -1 15000 514 @ -1 1 2 3 512 @ :d pop
-1 62 @ -1 64 @ -1 64 @ -1 18 @ -1 24 @ -1 112 @ -1 114 @ -1 108 @ :e pop
:pic -1 0 0 76 @ stk
-1 10 @ :g pop
--- stdout
HI Is your PC standard with a Vesa1-compatible videocard?a
Is your PC standard with a Vesa1-compatible videocard? 
Is your PC standard with a Vesa1-compatible videocard?b
Is your PC standard with a Vesa1-compatible videocard?c
Is your PC standard with a Vesa1-compatible videocard?Is your PC standard with a Vesa1-compatible videocard?Is your PC standard with a Vesa1-compatible videocard?d
Is your PC standard with a Vesa1-compatible videocard?e
 
Is your PC standard with a Vesa1-compatible videocard?g
