# The PC speaker's tone: the asked frequency is logged at each change; 0, a
# negative number or an empty text silence it; the text is popped.

=== tone sounds, changes and silences, and pops its text
env: TARNEL88_SPEAKER_LOG=speaker.log
--- stdin
440 tone 440 tone 880 tone 0 tone 523 tone -5 tone 18 tone : tone
:kept :left tone pop
--- stdout
HI kept
--- expect KELDO/KELDOVAN/speaker.log
440
880
0
523
0
18
0

=== tone with nothing on the stack does nothing
env: TARNEL88_SPEAKER_LOG=speaker.log
--- stdin
tone :x pop
--- stdout
HI x
