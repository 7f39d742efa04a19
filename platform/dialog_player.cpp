#include "platform/dialog_player.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "host/allegro_glue.h"
#include "host/conio.h"

int key_code_of_pc_scan(int scan) {
  // Any other extended key still carries a scan code of its own, so that it
  // never reaches the shortcut items that match scan code 0.
  const int k = host::allegro_scan_of_pc_scan(scan);
  return (k ? k : KEY_MAX) << 8;
}

int key_code_of_byte(int c) {
  c &= 0xFF;
  // LF is typed as the Enter key, which gives CR.
  if (c == 13 || c == 10) return (KEY_ENTER << 8) | 13;
  const int k = host::allegro_scan_of_byte(c);
  return ((k ? k : KEY_MAX) << 8) | c;
}

void pump_stdin_keys() {
  // One key at a time, when the engine has taken the last one: Allegro's
  // key buffer holds 64 keys and drops what comes beyond.
  if (keypressed()) return;
  if (host::kbhit_typed()) {
    const int c = host::getch();
    simulate_keypress(c == 0 ? key_code_of_pc_scan(host::getch()) : key_code_of_byte(c));
    return;
  }
  // The end of piped input ends the run here as at every other key wait,
  // once every key before it has been taken.
  if (!host::stdin_is_tty() && host::kbhit()) host::getch();
}

void play_until_closed(DIALOG_PLAYER* player, void (*each_pass)(), const char* ready_line) {
  bool ready_said = false;
  while (update_dialog(player)) {
    if (each_pass) each_pass();
    if (ready_line && !ready_said) {
      say_ready_line(ready_line);
      ready_said = true;
    }
    pump_stdin_keys();
    rest(1);
  }
}

int play_dialog(DIALOG* dialog, int focus, void (*each_pass)(), const char* ready_line) {
  DIALOG_PLAYER* player = init_dialog(dialog, focus);
  play_until_closed(player, each_pass, ready_line);
  return shutdown_dialog(player);
}

void say_ready_line(const char* line) {
  if (!std::getenv("TARNEL88_MODELLER_READY")) return;
  std::fprintf(stderr, "%s\n", line);
  std::fflush(stderr);
}

namespace {

// The alert's items: box, three lines, three buttons, the idle item.
enum { kBox, kLine1, kLine2, kLine3, kButton1, kButton2, kButton3, kYield, kAlertItems };

}  // namespace

int player_alert3(const char* s1, const char* s2, const char* s3, const char* b1, const char* b2,
                  const char* b3, int c1, int c2, int c3, const char* ready_line) {
  DIALOG d[kAlertItems + 1] = {};
  const char* lines[3] = {s1, s2, s3};
  const char* buttons[3] = {b1, b2, b3};
  const int keys[3] = {c1, c2, c3};
  const int avg_w = text_length(font, " "), avg_h = text_height(font);
  d[kBox].proc = d_shadow_box_proc;
  int maxlen = 0;
  for (int i = 0; i < 3; ++i) {
    DIALOG& t = d[kLine1 + i];
    t.proc = d_ctext_proc;
    t.dp = const_cast<char*>(lines[i] ? lines[i] : "");
    if (lines[i]) maxlen = std::max(maxlen, text_length(font, lines[i]));
  }
  int shown[3], count = 0, button_w = 0;
  for (int i = 0; i < 3; ++i) {
    DIALOG& b = d[kButton1 + i];
    b.proc = d_button_proc;
    b.flags = D_EXIT | (buttons[i] ? 0 : D_HIDDEN);
    b.key = keys[i];
    b.dp = const_cast<char*>(buttons[i] ? buttons[i] : "");
    if (!buttons[i]) continue;
    shown[count++] = kButton1 + i;
    button_w = std::max(button_w, gui_strlen(buttons[i]));
  }
  d[kYield].proc = d_yield_proc;
  button_w += avg_w * 3;
  maxlen = std::max(maxlen, button_w * count) + avg_w * 4;
  d[kBox].w = maxlen;
  d[kBox].h = avg_h * 8;
  for (int i = 0; i < 3; ++i) {
    d[kLine1 + i].x = maxlen / 2;
    d[kLine1 + i].y = avg_h * (i + 1);
    d[kLine1 + i].h = avg_h;
  }
  for (int i = 0; i < 3; ++i) {
    DIALOG& b = d[kButton1 + i];
    b.w = button_w;
    b.x = maxlen / 2 - button_w / 2;
    b.y = avg_h * 5;
    b.h = avg_h * 2;
  }
  if (count == 3) {
    d[shown[0]].x = maxlen / 2 - button_w * 3 / 2 - avg_w;
    d[shown[2]].x = maxlen / 2 + button_w / 2 + avg_w;
  } else if (count == 2) {
    d[shown[0]].x = maxlen / 2 - button_w - avg_w;
    d[shown[1]].x = maxlen / 2 + avg_w;
  }
  centre_dialog(d);
  set_dialog_color(d, gui_fg_color, gui_bg_color);
  for (int i = 0; i < 3; ++i) d[kLine1 + i].bg = -1;
  clear_keybuf();
  while (gui_mouse_b()) rest(1);
  // The box is drawn over what lies under it, which is put back afterwards.
  BITMAP* under = create_bitmap(d[kBox].w + 1, d[kBox].h + 1);
  scare_mouse();
  if (under) blit(screen, under, d[kBox].x, d[kBox].y, 0, 0, under->w, under->h);
  unscare_mouse();
  const int ret = play_dialog(d, kButton1, nullptr, ready_line);
  if (under) {
    scare_mouse();
    blit(under, screen, 0, 0, d[kBox].x, d[kBox].y, under->w, under->h);
    unscare_mouse();
    destroy_bitmap(under);
  }
  if (ret == kButton1) return 1;
  return ret == kButton2 ? 2 : 3;
}

int player_alert(const char* s1, const char* s2, const char* s3, const char* b1, const char* b2,
                 int c1, int c2, const char* ready_line) {
  return std::min(player_alert3(s1, s2, s3, b1, b2, nullptr, c1, c2, 0, ready_line), 2);
}
