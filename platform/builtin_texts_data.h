// The fixed texts of the language: the about text and the four essays.
// Each essay is printed as it stands; paragraphs are one empty line apart.
#pragma once

namespace builtin_texts {

// The about text: nine lines, each printed after a newline, the first seven
// and the last two separated by three empty lines.
inline constexpr const char* kAboutLines[9] = {
    "TARNEL88 was made by its one author as a Forth-inspired language of texts and stacks.",
    "Numbers travel as decimal texts; the integer, rich and return stacks stand beside them.",
    "The date and the time are set from the command shell of the platform, not from here.",
    "The graphics, keys, mouse and timers come from a free games library, with thanks.",
    "Other parts woven into the program belong to their own authors, with thanks as well.",
    "The platform is meant to run on a free disk operating system of the PC kind,",
    "and with the pages that travel with it, in its own folders.",
    "TARNEL88 leans toward plain words, small programs and a quiet screen.",
    "Its packages can always be fetched anew from the place where you found them.",
};

// The first essay: a title, the signature, an empty line, then 29 lines in
// eight paragraphs.
inline constexpr const char kOrlen[] = R"(ON A TEACHER OF PHYSICS
TARNEL88

I met him first in a cold lecture room, where he wrote one line
on the board and then waited, as if the line could explain itself.
It did, after a while. That was the way he taught: slowly,
and with more trust in the listener than the listener had.

Later I came to his small office with a question about waves.
He did not answer it. He asked me what I had already seen,
and what I only believed I had seen, and he made me draw both.
The two drawings were not the same, and that was the answer.

We met perhaps a dozen times over the years that followed.
Each time he was a little older and a little more curious,
as if age were only a way of getting nearer to the questions.

He distrusted clever notation. A formula, he said, is a promise,
and a promise must be kept by the numbers, not by the symbols.
So he would take any grand result and try it on a small case,
by hand, on the back of an envelope, before he would believe it.

He liked machines that did one thing well and told you so.
A counter that counts, a pendulum that swings, a lamp that glows:
these he called honest, and he could watch them for an hour.

Once I showed him an early program of mine, full of tricks.
He read it through without a word and gave it back to me.
Then he asked which part of it I would still understand in a year.
I rewrote it that week, and the new one was half as long.

When I saw him the last time he spoke mostly about light,
about how little of it reaches us and how much it carries.
He said that to see clearly was already a kind of work,
and that most of the work was to stop pretending.

This language carries a little of that room and that office.
It asks you to look at each number as it is, a text on a stack,
and to trust what you can see before what you are told.
)";

// The second essay: a title, the signature, an empty line, 33 lines in
// four paragraphs, then the separator.
inline constexpr const char kOpendoors[] = R"(ON A TEACHER OF STILLNESS
TARNEL88

There was a teacher who kept no school and wrote no books,
and still people came from far away to sit with him for a while.
He would open the door, point to a chair, and say nothing at all.
After an hour or so he would ask how the journey had been,
and listen to the answer as if it were the most important news.
Many left disappointed. Some came back, and kept coming back,
without being able to say what it was they came back for.
I was one of those, for a number of years, on and off,
and I still cannot say it well, though I have tried often.

He did not believe in methods. When someone asked for one,
he would smile and say that the door was already open,
and that a method was only a way of standing in front of it.
What he offered instead was attention, plain and unhurried,
the kind that does not want anything from what it looks at.
Sitting near him one noticed the sounds of the street again,
the light moving on the wall, one's own breathing, the clock.
Nothing special happened, and that was the whole of it.

He was kind in a way that did not flatter anyone.
If you told him a story in which you were the hero,
he would ask what the other people in the story were feeling.
If you told him a story in which you were the victim,
he would ask the same question, in the same gentle voice.
It was not a trick. He simply could not see only one side,
and after a while, in his company, neither could you.
That was perhaps the most useful thing I ever learned.

He has been gone for some years now, and the door is closed.
Yet whenever I sit down to work and the screen is quiet,
I remember the chair he pointed to and the silence after.
It reminds me that the work is not to fill the silence,
but to let the next right thing come out of it, in its time.
These pages are written in that spirit, as an open door,
and you are welcome to sit for a while, and to say nothing,
and to leave again whenever you like, with thanks for coming.

* * * * *

)";

// The third essay: three empty lines, then 24 lines in three paragraphs.
inline constexpr const char kEight[] = R"(


Every day there is a moment when the mind is almost quiet:
just after waking, or just before the first task begins.
Most of us hurry past it, because it seems to hold nothing.
Yet it holds the one thing we cannot make: fresh attention.
A daily practice, as I understand it, is only this:
to notice that moment, and to stay in it a little longer,
without turning it into an exercise, a score or a goal.
It is not a technique; it is a way of not skipping.

Techniques promise results, and results invite comparison.
One breathes a certain way, counts, repeats, and measures,
and soon the practice becomes one more thing to be good at.
Attentiveness is different. It cannot be done well or badly,
only more or less often, and each time it begins again.
One looks at the cup on the table and sees the cup.
One hears a voice and hears the voice, not one's answer to it.
That is all, and it is harder than any technique I know.

So the practice is small and it is daily, like washing.
It does not need a special place, a cushion or a bell.
It needs only a willingness to be where one already is,
and a little patience with oneself when one is elsewhere.
Over the years the quiet moments grow a little longer,
and they start to appear in the middle of the day as well.
Nothing is gained, exactly, and nothing has to be kept.
One simply sees a little more of what was always there.
)";

// The fourth essay: two empty lines, 18 lines in two paragraphs, an empty
// line, the initials and five empty lines.
inline constexpr const char kMi[] = R"(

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





)";

}  // namespace builtin_texts
