// The view panes: the three flat wire views, the 3D view pane, the counters,
// the mouse modes and the enables of the edit menu (view_panes.cpp).
#pragma once

#include <allegro.h>

struct Mesh;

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
// The letter-key item: a letter chooses its flat mouse mode, Ctrl-I inverts
// the selection (letter_key_mode).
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
