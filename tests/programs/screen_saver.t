# The screen saver word `sc` with input pending: a waiting key (a pending
# byte, or the end of the input) keeps it from starting at all, so nothing
# is drawn, run or printed. TARNEL88_SAVER_SLOT=0 would pick the built-in
# demo, whose mode set would report the missing display.

=== sc returns at once while the next line is waiting
env: TARNEL88_SAVER_SLOT=0
--- stdin
sc
7 pop
activesc sc 8 pop latentsc sc 9 pop
--- stdout
HI 7
8
9

=== sc at the end of the input returns at once
env: TARNEL88_SAVER_SLOT=0
--- stdin
1 pop sc
--- stdout
HI 1
