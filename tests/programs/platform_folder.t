# The platform folder named by TARNEL88_ROOT. Here it is the skeleton's
# YOURTEXT folder, which has no KELDO\KELDOVAN of its own: start-up makes
# the folders it lacks, and no relative name reaches above it. A folder
# that others can write into is refused before anything runs.

=== a root without KELDO\KELDOVAN gets it, and relative names stay inside
env: TARNEL88_ROOT=$ROOT/YOURTEXT
--- file YOURTEXT/src.txt
kept inside
--- stdin
:\src.txt : :../../../outside.txt appendix :\src.txt : :here.txt appendix
--- stdout -n
HI 
--- expect YOURTEXT/outside.txt
kept inside
--- expect YOURTEXT/KELDO/KELDOVAN/here.txt
kept inside
--- expect YOURTEXT/src.txt
kept inside

=== a root whose KELDO is a file keeps it, and the run works in the root
env: TARNEL88_ROOT=$ROOT/YOURTEXT
--- file YOURTEXT/KELDO
not a folder
--- file YOURTEXT/src.txt
kept inside
--- stdin
:src.txt : :../up.txt appendix
--- stdout -n
Invalid directory
HI 
--- expect YOURTEXT/up.txt
kept inside
--- expect YOURTEXT/KELDO
not a folder

=== a root that others can write into is refused
env: TARNEL88_ROOT=$ROOT/YOURTEXT
chmod: YOURTEXT 777
--- stdin
xo
--- stdout -n
--- stderr
    PLATFORM FOLDER REFUSED: $ROOT/YOURTEXT
--- status
1
