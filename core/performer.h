// The performer: compiled words are rows of 32-bit cells in the address
// space, most holding the address of a record whose first field is a
// routine id. Performing a cell calls that routine with `performingaddress`
// at the record; the routine pops the return stack and leaves in
// `performingaddress` the cell where performing goes on. 0 there stops
// every performing loop (a reset ran).
#pragma once

#include <cstdint>

extern int32_t performingaddress;
extern int32_t keldovan_performer;
extern int32_t tantra14;

// The records made once at start-up.
extern int32_t finishaddress;     // the end marker's record
extern int32_t a_finishfunction;  // a one-cell block holding finishaddress
extern int32_t condomsaregood;    // lovers_jump
extern int32_t lovers_next_func, lovers_maybe_func, lovers_onwards_func, lovers_for1_func,
    lovers_for2_func, lovers_number_func, lovers_string_func, lovers_simple_num_func,
    lovers_var_num_func, lovers_rich_num_func;
// Routine ids of the entry routines, for the code builders.
extern int32_t startaddress, start_proc_prim, var_proc_prim, stkvar_proc_prim;

// Makes the control records and the end marker (start-up), and picks the
// road compiled words are performed on: the decoded form of each block, or,
// when the setting TARNEL88_PLAIN_PERFORMER is set (for tests), the plain
// road of one routine call per cell. Both leave every stack, text and block
// alike.
void init_performer_records();
// Switches the road (for a test that performs the same input on both).
void use_plain_performer(bool plain);

// The entry routines and the run-time routines.
void startprocedure();
void finishprocedure();
void startprocedure_primitive();
void varprocedure_primitive();
void stkvarprocedure_primitive();
void RIDEREVURexit();
void RIDEREVURrme();

// The call sequence by which a word's procedure performs the word at warp
// address w. A number that is no warp address is not followed.
void performwarp(int32_t w);
// True when w is the warp address of a word (a built-in's entry or cell 1 of
// a defined word's block).
bool is_warp_address(int32_t w);

// The main loop performs a found word: built-in by its entry, defined word by
// its warp address.
void perform_from_main_loop(int32_t warp);

// "    BAD ADDRESS, PERFORMING STOPPED.  " and the reset.
void bad_address();
