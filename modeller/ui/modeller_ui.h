// The modeller's front end: its set-up, the `modeller` dialog with its four
// view panes and panel, the menus, the shortcut items and the parameter
// dialogs. Names follow the modeller's own (see each file for its part).
#pragma once

#include <allegro.h>

struct Mesh;

// ---- Layout and set-up (modeller_startup.cpp, ini_layout.cpp) ----
extern int SCREENWIDE, SCREENHIGH;
extern int VIEWS_WIDTH, VIEWS_HEIGHT;
extern int bigactualsales;
extern int firstwuzzbuf;
extern BITMAP* wuzzbuf;
extern BITMAP* virtualworlds;
extern BITMAP* xybmp;
extern BITMAP* zybmp;
extern BITMAP* xzbmp;
extern DATAFILE* allegrodata;
extern BITMAP* notribmp;
extern BITMAP* threenotribmp;
extern BITMAP* threetribmp;
extern BITMAP* waitmouse;
extern BITMAP* wm[4];
extern RGB_MAP rgb_table;
extern COLOR_MAP light_table;
extern DIALOG_PLAYER* editor_player;

// The first line of "triangle.ini": W at its start, H after the first 'x'
// (leading blanks and a sign allowed, each number ends at its first
// non-digit). False when the line has no 'x' or either number lies outside
// 64..4096; *w and *h are then the defaults.
bool parse_ini_line(const char* line, int* w, int* h);
// Reads "triangle.ini" (or the name given) and applies its layout: 1 when the
// file was read, 0 when it could not be opened (the defaults are applied).
int read_ini_file(const char* name);
// Writes "%dx%d" of SCREENWIDE, SCREENHIGH; 1 on success.
int write_ini_file(const char* name);
// Sets SCREENWIDE/SCREENHIGH, the pane size and every item's place.
void set_dialog_view_sizes(int w, int h);

// True while the set-up made by fgraph exists and graphics mode is on with
// it (the mesh, the selection array, the bitmaps and the datafile).
bool modeller_ready();
// The first-time set-up of fgraph. False when graphics mode could not be had
// (its message is printed) and nothing else was done.
bool modeller_setup();
// Makes sure the set-up exists before a modeller entry; false when it could
// not be made.
bool ensure_modeller();
// The second set-up path of the "@" word: graphics mode by the graph word's
// mode switch (without its screen copy), then the set-up without a mode
// change of its own, colour tables or `init`, one dialog pass, the screen
// cleared and the blue palette. False when the mode could not be set (its
// message is printed; nothing else changes).
bool anainit1();
// The modeller's hooks of the mesh core: alert, text mode and refreshes.
void install_modeller_hooks();
// Sets the projection viewport of the 3D view for the current screen mode.
void set_modeller_viewport();
// The viewport as set: (0, 0, W, H) full screen, else (0, 0, V, V).
extern int modeller_viewport[4];

// ---- The dialog (modeller_dialog.cpp) ----
inline constexpr int kModellerItems = 45;
extern DIALOG modeller[kModellerItems + 1];
int layoutscreen_proc(int msg, DIALOG* d, int c);
void APPROVEtriang();
void single_dialog_pass();
// Opens the dialog full screen and leaves its player open after one update
// (a player already open is shut down first); freefeatures shuts it down
// (nothing when none is open).
void enablefeatures();
void freefeatures();
bool features_open();
int dump_screen();
int quitter();
// Passes keys waiting on stdin to the dialog engine, each with a scan code.
// Ends the run (as every key read does) when stdin has ended.
void pump_stdin_keys();
// Runs a popup dialog centred on the screen with the focus on an item; the
// index of the item that closed it, or -1 (Esc).
int run_popup_dialog(DIALOG* d, int focus);
// The Allegro key code (scan code << 8 | character) of a byte from stdin.
int key_code_of_byte(int c);
// The scan code of the PC for an extended key (0 then the scan code).
int key_code_of_pc_scan(int scan);
// The stand-in of a command that is not built yet: it says so, changes
// nothing and keeps the dialog running.
int not_built_yet(const char* name);

// ---- View panes (view_panes.cpp) ----
extern int mouse_mode_flat;
extern int mouse_mode_3d;
extern int show_vertices;
extern int highcontrast;
extern int show3daxes;
extern char numverticestxt[64];
extern char numtouchtxt[64];
extern char numseltxt[64];
extern char mousetxt[256];

int incomeoncurrency(int msg, DIALOG* d, int c);
void draw_flat_wire_view(const Mesh* mesh, BITMAP* bmp, int view);
void redraw_constructions();
void update_numbers();
void showalltheitems();
void set_mouse_mode_flat(int mode);
void set_mouse_mode_3d(int mode);
int vipassana_keyb_proc(int msg, DIALOG* d, int c);
// The 3D pane's picture and output: the 3D view's renderer when it is built.
void render_3d_pane();
// Draw message to the modeller's items from pane 4 to the end.
void redraw_from_pane4();

// Pure helpers, also for tests.
// The pane centre c = V / 2.
inline int pane_centre(int v) { return v / 2; }
// The view coordinates (h, v) of a vertex in view 1 (x, y), 2 (z, y), 3 (x, z).
void view_coordinates(int view, float x, float y, float z, float* h, float* v);
// trunc(value) + c, the value clamped first so that any float gives a pixel.
int pane_pixel(float value, int c);
// Pane coordinates of a screen point over a pane at (x0, y0).
void pane_point(int sx, int sy, int x0, int y0, int c, int* a, int* b);
// The three counter lines.
void format_counters(int vertices, int triangles, int selected, char* points, char* shapes,
                     char* sel);
// What showalltheitems decides: per edit_menu entry 1 enabled, 0 disabled,
// -1 untouched; the icon (0 notribmp, 1 threenotribmp, 2 threetribmp); the
// transform icon button enabled.
struct ItemEnables {
  int entry[34];
  int icon;
  bool transform_icon;
};
ItemEnables compute_item_enables(const Mesh* mesh, const int* selection, int selected);
// The flat mode of a letter key (scan code) with Alt or not; 0 for none; -1
// for Ctrl-I (invert the selection).
int letter_key_mode(int scancode, bool alt, bool ctrl);
// One pass of the 3D mouse mode on the pose (mickeys mx, my).
void apply_3d_mode(Mesh* mesh, int mode, int mx, int my, int views_height, bool* render);

// ---- Menus (menus.cpp) ----
extern MENU top_menu[];
extern MENU file_menu[];
extern MENU edit_menu[];
extern MENU options_menu[];
extern MENU transform_menu[];
extern MENU reflect_menu[];
extern MENU mousemodeflat_menu[];
extern MENU mousemode3d_menu[];
extern MENU shading_palette_menu[];
extern MENU vipassana_child_menu[];
int do_transform_menu();
int transform_icon_proc(int msg, DIALOG* d, int c);
int redraw_all_button_proc(int msg, DIALOG* d, int c);
int orientedlighting();
// The count of entries of a menu (to its end marker).
int menu_length(const MENU* m);

// ---- Commands (shortcut_items.cpp) ----
// The command procedures of the shortcut items and menu entries; those not
// built yet print their name and return D_O_K.
int do_make_triangle();
int do_delete_triangle();
int do_delete_selected_triangles();
int do_dup_selected();
int do_reflect_selected();
int do_reduce_one();
int do_meld_selected_cmd();
int do_extrude_selected();
int do_divide();
int do_smoothsubdivide();
int do_delete_selected();
int do_snap();
int do_cleanup_loose_vertices();
int do_meld_coincident_cmd();
int do_make_copy_of_selected();
int do_paste_copy();
int do_detach_selected();
// The file commands (file_commands.cpp).
int load_tri();
int save_tri();
int save_selected_tri();
int save_triangles_as();
int do_get_undo_cmd();
int do_around_point();
int do_perturb();
int do_wave();
int do_ripples();
int do_twist();
int do_bend();
int poly_button_proc(int msg, DIALOG* d, int c);

// ---- Parameter dialogs (operation_dialogs.cpp) ----
int do_snap_dialog();
int do_perturb_dialog();
int do_reduce_dialog();
int do_wave_dialog();
int do_ripple_dialog();
int do_twist_dialog();
int do_bend_dialog();
int do_around_point_dialog();
int do_around_mouse_dialog();
int do_smoothing_dialog();
int do_meld_coincident_dialog();
int do_divide_dialog();
int do_pull_dialog();
int esc_pressed();
