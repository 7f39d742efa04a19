// The pure rules behind some of the text words, kept apart so that they can
// be checked on their own.
#pragma once

#include <cstdint>

#include "core/text.h"

namespace textwords {

// The value of a text read as hexadecimal: an optional leading "-", then
// every character is a digit by its own rule (a..z are 10..35, other bytes
// above 64 as signed bytes are c - 55, the rest c - 48 as signed bytes),
// summed from the right with weights 1, 16, 256, ... in wrapping 32-bit
// arithmetic.
int32_t hex_value(const Text* t);

// The length a file name keeps once its trailing blanks and a suffix are
// dropped: a full stop among the last four positions up to the last
// non-blank ends the name. An empty text or one of blanks only keeps its
// length.
int suffix_cut_length(const Text* t);

// The first position at or after s where f occurs in t, or 0. Nothing is
// found for an empty f or t, an f longer than t, or a start past the last
// place f could begin.
int finlfromstartpos(const Text* f, const Text* t, int32_t s);

// The piece that `substr` and `dell` cut out of a text of length L: false
// when the request leaves nothing valid (the text then stays as it was);
// otherwise the piece is `n` characters from position `first`. A count is
// at most 250 and a negative one counts as 0; a position past the end is
// pulled back to the end, and one below 1 takes characters from 1.
bool piece_bounds(int L, int32_t pos, int32_t count, int& first, int& n);

}  // namespace textwords
