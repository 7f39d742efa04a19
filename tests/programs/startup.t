# Start-up: the banner and the program file that the command line chooses,
# and the words that end the run.

=== no argument greets with HI
--- stdin
bye
--- stdout
HI  
 
SEE YOU SOON!
 

=== q7 alone is the long banner and no program
args: q7
--- stdin
bye
--- stdout


   T A R N E L 8 8   -   W O R D S   T H A T   P E R F O R M
   Numbers travel as texts; words travel as warp addresses.
   Compile what you mean, perform what you compiled, shape what you see.
   #     #  #######  #        #####    #####   #     #  #######
   #     #  #        #       #     #  #     #  ##   ##  #      
   #  #  #  #####    #       #        #     #  # # # #  #####  
   # # # #  #        #       #     #  #     #  #  #  #  #      
    #   #   #######  #######  #####    #####   #     #  #######

   TARNEL88 compiler and performer, with the triangle-mesh modeller
   Version 8.8 for Linux, 2026
   Made by the TARNEL88 developers for the KELDOVAN platform.

   Made for a PC with a 1024x768 screen of 256 colours, keyboard and mouse.
   The platform's programs and data live in the folder \KELDO\KELDOVAN.
   Type DOCS for the manual, BYE to leave, TRIANG for the modeller.
   Program files are named NAME.TXT; type NAME IN to compile one.
You can, with lineshift after each, type U then B for the expandable GAME MENU 
Type ACTIVESC and wait to get screensavers; type QQOFF for okay sound at ENTER.

 
 
SEE YOU SOON!
 

=== q7 with blanks around it is the long banner
args: ' q7  '
--- stdin
bye
--- stdout


   T A R N E L 8 8   -   W O R D S   T H A T   P E R F O R M
   Numbers travel as texts; words travel as warp addresses.
   Compile what you mean, perform what you compiled, shape what you see.
   #     #  #######  #        #####    #####   #     #  #######
   #     #  #        #       #     #  #     #  ##   ##  #      
   #  #  #  #####    #       #        #     #  # # # #  #####  
   # # # #  #        #       #     #  #     #  #  #  #  #      
    #   #   #######  #######  #####    #####   #     #  #######

   TARNEL88 compiler and performer, with the triangle-mesh modeller
   Version 8.8 for Linux, 2026
   Made by the TARNEL88 developers for the KELDOVAN platform.

   Made for a PC with a 1024x768 screen of 256 colours, keyboard and mouse.
   The platform's programs and data live in the folder \KELDO\KELDOVAN.
   Type DOCS for the manual, BYE to leave, TRIANG for the modeller.
   Program files are named NAME.TXT; type NAME IN to compile one.
You can, with lineshift after each, type U then B for the expandable GAME MENU 
Type ACTIVESC and wait to get screensavers; type QQOFF for okay sound at ENTER.

 
 
SEE YOU SOON!
 

=== Q7 is not the banner argument: welcome and Q7.TXT
args: Q7
--- file KELDO/KELDOVAN/Q7.TXT
bye
--- stdin

--- stdout
WELCOME! WELCOME TO TARNEL88! WELCOME! WELCOME!

You can, with lineshifts after each, type U then B for the expandable GAME MENU
Programming in TARNEL88: put the numbers on the stack, then name the word.
A word defined between //sublime and super| performs like any built-in one.
Every word you define stays compiled for as long as the program runs.








THE TARNEL88 LANGUAGE COMPILER AND PERFORMER IS ON! 

YOUR PC IS COMPILING Q7 NOW..

 
 
SEE YOU SOON!
 

=== prog q7: the long banner and prog.TXT
args: prog q7
--- file KELDO/KELDOVAN/prog.TXT
bye
--- stdin

--- stdout


   T A R N E L 8 8   -   W O R D S   T H A T   P E R F O R M
   Numbers travel as texts; words travel as warp addresses.
   Compile what you mean, perform what you compiled, shape what you see.
   #     #  #######  #        #####    #####   #     #  #######
   #     #  #        #       #     #  #     #  ##   ##  #      
   #  #  #  #####    #       #        #     #  # # # #  #####  
   # # # #  #        #       #     #  #     #  #  #  #  #      
    #   #   #######  #######  #####    #####   #     #  #######

   TARNEL88 compiler and performer, with the triangle-mesh modeller
   Version 8.8 for Linux, 2026
   Made by the TARNEL88 developers for the KELDOVAN platform.

   Made for a PC with a 1024x768 screen of 256 colours, keyboard and mouse.
   The platform's programs and data live in the folder \KELDO\KELDOVAN.
   Type DOCS for the manual, BYE to leave, TRIANG for the modeller.
   Program files are named NAME.TXT; type NAME IN to compile one.
You can, with lineshift after each, type U then B for the expandable GAME MENU 
Type ACTIVESC and wait to get screensavers; type QQOFF for okay sound at ENTER.



THE TARNEL88 LANGUAGE COMPILER AND PERFORMER IS ON! 

YOUR PC IS COMPILING prog NOW..

 
 
SEE YOU SOON!
 

=== q7 prog: the welcome and q7.TXT
args: q7 prog
--- file KELDO/KELDOVAN/q7.TXT
bye
--- stdin

--- stdout
WELCOME! WELCOME TO TARNEL88! WELCOME! WELCOME!

You can, with lineshifts after each, type U then B for the expandable GAME MENU
Programming in TARNEL88: put the numbers on the stack, then name the word.
A word defined between //sublime and super| performs like any built-in one.
Every word you define stays compiled for as long as the program runs.








THE TARNEL88 LANGUAGE COMPILER AND PERFORMER IS ON! 

YOUR PC IS COMPILING q7 NOW..

 
 
SEE YOU SOON!
 

=== _ q7: the long banner and no program
args: _ q7
--- stdin
bye
--- stdout


   T A R N E L 8 8   -   W O R D S   T H A T   P E R F O R M
   Numbers travel as texts; words travel as warp addresses.
   Compile what you mean, perform what you compiled, shape what you see.
   #     #  #######  #        #####    #####   #     #  #######
   #     #  #        #       #     #  #     #  ##   ##  #      
   #  #  #  #####    #       #        #     #  # # # #  #####  
   # # # #  #        #       #     #  #     #  #  #  #  #      
    #   #   #######  #######  #####    #####   #     #  #######

   TARNEL88 compiler and performer, with the triangle-mesh modeller
   Version 8.8 for Linux, 2026
   Made by the TARNEL88 developers for the KELDOVAN platform.

   Made for a PC with a 1024x768 screen of 256 colours, keyboard and mouse.
   The platform's programs and data live in the folder \KELDO\KELDOVAN.
   Type DOCS for the manual, BYE to leave, TRIANG for the modeller.
   Program files are named NAME.TXT; type NAME IN to compile one.
You can, with lineshift after each, type U then B for the expandable GAME MENU 
Type ACTIVESC and wait to get screensavers; type QQOFF for okay sound at ENTER.

 
 
SEE YOU SOON!
 

=== _ alone: the welcome and no program
args: _
--- stdin
bye
--- stdout
WELCOME! WELCOME TO TARNEL88! WELCOME! WELCOME!

You can, with lineshifts after each, type U then B for the expandable GAME MENU
Programming in TARNEL88: put the numbers on the stack, then name the word.
A word defined between //sublime and super| performs like any built-in one.
Every word you define stays compiled for as long as the program runs.






 
 
SEE YOU SOON!
 

=== blanks only: the welcome and no program
args: '   '
--- stdin
bye
--- stdout
WELCOME! WELCOME TO TARNEL88! WELCOME! WELCOME!

You can, with lineshifts after each, type U then B for the expandable GAME MENU
Programming in TARNEL88: put the numbers on the stack, then name the word.
A word defined between //sublime and super| performs like any built-in one.
Every word you define stays compiled for as long as the program runs.






 
 
SEE YOU SOON!
 

=== a program that is not there is reported
args: nothere
--- stdin
bye
--- stdout
WELCOME! WELCOME TO TARNEL88! WELCOME! WELCOME!

You can, with lineshifts after each, type U then B for the expandable GAME MENU
Programming in TARNEL88: put the numbers on the stack, then name the word.
A word defined between //sublime and super| performs like any built-in one.
Every word you define stays compiled for as long as the program runs.








THE TARNEL88 LANGUAGE COMPILER AND PERFORMER IS ON! 

YOUR PC IS COMPILING nothere NOW..

 
     nothere   <<< IS THAT A TARNEL88 PROGRAM?  
 
 
 
SEE YOU SOON!
 

=== the program is found first where the program started
args: here
--- file KELDO/KELDOVAN/here.TXT
xo
--- startfile HERE.txt
bye
--- stdin

--- stdout
WELCOME! WELCOME TO TARNEL88! WELCOME! WELCOME!

You can, with lineshifts after each, type U then B for the expandable GAME MENU
Programming in TARNEL88: put the numbers on the stack, then name the word.
A word defined between //sublime and super| performs like any built-in one.
Every word you define stays compiled for as long as the program runs.








THE TARNEL88 LANGUAGE COMPILER AND PERFORMER IS ON! 

YOUR PC IS COMPILING here NOW..

 
 
SEE YOU SOON!
 

=== further arguments are ignored
args: _ _ q7
--- stdin
bye
--- stdout
WELCOME! WELCOME TO TARNEL88! WELCOME! WELCOME!

You can, with lineshifts after each, type U then B for the expandable GAME MENU
Programming in TARNEL88: put the numbers on the stack, then name the word.
A word defined between //sublime and super| performs like any built-in one.
Every word you define stays compiled for as long as the program runs.






 
 
SEE YOU SOON!
 

=== end of input ends the run with status 0
--- stdin

--- stdout -n
HI 

=== end of input after some lines
--- stdin

--- stdout -n
HI 

=== xo ends silently
--- stdin
xo
--- stdout -n
HI 

=== the rest of a line after bye is not performed
--- stdin
bye bye
--- stdout
HI  
 
SEE YOU SOON!
 

=== bye in a program file ends the run at once
args: prog
--- file KELDO/KELDOVAN/prog.TXT
bye
bye
--- stdin
bye
--- stdout
WELCOME! WELCOME TO TARNEL88! WELCOME! WELCOME!

You can, with lineshifts after each, type U then B for the expandable GAME MENU
Programming in TARNEL88: put the numbers on the stack, then name the word.
A word defined between //sublime and super| performs like any built-in one.
Every word you define stays compiled for as long as the program runs.








THE TARNEL88 LANGUAGE COMPILER AND PERFORMER IS ON! 

YOUR PC IS COMPILING prog NOW..

 
 
SEE YOU SOON!
 

=== u runs the menu command, which is missing
--- stdin
u
--- stdout
HI Bad command or file name

=== u and menu run the platform's menu command
--- file KELDO/KELDOVAN/U.BAT
echo "menu ran with $#"
--- stdin
menu
--- stdout
HI menu ran with 0

=== b runs its command, which is missing
--- stdin
b
--- stdout
HI Bad command or file name

=== b runs the platform's b command
--- file KELDO/KELDOVAN/b.bat
echo "b ran"
--- stdin
b
--- stdout
HI b ran

=== a failed yte.bat overlay ends with status 0 and no message
--- stdin
r
--- stdout -n
HI 

=== r is replaced by yte.bat, which ends with its own status
--- file KELDO/KELDOVAN/yte.bat
echo "yte ran with $#"
exit 3
--- stdin
w
--- stdout
HI yte ran with 0
--- status
3

=== the end tone runs with its arguments before the end
--- file KELDO/KELDOVAN/SING.BAT
echo "$@" > tone.log
--- stdin
xo
--- stdout -n
HI 
--- expect KELDO/KELDOVAN/tone.log
3333 0
