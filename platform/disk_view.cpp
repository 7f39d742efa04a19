/*
 * Surrounds the file selector with a temporary full-screen scene and turns its outcome into a
 * stack item or a save decision. The screen goes to backupscreen and the live palette to
 * a_palette5, the selector edits the path buffer in place, and both are then put back. Because the
 * words share currentfilepathetc2, a path set beforehand is where the next run starts.
 */
#include "platform/disk_view.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include <allegro.h>

#include "core/console.h"
#include "core/screen_modes.h"
#include "core/stacks.h"
#include "core/word_registry.h"
#include "core/work_texts.h"
#include "host/allegro_glue.h"
#include "host/dos_paths.h"
#include "host/folder_listing.h"
#include "platform/dialog_player.h"
#include "platform/file_selector.h"
#include "platform/palettes.h"
#include "platform/picture_routines.h"
#include "platform/word_support.h"

namespace {

constexpr const char* kBackdrop = "/SORREL5/SCRSAVER/FOLDBACK.BMP";

// The screen copy: made when missing or smaller than the screen (graphics
// entered by a word that does not make it).
bool have_backupscreen() {
  // A copy larger than the screen is kept, since the blits use just its SCREEN_W by SCREEN_H
  // corner.
  if (backupscreen && backupscreen->w >= SCREEN_W && backupscreen->h >= SCREEN_H) return true;
  if (backupscreen) destroy_bitmap(backupscreen);
  backupscreen = create_bitmap(SCREEN_W, SCREEN_H);
  return backupscreen != nullptr;
}

}  // namespace

void cls_and_save_pal() {
  xclrscr();
  get_live_palette(a_palette5);
  BITMAP* back = load_picture(kBackdrop, a_palette7);
  // Without the picture the selector runs on a cleared screen. The old palette is already in
  // a_palette5, so restoring still works.
  if (!back) return;
  set_live_palette(a_palette7);
  blit(back, screen, 0, 0, (SCREEN_W - back->w) / 2, (SCREEN_H - back->h) / 2, back->w, back->h);
  destroy_bitmap(back);
}

void cls_and_restore_pal() {
  xclrscr();
  set_live_palette(a_palette5);
}

int framefolders(char* path) {
  if (!graphics_screen() || !have_backupscreen()) return 0;
  const bool pointer_was_shown = host::gl_mouse_shown();
  // The pointer is hidden before each copy, so that it does not become part of the saved or
  // restored picture.
  host::gl_show_mouse(false);
  blit(screen, backupscreen, 0, 0, 0, 0, SCREEN_W, SCREEN_H);
  cls_and_save_pal();
  host::gl_show_mouse(true);
  const int result = disk_selector::file_select_ex("THE TARNEL DISK VIEW", path, nullptr, 80, 0, 0);
  cls_and_restore_pal();
  host::gl_show_mouse(false);
  blit(backupscreen, screen, 0, 0, 0, 0, SCREEN_W, SCREEN_H);
  host::gl_show_mouse(pointer_was_shown);
  return result;
}

int do_savefiledialog(char* path) {
  for (;;) {
    // After "No" the loop comes back with the rejected name still in path.
    if (!framefolders(path)) return 0;
    if (host::path_attributes(host::map_dos_path(path)) < 0) return 1;
    char line[600];
    std::snprintf(line, sizeof line, "%s already exists.", path);
    // Code 27 makes Esc press "BACK".
    const int answer =
        player_alert3(line, "Overwrite it?", nullptr, "Yes", "No", "BACK", 'y', 'n', 27);
    if (answer == 1) return 1;
    if (answer == 3) return 0;
  }
}

void RIDEREVURframefolders() {
  // Room is checked before the dialog opens, because both outcomes push one text: the path, or an
  // empty one on cancel.
  if (!room_main()) return;
  if (!framefolders(currentfilepathetc2)) {
    produce2mainstk("");
    return;
  }
  // Works on a copy, so the slashes change in the pushed text but not in the buffer.
  std::string chosen = currentfilepathetc2;
  std::replace(chosen.begin(), chosen.end(), '\\', '/');
  produce2mainstk(chosen.c_str());
}

void RIDEREVURframedir() {
  if (morenow < 1) return;
  Text t[256];
  pop_text_into(t);
  const int n = std::min<int>(t[0], 250);
  std::memcpy(currentfilepathetc2, t + 1, static_cast<size_t>(n));
  currentfilepathetc2[n] = 0;
}

void RIDEREVURresetframedir() { std::strcpy(currentfilepathetc2, "/"); }

namespace {
const WordBinding bind_framefolders("framefolders", RIDEREVURframefolders);
const WordBinding bind_framedir("framedir", RIDEREVURframedir);
const WordBinding bind_resetframedir("resetframedir", RIDEREVURresetframedir);
}  // namespace
