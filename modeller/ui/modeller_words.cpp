// The words that open the modeller: `fgraph` (the full-screen 3D view, with
// the set-up while the four-pane modeller has not run), `triang` (the four
// panes) and `triang2` (the 3D view filling the screen).
#include <allegro.h>

#include "core/screen_modes.h"
#include "core/word_registry.h"
#include "modeller/mesh/mesh_globals.h"
#include "modeller/ui/layout.h"
#include "modeller/ui/modeller_dialog.h"
#include "platform/console_words.h"
#include "platform/palettes.h"

void RIDEREVURfgraph() {
  freefeatures();
  bigactualsales = -1;
  // The set-up runs while the four-pane modeller has not run, and whenever
  // what it made is gone (graphics mode left, the live mesh dropped).
  if (onthemarket == 0 || !modeller_ready()) {
    if (!modeller_setup()) return;
  }
  single_dialog_pass();
  RIDEREVURcls();
  RIDEREVURabnwpal();
}

namespace {

void run_modeller(int full_screen) {
  freefeatures();
  bigactualsales = full_screen;
  if (!ensure_modeller()) return;
  APPROVEtriang();
  landscape_on = -1;
  onthemarket = -1;
}

}  // namespace

void RIDEREVURtriang() { run_modeller(0); }
void RIDEREVURtriang2() { run_modeller(-1); }

namespace {
const WordBinding bind_fgraph("fgraph", RIDEREVURfgraph);
const WordBinding bind_triang("triang", RIDEREVURtriang);
const WordBinding bind_triang2("triang2", RIDEREVURtriang2);
}  // namespace
