// The character codes the modeller's key tables name (the low byte of an
// Allegro key): Ctrl with a letter gives the letter's place in the alphabet.
#pragma once

// Ctrl-A 1 ... Ctrl-Z 26, for an upper-case letter.
constexpr int ctrl(char letter) { return letter - 'A' + 1; }
inline constexpr int kEnterKey = 13;  // also Ctrl-M
inline constexpr int kEscKey = 27;
