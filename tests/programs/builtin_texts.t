# The words that print the language's fixed texts. The essays are checked
# by shape in the unit tests; here, what they do around the text.

=== hi and its other names print the same line
--- stdin
hi
hello
what
what's
--- stdout
HI HI. THE TARNEL88 PROGRAMMING LANGUAGE IS ON.
HI. THE TARNEL88 PROGRAMMING LANGUAGE IS ON.
HI. THE TARNEL88 PROGRAMMING LANGUAGE IS ON.
HI. THE TARNEL88 PROGRAMMING LANGUAGE IS ON.

=== enter, stars and thanks
--- stdin
enter
stars
thanks
--- stdout
HI 

When it says press ENTER it means press the lineshift button.

************************************************************

YOU'RE WELCOME.

=== mi reads one key and the next line goes on in text mode
--- stdin
mi
X:after pop
--- stdout
HI 

When I walk without a destination the day becomes wider.
The streets I know lose their names and become shapes again,
a curve of wall, a patch of sun, the smell of wet stones.
I walk slowly, and after a while the thoughts walk slower too,
until they fall a few steps behind and I no longer hear them.
Then there is only the sound of the feet and the breathing,
and the small noises of the world going about its business.
In that silence the eyes open, as if they had been resting,
and I begin to see what I pass instead of where I am going.

Silence is not the absence of sound but the absence of hurry.
A bird on a fence, a child with a ball, a leaf turning over:
none of them asks anything of me, and so I can see them.
Seeing, in this sense, is a kind of gratitude without words.
It needs no camera and no notebook, only the walk itself.
When I come home I rarely remember the route I took,
but I remember the light, and I am rested in a way
that no sleep has ever rested me. That is why I walk,
and why, on the days I cannot, I miss it like a friend.

T88





after
