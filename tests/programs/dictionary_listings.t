# The dictionary's listings: ami lists every built-in from the newest down,
# three a line, pausing every 20 lines; news lists the defined words.

=== ami lists all 838 names with a space at every pause
--- stdin
ami
              
--- stdout -n
HI  
mousexy      
mouseclickr     mouseclick     xyscreenbmp      
screenbmp     putpal     writepal      
readpal     getpal     vline      
hline     paintlinev     paintline      
broadline     line     arc      
triangle     circle     dotted_rect      
circlefill     rectfill     rect      
mmotion     putpixel     flashsec      
@     resetframedir     framedir      
unshowmouse     showmouse     rmsuffix      
fixsuffix     hassuffix     loadpal      
clear_keybuf     bigvideorefresh     stdfolder      
lastchareq     framefolders     thanks      
stkvar     gettext     puttext      
fastrffg     fr     tolen      
length     tov11     tov10      
tov9     tov8     tov7      
tov6     tov5     tov4      
tov3     tov2     tov1      
                                 t o u c h   s p a c e  v11     v10     v9      
v8     v7     v6      
v5     ####     v4      
###     v3     ##      
v2     #     v1      
decv11     incv11     decv10      
incv10     decv9     incv9      
decv8     incv8     decv7      
incv7     mi     decv6      
incv6     decv5     incv5      
decv4     incv4     decv3      
incv3     decv2     incv2      
decv1     incv1     decn11      
incn11     decn10     incn10      
decn9     incn9     decn8      
eight     incn8     decn7      
incn7     decn6     incn6      
decn5     incn5     decn4      
incn4     decn3     incn3      
decn2     incn2     decn1      
                                 t o u c h   s p a c e  inc4n1     incn1     n      
no     y     yes      
vdiv16     vmul16     vdiv4      
vmul4     vdiv2     vmul2      
setbasis     setdance     visdance      
isdance     visbasis     isbasis      
equalsfour     equalstwo     isbasis      
issigned     ispro     affirm      
a     teq     eq      
fact     f2y     noz      
test     neqn     eqn      
t     and     tripleand      
tripleorr     orr     xor      
not_isequal     isequal     dec4s      
decs     hundreths     squares      
twices     inc4s     rmgently      
severalrm     remove     rm      
incs     picks     nirvanas      
purushas     dhyanas     mantras      
yantras     tantras     bridges      
                                 t o u c h   s p a c e  angels     switchs     selects      
pick     removes     rms      
sixs     fives     fours      
threes     twos     ones      
selectr     pickr     remover      
rme     rmr     nirvanar      
purushar     dhyanar     mantrar      
yantrar     tantrar     bridger      
angelr     sixr     fiver      
fourr     threer     twor      
oner     switchr     hundrethr      
squarer     floorr     roundr      
absr     orlen     twicer      
dec4r     decr     inc4r      
incr     switch     select      
minifixf     fixf     dec4      
dec     nirvana     purusha      
dhyana     mantra     yantra      
tantra     bridge     tallis      
angel     six     five      
                                 t o u c h   s p a c e  four     three     two      
one     is     var>      
set     >var     var      
>n11     >n10     >n9      
>n8     >n7     >n6      
>n5     >n4     >n3      
>n2     >n1     n11      
n10     n9     n8      
n7     n6     n5      
n4     n3     n2      
n1     setbw     setpal3      
freemem     getmem     triang      
triang2     l     solidcursor      
funcursor     activesc     latentsc      
tallisflow     wordstar     qil      
stars     time     your      
e     sc     volksource      
docs     djgpp     forth      
allegro     mossel     griffo      
recompile     quarle     paint      
                                 t o u c h   s p a c e  qqoff     qq     pcascii      
setpal2     setpal1     graphtest      
txt2test     txt2     txt_force      
txt     affirmtxt     affirmgraph      
graph     fgraph     tones14      
tones13     tones12     tones11      
tones10     tones9     tones8      
tones7     tones6     tones5      
tones4     tones3     tones2      
tones1     q     onok      
nook     tovrafree     tovra      
clocks_per_sec     clocks     seconds      
wa3     snd2     wa2      
setpal     anihilate     rmfile      
tobmp     orvoce     snd      
wa     solaris     msecpause      
cfolder     findlucid     finddeep      
ticks     boldtext     enter      
menu     run6     bye      
run5     run4     run3      
                                 t o u c h   s p a c e  run2     run     vorlik      
veskcode     vesk     p      
darker     lighter     cls      
instextline     removetextline     scrolltext      
not     keytouch     key      
minutes     secs     goodpause      
rffg     textcolorbg     textcolor      
tone     pops     (sp      
crln     spops     spop      
pop     (ln     crlns      
spaces     space     freshsimple      
gotoxy     resound     more2      
more     aypal     arpal      
abpal     agpal     abnwpal      
intoypal     intorpal     intobpal      
intogpal     intobnwpal     palrenew3      
palrenew2     palrenew1     reversepal      
rainbowflash     flashflash     xyflash      
flash     b     u      
invisiblecompilation     compilepausedatinybit     compilepausedalittle      
                                 t o u c h   s p a c e  compilepaused     visiblecompilation     w      
r     ****     {      
xo     contrib     ls      
copynumshigh     chichi     simplesubs      
simpleaddadd     simplemul     simpleaddsub      
copynums     returnstk     richstk      
varstk     simplestk     ami      
(     several(     news      
lookstk     stk     keldovan      
keldo     mirvax     tohtml      
switchto6     switchto5     switchto4      
switchto3     switchto2     switchto      
not_cfequal_spfree     cfequal_spfree     not_cfequal      
cfequal     not_txtequal_spfree     txtequal_spfree      
not_txtequal     eqstart     txtequal      
not_intequal     intequal     lpcm      
lowercase     addcase     lpc      
upc     getascii     fkeyalt      
fkeyshift     fkeyctrl     fkeynum      
keynum     ascii     readln      
                                 t o u c h   s p a c e  showhex     showcodes     codes      
divcodes     mulcodes     subcodes      
addcodes     hex2dec     hex      
what's     what     hello      
hi     cfltorequal     cflessthan      
cfgtorequal     cfcompare     cfgreater      
txtltorequal     txtlessthan     txtgtorequal      
txtcompare     txtgreater     readtheclock      
>varstr     varstr>     varstring      
listok     makenewlist     incvar      
addvar     inc4var     intltorequal      
intlessthan     intgtorequal     intgreater      
sg     negate     log1pr      
log10r     log2r     logr      
bitsrights     bitsright     bitslefts      
bitsleft     stktorich     richtostk      
arccos     arctan     arcsin      
cos     tan     sin      
\\     -     +      
*     lessthan     greater      
                                 t o u c h   s p a c e  ltorequal     gtorequal     returntosimple      
exit     simpletoreturn     vartorich      
richtovar     simpletorich     richtosimple      
vartosimple     simpletovar     rmv      
getv     opendoors     &&      
&     v>>     >>v      
stktovar     vartostk     fillchar      
fillnums     intoch     fromch      
tochn     toch     chn      
ch     brelt     muls      
subs     divs     addv      
adds     compiletime     selectv      
switchv     file2upc     dir      
countlines     txt2new     quadrupendix      
tripendix     hiew     appendix      
var)     )var     hundreth      
square     abs     mods      
(r     (lnr     (s      
(lns     (v     (lnv      
absv     negatev     abss      
                                 t o u c h   s p a c e  negates     bytemem>     >bytemem      
nums2bytes     bytes2nums     sqrtr      
powerr     expr     arctanr      
tanr     arccosr     cosr      
arcsinr     sinr     \r      
-r     +r     negater      
*r     sqrt     power      
exp     rmblupc     rmbl2upc      
extractnumberstuff     filterspecchars     reverse      
countwords     tostandardspace     keepletters      
keepdigitslettersalpha     keepdigitsletters     removedot      
extractletters     extractnumber     alignr      
leftadjust     rmbl     rmbl2      
makebl     concat     pickv      
removev     nirvanav     purushav      
dhyanav     mantrav     yantrav      
tantrav     bridgev     angelv      
in     tarnel88     sixv      
fivev     freev1..v11     pushv1..v11      
fourv     threev     twov      
                                 t o u c h   s p a c e  onev     twice     mem>      
>mem     poke     peek      
%free     %length     %see      
%gtswitch     %switch     %put      
pm     gm     pmatrix      
gmatrix     %get     %factorsub      
%factormod     %factordiv     %factormul      
%factoradd     %reverse     %rffgrange      
%newrffg     %levelbeneath     %rffg      
%empty     %make     add4      
sub4     inc4th     mul4      
inc48     inc44     inc40      
inc36     inc32     inc28      
inc24     inc20     inc16      
inc12     inc8     inc4      
heal     inc     bothadd      
bothsub     bothmod     bothdiv      
bothmul     with     range      
setmaxlen     os     tops      
slots11>     >slots11     slots10>      
                                 t o u c h   s p a c e  >slots10     slots9>     >slots9      
slots8>     >slots8     slots7>      
>slots7     slots6>     >slots6      
slots5>     >slots5     slots4>      
>slots4     slots3>     >slots3      
add     sub     mod      
div16bt     div8bt     div16      
div8     div4     div2      
div     mod16bt     mod8bt      
mod16     mod8     mod4      
mod2     div8btv     mul8btv      
div16btv     mul16btv     mul16bt      
mul8bt     mul16     mul8      
mul4     mul2     mul      
\===     |on     ==      
|or|     maybe//     =      
bt|     super|     //bt      
//sublime     |gototrust     |gt      
|nt|     |newtrust|     |gnt|      
|gotonexttrust|     trust//     t//      
                                 t o u c h   s p a c e  |afresh     |a     |c|      
|check|     o//     onwards//      
|next     |n     f//      
for//     funcnum2warpaddress     getfuncnum      
setwarpaddress     ?     where      
warpaddress     uncomputer     warp      
h     zeveroonnect     goup4      
goup3     goup2     goup1      
golabel4:     golabel3:     golabel2:      
golabel1:     goforward4     goforward3      
goforward2     goforward1     compilefast      
alreadyfile     pm2filenum     filenum2pm      
pm2file     file2pm     forvpm2      
forvpm     forpm     overwrite      
insert     substr     getbslashes      
getfslashes     deepwrite     lucidwrite      
writetextcol     writetext     uppercase      
fourup     threeup     bothup      
upcm     dell     repl      
finl     vfree     vlots      
                                 t o u c h   s p a c e  

=== any other key at a pause ends ami at once, without news
--- stdin
//sublime one super|
ami
x
--- stdout -n
HI  
mousexy      
mouseclickr     mouseclick     xyscreenbmp      
screenbmp     putpal     writepal      
readpal     getpal     vline      
hline     paintlinev     paintline      
broadline     line     arc      
triangle     circle     dotted_rect      
circlefill     rectfill     rect      
mmotion     putpixel     flashsec      
@     resetframedir     framedir      
unshowmouse     showmouse     rmsuffix      
fixsuffix     hassuffix     loadpal      
clear_keybuf     bigvideorefresh     stdfolder      
lastchareq     framefolders     thanks      
stkvar     gettext     puttext      
fastrffg     fr     tolen      
length     tov11     tov10      
tov9     tov8     tov7      
tov6     tov5     tov4      
tov3     tov2     tov1      
                                 t o u c h   s p a c e  

=== news with no definitions prints nothing
--- stdin
news
--- stdout -n
HI 

=== news with one definition
--- stdin
//sublime one super|
news
--- stdout
HI  
one      

=== news with three definitions, newest first, a line end after each multiple of 3
--- stdin
//sublime a super| //sublime b super| //sublime c super|
news
--- stdout
HI  
c 
b     a      

=== news with seven definitions
--- stdin
//sublime d1 super| //sublime d2 super| //sublime d3 super| //sublime d4 super|
//sublime d5 super| //sublime d6 super| //sublime d7 super|
news
--- stdout
HI  
d7     d6 
d5     d4     d3 
d2     d1      

=== a redefinition stays listed, and a name equal to a built-in is listed too
--- stdin
//sublime sq super| //sublime sq super| //sublime add super|
news
--- stdout
HI  
add 
sq     sq      
