# The players and the tunes run outside programs with argument vectors. The
# stand-ins print their name, their arguments in brackets and the folder
# they run in; WA's output goes into contrib.wa, which its stand-in also
# appends to wa.log.

=== the players' vectors, operands cut to 250 and never command syntax
--- file KELDO/KELDOVAN/wa.sh
{ printf '%s' "${0##*/}"; for a in "$@"; do printf ' [%s]' "$a"; done; echo " in ${PWD##*/}"; } | tee -a wa.log
--- file KELDO/KELDOVAN/RESOURCS/MISSION/SOUND/SOUND.sh
printf '%s' "${0##*/}"; for a in "$@"; do printf ' [%s]' "$a"; done; echo " in ${PWD##*/}"
--- file MIRVAX/ORVOCE.sh
printf '%s' "${0##*/}"; for a in "$@"; do printf ' [%s]' "$a"; done; echo " in ${PWD##*/}"
--- file KELDO/KELDOVAN/tobmp.sh
printf '%s' "${0##*/}"; for a in "$@"; do printf ' [%s]' "$a"; done; echo " in ${PWD##*/}"
--- stdin
:BELL wa
:16 :BELL wa2
:50 :16 :BELL wa3
:DOOR snd
:11 :DOOR snd2
:hello orvoce
}a b} tobmp
}x > pwned} wa
}x" ; touch pwned ; "} orvoce
}two  words} orvoce
}AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA}
}BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB} concat
}CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC} concat tobmp
:BELL wa2 pop
:BELL snd2 pop
:a :BELL wa3 pop pop
}find $TARNEL88_ROOT/.. -name 'pwned*'; echo checked} veskcode
--- stdout
HI SOUND.sh [DOOR.SND] [25] in KELDOVAN
SOUND.sh [DOOR.SND] [11] in KELDOVAN
ORVOCE.sh [hello] in KELDOVAN
tobmp.sh [a] [b] in KELDOVAN
ORVOCE.sh [x" ; touch pwned ; "] in KELDOVAN
ORVOCE.sh [two  words] in KELDOVAN
tobmp.sh [AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAABBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC] in KELDOVAN
BELL
BELL
BELL
a
checked
--- expect KELDO/KELDOVAN/wa.log
wa.sh [-bits] [78] [-nocache] [-silent] [BELL.WAV] in KELDOVAN
wa.sh [-bits] [16] [-nocache] [-silent] [BELL.WAV] in KELDOVAN
wa.sh [-bits] [16] [-nocache] [-silent] [-volume] [50] [BELL.WAV] in KELDOVAN
wa.sh [-bits] [78] [-nocache] [-silent] [x] [>] [pwned.WAV] in KELDOVAN
--- expect KELDO/KELDOVAN/contrib.wa
wa.sh [-bits] [78] [-nocache] [-silent] [x] [>] [pwned.WAV] in KELDOVAN

=== a missing player is reported and its output file is left as it was
--- file KELDO/KELDOVAN/contrib.wa
earlier output
--- stdin
:BELL wa
:16 :BELL wa2
:DOOR snd
--- stdout
HI Bad command or file name
Bad command or file name
Bad command or file name
--- expect KELDO/KELDOVAN/contrib.wa
earlier output

=== a tune runs in the tones folder and ends in the platform folder, missing or not
--- file KELDO/KELDOVAN/tones/tones3.bat
printf '%s' "${0##*/}"; for a in "$@"; do printf ' [%s]' "$a"; done; echo " in ${PWD##*/}"
--- file KELDO/KELDOVAN/tones/tonesq.sh
printf '%s' "${0##*/}"; for a in "$@"; do printf ' [%s]' "$a"; done; echo " in ${PWD##*/}"
--- file KELDO/KELDOVAN/where.sh
printf '%s' "${0##*/}"; for a in "$@"; do printf ' [%s]' "$a"; done; echo " in ${PWD##*/}"
--- stdin
}cd \YOURTEXT} veskcode tones3 :where run
}cd \YOURTEXT} veskcode q :where run
}cd \YOURTEXT} veskcode tones7 :where run
--- stdout
HI tones3.bat in tones
where.sh in KELDOVAN
tonesq.sh in tones
where.sh in KELDOVAN
Bad command or file name
where.sh in KELDOVAN

=== the tunes except q silence the acknowledgement until onok
--- file KELDO/KELDOVAN/tones/tones3.bat
echo tune
--- file KELDO/KELDOVAN/tones/tonesq.bat
echo q tune
--- file KELDO/KELDOVAN/voice1.sh
echo ack
--- file KELDO/KELDOVAN/voice2.sh
echo ack
--- file KELDO/KELDOVAN/voice3.sh
echo ack
--- file KELDO/KELDOVAN/voice4.sh
echo ack
--- file KELDO/KELDOVAN/voice5.sh
echo ack
--- file KELDO/KELDOVAN/voice6.sh
echo ack
--- file KELDO/KELDOVAN/voice7.sh
echo ack
--- file KELDO/KELDOVAN/voice8.sh
echo ack
--- file KELDO/KELDOVAN/voice9.sh
echo ack
--- file KELDO/KELDOVAN/voice10.sh
echo ack
--- file KELDO/KELDOVAN/snd.sh
echo ack
--- stdin
qqoff q
:a pop
tones3
:b pop
onok
:c pop
--- stdout
HI q tune
ack
ack
a
ack
tune
b
ack
c
ack
ack
