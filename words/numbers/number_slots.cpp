// The number slots n1..n11 and v1..v11, their steppers, the block moves
// between the number slots and the main stack, and the variable-stack
// frames. Values go to the main stack as fresh "%d" texts and come back by
// the integer reading rule; every text popped is freed.
#include "words/numbers/number_slots.h"

#include <cstdint>

#include "core/stacks.h"
#include "core/text.h"
#include "core/word_registry.h"
#include "words/numbers/cell_stacks.h"
#include "words/numbers/int32_arith.h"

namespace A = int32_arith;

void deepen_to_slot(int32_t* cells, int& ptr, int k) {
  if (ptr >= k) return;
  const int shift = k - ptr;
  for (int i = ptr; i >= 1; --i) cells[i + shift] = cells[i];
  for (int i = 1; i <= shift; ++i) cells[i] = 1;
  ptr = k;
}

namespace {

const Cells& simple = simple_cells;
const Cells& var = var_cells;

// ( -- x ): "0" for a slot below the bottom.
void read_slot(const Cells& s, int k) { tostk(s.holds(k) ? s.item(k) : 0); }

// ( x -- ): the stack deepened to k cells first when it holds fewer.
void write_slot(const Cells& s, int k) {
  if (morenow < 1 || !s.ptr_ok()) return;
  deepen_to_slot(s.cells, *s.ptr, k);
  s.item(k) = fromstk();
}

void step_slot(const Cells& s, int k, int32_t by) {
  if (!s.holds(k)) return;
  s.item(k) = A::add(s.item(k), by);
}

// ( -- x1 .. xN ): n1 deepest, nN on top.
void slots_out(int n) {
  if (!simple.holds(n) || !room_main(n)) return;
  for (int k = 1; k <= n; ++k)
    if (!tostk(simple.item(k))) return;
}

// ( x1 .. xN -- ): the top text into nN first, the deepest into n1 last.
void slots_in(int n) {
  if (!simple.holds(n) || morenow < n) return;
  for (int k = n; k >= 1; --k) simple.item(k) = fromstk();
}

}  // namespace

void RIDEREVURn1() { read_slot(simple, 1); }
void RIDEREVURn2() { read_slot(simple, 2); }
void RIDEREVURn3() { read_slot(simple, 3); }
void RIDEREVURn4() { read_slot(simple, 4); }
void RIDEREVURn5() { read_slot(simple, 5); }
void RIDEREVURn6() { read_slot(simple, 6); }
void RIDEREVURn7() { read_slot(simple, 7); }
void RIDEREVURn8() { read_slot(simple, 8); }
void RIDEREVURn9() { read_slot(simple, 9); }
void RIDEREVURn10() { read_slot(simple, 10); }
void RIDEREVURn11() { read_slot(simple, 11); }

void RIDEREVURv1() { read_slot(var, 1); }
void RIDEREVURv2() { read_slot(var, 2); }
void RIDEREVURv3() { read_slot(var, 3); }
void RIDEREVURv4() { read_slot(var, 4); }
void RIDEREVURv5() { read_slot(var, 5); }
void RIDEREVURv6() { read_slot(var, 6); }
void RIDEREVURv7() { read_slot(var, 7); }
void RIDEREVURv8() { read_slot(var, 8); }
void RIDEREVURv9() { read_slot(var, 9); }
void RIDEREVURv10() { read_slot(var, 10); }
void RIDEREVURv11() { read_slot(var, 11); }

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

void RIDEREVURincn1() { step_slot(simple, 1, 1); }
void RIDEREVURincn2() { step_slot(simple, 2, 1); }
void RIDEREVURincn3() { step_slot(simple, 3, 1); }
void RIDEREVURincn4() { step_slot(simple, 4, 1); }
void RIDEREVURincn5() { step_slot(simple, 5, 1); }
void RIDEREVURincn6() { step_slot(simple, 6, 1); }
void RIDEREVURincn7() { step_slot(simple, 7, 1); }
void RIDEREVURincn8() { step_slot(simple, 8, 1); }
void RIDEREVURincn9() { step_slot(simple, 9, 1); }
void RIDEREVURincn10() { step_slot(simple, 10, 1); }
void RIDEREVURincn11() { step_slot(simple, 11, 1); }

void RIDEREVURdecn1() { step_slot(simple, 1, -1); }
void RIDEREVURdecn2() { step_slot(simple, 2, -1); }
void RIDEREVURdecn3() { step_slot(simple, 3, -1); }
void RIDEREVURdecn4() { step_slot(simple, 4, -1); }
void RIDEREVURdecn5() { step_slot(simple, 5, -1); }
void RIDEREVURdecn6() { step_slot(simple, 6, -1); }
void RIDEREVURdecn7() { step_slot(simple, 7, -1); }
void RIDEREVURdecn8() { step_slot(simple, 8, -1); }
void RIDEREVURdecn9() { step_slot(simple, 9, -1); }
void RIDEREVURdecn10() { step_slot(simple, 10, -1); }
void RIDEREVURdecn11() { step_slot(simple, 11, -1); }

void RIDEREVURinc4n1() { step_slot(simple, 1, 4); }

void RIDEREVURincv1() { step_slot(var, 1, 1); }
void RIDEREVURincv2() { step_slot(var, 2, 1); }
void RIDEREVURincv3() { step_slot(var, 3, 1); }
void RIDEREVURincv4() { step_slot(var, 4, 1); }
void RIDEREVURincv5() { step_slot(var, 5, 1); }
void RIDEREVURincv6() { step_slot(var, 6, 1); }
void RIDEREVURincv7() { step_slot(var, 7, 1); }
void RIDEREVURincv8() { step_slot(var, 8, 1); }
void RIDEREVURincv9() { step_slot(var, 9, 1); }
void RIDEREVURincv10() { step_slot(var, 10, 1); }
void RIDEREVURincv11() { step_slot(var, 11, 1); }

void RIDEREVURdecv1() { step_slot(var, 1, -1); }
void RIDEREVURdecv2() { step_slot(var, 2, -1); }
void RIDEREVURdecv3() { step_slot(var, 3, -1); }
void RIDEREVURdecv4() { step_slot(var, 4, -1); }
void RIDEREVURdecv5() { step_slot(var, 5, -1); }
void RIDEREVURdecv6() { step_slot(var, 6, -1); }
void RIDEREVURdecv7() { step_slot(var, 7, -1); }
void RIDEREVURdecv8() { step_slot(var, 8, -1); }
void RIDEREVURdecv9() { step_slot(var, 9, -1); }
void RIDEREVURdecv10() { step_slot(var, 10, -1); }
void RIDEREVURdecv11() { step_slot(var, 11, -1); }

void RIDEREVURslots3_signto() { slots_out(3); }
void RIDEREVURslots4_signto() { slots_out(4); }
void RIDEREVURslots5_signto() { slots_out(5); }
void RIDEREVURslots6_signto() { slots_out(6); }
void RIDEREVURslots7_signto() { slots_out(7); }
void RIDEREVURslots8_signto() { slots_out(8); }
void RIDEREVURslots9_signto() { slots_out(9); }
void RIDEREVURslots10_signto() { slots_out(10); }
void RIDEREVURslots11_signto() { slots_out(11); }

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
  if (!var.ptr_ok() || !room_var(11)) return;
  varstkptr += 11;
}

// Eleven cells fewer; a stack of fewer than eleven is emptied.
void RIDEREVURvfree() {
  if (!var.ptr_ok()) return;
  varstkptr = varstkptr >= 11 ? varstkptr - 11 : 0;
}

void RIDEREVURfreev1_signdotdot_v11() {
  if (!var.holds(11)) return;
  varstkptr -= 11;
}

// ( x -- v:x .. v:x ), eleven times.
void RIDEREVURpushv1_signdotdot_v11() {
  if (morenow < 1 || !var.ptr_ok() || !room_var(11)) return;
  const int32_t x = fromstk();
  for (int i = 0; i < 11; ++i) varstk[++varstkptr] = x;
}

namespace {
const DataWordBinding bind_n1("n1", RIDEREVURn1);
const DataWordBinding bind_n2("n2", RIDEREVURn2);
const DataWordBinding bind_n3("n3", RIDEREVURn3);
const DataWordBinding bind_n4("n4", RIDEREVURn4);
const DataWordBinding bind_n5("n5", RIDEREVURn5);
const DataWordBinding bind_n6("n6", RIDEREVURn6);
const DataWordBinding bind_n7("n7", RIDEREVURn7);
const DataWordBinding bind_n8("n8", RIDEREVURn8);
const DataWordBinding bind_n9("n9", RIDEREVURn9);
const DataWordBinding bind_n10("n10", RIDEREVURn10);
const DataWordBinding bind_n11("n11", RIDEREVURn11);
const DataWordBinding bind_v1("v1", RIDEREVURv1);  // also `#`
const DataWordBinding bind_v2("v2", RIDEREVURv2);  // also `##`
const DataWordBinding bind_v3("v3", RIDEREVURv3);  // also `###`
const DataWordBinding bind_v4("v4", RIDEREVURv4);  // also `####`
const DataWordBinding bind_v5("v5", RIDEREVURv5);
const DataWordBinding bind_v6("v6", RIDEREVURv6);
const DataWordBinding bind_v7("v7", RIDEREVURv7);
const DataWordBinding bind_v8("v8", RIDEREVURv8);
const DataWordBinding bind_v9("v9", RIDEREVURv9);
const DataWordBinding bind_v10("v10", RIDEREVURv10);
const DataWordBinding bind_v11("v11", RIDEREVURv11);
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
const DataWordBinding bind_incn1("incn1", RIDEREVURincn1);
const DataWordBinding bind_incn2("incn2", RIDEREVURincn2);
const DataWordBinding bind_incn3("incn3", RIDEREVURincn3);
const DataWordBinding bind_incn4("incn4", RIDEREVURincn4);
const DataWordBinding bind_incn5("incn5", RIDEREVURincn5);
const DataWordBinding bind_incn6("incn6", RIDEREVURincn6);
const DataWordBinding bind_incn7("incn7", RIDEREVURincn7);
const DataWordBinding bind_incn8("incn8", RIDEREVURincn8);
const DataWordBinding bind_incn9("incn9", RIDEREVURincn9);
const DataWordBinding bind_incn10("incn10", RIDEREVURincn10);
const DataWordBinding bind_incn11("incn11", RIDEREVURincn11);
const DataWordBinding bind_decn1("decn1", RIDEREVURdecn1);
const DataWordBinding bind_decn2("decn2", RIDEREVURdecn2);
const DataWordBinding bind_decn3("decn3", RIDEREVURdecn3);
const DataWordBinding bind_decn4("decn4", RIDEREVURdecn4);
const DataWordBinding bind_decn5("decn5", RIDEREVURdecn5);
const DataWordBinding bind_decn6("decn6", RIDEREVURdecn6);
const DataWordBinding bind_decn7("decn7", RIDEREVURdecn7);
const DataWordBinding bind_decn8("decn8", RIDEREVURdecn8);
const DataWordBinding bind_decn9("decn9", RIDEREVURdecn9);
const DataWordBinding bind_decn10("decn10", RIDEREVURdecn10);
const DataWordBinding bind_decn11("decn11", RIDEREVURdecn11);
const DataWordBinding bind_inc4n1("inc4n1", RIDEREVURinc4n1);
const DataWordBinding bind_incv1("incv1", RIDEREVURincv1);
const DataWordBinding bind_incv2("incv2", RIDEREVURincv2);
const DataWordBinding bind_incv3("incv3", RIDEREVURincv3);
const DataWordBinding bind_incv4("incv4", RIDEREVURincv4);
const DataWordBinding bind_incv5("incv5", RIDEREVURincv5);
const DataWordBinding bind_incv6("incv6", RIDEREVURincv6);
const DataWordBinding bind_incv7("incv7", RIDEREVURincv7);
const DataWordBinding bind_incv8("incv8", RIDEREVURincv8);
const DataWordBinding bind_incv9("incv9", RIDEREVURincv9);
const DataWordBinding bind_incv10("incv10", RIDEREVURincv10);
const DataWordBinding bind_incv11("incv11", RIDEREVURincv11);
const DataWordBinding bind_decv1("decv1", RIDEREVURdecv1);
const DataWordBinding bind_decv2("decv2", RIDEREVURdecv2);
const DataWordBinding bind_decv3("decv3", RIDEREVURdecv3);
const DataWordBinding bind_decv4("decv4", RIDEREVURdecv4);
const DataWordBinding bind_decv5("decv5", RIDEREVURdecv5);
const DataWordBinding bind_decv6("decv6", RIDEREVURdecv6);
const DataWordBinding bind_decv7("decv7", RIDEREVURdecv7);
const DataWordBinding bind_decv8("decv8", RIDEREVURdecv8);
const DataWordBinding bind_decv9("decv9", RIDEREVURdecv9);
const DataWordBinding bind_decv10("decv10", RIDEREVURdecv10);
const DataWordBinding bind_decv11("decv11", RIDEREVURdecv11);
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
const DataWordBinding bind_vlots("vlots", RIDEREVURvlots);
const DataWordBinding bind_vfree("vfree", RIDEREVURvfree);
const DataWordBinding bind_freev("freev1..v11", RIDEREVURfreev1_signdotdot_v11);
const DataWordBinding bind_pushv("pushv1..v11", RIDEREVURpushv1_signdotdot_v11);
}  // namespace
