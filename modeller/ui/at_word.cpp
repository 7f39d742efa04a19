#include "modeller/ui/at_word.h"

#include <allegro.h>

#include <cstdio>
#include <string>

#include "core/int32_arith.h"
#include "core/performer.h"
#include "core/screen_modes.h"
#include "core/stacks.h"
#include "core/text.h"
#include "core/word_registry.h"
#include "host/dos_paths.h"
#include "modeller/mesh/mesh_globals.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/selection.h"
#include "modeller/mesh/tri_files.h"
#include "modeller/mesh/view_plane_transforms.h"
#include "modeller/ui/game_view.h"
#include "modeller/ui/modeller_ui.h"
#include "platform/graphics_setup.h"
#include "platform/palettes.h"
#include "platform/picture_routines.h"
#include "words/texts/array_cells.h"

int32_t ananlondon1 = 0, ananlondon2 = 0, ananlondon3 = 0, ananlondon4 = 0, ananlondon5 = 0;

namespace {

int32_t& reg(int32_t k) {
  switch (k) {
    case 1:
      return ananlondon1;
    case 2:
      return ananlondon2;
    case 3:
      return ananlondon3;
    case 4:
      return ananlondon4;
    default:
      return ananlondon5;
  }
}

bool default_setup() { return ensure_modeller(); }

}  // namespace

bool (*at_setup_hook)() = default_setup;

int32_t shag(int32_t k) { return reg(k); }
void coming(int32_t k, int32_t value) { reg(k) = value; }
void initcoming() {
  for (int k = 1; k <= 5; ++k) coming(k, 0);
}

// Reads downward from the top until a -1 or until the main stack runs empty. The value whose
// removal empties the stack is taken as the marker whatever it is, and an operation with nothing
// below it gives 0. Since -1 ends the list, it cannot be passed as an argument.
int lovetarnel() {
  if (morenow < 1) return 0;
  anastkptr = 0;
  int32_t n = tolongint(top());
  pop_text();
  if (n == -1 || morenow < 1) return 0;
  int count = 0;
  for (;;) {
    // A full operation stack is the overflow answer (its line and the reset).
    if (!room_ana(1)) {
      anastkptr = 0;
      return 0;
    }
    // Incremented before the write, so entries start at index 1 and the operation lands in
    // anastk[1].
    anastk[++anastkptr] = n;
    ++count;
    n = tolongint(top());
    pop_text();
    if (n == -1 || morenow < 1) break;
  }
  return count;
}

void perform_table_entry(int32_t r, int32_t a1) {
  const int32_t table = shag(r);
  int32_t entry = 0;
  // The handle and the index are checked before the entry is used, so a register holding a plain
  // number performs nothing.
  if (!arrays::block_of(table) || !arrays::get(table, a1, entry)) return;
  if (entry == 0 || !is_warp_address(entry)) return;
  performwarp(entry);
}

// One call of "@": its operation, its arguments a[1..args] (a[1] is a1) and
// whether the modeller's set-up was refused once already in this call.
struct AtCall {
  int32_t op = 0;
  int args = 0;
  int32_t a[8] = {};
  bool setup_refused = false;

  bool has(int n) const { return args >= n; }
  // The set-up for an operation on the mesh, the dialog or the 3D view: its
  // one line (the mode's message) at most once per call.
  bool ready() {
    // A refusal is remembered because one operation may ask twice, as load_and_spin does; the
    // second request then fails without calling the hook again. A null hook or a missing live mesh
    // also counts as a refusal.
    if (setup_refused) return false;
    if (at_setup_hook && at_setup_hook() && ananow) return true;
    setup_refused = true;
    return false;
  }
};

namespace {

// Performs table entry a1 of register a2; false when a reset inside the
// performed word left no word being performed (the operation ends there).
bool table_call_survived(int32_t a2, int32_t a1) {
  // Noted before the call, since a reset clears it. If it was already 0, no word was being
  // performed and a reset cannot be recognised this way, so the operation goes on.
  const int32_t performing = performingaddress;
  perform_table_entry(a2, a1);
  return performing == 0 || performingaddress != 0;
}

// The name below the marker, cut to 250 characters, with an extension.
bool pop_name(const char* ext, std::string& path) {
  if (morenow < 1) return false;
  char buf[256];
  std::string name = text_cstr(top(), buf);
  pop_text();
  // The cut leaves room for the dot and the extension in the 300-byte buffer below.
  if (name.size() > 250) name.resize(250);
  char file[300];
  std::snprintf(file, sizeof file, "%s.%s", name.c_str(), ext);
  path = host::map_dos_path(file);
  return true;
}

// Toggles between 0 and -1; any other non-zero value goes to 0.
void flip(int& toggle) { toggle = toggle ? 0 : -1; }

// ---- The modeller, the dialog and the screen ----

void run_modeller(AtCall& c, int full_screen) {
  freefeatures();
  bigactualsales = full_screen;
  if (!c.ready()) return;
  APPROVEtriang();
  landscape_on = -1;
  onthemarket = -1;
}
void modeller_in_four_panes(AtCall& c) { run_modeller(c, 0); }
void modeller_full_screen(AtCall& c) { run_modeller(c, -1); }
void start_graphics_and_modeller(AtCall&) { anainit1(); }
void back_to_text_screen(AtCall&) { anaexinit2(); }
void blue_ramp_palette(AtCall&) { RIDEREVURabpal(); }
void force_text_mode(AtCall&) { RIDEREVURtxt_force(); }
void open_dialog(AtCall&) { enablefeatures(); }
void shut_dialog(AtCall&) { freefeatures(); }

// ---- The registers and the table calls ----

void set_register(AtCall& c) { coming(c.a[2], c.a[1]); }
void perform_from_table(AtCall& c) { perform_table_entry(c.a[2], c.a[1]); }
void add_to_register(AtCall& c) { coming(c.a[2], int32_arith::add(shag(c.a[2]), c.a[1])); }
void subtract_from_register(AtCall& c) { coming(c.a[2], int32_arith::sub(shag(c.a[2]), c.a[1])); }
void sum_into_register(AtCall& c) {
  coming(c.a[4], int32_arith::add(int32_arith::add(c.a[1], shag(c.a[2])), shag(c.a[3])));
}
void clear_registers(AtCall&) { initcoming(); }
void push_register(AtCall& c) { tostk(shag(c.a[1])); }
// The item below the marker; 0 when the main stack is empty.
void pop_into_register(AtCall& c) {
  int32_t v = 0;
  if (morenow >= 1) {
    v = tolongint(top());
    pop_text();
  }
  coming(c.a[1], v);
}

// ---- Loads and spins ----

// With a2 a1: the table call, then the mesh file named below the marker;
// then, with or without them, one spin step.
void perform_load_mesh_and_spin(AtCall& c) {
  if (c.has(2)) {
    if (!table_call_survived(c.a[2], c.a[1])) return;
    // Without the set-up the name is consumed all the same.
    if (morenow >= 1) {
      if (c.ready())
        callon();
      else
        pop_text();
    }
  }
  if (c.ready()) rotatealittle();
}
// With a2 a1: the table call, then the texture named below the marker; then,
// with or without them, the lit affine texture type.
void perform_load_texture(AtCall& c) {
  if (c.has(2)) {
    if (!table_call_survived(c.a[2], c.a[1])) return;
    wanttorio();
  }
  riorunthis = POLYTYPE_ATEX_LIT;
}
void spin_a_little(AtCall&) { rotatealittle(); }
// With a1: then spins as "@" 252 does.
void erase_mesh_then_spin(AtCall& c) {
  business_is_rejuvenation();
  if (c.has(1)) commonwealth(c.a[1]);
}
void spin_until_key(AtCall& c) { commonwealth(c.a[1]); }
void steered_spin(AtCall& c) { fuckfivenewvirginsprday(c.a[1]); }

// ---- The 3D view's drawing ----

template <int Type>
void polygon_type(AtCall&) {
  riorunthis = Type;
}
void one_colour_per_triangle(AtCall&) { colorizingway = 2; }
void corner_colours(AtCall&) { colorizingway = 1; }
void flip_high_contrast(AtCall&) { flip(highcontrast); }
void flip_tv_lines(AtCall&) { flip(tvlines_toggle); }
void flip_sparkle_and_spurring(AtCall&) {
  flip(sparkle_toggle);
  flip(spurring_toggle);
}
void flip_spurring(AtCall&) { flip(spurring_toggle); }

// ---- The pose and the selected vertices (angles and factors in 1/10000) ----

void turn_pose(AtCall& c) {
  ananow->rx += c.a[1] / 10000.0;
  ananow->ry += c.a[2] / 10000.0;
  ananow->rz += c.a[3] / 10000.0;
}
void scale_pose(AtCall& c) { ananow->scale *= c.a[1] / 10000.0; }
// a1 the plane (1 x-y, 2 z-y, 3 x-z), a2 the angle.
void turn_selected_vertices(AtCall& c) {
  rotate_selected(c.a[1], static_cast<float>(c.a[2] * 0.0001));
}
void nudge_rz_forward(AtCall&) { turnrz_a_little(0.0001f); }
void nudge_rz_back(AtCall&) { turnrz_a_little(-0.0001f); }

using S = AtSetUp;

// Every operation, by number. A number not here does nothing.
constexpr AtOperation kOperations[] = {
    {10, 0, S::Within, modeller_in_four_panes},
    {12, 0, S::Within, modeller_full_screen},
    {14, 0, S::None, start_graphics_and_modeller},
    {18, 0, S::None, back_to_text_screen},
    {22, 0, S::None, blue_ramp_palette},
    {24, 0, S::None, force_text_mode},
    {28, 2, S::None, set_register},
    {32, 2, S::None, perform_from_table},
    {36, 2, S::None, add_to_register},
    {38, 2, S::None, subtract_from_register},
    {40, 4, S::None, sum_into_register},
    {42, 0, S::None, clear_registers},
    {44, 1, S::None, push_register},
    {46, 1, S::None, pop_into_register},
    {52, 0, S::Within, perform_load_mesh_and_spin},  // a2 a1 optional
    {58, 0, S::First, spin_a_little},
    {62, 0, S::First, open_dialog},
    {64, 0, S::None, shut_dialog},
    {72, 0, S::None, polygon_type<POLYTYPE_FLAT>},
    {74, 0, S::None, polygon_type<POLYTYPE_GCOL>},
    {76, 0, S::None, perform_load_texture},  // a2 a1 optional
    {78, 0, S::None, polygon_type<POLYTYPE_ATEX>},
    {80, 0, S::None, polygon_type<POLYTYPE_ATEX_MASK>},
    {82, 0, S::None, polygon_type<POLYTYPE_PTEX_MASK>},
    {84, 0, S::None, polygon_type<POLYTYPE_ATEX_LIT>},
    {86, 0, S::None, polygon_type<POLYTYPE_PTEX_LIT>},
    {88, 0, S::None, polygon_type<POLYTYPE_ATEX_MASK_LIT>},
    {90, 0, S::None, polygon_type<POLYTYPE_PTEX_MASK_LIT>},
    {92, 0, S::None, polygon_type<POLYTYPE_ATEX_TRANS>},
    {94, 0, S::None, polygon_type<POLYTYPE_PTEX_TRANS>},
    {96, 0, S::None, polygon_type<POLYTYPE_ATEX_MASK_TRANS>},
    {98, 0, S::None, polygon_type<POLYTYPE_PTEX_MASK_TRANS>},
    {102, 0, S::None, one_colour_per_triangle},
    {104, 0, S::None, corner_colours},
    {108, 0, S::None, flip_high_contrast},
    {112, 0, S::None, flip_tv_lines},
    {114, 0, S::None, flip_sparkle_and_spurring},
    {116, 0, S::None, flip_spurring},
    {222, 0, S::First, erase_mesh_then_spin},  // a1 optional
    {252, 1, S::First, spin_until_key},
    {262, 1, S::First, steered_spin},
    {512, 3, S::First, turn_pose},
    {514, 1, S::First, scale_pose},
    {516, 2, S::First, turn_selected_vertices},
    {518, 0, S::First, nudge_rz_forward},
    {612, 0, S::First, nudge_rz_back},
};

void perform(AtCall& c) {
  const AtOperation* o = at_operation(c.op);
  if (!o || !c.has(o->args)) return;
  if (o->setup == AtSetUp::First && !c.ready()) return;
  o->run(c);
}

}  // namespace

const AtOperation* at_operation(int32_t op) {
  for (const AtOperation& o : kOperations)
    if (o.op == op) return &o;
  return nullptr;
}

void callon() {
  std::string path;
  // The name is popped before the mesh pointer is tested, so it is consumed even when there is no
  // live mesh.
  if (pop_name("TXT", path) && ananow) analoadher(ananow, path.c_str());
}

void FUCK_ANA() {
  const int count = lovetarnel();
  if (count > 0) {
    // The arguments are taken before anything is performed: a performed
    // word may use "@" itself.
    AtCall c;
    c.op = anastk[1];
    c.args = count - 1;
    for (int i = 1; i <= c.args && i < 8; ++i) c.a[i] = anastk[count + 1 - i];
    perform(c);
  }
  anastkptr = 0;
}

namespace {
const WordBinding bind_at("@", FUCK_ANA);
}  // namespace
