// The picture reader of the palette words on random files: every input,
// BMP or PCX bytes alike, goes where `loadpal` sends a file a program names
// (its header checked, then the library's BMP loader); a picture that is
// read has the size its header allowed, and its palette, as `getpal` and
// `readpal` hand it to a program, has three components 0..255 an entry.
// No word reads a PCX file: the PCX seeds are bytes that a program may
// have written under any name.
#include <allegro.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/stacks.h"
#include "platform/palettes.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = false;
  if (!ready) {
    fuzz::start_system();
    if (install_allegro(SYSTEM_NONE, &errno, nullptr) != 0) fuzz::fail("no Allegro");
    set_color_conversion(COLORCONV_NONE);
    ready = true;
  }
  fuzz::write_work_file("in.bmp", data, size);
  PALETTE pal;
  std::memset(pal, 0, sizeof pal);
  BITMAP* bmp = load_checked_bmp(fuzz::work_path("in.bmp"), pal);
  if (!bmp) return 0;
  const bool sane = bmp->w >= 1 && bmp->w <= 32767 && bmp->h >= 1 && bmp->h <= 32767;
  destroy_bitmap(bmp);
  if (!sane) fuzz::fail("a picture larger than its header allowed");
  std::memcpy(a_palette8, pal, sizeof(PALETTE));
  fuzz::fresh_stacks();
  for (int index = 0; index < 256; ++index) {
    varstk[++varstkptr] = index;
    RIDEREVURreadpal();
    if (varstkptr != 3) fuzz::fail("readpal did not leave three components");
    for (int k = 1; k <= 3; ++k)
      if (varstk[k] < 0 || varstk[k] > 255) fuzz::fail("a component outside 0..255");
    varstkptr = 0;
  }
  fuzz::end_input();
  return 0;
}
