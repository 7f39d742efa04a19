// Palettes of the 8-bit graphics console. Components are meant as 0..63
// (the VGA DAC's steps); several builders store larger values, which the
// display shows through their low 6 bits. The live palette is the glue's
// stored palette: kept as written, handed to Allegro masked to 6 bits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <allegro.h>

// The palette globals shared with the saver, the modeller and the image words.
extern PALETTE a_palette3;   // the builders' palette (setpal1/2/3, setbw, a-words)
extern PALETTE a_palette5;   // the saver's palette, fixapalette
extern PALETTE a_palette7;   // palettes of loaded pictures (setpal, loadpal)
extern PALETTE a_palette8;   // the user palette (getpal, putpal, readpal, writepal)
extern PALETTE the_palette;  // work copy of the recolourings and flashes

// The three shading ranges (fixed) and the one the modeller's 3D view uses.
extern int RedScaleBottom, RedScaleTop;
extern int GreenScaleBottom, GreenScaleTop;
extern int RegalScaleBottom, RegalScaleTop;
extern int ShadingPaletteBottom, ShadingPaletteTop;

// The blue of entry bottom + j of a shading range.
inline int shading_ramp(int j) { return (j + 5) / 3 + 2; }

// Builders: fill a whole palette.
void build_setpal3(RGB* p);
void build_setpal1(RGB* p);
void build_setbw(RGB* p);
void build_setpal2(RGB* p);
// The four 64-entry bands of the saver and of fixapalette (the red bytes of
// entries 128..191 are left as they are).
void build_band_palette(RGB* p);

enum class Recolour {
  Reverse,
  Renew1,
  Renew2,
  Renew3,
  IntoBnw,
  IntoG,
  IntoB,
  IntoR,
  IntoY,
};
void recolour_palette(RGB* p, Recolour how);

// A stored component as a brightness 0..255 (its low 6 bits scaled).
int component_brightness(uint8_t v);
// -1 when entry i is lighter than entry j by more than 20 in some component.
int palette_is_lighter(const RGB* p, int i, int j);
int scan_lucid(const RGB* p);
int scan_deep(const RGB* p);

// The library's BMP reader trusts the header: sizes whose product overflows
// its arithmetic make it write past the picture it allocated, and a program
// can write any bytes into a file. True when the n bytes of a file are a
// BMP picture that the reader can hold: a Windows or OS/2 header, width and
// height 1..32767 (a Windows top-down height counts by its size; OS/2 sizes
// are unsigned) and at most 2^26 pixels, a pixel depth the format knows, at
// most 256 colours and pixels that begin right after a colour table of at
// most 256 entries; run lengths only at 8 or 4 bits and only when every run
// and move stays inside the picture and the stream ends with its end mark
// (the library's decoders write wherever the runs say); bit fields only at
// 16 or 32 bits.
bool bmp_file_fits(const uint8_t* file, size_t n);
// load_bmp for a picture whose file fits; nullptr otherwise.
BITMAP* load_checked_bmp(const std::string& path, RGB* pal);

// The live palette.
void set_live_palette(const RGB* p);
void get_live_palette(RGB* p);

// The routines on the live palette.
int is_lighter(int i, int j);
int findlucid();
int finddeep();
void fixapalette();

void RIDEREVURsetpal3();
void RIDEREVURsetpal1();
void RIDEREVURsetbw();
void RIDEREVURsetpal2();
void RIDEREVURsetpal();
void RIDEREVURloadpal();
void RIDEREVURgetpal();
void RIDEREVURputpal();
void RIDEREVURreadpal();
void RIDEREVURwritepal();
void RIDEREVURfindlucid();
void RIDEREVURfinddeep();
void RIDEREVURreversepal();
void RIDEREVURpalrenew1();
void RIDEREVURpalrenew2();
void RIDEREVURpalrenew3();
void RIDEREVURintobnwpal();
void RIDEREVURintogpal();
void RIDEREVURintobpal();
void RIDEREVURintorpal();
void RIDEREVURintoypal();
void RIDEREVURabnwpal();
void RIDEREVURagpal();
void RIDEREVURabpal();
void RIDEREVURarpal();
void RIDEREVURaypal();
