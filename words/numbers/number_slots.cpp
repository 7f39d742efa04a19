// The number slots n1..n11 and v1..v11, their steppers, the block moves
// between the number slots and the main stack, and the variable-stack
// frames. Values go to the main stack as fresh "%d" texts and come back by
// the integer reading rule; every text popped is freed.
#include "words/numbers/number_slots.h"

#include <cstdint>

#include "core/int32_arith.h"
#include "core/stacks.h"
#include "core/text.h"
#include "core/word_forms.h"
#include "core/word_registry.h"
#include "words/numbers/cell_stacks.h"

namespace A = int32_arith;

// Gives words numbered access to the cells of the integer and variable stacks, moves blocks of
// numbers between the integer stack and the main stack, and grows or shrinks the variable stack by
// eleven cells. Reads and steps are described by constant SlotForm values, which the word
// functions perform and the bindings also receive. Writes go through write_slot, which first calls
// this function to make a stack at least k cells deep. Cells are counted from 1, ptr is the index
// of the top one, and the caller must supply an array that reaches index k and a ptr not below
// zero.
void deepen_to_slot(int32_t* cells, int& ptr, int k) {
  // A stack that is already deep enough is left untouched, so deepening never drops or moves cells
  // without need.
  if (ptr >= k) return;
  const int shift = k - ptr;
  // The old cells move up so that they keep their distance from the top. The copy runs from the
  // top down because the ranges can overlap: going upward with a shift of 1, cell 1 would
  // overwrite cell 2 before cell 2 had been moved.
  for (int i = ptr; i >= 1; --i) cells[i + shift] = cells[i];
  // The new cells go in at the bottom and hold 1, not 0. With 7 9 on the stack and k = 5, shift is
  // 3 and the result is 1 1 1 7 9, with 9 still on top. An empty stack becomes k ones.
  for (int i = 1; i <= shift; ++i) cells[i] = 1;
  // ptr is a reference, so the caller's own stack pointer is raised here, after the cells it will
  // cover have been filled.
  ptr = k;
}

namespace {

// Short names for the shared integer and variable stacks, so that the helpers below can serve
// either one. They are references, not copies, and writes through them reach the real cells.
const Cells& simple = simple_cells;
const Cells& var = var_cells;

// ( x -- ): the stack deepened to k cells first when it holds fewer.
void write_slot(const Cells& s, int k) {
  // Both conditions are checked before anything changes, so a refused write neither deepens the
  // stack nor consumes the text.
  if (morenow < 1 || !s.ptr_ok()) return;
  // This must come before the store, since cell k may not exist yet. With an empty integer stack,
  // 7 >n3 first makes three cells of 1 and then puts 7 into slot 3, leaving the other two at 1.
  deepen_to_slot(s.cells, *s.ptr, k);
  // An existing slot is overwritten in place, so when the stack was deep enough its depth does not
  // change.
  s.item(k) = fromstk();
}

// ( -- x1 .. xN ): n1 deepest, nN on top.
void slots_out(int n) {
  // Both the source cells and the space for n texts are checked up front, so a shortage of either
  // leaves the main stack as it was.
  if (!simple.holds(n) || !room_main(n)) return;
  // The slots are only read, so the integer stack keeps its cells and its depth. A failed push
  // ends the loop, leaving the values pushed so far.
  for (int k = 1; k <= n; ++k)
    if (!tostk(simple.item(k))) return;
}

// ( x1 .. xN -- ): the top text into nN first, the deepest into n1 last.
void slots_in(int n) {
  // Unlike write_slot, this does not deepen the integer stack: with fewer than n cells the word
  // does nothing and the texts stay on the main stack.
  if (!simple.holds(n) || morenow < n) return;
  // Counting down mirrors the upward count of slots_out, so a block taken out and put back returns
  // to the same slots. With 10 20 30 on the main stack, 30 goes to n3, 20 to n2 and 10 to n1.
  for (int k = n; k >= 1; --k) simple.item(k) = fromstk();
}

}  // namespace

// The slot reads ( -- x ) and steps ( -- ), as forms (core/word_forms.h).
constexpr SlotForm k_n1 = SlotForm{SlotForm::read, SlotForm::integer, 1, 0};
// The fields are the action, the stack it works on, the slot number and the amount of a step. A
// read has no step, so its amount is 0.
constexpr SlotForm k_n2 = SlotForm{SlotForm::read, SlotForm::integer, 2, 0};
constexpr SlotForm k_n3 = SlotForm{SlotForm::read, SlotForm::integer, 3, 0};
constexpr SlotForm k_n4 = SlotForm{SlotForm::read, SlotForm::integer, 4, 0};
constexpr SlotForm k_n5 = SlotForm{SlotForm::read, SlotForm::integer, 5, 0};
constexpr SlotForm k_n6 = SlotForm{SlotForm::read, SlotForm::integer, 6, 0};
constexpr SlotForm k_n7 = SlotForm{SlotForm::read, SlotForm::integer, 7, 0};
constexpr SlotForm k_n8 = SlotForm{SlotForm::read, SlotForm::integer, 8, 0};
constexpr SlotForm k_n9 = SlotForm{SlotForm::read, SlotForm::integer, 9, 0};
constexpr SlotForm k_n10 = SlotForm{SlotForm::read, SlotForm::integer, 10, 0};
constexpr SlotForm k_n11 = SlotForm{SlotForm::read, SlotForm::integer, 11, 0};
// The same reads on the variable stack; only the second field differs from the n forms.
constexpr SlotForm k_v1 = SlotForm{SlotForm::read, SlotForm::variable, 1, 0};
constexpr SlotForm k_v2 = SlotForm{SlotForm::read, SlotForm::variable, 2, 0};
constexpr SlotForm k_v3 = SlotForm{SlotForm::read, SlotForm::variable, 3, 0};
constexpr SlotForm k_v4 = SlotForm{SlotForm::read, SlotForm::variable, 4, 0};
constexpr SlotForm k_v5 = SlotForm{SlotForm::read, SlotForm::variable, 5, 0};
constexpr SlotForm k_v6 = SlotForm{SlotForm::read, SlotForm::variable, 6, 0};
constexpr SlotForm k_v7 = SlotForm{SlotForm::read, SlotForm::variable, 7, 0};
constexpr SlotForm k_v8 = SlotForm{SlotForm::read, SlotForm::variable, 8, 0};
constexpr SlotForm k_v9 = SlotForm{SlotForm::read, SlotForm::variable, 9, 0};
constexpr SlotForm k_v10 = SlotForm{SlotForm::read, SlotForm::variable, 10, 0};
constexpr SlotForm k_v11 = SlotForm{SlotForm::read, SlotForm::variable, 11, 0};
// A step changes the slot by the last field, here 1, and needs nothing from the main stack.
constexpr SlotForm k_incn1 = SlotForm{SlotForm::step, SlotForm::integer, 1, 1};
constexpr SlotForm k_incn2 = SlotForm{SlotForm::step, SlotForm::integer, 2, 1};
constexpr SlotForm k_incn3 = SlotForm{SlotForm::step, SlotForm::integer, 3, 1};
constexpr SlotForm k_incn4 = SlotForm{SlotForm::step, SlotForm::integer, 4, 1};
constexpr SlotForm k_incn5 = SlotForm{SlotForm::step, SlotForm::integer, 5, 1};
constexpr SlotForm k_incn6 = SlotForm{SlotForm::step, SlotForm::integer, 6, 1};
constexpr SlotForm k_incn7 = SlotForm{SlotForm::step, SlotForm::integer, 7, 1};
constexpr SlotForm k_incn8 = SlotForm{SlotForm::step, SlotForm::integer, 8, 1};
constexpr SlotForm k_incn9 = SlotForm{SlotForm::step, SlotForm::integer, 9, 1};
constexpr SlotForm k_incn10 = SlotForm{SlotForm::step, SlotForm::integer, 10, 1};
constexpr SlotForm k_incn11 = SlotForm{SlotForm::step, SlotForm::integer, 11, 1};
// The down steps are the same action with a negative amount, so no separate kind of form is needed
// for them.
constexpr SlotForm k_decn1 = SlotForm{SlotForm::step, SlotForm::integer, 1, -1};
constexpr SlotForm k_decn2 = SlotForm{SlotForm::step, SlotForm::integer, 2, -1};
constexpr SlotForm k_decn3 = SlotForm{SlotForm::step, SlotForm::integer, 3, -1};
constexpr SlotForm k_decn4 = SlotForm{SlotForm::step, SlotForm::integer, 4, -1};
constexpr SlotForm k_decn5 = SlotForm{SlotForm::step, SlotForm::integer, 5, -1};
constexpr SlotForm k_decn6 = SlotForm{SlotForm::step, SlotForm::integer, 6, -1};
constexpr SlotForm k_decn7 = SlotForm{SlotForm::step, SlotForm::integer, 7, -1};
constexpr SlotForm k_decn8 = SlotForm{SlotForm::step, SlotForm::integer, 8, -1};
constexpr SlotForm k_decn9 = SlotForm{SlotForm::step, SlotForm::integer, 9, -1};
constexpr SlotForm k_decn10 = SlotForm{SlotForm::step, SlotForm::integer, 10, -1};
constexpr SlotForm k_decn11 = SlotForm{SlotForm::step, SlotForm::integer, 11, -1};
// The one step by four; only slot 1 of the integer stack has such a form.
constexpr SlotForm k_inc4n1 = SlotForm{SlotForm::step, SlotForm::integer, 1, 4};
// Up steps for the variable stack, matching the incn forms slot by slot.
constexpr SlotForm k_incv1 = SlotForm{SlotForm::step, SlotForm::variable, 1, 1};
constexpr SlotForm k_incv2 = SlotForm{SlotForm::step, SlotForm::variable, 2, 1};
constexpr SlotForm k_incv3 = SlotForm{SlotForm::step, SlotForm::variable, 3, 1};
constexpr SlotForm k_incv4 = SlotForm{SlotForm::step, SlotForm::variable, 4, 1};
constexpr SlotForm k_incv5 = SlotForm{SlotForm::step, SlotForm::variable, 5, 1};
constexpr SlotForm k_incv6 = SlotForm{SlotForm::step, SlotForm::variable, 6, 1};
constexpr SlotForm k_incv7 = SlotForm{SlotForm::step, SlotForm::variable, 7, 1};
constexpr SlotForm k_incv8 = SlotForm{SlotForm::step, SlotForm::variable, 8, 1};
constexpr SlotForm k_incv9 = SlotForm{SlotForm::step, SlotForm::variable, 9, 1};
constexpr SlotForm k_incv10 = SlotForm{SlotForm::step, SlotForm::variable, 10, 1};
constexpr SlotForm k_incv11 = SlotForm{SlotForm::step, SlotForm::variable, 11, 1};
// Down steps for the variable stack. As with the other forms, a constant here is used twice, by
// the word function and by its binding, so changing it changes both.
constexpr SlotForm k_decv1 = SlotForm{SlotForm::step, SlotForm::variable, 1, -1};
constexpr SlotForm k_decv2 = SlotForm{SlotForm::step, SlotForm::variable, 2, -1};
constexpr SlotForm k_decv3 = SlotForm{SlotForm::step, SlotForm::variable, 3, -1};
constexpr SlotForm k_decv4 = SlotForm{SlotForm::step, SlotForm::variable, 4, -1};
constexpr SlotForm k_decv5 = SlotForm{SlotForm::step, SlotForm::variable, 5, -1};
constexpr SlotForm k_decv6 = SlotForm{SlotForm::step, SlotForm::variable, 6, -1};
constexpr SlotForm k_decv7 = SlotForm{SlotForm::step, SlotForm::variable, 7, -1};
constexpr SlotForm k_decv8 = SlotForm{SlotForm::step, SlotForm::variable, 8, -1};
constexpr SlotForm k_decv9 = SlotForm{SlotForm::step, SlotForm::variable, 9, -1};
constexpr SlotForm k_decv10 = SlotForm{SlotForm::step, SlotForm::variable, 10, -1};
constexpr SlotForm k_decv11 = SlotForm{SlotForm::step, SlotForm::variable, 11, -1};

// The slot reads do no work of their own: the form says what to do, and the current integer stack
// pointer is passed along with it.
void RIDEREVURn1() { perform_slot_form(k_n1, simplestkptr); }
void RIDEREVURn2() { perform_slot_form(k_n2, simplestkptr); }
void RIDEREVURn3() { perform_slot_form(k_n3, simplestkptr); }
void RIDEREVURn4() { perform_slot_form(k_n4, simplestkptr); }
void RIDEREVURn5() { perform_slot_form(k_n5, simplestkptr); }
void RIDEREVURn6() { perform_slot_form(k_n6, simplestkptr); }
void RIDEREVURn7() { perform_slot_form(k_n7, simplestkptr); }
void RIDEREVURn8() { perform_slot_form(k_n8, simplestkptr); }
void RIDEREVURn9() { perform_slot_form(k_n9, simplestkptr); }
void RIDEREVURn10() { perform_slot_form(k_n10, simplestkptr); }
void RIDEREVURn11() { perform_slot_form(k_n11, simplestkptr); }

// The v words pass simplestkptr too. What sends them to the variable stack is the variable field
// in their form, not this argument.
void RIDEREVURv1() { perform_slot_form(k_v1, simplestkptr); }
void RIDEREVURv2() { perform_slot_form(k_v2, simplestkptr); }
void RIDEREVURv3() { perform_slot_form(k_v3, simplestkptr); }
void RIDEREVURv4() { perform_slot_form(k_v4, simplestkptr); }
void RIDEREVURv5() { perform_slot_form(k_v5, simplestkptr); }
void RIDEREVURv6() { perform_slot_form(k_v6, simplestkptr); }
void RIDEREVURv7() { perform_slot_form(k_v7, simplestkptr); }
void RIDEREVURv8() { perform_slot_form(k_v8, simplestkptr); }
void RIDEREVURv9() { perform_slot_form(k_v9, simplestkptr); }
void RIDEREVURv10() { perform_slot_form(k_v10, simplestkptr); }
void RIDEREVURv11() { perform_slot_form(k_v11, simplestkptr); }

// The writers are not forms, since they consume a text from the main stack and may have to deepen
// the target. Any of them works on a stack that is too shallow: >n11 on an empty integer stack
// leaves eleven cells.
void RIDEREVURsign_to_n1() { write_slot(simple, 1); }
void RIDEREVURsign_to_n2() { write_slot(simple, 2); }
void RIDEREVURsign_to_n3() { write_slot(simple, 3); }
void RIDEREVURsign_to_n4() { write_slot(simple, 4); }
void RIDEREVURsign_to_n5() { write_slot(simple, 5); }
void RIDEREVURsign_to_n6() { write_slot(simple, 6); }
void RIDEREVURsign_to_n7() { write_slot(simple, 7); }
void RIDEREVURsign_to_n8() { write_slot(simple, 8); }
void RIDEREVURsign_to_n9() { write_slot(simple, 9); }
void RIDEREVURsign_to_n10() { write_slot(simple, 10); }
void RIDEREVURsign_to_n11() { write_slot(simple, 11); }

// The same writes on the variable stack. Deepening here raises varstkptr, so a tov word can change
// how many cells vfree later finds.
void RIDEREVURtov1() { write_slot(var, 1); }
void RIDEREVURtov2() { write_slot(var, 2); }
void RIDEREVURtov3() { write_slot(var, 3); }
void RIDEREVURtov4() { write_slot(var, 4); }
void RIDEREVURtov5() { write_slot(var, 5); }
void RIDEREVURtov6() { write_slot(var, 6); }
void RIDEREVURtov7() { write_slot(var, 7); }
void RIDEREVURtov8() { write_slot(var, 8); }
void RIDEREVURtov9() { write_slot(var, 9); }
void RIDEREVURtov10() { write_slot(var, 10); }
void RIDEREVURtov11() { write_slot(var, 11); }

// The steppers share the path of the reads; only the form differs. They work on the slot directly,
// without passing through a text on the main stack.
void RIDEREVURincn1() { perform_slot_form(k_incn1, simplestkptr); }
void RIDEREVURincn2() { perform_slot_form(k_incn2, simplestkptr); }
void RIDEREVURincn3() { perform_slot_form(k_incn3, simplestkptr); }
void RIDEREVURincn4() { perform_slot_form(k_incn4, simplestkptr); }
void RIDEREVURincn5() { perform_slot_form(k_incn5, simplestkptr); }
void RIDEREVURincn6() { perform_slot_form(k_incn6, simplestkptr); }
void RIDEREVURincn7() { perform_slot_form(k_incn7, simplestkptr); }
void RIDEREVURincn8() { perform_slot_form(k_incn8, simplestkptr); }
void RIDEREVURincn9() { perform_slot_form(k_incn9, simplestkptr); }
void RIDEREVURincn10() { perform_slot_form(k_incn10, simplestkptr); }
void RIDEREVURincn11() { perform_slot_form(k_incn11, simplestkptr); }

// The amount of -1 is in the form, so these bodies differ from the incn words only in the constant
// they name.
void RIDEREVURdecn1() { perform_slot_form(k_decn1, simplestkptr); }
void RIDEREVURdecn2() { perform_slot_form(k_decn2, simplestkptr); }
void RIDEREVURdecn3() { perform_slot_form(k_decn3, simplestkptr); }
void RIDEREVURdecn4() { perform_slot_form(k_decn4, simplestkptr); }
void RIDEREVURdecn5() { perform_slot_form(k_decn5, simplestkptr); }
void RIDEREVURdecn6() { perform_slot_form(k_decn6, simplestkptr); }
void RIDEREVURdecn7() { perform_slot_form(k_decn7, simplestkptr); }
void RIDEREVURdecn8() { perform_slot_form(k_decn8, simplestkptr); }
void RIDEREVURdecn9() { perform_slot_form(k_decn9, simplestkptr); }
void RIDEREVURdecn10() { perform_slot_form(k_decn10, simplestkptr); }
void RIDEREVURdecn11() { perform_slot_form(k_decn11, simplestkptr); }

// Adds 4 to slot 1 in one step, where incn1 would have to run four times.
void RIDEREVURinc4n1() { perform_slot_form(k_inc4n1, simplestkptr); }

// As with the v reads, the target stack comes from the form, while the pointer argument stays that
// of the integer stack.
void RIDEREVURincv1() { perform_slot_form(k_incv1, simplestkptr); }
void RIDEREVURincv2() { perform_slot_form(k_incv2, simplestkptr); }
void RIDEREVURincv3() { perform_slot_form(k_incv3, simplestkptr); }
void RIDEREVURincv4() { perform_slot_form(k_incv4, simplestkptr); }
void RIDEREVURincv5() { perform_slot_form(k_incv5, simplestkptr); }
void RIDEREVURincv6() { perform_slot_form(k_incv6, simplestkptr); }
void RIDEREVURincv7() { perform_slot_form(k_incv7, simplestkptr); }
void RIDEREVURincv8() { perform_slot_form(k_incv8, simplestkptr); }
void RIDEREVURincv9() { perform_slot_form(k_incv9, simplestkptr); }
void RIDEREVURincv10() { perform_slot_form(k_incv10, simplestkptr); }
void RIDEREVURincv11() { perform_slot_form(k_incv11, simplestkptr); }

// These lower a variable slot by one; the depth of the variable stack is a matter for the frame
// words further down.
void RIDEREVURdecv1() { perform_slot_form(k_decv1, simplestkptr); }
void RIDEREVURdecv2() { perform_slot_form(k_decv2, simplestkptr); }
void RIDEREVURdecv3() { perform_slot_form(k_decv3, simplestkptr); }
void RIDEREVURdecv4() { perform_slot_form(k_decv4, simplestkptr); }
void RIDEREVURdecv5() { perform_slot_form(k_decv5, simplestkptr); }
void RIDEREVURdecv6() { perform_slot_form(k_decv6, simplestkptr); }
void RIDEREVURdecv7() { perform_slot_form(k_decv7, simplestkptr); }
void RIDEREVURdecv8() { perform_slot_form(k_decv8, simplestkptr); }
void RIDEREVURdecv9() { perform_slot_form(k_decv9, simplestkptr); }
void RIDEREVURdecv10() { perform_slot_form(k_decv10, simplestkptr); }
void RIDEREVURdecv11() { perform_slot_form(k_decv11, simplestkptr); }

// The number is both the count of slots copied and the depth the integer stack must have. slots3>
// puts out n1 n2 n3 with n3 on top.
void RIDEREVURslots3_signto() { slots_out(3); }
void RIDEREVURslots4_signto() { slots_out(4); }
void RIDEREVURslots5_signto() { slots_out(5); }
void RIDEREVURslots6_signto() { slots_out(6); }
void RIDEREVURslots7_signto() { slots_out(7); }
void RIDEREVURslots8_signto() { slots_out(8); }
void RIDEREVURslots9_signto() { slots_out(9); }
void RIDEREVURslots10_signto() { slots_out(10); }
void RIDEREVURslots11_signto() { slots_out(11); }

// The reverse moves, which remove their texts from the main stack. They need n cells already in
// place, so on a shallow stack the single writers such as >n3 have to come first.
void RIDEREVUR_signto_slots3() { slots_in(3); }
void RIDEREVUR_signto_slots4() { slots_in(4); }
void RIDEREVUR_signto_slots5() { slots_in(5); }
void RIDEREVUR_signto_slots6() { slots_in(6); }
void RIDEREVUR_signto_slots7() { slots_in(7); }
void RIDEREVUR_signto_slots8() { slots_in(8); }
void RIDEREVUR_signto_slots9() { slots_in(9); }
void RIDEREVUR_signto_slots10() { slots_in(10); }
void RIDEREVUR_signto_slots11() { slots_in(11); }

// Eleven cells more on the variable stack, keeping their old contents.
void RIDEREVURvlots() {
  // The room check keeps varstkptr within the array, as the next line adds to it without a test of
  // its own.
  if (!var.ptr_ok() || !room_var(11)) return;
  // Only the pointer moves and no cell is written, so the new cells hold whatever was left there.
  // Code that needs known values must store them first, or use pushv1..v11, which fills its cells.
  varstkptr += 11;
}

// Eleven cells fewer; a stack of fewer than eleven is emptied.
void RIDEREVURvfree() {
  if (!var.ptr_ok()) return;
  // Clamps at zero instead of refusing: a depth of 15 becomes 4, and a depth of 7 becomes 0. The
  // cells given up are not cleared.
  varstkptr = varstkptr >= 11 ? varstkptr - 11 : 0;
}

void RIDEREVURfreev1_signdotdot_v11() {
  // The strict counterpart of vfree: with fewer than eleven cells nothing happens, so a depth of 7
  // stays 7 where vfree would make it 0.
  if (!var.holds(11)) return;
  varstkptr -= 11;
}

// ( x -- v:x .. v:x ), eleven times.
void RIDEREVURpushv1_signdotdot_v11() {
  // Room is checked before the pop, so that when eleven cells do not fit the text stays on the
  // main stack.
  if (morenow < 1 || !var.ptr_ok() || !room_var(11)) return;
  // The text is read once, and its value is then reused for all eleven cells.
  const int32_t x = fromstk();
  // The increment comes before the store because varstkptr is the index of the current top cell.
  // From a depth of 4 this fills cells 5 to 15 and leaves the pointer at 15.
  for (int i = 0; i < 11; ++i) varstk[++varstkptr] = x;
}

namespace {
// Each read is bound with the same form its function performs, and the two must stay in step. The
// forms are compile-time constants, so they are ready before these constructors run.
const DataWordBinding bind_n1("n1", RIDEREVURn1, k_n1);
const DataWordBinding bind_n2("n2", RIDEREVURn2, k_n2);
const DataWordBinding bind_n3("n3", RIDEREVURn3, k_n3);
const DataWordBinding bind_n4("n4", RIDEREVURn4, k_n4);
const DataWordBinding bind_n5("n5", RIDEREVURn5, k_n5);
const DataWordBinding bind_n6("n6", RIDEREVURn6, k_n6);
const DataWordBinding bind_n7("n7", RIDEREVURn7, k_n7);
const DataWordBinding bind_n8("n8", RIDEREVURn8, k_n8);
const DataWordBinding bind_n9("n9", RIDEREVURn9, k_n9);
const DataWordBinding bind_n10("n10", RIDEREVURn10, k_n10);
const DataWordBinding bind_n11("n11", RIDEREVURn11, k_n11);
const DataWordBinding bind_v1("v1", RIDEREVURv1, k_v1);  // also `#`
const DataWordBinding bind_v2("v2", RIDEREVURv2, k_v2);  // also `##`
const DataWordBinding bind_v3("v3", RIDEREVURv3, k_v3);  // also `###`
const DataWordBinding bind_v4("v4", RIDEREVURv4, k_v4);  // also `####`
const DataWordBinding bind_v5("v5", RIDEREVURv5, k_v5);
const DataWordBinding bind_v6("v6", RIDEREVURv6, k_v6);
const DataWordBinding bind_v7("v7", RIDEREVURv7, k_v7);
const DataWordBinding bind_v8("v8", RIDEREVURv8, k_v8);
const DataWordBinding bind_v9("v9", RIDEREVURv9, k_v9);
const DataWordBinding bind_v10("v10", RIDEREVURv10, k_v10);
const DataWordBinding bind_v11("v11", RIDEREVURv11, k_v11);
// The writers are bound with a name and a function only, as there is no form for them. The > sign
// in a word's name is spelled sign_to in the function's name.
const DataWordBinding bind_to_n1(">n1", RIDEREVURsign_to_n1);
const DataWordBinding bind_to_n2(">n2", RIDEREVURsign_to_n2);
const DataWordBinding bind_to_n3(">n3", RIDEREVURsign_to_n3);
const DataWordBinding bind_to_n4(">n4", RIDEREVURsign_to_n4);
const DataWordBinding bind_to_n5(">n5", RIDEREVURsign_to_n5);
const DataWordBinding bind_to_n6(">n6", RIDEREVURsign_to_n6);
const DataWordBinding bind_to_n7(">n7", RIDEREVURsign_to_n7);
const DataWordBinding bind_to_n8(">n8", RIDEREVURsign_to_n8);
const DataWordBinding bind_to_n9(">n9", RIDEREVURsign_to_n9);
const DataWordBinding bind_to_n10(">n10", RIDEREVURsign_to_n10);
const DataWordBinding bind_to_n11(">n11", RIDEREVURsign_to_n11);
// The variable writers likewise have no form to hand over.
const DataWordBinding bind_tov1("tov1", RIDEREVURtov1);
const DataWordBinding bind_tov2("tov2", RIDEREVURtov2);
const DataWordBinding bind_tov3("tov3", RIDEREVURtov3);
const DataWordBinding bind_tov4("tov4", RIDEREVURtov4);
const DataWordBinding bind_tov5("tov5", RIDEREVURtov5);
const DataWordBinding bind_tov6("tov6", RIDEREVURtov6);
const DataWordBinding bind_tov7("tov7", RIDEREVURtov7);
const DataWordBinding bind_tov8("tov8", RIDEREVURtov8);
const DataWordBinding bind_tov9("tov9", RIDEREVURtov9);
const DataWordBinding bind_tov10("tov10", RIDEREVURtov10);
const DataWordBinding bind_tov11("tov11", RIDEREVURtov11);
// From here to decv11 the steppers are bound with their forms, as the reads are.
const DataWordBinding bind_incn1("incn1", RIDEREVURincn1, k_incn1);
const DataWordBinding bind_incn2("incn2", RIDEREVURincn2, k_incn2);
const DataWordBinding bind_incn3("incn3", RIDEREVURincn3, k_incn3);
const DataWordBinding bind_incn4("incn4", RIDEREVURincn4, k_incn4);
const DataWordBinding bind_incn5("incn5", RIDEREVURincn5, k_incn5);
const DataWordBinding bind_incn6("incn6", RIDEREVURincn6, k_incn6);
const DataWordBinding bind_incn7("incn7", RIDEREVURincn7, k_incn7);
const DataWordBinding bind_incn8("incn8", RIDEREVURincn8, k_incn8);
const DataWordBinding bind_incn9("incn9", RIDEREVURincn9, k_incn9);
const DataWordBinding bind_incn10("incn10", RIDEREVURincn10, k_incn10);
const DataWordBinding bind_incn11("incn11", RIDEREVURincn11, k_incn11);
const DataWordBinding bind_decn1("decn1", RIDEREVURdecn1, k_decn1);
const DataWordBinding bind_decn2("decn2", RIDEREVURdecn2, k_decn2);
const DataWordBinding bind_decn3("decn3", RIDEREVURdecn3, k_decn3);
const DataWordBinding bind_decn4("decn4", RIDEREVURdecn4, k_decn4);
const DataWordBinding bind_decn5("decn5", RIDEREVURdecn5, k_decn5);
const DataWordBinding bind_decn6("decn6", RIDEREVURdecn6, k_decn6);
const DataWordBinding bind_decn7("decn7", RIDEREVURdecn7, k_decn7);
const DataWordBinding bind_decn8("decn8", RIDEREVURdecn8, k_decn8);
const DataWordBinding bind_decn9("decn9", RIDEREVURdecn9, k_decn9);
const DataWordBinding bind_decn10("decn10", RIDEREVURdecn10, k_decn10);
const DataWordBinding bind_decn11("decn11", RIDEREVURdecn11, k_decn11);
const DataWordBinding bind_inc4n1("inc4n1", RIDEREVURinc4n1, k_inc4n1);
const DataWordBinding bind_incv1("incv1", RIDEREVURincv1, k_incv1);
const DataWordBinding bind_incv2("incv2", RIDEREVURincv2, k_incv2);
const DataWordBinding bind_incv3("incv3", RIDEREVURincv3, k_incv3);
const DataWordBinding bind_incv4("incv4", RIDEREVURincv4, k_incv4);
const DataWordBinding bind_incv5("incv5", RIDEREVURincv5, k_incv5);
const DataWordBinding bind_incv6("incv6", RIDEREVURincv6, k_incv6);
const DataWordBinding bind_incv7("incv7", RIDEREVURincv7, k_incv7);
const DataWordBinding bind_incv8("incv8", RIDEREVURincv8, k_incv8);
const DataWordBinding bind_incv9("incv9", RIDEREVURincv9, k_incv9);
const DataWordBinding bind_incv10("incv10", RIDEREVURincv10, k_incv10);
const DataWordBinding bind_incv11("incv11", RIDEREVURincv11, k_incv11);
const DataWordBinding bind_decv1("decv1", RIDEREVURdecv1, k_decv1);
const DataWordBinding bind_decv2("decv2", RIDEREVURdecv2, k_decv2);
const DataWordBinding bind_decv3("decv3", RIDEREVURdecv3, k_decv3);
const DataWordBinding bind_decv4("decv4", RIDEREVURdecv4, k_decv4);
const DataWordBinding bind_decv5("decv5", RIDEREVURdecv5, k_decv5);
const DataWordBinding bind_decv6("decv6", RIDEREVURdecv6, k_decv6);
const DataWordBinding bind_decv7("decv7", RIDEREVURdecv7, k_decv7);
const DataWordBinding bind_decv8("decv8", RIDEREVURdecv8, k_decv8);
const DataWordBinding bind_decv9("decv9", RIDEREVURdecv9, k_decv9);
const DataWordBinding bind_decv10("decv10", RIDEREVURdecv10, k_decv10);
const DataWordBinding bind_decv11("decv11", RIDEREVURdecv11, k_decv11);
// In the block words the place of the > sign gives the direction: after the name for slots to main
// stack, before it for main stack to slots.
const DataWordBinding bind_slots3_to("slots3>", RIDEREVURslots3_signto);
const DataWordBinding bind_slots4_to("slots4>", RIDEREVURslots4_signto);
const DataWordBinding bind_slots5_to("slots5>", RIDEREVURslots5_signto);
const DataWordBinding bind_slots6_to("slots6>", RIDEREVURslots6_signto);
const DataWordBinding bind_slots7_to("slots7>", RIDEREVURslots7_signto);
const DataWordBinding bind_slots8_to("slots8>", RIDEREVURslots8_signto);
const DataWordBinding bind_slots9_to("slots9>", RIDEREVURslots9_signto);
const DataWordBinding bind_slots10_to("slots10>", RIDEREVURslots10_signto);
const DataWordBinding bind_slots11_to("slots11>", RIDEREVURslots11_signto);
const DataWordBinding bind_to_slots3(">slots3", RIDEREVUR_signto_slots3);
const DataWordBinding bind_to_slots4(">slots4", RIDEREVUR_signto_slots4);
const DataWordBinding bind_to_slots5(">slots5", RIDEREVUR_signto_slots5);
const DataWordBinding bind_to_slots6(">slots6", RIDEREVUR_signto_slots6);
const DataWordBinding bind_to_slots7(">slots7", RIDEREVUR_signto_slots7);
const DataWordBinding bind_to_slots8(">slots8", RIDEREVUR_signto_slots8);
const DataWordBinding bind_to_slots9(">slots9", RIDEREVUR_signto_slots9);
const DataWordBinding bind_to_slots10(">slots10", RIDEREVUR_signto_slots10);
const DataWordBinding bind_to_slots11(">slots11", RIDEREVUR_signto_slots11);
// The frame words act on the variable stack as a whole rather than on one slot, so they are bound
// without a form.
const DataWordBinding bind_vlots("vlots", RIDEREVURvlots);
const DataWordBinding bind_vfree("vfree", RIDEREVURvfree);
// The dots are part of the word's name, a single name and not a range of words; the function's
// name spells them out as signdotdot.
const DataWordBinding bind_freev("freev1..v11", RIDEREVURfreev1_signdotdot_v11);
const DataWordBinding bind_pushv("pushv1..v11", RIDEREVURpushv1_signdotdot_v11);
}  // namespace
