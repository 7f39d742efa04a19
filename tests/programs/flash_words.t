# The flash words without a display: too few items do nothing, an empty
# name stops them (flash and flashsec leave it, the positioned words have
# taken y and x), and after a failed mode set they stop at once: no key is
# read (the next line comes whole), text mode stays (screenbmp leaves NAME).

=== flash and flashsec with too few items leave the stack
--- stdin
flash stk
:a flashsec stk
--- stdout
HI  
 
a

=== the positioned words need four items
--- stdin
1 :a 2 xyflash flashflash rainbowflash stk
--- stdout
HI  
2
a
1

=== an empty name stops flash and flashsec and stays
--- stdin
}} flash stk
5 }} flashsec stk
--- stdout
HI  

 

5


=== an empty name stops the positioned words after y and x
--- stdin
5 }} 1 2 xyflash stk
1 2 flashflash stk
1 2 rainbowflash stk
--- stdout
HI  

5
 

5
 

5

=== after a failed mode set each word returns at once and text mode stays
--- stdin
:pic flash
1 pop
4 :pic flashsec
2 pop
4 :pic 1 1 xyflash
3 pop
4 :pic 1 1 flashflash
4 pop
4 :pic 1 1 rainbowflash
5 pop
:m screenbmp stk
--- stdout
HI Is your PC standard with a Vesa1-compatible videocard?1
Is your PC standard with a Vesa1-compatible videocard?2
Is your PC standard with a Vesa1-compatible videocard?3
Is your PC standard with a Vesa1-compatible videocard?4
Is your PC standard with a Vesa1-compatible videocard?5
 
m
