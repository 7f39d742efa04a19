// The line scanner: cuts `textline` into words, one per call, and the
// literal forms of the language (numbers, texts, doubles, integers, quoted
// characters, comma-list items).
#pragma once

#include "core/text.h"

extern int currentpos_intextline;
extern int tl_textline_len;
extern int a_long_remark;
extern int a_remark;
extern int commalistcounter;
// The handler that may claim the next word; `naturiststrand` claims none.
extern void (*nextword_highproc)();
void naturiststrand();

void textline_nextword();
int lookfor_textline_slashconvert(int p);

// The number form: a digit first, or at least two characters with '-', '+'
// or '.' first and no '.' second.
bool is_number_form(const Text* w);

// Perform-mode literal forms, each on `nextword`.
void RIDEREVURsign_comma();
void RIDEREVURsign_slash();
void RIDEREVURsign_colon();
void RIDEREVURsign_dollar();
void awaken_number();
void RIDEREVURsign_wave();
void RIDEREVURsign_pointup();
void RIDEREVURsign_apostroph();

// Compile-mode literal forms other than the number.
void compile_highstuff_into_func(const Text* word);
