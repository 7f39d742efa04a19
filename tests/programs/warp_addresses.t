# Words as numbers: funcnums, warp addresses, performing a warp address,
# pointing a defined word elsewhere, and uncomputer's description of a word.
# Warp addresses are checked by arithmetic in the language where it can be
# done; uncomputer prints them, and those are the fixed addresses of this
# system's address space (the same from run to run).

=== getfuncnum: -i for built-in i, an alias its own index, k for defined word k, 0 for none
--- stdin
:add getfuncnum pops :ADD getfuncnum pops :h getfuncnum pops :where getfuncnum pops :? getfuncnum pops :nosuch getfuncnum pops : getfuncnum pop
//sublime aa super| //sublime bb super| //sublime aa super| :aa getfuncnum pops :BB getfuncnum pop
--- stdout
HI -105 -105 -42 -46 -47 0 0
3 2

=== warp addresses: 8 bytes a built-in, and the same from every word that gives one
--- stdin
:add warpaddress 8 add :>slots3 warpaddress sub pops :ADD warpaddress -105 funcnum2warpaddress sub pops :add where :add ? sub pops :add warpaddress :sub warpaddress sub pop
-1 funcnum2warpaddress 8 add -2 funcnum2warpaddress sub pops -838 funcnum2warpaddress -837 funcnum2warpaddress sub pops :nosuch warpaddress pop
//sublime sq super| :sq warpaddress 1 funcnum2warpaddress sub pops :sq warpaddress :add warpaddress sub 0 greater pop
--- stdout
HI 0 0 0 8
0 8 -1
0 y

=== funcnum2warpaddress pushes nothing for 0 or a funcnum beyond the tables
--- stdin
//sublime one1 super|
:a 0 funcnum2warpaddress 2 funcnum2warpaddress -839 funcnum2warpaddress -2147483648 funcnum2warpaddress 2147483647 funcnum2warpaddress stk
--- stdout
HI  
a

=== with the main stack empty each word does nothing
--- stdin
warpaddress getfuncnum funcnum2warpaddress zeveroonnect uncomputer stk
:a setwarpaddress stk
--- stdout
HI  
 
a

=== a definition still open has a funcnum but no warp address and no block
--- stdin
//sublime ins :open warpaddress pops :open getfuncnum one pops funcnum2warpaddress stk super| compiletime
//sublime open ins super| :open warpaddress 2 funcnum2warpaddress sub pop
//sublime ins2 :open2 uncomputer super| compiletime //sublime open2 ins2 super|
--- stdout
HI -1 2  
0
This is a defined function or somethin'.
And its  funcnum (used by SETWARPADDRESS)  is 4
 

=== zeveroonnect performs the word at a warp address, built-in or defined
--- stdin
3 4 :add warpaddress zeveroonnect pop 5 6 :add where h pop 7 8 :add ? warp pop
//sublime sq :x pop super| :sq warpaddress zeveroonnect 1 funcnum2warpaddress zeveroonnect
//sublime zz 3 4 :add warpaddress zeveroonnect pop super| zz
:t :pop warpaddress 8 add zeveroonnect
--- stdout
HI 7
11
15
x
x
7
          t

=== zeveroonnect drops a number that no word owns and calls nothing
--- stdin
//sublime sq :x pop super| stkvar sv
:b 0 zeveroonnect -5 h 3 4 :add warpaddress 4 add zeveroonnect :add warpaddress 1 add zeveroonnect
:sq warpaddress 4 add zeveroonnect :sq warpaddress -4 add zeveroonnect 123456789 zeveroonnect
sv zeveroonnect 2147483647 zeveroonnect :nosuch warpaddress zeveroonnect stk
--- stdout
HI  
4
3
b

=== zeveroonnect of a compile-time word outside a definition gets its message
--- stdin
:for// warpaddress zeveroonnect :dropped pop
:after pop
--- stdout
HI     PLEASE PUT LOOPS INSIDE DEFINITIONS, THANKS.  
after

=== setwarpaddress points a defined word elsewhere; cells compiled before keep the old body
--- stdin
//sublime sq :old pop super| //sublime user sq super|
:sq getfuncnum :add warpaddress setwarpaddress 3 4 sq pop user
//sublime user2 5 6 sq pop super| user2 :sq warpaddress :add warpaddress sub pops 1 funcnum2warpaddress :add warpaddress sub pop
:sq getfuncnum :user warpaddress setwarpaddress sq
--- stdout
HI 7
old
11
0 0
old

=== setwarpaddress does nothing for a funcnum that names no defined word or a number that is no warp address
--- stdin
//sublime sq :old pop super|
:a 0 :add warpaddress setwarpaddress 99 :add warpaddress setwarpaddress -105 :sub warpaddress setwarpaddress stk
:sq getfuncnum 12345 setwarpaddress :sq getfuncnum :sq warpaddress 4 add setwarpaddress :sq getfuncnum -1 setwarpaddress sq stk
--- stdout
HI  
a
old
 
a

=== uncomputer describes a built-in, a compile-time built-in and a word that is none
--- stdin
:exit warpaddress pop :exit uncomputer
:var warpaddress pop :VAR uncomputer
:nosuch uncomputer :end pop
--- stdout
HI 1063240
This is a basic function
Its funcnum  (used by getfuncnum setwarpaddress)  is: -297
And its code/performable address is: 1063240
1065600
This is a basic function,  with compile-time behaviour,  too.
Its funcnum  (used by getfuncnum setwarpaddress)  is: -592
And its code/performable address is: 1065600
Hm...
 
end

=== uncomputer lists every cell of a small defined word
--- stdin
//sublime sm 12 :ab ~-7 goforward1 golabel1: add super| :sm warpaddress pops :add warpaddress pop :sm uncomputer
--- stdout
HI 1441796 1061704
This is a defined function or somethin'.
The compiled size of this function is listed as: 60(15 * 32 bits)
The performable address (WARPADDRESS) of its first code byte is: 1441796
 (so, you can also use   1441796 zeveroonnect  to call on this program) 
And its  funcnum (used by SETWARPADDRESS)  is 1
Here are its zeveroonnectors etc:
     13 dancers     
     1310848  NUM ,       2 ,       49('1') ,       50('2') ,       1310864  STR ,       2 ,       97('a') ,       98('b') ,       1310896  SIMPLE_NUMBER ,       -7 ,       1310752  :GOTOflow  this many bytes ahead/up:          8 ,       1061704 ,            
1310720 dancing_completed  
 

=== uncomputer on a variable and on a compile-time defined word
--- stdin
var vv :vv warpaddress pop :vv uncomputer
//sublime ct ~13 ~15 super| compiletime :ct uncomputer
--- stdout
HI 1323956
This is a defined function or somethin'.
The compiled size of this function is listed as: 8(2 * 32 bits)
The performable address (WARPADDRESS) of its first code byte is: 1323956
 (so, you can also use   1323956 zeveroonnect  to call on this program) 
And its  funcnum (used by SETWARPADDRESS)  is 1
Here are its zeveroonnectors etc:
     15  :VARIABLE   and its content address is:          1323936 ,   
This is defined function,  and it is set as a compileword
The compiled size of this function is listed as: 24(6 * 32 bits)
The performable address (WARPADDRESS) of its first code byte is: 1377092
 (so, you can also use   1377092 zeveroonnect  to call on this program) 
And its  funcnum (used by SETWARPADDRESS)  is 2
Here are its zeveroonnectors etc:
     13 dancers     
     1310896  SIMPLE_NUMBER ,       13 ,       1310896  SIMPLE_NUMBER ,       15 ,            
1310720 dancing_completed  
 

=== uncomputer pauses for a key before cell 68 and clears the screen
--- stdin
//sublime big :abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmn super| :big uncomputer
k:after pop
--- stdout
HI This is a defined function or somethin'.
The compiled size of this function is listed as: 280(70 * 32 bits)
The performable address (WARPADDRESS) of its first code byte is: 1441796
 (so, you can also use   1441796 zeveroonnect  to call on this program) 
And its  funcnum (used by SETWARPADDRESS)  is 1
Here are its zeveroonnectors etc:
     13 dancers     
     1310864  STR ,       66('B') ,       97('a') ,       98('b') ,       99('c') ,       100('d') ,       101('e') ,       102('f') ,       103('g') ,       104('h') ,       105('i') ,       106('j') ,       107('k') ,       108('l') ,       109('m') ,       110('n') ,       111('o') ,       112('p') ,       113('q') ,       114('r') ,       115('s') ,       116('t') ,       117('u') ,       118('v') ,       119('w') ,       120('x') ,       121('y') ,       122('z') ,       97('a') ,       98('b') ,       99('c') ,       100('d') ,       101('e') ,       102('f') ,       103('g') ,       104('h') ,       105('i') ,       106('j') ,       107('k') ,       108('l') ,       109('m') ,       110('n') ,       111('o') ,       112('p') ,       113('q') ,       114('r') ,       115('s') ,       116('t') ,       117('u') ,       118('v') ,       119('w') ,       120('x') ,       121('y') ,       122('z') ,       97('a') ,       98('b') ,       99('c') ,       100('d') ,       101('e') ,       102('f') ,       103('g') ,       104('h') ,       105('i') ,       106('j') ,       107('k') ,       108('l') ,  
Press a key to see more.     109('m') ,       110('n') ,            
1310720 dancing_completed  
 
after

=== uncomputer of a word pointed at a shorter word lists only the cells that lie there
--- stdin
//sublime sq :x pop super| //sublime tiny super| :sq getfuncnum :tiny warpaddress setwarpaddress :tiny warpaddress pop :sq uncomputer
--- stdout
HI 1323956
This is a defined function or somethin'.
The compiled size of this function is listed as: 24(6 * 32 bits)
The performable address (WARPADDRESS) of its first code byte is: 1323956
 (so, you can also use   1323956 zeveroonnect  to call on this program) 
And its  funcnum (used by SETWARPADDRESS)  is 1
Here are its zeveroonnectors etc:
     13 dancers     
          
1310720 dancing_completed  
     0 ,   
