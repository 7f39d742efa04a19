// The modeller's parameter dialogs without a display: the items of each
// dialog where the modeller places them, the common form of all twelve, and
// each dialog's round trip: the parameters written into its texts, slider
// and check boxes on opening, a slider move, then the fields read back on ON
// or Esc, or the slider's parameter put back on BACK.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "modeller/mesh/meld.h"
#include "modeller/ui/operation_dialogs.h"

namespace {

// The names are the lookup keys of parameter_dialog. The common-form and extreme-value tests walk
// this list, so a dialog missing here escapes both.
const char* const kAllDialogs[] = {
    "snap_dialog",      "perturb_dialog",         "reduce_dialog", "wave_dialog",
    "ripple_dialog",    "twist_dialog",           "bend_dialog",   "around_point_dialog",
    "smoothing_dialog", "meld_coincident_dialog", "divide_dialog", "pull_dialog",
};

// ASSERT macros need a void function, so a missing dialog is recorded as a failure and then ends
// the program, because a null pointer cannot be returned as a reference.
const ParameterDialog& dialog(const char* name) {
  const ParameterDialog* d = parameter_dialog(name);
  EXPECT_NE(d, nullptr) << name;
  if (!d) std::abort();
  return *d;
}

std::string text_of(const DIALOG& item) {
  return item.dp ? std::string(static_cast<const char*>(item.dp)) : std::string("<null>");
}

// Only for items that own a 64-byte buffer, such as the edit fields. Longer input is cut to 63
// characters and its terminator.
void set_field(const DIALOG& item, const char* s) {
  std::snprintf(static_cast<char*>(item.dp), 64, "%s", s);
}

// Only the D_SELECTED bit changes, so other flags of the item survive.
void set_box(DIALOG& item, bool on) {
  if (on)
    item.flags |= D_SELECTED;
  else
    item.flags &= ~D_SELECTED;
}

// Does what Allegro's slider does when dragged: stores the new position in d2, then calls the
// callback in dp2 with dp3 and that position. The callback must return 0, since Allegro closes the
// dialog on any other value. A failed ASSERT leaves this helper only, and the calling test goes
// on.
void move_slider(const ParameterDialog& d, int p) {
  DIALOG& s = d.items[2];
  ASSERT_EQ(s.proc, d_slider_proc) << d.name;
  auto f = reinterpret_cast<int (*)(void*, int)>(s.dp2);
  s.d2 = p;
  EXPECT_EQ(f(s.dp3, p), 0) << d.name;
}

// One item as the modeller lays it out: its kind, place and size from the
// box's corner, its key and its fixed text (null: a buffer of its own).
struct Item {
  char kind;  // B box, t text, s slider, e edit, c check box, b button
  int x, y, w, h, key;
  const char* text;
};

// Positions are measured from item 0, so the test holds wherever the dialog stands on the screen.
// The order of the entries matters as much as their places, because the round-trip tests address
// items by index.
void expect_layout(const char* name, const std::vector<Item>& want) {
  const ParameterDialog& d = dialog(name);
  const DIALOG* it = d.items;
  for (size_t i = 0; i < want.size(); ++i) {
    const Item& w = want[i];
    const DIALOG& g = it[i];
    SCOPED_TRACE(std::string(name) + " item " + std::to_string(i));
    // A kind letter outside the switch leaves this null, and the comparison below then fails for a
    // real item.
    int (*proc)(int, DIALOG*, int) = nullptr;
    switch (w.kind) {
      case 'B':
        proc = d_box_proc;
        break;
      case 't':
        proc = d_text_proc;
        break;
      case 's':
        proc = d_slider_proc;
        break;
      case 'e':
        proc = d_edit_proc;
        break;
      case 'c':
        proc = d_check_proc;
        break;
      case 'b':
        proc = d_button_proc;
        break;
    }
    EXPECT_EQ(g.proc, proc);
    EXPECT_EQ(g.x - it[0].x, w.x);
    EXPECT_EQ(g.y - it[0].y, w.y);
    EXPECT_EQ(g.w, w.w);
    EXPECT_EQ(g.h, w.h);
    EXPECT_EQ(g.key, w.key);
    // A null text on a box or slider is not checked at all; on the other kinds it still requires
    // that the item has a buffer to show.
    if (w.text) {
      EXPECT_EQ(text_of(g), w.text);
    } else if (w.kind != 'B' && w.kind != 's') {
      EXPECT_NE(g.dp, nullptr);
    }
  }
  // Allegro stops at the first item with a null procedure, so this catches an item added to the
  // dialog but not to the table.
  EXPECT_EQ(it[want.size()].proc, nullptr) << name << ": no item after the last";
}

}  // namespace

// Counting entries from 0 gives the indices used further down. In the first table the slider is 2,
// its text 3, the check box 4, ON 5 and BACK 6.
TEST(ModellerParameterDialogs, LayoutOfTheDialogs) {
  expect_layout("perturb_dialog", {{'B', 0, 0, 150, 130, 0, nullptr},
                                   {'t', 10, 22, 0, 0, 0, "Roughening:"},
                                   {'s', 10, 32, 110, 10, 0, nullptr},
                                   {'t', 70, 44, 60, 10, 0, nullptr},
                                   {'c', 10, 70, 150, 12, 's', "only Selected"},
                                   {'b', 10, 100, 20, 20, 13, "ON"},
                                   {'b', 40, 100, 60, 20, 0, "BACK"}});
  expect_layout("reduce_dialog", {{'B', 0, 0, 240, 120, 0, nullptr},
                                  {'t', 5, 22, 0, 0, 0, "Unstable routine!"},
                                  {'s', 10, 32, 110, 10, 0, nullptr},
                                  {'t', 70, 44, 60, 10, 0, nullptr},
                                  {'c', 10, 60, 200, 12, 's', "apply only to Selected"},
                                  {'b', 10, 90, 60, 20, 13, "try"},
                                  {'b', 70, 90, 60, 20, 0, "back"}});
  expect_layout("wave_dialog", {{'B', 0, 0, 260, 220, 0, nullptr},
                                {'t', 10, 22, 0, 0, 0, "Amount:"},
                                {'s', 10, 32, 120, 10, 0, nullptr},
                                {'t', 70, 44, 60, 10, 0, nullptr},
                                {'t', 80, 76, 0, 0, 0, "Freq"},
                                {'e', 80, 90, 64, 12, 0, nullptr},
                                {'t', 170, 76, 0, 0, 0, "Phase"},
                                {'e', 170, 90, 50, 12, 0, nullptr},
                                {'c', 80, 130, 150, 12, 's', "only Selected"},
                                {'b', 10, 190, 20, 20, 13, "ON"},
                                {'b', 40, 190, 60, 20, 0, "BACK"}});
  expect_layout("ripple_dialog", {{'B', 0, 0, 260, 220, 0, nullptr},
                                  {'t', 10, 22, 0, 0, 0, "Amount:"},
                                  {'s', 10, 32, 120, 10, 0, nullptr},
                                  {'t', 70, 44, 60, 10, 0, nullptr},
                                  {'t', 10, 90, 0, 0, 0, "X:"},
                                  {'t', 10, 106, 0, 0, 0, "Y:"},
                                  {'t', 10, 122, 0, 0, 0, "Z:"},
                                  {'t', 30, 76, 0, 0, 0, "Axis"},
                                  {'e', 30, 90, 50, 12, 0, nullptr},
                                  {'e', 30, 106, 50, 12, 0, nullptr},
                                  {'e', 30, 122, 50, 12, 0, nullptr},
                                  {'t', 100, 76, 0, 0, 0, "Freq"},
                                  {'e', 100, 90, 50, 12, 0, nullptr},
                                  {'t', 170, 76, 0, 0, 0, "Phase"},
                                  {'e', 170, 90, 50, 12, 0, nullptr},
                                  {'c', 10, 150, 150, 12, 's', "only Selected"},
                                  {'b', 10, 190, 20, 20, 13, "ON"},
                                  {'b', 40, 190, 60, 20, 0, "BACK"}});
  // Two check boxes sit apart here: "about Axis" is item 11, between the centre fields 8 to 10 and
  // the axis fields 13 to 15, and "only Selected" is item 16.
  expect_layout("twist_dialog", {{'B', 0, 0, 260, 220, 0, nullptr},
                                 {'t', 10, 22, 0, 0, 0, "Angle:"},
                                 {'s', 10, 32, 120, 10, 0, nullptr},
                                 {'t', 70, 44, 60, 10, 0, nullptr},
                                 {'t', 10, 90, 0, 0, 0, "X:"},
                                 {'t', 10, 106, 0, 0, 0, "Y:"},
                                 {'t', 10, 122, 0, 0, 0, "Z:"},
                                 {'t', 30, 76, 0, 0, 0, "Center"},
                                 {'e', 30, 90, 50, 12, 0, nullptr},
                                 {'e', 30, 106, 50, 12, 0, nullptr},
                                 {'e', 30, 122, 50, 12, 0, nullptr},
                                 {'c', 120, 60, 150, 12, 'a', "about Axis"},
                                 {'t', 150, 76, 0, 0, 0, "Axis"},
                                 {'e', 150, 90, 50, 12, 0, nullptr},
                                 {'e', 150, 106, 50, 12, 0, nullptr},
                                 {'e', 150, 122, 50, 12, 0, nullptr},
                                 {'c', 10, 150, 150, 12, 's', "only Selected"},
                                 {'b', 10, 190, 20, 20, 13, "ON"},
                                 {'b', 40, 190, 60, 20, 0, "BACK"}});
  // The nine fields fall into three runs, 8 to 10, 12 to 14 and 16 to 18, because each column's
  // heading takes an index of its own.
  expect_layout("bend_dialog",
                {{'B', 0, 0, 260, 220, 0, nullptr},   {'t', 10, 22, 0, 0, 0, "Angle:"},
                 {'s', 10, 32, 120, 10, 0, nullptr},  {'t', 70, 44, 60, 10, 0, nullptr},
                 {'t', 10, 90, 0, 0, 0, "X:"},        {'t', 10, 106, 0, 0, 0, "Y:"},
                 {'t', 10, 122, 0, 0, 0, "Z:"},       {'t', 30, 76, 0, 0, 0, "Point 1"},
                 {'e', 30, 90, 50, 12, 0, nullptr},   {'e', 30, 106, 50, 12, 0, nullptr},
                 {'e', 30, 122, 50, 12, 0, nullptr},  {'t', 100, 76, 0, 0, 0, "Point 2"},
                 {'e', 100, 90, 50, 12, 0, nullptr},  {'e', 100, 106, 50, 12, 0, nullptr},
                 {'e', 100, 122, 50, 12, 0, nullptr}, {'t', 170, 76, 0, 0, 0, "Direction"},
                 {'e', 170, 90, 50, 12, 0, nullptr},  {'e', 170, 106, 50, 12, 0, nullptr},
                 {'e', 170, 122, 50, 12, 0, nullptr}, {'c', 10, 150, 150, 12, 's', "only Selected"},
                 {'b', 10, 190, 20, 20, 13, "ON"},    {'b', 40, 190, 60, 20, 0, "BACK"}});
  expect_layout("smoothing_dialog",
                {{'B', 0, 0, 300, 150, 0, nullptr},
                 {'t', 10, 22, 0, 0, 0, "smoothing:"},
                 {'s', 10, 32, 110, 10, 0, nullptr},
                 {'t', 70, 44, 60, 10, 0, nullptr},
                 {'c', 10, 64, 200, 12, 'a', "Average between marked"},
                 {'c', 10, 90, 280, 12, 's', "apply only to Selected component"},
                 {'b', 10, 120, 20, 20, 13, "ON"},
                 {'b', 40, 120, 60, 20, 0, "BACK"}});
}

TEST(ModellerParameterDialogs, CommonFormOfAllTwelve) {
  EXPECT_EQ(parameter_dialog("no_such_dialog"), nullptr);
  for (const char* name : kAllDialogs) {
    const ParameterDialog& d = dialog(name);
    SCOPED_TRACE(name);
    const DIALOG* it = d.items;
    int n = 0;
    while (it[n].proc) ++n;
    // close compares the index of the closing item with back_item to tell BACK from going on, so
    // an item appended after BACK would break that choice.
    EXPECT_EQ(d.back_item, n - 1) << "BACK is the last item";
    EXPECT_EQ(it[0].proc, d_box_proc);
    EXPECT_EQ(it[0].fg, 0);
    EXPECT_EQ(it[0].bg, 1);
    for (int i = 1; i < n; ++i) {
      const DIALOG& g = it[i];
      SCOPED_TRACE(i);
      EXPECT_GE(g.x - it[0].x, 0);
      // Only the lower edge is held inside the box. There is no such rule for the width: the check
      // box of perturb_dialog spans 10 + 150 = 160 in a box 150 wide.
      EXPECT_LE(g.y + g.h - it[0].y, it[0].h) << "inside the box";
      if (g.proc == d_text_proc || g.proc == d_check_proc) {
        EXPECT_EQ(g.fg, 0);
        EXPECT_EQ(g.bg, 1);
      } else if (g.proc == d_edit_proc) {
        EXPECT_EQ(g.bg, 255);
        // For an edit field d1 is the greatest number of characters that can be typed, and the
        // buffer must be able to hold them.
        EXPECT_EQ(g.d1, std::strcmp(name, "pull_dialog") == 0 ? 4 : 8);
      } else if (g.proc == d_slider_proc) {
        // move_slider takes item 2 without searching. A dialog with no slider, such as
        // divide_dialog, never reaches this branch.
        EXPECT_EQ(i, 2);
        // Allegro sliders run from 0 to d1, which gives 100 positions; the conversions between
        // value and position are built on 99 steps.
        EXPECT_EQ(g.d1, 99);
        EXPECT_NE(g.dp2, nullptr);
        EXPECT_EQ(it[3].proc, d_text_proc) << "the slider's text is item 3";
      } else if (g.proc == d_button_proc) {
        EXPECT_GE(i, n - 2) << "the two buttons end the dialog";
        // D_EXIT makes a click on the button end the dialog and report its index, which is the
        // number handed to close.
        EXPECT_EQ(g.flags & D_EXIT, D_EXIT);
        EXPECT_EQ(g.bg, 255);
        EXPECT_EQ(g.h, 20);
      } else {
        ADD_FAILURE() << "unexpected procedure";
      }
    }
    // 13 is the code of the Enter key. The go-on button must stand directly before BACK for this
    // index to find it.
    EXPECT_EQ(it[n - 2].key, 13) << "the go-on button takes Enter";
  }
}

// Both dialogs share one shape, so a single loop drives them through pointers to their globals.
// Opening cuts the position down to a whole step: 0.25 x 99 = 24.75 shows as 24. Moving goes the
// other way: 50 / 99 = 0.505.
TEST(ModellerParameterDialogs, RoughenAndReduceRoundTrip) {
  struct Case {
    const char* name;
    float* value;
    int* selected;
    float start;
    int open_pos;
    const char* open_text;
    int move;
    const char* moved_text;
    float moved;
  } cases[] = {
      {"perturb_dialog", &perturbing, &perturb_selected_p, 0.25f, 24, "0.250", 50, "0.505",
       50 / 99.0f},
      {"reduce_dialog", &reducepercent, &reduce_selected_p, 0.1f, 10, "0.100", 55, "0.500", 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ParameterDialog& d = dialog(c.name);
    *c.value = c.start;
    *c.selected = 0;
    d.open();
    EXPECT_EQ(d.items[2].d2, c.open_pos);
    EXPECT_EQ(text_of(d.items[3]), c.open_text);
    move_slider(d, c.move);
    EXPECT_FLOAT_EQ(*c.value, c.moved);
    EXPECT_EQ(text_of(d.items[3]), c.moved_text);
    // The box is set before BACK on purpose, so that an unchanged flag proves that it was not
    // read.
    set_box(d.items[4], true);
    EXPECT_EQ(d.close(d.back_item), 0);
    EXPECT_FLOAT_EQ(*c.value, c.start) << "BACK puts the slider's value back";
    EXPECT_EQ(*c.selected, 0) << "BACK reads no check box";
    // Opening leaves this box as it was. It is still set from before BACK, which is why going on
    // now yields 1 without another set_box.
    d.open();
    move_slider(d, c.move);
    EXPECT_EQ(d.close(5), 1);
    EXPECT_FLOAT_EQ(*c.value, c.moved);
    EXPECT_EQ(*c.selected, 1);
    set_box(d.items[4], false);
    // Allegro reports -1 when Esc ends a dialog, and every index other than back_item counts as
    // going on.
    EXPECT_EQ(d.close(-1), 1) << "Esc goes on";
    EXPECT_EQ(*c.selected, 0);
  }
  // These are process-wide globals, so the test puts back the values it changed for whatever runs
  // next.
  perturbing = 0.1f;
  reducepercent = 0.1f;
}

TEST(ModellerParameterDialogs, WaveRoundTrip) {
  const ParameterDialog& d = dialog("wave_dialog");
  wave_scale = 0.1f;
  wave_frequency = 0.01f;
  wave_phase = 0.0f;
  d.open();
  // 0.1 x 99 = 9.9 is cut to 9, not rounded to 10. The value itself stays 0.1 until the slider
  // moves.
  EXPECT_EQ(d.items[2].d2, 9);
  EXPECT_EQ(text_of(d.items[3]), "0.100");
  EXPECT_EQ(text_of(d.items[5]), "0.010");
  EXPECT_EQ(text_of(d.items[7]), "0.0");
  // A move and typed fields, then BACK: only the slider's value matters, and
  // it is put back.
  move_slider(d, 99);
  EXPECT_FLOAT_EQ(wave_scale, 1.0f);
  EXPECT_EQ(text_of(d.items[3]), "1.000");
  // BACK must ignore these two typed numbers as well as undo the slider move, so the checks after
  // close cover all three parameters.
  set_field(d.items[5], "7");
  set_field(d.items[7], "8");
  EXPECT_EQ(d.close(10), 0);
  EXPECT_FLOAT_EQ(wave_scale, 0.1f);
  EXPECT_FLOAT_EQ(wave_frequency, 0.01f);
  EXPECT_FLOAT_EQ(wave_phase, 0.0f);
  d.open();
  EXPECT_EQ(text_of(d.items[5]), "0.010") << "the typed fields are written anew";
  set_field(d.items[5], "2.5");
  set_field(d.items[7], "-1.25");
  set_box(d.items[8], true);
  EXPECT_EQ(d.close(9), 1);
  EXPECT_FLOAT_EQ(wave_frequency, 2.5f);
  EXPECT_FLOAT_EQ(wave_phase, -1.25f);
  EXPECT_EQ(wave_selected_p, 1);
  d.open();
  // -1.25 is exact in binary, so one decimal is a tie and goes to the even digit. The text is what
  // gets read back, so going on from here stores -1.2.
  EXPECT_EQ(text_of(d.items[7]), "-1.2") << "the phase shows one decimal";
  set_field(d.items[5], "x");
  set_box(d.items[8], false);
  EXPECT_EQ(d.close(-1), 1);
  EXPECT_FLOAT_EQ(wave_frequency, 0.0f) << "no number reads as 0";
  EXPECT_EQ(wave_selected_p, 0);
  wave_frequency = 0.01f;
  wave_phase = 0.0f;
}

// The y of the axis changes sign on its way to the screen and again on its way back, so opening
// and going on without typing keeps it. The stored 1 is shown as -1.0, and a typed 2 is stored as
// -2.
TEST(ModellerParameterDialogs, RippleRoundTripNegatesTheAxisY) {
  const ParameterDialog& d = dialog("ripple_dialog");
  ripple_scale = 1.0f;
  ripple_frequency = 1.0f;
  ripple_phase = 0.0f;
  ripple_axis[0] = 0;
  ripple_axis[1] = 1;
  ripple_axis[2] = 0;
  d.open();
  // This slider covers 0 to 10, or 9.9 steps per unit: 1 x 9.9 is cut to 9, and position 50 gives
  // 50 / 9.9 = 5.0505.
  EXPECT_EQ(d.items[2].d2, 9);
  EXPECT_EQ(text_of(d.items[3]), "1.000");
  EXPECT_EQ(text_of(d.items[8]), "0.0");
  EXPECT_EQ(text_of(d.items[9]), "-1.0");
  EXPECT_EQ(text_of(d.items[10]), "0.0");
  EXPECT_EQ(text_of(d.items[12]), "1.0");
  EXPECT_EQ(text_of(d.items[14]), "0.0");
  move_slider(d, 50);
  EXPECT_NEAR(ripple_scale, 5.0505f, 1e-4);
  EXPECT_EQ(text_of(d.items[3]), "5.051");
  set_field(d.items[9], "3");
  EXPECT_EQ(d.close(17), 0);
  EXPECT_FLOAT_EQ(ripple_scale, 1.0f);
  EXPECT_FLOAT_EQ(ripple_axis[1], 1.0f);
  d.open();
  set_field(d.items[8], "1.5");
  set_field(d.items[9], "2");
  // Text without a number reads as 0, and the fields after it are still read.
  set_field(d.items[10], "abc");
  set_field(d.items[12], "4");
  set_field(d.items[14], "-90");
  set_box(d.items[15], true);
  EXPECT_EQ(d.close(16), 1);
  EXPECT_FLOAT_EQ(ripple_axis[0], 1.5f);
  EXPECT_FLOAT_EQ(ripple_axis[1], -2.0f);
  EXPECT_FLOAT_EQ(ripple_axis[2], 0.0f);
  EXPECT_FLOAT_EQ(ripple_frequency, 4.0f);
  EXPECT_FLOAT_EQ(ripple_phase, -90.0f);
  EXPECT_EQ(ripple_selected_p, 1);
  d.open();
  EXPECT_EQ(text_of(d.items[9]), "2.0");
  // Clearing the box and going on sets the selected flag back to 0. The same call reads all the
  // fields again, so the axis, frequency and phase can be restored only after it.
  set_box(d.items[15], false);
  d.close(16);
  ripple_axis[0] = 0;
  ripple_axis[1] = 1;
  ripple_axis[2] = 0;
  ripple_frequency = 1.0f;
  ripple_phase = 0.0f;
}

// The centre and the axis follow different rules: the y of the centre is negated on screen, the y
// of the axis is not. Both are checked in each direction, because treating them alike would turn
// one of them upside down.
TEST(ModellerParameterDialogs, TwistRoundTripAndItsAxisBox) {
  const ParameterDialog& d = dialog("twist_dialog");
  twist_angle = 1.0f;
  const float center[3] = {1, 2, 3}, axis[3] = {0, 1, 0};
  for (int i = 0; i < 3; ++i) {
    twist_center[i] = center[i];
    twist_axis[i] = axis[i];
  }
  twist_about_axis_p = 1;
  d.open();
  EXPECT_EQ(d.items[2].d2, 59) << "(5 + angle) x 9.9";
  EXPECT_EQ(text_of(d.items[3]), "1.000");
  EXPECT_EQ(text_of(d.items[8]), "1.0");
  EXPECT_EQ(text_of(d.items[9]), "-2.0") << "the centre's y is shown negated";
  EXPECT_EQ(text_of(d.items[10]), "3.0");
  EXPECT_EQ(text_of(d.items[13]), "0.0");
  EXPECT_EQ(text_of(d.items[14]), "1.0") << "the axis's y is not negated";
  EXPECT_EQ(text_of(d.items[15]), "0.0");
  // The box has to start clear for this to hold, which is why the test clears it again before it
  // ends.
  EXPECT_EQ(d.items[11].flags & D_SELECTED, 0) << "\"about Axis\" is not set from its flag";
  move_slider(d, 59);
  EXPECT_NEAR(twist_angle, 5.9596f, 1e-4);
  EXPECT_EQ(text_of(d.items[3]), "5.960");
  // The box is clear while twist_about_axis_p is 1, so a close that read it here would show up as
  // 0.
  EXPECT_EQ(d.close(18), 0);
  EXPECT_FLOAT_EQ(twist_angle, 1.0f);
  EXPECT_EQ(twist_about_axis_p, 1) << "BACK reads no check box";
  d.open();
  set_field(d.items[9], "-4");
  set_field(d.items[13], "0.5");
  set_field(d.items[14], "-1");
  set_box(d.items[11], true);
  set_box(d.items[16], true);
  EXPECT_EQ(d.close(-1), 1);
  EXPECT_FLOAT_EQ(twist_center[1], 4.0f);
  // This field was not typed into, so its value makes the trip through the text "1.0" and back.
  EXPECT_FLOAT_EQ(twist_center[0], 1.0f);
  EXPECT_FLOAT_EQ(twist_axis[0], 0.5f);
  EXPECT_FLOAT_EQ(twist_axis[1], -1.0f);
  EXPECT_EQ(twist_about_axis_p, 1);
  EXPECT_EQ(twist_selected_p, 1);
  // The box keeps its own state between openings.
  twist_about_axis_p = 0;
  d.open();
  EXPECT_EQ(d.items[11].flags & D_SELECTED, D_SELECTED);
  set_box(d.items[11], false);
  set_box(d.items[16], false);
  EXPECT_EQ(d.close(17), 1);
  EXPECT_EQ(twist_about_axis_p, 0);
  EXPECT_EQ(twist_selected_p, 0);
  // Going on has just copied the fields into these arrays, so restoring them any earlier would be
  // overwritten.
  for (int i = 0; i < 3; ++i) {
    twist_center[i] = 0;
    twist_axis[i] = axis[i];
  }
}

TEST(ModellerParameterDialogs, BendRoundTripNegatesEveryY) {
  const ParameterDialog& d = dialog("bend_dialog");
  bend_angle = 1.0f;
  const float p1[3] = {0, -10, 0}, p2[3] = {0, 10, 0}, dir[3] = {1, 2, 3};
  for (int i = 0; i < 3; ++i) {
    bend_point1[i] = p1[i];
    bend_point2[i] = p2[i];
    bend_direction[i] = dir[i];
  }
  d.open();
  // There are 6.6 steps per unit: 1 x 6.6 is cut to 6, and position 33 gives 33 / 6.6 = 5.
  EXPECT_EQ(d.items[2].d2, 6);
  EXPECT_EQ(text_of(d.items[3]), "1.000");
  const char* shown[9] = {"0.0", "10.0", "0.0", "0.0", "-10.0", "0.0", "1.0", "-2.0", "3.0"};
  // Screen fields in the order point 1, point 2, direction, each as x, y, z. The gaps at 11 and 15
  // are the column headings. Entries 1, 4 and 7 are the y fields, where shown has the opposite
  // sign.
  const int fields[9] = {8, 9, 10, 12, 13, 14, 16, 17, 18};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(text_of(d.items[fields[i]]), shown[i]) << fields[i];
  move_slider(d, 33);
  EXPECT_FLOAT_EQ(bend_angle, 5.0f);
  EXPECT_EQ(text_of(d.items[3]), "5.000");
  set_field(d.items[8], "99");
  EXPECT_EQ(d.close(21), 0);
  EXPECT_FLOAT_EQ(bend_angle, 1.0f);
  EXPECT_FLOAT_EQ(bend_point1[0], 0.0f);
  d.open();
  const char* typed[9] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
  for (int i = 0; i < 9; ++i) set_field(d.items[fields[i]], typed[i]);
  set_box(d.items[19], true);
  EXPECT_EQ(d.close(20), 1);
  const float* got[3] = {bend_point1, bend_point2, bend_direction};
  // Typing 1 to 9 gives each field its own number, so a swapped pair cannot pass. Vector v gets 3v
  // + 1, -(3v + 2) and 3v + 3; for v = 1 that is 4, -5, 6.
  for (int v = 0; v < 3; ++v) {
    EXPECT_FLOAT_EQ(got[v][0], 3 * v + 1.0f);
    EXPECT_FLOAT_EQ(got[v][1], -(3 * v + 2.0f));
    EXPECT_FLOAT_EQ(got[v][2], 3 * v + 3.0f);
  }
  EXPECT_EQ(bend_selected_p, 1);
  set_box(d.items[19], false);
  // ON clears the selected flag but also stores the typed numbers once more, so the vectors are
  // put back afterwards.
  d.close(20);
  for (int i = 0; i < 3; ++i) {
    bend_point1[i] = p1[i];
    bend_point2[i] = p2[i];
    bend_direction[i] = i == 0 ? 1.0f : 0.0f;
  }
}

// The average box is set from smoothingavg at each opening, while the selected box is not. The
// slider has 33 steps per unit, so 1 opens at 33 and position 66 means 2.
TEST(ModellerParameterDialogs, SmoothingRoundTripMirrorsTheAverageBox) {
  const ParameterDialog& d = dialog("smoothing_dialog");
  smoothing = 1.0f;
  smoothingavg = 1;
  smooth_selected_p = 0;
  d.open();
  EXPECT_EQ(d.items[2].d2, 33);
  EXPECT_EQ(text_of(d.items[3]), "1.000");
  EXPECT_EQ(d.items[4].flags & D_SELECTED, D_SELECTED) << "set from smoothingavg";
  move_slider(d, 66);
  EXPECT_FLOAT_EQ(smoothing, 2.0f);
  EXPECT_EQ(text_of(d.items[3]), "2.000");
  set_box(d.items[4], false);
  EXPECT_EQ(d.close(7), 0);
  EXPECT_FLOAT_EQ(smoothing, 1.0f);
  EXPECT_EQ(smoothingavg, 1) << "BACK reads no check box";
  d.open();
  // The box was cleared before BACK, yet it is set again here, because opening copies the
  // unchanged parameter into it.
  EXPECT_EQ(d.items[4].flags & D_SELECTED, D_SELECTED);
  set_box(d.items[4], false);
  set_box(d.items[5], true);
  EXPECT_EQ(d.close(6), 1);
  EXPECT_EQ(smoothingavg, 0);
  EXPECT_EQ(smooth_selected_p, 1);
  d.open();
  EXPECT_EQ(d.items[4].flags & D_SELECTED, 0);
  set_box(d.items[5], false);
  d.close(6);
}

// The five dialogs that the modeller already opens, through the same
// halves: the snap slider's formats, the pull dialog's "Max edges" read on
// BACK too, the repulsive point's positive a, the meld's epsilon.
TEST(ModellerParameterDialogs, SnapPullAroundPointMeldDivide) {
  const ParameterDialog& snap = dialog("snap_dialog");
  snapval = 10.0f;
  snapy_p = 0;
  snap.open();
  // The scale is 99 / 50 = 1.98 steps per unit: 10 opens at 19.8, cut to 19, and position 20 gives
  // 20 / 1.98 = 10.101.
  EXPECT_EQ(snap.items[2].d2, 19);
  EXPECT_EQ(text_of(snap.items[3]), "10.0");
  EXPECT_EQ(snap.items[5].flags & D_SELECTED, 0);
  move_slider(snap, 20);
  EXPECT_NEAR(snapval, 10.101f, 1e-3);
  EXPECT_EQ(text_of(snap.items[3]), "10.1");
  // The lowest position gives 1 and not 0, so the snap step cannot vanish.
  move_slider(snap, 0);
  EXPECT_FLOAT_EQ(snapval, 1.0f);
  EXPECT_EQ(snap.close(9), 0);
  EXPECT_FLOAT_EQ(snapval, 10.0f);
  set_box(snap.items[5], true);
  EXPECT_EQ(snap.close(8), 1);
  EXPECT_EQ(snapy_p, 1);

  const ParameterDialog& pull = dialog("pull_dialog");
  pull_a = 0.0001f;
  maxnedge = 10;
  pull.open();
  // The text and the slider work on pull_a x 1000: 0.0001 is shown as 0.100 and stands at 0.1 x
  // 99, cut to 9.
  EXPECT_EQ(pull.items[2].d2, 9);
  EXPECT_EQ(text_of(pull.items[3]), "0.100");
  EXPECT_EQ(text_of(pull.items[5]), "10");
  move_slider(pull, 99);
  EXPECT_EQ(text_of(pull.items[3]), "1.000");
  set_field(pull.items[5], "-7");
  EXPECT_EQ(pull.close(7), 0);
  EXPECT_FLOAT_EQ(pull_a, 0.0001f);
  EXPECT_EQ(maxnedge, 7) << "read back on BACK too, made positive";
  // The number is too large for 64 bits, and dropping its sign must not overflow either, so the
  // result stops at the largest int. The dialog is not reopened: close reads whatever the buffer
  // holds.
  set_field(pull.items[5], "-99999999999999999999");
  EXPECT_EQ(pull.close(-1), 1);
  EXPECT_EQ(maxnedge, 2147483647);
  maxnedge = 10;

  const ParameterDialog& ap = dialog("around_point_dialog");
  around_point[1] = 5;
  ap.open();
  EXPECT_EQ(text_of(ap.items[7]), "-5.0");
  EXPECT_EQ(text_of(ap.items[10]), "1.00");
  EXPECT_EQ(text_of(ap.items[12]), "0.0010");
  EXPECT_EQ(text_of(ap.items[14]), "2.00");
  // The typed text survives BACK, so the ON that follows reads the same -0.5 and stores it without
  // its sign as 0.5. The y shown as -5.0 comes back as 5.
  set_field(ap.items[12], "-0.5");
  EXPECT_EQ(ap.close(17), 0);
  EXPECT_FLOAT_EQ(around_point_expmult, 0.001f) << "BACK reads nothing";
  EXPECT_EQ(ap.close(16), 1);
  EXPECT_FLOAT_EQ(around_point_expmult, 0.5f);
  EXPECT_FLOAT_EQ(around_point[1], 5.0f);
  around_point_expmult = 0.001f;
  around_point[1] = 0;

  const ParameterDialog& meld = dialog("meld_coincident_dialog");
  coincident_epsilon = 0;
  meld.open();
  EXPECT_EQ(meld.items[2].d2, 0);
  EXPECT_EQ(text_of(meld.items[3]), "0.000");
  // The full slider stands for 10, a large value to undo, so the exact 0 after BACK shows that the
  // old epsilon was kept and not worked out from a position.
  move_slider(meld, 99);
  EXPECT_NEAR(coincident_epsilon, 10.0f, 1e-5);
  EXPECT_EQ(meld.close(6), 0);
  EXPECT_EQ(coincident_epsilon, 0.0f);

  const ParameterDialog& div = dialog("divide_dialog");
  // This dialog has only a check box and two buttons: item 1 is the box, 2 goes on and 3 is BACK.
  // With no slider or text to fill, the test can call close without opening.
  set_box(div.items[1], true);
  EXPECT_EQ(div.close(3), 0);
  EXPECT_EQ(divide_selected_p, 0);
  EXPECT_EQ(div.close(2), 1);
  EXPECT_EQ(divide_selected_p, 1);
  set_box(div.items[1], false);
  div.close(2);
}

// Any value fits its 64-byte text: the largest floats, infinities and NaN.
TEST(ModellerParameterDialogs, ExtremeValuesFitTheirTexts) {
  // In plain notation -3.4e38 with three decimals takes 1 + 39 + 1 + 3 = 44 characters, which
  // fits. The divisions produce infinity and NaN.
  const float extremes[] = {3.4e38f, -3.4e38f, 1.0f / 0.0f, 0.0f / 0.0f};
  for (float v : extremes) {
    perturbing = reducepercent = wave_scale = wave_frequency = wave_phase = v;
    ripple_scale = ripple_frequency = ripple_phase = twist_angle = bend_angle = smoothing = v;
    around_point_c = around_point_expmult = around_point_gauss_exp = pull_a = v;
    snapval = coincident_epsilon = v;
    for (int i = 0; i < 3; ++i)
      ripple_axis[i] = twist_center[i] = twist_axis[i] = bend_point1[i] = bend_point2[i] =
          bend_direction[i] = around_point[i] = v;
    for (const char* name : kAllDialogs) {
      const ParameterDialog& d = dialog(name);
      d.open();
      for (int i = 0; d.items[i].proc; ++i) {
        if (d.items[i].proc == d_slider_proc) {
          // Turning infinity or NaN into an int is undefined in C++, so the position has to be
          // limited before the conversion.
          EXPECT_GE(d.items[i].d2, 0) << name;
          EXPECT_LE(d.items[i].d2, 99) << name;
        }
        if ((d.items[i].proc == d_text_proc || d.items[i].proc == d_edit_proc) && d.items[i].dp) {
          EXPECT_LT(std::strlen(static_cast<const char*>(d.items[i].dp)), 64u) << name << i;
        }
      }
      // Leaving by BACK keeps the number texts from being read into the float parameters, so each
      // dialog is opened on the extreme value itself.
      EXPECT_EQ(d.close(d.back_item), 0) << name;
    }
  }
  // The last round leaves NaN behind, and a later test that relies on a starting value, such as
  // the 1.00 and 0.0010 shown by around_point_dialog, would fail without these lines.
  perturbing = reducepercent = wave_scale = 0.1f;
  wave_frequency = 0.01f;
  wave_phase = ripple_phase = 0.0f;
  ripple_scale = ripple_frequency = twist_angle = bend_angle = smoothing = around_point_c = 1.0f;
  around_point_expmult = 0.001f;
  around_point_gauss_exp = 2.0f;
  pull_a = 0.0001f;
  snapval = 10.0f;
  coincident_epsilon = 0.0f;
}
