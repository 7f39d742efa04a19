# The words that start programs and run command lines. The stand-ins print
# their name, their arguments in brackets and the folder they run in.

=== run and switchto pass each operand as one argument; a missing program goes on
--- file KELDO/KELDOVAN/PROG.sh
printf '%s' "${0##*/}"; for a in "$@"; do printf ' [%s]' "$a"; done; echo " in ${PWD##*/}"
--- stdin
:1 :2 :PROG run3
}a b} }c>d} :PROG run3
:1 :2 :3 :4 :5 :PROG run6
:only run2 pop
:nosuchprog switchto :still pop
:1 :2 :PROG switchto3
:never pop
--- stdout
HI PROG.sh [1] [2] in KELDOVAN
PROG.sh [a b] [c>d] in KELDOVAN
PROG.sh [1] [2] [3] [4] [5] in KELDOVAN
only
still
PROG.sh [1] [2] in KELDOVAN

=== switchto ends the language with the program's status
--- stdin
:false switchto
:never pop
--- stdout -n
HI 
--- status
1

=== veskcode, vesk and p run a command line; a plain cd moves the folder
--- file KELDO/KELDOVAN/where.sh
printf '%s' "${0##*/}"; for a in "$@"; do printf ' [%s]' "$a"; done; echo " in ${PWD##*/}"
--- stdin
}echo hello} veskcode
}cd \YOURTEXT} veskcode :where run
}CD ..\KELDO} p :where run
}cd /tmp; echo shell} veskcode :where run
}echo one > made.txt} vesk :where run
}cd \YOURTEXT} vesk :where run
--- stdout
HI hello
where.sh in YOURTEXT
where.sh in KELDO
shell
where.sh in KELDO
where.sh in KELDOVAN
where.sh in KELDOVAN
--- expect KELDO/made.txt
one

=== the fixed commands run in their folders and most end in the platform folder
--- file KELDO/KELDOVAN/where.sh
printf '%s' "${0##*/}"; for a in "$@"; do printf ' [%s]' "$a"; done; echo " in ${PWD##*/}"
--- file KELDO/KELDOVAN/RESOURCS/WORD.sh
printf '%s' "${0##*/}"; for a in "$@"; do printf ' [%s]' "$a"; done; echo " in ${PWD##*/}"
--- file KELDO/SETEDIT/BIN/setedit.sh
printf '%s' "${0##*/}"; for a in "$@"; do printf ' [%s]' "$a"; done; echo " in ${PWD##*/}"
--- file KELDO/KELDOVAN/dr.sh
printf '%s' "${0##*/}"; for a in "$@"; do printf ' [%s]' "$a"; done; echo " in ${PWD##*/}"
--- file KELDO/KELDOVAN/lss.sh
printf '%s' "${0##*/}"; for a in "$@"; do printf ' [%s]' "$a"; done; echo " in ${PWD##*/}"
--- file KELDO/KELDOVAN/frt.sh
printf '%s' "${0##*/}"; for a in "$@"; do printf ' [%s]' "$a"; done; echo " in ${PWD##*/}"
--- stdin
tallis :where run
}cd \YOURTEXT} veskcode volksource docs
your
dir forth
}cd \YOURTEXT} veskcode minifixf :where run
}cd \YOURTEXT} veskcode stdfolder :where run
}cd \YOURTEXT} veskcode fixf :where run
e
--- stdout
HI WORD.sh in RESOURCS
where.sh in KELDOVAN
setedit.sh [+1] [\keldo\keldovan\TARNEL88.CPP] in YOURTEXT
setedit.sh [+1] [\keldo\keldovan\volkdoc.txt] in YOURTEXT



THE CONTENTS OF THE FOLDER YOURTEXT:

dr.sh [\YOURTEXT\*.*] in YOURTEXT
lss.sh in YOURTEXT
frt.sh in YOURTEXT
where.sh in KELDOVAN
where.sh in KELDOVAN
where.sh in KELDOVAN
Bad command or file name

=== rmfile and anihilate delete only files and links inside the platform folders
--- file YOURTEXT/a.txt
a
--- file YOURTEXT/b.txt
b
--- file YOURTEXT/c.txt
c
--- file YOURTEXT/keep.txt
kept
--- file YOURTEXT/sub/inner.txt
inner
--- startfile ../x
outside
--- stdin
}cd \YOURTEXT} veskcode
:a.txt rmfile
}b.txt  c.txt} anihilate
:*.txt rmfile
:k?ep.txt anihilate
:sub rmfile
:missing.txt rmfile
}ln -s keep.txt link.txt} veskcode
:link.txt rmfile
:..\..\..\x rmfile
}ln -s ../.. up} veskcode
:up\x anihilate
}rm up} veskcode
}ls -A | tr '\n' ' '; echo; cat ../../x} veskcode
--- stdout
HI     NOT DELETED: *.txt
    NOT DELETED: k?ep.txt
    NOT DELETED: sub
    NOT DELETED: missing.txt
    NOT DELETED: ..\..\..\x
    NOT DELETED: up\x
.gitkeep keep.txt sub 
outside
--- expect YOURTEXT/keep.txt
kept

=== the restart runs a fresh copy of the language, which reads the rest of the input
--- file KELDO/KELDOVAN/wa.sh
printf '%s' "${0##*/}"; for a in "$@"; do printf ' [%s]' "$a"; done; echo " in ${PWD##*/}"
--- stdin
:lost pop tarnel88
hi
:after pop
--- stdout
HI lost





       F U L L    R E S T A R T    L A N G U A G E 




       Suitable only after TEXTUAL programs have run.HI HI. THE TARNEL88 PROGRAMMING LANGUAGE IS ON.
after
--- expect KELDO/KELDOVAN/contrib.wav
wa.sh [-bits] [182] [-silent] [-volume] [1] [OKAY.WAV] in KELDOVAN

=== the restart from graphics mode closes the window for the new copy
display: xvfb
--- stdin
graph tarnel88
hi
--- stdout
HI 




       F U L L    R E S T A R T    L A N G U A G E 




       Suitable only after TEXTUAL programs have run.HI HI. THE TARNEL88 PROGRAMMING LANGUAGE IS ON.
--- stderr

=== paint replaces the language with the paint program
--- file CULTURE2/GFXPAINT/gfx2.sh
echo "paint ran as ${0##*/}"
exit 3
--- stdin
paint
:never pop
--- stdout
HI 

Paint is a tough program with tons of its own messy ways...;


So will try and start it but you gotta get back by TARNEL88 again, ok?paint ran as gfx2.sh
--- status
3

=== paint goes on when the paint program is missing
--- stdin
paint
:after pop
--- stdout
HI 

Paint is a tough program with tons of its own messy ways...;


So will try and start it but you gotta get back by TARNEL88 again, ok?after
