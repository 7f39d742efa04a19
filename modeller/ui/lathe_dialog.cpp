// The lathe's question: "Lathe segments:" with a five-character field.
#include <allegro.h>

#include <cstdio>

#include "modeller/mesh/polygon_cycles.h"
#include "modeller/mesh/polygon_makers.h"
#include "modeller/ui/modeller_ui.h"
#include "modeller/ui/polygon_editor.h"

namespace {

// Asks for the number of lathe segments in a small popup, and lets the button that opened it close
// its own dialog only when the answer is accepted.
char lathe_label[] = "Lathe segments:";
char on_text[] = "ON";
char back_text[] = "BACK";

DIALOG lathe_dialog[] = {
    {d_box_proc, 20, 20, 150, 130, 0, 1, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {d_text_proc, 30, 40, 0, 0, 0, 1, 0, 0, 0, 0, lathe_label, nullptr, nullptr},
    {d_edit_proc, 30, 60, 50, 20, 0, 255, 0, 0, 5, 0, lathe_segments_string, nullptr, nullptr},
    {d_button_proc, 30, 120, 60, 20, 0, 200, 13, D_EXIT, 0, 0, on_text, nullptr, nullptr},
    {d_button_proc, 100, 120, 60, 20, 0, 200, 27, D_EXIT, 0, 0, back_text, nullptr, nullptr},
    {nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
};

}  // namespace

int do_lathe_dialog() {
  // Refilling the field from the current count drops any text left by a cancelled visit.
  std::snprintf(lathe_segments_string, sizeof lathe_segments_string, "%d", num_lathe_segments);
  // 3 is the index of the ON button (Enter). BACK (Esc) or any other result returns 0 before the
  // typed text is read.
  if (run_popup_dialog_in_place(lathe_dialog, 3) != 3) return 0;
  return take_lathe_segments(lathe_segments_string) ? 1 : 0;
}

// An accepted count passes D_CLOSE on to the surrounding dialog; a cancelled or refused one draws
// the button again and keeps that dialog open.
int lathepoly_button_proc(int msg, DIALOG* d, int c) {
  const int ret = d_button_proc(msg, d, c);
  if (ret != D_CLOSE) return ret;
  if (do_lathe_dialog()) return D_CLOSE;
  object_message(d, MSG_DRAW, 0);
  return D_O_K;
}
