# Text comparisons and truth values. The answers are printed with `pops`
# (text and a blank) and, last on a line, `pop`. `'n'` pushes the
# one-character text of code n. Words that keep their deeper text leave it
# below the answer, so it prints right after the answer.

=== exact and case-folded equality
--- stdin
:pqr :PQR txtequal pops :pqr :PQR cfequal pops :pqr :PQR not_cfequal pops :pqr :PQR not_txtequal pop
: : txtequal pops :pq :pqr txtequal pops :pq :pqr cfequal pops :pqr :pq not_txtequal pops :pqr :pqr not_cfequal pop
199 makebl :a concat 199 makebl :b concat txtequal pops 200 makebl 200 makebl txtequal pops 199 makebl :A concat 199 makebl :a concat cfequal pop
'233' '233' cfequal pops '233' '201' cfequal pops '233' '233' txtequal pops :a{ :A[ cfequal pops :@ :` cfequal pop
--- stdout
HI n y n y
y n n y n
n y y
y n y n n

=== equality without the blanks at either end
--- stdin
}  pq } :pq txtequal_spfree pops :pq :PQ txtequal_spfree pops :pq :PQ cfequal_spfree pops :pq :PQ eq pops :pq :PQ not_cfequal_spfree pops :pq :PQ not_txtequal_spfree pop
: }   } eq pops }p q} }p  q} not_cfequal_spfree pops : :x eq pops }  } : txtequal_spfree pops } a b } }A B} cfequal_spfree pops } a b } }A B} txtequal_spfree pop
--- stdout
HI y n y y n y
y y n y y n

=== teq keeps the deeper text when the test fails
--- stdin
:bottom :p }P } teq pops pop
:bottom :p :q teq pops pops pop
--- stdout
HI y bottom
n p bottom

=== eqstart, lastchareq and hassuffix
--- stdin
:pqrstu :pqr eqstart pops :pqr :pqrstu eqstart pops :pqr : eqstart pops :pqr :PQ eqstart pops : : eqstart pops :pqr :pqr eqstart pops :pqr :pqs eqstart pop
:pqr :rx lastchareq pops pop }pq } } } lastchareq pops pop : :c lastchareq pops pop :pqr : lastchareq pops pop :pqr :R lastchareq pops pop
:file.TXT :.txt hassuffix pops pop }file.txt  } }  txt} hassuffix pops pop :pqr : hassuffix pops pop
: : hassuffix pops pop :pqr :opqr hassuffix pops pop :pqr :pqr hassuffix pops pop :pqr }  } hassuffix pops pop :pqr :q hassuffix pops pop
--- stdout
HI y n y n y y n
y pqr
y pq 
n 
n pqr
n pqr
y file.TXT
y file.txt  
n pqr
n 
n pqr
y pqr
n pqr
n pqr

=== orderings compare unsigned bytes, then lengths
--- stdin
:a :_ txtgreater pops :a :_ cfgreater pops :b :apq txtcompare pops :pqr :pqs txtcompare pops :PQR :pqr cfcompare pops :PQR :pqr txtcompare pop
: :a txtlessthan pops : : txtltorequal pops : : txtgtorequal pops :pq :pq txtgreater pops : : txtcompare pops :a : txtcompare pops : :a cfcompare pop
:pq :pqr txtlessthan pops :pqr :pq txtgtorequal pops :pqr :pq txtltorequal pops :pq :pq txtltorequal pops :pqr :pqs txtgtorequal pop
:abc :ABD cflessthan pops :ABD :abc cfgtorequal pops :abc :ABC cfltorequal pops :abc :ABC cfgtorequal pops :b :A cfltorequal pops :b :A cflessthan pops :B :a cfgreater pop
'233' :z txtgreater pops '233' :z cfgreater pops '233' :Z cfcompare pops :z '233' txtcompare pops '201' '233' txtlessthan pops '128' :~ txtcompare pop
--- stdout
HI y n 1 -1 0 -1
y y y n 0 1 -1
y y n y n
y y y y n n y
y y 1 -1 y 1

=== yes, no and not
--- stdin
yes pops no pops y pops n pop
yes not pops no not pops :Y not pops :yes not pops : not pops :q not pops :n not pop
yes stk
--- stdout
HI y n y n
n y y y y y y
 
y

=== and, orr, xor and the threefold words
--- stdin
yes yes and pops :Y yes and pops :yy yes and pops yes :yy and pops no yes and pops yes no and pops no no and pop
:yy no orr pops yes no orr pops no yes orr pops no no orr pops :Y :yes orr pop
yes : xor pops yes yes xor pops no no xor pops : yes xor pops :Y :y xor pops :y :Y xor pop
yes yes :yes tripleand pops yes yes yes tripleand pops no yes yes tripleand pop
no no yes tripleorr pops no no no tripleorr pops yes no no tripleorr pops :Y :n :yes tripleorr pop
:bottom yes yes and pops no yes xor pops yes no no tripleorr pops no yes yes tripleand pops pop
--- stdout
HI y n n n n n n
n y y n n
y n n y y y
n y n
y n y n
y y y n bottom

=== too few operands change nothing
--- stdin
not stk
:only txtequal not_txtequal cfequal not_cfequal txtequal_spfree not_txtequal_spfree cfequal_spfree not_cfequal_spfree pop
:only eq teq eqstart lastchareq hassuffix txtgreater txtlessthan txtgtorequal txtltorequal txtcompare pop
:only cfgreater cflessthan cfgtorequal cfltorequal cfcompare and orr xor pop
:a :b tripleand tripleorr pops pop
--- stdout
HI  
only
only
only
b a
