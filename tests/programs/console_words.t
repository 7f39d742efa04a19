# Console words through piped stdin: blanks, newlines, repeated and
# hexadecimal texts, the cursor place, colours and cursor words (which print
# nothing on a pipe), the clocks and the pauses. A word with too few
# operands does nothing and leaves what there is.

=== spaces prints n blanks, at most 250, and nothing for 0 or less
--- stdin
300 spaces 1 pops 3 spaces 2 pops 0 spaces -4 spaces 3 pop
--- stdout
HI                                                                                                                                                                                                                                                           1    2 3

=== space prints one blank, crln and crlns print line ends
--- stdin
space 1 pops crln 2 pops 3 crlns 3 pops 0 crlns -2 crlns 4 pop
--- stdout
HI  1 
2 


3 4

=== several( prints the text n times in a row, nothing for 0, and pops both
--- stdin
:xy 3 several( 1 pop
:xy 0 several( :xy -1 several( stk
:alone several( stk
--- stdout
HI xyxyxy1
 
 
alone

=== showhex prints upper-case hex pairs with a blank after each
--- stdin
:AZ showhex 1 pop
: showhex stk
:a~ showhex crln
--- stdout
HI 41 5A 1
 
7F 61 7E 

=== gotoxy takes x and y; with only one item it leaves it
--- stdin
7 gotoxy stk
pop 3 4 gotoxy 500 900 gotoxy -1 -1 gotoxy stk
--- stdout
HI  
7
7
 

=== textcolor and textcolorbg pop their number; the look words print nothing on a pipe
--- stdin
5 textcolor 6 textcolorbg lighter darker l funcursor solidcursor boldtext
instextline removetextline scrolltext cls stk
--- stdout
HI  

=== the clock words
--- stdin
clocks_per_sec pop
seconds 1 intlessthan pop clocks 0 intgtorequal pop ticks 0 intgtorequal pop
solaris 1700000000 intgreater pop readtheclock 1700000000 intgreater pop
--- stdout
HI 91
y
y
y
y
y

=== negative and zero pauses return at once; msecpause pops nothing
--- stdin
-5 goodpause -3 secs -2147483648 secs -2 minutes 0 minutes 0 secs 1 goodpause
^-1000000 ^1 ^2 ^3 ^4 ^5 ^6 ^7 ^8 ^9 msecpause ^2 msecpause varstk
--- stdout
HI  
 
2  9  8  7  6  5  4  3  2  1  -1000000   
