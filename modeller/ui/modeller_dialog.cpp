// The `modeller` dialog: its 45 items and their places, the background item,
// the dialog loop, the single pass of the full-screen entry, the screen dump
// and the quit command; and the popup loop of the parameter dialogs.
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include <allegro.h>

#include "core/console.h"
#include "core/screen_modes.h"
#include "host/allegro_glue.h"
#include "host/conio.h"
#include "modeller/mesh/mesh_globals.h"
#include "modeller/mesh/mouse_pointers.h"
#include "modeller/mesh/orientation.h"
#include "modeller/mesh/selection.h"
#include "modeller/ui/commands.h"
#include "modeller/ui/key_codes.h"
#include "modeller/ui/layout.h"
#include "modeller/ui/menus.h"
#include "modeller/ui/modeller_dialog.h"
#include "modeller/ui/parameter_dialogs.h"
#include "modeller/ui/view_panes.h"
#include "platform/dialog_player.h"
#include "platform/screen_dumps.h"

// Builds the modeller's Allegro item table and runs it in several ways. set_dialog_view_sizes
// fills the table from the screen size, keeping the bitmaps hung on it by the set-up, and must run
// before a player is opened. APPROVEtriang loops until an item closes the dialog,
// single_dialog_pass updates it once, and enablefeatures leaves its player open for freefeatures
// to shut down. These three share editor_player, and each calls freefeatures first, so a player
// left open is shut down before the next one starts on the same table.
DIALOG modeller[kModellerItems + 1];

namespace {

char new_mesh_text[] = "NEW MESH";
char redraw_text[] = "[triang]";

// DIALOG::dp is a void pointer, so a command's address has to be cast to fit; d_keyboard_proc
// casts it back and calls it with no arguments.
template <typename F>
void* proc_ptr(F f) {
  return reinterpret_cast<void*>(f);
}

// A shortcut item: its key by character code, or by scan code when the key
// has no character of its own, and the command it runs.
struct Shortcut {
  int key = 0;
  int scancode = 0;
  int (*proc)() = nullptr;
};

// Items 15 to 43, in their order.
const Shortcut kShortcuts[] = {
    {.scancode = KEY_TAB, .proc = tabbedshiftselected},
    {.key = ctrl('T'), .proc = do_make_triangle},
    {.key = ctrl('G'), .proc = do_delete_triangle},
    {.key = ctrl('J'), .proc = do_delete_selected_triangles},
    {.key = ctrl('P'), .proc = do_dup_selected},
    {.key = ctrl('R'), .proc = do_reflect_selected},
    {.key = ctrl('Q'), .proc = do_reduce_one},
    {.key = ctrl('M'), .proc = do_meld_selected_cmd},
    {.key = ctrl('X'), .proc = do_extrude_selected},
    {.key = ctrl('A'), .proc = do_mark_selected},
    {.key = ctrl('K'), .proc = do_unmark_selected},
    {.key = ctrl('S'), .proc = do_select_all},
    {.key = ctrl('U'), .proc = do_unselect_all},
    // No key: Ctrl-I (Tab's code) reaches the letter-key item, which inverts.
    {.proc = do_invert_selection},
    {.key = 'o', .proc = do_try_orient},
    {.key = ctrl('E'), .proc = do_reverse_selected},
    {.key = ctrl('F'), .proc = do_divide},
    {.key = ctrl('D'), .proc = do_transform_menu},
    {.key = ctrl('H'), .proc = do_smoothsubdivide},
    {.key = 'f', .proc = orientedlighting},
    {.scancode = KEY_DEL, .proc = do_delete_selected},
    {.key = kEscKey, .proc = quitter},
    {.key = ctrl('Y'), .proc = do_snap},
    {.key = ctrl('L'), .proc = do_cleanup_loose_vertices},
    {.key = ctrl('W'), .proc = do_meld_coincident_cmd},
    {.key = ctrl('C'), .proc = do_make_copy_of_selected},
    {.key = ctrl('V'), .proc = do_paste_copy},
    {.key = ctrl('Z'), .proc = dump_screen},
    {.key = ctrl('B'), .proc = do_detach_selected},
};
constexpr int kFirstShortcutItem = 15;
constexpr int kShortcutCount = static_cast<int>(std::size(kShortcuts));
// The letter keys of the mouse modes: the last item, after the shortcuts.
constexpr int kLetterKeyItem = kFirstShortcutItem + kShortcutCount;
static_assert(kLetterKeyItem == kModellerItems - 1);

// Sets only the procedure, rectangle and colours; flags, key, d1, dp and dp2 stay as they were, so
// the table is cleared before the items are set.
void set_item(int i, int (*proc)(int, DIALOG*, int), int x, int y, int w, int h, int fg, int bg) {
  DIALOG& d = modeller[i];
  d.proc = proc;
  d.x = x;
  d.y = y;
  d.w = w;
  d.h = h;
  d.fg = fg;
  d.bg = bg;
}

// The item under the pointer as the dialog engine finds it: the last one
// whose rectangle holds the pointer and that is neither hidden nor disabled.
int item_under_mouse() {
  int found = -1;
  const int mx = host::gl_mouse_x(), my = host::gl_mouse_y();
  // The walk ends at the null procedure of the end item. Later matches replace earlier ones, so 0
  // comes back only when nothing but the full-screen background lies under the pointer.
  for (int i = 0; modeller[i].proc; ++i) {
    const DIALOG& d = modeller[i];
    if (mx >= d.x && my >= d.y && mx < d.x + d.w && my < d.y + d.h &&
        !(d.flags & (D_HIDDEN | D_DISABLED)))
      found = i;
  }
  return found;
}

void pointer_check() {
  // Comparing with the current sprite first avoids hiding and showing the pointer on every pass of
  // the loop.
  if (item_under_mouse() == 0 && mouse_sprite != balletfeet_pointer) {
    show_mouse(nullptr);
    set_mouse_sprite(balletfeet_pointer);
    show_mouse(screen);
  }
}

void make_and_show_pointer() {
  balletfeet_pointer = create_pointer(balletfeet_pointer_data, 10, 16, 0);
  set_mouse_sprite(balletfeet_pointer);
  show_mouse(screen);
}

// Items draw in table order, so the background at 0 clears the screen before the panes and the
// panel are drawn over it.
void draw_all_items() {
  int obj = 0;
  dialog_message(modeller, MSG_DRAW, 0, &obj);
}

// The editor's player opened on the `modeller` dialog: the pointer shown,
// the keys already waiting dropped and every item drawn.
void open_editor_player() {
  make_and_show_pointer();
  host::gl_clear_keybuf();
  editor_player = init_dialog(modeller, -1);
  draw_all_items();
}

}  // namespace

void set_dialog_view_sizes(int w, int h) {
  SCREENWIDE = w;
  SCREENHIGH = h;
  const int half = h / 2;
  VIEWS_WIDTH = VIEWS_HEIGHT = half - 1;
  const int v = VIEWS_WIDTH;
  // Keep what the set-up hung on the items (bitmaps, pictures).
  void* dps[kModellerItems];
  void* dp2s[kModellerItems];
  for (int i = 0; i < kModellerItems; ++i) {
    dps[i] = modeller[i].dp;
    dp2s[i] = modeller[i].dp2;
  }
  for (DIALOG& d : modeller) d = DIALOG{};
  set_item(0, layoutscreen_proc, 0, 0, w, h, 0, 1);
  set_item(1, incomeoncurrency, 0, 0, v, v, 255, 0);
  set_item(2, incomeoncurrency, v + 2, 0, v, v, 255, 0);
  set_item(3, incomeoncurrency, 0, v + 2, v, v, 255, 0);
  set_item(4, incomeoncurrency, v + 2, v + 2, v, v, 255, 0);
  for (int i = 1; i <= 4; ++i) modeller[i].d1 = i;
  set_item(5, d_box_proc, 2 * v + 2, 0, w - 2 * v - 2, h, 0, 1);
  set_item(6, d_text_proc, 2 * v + 12, 60, 160, 12, 0, 1);
  set_item(7, d_text_proc, 2 * v + 12, 88, 160, 12, 0, 1);
  set_item(8, d_text_proc, 2 * v + 12, 74, 160, 12, 0, 1);
  set_item(9, d_textbox_proc, 2 * v + 12, 110, 140, 36, 0, 1);
  set_item(10, d_bitmap_proc, 2 * v + 12, 160, 32, 32, 0, 1);
  set_item(11, d_menu_proc, 2 * v + 2, 0, 0, 0, 0, 0);
  set_item(12, poly_button_proc, 2 * v + 72, 160, 70, 20, 0, 1);
  set_item(13, transform_icon_proc, 2 * v + 72, 200, 0, 0, 0, 1);
  set_item(14, redraw_all_button_proc, 2 * v + 72, 270, 70, 20, 0, 1);
  modeller[6].dp = numverticestxt;
  modeller[7].dp = numtouchtxt;
  modeller[8].dp = numseltxt;
  modeller[9].dp = mousetxt;
  modeller[11].dp = top_menu;
  modeller[12].flags = D_EXIT;
  modeller[12].dp = new_mesh_text;
  modeller[13].flags = D_EXIT | D_DISABLED;
  modeller[14].flags = D_EXIT;
  modeller[14].dp = redraw_text;
  for (int i = 1; i <= 4; ++i) modeller[i].dp = dps[i];
  for (int i = 1; i <= 3; ++i) modeller[i].dp2 = dp2s[i];
  modeller[10].dp = dps[10];
  modeller[13].dp = dps[13];
  if (dps[13]) {
    modeller[13].w = static_cast<BITMAP*>(dps[13])->w;
    modeller[13].h = static_cast<BITMAP*>(dps[13])->h;
  }
  for (int k = 0; k < kShortcutCount; ++k) {
    DIALOG& d = modeller[kFirstShortcutItem + k];
    d.proc = d_keyboard_proc;
    d.key = kShortcuts[k].key;
    d.d1 = kShortcuts[k].scancode;
    d.dp = proc_ptr(kShortcuts[k].proc);
  }
  modeller[kLetterKeyItem].proc = vipassana_keyb_proc;
  modeller[kModellerItems] = DIALOG{};
}

int layoutscreen_proc(int msg, DIALOG* d, int c) {
  const int ret = d_clear_proc(msg, d, c);
  if (msg != MSG_DRAW) return ret;
  const int v = VIEWS_WIDTH;
  vline(screen, v + 1, 0, 2 * v, d->bg);
  hline(screen, 0, v + 1, 2 * v + 2, d->bg);
  update_numbers();
  return D_O_K;
}

int run_popup_dialog(DIALOG* d, int focus) {
  centre_dialog(d);
  return run_popup_dialog_in_place(d, focus);
}

// Item 0 must enclose the whole popup, since its rectangle decides what is saved and restored. If
// the copy cannot be allocated the popup still runs, but the screen under it is not put back.
int run_popup_dialog_in_place(DIALOG* d, int focus) {
  BITMAP* under = create_bitmap(d->w + 1, d->h + 1);
  // The pointer is hidden around each blit so that its image is neither saved with the background
  // nor damaged by the restore.
  show_mouse(nullptr);
  if (under) blit(screen, under, d->x, d->y, 0, 0, d->w + 1, d->h + 1);
  show_mouse(screen);
  const int ret = play_dialog(d, focus);
  if (under) {
    show_mouse(nullptr);
    blit(under, screen, 0, 0, d->x, d->y, d->w + 1, d->h + 1);
    show_mouse(screen);
    destroy_bitmap(under);
  }
  return ret;
}

void APPROVEtriang() {
  freefeatures();
  if (!wuzzbuf) wuzzbuf = create_bitmap(SCREENWIDE, SCREENHIGH);
  if (!virtualworlds) virtualworlds = create_bitmap(SCREENWIDE, SCREENHIGH);
  // The 3D pane's bitmap may just have been created, so the item gets it before the player starts
  // and draws.
  modeller[4].dp = virtualworlds;
  firstwuzzbuf = -1;
  set_modeller_viewport();
  open_editor_player();
  // A test run asks for one line on stderr at each entry, once the dialog
  // is drawn and taking keys.
  play_until_closed(editor_player, pointer_check, "MODELLER READY");
  shutdown_dialog(editor_player);
  editor_player = nullptr;
}

namespace {
// The player that enablefeatures leaves open until freefeatures.
DIALOG_PLAYER* g_features_player = nullptr;
}  // namespace

void enablefeatures() {
  freefeatures();
  // Leaving graphics mode, or setting a mode anew, shuts the player down.
  host::gl_before_screen_change = freefeatures;
  // Nonzero selects the full-screen size in set_modeller_viewport.
  bigactualsales = -1;
  open_editor_player();
  update_dialog(editor_player);
  pointer_check();
  // Remembering this player separately lets freefeatures leave alone one opened by APPROVEtriang
  // or single_dialog_pass.
  g_features_player = editor_player;
}

void freefeatures() {
  if (!g_features_player) return;
  shutdown_dialog(g_features_player);
  // editor_player is cleared only if it still names the player just shut down, so no other player
  // is lost.
  if (editor_player == g_features_player) editor_player = nullptr;
  g_features_player = nullptr;
}

bool features_open() { return g_features_player != nullptr; }

void single_dialog_pass() {
  freefeatures();
  open_editor_player();
  update_dialog(editor_player);
  pointer_check();
  shutdown_dialog(editor_player);
  editor_player = nullptr;
}

int dump_screen() {
  if (!host::gl_has_screen()) return D_O_K;
  PALETTE pal;
  host::StoredRGB stored[256];
  host::gl_get_palette(stored);
  for (int i = 0; i < PAL_SIZE; ++i) pal[i] = {stored[i].r, stored[i].g, stored[i].b, 0};
  BITMAP* sub = create_sub_bitmap(screen, 0, 0, SCREEN_W, SCREEN_H);
  if (sub) {
    write_picture_file("dump.pcx", sub, pal, PictureFormat::Pcx);
    destroy_bitmap(sub);
  }
  return D_O_K;
}

// D_CLOSE ends the dialog loop; the other commands return D_O_K to keep it running.
int quitter() { return D_CLOSE; }
