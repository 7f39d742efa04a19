// The modeller front end's pure parts: the ini reader and layout, the pane
// mapping, the counters, the edit menu's enable table, the letter keys, the
// 3D mouse modes and the parameter sliders' conversions.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <utility>

#include "host/allegro_glue.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/ui/modeller_ui.h"
#include "modeller/ui/operation_dialogs.h"

TEST(ModellerIni, FirstLineRules) {
  struct Case {
    const char* line;
    bool ok;
    int w, h;
  } cases[] = {
      {"1024x768", true, 1024, 768},   {"800x600\n", true, 800, 600},
      {"1024 x 768", true, 1024, 768}, {"  +640x-480", false, 1024, 768},
      {" 640x +480", true, 640, 480},  {"1024", false, 1024, 768},
      {"", false, 1024, 768},          {"63x768", false, 1024, 768},
      {"1024x5000", false, 1024, 768}, {"99999999999999x768", false, 1024, 768},
      {"800x600x400", true, 800, 600}, {"1024X768", false, 1024, 768},
  };
  // Both sizes start at 0, so a refused line must itself write 1024 x 768. Spaces and a plus sign
  // are accepted, text after the second number is ignored, and one bad number rejects the pair:
  // 63x768 does not keep its 768.
  for (const Case& c : cases) {
    int w = 0, h = 0;
    EXPECT_EQ(parse_ini_line(c.line, &w, &h), c.ok) << c.line;
    EXPECT_EQ(w, c.w) << c.line;
    EXPECT_EQ(h, c.h) << c.line;
  }
}

TEST(ModellerIni, ReadAppliesLayoutAndMissingFileGivesDefaults) {
  const std::string path = testing::TempDir() + "/t88_triangle.ini";
  std::FILE* f = std::fopen(path.c_str(), "w");
  ASSERT_TRUE(f);
  // Only the first line counts, and its carriage return must not spoil the number. The second line
  // holds the default size, so reading it by mistake would show up as 1024.
  std::fputs("800x600\r\n1024x768\r\n", f);
  std::fclose(f);
  EXPECT_EQ(read_ini_file(path.c_str()), 1);
  EXPECT_EQ(SCREENWIDE, 800);
  // The panes come from the height: 600 / 2 - 1 = 299, the second column starts 2 pixels further
  // at 301, and the side panel takes the remaining 800 - 600 = 200 columns from x = 600.
  EXPECT_EQ(VIEWS_WIDTH, 299);
  EXPECT_EQ(modeller[2].x, 301);
  EXPECT_EQ(modeller[5].x, 600);
  EXPECT_EQ(modeller[5].w, 200);
  EXPECT_EQ(modeller[6].x, 610);
  EXPECT_EQ(modeller[12].x, 670);
  // The layout is still 800 x 600 here, so the second read must actively put the defaults back,
  // not merely return 0.
  std::remove(path.c_str());
  EXPECT_EQ(read_ini_file(path.c_str()), 0);
  EXPECT_EQ(SCREENWIDE, 1024);
  EXPECT_EQ(SCREENHIGH, 768);
}

TEST(ModellerLayout, DefaultAndOddHeight) {
  set_dialog_view_sizes(1024, 768);
  EXPECT_EQ(VIEWS_WIDTH, 383);
  EXPECT_EQ(VIEWS_HEIGHT, 383);
  // Index 0 is a filler so that the row number equals the dialog item. 385 is the pane size 383
  // plus a gap of 2.
  const int places[5][2] = {{0, 0}, {0, 0}, {385, 0}, {0, 385}, {385, 385}};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(modeller[i].x, places[i][0]);
    EXPECT_EQ(modeller[i].y, places[i][1]);
    EXPECT_EQ(modeller[i].w, 383);
    EXPECT_EQ(modeller[i].d1, i);
  }
  EXPECT_EQ(modeller[5].x, 768);
  EXPECT_EQ(modeller[5].w, 256);
  // The vertical order differs from the item order: 8 sits between 6 and 7.
  EXPECT_EQ(modeller[6].y, 60);
  EXPECT_EQ(modeller[8].y, 74);
  EXPECT_EQ(modeller[7].y, 88);
  EXPECT_EQ(modeller[14].x, 838);
  EXPECT_EQ(modeller[14].y, 270);
  // The shortcut items and their keys, then the letter-key item, then the end.
  EXPECT_EQ(modeller[15].d1, KEY_TAB);
  EXPECT_EQ(modeller[22].key, 13);
  EXPECT_EQ(modeller[28].key, 0);
  EXPECT_EQ(modeller[28].d1, 0);
  EXPECT_EQ(modeller[35].d1, KEY_DEL);
  EXPECT_EQ(modeller[36].key, 27);
  EXPECT_EQ(modeller[42].key, 26);
  // Allegro finds the end of a dialog array by its null procedure, so this entry has to stay last.
  EXPECT_EQ(modeller[44].proc, vipassana_keyb_proc);
  EXPECT_EQ(modeller[45].proc, nullptr);
  // An odd height rounds down: 767 / 2 = 383, less 1 gives 382.
  set_dialog_view_sizes(1024, 767);
  EXPECT_EQ(VIEWS_WIDTH, 382);
  // The layout lives in globals, so the default is put back for whatever runs next.
  set_dialog_view_sizes(1024, 768);
}

TEST(ModellerPanes, MappingOfVerticesAndPointer) {
  const int c = pane_centre(383);
  EXPECT_EQ(c, 191);
  EXPECT_EQ(pane_pixel(0.0f, c), 191);
  // Fractions are cut toward zero before the centre is added, so -0.7 and 0.7 share pixel 191
  // while -1.5 becomes -1 and lands on 190.
  EXPECT_EQ(pane_pixel(-0.7f, c), pane_pixel(0.7f, c));
  EXPECT_EQ(pane_pixel(-1.5f, c), 190);
  // Offsets are limited to 16384 either way before the centre is added, which keeps huge
  // coordinates within integer range; NaN counts as offset 0.
  EXPECT_EQ(pane_pixel(1e30f, c), 16384 + 191);
  EXPECT_EQ(pane_pixel(-1e30f, c), -16384 + 191);
  EXPECT_EQ(pane_pixel(0.0f / 0.0f, c), 191);
  float h, v;
  // Pane 2 takes z across and y down, pane 3 takes x across and z down.
  view_coordinates(2, 1, 2, 3, &h, &v);
  EXPECT_EQ(h, 3);
  EXPECT_EQ(v, 2);
  view_coordinates(3, 1, 2, 3, &h, &v);
  EXPECT_EQ(h, 1);
  EXPECT_EQ(v, 3);
  int a, b;
  // The way back from pointer to mesh subtracts the centre: 200 - 191 = 9 and 180 - 191 = -11.
  pane_point(200, 180, 0, 0, c, &a, &b);
  EXPECT_EQ(a, 9);
  EXPECT_EQ(b, -11);
}

TEST(ModellerPanes, CounterFormats) {
  char p[64], s[64], sel[64];
  format_counters(3, 12345678, 0, p, s, sel);
  EXPECT_STREQ(p, "POINTS:            3");
  EXPECT_STREQ(s, "SHAPES:     12345678");
  EXPECT_STREQ(sel, "selected:          0");
  // The number is right-aligned in a minimum width, so this 11-character value lengthens the text
  // instead of being cut. It is written as a subtraction because 2147483648 does not fit an int.
  format_counters(-2147483647 - 1, 0, 0, p, s, sel);
  EXPECT_STREQ(p, "POINTS:     -2147483648");
}

TEST(ModellerPanes, EnableTable) {
  Mesh* m = new_compact_mesh(10, 10);
  ItemEnables e = compute_item_enables(m, nullptr, 0);
  for (int i : {0, 2, 3, 4, 6, 8, 9, 11, 13, 15, 17, 19, 21, 22, 24, 25, 27, 28, 30, 31, 32})
    EXPECT_EQ(e.entry[i], 0) << i;
  for (int i : {1, 5, 7, 33}) EXPECT_EQ(e.entry[i], -1) << i;
  EXPECT_FALSE(e.transform_icon);
  EXPECT_EQ(e.icon, 0);
  // Four vertices with a triangle on the first three leave vertex 3 free, so three corners can be
  // selected with or without a matching triangle.
  for (int i = 0; i < 4; ++i) new_vertex(m, static_cast<float>(i), 0, 0, 0);
  new_triangle(m, 0, 1, 2, 0);
  struct Case {
    int sel[4];
    int n;
    int e0, e30, icon;
  } cases[] = {
      {{2, 0, 1, 0}, 3, 0, 1, 2},  // a triangle's corners in another order
      {{1, 2, 3, 0}, 3, 1, 0, 1},  // three without a triangle
      {{0, 1, 2, 3}, 4, 0, 0, 0},
      {{0, 0, 0, 0}, 1, 0, 0, 0},
  };
  // Entries 0 and 30 exclude each other: three selected vertices enable 0 if no triangle joins
  // them and 30 if one does, in whatever order they were picked. The icon follows as 1 or 2, and
  // any other count here gives 0 for all three. Slots of sel past n are padding.
  for (const Case& c : cases) {
    e = compute_item_enables(m, c.sel, c.n);
    EXPECT_EQ(e.entry[0], c.e0) << c.n;
    EXPECT_EQ(e.entry[30], c.e30) << c.n;
    EXPECT_EQ(e.icon, c.icon) << c.n;
    EXPECT_EQ(e.entry[13], 1);
    EXPECT_EQ(e.entry[2], 1);
    EXPECT_TRUE(e.transform_icon);
  }
  delete_mesh(m);
}

TEST(ModellerPanes, LetterKeys) {
  EXPECT_EQ(letter_key_mode(KEY_S, false, false), 3);
  EXPECT_EQ(letter_key_mode(KEY_G, true, false), 9);
  EXPECT_EQ(letter_key_mode(KEY_M, true, false), 19);
  EXPECT_EQ(letter_key_mode(KEY_I, false, true), -1);
  EXPECT_EQ(letter_key_mode(KEY_I, false, false), 39);
  EXPECT_EQ(letter_key_mode(KEY_C, true, false), 1);
  EXPECT_EQ(letter_key_mode(KEY_X, false, false), 0);
}

// The key a menu entry shows after its tab ("s", "Alt-g", "Ctrl-t", "Del");
// empty when it shows none.
std::string shown_key(const MENU& m) {
  const char* tab = std::strchr(m.text, '\t');
  return tab ? tab + 1 : "";
}

// Every letter chooses the flat mouse mode whose menu entry shows it, with
// Alt the one that shows its Alt form (or, when none does, the same mode);
// a letter no entry shows chooses none, and Ctrl changes nothing but Ctrl-I.
TEST(ModellerPanes, LetterKeysChooseTheModesTheMenuShows) {
  std::map<std::string, int> shown;
  for (int i = 0; i < menu_length(mousemodeflat_menu); ++i) {
    const std::string k = shown_key(mousemodeflat_menu[i]);
    if (!k.empty()) shown[k] = i;
  }
  EXPECT_EQ(shown.size(), 21u);
  const auto mode_of = [&](const std::string& k, int otherwise) {
    const auto it = shown.find(k);
    return it == shown.end() ? otherwise : it->second;
  };
  for (char letter = 'a'; letter <= 'z'; ++letter) {
    const int scancode = KEY_A + (letter - 'a');
    const int mode = mode_of(std::string(1, letter), 0);
    EXPECT_EQ(letter_key_mode(scancode, false, false), mode) << letter;
    EXPECT_EQ(letter_key_mode(scancode, true, false),
              mode_of("Alt-" + std::string(1, letter), mode))
        << letter;
    EXPECT_EQ(letter_key_mode(scancode, false, true), letter == 'i' ? -1 : mode) << letter;
  }
}

// Every menu entry that shows a key (a Ctrl key, a letter, Del) runs its
// command from the shortcut item of the modeller dialog with that key; Ctrl-I, which has no
// item (it is Tab's code), reaches the letter-key item, which inverts.
TEST(ModellerLayout, ShortcutItemsRunWhatTheMenusShow) {
  set_dialog_view_sizes(1024, 768);
  const MENU* menus[] = {file_menu, edit_menu, options_menu, transform_menu, reflect_menu};
  int checked = 0;
  for (const MENU* menu : menus) {
    for (int i = 0; i < menu_length(menu); ++i) {
      const std::string k = shown_key(menu[i]);
      if (!menu[i].proc || k.empty()) continue;
      const bool ctrl = k.size() == 6 && k.rfind("Ctrl-", 0) == 0;
      ASSERT_TRUE(k == "Del" || ctrl || k.size() == 1) << k;
      const int key = k == "Del" ? 0 : ctrl ? (k[5] & 0x1f) : k[0];
      if (key == 9) {
        EXPECT_EQ(menu[i].proc, do_invert_selection);
        EXPECT_EQ(letter_key_mode(KEY_I, false, true), -1);
        continue;
      }
      int item = -1;
      for (int j = 0; j < kModellerItems; ++j) {
        const DIALOG& d = modeller[j];
        if (d.proc == d_keyboard_proc && (key ? d.key == key : d.d1 == KEY_DEL)) item = j;
      }
      ASSERT_GE(item, 0) << k;
      EXPECT_EQ(modeller[item].dp, reinterpret_cast<void*>(menu[i].proc)) << k;
      ++checked;
    }
  }
  EXPECT_EQ(checked, 23);
}

TEST(ModellerPanes, ThreeDModes) {
  Mesh m{};
  m.z = 12;
  m.scale = 1.5f;
  bool render = false;
  apply_3d_mode(&m, 4, 0, -5, 383, &render);
  EXPECT_FLOAT_EQ(m.z, 7);
  EXPECT_TRUE(render);
  // The nearness limit is tested before the move, so the first step could go from 12 to 7, but
  // from 7 a further step closer is refused. Moving away still works: 7 + 3 = 10.
  apply_3d_mode(&m, 4, 0, -5, 383, &render);
  EXPECT_FLOAT_EQ(m.z, 7);
  apply_3d_mode(&m, 4, 0, 3, 383, &render);
  EXPECT_FLOAT_EQ(m.z, 10);
  // Only vertical movement scales. The flag is still true from earlier, so the call must clear it
  // when nothing changes.
  apply_3d_mode(&m, 8, 9, 0, 383, &render);
  EXPECT_FALSE(render);
  EXPECT_FLOAT_EQ(m.scale, 1.5f);
  // Dragging up by the full pane size of 383 doubles the scale, from 1.5 to 3.
  apply_3d_mode(&m, 8, 0, -383, 383, &render);
  EXPECT_TRUE(render);
  EXPECT_FLOAT_EQ(m.scale, 3.0f);
  // Rotation crosses the axes: horizontal movement turns about y, vertical movement about x with
  // its sign reversed.
  apply_3d_mode(&m, 0, 2, 3, 383, &render);
  EXPECT_FLOAT_EQ(m.rx, -3);
  EXPECT_FLOAT_EQ(m.ry, 2);
}

TEST(ModellerDialogs, SliderConversions) {
  // Opening rounds down to a whole position: 10.0 opens at 19, since position 20 already stands
  // for 10.101.
  EXPECT_EQ(snap_slider_open(10.0f), 19);
  EXPECT_NEAR(snap_slider_move(20), 10.101f, 1e-3);
  EXPECT_EQ(snap_slider_move(0), 1.0f);
  EXPECT_EQ(pull_slider_open(0.0001f), 9);
  EXPECT_EQ(reduce_slider_open(0.1f), 10);
  EXPECT_EQ(twist_slider_open(1.0f), 59);
  EXPECT_NEAR(twist_slider_move(59), 5.96f, 0.01);
  EXPECT_EQ(bend_slider_open(1.0f), 6);
  EXPECT_EQ(meld_slider_open(0.0f), 0);
  EXPECT_NEAR(meld_slider_move(99), 10.0f, 1e-5);
  // Values beyond the slider's range stop at its ends, 99 and 0.
  EXPECT_EQ(wave_slider_open(1e30f), 99);
  EXPECT_EQ(perturb_slider_open(-1.0f), 0);
  EXPECT_EQ(read_field("abc"), 0);
  // A number too large for a float reads as 0, just as text without a number does.
  EXPECT_EQ(read_field("1e300"), 0);
  EXPECT_FLOAT_EQ(read_field("-2.5"), -2.5f);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%1.3f", 1e30f);
  EXPECT_LT(std::string(buf).size(), 64u);
}

TEST(ModellerKeys, StdinBytesCarryScanCodes) {
  EXPECT_EQ(key_code_of_byte('a'), (KEY_A << 8) | 'a');
  // The low byte keeps the control code 19 while the high byte names the S key, so Ctrl-S can be
  // matched either way.
  EXPECT_EQ(key_code_of_byte(19), (KEY_S << 8) | 19);
  EXPECT_EQ(key_code_of_byte(9), (KEY_TAB << 8) | 9);
  // A line feed is turned into the carriage return, 13, that Enter stands for.
  EXPECT_EQ(key_code_of_byte(10), (KEY_ENTER << 8) | 13);
  EXPECT_EQ(key_code_of_byte(27), (KEY_ESC << 8) | 27);
  // The high byte stays nonzero even for bytes that no key types.
  for (int c = 1; c < 256; ++c) EXPECT_NE(key_code_of_byte(c) >> 8, 0) << c;
  EXPECT_EQ(key_code_of_pc_scan(83), KEY_DEL << 8);
  EXPECT_NE(key_code_of_pc_scan(200) >> 8, 0);
}

// The dialogs and the graphics-mode key queue read a stdin byte as the same
// key, the one that types it: a shifted sign its unshifted key's, a control
// byte its letter's.
TEST(ModellerKeys, DialogsAndKeyQueueAgreeOnStdinBytes) {
  for (int c = 1; c < 256; ++c) {
    const int scan = host::allegro_scan_of_byte(c);
    // Bytes without a key give 0 here but a nonzero scan in key_code_of_byte, so only bytes known
    // to both are compared.
    if (scan) {
      EXPECT_EQ(key_code_of_byte(c) >> 8, scan) << c;
    }
  }
  const std::pair<char, char> same_key[] = {{'_', '-'}, {'+', '='},  {'>', '.'},  {'<', ','},
                                            {'?', '/'}, {':', ';'},  {'"', '\''}, {'{', '['},
                                            {'}', ']'}, {'|', '\\'}, {'~', '`'},  {'Q', 'q'}};
  for (auto [shifted, plain] : same_key)
    EXPECT_EQ(host::allegro_scan_of_byte(shifted), host::allegro_scan_of_byte(plain)) << shifted;
  EXPECT_EQ(host::allegro_scan_of_byte(1), KEY_A);
  EXPECT_EQ(host::allegro_scan_of_byte(127), KEY_DEL);
  EXPECT_EQ(host::allegro_scan_of_byte(200), 0);
  EXPECT_EQ(host::allegro_scan_of_pc_scan(133), KEY_F11);
  EXPECT_EQ(key_code_of_pc_scan(134), KEY_F12 << 8);
  EXPECT_EQ(host::allegro_scan_of_pc_scan(200), 0);
}
