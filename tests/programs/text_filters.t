# Filter, case and builder words on main-stack texts. Results are shown
# between brackets with `(` (print without newline) so that blanks at either
# end are visible: `:[ ( ( :] pop` prints "[" then the result then "]".
# `showcodes` shows texts holding control bytes or bytes above 127 as codes;
# `'n'` pushes the one-character text of code n.

=== character-class filters keep their classes in order
--- stdin
}Ab 9.+,-@_!/x} extractnumber :[ ( ( :] pop
}Ab 9.+,-@_!/x} extractletters :[ ( ( :] pop
}Ab 9.+,-@_!/x} keepletters :[ ( ( :] pop
}Ab 9.+,-@_!/x} keepdigitsletters :[ ( ( :] pop
}Ab 9.+,-@_!/x} keepdigitslettersalpha :[ ( ( :] pop
}Ab 9.+,-@_!/x} filterspecchars :[ ( ( :] pop
}Ab 9.+,-@_!/x} extractnumberstuff :[ ( ( :] pop
}Ab 9.+,-@_!/x} removedot :[ ( ( :] pop
:a1,5-2.0+ extractnumberstuff pop :a_b!c,d filterspecchars pop
:!?! extractnumber :[ ( ( :] pop : keepletters :[ ( ( :] pop
:z '9' concat '233' concat :7 concat '200' concat keepdigitsletters pop
:x. '9' concat '233' concat removedot showcodes : pop
--- stdout
HI [9]
[Ab x]
[Ab x]
[Ab 9x]
[Ab 9@x]
[Ab 9.+,-@_x]
[9.+-]
[Ab 9+,-@_!/x]
15-2.0+
a_bc,d
[]
[]
z7
120 9 233 

=== blank, order and control-character filters
--- stdin
} a b  c } rmbl :[ ( ( :] pop
} a B c } '233' concat rmblupc showcodes : pop
:bottom } a b} }c d } rmbl2 pop pop pop
:bottom } a b} }c d } rmbl2upc pop pop pop
}  a b  } leftadjust :[ ( ( :] pop
}   } leftadjust :[ ( ( :] pop
:ab leftadjust :[ ( ( :] pop : leftadjust :[ ( ( :] pop
:abc reverse pop : reverse :[ ( ( :] pop :x reverse pop
:a '9' concat '255' concat '31' concat '0' concat '127' concat '128' concat :b concat tostandardspace showcodes : pop
--- stdout
HI [abc]
65 66 67 233 
cd
ab
bottom
CD
AB
bottom
[a b]
[]
[ab]
[]
cba
[]
x
97 32 255 32 32 127 128 98 

=== case words change only the ASCII letters
--- stdin
:aZz '233' concat :{`@[ concat uppercase showcodes : pop
:Az '201' concat :@[`{ concat lowercase showcodes : pop
:mIxEd upcm pop :MiXeD lpcm pop
:ab :cd :ef bothup pop pop pop
:ab :cd :ef :gh threeup pop pop pop pop
:ab :cd :ef :gh :ij fourup pop pop pop pop pop
--- stdout
HI 65 90 90 233 123 96 64 91 
97 122 201 64 91 96 123 
MIXED
mixed
EF
CD
ab
GH
EF
CD
ab
IJ
GH
EF
CD
ab

=== slashes and addcase
--- stdin
:a/b\c// getbslashes pop :a/b\c\\ getfslashes pop
:qrs -1 addcase pop :pqr 256 addcase pop :pqr 1 addcase pop :PQR 288 addcase pop
'255' 2 addcase showcodes '250' '233' concat -250 addcase showcodes : pop
:abc :x addcase pop
--- stdout
HI a\b\c\\
a/b/c//
pqr
pqr
qrs
pqr
1 0 239 
abc

=== every character of a 200-character text changes
--- stdin
200 makebl 65 addcase pop
200 makebl 65 addcase uppercase pop
200 makebl 33 addcase lowercase pop
200 makebl 15 addcase getbslashes pop
200 makebl 60 addcase getfslashes pop
--- stdout
HI aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa
AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA
aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa
\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\
////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////////

=== upc and lpc change a code on the variable stack
--- stdin
^97 upc (lnv ^122 upc (lnv ^353 upc (lnv ^96 upc (lnv ^123 upc (lnv ^65 upc (lnv
^65 lpc (lnv ^90 lpc (lnv ^321 lpc (lnv ^64 lpc (lnv ^91 lpc (lnv ^97 lpc (lnv
upc lpc :a upc lpc pop varstk
--- stdout
HI 65
90
353
96
123
65
97
122
321
64
91
97
a
 
 

=== concat joins within 250 characters
--- stdin
:ab :cd concat pop : :x concat pop :x : concat pop : : concat :[ ( ( :] pop
200 makebl 65 addcase 50 makebl 66 addcase 50 makebl 67 addcase concat concat length pop pop
:01234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123
:xyz concat length pop pop
:abc concat pop
--- stdout
HI abcd
x
x
[]
250
aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb
250
0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789
abc

=== makebl, alignr and setmaxlen
--- stdin
3 makebl :[ ( ( :] pop 0 makebl :[ ( ( :] pop :xyz makebl :[ ( ( :] pop -5 makebl :[ ( ( :] pop
300 makebl length pop rmbl :[ ( ( :] pop 250 makebl tolen pop
:ab 5 alignr :[ ( ( :] pop :pqrstu 3 alignr pop :ab 2 alignr pop :ab -3 alignr pop : 2 alignr :[ ( ( :] pop
:ab 300 alignr length pop rmbl pop
:pqrstu 3 setmaxlen pop :pqrstu 10 setmaxlen pop :pqrstu 6 setmaxlen pop
:pqrstu :x setmaxlen :[ ( ( :] pop :pqrstu -2 setmaxlen :[ ( ( :] pop
200 makebl 65 addcase 10 setmaxlen length pops pop
:pqrstu 3 setmaxlen :x concat pop
--- stdout
HI [   ]
[]
[]
[]
250
[]
250
[   ab]
pqrstu
ab
ab
[  ]
250
ab
pqr
pqrstu
pqrstu
[]
[]
10 aaaaaaaaaa
pqrx

=== rmsuffix drops the blanks and a suffix in the last four places
--- stdin
:file.txt rmsuffix pop :name.html rmsuffix pop :a.b.c rmsuffix pop }ab. c} rmsuffix pop
}x.y   } rmsuffix :[ ( ( :] pop :readme. rmsuffix pop :.ab rmsuffix :[ ( ( :] pop
}pqr  } rmsuffix :[ ( ( :] pop }   } rmsuffix :[ ( ( :] pop : rmsuffix :[ ( ( :] pop
:x.tx rmsuffix pop }a.bcde } rmsuffix pop
--- stdout
HI file
name.html
a.b
ab
[x]
readme
[]
[pqr]
[   ]
[]
x
a.bcde

=== fixsuffix cuts the suffix and appends the new one
--- stdin
:file.txt :.bak fixsuffix pop :file :.txt fixsuffix pop }a.b  } :c fixsuffix pop
:bottom : :.txt fixsuffix :[ ( ( :] pop pop
:bottom }  } :.txt fixsuffix :[ ( ( :] pop pop
248 makebl 65 addcase :.txt fixsuffix length pops reverse 4 setmaxlen pop
:name.txt : fixsuffix pop
--- stdout
HI file.bak
file.txt
ac
[]
bottom
[  ]
bottom
250 t.aa
name

=== hex2dec reads every character by its digit rule
--- stdin
:ff hex2dec pops :FF hex2dec pops :-1a hex2dec pops :7fffffff hex2dec pops :80000000 hex2dec pops :100000000 hex2dec pop
:g hex2dec pops } 1} hex2dec pops :+1 hex2dec pops : hex2dec pops :- hex2dec pops :10 hex2dec pops :zZ hex2dec pops }[} hex2dec pop
'200' hex2dec pops :-ffffffff hex2dec pops :--1 hex2dec pop
--- stdout
HI 255 255 -26 2147483647 -2147483648 0
16 -255 -79 0 0 16 595 36
-104 1 47

=== too few operands change nothing
--- stdin
extractnumber extractletters keepletters keepdigitsletters keepdigitslettersalpha filterspecchars
extractnumberstuff removedot rmbl rmblupc leftadjust reverse tostandardspace uppercase lowercase
getbslashes getfslashes makebl rmsuffix hex2dec stk
} a.b/} rmbl2 rmbl2upc bothup concat alignr setmaxlen fixsuffix addcase :[ ( ( :] pop
:ab :cd threeup pop pop :ab :cd :ef fourup pop pop pop
--- stdout
HI  
[ a.b/]
cd
ab
ef
cd
ab
