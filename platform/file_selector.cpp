// The selector's dialog: its items and their procedures. The edit field
// holds the path; Enter in it (or an activated list entry) chooses a file,
// a new name or a pattern, or enters a folder and lists it. A folder that
// cannot be read shows the alert "DISK ISSUE ? ".
#include "platform/file_selector.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <allegro.h>

#include "host/dos_paths.h"
#include "host/folder_listing.h"
#include "host/platform_view_paths.h"
#include "platform/dialog_player.h"
#include "platform/file_list.h"

namespace disk_selector {

namespace {

constexpr const char* kReadyLine = "DISK VIEW READY";

DIALOG g_selector[kSelectorItems + 1];
// The list record: made at the first listing, freed when the dialog ends.
FileList* g_flist = nullptr;
// The folder (its name and "/") that the user just left through "..".
std::string g_updir;
const char* g_fext = nullptr;
// Set at the start and when an alert has closed: the next pass of the
// selector says its ready line.
bool g_say_ready = false;
char g_enter_text[] = "ENTER";
char g_esc_text[] = " ESC ";

// The path buffer's capacity in bytes: the edit field's character limit
// plus one, times the widest character.
int edit_capacity() { return (g_selector[kEditField].d1 + 1) * uwidth_max(U_CURRENT); }
char* edit_path() { return static_cast<char*>(g_selector[kEditField].dp); }

// Copies src into dst, zero-terminated, within cap bytes.
void copy_within(char* dst, const std::string& src, int cap) {
  if (cap <= 0) return;
  const size_t n = std::min(src.size(), static_cast<size_t>(cap - 1));
  std::memcpy(dst, src.data(), n);
  dst[n] = 0;
}

void redraw(int item) { object_message(&g_selector[item], MSG_DRAW, 0); }

// The edit field shows the path again (made canonical) and is redrawn.
void refresh_edit() {
  object_message(&g_selector[kEditField], MSG_START, 0);
  redraw(kEditField);
}

// After a return through "..", the entry of the folder that was left is
// selected and scrolled into view; the first entry when it is not there.
void select_updir() {
  DIALOG& list = g_selector[kFileList];
  if (g_updir.empty() || !g_flist) return;
  list.d1 = 0;
  for (size_t i = 0; i < g_flist->names.size(); ++i) {
    if (g_flist->names[i] == g_updir) {
      list.d1 = static_cast<int>(i);
      list.d2 = updir_top_line(list.d1, list.h, text_height(font));
      break;
    }
  }
}

int fs_edit_proc(int msg, DIALOG* d, int c) {
  char* s = static_cast<char*>(d->dp);
  const int size = edit_capacity();
  if (msg == MSG_START) copy_within(s, host::canonical_platform_path(s), size);
  if (msg == MSG_KEY) {
    std::string p = s;
    if (p.empty() || p.back() == ':') p += "./";
    copy_within(s, host::canonical_platform_path(p), size - 1);
    const size_t len = std::strlen(s);
    const bool folder_form = len > 0 && s[len - 1] == '/';
    if (wildcardish(s)) return D_CLOSE;
    if (!folder_form) {
      const int attrib = host::path_attributes(host::map_dos_path(s));
      // A new name or an existing file is the choice.
      if (attrib < 0 || !(attrib & host::kAttrFolder)) return D_CLOSE;
      if (static_cast<int>(len) + 1 < size) {
        s[len] = '/';
        s[len + 1] = 0;
      }
    }
    scare_mouse();
    object_message(&g_selector[kFileList], MSG_START, 0);
    select_updir();
    redraw(kFileList);
    refresh_edit();
    unscare_mouse();
    return D_O_K;
  }
  if (msg == MSG_UCHAR) {
    if (c == '\\')
      c = '/';
    else if (c < 32 || c > 127)
      return D_O_K;
  }
  return d_edit_proc(msg, d, c);
}

char* fs_flist_getter(int index, int* list_size) {
  if (index < 0) {
    if (list_size) *list_size = g_flist ? static_cast<int>(g_flist->names.size()) : 0;
    return nullptr;
  }
  if (!g_flist || index >= static_cast<int>(g_flist->names.size())) return nullptr;
  return g_flist->names[static_cast<size_t>(index)].data();
}

// The last component of the listed folder with its "/" ("B/" of "/A/B/").
std::string left_folder(const std::string& folder) {
  std::string f = folder;
  if (!f.empty() && f.back() == '/') f.pop_back();
  const size_t slash = f.find_last_of('/');
  return f.substr(slash == std::string::npos ? 0 : slash + 1) + "/";
}

int fs_flist_proc(int msg, DIALOG* d, int c) {
  static int recurse_flag = 0;
  int sel = d->d1;
  if (msg == MSG_START) {
    if (!g_flist) g_flist = new FileList;
    if (!read_file_list(g_flist, edit_path(), g_fext)) {
      player_alert("DISK ISSUE ? ", nullptr, nullptr, "OK", nullptr, 13, 0, kReadyLine);
      g_say_ready = true;
    }
    d->d1 = d->d2 = 0;
    sel = 0;
  }
  if (msg == MSG_END) {
    delete g_flist;
    g_flist = nullptr;
  }
  ++recurse_flag;
  const int ret = d_text_list_proc(msg, d, c);
  --recurse_flag;
  const bool chosen = ret == D_CLOSE;
  if ((sel != d->d1 || chosen) && recurse_flag == 0 && g_flist &&
      d->d1 < static_cast<int>(g_flist->names.size())) {
    const std::string& name = g_flist->names[static_cast<size_t>(d->d1)];
    const std::string folder = g_flist->folder;
    g_updir = (chosen && name.compare(0, 2, "..") == 0) ? left_folder(folder) : std::string();
    copy_within(edit_path(), folder + name, edit_capacity());
    refresh_edit();
    if (chosen) return object_message(&g_selector[kEditField], MSG_KEY, 0);
  }
  // An empty list has nothing to activate.
  if (chosen && (!g_flist || g_flist->names.empty())) return D_O_K;
  return ret;
}

char g_root_drive[] = "/";

char* fs_dlist_getter(int index, int* list_size) {
  if (index < 0) {
    if (list_size) *list_size = 1;
    return nullptr;
  }
  return index == 0 ? g_root_drive : nullptr;
}

int fs_dlist_proc(int msg, DIALOG* d, int c) {
  if (msg == MSG_START) d->d1 = d->d2 = 0;
  const int ret = d_text_list_proc(msg, d, c);
  if (ret != D_CLOSE) return ret;
  // The one drive: its root is listed and the dialog stays open.
  copy_within(edit_path(), "/", edit_capacity());
  scare_mouse();
  object_message(&g_selector[kFileList], MSG_START, 0);
  redraw(kFileList);
  refresh_edit();
  unscare_mouse();
  return D_O_K;
}

void set_item(int i, DIALOG_PROC proc, int flags, int key, void* dp, void* dp2 = nullptr) {
  DIALOG& d = g_selector[i];
  d = DIALOG{};
  d.proc = proc;
  d.flags = flags;
  d.key = key;
  d.dp = dp;
  d.dp2 = dp2;
}

}  // namespace

SelectorLayout selector_layout(int width, int height, int screen_w, int screen_h, int fw, int fh) {
  if (width == -1) width = 305;
  if (height == -1) height = 161;
  const int W = width ? width : static_cast<int>(0.95 * screen_w) + 1;
  const int H = height ? height : static_cast<int>(0.8 * screen_h) + 1;
  const int hpad = static_cast<int>(0.05 * W) + 1;
  const int vpad = static_cast<int>(0.05 * H);
  SelectorLayout l{};
  l.item[kFrame] = {0, 0, W, H};
  l.item[kTitle] = {W / 2, vpad, 1, fh};
  const int edit_y = 2 * vpad + fh + 4;
  l.item[kEditField] = {hpad, edit_y, W - 2 * hpad - 1, fh};
  const int bw = 10 * fw + 1, bh = fh + 9, bx = W - hpad - bw;
  const int esc_y = H - 2 * vpad - bh + 1;
  const int enter_y = esc_y - vpad / 2 - bh - 1;
  l.item[kEscButton] = {bx, esc_y, bw, bh};
  l.item[kEnterButton] = {bx, enter_y, bw, bh};
  const int list_y = vpad + 2 + edit_y + fh;
  l.item[kFileList] = {hpad, list_y, bx - 2 * hpad + 1, H - list_y - 2 * vpad + 1};
  l.item[kDriveList] = {bx, list_y, bw, enter_y - list_y - vpad - 1};
  l.item[kIdle] = {0, 0, 0, 0};
  return l;
}

int wildcardish(const char* name) {
  for (const char* p = name; *p; ++p)
    if (*p == '*' || *p == '?') return -1;
  return 0;
}

int file_select_ex(const char* title, char* path, const char* ext, int size, int width,
                   int height) {
  g_updir.clear();
  set_item(kFrame, d_shadow_box_proc, 0, 0, nullptr);
  set_item(kTitle, d_ctext_proc, 0, 0, const_cast<char*>(title));
  set_item(kEnterButton, d_button_proc, D_EXIT, 0, g_enter_text);
  set_item(kEscButton, d_button_proc, D_EXIT, 27, g_esc_text);
  set_item(kEditField, fs_edit_proc, 0, 0, path);
  set_item(kFileList, fs_flist_proc, D_EXIT, 0, reinterpret_cast<void*>(fs_flist_getter));
  set_item(kDriveList, fs_dlist_proc, D_EXIT, 0, reinterpret_cast<void*>(fs_dlist_getter));
  set_item(kIdle, d_yield_proc, 0, 0, nullptr);
  g_selector[kSelectorItems] = DIALOG{};
  g_selector[kEditField].d1 = size / uwidth_max(U_CURRENT) - 1;
  g_fext = ext;
  if (!path[0]) {
    std::string here = host::working_place();
    if (here != "/") here += "/";
    copy_within(path, here, size);
  }
  clear_keybuf();
  while (gui_mouse_b()) rest(1);
  const SelectorLayout l =
      selector_layout(width, height, SCREEN_W, SCREEN_H, text_length(font, "A"), text_height(font));
  for (int i = 0; i < kSelectorItems; ++i) {
    g_selector[i].x = l.item[i].x;
    g_selector[i].y = l.item[i].y;
    g_selector[i].w = l.item[i].w;
    g_selector[i].h = l.item[i].h;
  }
  centre_dialog(g_selector);
  set_dialog_color(g_selector, gui_fg_color, gui_bg_color);
  g_say_ready = true;
  const int ret = play_dialog(g_selector, kEditField, [] {
    if (!g_say_ready) return;
    say_ready_line(kReadyLine);
    g_say_ready = false;
  });
  if (ret == kEscButton || ret < 0) return 0;
  const char* slash = std::strrchr(path, '/');
  const char* name = slash ? slash + 1 : path;
  if (!*name) return 0;
  // A name without extension gets the one extension the caller gave.
  if (ext && *ext && !std::strchr(name, '.') && !std::strpbrk(ext, " ,;/")) {
    const size_t len = std::strlen(path);
    if (static_cast<int>(len) + 1 < size) {
      copy_within(path + len, std::string(".") + ext, size - static_cast<int>(len));
    }
  }
  return -1;
}

int file_select(const char* title, char* path, const char* ext) {
  return file_select_ex(title, path, ext, 1024, -1, -1);
}

}  // namespace disk_selector
