// The four view panes of the modeller (three flat wire views and the 3D
// view), the refresh routines of the panel and the panes, the mouse-mode
// choice by popup or letter key, and the 3D pane's turn, pan and scale.
#include <cmath>
#include <cstdio>

#include <allegro.h>

#include "host/allegro_glue.h"
#include "modeller/mesh/mesh_globals.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/selection.h"
#include "modeller/ui/commands.h"
#include "modeller/ui/flat_mouse_modes.h"
#include "modeller/ui/game_view.h"
#include "modeller/ui/layout.h"
#include "modeller/ui/menus.h"
#include "modeller/ui/modeller_dialog.h"
#include "modeller/ui/parameter_dialogs.h"
#include "modeller/ui/view_panes.h"
#include "modeller/ui/view_refresh.h"

// Draws the live mesh into the panes and turns clicks and letter keys into mouse modes.
// incomeoncurrency takes the dialog's messages: a draw paints the pane's bitmap and copies it to
// the screen, while a click goes to click(), which opens a mode menu or runs the chosen mode until
// the button is released. The mesh ananow, its selection (unusual, num_selected) and the two modes
// are shared globals, so code that changes them must also call the refresh routines here, or the
// counters, panes and menu enables stay stale. While bigactualsales is set, the flat panes and
// counters are left alone.
int mouse_mode_flat = 0;
int mouse_mode_3d = 0;
int show_vertices = 1;
int highcontrast = -1;
int show3daxes = -1;
char numverticestxt[64] = "vertices:";
char numtouchtxt[64] = "triangles:";
char numseltxt[64] = "selected:";
char mousetxt[256] = "";

namespace {

constexpr int kEdgeColour = 255;
constexpr int kVertexColour = 1;
constexpr int kSelectedColour = 2;
constexpr int kMarkColour = 4;
// Coordinates beyond this are drawn at it: far outside any pane, and safe
// for the line and circle drawers.
constexpr float kPixelLimit = 16384.0f;

bool can_draw() { return host::gl_has_screen() && ananow; }

// Gives null for a view outside 1 to 3, or when that bitmap is not set; redraw_constructions skips
// such a pane.
BITMAP* pane_bitmap(int view) {
  return view == 1 ? xybmp : view == 2 ? zybmp : view == 3 ? xzbmp : nullptr;
}

// A flat pane's picture in its bitmap: cleared, the pane's mark (index 0 of
// it transparent) near the origin, and the wire view over it, so that the
// mark never hides a pixel of the mesh.
void draw_pane_picture(const DIALOG& d, BITMAP* b, int view) {
  clear_to_color(b, 0);
  if (d.dp2) {
    // The mark is placed from VIEWS_WIDTH but the mesh from the bitmap's own width, so both must
    // have the same half to line up. With a width of 300, c is 150 and the sprite's corner lands
    // at (143, 139), or (143, 141) in view 3.
    const int c = pane_centre(VIEWS_WIDTH);
    draw_sprite(b, static_cast<BITMAP*>(d.dp2), c - 7, c - (view == 3 ? 9 : 11));
  }
  draw_flat_wire_view(ananow, b, view);
}

// Neither axis is flipped, so a larger v is drawn lower in the pane.
void vertex_pixel(const MeshVertex& p, int view, int c, int* px, int* py) {
  float h, v;
  view_coordinates(view, p.x, p.y, p.z, &h, &v);
  *px = pane_pixel(h, c);
  *py = pane_pixel(v, c);
}

// The full-screen output of the 3D view (with its effects), or the pane's
// V x V corner.
void output_3d_pane() {
  if (!virtualworlds || !host::gl_has_screen()) return;
  if (bigactualsales) {
    FABULOUSGAMEDESIGN(virtualworlds);
  } else {
    blit(virtualworlds, screen, 0, 0, VIEWS_WIDTH + 2, VIEWS_WIDTH + 2, VIEWS_WIDTH, VIEWS_HEIGHT);
  }
}

// The 3D view's picture of the live mesh.
void draw_3d_picture() {
  if (!virtualworlds) return;
  // Cleared before the mesh test, so that without a mesh the pane shows an empty picture and not
  // the last one.
  clear_to_color(virtualworlds, 0);
  if (!ananow) return;
  updategamesituation(ananow);
  sensualgameview(ananow, virtualworlds);
}

void run_3d_mode(int mode) {
  int mx, my;
  host::gl_mickeys(&mx, &my);
  while (host::gl_mouse_b() & 1) {
    host::gl_mickeys(&mx, &my);
    bool render = false;
    apply_3d_mode(ananow, mode, mx, my, VIEWS_HEIGHT, &render);
    if (render) refresh_views(Refresh::pane_3d);
    rest(1);
  }
}

void click(DIALOG* d) {
  int mx, my;
  host::gl_mickeys(&mx, &my);
  const int sx0 = host::gl_mouse_x(), sy0 = host::gl_mouse_y();
  const int view = d->d1;
  const bool right = (host::gl_mouse_b() & 2) != 0;
  if (view >= 1 && view <= 3) {
    if (bigactualsales) return;
    if (right) {
      const int k = do_menu(mousemodeflat_menu, sx0, sy0);
      // do_menu gives -1 when the menu is closed without a choice; the mode then stays as it was.
      if (k >= 0) set_mouse_mode_flat(k);
      return;
    }
    const int c = pane_centre(VIEWS_WIDTH);
    int a0, b0;
    pane_point(sx0, sy0, d->x, d->y, c, &a0, &b0);
    // Any press without the right button gets here, so the middle button starts a flat mode too,
    // while the 3D view asks for the left one.
    run_flat_mouse_mode(mouse_mode_flat, view, FlatPane{d->x, d->y, d->w, d->h, c, d->dp}, a0, b0);
    // Allegro sends MSG_CLICK on every pass while a button is held; one
    // press is one click.
    while (host::gl_mouse_b() & 5) rest(1);
    return;
  }
  if (view == 4) {
    if (right) {
      const int k = do_menu(mousemode3d_menu, sx0, sy0);
      if (k >= 0) set_mouse_mode_3d(k);
      return;
    }
    if (host::gl_mouse_b() & 1) run_3d_mode(mouse_mode_3d);
  }
}

// A mode is the index of its menu entry, so the same number serves do_menu's result, the letter
// keys and the check mark. The walk ends at the entry whose text is null.
void set_checked(MENU* menu, int mode) {
  for (int i = 0; menu[i].text; ++i) {
    if (i == mode)
      menu[i].flags |= D_SELECTED;
    else
      menu[i].flags &= ~D_SELECTED;
  }
}

}  // namespace

void view_coordinates(int view, float x, float y, float z, float* h, float* v) {
  switch (view) {
    case 1:
      *h = x;
      *v = y;
      break;
    case 2:
      *h = z;
      *v = y;
      break;
    case 3:
      *h = x;
      *v = z;
      break;
    default:
      *h = 0;
      *v = 0;
      break;
  }
}

int pane_pixel(float value, int c) {
  if (!(value == value)) value = 0;  // NaN
  // Clamped before the cast, because converting a float outside int's range is undefined in C++.
  if (value > kPixelLimit) value = kPixelLimit;
  if (value < -kPixelLimit) value = -kPixelLimit;
  // Rounds toward zero on both sides of the centre: with c = 150, 2.7 gives 152 and -2.7 gives
  // 148.
  return static_cast<int>(std::trunc(value)) + c;
}

// Undoes pane_pixel for whole values: for a pane at (10, 20) with c = 150, the screen point (210,
// 100) gives (50, -70).
void pane_point(int sx, int sy, int x0, int y0, int c, int* a, int* b) {
  *a = sx - (x0 + c);
  *b = sy - (y0 + c);
}

// Each buffer must hold 64 characters, the limit given to snprintf.
void format_counters(int vertices, int triangles, int selected, char* points, char* shapes,
                     char* sel) {
  std::snprintf(points, 64, "POINTS:     %8d", vertices);
  std::snprintf(shapes, 64, "SHAPES:     %8d", triangles);
  std::snprintf(sel, 64, "selected:   %8d", selected);
}

// Paints in layers, with later ones covering earlier ones: edges, vertex circles with their marks,
// then the selection. Triangle indices are used unchecked, so they must be valid for their array.
void draw_flat_wire_view(const Mesh* mesh, BITMAP* bmp, int view) {
  if (!mesh || !bmp) return;
  const int c = pane_centre(bmp->w);
  for (int t = 0; t < mesh->num_triangles; ++t) {
    const MeshTriangle& tr = mesh->triangles[t];
    // A triangle may bring its own vertex array; only without one do its indices refer to the
    // mesh's vertices.
    const MeshVertex* va = tr.vertex_array ? tr.vertex_array : mesh->vertices;
    int ax, ay, bx, by, cx, cy;
    vertex_pixel(va[tr.ia], view, c, &ax, &ay);
    vertex_pixel(va[tr.ib], view, c, &bx, &by);
    vertex_pixel(va[tr.ic], view, c, &cx, &cy);
    line(bmp, ax, ay, bx, by, kEdgeColour);
    line(bmp, bx, by, cx, cy, kEdgeColour);
    line(bmp, cx, cy, ax, ay, kEdgeColour);
  }
  // Hiding the vertices hides the marks and the selection as well.
  if (show_vertices == 0) return;
  for (int i = 0; i < mesh->num_vertices; ++i) {
    int px, py;
    vertex_pixel(mesh->vertices[i], view, c, &px, &py);
    circle(bmp, px, py, 2, kVertexColour);
    if (mesh->vertices[i].flags & kVertexMarked)
      rectfill(bmp, px - 1, py - 1, px + 1, py + 1, kMarkColour);
  }
  // The selection holds indices into the live mesh, so they would mean nothing for another mesh.
  if (mesh != ananow || !unusual) return;
  for (int k = 0; k < num_selected; ++k) {
    const int i = unusual[k];
    if (i < 0 || i >= mesh->num_vertices) continue;
    int px, py;
    vertex_pixel(mesh->vertices[i], view, c, &px, &py);
    // The filled circle covers a mark drawn in the pass above, which is why the mark is drawn
    // again after it.
    circlefill(bmp, px, py, 2, kSelectedColour);
    if (mesh->vertices[i].flags & kVertexMarked)
      rectfill(bmp, px - 1, py - 1, px + 1, py + 1, kMarkColour);
  }
}

int incomeoncurrency(int msg, DIALOG* d, int) {
  const int view = d->d1;
  if (msg == MSG_DRAW) {
    if (view >= 1 && view <= 3) {
      BITMAP* b = static_cast<BITMAP*>(d->dp);
      if (bigactualsales || !b || !ananow) return D_O_K;
      draw_pane_picture(*d, b, view);
      blit(b, screen, 0, 0, d->x, d->y, d->w, d->h);
    } else if (view == 4) {
      draw_3d_picture();
      output_3d_pane();
    }
  } else if (msg == MSG_CLICK) {
    click(d);
  }
  return D_O_K;
}

void redraw_constructions() {
  if (bigactualsales || !can_draw()) return;
  for (int view = 1; view <= 3; ++view) {
    BITMAP* b = pane_bitmap(view);
    if (!b) continue;
    const DIALOG& d = modeller[view];
    draw_pane_picture(d, b, view);
    // This blit goes straight to the screen, so the pointer is taken off first; otherwise Allegro
    // would later restore old pixels from under it.
    show_mouse(nullptr);
    blit(b, screen, 0, 0, d.x, d.y, d.w, d.h);
    show_mouse(screen);
  }
}

void render_3d_pane() {
  if (!can_draw()) return;
  showalllondon();
}

void redraw_from_pane4() {
  if (!host::gl_has_screen()) return;
  // Starts after the three flat panes, which redraw_constructions handles, and stops at the item
  // with a null proc.
  for (int i = 4; modeller[i].proc; ++i) object_message(&modeller[i], MSG_DRAW, 0);
}

void update_numbers() {
  if (bigactualsales || !ananow) return;
  format_counters(ananow->num_vertices, ananow->num_triangles, num_selected, numverticestxt,
                  numtouchtxt, numseltxt);
  // The texts are already updated here, so they are right even when there is no screen to draw
  // them on.
  if (!host::gl_has_screen()) return;
  for (int i : {6, 7, 8}) object_message(&modeller[i], MSG_DRAW, 0);
}

// Changes no global state; showalltheitems applies the result. Entries named in neither list below
// stay -1, apart from 0 and 30, which depend on whether three selected vertices already form a
// triangle.
ItemEnables compute_item_enables(const Mesh* mesh, const int* selection, int selected) {
  ItemEnables e;
  for (int& x : e.entry) x = -1;
  const int nv = mesh ? mesh->num_vertices : 0;
  const int on_vertices = nv == 0 ? 0 : 1;
  for (int i : {2, 3, 4, 17, 19, 21, 22, 27}) e.entry[i] = on_vertices;
  e.transform_icon = on_vertices != 0;
  const int on_selection = selected == 0 ? 0 : 1;
  for (int i : {6, 8, 9, 11, 13, 15, 24, 25, 28, 31, 32}) e.entry[i] = on_selection;
  e.entry[0] = 0;
  e.entry[30] = 0;
  e.icon = 0;
  if (selected == 3 && mesh && selection) {
    e.entry[0] = 1;
    e.icon = 1;
    const int a = selection[0], b = selection[1], c = selection[2];
    for (int t = 0; t < mesh->num_triangles; ++t) {
      const MeshTriangle& tr = mesh->triangles[t];
      // The order of the corners does not matter: selection 2, 5, 9 matches a triangle 9, 2, 5.
      // The three must differ, or a selection 2, 2, 5 would match any triangle holding 2 and 5.
      const bool has = (tr.ia == a || tr.ib == a || tr.ic == a) &&
                       (tr.ia == b || tr.ib == b || tr.ic == b) &&
                       (tr.ia == c || tr.ib == c || tr.ic == c) && a != b && b != c && a != c;
      if (has) {
        e.entry[0] = 0;
        e.entry[30] = 1;
        e.icon = 2;
        break;
      }
    }
  }
  return e;
}

void showalltheitems() {
  // A missing selection array counts as nothing selected, whatever num_selected says.
  const ItemEnables e = compute_item_enables(ananow, unusual, unusual ? num_selected : 0);
  for (int i = 0; i < 34; ++i) {
    if (e.entry[i] == 1) edit_menu[i].flags &= ~D_DISABLED;
    if (e.entry[i] == 0) edit_menu[i].flags |= D_DISABLED;
  }
  if (e.transform_icon)
    modeller[13].flags &= ~D_DISABLED;
  else
    modeller[13].flags |= D_DISABLED;
  BITMAP* icons[3] = {notribmp, threenotribmp, threetribmp};
  modeller[10].dp = icons[e.icon];
  if (host::gl_has_screen() && modeller[10].dp) object_message(&modeller[10], MSG_DRAW, 0);
}

void set_mouse_mode_flat(int mode) {
  mouse_mode_flat = mode;
  set_checked(mousemodeflat_menu, mode);
  if (mode == flat_mode::kPush) do_around_mouse_dialog();
}

void set_mouse_mode_3d(int mode) {
  mouse_mode_3d = mode;
  set_checked(mousemode3d_menu, mode);
}

int letter_key_mode(int scancode, bool alt, bool ctrl) {
  // A letter key: its scan code, the mode it chooses and the mode it chooses
  // with Alt.
  struct LetterKey {
    int scancode;
    int mode;
    int alt_mode;
  };
  using namespace flat_mode;
  static constexpr LetterKey kLetterKeys[] = {
      {KEY_B, kPullSelectedByEdges, kPullAllByEdges},
      {KEY_C, kCreateVertex, kCreateVertex},
      {KEY_D, kDeleteVertex, kDeleteVertex},
      {KEY_G, kSelectInRectangle, kUnselectInRectangle},
      {KEY_H, kPush, kPush},
      {KEY_I, kInsertVertex, kInsertVertex},
      {KEY_L, kScaleSelected, kScaleAll},
      {KEY_M, kMoveSelected, kMoveAll},
      {KEY_P, kPullSelected, kPullAll},
      {KEY_R, kRotateSelected, kRotateAll},
      {KEY_S, kSelectVertex, kSelectVertex},
      {KEY_T, kSelectComponent, kUnselectComponent},
      {KEY_U, kUnselectVertex, kUnselectVertex},
      {KEY_V, kMouseMove, kMouseMove},
  };
  if (scancode == KEY_I && ctrl) return -1;  // Ctrl-I inverts the selection
  for (const LetterKey& k : kLetterKeys)
    if (k.scancode == scancode) return alt ? k.alt_mode : k.mode;
  return 0;
}

int vipassana_keyb_proc(int msg, DIALOG*, int c) {
  if (msg != MSG_XCHAR) return D_O_K;
  const int shifts = host::gl_key_shifts();
  // Allegro packs the scan code above the low byte, which holds the character. Ctrl-I arrives as
  // character 9, so that value counts as Ctrl even when the shift state does not show it.
  const int mode = letter_key_mode(c >> 8, (shifts & KB_ALT_FLAG) != 0,
                                   (shifts & KB_CTRL_FLAG) != 0 || (c & 0xFF) == 9);
  if (mode == 0) return D_O_K;
  if (mode < 0)
    do_invert_selection();
  else
    set_mouse_mode_flat(mode);
  // Tells Allegro that the key has been dealt with.
  return D_USED_CHAR;
}

void apply_3d_mode(Mesh* mesh, int mode, int mx, int my, int views_height, bool* render) {
  *render = false;
  if (!mesh) return;
  switch (mode) {
    case 0:
      mesh->rx -= my;
      mesh->ry += mx;
      *render = true;
      break;
    case 2:
      mesh->rx -= my;
      mesh->rz += mx;
      *render = true;
      break;
    case 4:
      mesh->x += mx;
      // Once z is 10 or less, only a downward mouse movement, which raises z, still changes it.
      if (mesh->z > 10.0f || my > 0) mesh->z += my;
      *render = true;
      break;
    case 6:
      mesh->x += mx;
      mesh->y += my;
      *render = true;
      break;
    case 8:
      // Without vertical movement there is nothing to redraw, and a height of 0 would divide by
      // zero.
      if (my != 0 && views_height != 0) {
        // Scaling by a power of two keeps the sign of the scale and lets equal opposite drags
        // cancel. With a height of 200, my = 200 turns a scale of 3 into 1.5, and my = -200 brings
        // it back to 3.
        mesh->scale =
            static_cast<float>(mesh->scale * std::pow(2.0, -static_cast<double>(my) /
                                                               static_cast<double>(views_height)));
        *render = true;
      }
      break;
    default:
      break;
  }
}
