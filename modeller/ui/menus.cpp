// The modeller's menus: the menu bar with its three menus, the popups of the
// transform commands, of the reflect axis and of the mouse modes, and the
// small commands behind them (the option toggles, the lighting key, the
// transform icon and the redraw button).
#include <allegro.h>

#include "host/allegro_glue.h"
#include "modeller/mesh/orientation.h"
#include "modeller/mesh/selection.h"
#include "modeller/mesh/tri_files.h"
#include "modeller/ui/commands.h"
#include "modeller/ui/layout.h"
#include "modeller/ui/menus.h"
#include "modeller/ui/modeller_dialog.h"
#include "modeller/ui/parameter_dialogs.h"
#include "modeller/ui/view_panes.h"
#include "modeller/ui/view_refresh.h"
#include "platform/palettes.h"

namespace {

// Allegro's MENU takes a non-const text; the texts are never written.
char* T(const char* s) { return const_cast<char*>(s); }

// The check mark in options_menu[0] is itself the state of this option: the toggle flips
// D_SELECTED and copies it to no other variable. The index is a position in the table, so an entry
// inserted above it would make this flip the wrong line.
int do_scaleuniformitemtoggle() {
  options_menu[0].flags ^= D_SELECTED;
  return D_O_K;
}

// Works like the uniform scaling toggle, on entry 1, which starts unchecked.
int do_rotateaboutitemtoggle() {
  options_menu[1].flags ^= D_SELECTED;
  return D_O_K;
}

int do_showflatvertices_toggle() {
  options_menu[2].flags ^= D_SELECTED;
  show_vertices = (options_menu[2].flags & D_SELECTED) ? 1 : 0;
  refresh_views(Refresh::flat_views);
  return D_O_K;
}

int do_show3daxes_toggle() {
  options_menu[3].flags ^= D_SELECTED;
  show3daxes = (options_menu[3].flags & D_SELECTED) ? -1 : 0;
  refresh_views(Refresh::pane_3d);
  return D_O_K;
}

int shading(int bottom, int top) {
  ShadingPaletteBottom = bottom;
  ShadingPaletteTop = top;
  refresh_views(Refresh::from_3d_pane);
  return D_O_K;
}
int do_red_shading() { return shading(RedScaleBottom, RedScaleTop); }
int do_green_shading() { return shading(GreenScaleBottom, GreenScaleTop); }
int do_grey_shading() { return shading(RegalScaleBottom, RegalScaleTop); }

// Drops whatever the parameter dialog gives back and returns D_O_K, so the modeller's dialog
// carries on whether or not the parameters were changed.
int pull_dialog_entry() {
  do_pull_dialog();
  return D_O_K;
}

// Hands on the result of quitter() instead of a fixed D_O_K: Allegro passes a menu procedure's
// return value to the dialog manager, so this is how the entry can end the dialog.
int quit_entry() { return quitter(); }

}  // namespace

// In all these tables an entry with empty text is a separator, while a null text ends the menu;
// the closing row must stay. "&" marks the letter that picks the entry while the menu is open.
MENU file_menu[] = {
    {T("&New (ERASE)"), business_is_rejuvenation, nullptr, 0, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("&Open"), load_tri, nullptr, 0, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("&Save"), save_tri, nullptr, 0, nullptr},
    {T("Save se&Lected"), save_selected_tri, nullptr, 0, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("Save &As"), save_triangles_as, nullptr, 0, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("&Get back, maybe"), do_get_undo, nullptr, 0, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("&Quit"), quit_entry, nullptr, 0, nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr},
};

// Every command except "delete all" starts with D_DISABLED, so Allegro greys it and will not run
// it until the flag is cleared. The part of a text after the tab is only shown at the right; it
// does not bind the key. "delete all" runs the same procedure as New in the file menu.
MENU edit_menu[] = {
    {T("make &Triangle\tCtrl-t"), do_make_triangle, nullptr, D_DISABLED, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("&Select all\tCtrl-s"), do_select_all, nullptr, D_DISABLED, nullptr},
    {T("&Unselect all\tCtrl-u"), do_unselect_all, nullptr, D_DISABLED, nullptr},
    {T("&Invert selection\tCtrl-i"), do_invert_selection, nullptr, D_DISABLED, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("Copy selected\tCtrl-c"), do_make_copy_of_selected, nullptr, D_DISABLED, nullptr},
    {T("paste copy\tCtrl-v"), do_paste_copy, nullptr, D_DISABLED, nullptr},
    {T("du&P selected\tCtrl-p"), do_dup_selected, nullptr, D_DISABLED, nullptr},
    {T("detach selected\tCtrl-b"), do_detach_selected, nullptr, D_DISABLED, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("&Reflect selected\tCtrl-r"), do_reflect_selected, nullptr, D_DISABLED, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("&Meld selected\tCtrl-m"), do_meld_selected_cmd, nullptr, D_DISABLED, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("E&XTRUDE SELECTION\tCtrl-x"), do_extrude_selected, nullptr, D_DISABLED, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("Smooth/Re&duce/Reform\tCtrl-d"), do_transform_menu, nullptr, D_DISABLED, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("snap to grid\tCtrl-y"), do_snap, nullptr, D_DISABLED, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("remove 'loose' vertices\tCtrl-l"), do_cleanup_loose_vertices, nullptr, D_DISABLED, nullptr},
    {T("meld coincident vertices\tCtrl-w"), do_meld_coincident_cmd, nullptr, D_DISABLED, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("m&Ark selected\tCtrl-a"), do_mark_selected, nullptr, D_DISABLED, nullptr},
    {T("unmar&K selected\tCtrl-k"), do_unmark_selected, nullptr, D_DISABLED, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("try Orient\to"), do_try_orient, nullptr, D_DISABLED, nullptr},
    {T("&Evert selected\tCtrl-e"), do_reverse_selected, nullptr, D_DISABLED, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("delete trian&Gle\tCtrl-g"), do_delete_triangle, nullptr, D_DISABLED, nullptr},
    {T("delete selected triangles\tCtrl-j"), do_delete_selected_triangles, nullptr, D_DISABLED,
     nullptr},
    {T("&Delete selection\tDel"), do_delete_selected, nullptr, D_DISABLED, nullptr},
    {T("delete all"), business_is_rejuvenation, nullptr, 0, nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr},
};

// The toggles address entries 0 to 3 by position, so new entries belong after them. The initial
// D_SELECTED flags are the starting state of the options: all but the rotation one are on.
MENU options_menu[] = {
    {T("  &Uniform scaling"), do_scaleuniformitemtoggle, nullptr, D_SELECTED, nullptr},
    {T("  &Rotations about view center"), do_rotateaboutitemtoggle, nullptr, 0, nullptr},
    {T("  show &Vertices"), do_showflatvertices_toggle, nullptr, D_SELECTED, nullptr},
    {T("  show 3d &Axes"), do_show3daxes_toggle, nullptr, D_SELECTED, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("&Pull parameters"), pull_dialog_entry, nullptr, 0, nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr},
};

// These entries have a child menu and no procedure of their own; picking one opens the child.
MENU top_menu[] = {
    {T("&Mesh"), nullptr, file_menu, 0, nullptr},
    {T("&Edit"), nullptr, edit_menu, 0, nullptr},
    {T("&Options"), nullptr, options_menu, 0, nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr},
};

// Opened as a popup by the edit menu entry and by the transform icon. No entry is disabled here,
// so all commands can be picked whenever the popup opens.
MENU transform_menu[] = {
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("divide (flat)\tCtrl-f"), do_divide, nullptr, 0, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("smoot&H subdivision\tCtrl-h"), do_smoothsubdivide, nullptr, 0, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("&Repulsive point"), do_around_point, nullptr, 0, nullptr},
    {T("rou&Ghen"), do_perturb, nullptr, 0, nullptr},
    {T("&Wave"), do_wave, nullptr, 0, nullptr},
    {T("ri&Pples"), do_ripples, nullptr, 0, nullptr},
    {T("&Twist"), do_twist, nullptr, 0, nullptr},
    {T("&Bend"), do_bend, nullptr, 0, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr},
};

// The entries have no procedures, so a choice is known only by the index do_menu returns: 0 for X,
// 1 for Y, 2 for Z, and -1 when cancelled. Reordering the rows changes what each index means.
MENU reflect_menu[] = {
    {T("Reflect &X"), nullptr, nullptr, 0, nullptr},
    {T("Reflect &Y"), nullptr, nullptr, 0, nullptr},
    {T("Reflect &Z"), nullptr, nullptr, 0, nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr},
};

// Separators and modes alternate, starting with a separator, so the modes sit at the odd indices:
// mode n, counted from 0, is entry 2n + 1. "Move selected" is mode 8 and so entry 17. With null
// procedures, only this position identifies a mode.
MENU mousemodeflat_menu[] = {
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("Create vertex \tc"), nullptr, nullptr, 0, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("Select vertex \ts"), nullptr, nullptr, 0, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("Unselect vertex \tu"), nullptr, nullptr, 0, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("select in rectanGle \tg"), nullptr, nullptr, 0, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("unselect in rectanGle \tAlt-g"), nullptr, nullptr, 0, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("selecT connecTed componenT \tt"), nullptr, nullptr, 0, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("unselecT connecTed componenT \tAlt-t"), nullptr, nullptr, 0, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("mousemoVe \tv"), nullptr, nullptr, 0, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("Move selected \tm"), nullptr, nullptr, 0, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("Move all \tAlt-m"), nullptr, nullptr, 0, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("Pull selected \tp"), nullptr, nullptr, 0, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("Pull all \tAlt-p"), nullptr, nullptr, 0, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("pull By edges (selected)\tb"), nullptr, nullptr, 0, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("pull By edges (all)\tAlt-b"), nullptr, nullptr, 0, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("repulsive mouse (pusH)\th"), nullptr, nullptr, 0, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("Rotate selected \tr"), nullptr, nullptr, 0, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("Rotate all \tAlt-r"), nullptr, nullptr, 0, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("scaLe selected \tl"), nullptr, nullptr, 0, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("scaLe all \tAlt-l"), nullptr, nullptr, 0, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("Insert vertex \ti"), nullptr, nullptr, 0, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("Delete vertex \td"), nullptr, nullptr, 0, nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr},
};

// Here the first row is a mode, so the modes sit at the even indices 0 to 8, unlike the flat menu.
// "Rotate (1)" carries the initial check mark.
MENU mousemode3d_menu[] = {
    {T("Rotate (1)"), nullptr, nullptr, D_SELECTED, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("Rotate (2)"), nullptr, nullptr, 0, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("Pan left/right in/out"), nullptr, nullptr, 0, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("Pan left/right up/down"), nullptr, nullptr, 0, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("Scale"), nullptr, nullptr, 0, nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr},
};

// No entry is ever checked by its procedure, so the menu does not show which range is in use.
MENU shading_palette_menu[] = {
    {T("&Red"), do_red_shading, nullptr, 0, nullptr},
    {T("&gree&N"), do_green_shading, nullptr, 0, nullptr},
    {T("&Regal"), do_grey_shading, nullptr, 0, nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr},
};

// Another table without procedures; the separator takes index 2, which makes Exit entry 3.
MENU vipassana_child_menu[] = {
    {T("&Open\tCtrl-O"), nullptr, nullptr, 0, nullptr},
    {T("&Save\tCtrl-S"), nullptr, nullptr, 0, nullptr},
    {T(""), nullptr, nullptr, 0, nullptr},
    {T("E&xit"), nullptr, nullptr, 0, nullptr},
    {nullptr, nullptr, nullptr, 0, nullptr},
};

// Counts the entries before the null text. Separators count too, since their text is empty but not
// null: mousemode3d_menu gives 9, five modes and four separators. A table without the closing row
// would be read past its end.
int menu_length(const MENU* m) {
  int n = 0;
  while (m[n].text) ++n;
  return n;
}

// The popup opens at the pointer. do_menu waits for a choice and runs the chosen procedure itself,
// so its returned index is not needed.
int do_transform_menu() {
  do_menu(transform_menu, host::gl_mouse_x(), host::gl_mouse_y());
  return D_O_K;
}

int transform_icon_proc(int msg, DIALOG* d, int c) {
  const int ret = d_icon_proc(msg, d, c);
  if (ret != D_CLOSE) return ret;
  do_menu(transform_menu, host::gl_mouse_x(), host::gl_mouse_y());
  refresh_views(Refresh::from_3d_pane);
  return D_O_K;
}

// Turns the button's D_CLOSE into D_REDRAW, so the dialog manager draws every item again instead
// of closing; other results pass through unchanged.
int redraw_all_button_proc(int msg, DIALOG* d, int c) {
  const int ret = d_button_proc(msg, d, c);
  return ret == D_CLOSE ? D_REDRAW : ret;
}

int orientedlighting() {
  highcontrast = highcontrast ? 0 : -1;
  refresh_views(Refresh::from_3d_pane);
  return D_O_K;
}
