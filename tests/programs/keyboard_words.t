# Keyboard and mouse words through piped stdin (text mode): a key read
# takes the next byte of the input; the key test sees a pending byte (or the
# end of the input) and leaves it; readln reads a line with the line editor.
# Without graphics mode the mouse has no place, no buttons and no motion.

=== key pushes the next byte as a one-character text
--- stdin
key pop
A1 pop
--- stdout
HI A
1

=== keynum pushes the code of the next byte, unsigned
--- stdin
keynum pop keynum pop
é 
--- stdout
HI 233
32

=== keytouch reports a waiting byte and leaves it for key
--- stdin
keytouch pop key pop
Q
--- stdout
HI y
Q

=== the shift words describe the last graphics-mode key: none yet
--- stdin
fkeynum pop fkeyctrl pop fkeyalt pop fkeyshift pop
--- stdout
HI 0
n
n
n

=== clear_keybuf drops what is already typed
--- stdin
clear_keybuf keytouch pop
unknownwordsthatwouldcomplain
--- stdout
HI y

=== readln pushes a typed line without its Enter
--- stdin
readln pop readln stk
hello world
 two  blanks  
--- stdout
HI hello world
 
 two  blanks  

=== readln of a line that fills its 255-byte buffer pushes 254 characters
--- stdin
readln pop
abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrst
--- stdout
HI abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrst

=== mouse words in text mode
--- stdin
mousexy stk
mmotion pop mouseclick pop mouseclickr pop showmouse unshowmouse stk
--- stdout
HI  
n
n
n
 
