// The dictionary: the built-in words, registered once in their fixed order,
// and the defined words, added while the program runs. Lookup folds the key
// to lower case and tries the built-in names from index 1 upward (the first
// equal name wins), then the defined names from the newest down.
#pragma once

#include <cstdint>
#include <vector>

#include "core/text.h"

extern int basics;
extern int amount_in_names;
extern Text* names[];
extern uint8_t compileword[];
// The table of built-in entries: entry i (8 bytes: entry routine, procedure)
// lies at zeverobasics_address + 8*i; that address is built-in i's warp
// address.
extern int32_t zeverobasics_address;
inline int32_t builtin_warp(int i) { return zeverobasics_address + 8 * i; }

extern int present_funcdefinition;
// Defined word k: its name (folded), its block, the index of its last cell,
// its compile-time flag (255 by `compiletime`). They grow as needed.
extern std::vector<Text*> funcnames;
extern std::vector<int32_t> functions;
extern std::vector<int32_t> sizes;
extern std::vector<uint8_t> compileword2;
inline int32_t defined_warp(int k) { return functions[k] + 4; }

extern int compilemode;
extern int matcher_for_wordlist;
extern int matcher_for_wordlist2;

void init_dictionary_areas();
void initialize_zevero();

// Searches; the key is folded first.
int match1(const Text* key);  // lowest built-in index, or -1
int match2(const Text* key);  // newest defined index, or -1
int match_in_wordlist();      // on nextwordcf: 1 and matcher_for_wordlist, or 0
int match_in_wordlist2();     // on nextwordcf: 1 and matcher_for_wordlist2, or 0
// Makes defined word k's table entries (growing the tables) with a copy of
// the folded name; its block is 0 until it is closed. False, with nothing
// entered, when the address space has no room for the name.
bool enter_defined_name(int k, const Text* folded_name);

void RIDEREVURami();
void RIDEREVURnews();
