/*
 * Carries out the word "@", which lets a program run modeller operations by number. One call moves
 * the operation and its arguments from the main stack to anastk, copies them into a local record
 * in argument order, and branches on the operation number. Operations that need the mesh, the
 * dialog or the 3D view first ask the record for the set-up, while register and flag operations
 * work without it. Five registers persist between calls and can hold numbers or the handle of a
 * table of words to perform. An operation given too few arguments generally skips the part that
 * needs them.
 */
#include "modeller/ui/at_word.h"

#include <allegro.h>

#include <cstdio>
#include <string>

#include "core/performer.h"
#include "core/screen_modes.h"
#include "core/stacks.h"
#include "core/text.h"
#include "core/word_registry.h"
#include "host/dos_paths.h"
#include "modeller/mesh/mesh_erase.h"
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

// Register arithmetic wraps at 32 bits.
int32_t wrap_add(int32_t a, int32_t b) {
  // Added as unsigned because signed overflow is undefined in C++; 2147483647 + 1 gives
  // -2147483648.
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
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

namespace {

// One call of "@": its operation, its arguments a[1..args] (a[1] is a1) and
// whether the modeller's set-up was refused once already in this call.
struct Call {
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

// With two arguments, a table word is performed first and is expected to leave a mesh name on the
// main stack, which is then loaded. With fewer, only the rotation runs. A reset inside the
// performed word skips both.
void load_and_spin(Call& c) {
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

void perform(Call& c) {
  const int32_t* a = c.a;
  switch (c.op) {
    case 10:
    case 12:
      // The features are freed and the flag is set before the set-up is requested, so both happen
      // even when it is refused.
      freefeatures();
      bigactualsales = c.op == 10 ? 0 : -1;
      if (!c.ready()) return;
      APPROVEtriang();
      landscape_on = -1;
      onthemarket = -1;
      return;
    case 14:
      anainit1();
      return;
    case 18:
      anaexinit2();
      return;
    case 22:
      RIDEREVURabpal();
      return;
    case 24:
      RIDEREVURtxt_force();
      return;
    case 28:
      if (c.has(2)) coming(a[2], a[1]);
      return;
    case 32:
      if (c.has(2)) perform_table_entry(a[2], a[1]);
      return;
    case 36:
      if (c.has(2)) coming(a[2], wrap_add(shag(a[2]), a[1]));
      return;
    case 38:
      if (c.has(2))
        coming(a[2], static_cast<int32_t>(static_cast<uint32_t>(shag(a[2])) -
                                          static_cast<uint32_t>(a[1])));
      return;
    case 40:
      // Register a4 receives a1 plus registers a2 and a3. With 10 in register 1 and 20 in register
      // 2, the arguments 5 1 2 3 put 35 in register 3.
      if (c.has(4)) coming(a[4], wrap_add(wrap_add(a[1], shag(a[2])), shag(a[3])));
      return;
    case 42:
      initcoming();
      return;
    case 44:
      if (c.has(1)) tostk(shag(a[1]));
      return;
    case 46:
      if (c.has(1)) {
        // An empty main stack stores 0 in the register instead of leaving the old value.
        int32_t v = 0;
        if (morenow >= 1) {
          v = tolongint(top());
          pop_text();
        }
        coming(a[1], v);
      }
      return;
    case 52:
      load_and_spin(c);
      return;
    case 58:
      if (c.ready()) rotatealittle();
      return;
    case 62:
      if (c.ready()) enablefeatures();
      return;
    case 64:
      freefeatures();
      return;
    case 72:
      riorunthis = 0;
      return;
    case 74:
      riorunthis = 1;
      return;
    case 76:
      if (c.has(2)) {
        if (!table_call_survived(a[2], a[1])) return;
        wanttorio();
      }
      // Set even when no table entry was given; only a reset inside the performed word prevents
      // it.
      riorunthis = 7;
      return;
    case 102:
      colorizingway = 2;
      return;
    case 104:
      colorizingway = 1;
      return;
    case 108:
      flip(highcontrast);
      return;
    case 112:
      flip(tvlines_toggle);
      return;
    case 114:
      flip(sparkle_toggle);
      flip(spurring_toggle);
      return;
    case 116:
      flip(spurring_toggle);
      return;
    case 222:
      if (!c.ready()) return;
      business_is_rejuvenation();
      if (c.has(1)) commonwealth(a[1]);
      return;
    case 252:
      if (c.has(1) && c.ready()) commonwealth(a[1]);
      return;
    case 262:
      if (c.has(1) && c.ready()) fuckfivenewvirginsprday(a[1]);
      return;
    case 512:
      if (c.has(3) && c.ready()) {
        // Arguments are integers in ten-thousandths, so 5000 adds 0.5.
        ananow->rx += a[1] / 10000.0;
        ananow->ry += a[2] / 10000.0;
        ananow->rz += a[3] / 10000.0;
      }
      return;
    case 514:
      // 10000 leaves the scale as it is and 20000 doubles it.
      if (c.has(1) && c.ready()) ananow->scale *= a[1] / 10000.0;
      return;
    case 516:
      // a1 is the view and a2 the angle in ten-thousandths of a radian: 15708 is about a quarter
      // turn.
      if (c.has(2) && c.ready()) rotate_selected(a[1], static_cast<float>(a[2] * 0.0001));
      return;
    case 518:
      if (c.ready()) turnrz_a_little(0.0001f);
      return;
    case 612:
      if (c.ready()) turnrz_a_little(-0.0001f);
      return;
    default:
      if (c.op >= 78 && c.op <= 98 && c.op % 2 == 0) {
        // 78 affine texture (3), 80 .. 98 the types 5 to 14.
        riorunthis = c.op == 78 ? 3 : (c.op - 80) / 2 + 5;
      }
      return;
  }
}

}  // namespace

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
    Call c;
    c.op = anastk[1];
    c.args = count - 1;
    // anastk holds the arguments in reverse, so the copy runs from its far end. For -1 5 2 28 it
    // holds 28, 2, 5, which gives a[1] = 5 and a[2] = 2, and register 2 is set to 5. Arguments
    // past the seventh are dropped, though args still counts them.
    for (int i = 1; i <= c.args && i < 8; ++i) c.a[i] = anastk[count + 1 - i];
    perform(c);
  }
  anastkptr = 0;
}

namespace {
const WordBinding bind_at("@", FUCK_ANA);
}  // namespace
