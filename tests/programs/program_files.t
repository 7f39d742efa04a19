# Program files: compiled line by line, the report of a failing line, autostart, in.

=== a failing line is reported with the two lines before it
args: prog
--- file KELDO/KELDOVAN/prog.TXT
:a
:b
zork
:c
--- stdin
stk
--- stdout
WELCOME! WELCOME TO TARNEL88! WELCOME! WELCOME!

You can, with lineshifts after each, type U then B for the expandable GAME MENU
Programming in TARNEL88: put the numbers on the stack, then name the word.
A word defined between //sublime and super| performs like any built-in one.
Every word you define stays compiled for as long as the program runs.








THE TARNEL88 LANGUAGE COMPILER AND PERFORMER IS ON! 

YOUR PC IS COMPILING prog NOW..

     
SOMETHING TO BE HEALED.. I'M SURE YOU DO THIS EFFORTLESSLY :-) 
 
 
         CREATIVE PROGRAM CONSTRUCTION REQUIRES CORRECTING! 
    :a
    :b
>>> zork
         AS A PROGRAMMER, PLEASE ATTEND TO CIRKA LINE 3 IN 
prog 
     OF COURSE, IT MIGHT REFLECT SOMETHING EARLIER UPWARDS IN THE PROGRAM..
     HOPE YOU GET YOUR GREAT PROGRAM TO WORK WONDERFULLY! 
     STILL, THERE MAY BE WELL-COMPILED FUNCTIONS ALREADY COLLECTED FROM TEXT.
     SO THE FOLLOWING STANDARD MESSAGE AFTER COMPILATION MIGHT STILL APPLY:
             COMPILED! TYPE NEWS TO SEE NEW PERFORMABLE WORDS. 




 

=== a CRLF file reports the same line number
args: prog
--- file KELDO/KELDOVAN/prog.TXT
:a
:b
zork
:c
--- stdin
stk
--- stdout
WELCOME! WELCOME TO TARNEL88! WELCOME! WELCOME!

You can, with lineshifts after each, type U then B for the expandable GAME MENU
Programming in TARNEL88: put the numbers on the stack, then name the word.
A word defined between //sublime and super| performs like any built-in one.
Every word you define stays compiled for as long as the program runs.








THE TARNEL88 LANGUAGE COMPILER AND PERFORMER IS ON! 

YOUR PC IS COMPILING prog NOW..

     
SOMETHING TO BE HEALED.. I'M SURE YOU DO THIS EFFORTLESSLY :-) 
 
 
         CREATIVE PROGRAM CONSTRUCTION REQUIRES CORRECTING! 
    :a
    :b
>>> zork
         AS A PROGRAMMER, PLEASE ATTEND TO CIRKA LINE 3 IN 
prog 
     OF COURSE, IT MIGHT REFLECT SOMETHING EARLIER UPWARDS IN THE PROGRAM..
     HOPE YOU GET YOUR GREAT PROGRAM TO WORK WONDERFULLY! 
     STILL, THERE MAY BE WELL-COMPILED FUNCTIONS ALREADY COLLECTED FROM TEXT.
     SO THE FOLLOWING STANDARD MESSAGE AFTER COMPILATION MIGHT STILL APPLY:
             COMPILED! TYPE NEWS TO SEE NEW PERFORMABLE WORDS. 




 

=== an error on line 1 has empty history lines
args: prog
--- file KELDO/KELDOVAN/prog.TXT
zork :x
:y
--- stdin
stk
--- stdout
WELCOME! WELCOME TO TARNEL88! WELCOME! WELCOME!

You can, with lineshifts after each, type U then B for the expandable GAME MENU
Programming in TARNEL88: put the numbers on the stack, then name the word.
A word defined between //sublime and super| performs like any built-in one.
Every word you define stays compiled for as long as the program runs.








THE TARNEL88 LANGUAGE COMPILER AND PERFORMER IS ON! 

YOUR PC IS COMPILING prog NOW..

     
SOMETHING TO BE HEALED.. I'M SURE YOU DO THIS EFFORTLESSLY :-) 
 
 
         CREATIVE PROGRAM CONSTRUCTION REQUIRES CORRECTING! 
    
    
>>> zork :x
         AS A PROGRAMMER, PLEASE ATTEND TO CIRKA LINE 1 IN 
prog 
     OF COURSE, IT MIGHT REFLECT SOMETHING EARLIER UPWARDS IN THE PROGRAM..
     HOPE YOU GET YOUR GREAT PROGRAM TO WORK WONDERFULLY! 
     STILL, THERE MAY BE WELL-COMPILED FUNCTIONS ALREADY COLLECTED FROM TEXT.
     SO THE FOLLOWING STANDARD MESSAGE AFTER COMPILATION MIGHT STILL APPLY:
             COMPILED! TYPE NEWS TO SEE NEW PERFORMABLE WORDS. 




 

=== empty lines are counted
args: prog
--- file KELDO/KELDOVAN/prog.TXT


:a
zork
--- stdin

--- stdout
WELCOME! WELCOME TO TARNEL88! WELCOME! WELCOME!

You can, with lineshifts after each, type U then B for the expandable GAME MENU
Programming in TARNEL88: put the numbers on the stack, then name the word.
A word defined between //sublime and super| performs like any built-in one.
Every word you define stays compiled for as long as the program runs.








THE TARNEL88 LANGUAGE COMPILER AND PERFORMER IS ON! 

YOUR PC IS COMPILING prog NOW..

     
SOMETHING TO BE HEALED.. I'M SURE YOU DO THIS EFFORTLESSLY :-) 
 
 
         CREATIVE PROGRAM CONSTRUCTION REQUIRES CORRECTING! 
    
    :a
>>> zork
         AS A PROGRAMMER, PLEASE ATTEND TO CIRKA LINE 4 IN 
prog 
     OF COURSE, IT MIGHT REFLECT SOMETHING EARLIER UPWARDS IN THE PROGRAM..
     HOPE YOU GET YOUR GREAT PROGRAM TO WORK WONDERFULLY! 
     STILL, THERE MAY BE WELL-COMPILED FUNCTIONS ALREADY COLLECTED FROM TEXT.
     SO THE FOLLOWING STANDARD MESSAGE AFTER COMPILATION MIGHT STILL APPLY:
             COMPILED! TYPE NEWS TO SEE NEW PERFORMABLE WORDS. 





=== the words before the failing line stay defined, a half-made one is dropped
args: prog
--- file KELDO/KELDOVAN/prog.TXT
//sublime good :g super|
//sublime half :h
zork
--- stdin
news good pop
--- stdout
WELCOME! WELCOME TO TARNEL88! WELCOME! WELCOME!

You can, with lineshifts after each, type U then B for the expandable GAME MENU
Programming in TARNEL88: put the numbers on the stack, then name the word.
A word defined between //sublime and super| performs like any built-in one.
Every word you define stays compiled for as long as the program runs.








THE TARNEL88 LANGUAGE COMPILER AND PERFORMER IS ON! 

YOUR PC IS COMPILING prog NOW..

 
 zork  ?
 
 
         CREATIVE PROGRAM CONSTRUCTION REQUIRES CORRECTING! 
    //sublime good :g super|
    //sublime half :h
>>> zork
         AS A PROGRAMMER, PLEASE ATTEND TO CIRKA LINE 3 IN 
prog 
     OF COURSE, IT MIGHT REFLECT SOMETHING EARLIER UPWARDS IN THE PROGRAM..
     HOPE YOU GET YOUR GREAT PROGRAM TO WORK WONDERFULLY! 
     STILL, THERE MAY BE WELL-COMPILED FUNCTIONS ALREADY COLLECTED FROM TEXT.
     SO THE FOLLOWING STANDARD MESSAGE AFTER COMPILATION MIGHT STILL APPLY:
             COMPILED! TYPE NEWS TO SEE NEW PERFORMABLE WORDS. 




 
good      
g

=== a byte 0xFF ends the file
args: prog
--- file KELDO/KELDOVAN/prog.TXT
:a
:bÿ:c
:d
--- stdin
stk
--- stdout
WELCOME! WELCOME TO TARNEL88! WELCOME! WELCOME!

You can, with lineshifts after each, type U then B for the expandable GAME MENU
Programming in TARNEL88: put the numbers on the stack, then name the word.
A word defined between //sublime and super| performs like any built-in one.
Every word you define stays compiled for as long as the program runs.








THE TARNEL88 LANGUAGE COMPILER AND PERFORMER IS ON! 

YOUR PC IS COMPILING prog NOW..

             COMPILED! TYPE NEWS TO SEE NEW PERFORMABLE WORDS. 




 
b
a

=== a last line without a line end is compiled
args: prog
--- file KELDO/KELDOVAN/prog.TXT -n
:a
:b
--- stdin
stk
--- stdout
WELCOME! WELCOME TO TARNEL88! WELCOME! WELCOME!

You can, with lineshifts after each, type U then B for the expandable GAME MENU
Programming in TARNEL88: put the numbers on the stack, then name the word.
A word defined between //sublime and super| performs like any built-in one.
Every word you define stays compiled for as long as the program runs.








THE TARNEL88 LANGUAGE COMPILER AND PERFORMER IS ON! 

YOUR PC IS COMPILING prog NOW..

             COMPILED! TYPE NEWS TO SEE NEW PERFORMABLE WORDS. 




 
b
a

=== a file that defines autostart performs it after the compile
args: prog
--- file KELDO/KELDOVAN/prog.TXT
//sublime autostart :auto super|
:first
--- stdin
stk
--- stdout
WELCOME! WELCOME TO TARNEL88! WELCOME! WELCOME!

You can, with lineshifts after each, type U then B for the expandable GAME MENU
Programming in TARNEL88: put the numbers on the stack, then name the word.
A word defined between //sublime and super| performs like any built-in one.
Every word you define stays compiled for as long as the program runs.








THE TARNEL88 LANGUAGE COMPILER AND PERFORMER IS ON! 

YOUR PC IS COMPILING prog NOW..

 
auto
first

=== visiblecompilation echoes every non-empty line before its words run
args: prog
--- file KELDO/KELDOVAN/prog.TXT
visiblecompilation
:x

:y pop
--- stdin
stk
--- stdout
WELCOME! WELCOME TO TARNEL88! WELCOME! WELCOME!

You can, with lineshifts after each, type U then B for the expandable GAME MENU
Programming in TARNEL88: put the numbers on the stack, then name the word.
A word defined between //sublime and super| performs like any built-in one.
Every word you define stays compiled for as long as the program runs.








THE TARNEL88 LANGUAGE COMPILER AND PERFORMER IS ON! 

YOUR PC IS COMPILING prog NOW..

:x
:y pop
y
             COMPILED! TYPE NEWS TO SEE NEW PERFORMABLE WORDS. 




 
x

=== a file that ends in commentary mode warns and waits for a key
args: prog
--- file KELDO/KELDOVAN/prog.TXT
:a ****
:b
--- stdin
xstk
--- stdout
WELCOME! WELCOME TO TARNEL88! WELCOME! WELCOME!

You can, with lineshifts after each, type U then B for the expandable GAME MENU
Programming in TARNEL88: put the numbers on the stack, then name the word.
A word defined between //sublime and super| performs like any built-in one.
Every word you define stays compiled for as long as the program runs.








THE TARNEL88 LANGUAGE COMPILER AND PERFORMER IS ON! 

YOUR PC IS COMPILING prog NOW..




PROGRAM COMPILED BUT ON COMPLETION IS STILL IN COMMENTARY MODE.


The mode **** is on; it require a { somewhere, inserted.

Please press a key to continue performance. Thanks. 

             COMPILED! TYPE NEWS TO SEE NEW PERFORMABLE WORDS. 




 
a

=== in compiles a file and drops the rest of the typed line
--- file KELDO/KELDOVAN/sub.TXT
:insub
--- stdin
:sub in :dropped
stk
--- stdout
HI 

THE TARNEL88 LANGUAGE COMPILER AND PERFORMER IS ON! 

YOUR PC IS COMPILING sub NOW..

             COMPILED! TYPE NEWS TO SEE NEW PERFORMABLE WORDS. 




 
insub

=== in of a missing file reports and the line goes on
--- stdin
:nofile in :after pop
--- stdout
HI 

THE TARNEL88 LANGUAGE COMPILER AND PERFORMER IS ON! 

YOUR PC IS COMPILING nofile NOW..

 
     nofile   <<< IS THAT A TARNEL88 PROGRAM?  
 
after

=== in with an empty stack does nothing
--- stdin
in :x pop
--- stdout
HI x

=== in of a missing file inside a file: the outer file goes on
args: prog
--- file KELDO/KELDOVAN/prog.TXT
:a
:nothere in :b
:c
--- stdin
stk
--- stdout
WELCOME! WELCOME TO TARNEL88! WELCOME! WELCOME!

You can, with lineshifts after each, type U then B for the expandable GAME MENU
Programming in TARNEL88: put the numbers on the stack, then name the word.
A word defined between //sublime and super| performs like any built-in one.
Every word you define stays compiled for as long as the program runs.








THE TARNEL88 LANGUAGE COMPILER AND PERFORMER IS ON! 

YOUR PC IS COMPILING prog NOW..



THE TARNEL88 LANGUAGE COMPILER AND PERFORMER IS ON! 

YOUR PC IS COMPILING nothere NOW..

 
     nothere   <<< IS THAT A TARNEL88 PROGRAM?  
 
             COMPILED! TYPE NEWS TO SEE NEW PERFORMABLE WORDS. 




 
c
b
a

=== in of a file inside a file replaces it
args: prog
--- file KELDO/KELDOVAN/prog.TXT
:a
:inner in :dropped
:never
--- file KELDO/KELDOVAN/inner.TXT
:i
--- stdin
stk
--- stdout
WELCOME! WELCOME TO TARNEL88! WELCOME! WELCOME!

You can, with lineshifts after each, type U then B for the expandable GAME MENU
Programming in TARNEL88: put the numbers on the stack, then name the word.
A word defined between //sublime and super| performs like any built-in one.
Every word you define stays compiled for as long as the program runs.








THE TARNEL88 LANGUAGE COMPILER AND PERFORMER IS ON! 

YOUR PC IS COMPILING prog NOW..



THE TARNEL88 LANGUAGE COMPILER AND PERFORMER IS ON! 

YOUR PC IS COMPILING inner NOW..

             COMPILED! TYPE NEWS TO SEE NEW PERFORMABLE WORDS. 




 
i
a

=== a line longer than 255 bytes goes on in pieces under its own number
args: prog
--- file KELDO/KELDOVAN/prog.TXT
:x
:aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaazork
--- stdin

--- stdout
WELCOME! WELCOME TO TARNEL88! WELCOME! WELCOME!

You can, with lineshifts after each, type U then B for the expandable GAME MENU
Programming in TARNEL88: put the numbers on the stack, then name the word.
A word defined between //sublime and super| performs like any built-in one.
Every word you define stays compiled for as long as the program runs.








THE TARNEL88 LANGUAGE COMPILER AND PERFORMER IS ON! 

YOUR PC IS COMPILING prog NOW..

     
SOMETHING TO BE HEALED.. I'M SURE YOU DO THIS EFFORTLESSLY :-) 
 
 
         CREATIVE PROGRAM CONSTRUCTION REQUIRES CORRECTING! 
    
    :x
>>> zork
         AS A PROGRAMMER, PLEASE ATTEND TO CIRKA LINE 2 IN 
prog 
     OF COURSE, IT MIGHT REFLECT SOMETHING EARLIER UPWARDS IN THE PROGRAM..
     HOPE YOU GET YOUR GREAT PROGRAM TO WORK WONDERFULLY! 
     STILL, THERE MAY BE WELL-COMPILED FUNCTIONS ALREADY COLLECTED FROM TEXT.
     SO THE FOLLOWING STANDARD MESSAGE AFTER COMPILATION MIGHT STILL APPLY:
             COMPILED! TYPE NEWS TO SEE NEW PERFORMABLE WORDS. 





=== a program-file word found nowhere reports the line
args: prog
--- file KELDO/KELDOVAN/prog.TXT
//sublime ok super| zork
--- stdin
news
--- stdout
WELCOME! WELCOME TO TARNEL88! WELCOME! WELCOME!

You can, with lineshifts after each, type U then B for the expandable GAME MENU
Programming in TARNEL88: put the numbers on the stack, then name the word.
A word defined between //sublime and super| performs like any built-in one.
Every word you define stays compiled for as long as the program runs.








THE TARNEL88 LANGUAGE COMPILER AND PERFORMER IS ON! 

YOUR PC IS COMPILING prog NOW..

     
SOMETHING TO BE HEALED.. I'M SURE YOU DO THIS EFFORTLESSLY :-) 
 
 
         CREATIVE PROGRAM CONSTRUCTION REQUIRES CORRECTING! 
    
    
>>> //sublime ok super| zork
         AS A PROGRAMMER, PLEASE ATTEND TO CIRKA LINE 1 IN 
prog 
     OF COURSE, IT MIGHT REFLECT SOMETHING EARLIER UPWARDS IN THE PROGRAM..
     HOPE YOU GET YOUR GREAT PROGRAM TO WORK WONDERFULLY! 
     STILL, THERE MAY BE WELL-COMPILED FUNCTIONS ALREADY COLLECTED FROM TEXT.
     SO THE FOLLOWING STANDARD MESSAGE AFTER COMPILATION MIGHT STILL APPLY:
             COMPILED! TYPE NEWS TO SEE NEW PERFORMABLE WORDS. 




 
ok      

=== the compile words set the pause and the keys are read between lines
args: prog
--- file KELDO/KELDOVAN/prog.TXT
compilepausedalittle
:a
:b
:c
--- stdin -n
q
--- stdout
WELCOME! WELCOME TO TARNEL88! WELCOME! WELCOME!

You can, with lineshifts after each, type U then B for the expandable GAME MENU
Programming in TARNEL88: put the numbers on the stack, then name the word.
A word defined between //sublime and super| performs like any built-in one.
Every word you define stays compiled for as long as the program runs.








THE TARNEL88 LANGUAGE COMPILER AND PERFORMER IS ON! 

YOUR PC IS COMPILING prog NOW..

             COMPILED! TYPE NEWS TO SEE NEW PERFORMABLE WORDS. 




