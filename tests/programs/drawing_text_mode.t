# Drawing, text, dump and palette words without a display: the system
# stays in text mode, where there is no screen, so every drawing, text and
# dump word leaves its operands. The user palette works on the stored copy.

=== drawing words on the main stack leave their operands in text mode
--- stdin
1 2 3 putpixel stk
pops pops pop 1 2 3 4 5 line 1 2 3 4 5 broadline 1 2 3 4 5 rect 1 2 3 4 5 rectfill
stk
--- stdout
HI  
3
2
1
3 2 1
 
5
4
3
2
1
5
4
3
2
1
5
4
3
2
1
5
4
3
2
1

=== the other main-stack drawing words leave their operands too
--- stdin
1 2 3 4 5 6 7 paintline 1 2 3 4 vline 1 2 3 4 hline 1 2 3 4 circle 1 2 3 4 circlefill 1 2 3 4 5 6 dotted_rect stk
--- stdout
HI  
6
5
4
3
2
1
4
3
2
1
4
3
2
1
4
3
2
1
4
3
2
1
7
6
5
4
3
2
1

=== the variable-stack drawing words leave their operands
--- stdin
^1 ^2 ^3 ^4 ^5 ^6 ^7 triangle paintlinev ^8 ^9 ^10 ^11 ^12 ^13 arc varstk
--- stdout
HI  
 
13  12  11  10  9  8  7  6  5  4  3   
2  1   

=== text and dump words leave their operands
--- stdin
:a 1 2 writetext :b 1 2 3 writetextcol :c 1 2 lucidwrite :d 1 2 deepwrite
:e screenbmp :f 1 1 5 5 xyscreenbmp :g loadpal setpal stk
--- stdout
HI  
g
5
5
1
1
f
e
2
1
d
2
1
c
3
2
1
b
2
1
a

=== graph without a display reports and the drawing word leaves its operands
--- stdin
graph 1 1 5 putpixel stk
--- stdout
HI Is your PC standard with a Vesa1-compatible videocard? 
5
1
1

=== too few operands: nothing is taken
--- stdin
1 2 putpixel stk
--- stdout
HI  
2
1

=== the user palette in text mode: writepal keeps the low 8 bits, readpal reads them
--- stdin
^1 ^258 ^-1 ^7 writepal ^7 readpal (lnv (lnv (lnv
^9 ^9 ^9 ^256 writepal ^0 ^0 ^0 ^-1 writepal ^999 readpal (lnv (lnv (lnv varstk
^1 ^2 ^3 writepal varstk ^256 readpal ^-1 readpal varstk
--- stdout
HI 255
2
1
0
0
0
 
 
 
 
3  2  1   
 
 
0  0  0  0  0  0  3  2  1   

=== a palette builder without a display reports and still builds
--- stdin
setpal3 getpal ^255 readpal (lnv (lnv (lnv
--- stdout
HI Is your PC standard with a Vesa1-compatible videocard?46
2
0

=== setpal2 stops when no graphics mode can be set
--- stdin
getpal ^25 readpal (lnv setpal2 getpal ^25 readpal (lnv
--- stdout
HI 0
Is your PC standard with a Vesa1-compatible videocard?0

=== txt2 without a display says videocard? and aborts the line
--- stdin
5 txt2 stk
stk
--- stdout
HI videocard? 

=== graphtest without a display: its lines, the typed line echoed, a pause line
--- stdin
graphtest
hello there
any
5 pop
--- stdout
HI Is your PC standard with a Vesa1-compatible videocard?GRAPHTEST   This is
a test of GRAPH mode. 
Afterwards, back to TXT.
The TXT mode allows 
a variety of actions 
and is a safe base 
to work from. 

Thanks. 
Typed text is:
hello there
5
