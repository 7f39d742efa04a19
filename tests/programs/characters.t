# Character, substring and search words. `pops` prints a text and a blank,
# `pop` a text and a newline; a word with two results shows its top one
# first. `:[ ( ( :] pops` shows a text between brackets. `'n'` pushes the
# one-character text of code n; `showcodes` prints codes.

=== ch, chn and fromch read one character and keep the text
--- stdin
:hello 2 ch pops pop :hello 9 ch :[ ( ( :] pops pop :hello 0 ch :[ ( ( :] pops pop :hello 5 ch pops pop
:hello 1 chn pops pop :hello 0 chn pops pop :hello 6 chn pops pop :hello -1 chn pops pop
:hello 5 fromch pops pop :hello 6 fromch pops pop :hello 0 fromch pops pop : 1 fromch pops :[ ( ( :] pop
'233' 1 chn pops tolen pops '200' 1 fromch pops tolen pop
:hello :x ch :[ ( ( :] pops pop
--- stdout
HI e hello
[] hello
[] hello
o hello
104 hello
0 hello
0 hello
0 hello
111 hello
-1 hello
-1 hello
-1 []
233 1 200 1
[] hello

=== getascii and ascii
--- stdin
:bottom :A getascii pops : getascii pops '200' getascii pops :xyz getascii pop pop
321 ascii pops 65 ascii pops -191 ascii pops :97x ascii pop 256 ascii showcodes 255 ascii showcodes :x ascii showcodes : pop
--- stdout
HI 65 32 200 120
bottom
A A A a
0 255 0 

=== toch and intoch put one character in place
--- stdin
:hello :X 1 toch pop :hello : 1 toch showcodes : pop :hello :X 6 toch pop :hello :XY 5 toch pop
:hello :X 0 toch pop :hello :X -3 toch pop : :X 1 toch :[ ( ( :] pop
:hello 88 1 intoch pop :hello 344 2 tochn pop :hello 88 6 intoch pop :hello 88 0 tochn pop :hello -168 5 intoch pop
--- stdout
HI Xello
10 101 108 108 111 
hello
hellX
hello
hello
[]
Xello
hXllo
hello
hello
hellX

=== codes and showcodes
--- stdin
:bottom :hello codes pops pops pops pops pops pop pop
:bottom : codes pops pop
:a '200' concat '9' concat showcodes : pop : showcodes :ok pop
--- stdout
HI 5 104 101 108 108 111
bottom
0 bottom
97 200 9 
ok

=== codes and showcodes take a long text by its full length
--- stdin
:bottom 129 makebl :z concat codes
pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops
pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops
pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops pops
pop
130 makebl 1 addcase showcodes : pop
--- stdout
HI 130 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 32 122 bottom
33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 33 

=== codes keeps to the bounds of the main stack
--- stdin
250 makebl codes 250 makebl codes 250 makebl codes 250 makebl codes 250 makebl codes 250 makebl codes
250 makebl codes 250 makebl codes 250 makebl codes :never pop
stk :after pop
--- stdout
HI     STACK OVERFLOW, PLEASE CHECK THE PROGRAM.  
 
after

=== length, tolen and countwords
--- stdin
:hello length pops pop : length pops :[ ( ( :] pop :hello tolen pop 200 makebl tolen pop 200 makebl length pops tolen pop
}  ab} '9' concat :cd concat countwords pops tolen pop
}  one two   three } countwords pops pop '200' '31' concat '201' concat countwords pops tolen pop
: countwords pops pop }   } countwords pops pop :x countwords pops pop
--- stdout
HI 5 hello
0 []
5
200
200 200
2 7
3   one two   three 
2 3
0 
0    
1 x

=== code arithmetic takes the longer text as base
--- stdin
:ab :A subcodes showcodes :A :ab subcodes showcodes :bottom :A :ab subcodes pops pop
:ab '255' addcodes showcodes :ab :cc mulcodes showcodes : pop
:d2 '0' divcodes showcodes :ab :x divcodes showcodes :d :b divcodes showcodes :b :d divcodes showcodes '200' '100' divcodes showcodes : pop
'200' '100' subcodes showcodes '100' '200' subcodes showcodes : :xy addcodes showcodes :xy : mulcodes showcodes : pop
200 makebl 200 makebl 1 addcase subcodes 200 chn pops 1 chn pops tolen pop
:only addcodes subcodes mulcodes divcodes pop
--- stdout
HI 32 98 32 98  b bottom
96 98 131 230 
100 50 0 98 1 0 2 
100 156 120 121 120 121 
255 255 200
only

=== substr and dell cut a piece
--- stdin
:hello 2 3 substr pops pop :hello 9 2 substr pops pop :hello 4 10 substr pops pop :hello 0 3 substr pops pop
:hello -2 3 substr pops pop :hello 1 5 substr :[ ( ( :] pops :[ ( ( :] pop :hello 2 -1 substr :[ ( ( :] pops pop
:bottom :hello 0 6 substr :[ ( ( :] pops pop
:bottom : 3 0 substr :[ ( ( :] pops :[ ( ( :] pops pop
:bottom : 3 1 substr :[ ( ( :] pops pop
:hello 2 3 dell pops :hello 9 2 dell pops :hello 0 3 dell pops :hello 2 -4 dell pops :hello 0 6 dell pop
:01234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123
1 255 substr tolen pops pop
--- stdout
HI ell ho
o hell
lo hel
hel lo
hel lo
[hello] []
[] hello
[hello] bottom
[] [] bottom
[] bottom
ho hell lo hello hello
250 0123

=== insert refuses the end and results over 250
--- stdin
:hello :XY 1 insert pops :hello :XY 5 insert pops :hello :XY 6 insert pops :hello :XY 0 insert pops :hello :XY -7 insert pop
:bottom : :XY 1 insert :[ ( ( :] pops pop :hello : 3 insert pop
248 makebl :XY 1 insert tolen pops 249 makebl :XY 249 insert tolen pop
248 makebl :XY 248 insert 249 chn pops 248 chn pops 247 chn pops tolen pop
--- stdout
HI XYhello hellXYo hello hello hello
[] bottom
hello
250 249
89 88 32 250

=== overwrite replaces in place up to the end
--- stdin
:hello :XYZ 4 overwrite pops :hello :XY 1 overwrite pops :hello :XY 6 overwrite pops :hello :XY 0 overwrite pops :hello : 2 overwrite pops :hello :abcdefg 1 overwrite pop
--- stdout
HI helXY XYllo hello hello hello abcde

=== finl finds from a start position
--- stdin
:hello :l 1 finl pops pop
:hello :l 4 finl pops pop :hello :l 5 finl pops pop :hello : 1 finl pops pop :hello :lo 1 finl pops pop :hello :hello 1 finl pops pop
:hello :l 0 finl pops pop :hello :l -5 finl pops pop :hello :helloo 1 finl pops pop :hello :o 5 finl pops pop :hello :L 1 finl pops pop
:hello :lo 5 finl pops pop : :a 1 finl pops :[ ( ( :] pop
--- stdout
HI 3 hello
4 hello
0 hello
0 hello
4 hello
1 hello
3 hello
3 hello
0 hello
5 hello
0 hello
0 hello
0 []

=== repl replaces the first occurrence at or after start
--- stdin
:bottom :hello :l 1 :L repl pops pops pop
:hello :l 1 : repl pops pop :hello :q 1 :Z repl pops pop :hello :l 4 :L repl pops pop :hello :l 1 :XYZ repl pops pop
:hello :l 0 :L repl pops pop :hello :l -9 :L repl pops pop :hello :hello 1 : repl pops :[ ( ( :] pop
248 makebl :ab concat :b 1 :XY repl pops tolen pops 248 makebl :ab concat :b 1 :X repl pops reverse 2 setmaxlen pop
248 makebl :ab concat :ab 1 :X repl pops tolen pop
--- stdout
HI 3 heLlo bottom
3 helo
0 hello
4 helLo
3 heXYZlo
3 heLlo
3 heLlo
1 []
250 250 250 Xa
249 249

=== too few operands change nothing
--- stdin
ch chn fromch getascii ascii toch intoch tochn codes showcodes length tolen countwords stk
addcodes subcodes mulcodes divcodes substr dell insert overwrite finl repl stk
:hello ch chn fromch addcodes subcodes mulcodes divcodes pop
:hello :2 toch intoch tochn substr dell insert overwrite finl pops pop
:hello :l :1 repl pops pops pop
--- stdout
HI  
 
hello
2 hello
1 l hello
