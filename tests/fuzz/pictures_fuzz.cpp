// The picture readers of the palette words on random files: BMP as
// `loadpal` reads it (its header checked, then Allegro's loader) and
// Allegro's PCX loader, then the palette as `getpal` and `readpal`
// hand it to a program: every component a program reads is 0..255.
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
  if (size == 0) return 0;
  const bool pcx = data[0] & 1;
  const std::string name = pcx ? "in.pcx" : "in.bmp";
  fuzz::write_work_file(name, data + 1, size - 1);
  PALETTE pal;
  std::memset(pal, 0, sizeof pal);
  const std::string path = fuzz::work_path(name);
  BITMAP* bmp = pcx ? load_pcx(path.c_str(), pal) : load_checked_bmp(path, pal);
  if (!bmp) return 0;
  destroy_bitmap(bmp);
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
