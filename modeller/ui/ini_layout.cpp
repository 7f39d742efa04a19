// "triangle.ini": the layout size of the modeller's dialog, "WxH" on its
// first line. It sets only the layout; the screen mode is always the
// program's own size.
#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/screen_modes.h"
#include "host/dos_paths.h"
#include "host/files.h"
#include "modeller/ui/layout.h"
#include "modeller/ui/modeller_dialog.h"

int SCREENWIDE = 0, SCREENHIGH = 0;
int VIEWS_WIDTH = 0, VIEWS_HEIGHT = 0;

namespace {

constexpr int kMinSide = 64;
constexpr int kMaxSide = 4096;

// A decimal number as the layout reads it: leading blanks, an optional sign,
// digits up to the first non-digit. Saturates instead of overflowing.
long read_number(const char* p) {
  while (*p == ' ' || *p == '\t') ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  long n = 0;
  while (std::isdigit(static_cast<unsigned char>(*p))) {
    if (n < 100000000) n = n * 10 + (*p - '0');
    ++p;
  }
  return negative ? -n : n;
}

}  // namespace

bool parse_ini_line(const char* line, int* w, int* h) {
  *w = affirmed_screen_width;
  *h = affirmed_screen_height;
  const char* x = std::strchr(line, 'x');
  if (!x) return false;
  const long fw = read_number(line), fh = read_number(x + 1);
  if (fw < kMinSide || fw > kMaxSide || fh < kMinSide || fh > kMaxSide) return false;
  *w = static_cast<int>(fw);
  *h = static_cast<int>(fh);
  return true;
}

int read_ini_file(const char* name) {
  int w = affirmed_screen_width, h = affirmed_screen_height;
  FILE* f = host::dos_fopen(name, "rt");
  if (f) {
    char line[256] = {0};
    if (std::fgets(line, 255, f)) parse_ini_line(line, &w, &h);
    std::fclose(f);
  }
  set_dialog_view_sizes(w, h);
  return f ? 1 : 0;
}

int write_ini_file(const char* name) {
  host::ReplacingWriter out;
  if (!name || !*name || !out.open(host::map_dos_path(name))) return 0;
  std::fprintf(out.file(), "%dx%d", SCREENWIDE, SCREENHIGH);
  return out.commit() ? 1 : 0;
}
