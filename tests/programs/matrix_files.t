# Matrix files in the character format (pm2file, file2pm) and the number
# format (pm2filenum, filenum2pm). This file holds raw CR and 0xFF bytes.
# Matrices are built by the word `mat` (rows columns -- ): it makes a
# matrix of `rows` rows of `columns` zeros and keeps its handle in m1 and
# its rows in r1 .. r3 ("m1 peek" pushes the handle again). `rows`
# shows every row with %see; `varstk` shows that each word releases the
# frame it raised.
#
# "file2pm reads the character format into existing cells":
#   AB, a line end and C into 3 by 3 zeros: row 1 65 66 0, row 2 67 0 0,
#   row 3 unchanged, result 1 (the end of the file); the same from a CRLF
#   file. PQR into one row of two columns: 80 81 and -1 (every row was
#   visited first). An empty file: 1 and nothing changed; a missing one:
#   0. A byte 255 in the middle of a line ends the reading. Bytes 128 and
#   up are stored signed.
# "the asymmetries of the character format":
#   A full row is followed by a line end that the next row reads as its
#   end; a row that wrote nothing leaves no line, so the next line goes
#   to it; a cell whose low byte is 0 writes nothing, so later cells move
#   left.
# "filenum2pm ignores entries outside the matrix":
#   Row 5 of two rows, column 9 of three, row -1 and column 4 are
#   skipped; the valid entry (row 2, column 1) is stored; column 0 ends
#   the reading (the rest is not read).
# "a matrix that is its own first row is read safely":
#   Row 1 is the matrix itself, so reading it overwrites the handle of
#   row 2 with a character code; row 2 then names no row and the reading
#   ends there.

=== pm2file writes one line per row, one byte per non-zero cell
--- stdin
stkvar m1 stkvar r1 stkvar r2 stkvar r3 stkvar nr stkvar nc
//sublime mat nc poke nr poke nr peek %make m1 poke nc peek %make r1 poke nc peek %make r2 poke nc peek %make r3 poke r1 peek 1 m1 peek %put r2 peek 2 m1 peek %put r3 peek 3 m1 peek %put super|
//sublime rows r1 peek %see r2 peek %see r3 peek %see super|
2 3 mat 65 1 1 m1 peek pm 66 2 1 m1 peek pm
:ab.txt m1 peek pm2file pop varstk
1 3 mat 321 1 1 m1 peek pm 256 2 1 m1 peek pm -56 3 1 m1 peek pm :low.txt m1 peek pm2file pop
0 %make m1 poke :none.txt m1 peek pm2file pop
--- stdout
HI y
 
 
y
y
--- expect KELDO/KELDOVAN/ab.txt
AB
--- expect KELDO/KELDOVAN/low.txt
AÈ
--- expect KELDO/KELDOVAN/none.txt -n

=== file2pm reads the character format into existing cells
--- file KELDO/KELDOVAN/abc.txt -n
AB
C
--- file KELDO/KELDOVAN/abcr.txt -n
AB
C
--- file KELDO/KELDOVAN/pqr.txt -n
PQR
--- file KELDO/KELDOVAN/empty.txt -n
--- file KELDO/KELDOVAN/ff.txt
ABÿCD
--- file KELDO/KELDOVAN/hi.txt
€þ
--- stdin
stkvar m1 stkvar r1 stkvar r2 stkvar r3 stkvar nr stkvar nc
//sublime mat nc poke nr poke nr peek %make m1 poke nc peek %make r1 poke nc peek %make r2 poke nc peek %make r3 poke r1 peek 1 m1 peek %put r2 peek 2 m1 peek %put r3 peek 3 m1 peek %put super|
//sublime rows r1 peek %see r2 peek %see r3 peek %see super|
3 3 mat 9 1 3 m1 peek pm :abc.txt m1 peek file2pm pop rows varstk
3 3 mat 9 1 3 m1 peek pm :abcr.txt m1 peek file2pm pop rows
1 2 mat :pqr.txt m1 peek file2pm pop r1 peek %see
1 2 mat :empty.txt m1 peek file2pm pop :nothere.txt m1 peek file2pm pop r1 peek %see
1 3 mat :ff.txt m1 peek file2pm pop r1 peek %see
1 2 mat :hi.txt m1 peek file2pm pop r1 peek %see
0 %make m1 poke :abc.txt m1 peek file2pm pop varstk
--- stdout
HI 1
65, 66, 0
67, 0, 0
9, 0, 0
 
 
1
65, 66, 0
67, 0, 0
9, 0, 0
-1
80, 81
1
0
0, 0
1
65, 66, 0
-1
-128, -2
-1
 
 

=== the asymmetries of the character format
--- stdin
stkvar m1 stkvar r1 stkvar r2 stkvar r3 stkvar nr stkvar nc
//sublime mat nc poke nr poke nr peek %make m1 poke nc peek %make r1 poke nc peek %make r2 poke nc peek %make r3 poke r1 peek 1 m1 peek %put r2 peek 2 m1 peek %put r3 peek 3 m1 peek %put super|
//sublime rows r1 peek %see r2 peek %see r3 peek %see super|
2 2 mat 65 1 1 m1 peek pm 66 2 1 m1 peek pm 67 1 2 m1 peek pm
:full.txt m1 peek pm2file pop 2 2 mat :full.txt m1 peek file2pm pop r1 peek %see r2 peek %see
3 3 mat 65 2 1 m1 peek pm 67 1 3 m1 peek pm
:gap.txt m1 peek pm2file pop 3 3 mat :gap.txt m1 peek file2pm pop rows
--- stdout
HI y
-1
65, 66
0, 0
y
1
65, 0, 0
67, 0, 0
0, 0, 0
--- expect KELDO/KELDOVAN/full.txt
AB
C
--- expect KELDO/KELDOVAN/gap.txt
A
C

=== pm2filenum and filenum2pm move the non-zero cells
--- file KELDO/KELDOVAN/stop.txt
1
1
4
2
2
0
1
3
6
--- file KELDO/KELDOVAN/part.txt
1
2
7
2
1
--- file KELDO/KELDOVAN/signs.txt
  2
+3
-5x
1
1
2147483648
--- stdin
stkvar m1 stkvar r1 stkvar r2 stkvar r3 stkvar nr stkvar nc
//sublime mat nc poke nr poke nr peek %make m1 poke nc peek %make r1 poke nc peek %make r2 poke nc peek %make r3 poke r1 peek 1 m1 peek %put r2 peek 2 m1 peek %put r3 peek 3 m1 peek %put super|
//sublime rows r1 peek %see r2 peek %see r3 peek %see super|
2 3 mat 5 2 1 m1 peek pm :one.txt m1 peek pm2filenum pop varstk
2 3 mat :one.txt m1 peek filenum2pm pop r1 peek %see r2 peek %see
2 3 mat 7 1 1 m1 peek pm -8 3 2 m1 peek pm :two.txt m1 peek pm2filenum pop
2 3 mat :two.txt m1 peek filenum2pm pop r1 peek %see r2 peek %see
2 3 mat 9 2 2 m1 peek pm :stop.txt m1 peek filenum2pm pop r1 peek %see r2 peek %see
2 3 mat :part.txt m1 peek filenum2pm pop r1 peek %see r2 peek %see
2 3 mat :signs.txt m1 peek filenum2pm pop r1 peek %see r2 peek %see
2 3 mat :nothere.txt m1 peek filenum2pm pop
0 %make m1 poke :zero.txt m1 peek pm2filenum pop :zero.txt m1 peek filenum2pm pop
--- stdout
HI y
 
 
1
0, 5, 0
0, 0, 0
y
1
7, 0, 0
0, 0, -8
1
4, 0, 0
0, 0, 0
1
0, 7, 0
0, 0, 0
1
-2147483648, 0, 0
0, 0, -5
0
y
1
--- expect KELDO/KELDOVAN/one.txt
1
2
5
--- expect KELDO/KELDOVAN/two.txt
1
1
7
2
3
-8
--- expect KELDO/KELDOVAN/zero.txt -n

=== filenum2pm ignores entries outside the matrix
--- file KELDO/KELDOVAN/out.txt
5
1
9
1
9
9
-1
2
9
1
4
9
2
1
7
1
0
4
1
1
3
--- stdin
stkvar m1 stkvar r1 stkvar r2 stkvar r3 stkvar nr stkvar nc
//sublime mat nc poke nr poke nr peek %make m1 poke nc peek %make r1 poke nc peek %make r2 poke nc peek %make r3 poke r1 peek 1 m1 peek %put r2 peek 2 m1 peek %put r3 peek 3 m1 peek %put super|
//sublime rows r1 peek %see r2 peek %see r3 peek %see super|
2 3 mat :out.txt m1 peek filenum2pm pop r1 peek %see r2 peek %see r1 peek %length pop
--- stdout
HI 1
0, 0, 0
7, 0, 0
3

=== a handle that is no matrix touches no file
--- stdin
stkvar m1 stkvar r1 stkvar r2 stkvar r3 stkvar nr stkvar nc
//sublime mat nc poke nr poke nr peek %make m1 poke nc peek %make r1 poke nc peek %make r2 poke nc peek %make r3 poke r1 peek 1 m1 peek %put r2 peek 2 m1 peek %put r3 peek 3 m1 peek %put super|
//sublime rows r1 peek %see r2 peek %see r3 peek %see super|
:bad.txt 12345 pm2file pop :bad.txt 12345 pm2filenum pop :bad.txt alreadyfile pop
2 3 mat :good.txt m1 peek pm2file pop :good.txt 12345 file2pm pop :good.txt 12345 filenum2pm pop
:good.txt r1 peek file2pm pop 0 1 m1 peek %put :good.txt m1 peek pm2filenum pop
:nofolder/x.txt m1 peek pm2file pop :nofolder/x.txt r1 peek pm2filenum pop :x.txt m1 pm2file stk varstk
--- stdout
HI n
n
n
y
0
0
0
n
n
n
 
n
 
 

=== a matrix that is its own first row is read safely
--- file KELDO/KELDOVAN/ab.txt
ABC
D
--- stdin
stkvar m1 stkvar r1 stkvar r2 stkvar r3 stkvar nr stkvar nc
//sublime mat nc poke nr poke nr peek %make m1 poke nc peek %make r1 poke nc peek %make r2 poke nc peek %make r3 poke r1 peek 1 m1 peek %put r2 peek 2 m1 peek %put r3 peek 3 m1 peek %put super|
//sublime rows r1 peek %see r2 peek %see r3 peek %see super|
2 %make m1 poke 3 %make r2 poke m1 peek 1 m1 peek %put r2 peek 2 m1 peek %put
:ab.txt m1 peek file2pm pop m1 peek %see r2 peek %see varstk
--- stdout
HI -1
65, 66
0, 0, 0
 
 

=== at the file-size limit the writers answer n and keep the old file
fsize: 4
--- file KELDO/KELDOVAN/chars.txt
old chars
--- file KELDO/KELDOVAN/nums.txt
old nums
--- stdin
stkvar m1 stkvar r1 stkvar r2 stkvar r3 stkvar nr stkvar nc
//sublime mat nc poke nr poke nr peek %make m1 poke nc peek %make r1 poke nc peek %make r2 poke nc peek %make r3 poke r1 peek 1 m1 peek %put r2 peek 2 m1 peek %put r3 peek 3 m1 peek %put super|
2 3 mat 65 1 1 m1 peek pm 66 2 1 m1 peek pm 67 1 2 m1 peek pm
:chars.txt m1 peek pm2file pop :nums.txt m1 peek pm2filenum pop :new.txt m1 peek pm2file pop
:new.txt alreadyfile pop 1 1 mat 65 1 1 m1 peek pm :tiny.txt m1 peek pm2file pop varstk
--- stdout
HI n
n
n
n
y
 
 
--- expect KELDO/KELDOVAN/chars.txt
old chars
--- expect KELDO/KELDOVAN/nums.txt
old nums
--- expect KELDO/KELDOVAN/tiny.txt
A
