# Integer words on the integer stack (s) and the variable stack (v). The
# two-item words leave their result in the second item's cell; `subs` and
# `divs` take the top as the left-hand operand, `mods` the second item.
# `(s`/`(lns` and `(v`/`(lnv` print and drop the top cell.

=== one-item words on the integer stack
--- stdin
~5 incs (s space ~5 inc4s (s space ~5 decs (s space ~5 dec4s (s space ~-3 twices (s space ~-12 squares (s space ~-7 hundreths (s space ~30000000 hundreths (lns
~2147483647 incs (s space ~-2147483648 decs (s space ~2147483645 inc4s (s space ~1073741824 twices (s space ~65536 squares (s space ~46341 squares (lns
~7 negates (s space ~-7 negates (s space ~-7 abss (s space ~7 abss (s space ~0 negates (s space ~-2147483648 abss (s space ~-2147483648 negates (lns
--- stdout
HI 6 9 4 1 -6 144 -700 -1294967296
-2147483648 2147483647 -2147483647 -2147483648 0 -2147479015
-7 7 7 7 0 -2147483648 -2147483648

=== one-item words on an empty integer stack change nothing visible
--- stdin
incs inc4s decs dec4s twices squares hundreths negates abss n1 pops ~4 (lns
--- stdout
HI 0 4

=== subs and divs are reversed, mods is not
--- stdin
~10 ~3 subs (s space ~3 ~10 subs (s space ~2 ~7 divs (s space ~7 ~2 divs (s space ~-2 ~7 divs (s space ~2 ~-7 divs (lns
~7 ~2 mods (s space ~-7 ~2 mods (s space ~7 ~-2 mods (s space ~2 ~7 mods (s space ~-2147483647 ~2 subs (lns
~3 ~4 adds (s space ~6 ~7 muls (s space ~2147483647 ~1 adds (s space ~65536 ~65536 muls (s space ~-65536 ~32768 muls (lns
--- stdout
HI -7 7 3 0 -3 -3
1 -1 1 2 -2147483647
7 42 -2147483648 0 -2147483648

=== division by zero and the two INT_MIN cases
--- stdin
~0 ~7 divs (s space ~0 ~-7 divs (s space ~7 ~0 mods (s space ~-7 ~0 mods (lns
~-1 ~-2147483648 divs (s space ~-2147483648 ~-1 mods (s space ~0 ~-2147483648 divs (s space ~-2147483648 ~0 mods (s space ~1 ~-2147483648 divs (s space ~-2147483648 ~2 mods (lns
--- stdout
HI 7 -7 0 0
-2147483648 0 -2147483648 0 -2147483648 0

=== shifts use the low five bits of the count
--- stdin
~1 ~33 bitslefts (s space ~-8 ~1 bitsrights (s space ~1 ~31 bitslefts (s space ~-1 ~31 bitsrights (s space ~5 ~-1 bitsrights (s space ~3 ~32 bitslefts (s space ~-2147483648 ~4 bitsrights (s space ~7 ~-31 bitslefts (lns
--- stdout
HI 2 -4 -2147483648 -1 0 3 -134217728 14

=== the two-item words drop only the top and need two items
--- stdin
~1 ~2 ~3 adds (s space (lns
~5 adds subs muls divs mods bitslefts bitsrights (lns (lns
adds negates n1 pop
--- stdout
HI 5 1
5
0

=== simpleaddsub, simplemul and simpleaddadd rewrite slots in place
--- stdin
~70 ~60 ~50 ~40 ~30 ~20 ~10 simpleaddsub (s space (s space (s space (s space (s space (s space (lns
~70 ~60 ~50 ~40 ~30 ~20 ~10 simplemul (s space (s space (s space (s space (s space (s space (lns
~60 ~50 ~40 ~30 ~20 ~10 simpleaddadd (s space (s space (s space (s space (s space (lns
--- stdout
HI 10 20 30 40 40 60 20
10 20 30 40 50 60 1500
10 20 30 40 50 150

=== simplesubs takes n8, not n4
--- stdin
~100 ~1 ~1 ~1 ~1 ~1 ~1 ~1 simplesubs (s space (s space (s space (s space (s space (s space (s space (lns
~100 ~1 ~1 ~1 ~9 ~1 ~1 ~1 simplesubs n6 pop
--- stdout
HI 1 1 1 1 1 -102 1 100
-102

=== the slot words with one item too few do nothing
--- stdin
~6 ~5 ~4 ~3 ~2 ~1 simpleaddsub simplemul (s space (s space (s space (s space (s space (lns
~5 ~4 ~3 ~2 ~1 simpleaddadd (s space (s space (s space (s space (lns
~7 ~6 ~5 ~4 ~3 ~2 ~1 simplesubs (s space (s space (s space (s space (s space (s space (lns
--- stdout
HI 1 2 3 4 5 6
1 2 3 4 5
1 2 3 4 5 6 7

=== inside a definition the integer words act on the call's own slots
--- stdin
//sublime sl :1 >n1 :2 >n2 :3 >n3 :4 >n4 :5 >n5 simpleaddadd n6 pops incs incs n1 pops negates n1 pops hundreths n1 pop super|
~8 sl (lns n1 pop
--- stdout
HI 15 3 -3 -300
8
0

=== variable-stack words
--- stdin
^3 ^4 addv (v space ^7 negatev (v space ^-7 absv (v space ^-2147483648 absv (v space ^-2147483648 negatev (v space ^2147483647 ^1 addv (lnv
^3 mul8btv (v space ^-256 div8btv (v space ^-255 div8btv (v space ^3 mul16btv (v space ^-1 div16btv (v space ^65536 div16btv (v space ^8388608 mul8btv (v space ^65536 mul16btv (lnv
--- stdout
HI 7 -7 7 -2147483648 -2147483648 -2147483648
768 -1 -1 196608 -1 1 -2147483648 0

=== variable-stack words with too few items
--- stdin
^1 ^2 ^3 addv (v space (lnv
^5 addv (lnv (lnv
addv negatev absv mul8btv div8btv mul16btv div16btv fr fastrffg v1 pops ^9 (lnv
--- stdout
HI 5 1
5
0 9

=== fr draws 1..n only for n above 0
--- stdin
^1 fr (v space ^1 fastrffg (v space ^0 fr (v space ^-3 fr (v space ^-2147483648 fastrffg (lnv
--- stdout
HI 1 1 0 -3 -2147483648
