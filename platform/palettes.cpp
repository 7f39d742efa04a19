// The palette words: fixed builders, palettes of BMP pictures, the user
// palette read and written entry by entry, recolourings of the live palette
// and the scans for its lightest and darkest entries.
#include "platform/palettes.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/screen_modes.h"
#include "core/stacks.h"
#include "core/word_registry.h"
#include "host/allegro_glue.h"
#include "platform/picture_routines.h"
#include "platform/word_support.h"

PALETTE a_palette3;
PALETTE a_palette5;
PALETTE a_palette7;
PALETTE a_palette8;
PALETTE the_palette;

int RedScaleBottom = 64, RedScaleTop = 95;
int GreenScaleBottom = 96, GreenScaleTop = 127;
int RegalScaleBottom = 128, RegalScaleTop = 255;
int ShadingPaletteBottom = 64, ShadingPaletteTop = 95;

namespace {

void set_entry(RGB& e, int r, int g, int b) {
  e.r = static_cast<unsigned char>(r);
  e.g = static_cast<unsigned char>(g);
  e.b = static_cast<unsigned char>(b);
}

// Runs fill(entry, index, j) over the Regal, Red and Green ranges in that
// order, each only when its bottom is not above its top.
template <typename Fill>
void each_range(RGB* p, Fill fill) {
  const int ranges[3][2] = {{RegalScaleBottom, RegalScaleTop},
                            {RedScaleBottom, RedScaleTop},
                            {GreenScaleBottom, GreenScaleTop}};
  for (int k = 0; k < 3; ++k) {
    const int bottom = ranges[k][0], top = ranges[k][1];
    if (bottom > top) continue;
    for (int i = bottom; i <= top && i < 256; ++i)
      if (i >= 0) fill(p[i], i, i - bottom, k == 1);
  }
}

}  // namespace

void build_setpal3(RGB* p) {
  for (int i = 0; i < 256; ++i) set_entry(p[i], 3, 2, 7);
  each_range(p, [](RGB& e, int, int j, bool) { set_entry(e, 0, 2, shading_ramp(j)); });
}

void build_setpal1(RGB* p) {
  for (int i = 0; i < 256; ++i) set_entry(p[i], 3, 2, i);
  each_range(p,
             [](RGB& e, int i, int j, bool red) { set_entry(e, 0, red ? i : 2, shading_ramp(j)); });
}

void build_setbw(RGB* p) {
  for (int i = 0; i < 256; ++i) set_entry(p[i], 255, i, 255);
  each_range(p, [](RGB& e, int, int j, bool) { set_entry(e, j / 13, j / 13, j / 13); });
  for (int i = 0; i < 256; ++i)
    if (p[i].b > 1) set_entry(p[i], 255, 255, 255);
}

void build_setpal2(RGB* p) {
  for (int i = 0; i < 256; ++i) set_entry(p[i], 0, 0, i < 26 ? 10 * i : i);
}

void build_band_palette(RGB* p) {
  for (int i = 0; i < 64; ++i) set_entry(p[i], i, 0, i);
  for (int t = 0; t < 64; ++t) set_entry(p[64 + t], 95 - t / 2, t / 2, 63 - t);
  for (int k = 0; k < 64; ++k) {
    p[128 + k].g = static_cast<unsigned char>(63 - k);
    p[128 + k].b = static_cast<unsigned char>(k);
  }
  for (int m = 0; m < 64; ++m) set_entry(p[192 + m], 16, 0, 63 - m);
}

void recolour_palette(RGB* p, Recolour how) {
  for (int i = 0; i < 256; ++i) {
    const int r = p[i].r, g = p[i].g, b = p[i].b;
    switch (how) {
      case Recolour::Reverse:
        set_entry(p[i], 255 - r, 255 - g, 255 - b);
        break;
      case Recolour::Renew1:
        set_entry(p[i], b, b, r);
        break;
      case Recolour::Renew2:
        set_entry(p[i], 255 - b, 255 - b, r);
        break;
      case Recolour::Renew3:
        set_entry(p[i], g, g, 255 - b);
        break;
      case Recolour::IntoBnw:
        set_entry(p[i], b, b, b);
        break;
      case Recolour::IntoG:
        set_entry(p[i], 0, b, 0);
        break;
      case Recolour::IntoB:
        set_entry(p[i], 0, 0, static_cast<int>(b * 1.08) & 0xFF);
        break;
      case Recolour::IntoR:
        set_entry(p[i], b, 0, 0);
        break;
      case Recolour::IntoY:
        set_entry(p[i], b, b, 0);
        break;
    }
  }
}

int component_brightness(uint8_t v) { return (v & 63) * 255 / 63; }

int palette_is_lighter(const RGB* p, int i, int j) {
  if (component_brightness(p[i].r) > component_brightness(p[j].r) + 20) return -1;
  if (component_brightness(p[i].g) > component_brightness(p[j].g) + 20) return -1;
  if (component_brightness(p[i].b) > component_brightness(p[j].b) + 20) return -1;
  return 0;
}

int scan_lucid(const RGB* p) {
  int best = 255;
  for (int i = 255; i >= 0; --i) {
    if (palette_is_lighter(p, i, best)) best = i;
    if (component_brightness(p[i].r) > 170 || component_brightness(p[i].g) > 170 ||
        component_brightness(p[i].b) > 170)
      break;
  }
  return best;
}

int scan_deep(const RGB* p) {
  int best = 0;
  for (int i = 0; i < 256; ++i) {
    if (palette_is_lighter(p, best, i)) best = i;
    if (component_brightness(p[i].r) <= 49 && component_brightness(p[i].g) <= 49 &&
        component_brightness(p[i].b) <= 49)
      break;
  }
  return best;
}

void set_live_palette(const RGB* p) {
  host::StoredRGB s[256];
  for (int i = 0; i < 256; ++i) s[i] = {p[i].r, p[i].g, p[i].b};
  host::gl_set_palette(s);
}

void get_live_palette(RGB* p) {
  host::StoredRGB s[256];
  host::gl_get_palette(s);
  for (int i = 0; i < 256; ++i) {
    p[i].r = s[i].r;
    p[i].g = s[i].g;
    p[i].b = s[i].b;
    p[i].filler = 0;
  }
}

int is_lighter(int i, int j) {
  PALETTE p;
  get_live_palette(p);
  return palette_is_lighter(p, i & 255, j & 255);
}

int findlucid() {
  PALETTE p;
  get_live_palette(p);
  return scan_lucid(p);
}

int finddeep() {
  PALETTE p;
  get_live_palette(p);
  return scan_deep(p);
}

void fixapalette() { build_band_palette(a_palette5); }

// ---- words -------------------------------------------------------------

namespace {

void enter_graphics_if_text() {
  if (landscape_on == 0) vid();
}

void build_and_set(void (*build)(RGB*)) {
  enter_graphics_if_text();
  build(a_palette3);
  set_live_palette(a_palette3);
}

void recolour_live(Recolour how) {
  get_live_palette(the_palette);
  recolour_palette(the_palette, how);
  set_live_palette(the_palette);
}

// The blue ramp of setpal2 set, then recoloured (the a-words).
void ramp_then(Recolour how) {
  enter_graphics_if_text();
  build_setpal2(a_palette3);
  set_live_palette(a_palette3);
  recolour_live(how);
}

// Reads a BMP picture's palette into a_palette7 and sets it; a picture that
// cannot be read changes nothing. Reading pictures needs the graphics
// library, which runs only in graphics mode.
void load_picture_palette(const std::string& dos_name) {
  BITMAP* bmp = load_picture(dos_name, a_palette7);
  if (!bmp) return;
  destroy_bitmap(bmp);
  set_live_palette(a_palette7);
}

}  // namespace

namespace {

// Follows a run-length coded picture's stream (8 or 4 bits a pixel) as a
// decoder does and answers whether every pixel it writes, and every move,
// stays inside the picture and the stream ends with its end mark before
// the file does. The library's decoders follow the counts and moves as they
// stand, so only such streams reach them.
bool runs_fit(const uint8_t* d, size_t n, int64_t w, int64_t h, bool four_bits) {
  int64_t x = 0, y = 0;
  size_t i = 0;
  while (i + 1 < n) {
    const unsigned count = d[i], value = d[i + 1];
    i += 2;
    if (count > 0) {  // a run of count pixels
      if (y >= h || x + count > w) return false;
      x += count;
      continue;
    }
    switch (value) {
      case 0:  // end of line
        x = 0;
        ++y;
        break;
      case 1:  // end of picture
        return true;
      case 2:  // a move right and up
        if (i + 1 >= n) return false;
        x += d[i];
        y += d[i + 1];
        i += 2;
        if (x > w || y > h) return false;
        break;
      default: {  // value pixels as they stand, padded to a 16-bit word
        if (y >= h || x + value > w) return false;
        const size_t bytes = four_bits ? (value + 1) / 2 : value;
        i += (bytes + 1) & ~size_t{1};
        x += value;
        if (i > n) return false;
      }
    }
  }
  return false;
}

}  // namespace

bool bmp_file_fits(const uint8_t* h, size_t n) {
  auto u16 = [h](int at) { return static_cast<uint32_t>(h[at] | h[at + 1] << 8); };
  auto u32 = [u16](int at) { return u16(at) | u16(at + 2) << 16; };
  if (n < 26 || h[0] != 'B' || h[1] != 'M') return false;
  const uint32_t header = u32(14);
  int64_t width, height;
  uint32_t bits, colours = 0, compression = 0;
  if (header == 12) {
    // The OS/2 header's sizes are unsigned, as the reader takes them.
    width = u16(18);
    height = u16(20);
    bits = u16(24);
  } else if (header >= 40 && n >= 54) {
    width = static_cast<int32_t>(u32(18));
    height = static_cast<int32_t>(u32(22));
    bits = u16(28);
    compression = u32(30);
    colours = u32(46);
  } else {
    return false;
  }
  // Run lengths only bottom-up, as the format has them.
  if (height < 0 && (compression == 1 || compression == 2)) return false;
  if (height < 0) height = -height;
  if (width < 1 || width > 32767 || height < 1 || height > 32767) return false;
  if (width * height > (int64_t{1} << 26)) return false;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
  // The reader takes the colour table to fill the room between the header
  // and the pixels: it must hold 256 entries at most.
  const uint32_t pixels_at = u32(10);
  const uint32_t table_room = 256 * (header == 12 ? 3 : 4);
  const bool table_fits = pixels_at >= 14 + header && pixels_at - 14 - header <= table_room;
  if (!table_fits || colours > 256) return false;
  // Run lengths at 8 or 4 bits whose runs stay inside the picture; bit
  // fields only with 16 or 32 bits.
  switch (compression) {
    case 0:
      return true;
    case 1:
    case 2:
      return bits == (compression == 1 ? 8u : 4u) && pixels_at <= n &&
             runs_fit(h + pixels_at, n - pixels_at, width, height, compression == 2);
    case 3:
      return bits == 16 || bits == 32;
    default:
      return false;
  }
}

BITMAP* load_checked_bmp(const std::string& path, RGB* pal) {
  // Pictures larger than 2^26 pixels are refused anyway: read at most what
  // the largest of them holds (32 bits a pixel, plus headers).
  constexpr size_t kMostBytes = (size_t{1} << 28) + 2048;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return nullptr;
  std::vector<uint8_t> file;
  uint8_t chunk[65536];
  size_t got;
  while (file.size() <= kMostBytes && (got = std::fread(chunk, 1, sizeof chunk, f)) > 0)
    file.insert(file.end(), chunk, chunk + got);
  std::fclose(f);
  if (!bmp_file_fits(file.data(), file.size())) return nullptr;
  return load_bmp(path.c_str(), pal);
}

void RIDEREVURsetpal3() { build_and_set(build_setpal3); }
void RIDEREVURsetpal1() { build_and_set(build_setpal1); }
void RIDEREVURsetbw() { build_and_set(build_setbw); }

void RIDEREVURsetpal2() {
  if (landscape_on == 0) {
    vid();
    if (landscape_on == 0) return;
  }
  build_setpal2(a_palette3);
  set_live_palette(a_palette3);
}

void RIDEREVURsetpal() {
  if (!graphics_screen()) return;
  load_picture_palette("/KELDO/KELDOVAN/THEPAL.BMP");
}

void RIDEREVURloadpal() {
  if (morenow < 1 || !graphics_screen()) return;
  std::string name = pop_picture_name();
  load_picture_palette(name);
}

void RIDEREVURgetpal() { get_live_palette(a_palette8); }
void RIDEREVURputpal() { set_live_palette(a_palette8); }

void RIDEREVURreadpal() {
  if (varstkptr < 1) return;
  if (!room_var(2)) return;
  int index = varstk[varstkptr];
  int r = 0, g = 0, b = 0;
  if (index >= 0 && index <= 255) {
    r = a_palette8[index].r;
    g = a_palette8[index].g;
    b = a_palette8[index].b;
  }
  varstk[varstkptr] = r;
  varstk[++varstkptr] = g;
  varstk[++varstkptr] = b;
}

void RIDEREVURwritepal() {
  if (varstkptr < 4) return;
  int index = varstk[varstkptr];
  if (index >= 0 && index <= 255) {
    a_palette8[index].r = static_cast<unsigned char>(varstk[varstkptr - 3] & 0xFF);
    a_palette8[index].g = static_cast<unsigned char>(varstk[varstkptr - 2] & 0xFF);
    a_palette8[index].b = static_cast<unsigned char>(varstk[varstkptr - 1] & 0xFF);
  }
  varstkptr -= 4;
}

void RIDEREVURreversepal() { recolour_live(Recolour::Reverse); }
void RIDEREVURpalrenew1() { recolour_live(Recolour::Renew1); }
void RIDEREVURpalrenew2() { recolour_live(Recolour::Renew2); }
void RIDEREVURpalrenew3() { recolour_live(Recolour::Renew3); }
void RIDEREVURintobnwpal() { recolour_live(Recolour::IntoBnw); }
void RIDEREVURintogpal() { recolour_live(Recolour::IntoG); }
void RIDEREVURintobpal() { recolour_live(Recolour::IntoB); }
void RIDEREVURintorpal() { recolour_live(Recolour::IntoR); }
void RIDEREVURintoypal() { recolour_live(Recolour::IntoY); }

void RIDEREVURabnwpal() { ramp_then(Recolour::IntoBnw); }
void RIDEREVURagpal() { ramp_then(Recolour::IntoG); }
void RIDEREVURabpal() { ramp_then(Recolour::IntoB); }
void RIDEREVURarpal() { ramp_then(Recolour::IntoR); }
void RIDEREVURaypal() { ramp_then(Recolour::IntoY); }

void RIDEREVURfindlucid() { tostk(findlucid()); }
void RIDEREVURfinddeep() { tostk(finddeep()); }

namespace {
const WordBinding bind_setpal3("setpal3", RIDEREVURsetpal3);
const WordBinding bind_setpal1("setpal1", RIDEREVURsetpal1);
const WordBinding bind_setbw("setbw", RIDEREVURsetbw);
const WordBinding bind_setpal2("setpal2", RIDEREVURsetpal2);
const WordBinding bind_setpal("setpal", RIDEREVURsetpal);
const WordBinding bind_loadpal("loadpal", RIDEREVURloadpal);
const WordBinding bind_getpal("getpal", RIDEREVURgetpal);
const WordBinding bind_putpal("putpal", RIDEREVURputpal);
const WordBinding bind_readpal("readpal", RIDEREVURreadpal);
const WordBinding bind_writepal("writepal", RIDEREVURwritepal);
const WordBinding bind_reversepal("reversepal", RIDEREVURreversepal);
const WordBinding bind_palrenew1("palrenew1", RIDEREVURpalrenew1);
const WordBinding bind_palrenew2("palrenew2", RIDEREVURpalrenew2);
const WordBinding bind_palrenew3("palrenew3", RIDEREVURpalrenew3);
const WordBinding bind_intobnwpal("intobnwpal", RIDEREVURintobnwpal);
const WordBinding bind_intogpal("intogpal", RIDEREVURintogpal);
const WordBinding bind_intobpal("intobpal", RIDEREVURintobpal);
const WordBinding bind_intorpal("intorpal", RIDEREVURintorpal);
const WordBinding bind_intoypal("intoypal", RIDEREVURintoypal);
const WordBinding bind_abnwpal("abnwpal", RIDEREVURabnwpal);
const WordBinding bind_agpal("agpal", RIDEREVURagpal);
const WordBinding bind_abpal("abpal", RIDEREVURabpal);
const WordBinding bind_arpal("arpal", RIDEREVURarpal);
const WordBinding bind_aypal("aypal", RIDEREVURaypal);
const WordBinding bind_findlucid("findlucid", RIDEREVURfindlucid);
const WordBinding bind_finddeep("finddeep", RIDEREVURfinddeep);
}  // namespace
