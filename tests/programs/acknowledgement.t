# The acknowledgement sound before a typed line: one or two of twelve
# platform commands, chosen by a fixed cascade of draws (seed 1 here).

=== after qqoff each typed line is preceded by the cascade
--- file KELDO/KELDOVAN/voice1.bat
echo voice1 >> ack.log
--- file KELDO/KELDOVAN/voice2.bat
echo voice2 >> ack.log
--- file KELDO/KELDOVAN/voice3.bat
echo voice3 >> ack.log
--- file KELDO/KELDOVAN/voice4.bat
echo voice4 >> ack.log
--- file KELDO/KELDOVAN/voice5.bat
echo voice5 >> ack.log
--- file KELDO/KELDOVAN/voice6.bat
echo voice6 >> ack.log
--- file KELDO/KELDOVAN/voice7.bat
echo voice7 >> ack.log
--- file KELDO/KELDOVAN/voice8.bat
echo voice8 >> ack.log
--- file KELDO/KELDOVAN/voice9.bat
echo voice9 >> ack.log
--- file KELDO/KELDOVAN/voice10.bat
echo voice10 >> ack.log
--- file KELDO/KELDOVAN/SND.BAT
echo "snd $1" >> ack.log
--- stdin
qqoff
:a
:b
:c
:d
:e
--- stdout -n
HI 
--- expect KELDO/KELDOVAN/ack.log
voice1
voice2
voice2
voice2
voice1
voice8
voice2
voice7

=== nothing plays while qq_mode is on (the start-up leaves it on)
--- file KELDO/KELDOVAN/voice1.bat
echo voice1 >> ack.log
--- file KELDO/KELDOVAN/voice2.bat
echo voice2 >> ack.log
--- file KELDO/KELDOVAN/voice3.bat
echo voice3 >> ack.log
--- file KELDO/KELDOVAN/voice4.bat
echo voice4 >> ack.log
--- file KELDO/KELDOVAN/voice5.bat
echo voice5 >> ack.log
--- file KELDO/KELDOVAN/voice6.bat
echo voice6 >> ack.log
--- file KELDO/KELDOVAN/voice7.bat
echo voice7 >> ack.log
--- file KELDO/KELDOVAN/voice8.bat
echo voice8 >> ack.log
--- file KELDO/KELDOVAN/voice9.bat
echo voice9 >> ack.log
--- file KELDO/KELDOVAN/voice10.bat
echo voice10 >> ack.log
--- file KELDO/KELDOVAN/SND.BAT
echo "snd $1" >> ack.log
--- stdin
:a
:b
--- stdout -n
HI 

=== nook keeps it quiet and onok brings it back
--- file KELDO/KELDOVAN/voice1.bat
echo voice1 >> ack.log
--- file KELDO/KELDOVAN/voice2.bat
echo voice2 >> ack.log
--- file KELDO/KELDOVAN/voice3.bat
echo voice3 >> ack.log
--- file KELDO/KELDOVAN/voice4.bat
echo voice4 >> ack.log
--- file KELDO/KELDOVAN/voice5.bat
echo voice5 >> ack.log
--- file KELDO/KELDOVAN/voice6.bat
echo voice6 >> ack.log
--- file KELDO/KELDOVAN/voice7.bat
echo voice7 >> ack.log
--- file KELDO/KELDOVAN/voice8.bat
echo voice8 >> ack.log
--- file KELDO/KELDOVAN/voice9.bat
echo voice9 >> ack.log
--- file KELDO/KELDOVAN/voice10.bat
echo voice10 >> ack.log
--- file KELDO/KELDOVAN/SND.BAT
echo "snd $1" >> ack.log
--- stdin
qqoff nook
:a
onok
:b
--- stdout -n
HI 
--- expect KELDO/KELDOVAN/ack.log
voice1
voice2
voice2

=== missing sound programs are skipped silently
--- stdin
qqoff
:a pop
--- stdout
HI a

=== nothing plays inside a definition
--- file KELDO/KELDOVAN/voice1.bat
echo voice1 >> ack.log
--- file KELDO/KELDOVAN/voice2.bat
echo voice2 >> ack.log
--- file KELDO/KELDOVAN/voice3.bat
echo voice3 >> ack.log
--- file KELDO/KELDOVAN/voice4.bat
echo voice4 >> ack.log
--- file KELDO/KELDOVAN/voice5.bat
echo voice5 >> ack.log
--- file KELDO/KELDOVAN/voice6.bat
echo voice6 >> ack.log
--- file KELDO/KELDOVAN/voice7.bat
echo voice7 >> ack.log
--- file KELDO/KELDOVAN/voice8.bat
echo voice8 >> ack.log
--- file KELDO/KELDOVAN/voice9.bat
echo voice9 >> ack.log
--- file KELDO/KELDOVAN/voice10.bat
echo voice10 >> ack.log
--- file KELDO/KELDOVAN/SND.BAT
echo "snd $1" >> ack.log
--- stdin
qqoff //sublime x
super|
--- stdout -n
HI 
--- expect KELDO/KELDOVAN/ack.log
voice1
voice2
