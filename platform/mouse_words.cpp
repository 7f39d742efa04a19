// Mouse words: the pointer's place (graphics mode only), its buttons, its
// movement since the last look, and the pointer shown or hidden. Without a
// mouse driver (text mode) the buttons are up and nothing moves.
#include "platform/mouse_words.h"

#include "core/screen_modes.h"
#include "core/stacks.h"
#include "core/word_registry.h"
#include "host/allegro_glue.h"

void RIDEREVURmousexy() {
  if (!landscape_on || !host::gl_has_screen()) return;
  if (!room_main(2)) return;
  tostk(host::gl_mouse_x() + 1);
  tostk(host::gl_mouse_y() + 1);
}

void RIDEREVURmouseclick() { push_truth(host::gl_mouse_b() & 1); }
void RIDEREVURmouseclickr() { push_truth(host::gl_mouse_b() & 2); }

void RIDEREVURmmotion() {
  // The movement comes from the one place of the glue that every user of
  // mickeys shares; in text mode there is no mouse to move.
  int dx = 0, dy = 0;
  if (host::gl_installed()) host::gl_mickeys(&dx, &dy);
  push_truth(dx != 0 || dy != 0);
}

void RIDEREVURshowmouse() { host::gl_show_mouse(true); }
void RIDEREVURunshowmouse() { host::gl_show_mouse(false); }

namespace {
const WordBinding bind_mousexy("mousexy", RIDEREVURmousexy);
const WordBinding bind_mouseclick("mouseclick", RIDEREVURmouseclick);
const WordBinding bind_mouseclickr("mouseclickr", RIDEREVURmouseclickr);
const WordBinding bind_mmotion("mmotion", RIDEREVURmmotion);
const WordBinding bind_showmouse("showmouse", RIDEREVURshowmouse);
const WordBinding bind_unshowmouse("unshowmouse", RIDEREVURunshowmouse);
}  // namespace
