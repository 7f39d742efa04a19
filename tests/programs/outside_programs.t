# Stand-in programs run only with their execute bit. The harness gives one
# to every .bat and .sh file it makes; a file that the program itself writes
# (here with appendix) has none, so the end tone `sing 3333 0` finds no
# program and is skipped silently, while the same file made executable runs.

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
