// The system's own file selector, built on Allegro's dialog engine: a
// titled frame with a path edit field, the file list, the drive list (one
// drive, "/") and the buttons "ENTER" and " ESC ". Paths are in the
// platform's view ("/" the platform root, "/" the separator). Allegro has
// functions of the same names, so the selector has a namespace of its own.
#pragma once

namespace disk_selector {

// The selector's items.
enum {
  kFrame,
  kTitle,
  kEnterButton,
  kEscButton,
  kEditField,
  kFileList,
  kDriveList,
  kIdle,
  kSelectorItems
};

struct ItemPlace {
  int x, y, w, h;
};
// The dialog's layout (before it is centred) for the given size (0: from
// the screen, -1: 305 by 161), screen size, and the width of "A" and the
// height of the dialog font.
struct SelectorLayout {
  ItemPlace item[kSelectorItems];
};
SelectorLayout selector_layout(int width, int height, int screen_w, int screen_h, int fw, int fh);

// Runs the selector on `path` (a buffer of `size` bytes, edited in place).
// -1 when a name was chosen (the path holds it), 0 when the dialog was
// cancelled or the path names no file. `ext` is an optional extension list.
int file_select_ex(const char* title, char* path, const char* ext, int size, int width, int height);
// file_select_ex with size 1024 and width and height -1.
int file_select(const char* title, char* path, const char* ext);

// -1 when the name holds "*" or "?", else 0.
int wildcardish(const char* name);

}  // namespace disk_selector
