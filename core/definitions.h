// Definitions: a word is compiled into the code area one cell at a time and
// copied into a block of its own when it is closed. Also the variables.
#pragma once

#include <cstdint>
#include <vector>

#include "core/text.h"

// The code area (cells from 1) and its fill index, the last cell written.
extern std::vector<int32_t> healthyopenopenfreepornforall;
extern int healthygroupopenfreepornforall;

// Flow bookkeeping, reset by every new definition.
extern int akd_gl1, akd_gl2, akd_gl3, akd_gl4;
extern int brownsugarbabescome, twobrownsugarbabescomesimultaneously,
    threebrownsugarbabescomesimultaneously, foursupermodelscomesimultaneously;

// True while a definition opened by `//sublime` is being built (its entry
// exists and is not closed yet).
extern bool definition_open;

void NOWSUCCESS(int32_t cell);
void storerich(int32_t low, int32_t high);
int alwaysyoung();
void compile_basicfunc_into_func(int i);
void compile_hilevelfunc_into_func(int k);
// A literal of `count` characters behind the control record (cut to 250).
void compile_chars_literal(int32_t control, const uint8_t* chars, int count);
void compile_num_into_func(const Text* t);

// A reset met while a defining word was open: drops the entry it opened.
void drop_open_definition();

void RIDEREVUR_signslashslash_sublime();
void RIDEREVURsuper_signlonglegged();
void RIDEREVURcompiletime();
void RIDEREVURvar();
void RIDEREVURstkvar();
void RIDEREVURvarstring();
