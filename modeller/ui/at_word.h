// The word "@": a program drives the modeller and its 3D view by operation
// numbers. ( -1 a1 a2 ... ak op -- ): op on top, a1 just above the -1
// marker; every item is consumed, the marker included.
#pragma once

#include <cstdint>

// The five registers; a register number 1 to 4 names its own, any other
// number register 5.
extern int32_t ananlondon1, ananlondon2, ananlondon3, ananlondon4, ananlondon5;

int32_t shag(int32_t k);                // the value of register k
void coming(int32_t k, int32_t value);  // sets register k
void initcoming();                      // sets all five registers to 0

// Moves the operation and its arguments from the main stack to `anastk`
// (anastk[1] op, anastk[count] a1); the count, 0 when there is nothing to
// do.
int lovetarnel();

// Performs the word whose warp address is entry a1 of the integer array
// whose handle is in register `reg`: nothing unless the register holds a
// live array, a1 is an index inside it and the entry is a warp address.
void perform_table_entry(int32_t reg, int32_t a1);

// Makes sure the modeller's set-up exists before an operation on the live
// mesh, the dialog or the 3D view; tests put in their own.
extern bool (*at_setup_hook)();

// Pops a name from the main stack (cut to 250 characters) and appends the
// mesh file "NAME.TXT" to the live mesh; the result is not looked at and
// nothing is refreshed.
void callon();

// How an operation of "@" stands to the modeller's set-up.
enum class AtSetUp {
  None,    // it runs without the set-up
  First,   // without the set-up it does nothing (asked once its arguments are there)
  Within,  // it asks at its own step, after the work that needs no set-up
};

// One call of "@" (at_word.cpp): the operation, its arguments, the set-up.
struct AtCall;

// One operation of "@": its number, the fewest arguments it acts on (with
// fewer it does nothing; further arguments are passed over), its set-up and
// its handler.
struct AtOperation {
  int32_t op;
  int args;
  AtSetUp setup;
  void (*run)(AtCall&);
};

// The operation of that number; null for a number "@" passes over.
const AtOperation* at_operation(int32_t op);

// The word "@": ( -1 a1 ... ak op -- ).
void FUCK_ANA();
