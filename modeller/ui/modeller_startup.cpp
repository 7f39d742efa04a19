// The modeller's set-up: graphics mode, the datafile "volk.dat", the
// palettes and colour tables, the bitmaps of the panes and of the 3D view,
// the live mesh and the selection array, and the hooks through which the
// mesh workers reach this front end.
#include <csignal>
#include <cstdio>
#include <string>

#include <allegro.h>

#include "core/console.h"
#include "core/screen_modes.h"
#include "host/allegro_glue.h"
#include "host/conio.h"
#include "host/dos_paths.h"
#include "modeller/mesh/fatal_stops.h"
#include "modeller/mesh/mesh_globals.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/modeller_hooks.h"
#include "modeller/mesh/mouse_pointers.h"
#include "modeller/ui/flat_mouse_modes.h"
#include "modeller/ui/game_view.h"
#include "modeller/ui/layout.h"
#include "modeller/ui/menus.h"
#include "modeller/ui/modeller_dialog.h"
#include "modeller/ui/modeller_ui.h"
#include "modeller/ui/view_panes.h"
#include "platform/console_words.h"
#include "platform/dialog_player.h"
#include "platform/disk_view.h"
#include "platform/graphics_setup.h"
#include "platform/palettes.h"

extern sigset_t prevmask;

int bigactualsales = -1;
int firstwuzzbuf = -1;
BITMAP* virtualworlds = nullptr;
BITMAP* xybmp = nullptr;
BITMAP* zybmp = nullptr;
BITMAP* xzbmp = nullptr;
DATAFILE* allegrodata = nullptr;
BITMAP* notribmp = nullptr;
BITMAP* threenotribmp = nullptr;
BITMAP* threetribmp = nullptr;
BITMAP* waitmouse = nullptr;
BITMAP* wm[4] = {nullptr, nullptr, nullptr, nullptr};
RGB_MAP rgb_table;
COLOR_MAP light_table;
DIALOG_PLAYER* editor_player = nullptr;
int modeller_viewport[4] = {0, 0, 0, 0};

namespace {

constexpr const char* kDatafileName = "volk.dat";
constexpr const char* kMoreRam = "YOUR PC MUST HAVE MORE FREE RAM!!!";
constexpr int kDatafileObjects = 14;

// The screen bitmap that the last set-up left; a different one (or none)
// means graphics mode was left or set anew since, and the set-up must run
// again before the modeller draws.
BITMAP* g_setup_screen = nullptr;

// The progress callback of the colour-table builders: nothing to show.
void callback(int) {}

// The datafile holds the objects the modeller reads, of their types.
bool datafile_usable(const DATAFILE* d) {
  if (!d) return false;
  int n = 0;
  while (n <= kDatafileObjects && d[n].type != DAT_END) ++n;
  if (n < kDatafileObjects) return false;
  for (int i : {2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13})
    if (d[i].type != DAT_BITMAP || !d[i].dat) return false;
  return d[3].type == DAT_PALETTE && d[3].dat;
}

BITMAP* object_bitmap(int i) { return static_cast<BITMAP*>(allegrodata[i].dat); }

void load_modeller_datafile() {
  if (allegrodata) unload_datafile(allegrodata);
  const std::string path = host::map_dos_path(kDatafileName);
  allegrodata = load_datafile(path.c_str());
  if (!datafile_usable(allegrodata)) {
    if (allegrodata) unload_datafile(allegrodata);
    allegrodata = nullptr;
    reqfree(kDatafileName, nullptr);
  }
  set_live_palette(static_cast<RGB*>(allegrodata[3].dat));
  notribmp = object_bitmap(2);
  threenotribmp = object_bitmap(4);
  threetribmp = object_bitmap(5);
  waitmouse = object_bitmap(6);
  for (int i = 0; i < 4; ++i) wm[i] = object_bitmap(7 + i);
  modeller[10].dp = notribmp;
  modeller[13].dp = threenotribmp;
  modeller[13].w = threenotribmp->w;
  modeller[13].h = threenotribmp->h;
  modeller[1].dp2 = object_bitmap(11);
  modeller[2].dp2 = object_bitmap(13);
  modeller[3].dp2 = object_bitmap(12);
}

// `missing` is the fatal stop's text when a bitmap cannot be made.
void make_pane_bitmaps(const char* missing) {
  if (!wuzzbuf) wuzzbuf = create_bitmap(SCREENWIDE, SCREENHIGH);
  if (!virtualworlds) virtualworlds = create_bitmap(SCREENWIDE, SCREENHIGH);
  firstwuzzbuf = -1;
  // New pane bitmaps at every set-up (the layout may have changed).
  for (BITMAP** b : {&xybmp, &zybmp, &xzbmp}) {
    if (*b) destroy_bitmap(*b);
    *b = create_bitmap(VIEWS_WIDTH, VIEWS_HEIGHT);
  }
  if (!virtualworlds || !xybmp || !zybmp || !xzbmp) reqfree(missing, nullptr);
  modeller[1].dp = xybmp;
  modeller[2].dp = zybmp;
  modeller[3].dp = xzbmp;
  modeller[4].dp = virtualworlds;
}

void reset_mouse_modes() {
  mouse_mode_flat = flat_mode::kCreateVertex;
  for (int i = 0; mousemodeflat_menu[i].text; ++i)
    mousemodeflat_menu[i].flags = i == 1 ? D_SELECTED : 0;
  mouse_mode_3d = 0;
  for (int i = 0; mousemode3d_menu[i].text; ++i)
    mousemode3d_menu[i].flags = i == 0 ? D_SELECTED : 0;
}

void make_mesh_and_selection() {
  if (!ananow) {
    ananow =
        new_mesh(mesh_vtx_alloc_size, mesh_showgame_alloc_size, mesh_edge_alloc_size, Initial_v[0],
                 Initial_v[1], Initial_v[2], Initial_r[0], Initial_r[1], Initial_r[2], Initial_dz,
                 Initial_dr[0], Initial_dr[1], Initial_dr[2], Initial_scale);
    if (!ananow) reqfree(kMoreRam, nullptr);
    // A new mesh has nothing selected (the old selection named the old one).
    num_selected = 0;
  }
  if (!allocate_selection_array()) reqfree(kMoreRam, nullptr);
}

// Text format and the default palette of setpal3.
void text_format_and_palette() {
  set_uformat(U_ASCII);
  RIDEREVURsetpal3();
}

void make_colour_tables() {
  PALETTE pal;
  get_live_palette(pal);
  // The tables are built from the palette as the hardware shows it.
  for (int i = 0; i < PAL_SIZE; ++i) {
    pal[i].r &= 63;
    pal[i].g &= 63;
    pal[i].b &= 63;
  }
  create_rgb_table(&rgb_table, pal, callback);
  rgb_map = &rgb_table;
  create_light_table(&light_table, pal, 0, 0, 0, callback);
  color_map = &light_table;
}

// The alert box in graphics mode (it takes the window's keys and stdin's);
// its lines on the console otherwise.
bool print_alert_lines(const char* s1, const char* s2, const char* s3) {
  if (landscape_on && host::gl_has_screen()) return false;
  for (const char* s : {s1, s2, s3})
    if (s) dos_puts(s);
  host::con_flush();
  return true;
}

// The test-only ready line of an alert names its first line.
std::string alert_ready_line(const char* s1) { return std::string("ALERT: ") + (s1 ? s1 : ""); }

int modeller_alert(const char* s1, const char* s2, const char* s3, const char* b1, const char* b2,
                   int c1, int c2) {
  if (print_alert_lines(s1, s2, s3)) return 1;
  return player_alert(s1, s2, s3, b1, b2, c1, c2, alert_ready_line(s1).c_str());
}

// Without a screen the three-button question is left as by its last button
// (Esc): nothing is overwritten on a guess.
int modeller_alert3(const char* s1, const char* s2, const char* s3, const char* b1, const char* b2,
                    const char* b3, int c1, int c2, int c3) {
  if (print_alert_lines(s1, s2, s3)) return 3;
  return player_alert3(s1, s2, s3, b1, b2, b3, c1, c2, c3, alert_ready_line(s1).c_str());
}

bool graphics_on() { return landscape_on != 0; }

}  // namespace

void set_modeller_viewport() {
  const int w = bigactualsales ? SCREENWIDE : VIEWS_WIDTH;
  const int h = bigactualsales ? SCREENHIGH : VIEWS_HEIGHT;
  modeller_viewport[0] = 0;
  modeller_viewport[1] = 0;
  modeller_viewport[2] = w;
  modeller_viewport[3] = h;
  set_projection_viewport(0, 0, w, h);
}

namespace {
bool game_view_ready() { return ensure_modeller(); }
}  // namespace

void install_modeller_hooks() {
  game_view_ready_hook = game_view_ready;
  modeller_hooks.alert = modeller_alert;
  modeller_hooks.alert3 = modeller_alert3;
  modeller_hooks.framefolders = framefolders;
  modeller_hooks.graphics_mode_on = graphics_on;
  modeller_hooks.text_mode = RIDEREVURtxt;
  modeller_hooks.update_numbers = update_numbers;
  modeller_hooks.redraw_constructions = redraw_constructions;
  modeller_hooks.showalltheitems = showalltheitems;
  modeller_hooks.redraw_3d_pane = render_3d_pane;
  modeller_hooks.redraw_from_pane4 = redraw_from_pane4;
}

bool modeller_ready() {
  return g_setup_screen && landscape_on && host::gl_has_screen() && screen == g_setup_screen &&
         ananow && unusual && allegrodata && xybmp && zybmp && xzbmp && virtualworlds;
}

namespace {

void shading_and_gui_colours() {
  ShadingPaletteBottom = RedScaleBottom;
  ShadingPaletteTop = RedScaleTop;
  gui_fg_color = 0;
  gui_bg_color = 230;
}

void lock_busy_pointer() {
  LOCK_VARIABLE(ok_timer);
  LOCK_VARIABLE(wm);
  LOCK_VARIABLE(wait_counter);
  LOCK_FUNCTION(wait_proc);
}

// SIGINT goes to sig_catcher and is blocked, as at program start.
void catch_and_block_sigint() {
  std::signal(SIGINT, sig_catcher);
  sigset_t block;
  sigemptyset(&block);
  sigaddset(&block, SIGINT);
  sigprocmask(SIG_BLOCK, &block, &prevmask);
}

// The set-up's steps from the datafile to the selection array.
void load_and_make(const char* missing_bitmap) {
  install_modeller_hooks();
  load_modeller_datafile();
  make_pane_bitmaps(missing_bitmap);
  reset_mouse_modes();
  set_modeller_viewport();
  make_mesh_and_selection();
}

}  // namespace

bool modeller_setup() {
  shading_and_gui_colours();
  read_ini_file("triangle.ini");
  RIDEREVURtxt_force();
  RIDEREVURgraph();
  g_setup_screen = nullptr;
  // No graphics mode: its message is printed; nothing more can be set up.
  if (!landscape_on || !host::gl_has_screen()) return false;
  lock_busy_pointer();
  load_and_make(kMoreRam);
  text_format_and_palette();
  make_colour_tables();
  init(affirmed_screen_width, affirmed_screen_height, 8, 0);
  catch_and_block_sigint();
  g_setup_screen = screen;
  return true;
}

bool anainit1() {
  freefeatures();
  if (!vid()) return false;
  landscape_on = -1;
  onthemarket = -1;
  // extrainit: the set-up in the mode just set, without colour tables.
  g_setup_screen = nullptr;
  shading_and_gui_colours();
  read_ini_file("triangle.ini");
  lock_busy_pointer();
  load_and_make("memory for bitmaps");
  text_format_and_palette();
  catch_and_block_sigint();
  colorizingway = 2;
  g_setup_screen = screen;
  single_dialog_pass();
  RIDEREVURcls();
  RIDEREVURabnwpal();
  return true;
}

bool ensure_modeller() {
  if (modeller_ready()) return true;
  return modeller_setup();
}
