# Stack listings and pop-print words. A listing shows its stack from the
# top down and changes nothing; a pop-print word prints the top item of its
# stack and drops it. `:|` pushes a text "|" used as a separator.

=== stk lists the main stack from the top and keeps it
--- stdin
3 4 stk
pop pop stk
:hello : :a$b stk
--- stdout
HI  
4
3
4
3
 
 
a$b

hello

=== richstk lists every rich number with 12 digits and keeps them
--- stdin
$2.5 $100 $1e20 $-0.5 $0.1 $.333333333333333 richstk
richstk
--- stdout
HI  
0.333333333333
0.1
-0.5
1e+20
100
2.5
 
0.333333333333
0.1
-0.5
1e+20
100
2.5

=== listings of empty stacks print only their blank lines
--- stdin
stk richstk simplestk varstk returnstk
--- stdout
HI  
 
 
 
 
 
 

=== simplestk shows the integer stack in rows of 11, top first
--- stdin
~5 ~7 simplestk
~1 ~2 ~3 ~4 ~5 ~6 ~7 ~8 ~9 ~-10 simplestk
--- stdout
HI  
 
7  5   
 
 
-10  9  8  7  6  5  4  3  2  1  7   
5   

=== varstk shows the variable stack the same way, apart from the integer stack
--- stdin
^5 ^-7 varstk
~1 simplestk
--- stdout
HI  
 
-7  5   
 
 
1   

=== returnstk at the console prints only its blank line
--- stdin
1 ~2 ^3 $4 returnstk
--- stdout
HI  

=== pop, (ln, (, pops, (sp, spop and spops print the top text and drop it
--- stdin
:ab pop :cd (ln
:ab ( :cd pops :ef (sp :| pop
:ab spops :cd spop
: pop : pops :| pop
:ab pops stk
--- stdout
HI ab
cd
abcd ef |
          ab           cd

 |
ab  

=== (s, (lns, (v and (lnv print the top integer and drop it
--- stdin
~5 ~-7 (s :| ( (lns simplestk
^5 ^-7 (v :| ( (lnv varstk
~-2147483648 (lns
--- stdout
HI -7|5
 
 
-7|5
 
 
-2147483648

=== (r and (lnr print the top rich number tidied and drop it
--- stdin
$2.5 $100 (r :| ( (lnr
$0.1 (lnr $1e20 (lnr $-0.0 (lnr $12.5000 (lnr $1.23456789012345 (lnr $123456789012 (lnr
richstk
--- stdout
HI 100|2.5
0.1
1e+20
-0
12.5
1.23456789012
123456789012
 

=== pop-print words on empty stacks do nothing
--- stdin
pop ( pops spop spops (ln (sp (s (lns (v (lnv (r (lnr :end pop
--- stdout
HI end

=== lookstk at the console with an empty main stack does nothing
--- stdin
~5 $2.5 ^3 lookstk :after pop
--- stdout
HI after

=== lookstk at the console greets, waits for a key and changes nothing
--- stdin
1 lookstk
q2 pop stk
--- stdout
HI 
HELLO! I JUST WANTED TO SAY HELLO!   the VOLK language 

2
 
1

=== lookstk in a program file names the rich stack and the line; q stops the file
args: prog
--- file KELDO/KELDOVAN/prog.TXT
$2.5 lookstk
:second pop
--- stdin
q
--- stdout
WELCOME! WELCOME TO TARNEL88! WELCOME! WELCOME!

You can, with lineshifts after each, type U then B for the expandable GAME MENU
Programming in TARNEL88: put the numbers on the stack, then name the word.
A word defined between //sublime and super| performs like any built-in one.
Every word you define stays compiled for as long as the program runs.








THE TARNEL88 LANGUAGE COMPILER AND PERFORMER IS ON! 

YOUR PC IS COMPILING prog NOW..



Hello! I just wanted to say Hello! // the VOLK language
Good news in many stacks, e.g. rich 
I was thinking of a line, such as number 1

             COMPILED! TYPE NEWS TO SEE NEW PERFORMABLE WORDS. 





=== lookstk in a program file names main, variable and simple; another key goes on
args: prog
--- file KELDO/KELDOVAN/prog.TXT
:x ~4 ^1 lookstk
:second pop
--- stdin
k
--- stdout
WELCOME! WELCOME TO TARNEL88! WELCOME! WELCOME!

You can, with lineshifts after each, type U then B for the expandable GAME MENU
Programming in TARNEL88: put the numbers on the stack, then name the word.
A word defined between //sublime and super| performs like any built-in one.
Every word you define stays compiled for as long as the program runs.








THE TARNEL88 LANGUAGE COMPILER AND PERFORMER IS ON! 

YOUR PC IS COMPILING prog NOW..



Hello! I just wanted to say Hello! // the VOLK language
Good news in many stacks, e.g. main variable simple 
I was thinking of a line, such as number 1

second
             COMPILED! TYPE NEWS TO SEE NEW PERFORMABLE WORDS. 





=== lookstk in a program file with empty stacks does not wait
args: prog
--- file KELDO/KELDOVAN/prog.TXT
lookstk :first pop
~4 lookstk
:third pop
--- stdin
 
--- stdout
WELCOME! WELCOME TO TARNEL88! WELCOME! WELCOME!

You can, with lineshifts after each, type U then B for the expandable GAME MENU
Programming in TARNEL88: put the numbers on the stack, then name the word.
A word defined between //sublime and super| performs like any built-in one.
Every word you define stays compiled for as long as the program runs.








THE TARNEL88 LANGUAGE COMPILER AND PERFORMER IS ON! 

YOUR PC IS COMPILING prog NOW..

first


Hello! I just wanted to say Hello! // the VOLK language
Good news in many stacks, e.g. simple 
I was thinking of a line, such as number 2

third
             COMPILED! TYPE NEWS TO SEE NEW PERFORMABLE WORDS. 




