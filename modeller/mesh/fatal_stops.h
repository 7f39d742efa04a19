// The modeller's fatal stops. Both switch the busy pointer off, show their
// alert (in graphics mode; in text mode its lines go to the console), leave
// graphics mode and end the program with status 1 through
// modeller_hooks.program_end. They do not return.
#pragma once

// A full array or a missing resource: the alert text1 / text2 /
// "Pls check this." with the button "ok" (Enter); after leaving graphics
// mode text1 is printed as "\n%s\n" and text2 as a line of its own.
[[noreturn]] void reqfree(const char* text1, const char* text2);

// Out of memory: the alert "This is a big game platform" / "which requires a
// big PC" / "Pls attend to RAM." with the button "Tks" (Enter).
[[noreturn]] void reqfree2();
