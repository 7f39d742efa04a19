# Text-file words on LF and CRLF fixtures (and lone CRs, and a byte 0xFF,
# which ends every reading). This file holds raw CR and 0xFF bytes. The
# program starts in ROOT/KELDO/KELDOVAN, where the fixtures lie. `pops`
# prints a text and a blank; `stk` lists the main stack from the top.
#
# "an output that is also an input is written whole":
#   appendix a b A (the output is the first input, named in other
#   letter case), appendix c d d (the output is the second input) and
#   appendix a2 new new (the output is a second input that does not exist
#   yet, so it is skipped) lose nothing; file2upc writes onto its own
#   input. The listing of the folder shows that no temporary file stays.
# "txt2new filters every character through a word":
#   `same` leaves the character, `uppercase` upper-cases it, `rmbl` makes a
#   blank an empty text (nothing is written for it), `eat` prints and
#   drops it (nothing is written). A warp address that is no word, 0 or
#   below touches no file; `boom` resets at the first character: the
#   output stays empty and the rest of the line is dropped.
# "more shows a file 22 lines a page":
#   The key after a prompt is the next byte of the input: a blank shows
#   the next page, any other key ends the display.
# "cfolder lists a folder tree in order of names":
#   Folders show the size 0; the walk stops after an entry named xxxxx.
#   A path given the DOS way is shown as given. After 21 entries the page
#   prompt waits: a blank starts a new page under the heading, another
#   key ends the listing.
# "at the file-size limit a text-file word keeps the old file and says so":
#   The run may write files of at most 32 bytes. Each word whose output
#   would pass that leaves the old file byte for byte (also a file that is
#   its own input; a new file is not made) and prints "FILE NOT WRITTEN"
#   with the name it was given or made; an output in a folder that is not
#   there is reported the same way; a file within the limit is written.

=== alreadyfile answers y for a file that opens, n otherwise
--- file KELDO/KELDOVAN/a.txt
one two
three
--- file KELDO/KELDOVAN/fold/inner.txt
x
--- stdin
:a.txt alreadyfile pop :A.TXT alreadyfile pop }\keldo\keldovan\A.txt} alreadyfile pop
:missing.txt alreadyfile pop :fold alreadyfile pop :fold/INNER.TXT alreadyfile pop : alreadyfile stk
alreadyfile stk
--- stdout
HI y
y
y
n
n
y
 

 


=== appendix joins LF, CRLF and lone-CR files with newlines
--- file KELDO/KELDOVAN/a.txt
one
two
--- file KELDO/KELDOVAN/b.txt
three
four
--- file KELDO/KELDOVAN/c.txt -n
x

yz
--- stdin
:a.txt :b.txt :ab.txt appendix :b.txt :c.txt :bc.txt appendix :ab.txt :c.txt :abc.txt appendix stk
--- stdout
HI  
--- expect KELDO/KELDOVAN/ab.txt
one
two
three
four
--- expect KELDO/KELDOVAN/bc.txt -n
three
four
x

y
z
--- expect KELDO/KELDOVAN/abc.txt -n
one
two
three
four
x

y
z

=== appendix skips a missing second input and needs the first
--- file KELDO/KELDOVAN/a.txt
one
two
--- stdin
:a.txt :nothere.txt :c1.txt appendix :a.txt : :c2.txt appendix
:nothere.txt :a.txt :c3.txt appendix : :a.txt :c4.txt appendix :a.txt :a.txt : appendix
:a.txt :a.txt :nofolder/c5.txt appendix :a.txt :c6.txt appendix stk
:c3.txt alreadyfile pop :c4.txt alreadyfile pop :nofolder alreadyfile pop
--- stdout
HI  
c6.txt
a.txt
n
n
n
--- expect KELDO/KELDOVAN/c1.txt
one
two
--- expect KELDO/KELDOVAN/c2.txt
one
two

=== tripendix and quadrupendix join three and four files
--- file KELDO/KELDOVAN/p.txt
p
--- file KELDO/KELDOVAN/q.txt
q
--- file KELDO/KELDOVAN/r.txt -n
r
--- file KELDO/KELDOVAN/s.txt
s
--- stdin
:p.txt :q.txt :r.txt :pqr.txt tripendix :p.txt :q.txt :r.txt :s.txt :pqrs.txt quadrupendix
:p.txt :nothere.txt :r.txt :s.txt :prs.txt quadrupendix :q.txt :r.txt :qr.txt tripendix stk
--- stdout
HI  
qr.txt
r.txt
q.txt
--- expect KELDO/KELDOVAN/pqr.txt -n
p
q
r
--- expect KELDO/KELDOVAN/pqrs.txt
p
q
rs
--- expect KELDO/KELDOVAN/prs.txt
p
rs

=== an output that is also an input is written whole
--- file KELDO/KELDOVAN/own/a.txt
one
--- file KELDO/KELDOVAN/own/b.txt
two
--- file KELDO/KELDOVAN/own/c.txt
three
--- file KELDO/KELDOVAN/own/d.txt
four
--- file KELDO/KELDOVAN/own/a2.txt
five
--- file KELDO/KELDOVAN/own/e.txt
Mixed Case
--- stdin
:own/a.txt :own/b.txt :own/A.TXT appendix :own/c.txt :own/d.txt :own/d.txt appendix
:own/a2.txt :own/new.txt :own/new.txt appendix :own/e.txt :OWN/E.TXT file2upc :own cfolder
--- stdout
HI CFOLDER: SEE FULL CONTENTS OF A FOLDER

	0	  own
	8	  own/a.txt
	5	  own/a2.txt
	5	  own/b.txt
	6	  own/c.txt
	11	  own/d.txt
	11	  own/e.txt
	5	  own/new.txt
--- expect KELDO/KELDOVAN/own/a.txt
one
two
--- expect KELDO/KELDOVAN/own/d.txt
three
four
--- expect KELDO/KELDOVAN/own/new.txt
five
--- expect KELDO/KELDOVAN/own/e.txt
MIXED CASE

=== file2upc upper-cases a..z only, and a byte 0xFF ends the input
--- file KELDO/KELDOVAN/lo.txt
Hello, World! ‚é abc
zq
--- file KELDO/KELDOVAN/ff.txt
abÿcd
--- file KELDO/KELDOVAN/lo2.txt -n
a

b
--- stdin
:lo.txt :up.txt file2upc :ff.txt :ff2.txt file2upc :lo2.txt :up2.txt file2upc
:nothere.txt :up3.txt file2upc :lo.txt :nofolder/up4.txt file2upc :up3.txt alreadyfile stk
--- stdout
HI  
n
--- expect KELDO/KELDOVAN/up.txt
HELLO, WORLD! ‚é ABC
Z
Q
--- expect KELDO/KELDOVAN/ff2.txt -n
AB
--- expect KELDO/KELDOVAN/up2.txt -n
A

B

=== txt2new filters every character through a word
--- file KELDO/KELDOVAN/t.TXT
Ab c
d e
--- file KELDO/KELDOVAN/u.TXT -n
ab
--- file KELDO/KELDOVAN/w.TXT
abc
--- stdin
//sublime same super|
//sublime eat pop super|
//sublime boom chichi super|
:t :same warpaddress txt2new :t.NEW : :t1.txt appendix
:t :uppercase warpaddress txt2new :t.NEW : :t2.txt appendix
:t :rmbl warpaddress txt2new :t.NEW : :t3.txt appendix
:u :eat warpaddress txt2new
:w 12345 txt2new :w 0 txt2new :w -8 txt2new :w.NEW alreadyfile pop
:nothere :same warpaddress txt2new : :same warpaddress txt2new :nothere.NEW alreadyfile pop
:w :boom warpaddress txt2new :not-reached pop
stk :w.NEW alreadyfile pop
--- stdout
HI a
b
n
n
 
y
--- expect KELDO/KELDOVAN/t1.txt
Ab c
d e
--- expect KELDO/KELDOVAN/t2.txt
AB C
D E
--- expect KELDO/KELDOVAN/t3.txt
Abc
de
--- expect KELDO/KELDOVAN/u.NEW -n

--- expect KELDO/KELDOVAN/w.NEW -n


=== countlines counts lines, words and characters
--- file KELDO/KELDOVAN/c1.txt
one two
three
--- file KELDO/KELDOVAN/c2.txt -n
one two
three
--- file KELDO/KELDOVAN/c3.txt
one two
three
--- file KELDO/KELDOVAN/c4.txt
a	b c
--- file KELDO/KELDOVAN/c5.txt -n
ab
--- file KELDO/KELDOVAN/c6.txt
oneÿ two
--- stdin
:c1.txt countlines pops pops pop :c2.txt countlines pops pops pop
:c3.txt countlines pops pops pop :c4.txt countlines pops pops pop
:c5.txt countlines pops pops pop :c6.txt countlines pops pops pop
:nothere.txt countlines pops pops pop : countlines pops pops pop countlines stk
--- stdout
HI 14 3 2
13 2 1
14 3 2
6 2 1
4 2 2
3 0 0
0 0 0
0 0 0
 

=== more shows a file 22 lines a page
--- file KELDO/KELDOVAN/m1.txt -n
l1
l2

l4
--- file KELDO/KELDOVAN/m2.txt -n
a

bcÿd
--- file KELDO/KELDOVAN/m22.txt
line 1
line 2
line 3
line 4
line 5
line 6
line 7
line 8
line 9
line 10
line 11
line 12
line 13
line 14
line 15
line 16
line 17
line 18
line 19
line 20
line 21
line 22
--- file KELDO/KELDOVAN/m24.txt
line 1
line 2
line 3
line 4
line 5
line 6
line 7
line 8
line 9
line 10
line 11
line 12
line 13
line 14
line 15
line 16
line 17
line 18
line 19
line 20
line 21
line 22
line 23
line 24
--- stdin
:m1.txt more :end pop :m2.txt more :end pop
:m22.txt more :end pop
:m24.txt more
 :end pop
:m24.txt more
q:end pop
:nothere.txt more : more stk
--- stdout
HI l1
l2

l4end
a

b
cend
line 1
line 2
line 3
line 4
line 5
line 6
line 7
line 8
line 9
line 10
line 11
line 12
line 13
line 14
line 15
line 16
line 17
line 18
line 19
line 20
line 21
line 22
end
line 1
line 2
line 3
line 4
line 5
line 6
line 7
line 8
line 9
line 10
line 11
line 12
line 13
line 14
line 15
line 16
line 17
line 18
line 19
line 20
line 21
line 22
                                 t o u c h   s p a c e  
line 23
line 24
end
line 1
line 2
line 3
line 4
line 5
line 6
line 7
line 8
line 9
line 10
line 11
line 12
line 13
line 14
line 15
line 16
line 17
line 18
line 19
line 20
line 21
line 22
                                 t o u c h   s p a c e  
end
 


=== more2 indents every page and line by six blanks
--- file KELDO/KELDOVAN/m1.txt -n
l1
l2

l4
--- file KELDO/KELDOVAN/m24.txt
line 1
line 2
line 3
line 4
line 5
line 6
line 7
line 8
line 9
line 10
line 11
line 12
line 13
line 14
line 15
line 16
line 17
line 18
line 19
line 20
line 21
line 22
line 23
line 24
--- stdin
:m1.txt more2 :end pop
:m24.txt more2
 :end pop
--- stdout
HI       l1
      l2
      
      l4end
      line 1
      line 2
      line 3
      line 4
      line 5
      line 6
      line 7
      line 8
      line 9
      line 10
      line 11
      line 12
      line 13
      line 14
      line 15
      line 16
      line 17
      line 18
      line 19
      line 20
      line 21
      line 22
                                       t o u c h   s p a c e  
      line 23
      line 24
      end

=== cfolder lists a folder tree in order of names
--- file KELDO/KELDOVAN/tree/z.txt
1
--- file KELDO/KELDOVAN/tree/sub/xxxxx -n
zz
--- file KELDO/KELDOVAN/tree/sub/b.txt -n
hello
--- file KELDO/KELDOVAN/tree/a.txt -n
abc
--- file KELDO/KELDOVAN/tree/sub/y.txt -n
not listed
--- file KELDO/KELDOVAN/many/f01 -n
x
--- file KELDO/KELDOVAN/many/f02 -n
x
--- file KELDO/KELDOVAN/many/f03 -n
x
--- file KELDO/KELDOVAN/many/f04 -n
x
--- file KELDO/KELDOVAN/many/f05 -n
x
--- file KELDO/KELDOVAN/many/f06 -n
x
--- file KELDO/KELDOVAN/many/f07 -n
x
--- file KELDO/KELDOVAN/many/f08 -n
x
--- file KELDO/KELDOVAN/many/f09 -n
x
--- file KELDO/KELDOVAN/many/f10 -n
x
--- file KELDO/KELDOVAN/many/f11 -n
x
--- file KELDO/KELDOVAN/many/f12 -n
x
--- file KELDO/KELDOVAN/many/f13 -n
x
--- file KELDO/KELDOVAN/many/f14 -n
x
--- file KELDO/KELDOVAN/many/f15 -n
x
--- file KELDO/KELDOVAN/many/f16 -n
x
--- file KELDO/KELDOVAN/many/f17 -n
x
--- file KELDO/KELDOVAN/many/f18 -n
x
--- file KELDO/KELDOVAN/many/f19 -n
x
--- file KELDO/KELDOVAN/many/f20 -n
x
--- file KELDO/KELDOVAN/many/f21 -n
x
--- file KELDO/KELDOVAN/many/f22 -n
x
--- file KELDO/KELDOVAN/many/f23 -n
x
--- file KELDO/KELDOVAN/many/f24 -n
x
--- file KELDO/KELDOVAN/many/f25 -n
x
--- stdin
:tree cfolder
}\KELDO\KELDOVAN\TREE\SUB} cfolder
:many cfolder
 :end pop
:many cfolder
q:end pop
:nothere cfolder :end pop
--- stdout
HI CFOLDER: SEE FULL CONTENTS OF A FOLDER

	0	  tree
	3	  tree/a.txt
	0	  tree/sub
	5	  tree/sub/b.txt
	2	  tree/sub/xxxxx
CFOLDER: SEE FULL CONTENTS OF A FOLDER

	0	  \KELDO\KELDOVAN\TREE\SUB
	5	  \KELDO\KELDOVAN\TREE\SUB/b.txt
	2	  \KELDO\KELDOVAN\TREE\SUB/xxxxx
CFOLDER: SEE FULL CONTENTS OF A FOLDER

	0	  many
	1	  many/f01
	1	  many/f02
	1	  many/f03
	1	  many/f04
	1	  many/f05
	1	  many/f06
	1	  many/f07
	1	  many/f08
	1	  many/f09
	1	  many/f10
	1	  many/f11
	1	  many/f12
	1	  many/f13
	1	  many/f14
	1	  many/f15
	1	  many/f16
	1	  many/f17
	1	  many/f18
	1	  many/f19
	1	  many/f20
      t o u c h   s p a c e    f o r     m o r e CFOLDER: SEE FULL CONTENTS OF A FOLDER

	1	  many/f21
	1	  many/f22
	1	  many/f23
	1	  many/f24
	1	  many/f25
end
CFOLDER: SEE FULL CONTENTS OF A FOLDER

	0	  many
	1	  many/f01
	1	  many/f02
	1	  many/f03
	1	  many/f04
	1	  many/f05
	1	  many/f06
	1	  many/f07
	1	  many/f08
	1	  many/f09
	1	  many/f10
	1	  many/f11
	1	  many/f12
	1	  many/f13
	1	  many/f14
	1	  many/f15
	1	  many/f16
	1	  many/f17
	1	  many/f18
	1	  many/f19
	1	  many/f20
      t o u c h   s p a c e    f o r     m o r e 
end
CFOLDER: SEE FULL CONTENTS OF A FOLDER

end

=== tohtml makes a page with paragraphs for empty lines
--- file KELDO/KELDOVAN/page.txt
x

y
--- file KELDO/KELDOVAN/crlf.txt
x

y
--- file KELDO/KELDOVAN/raw.txt -n



a<b>&zÿq
--- stdin
:page tohtml :crlf tohtml :raw tohtml :nothere tohtml : tohtml stk :nothere.htm alreadyfile pop
--- stdout
HI  

n
--- expect KELDO/KELDOVAN/page.htm
<html>
<head>
<title>page</title>
<body bgcolor="#FFFFFF" text="#000000"
link="#0000FF" vlink="#0000FF"
alink="#0000FF">

<font face="Courier New, Courier, Arial" size="3">
x

<p>&nbsp;</p>
y



<p>&nbsp;</p><p>&nbsp;</p>
<p>&nbsp;</p></font>
</body>
</html>


--- expect KELDO/KELDOVAN/crlf.htm
<html>
<head>
<title>crlf</title>
<body bgcolor="#FFFFFF" text="#000000"
link="#0000FF" vlink="#0000FF"
alink="#0000FF">

<font face="Courier New, Courier, Arial" size="3">
x

<p>&nbsp;</p>
y



<p>&nbsp;</p><p>&nbsp;</p>
<p>&nbsp;</p></font>
</body>
</html>


--- expect KELDO/KELDOVAN/raw.htm
<html>
<head>
<title>raw</title>
<body bgcolor="#FFFFFF" text="#000000"
link="#0000FF" vlink="#0000FF"
alink="#0000FF">

<font face="Courier New, Courier, Arial" size="3">


<p>&nbsp;</p>

a<b>&
z


<p>&nbsp;</p><p>&nbsp;</p>
<p>&nbsp;</p></font>
</body>
</html>



=== at the file-size limit a text-file word keeps the old file and says so
fsize: 32
--- file KELDO/KELDOVAN/lim/a.txt
the first input, long enough to pass the limit
--- file KELDO/KELDOVAN/lim/b.txt
second
--- file KELDO/KELDOVAN/lim/out.txt
old out
--- file KELDO/KELDOVAN/lim/out2.txt
old out2
--- file KELDO/KELDOVAN/lim/out3.txt
old out3
--- file KELDO/KELDOVAN/lim/up.txt
old up
--- file KELDO/KELDOVAN/lim/own.txt
its own input, written over itself past the limit
--- file KELDO/KELDOVAN/lim/page.txt
x
--- file KELDO/KELDOVAN/lim/page.htm
old page
--- file KELDO/KELDOVAN/lim/t.TXT
a text for the filter word, past the limit
--- file KELDO/KELDOVAN/lim/t.NEW
old new
--- stdin
//sublime same super|
:lim/a.txt :lim/b.txt :lim/out.txt appendix :lim/a.txt :lim/b.txt :lim/b.txt :lim/out2.txt tripendix
:lim/a.txt :lim/b.txt :lim/b.txt :lim/b.txt :lim/out3.txt quadrupendix
:lim/a.txt :lim/up.txt file2upc :lim/own.txt :lim/own.txt file2upc :lim/a.txt :lim/fresh.txt file2upc
:lim/page tohtml :lim/t :same warpaddress txt2new :lim/b.txt :nofolder/x.txt file2upc
:lim/b.txt :lim/small.txt file2upc :lim cfolder
--- stdout
HI CFOLDER: SEE FULL CONTENTS OF A FOLDER

	0	  lim
	47	  lim/a.txt
	7	  lim/b.txt
	9	  lim/out.txt
	9	  lim/out2.txt
	9	  lim/out3.txt
	50	  lim/own.txt
	9	  lim/page.htm
	2	  lim/page.txt
	7	  lim/small.txt
	8	  lim/t.NEW
	43	  lim/t.TXT
	7	  lim/up.txt
--- stderr
    FILE NOT WRITTEN: lim/out.txt
    FILE NOT WRITTEN: lim/out2.txt
    FILE NOT WRITTEN: lim/out3.txt
    FILE NOT WRITTEN: lim/up.txt
    FILE NOT WRITTEN: lim/own.txt
    FILE NOT WRITTEN: lim/fresh.txt
    FILE NOT WRITTEN: lim/page.htm
    FILE NOT WRITTEN: lim/t.NEW
    FILE NOT WRITTEN: nofolder/x.txt
--- expect KELDO/KELDOVAN/lim/out.txt
old out
--- expect KELDO/KELDOVAN/lim/out2.txt
old out2
--- expect KELDO/KELDOVAN/lim/out3.txt
old out3
--- expect KELDO/KELDOVAN/lim/up.txt
old up
--- expect KELDO/KELDOVAN/lim/own.txt
its own input, written over itself past the limit
--- expect KELDO/KELDOVAN/lim/page.htm
old page
--- expect KELDO/KELDOVAN/lim/t.NEW
old new
--- expect KELDO/KELDOVAN/lim/small.txt
SECOND
