# Stand-in programs run only with their execute bit. The harness gives one
# to every .bat and .sh file it makes; a file that the program itself writes
# (here with appendix) has none, so the end tone `sing 3333 0` finds no
# program and is skipped silently, while the same file made executable runs.
# Nor does one run that another user could have put there: a program in a
# folder that group or others may write into (or below one) counts as
# missing, and one line on stderr names it.

=== a planted sing.bat without its execute bit is not run at the end
--- file KELDO/KELDOVAN/script.txt
echo planted ran
--- stdin
:script.txt : :sing.bat appendix :sing.bat alreadyfile stk
--- stdout
HI  
y

=== sing.bat with its execute bit runs at the end
--- file KELDO/KELDOVAN/sing.bat
echo tone ran with "$@"
--- stdin
xo
--- stdout
HI tone ran with 3333 0

=== a planted u.bat without its execute bit is a bad command
--- file KELDO/KELDOVAN/script.txt
echo planted ran
--- stdin
:script.txt : :u.bat appendix u
--- stdout
HI Bad command or file name

=== a planted sing in a platform folder others can write into is not run at the end
chmod: KELDO/KELDOVAN 777
chmod: KELDO/KELDOVAN/sing 755
--- file KELDO/KELDOVAN/sing
echo planted ran
--- stdin
xo
--- stdout -n
HI 
--- stderr
    PROGRAM REFUSED: /KELDO/KELDOVAN/sing

=== a folder the group can write into, on the way to the platform folder, refuses its programs
chmod: KELDO 775
--- file KELDO/KELDOVAN/u.bat
echo u ran
--- stdin
u
--- stdout
HI Bad command or file name
--- stderr
    PROGRAM REFUSED: /KELDO/KELDOVAN/u.bat

=== a program found in the command's own folder or the working folder that others can write into is refused
chmod: YOURTEXT 777
--- file YOURTEXT/where.sh
echo where ran
--- stdin
:\YOURTEXT\where run
}cd \YOURTEXT} veskcode :where run
--- stdout
HI Bad command or file name
Bad command or file name
--- stderr
    PROGRAM REFUSED: /YOURTEXT/where.sh
    PROGRAM REFUSED: /YOURTEXT/where.sh

=== a tune in a tones folder others can write into is refused, and the platform folder's programs still run
chmod: KELDO/KELDOVAN/tones 777
--- file KELDO/KELDOVAN/tones/tones3.bat
echo tune ran
--- file KELDO/KELDOVAN/where.sh
echo where ran in ${PWD##*/}
--- stdin
tones3
:where run
:\YOURTEXT\..\KELDO\KELDOVAN\where run
--- stdout
HI Bad command or file name
where ran in KELDOVAN
where ran in KELDOVAN
--- stderr
    PROGRAM REFUSED: /KELDO/KELDOVAN/tones/tones3.bat
