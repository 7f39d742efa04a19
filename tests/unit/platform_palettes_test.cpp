// The palette builders, recolourings and scans as pure functions on a
// palette, and the saver's palette steps with a scripted random source.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/palettes.h"
#include "platform/screen_saver.h"

namespace {

// Widens an entry to ints, so that failure messages show numbers and not characters.
struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

Rgb at(const RGB* p, int i) { return {p[i].r, p[i].g, p[i].b}; }

void expect_entries(const RGB* p, std::initializer_list<std::pair<int, Rgb>> want,
                    const char* what) {
  for (const auto& [i, rgb] : want) {
    Rgb got = at(p, i);
    EXPECT_TRUE(got == rgb) << what << " entry " << i << ": (" << got.r << "," << got.g << ","
                            << got.b << ")";
  }
}

// Gives all 256 entries one colour, so that a test can then change a single entry and know what
// surrounds it.
void fill(RGB* p, Rgb v) {
  for (int i = 0; i < 256; ++i) {
    p[i].r = static_cast<unsigned char>(v.r);
    p[i].g = static_cast<unsigned char>(v.g);
    p[i].b = static_cast<unsigned char>(v.b);
  }
}

}  // namespace

TEST(PaletteBuilders, EntriesOfEachBuilder) {
  PALETTE p;
  build_setpal3(p);
  // Blue starts again from 3 at 64, 96 and 128. It follows shading_ramp: 14 after 31 steps at
  // entries 95 and 127, and 46 after 127 steps at entry 255.
  expect_entries(p,
                 {{0, {3, 2, 7}},
                  {63, {3, 2, 7}},
                  {64, {0, 2, 3}},
                  {65, {0, 2, 4}},
                  {95, {0, 2, 14}},
                  {96, {0, 2, 3}},
                  {127, {0, 2, 14}},
                  {128, {0, 2, 3}},
                  {255, {0, 2, 46}}},
                 "setpal3");
  build_setpal1(p);
  // Here blue follows the index in the first band, 10 at entry 10, and green follows it from 64 to
  // 95. From 96 on green is back at 2.
  expect_entries(p,
                 {{0, {3, 2, 0}},
                  {10, {3, 2, 10}},
                  {64, {0, 64, 3}},
                  {95, {0, 95, 14}},
                  {96, {0, 2, 3}},
                  {128, {0, 2, 3}}},
                 "setpal1");
  build_setbw(p);
  // The pairs of neighbours mark the edges of the steps: 13 entries of 0, 13 entries of 1, then
  // white. The steps start at 64 and again at 128, so 64 + 13 = 77 and 128 + 13 = 141 are the
  // first entries of value 1.
  expect_entries(p,
                 {{0, {255, 255, 255}},
                  {63, {255, 255, 255}},
                  {64, {0, 0, 0}},
                  {76, {0, 0, 0}},
                  {77, {1, 1, 1}},
                  {89, {1, 1, 1}},
                  {90, {255, 255, 255}},
                  {96, {0, 0, 0}},
                  {128, {0, 0, 0}},
                  {140, {0, 0, 0}},
                  {141, {1, 1, 1}},
                  {153, {1, 1, 1}},
                  {154, {255, 255, 255}},
                  {255, {255, 255, 255}}},
                 "setbw");
  build_setpal2(p);
  // Blue is ten times the index while that fits in a byte: 25 gives 250. At 26 the product would
  // be 260, and from there blue is the index itself.
  expect_entries(
      p, {{0, {0, 0, 0}}, {1, {0, 0, 10}}, {25, {0, 0, 250}}, {26, {0, 0, 26}}, {255, {0, 0, 255}}},
      "setpal2");
}

TEST(PaletteBuilders, ShadingRampRunsFrom3To14And46) {
  // The values fit 3 plus a third of the step, rounded up: step 7 gives 3 + 3 = 6, step 31 gives 3
  // + 11 = 14 and step 127 gives 3 + 43 = 46.
  const std::vector<int> first = {3, 4, 4, 4, 5, 5, 5, 6};
  for (int j = 0; j < static_cast<int>(first.size()); ++j) EXPECT_EQ(shading_ramp(j), first[j]);
  EXPECT_EQ(shading_ramp(31), 14);
  EXPECT_EQ(shading_ramp(127), 46);
}

TEST(PaletteBuilders, BandPaletteKeepsTheRedOfTheThirdBand) {
  PALETTE p;
  // The filler makes an unwritten component visible: red is still 77 at entries 128 and 191, so
  // the builder depends there on what the palette held before. The other entries listed are the
  // ends of the four bands of 64.
  fill(p, {77, 77, 77});
  build_band_palette(p);
  expect_entries(p,
                 {{0, {0, 0, 0}},
                  {63, {63, 0, 63}},
                  {64, {95, 0, 63}},
                  {65, {95, 0, 62}},
                  {127, {64, 31, 0}},
                  {128, {77, 63, 0}},
                  {191, {77, 0, 63}},
                  {192, {16, 0, 63}},
                  {255, {16, 0, 0}}},
                 "bands");
}

TEST(Recolourings, EachRuleOnOneEntry) {
  // Reverse takes each component from 255, so 3, 2, 10 becomes 252, 253, 245. Renew1 gives blue,
  // blue, red. Renew2 does the same with blue taken from 255, and Renew3 gives green, green and
  // 255 less blue.
  const struct {
    Recolour how;
    Rgb from, to;
  } cases[] = {
      {Recolour::Reverse, {3, 2, 10}, {252, 253, 245}}, {Recolour::Renew1, {3, 2, 10}, {10, 10, 3}},
      {Recolour::Renew2, {3, 2, 10}, {245, 245, 3}},    {Recolour::Renew3, {3, 2, 10}, {2, 2, 245}},
      {Recolour::IntoBnw, {3, 2, 10}, {10, 10, 10}},    {Recolour::IntoG, {3, 2, 10}, {0, 10, 0}},
      {Recolour::IntoB, {3, 2, 63}, {0, 0, 68}},        {Recolour::IntoB, {3, 2, 250}, {0, 0, 14}},
      {Recolour::IntoR, {3, 2, 10}, {10, 0, 0}},        {Recolour::IntoY, {3, 2, 10}, {10, 10, 0}},
  };
  for (const auto& c : cases) {
    PALETTE p;
    fill(p, c.from);
    recolour_palette(p, c.how);
    // Entry 17 can stand for the whole palette because fill gave every entry the same colour.
    EXPECT_TRUE(at(p, 17) == c.to) << static_cast<int>(c.how);
  }
}

TEST(Recolourings, ReverseTwiceRestoresAndRenew1TwiceSwaps) {
  PALETTE p, q;
  build_setpal1(p);
  build_setpal1(q);
  recolour_palette(p, Recolour::Reverse);
  recolour_palette(p, Recolour::Reverse);
  for (int i = 0; i < 256; ++i) EXPECT_TRUE(at(p, i) == at(q, i)) << i;
  fill(p, {5, 6, 7});
  recolour_palette(p, Recolour::Renew1);
  recolour_palette(p, Recolour::Renew1);
  // Renew1 loses the green: (5, 6, 7) becomes (7, 7, 5) and then (5, 5, 7). Red and blue are back
  // in place, while green now holds the old red.
  EXPECT_TRUE(at(p, 0) == (Rgb{5, 5, 7}));
}

// The low six bits are scaled by 255 / 63 and truncated: 43 gives 174.05, so 174, while 42 gives
// exactly 170. For 64 the low bits are 0, so it counts as black.
TEST(PaletteScans, BrightnessReadsTheLowSixBits) {
  EXPECT_EQ(component_brightness(0), 0);
  EXPECT_EQ(component_brightness(1), 4);
  EXPECT_EQ(component_brightness(63), 255);
  EXPECT_EQ(component_brightness(255), 255);
  EXPECT_EQ(component_brightness(64), 0);
  EXPECT_EQ(component_brightness(43), 174);  // the first above 170
  EXPECT_EQ(component_brightness(12), 48);   // the last at most 49
}

TEST(PaletteScans, LucidAndDeepOnTheBuilders) {
  PALETTE p;
  build_setpal3(p);
  EXPECT_EQ(scan_lucid(p), 255);
  EXPECT_EQ(scan_deep(p), 0);
  build_setbw(p);
  // Entries 0 to 63 are white in this palette, so the first black entry, 64, is the answer.
  EXPECT_EQ(scan_deep(p), 64);
  build_setpal2(p);
  EXPECT_EQ(scan_lucid(p), 255);  // a stored 255 counts as 63
}

TEST(PaletteScans, ScanWithoutAStopVisitsEveryEntry) {
  PALETTE p;
  fill(p, {20, 20, 20});  // brightness 80: neither scan stops early
  p[3].g = 30;            // lighter than the rest by 40
  EXPECT_EQ(scan_lucid(p), 3);
  p[3].g = 20;
  p[250].r = 5;  // entry 0 is lighter than it: the darker one is taken
  EXPECT_EQ(scan_deep(p), 250);
  fill(p, {30, 30, 30});
  // A red of 20 has brightness 80, still above 49, so the scan cannot stop early at this entry and
  // has to find it by comparison.
  p[200].r = 20;  // entry 0 is lighter than 200 in red: 200 becomes best
  EXPECT_EQ(scan_deep(p), 200);
  // The answer is a flag, -1 for yes and 0 for no, and the order of the arguments matters: the
  // first entry is tested against the second.
  EXPECT_EQ(palette_is_lighter(p, 0, 200), -1);
  EXPECT_EQ(palette_is_lighter(p, 200, 0), 0);
}

namespace {
// The random source takes no arguments, so the script and the position in it live outside the
// function.
std::vector<int> g_draws;
size_t g_next = 0;
// Past the end of the script it returns 0 and leaves g_next where it is. A test may therefore list
// only the draws that matter.
int scripted() { return g_next < g_draws.size() ? g_draws[g_next++] : 0; }
// Resets the position as well, so each script starts at its first draw whatever the previous one
// used.
void script(std::vector<int> v) {
  g_draws = std::move(v);
  g_next = 0;
}
}  // namespace

TEST(SaverPalette, RotationMovesEveryColourUpOne) {
  PALETTE p;
  for (int i = 0; i < 256; ++i) p[i] = {static_cast<unsigned char>(i), 1, 2, 0};
  script({});
  rotate_saver_palette(p, false, scripted);
  EXPECT_EQ(p[0].r, 255);
  EXPECT_EQ(p[1].r, 0);
  EXPECT_EQ(p[255].r, 254);
  EXPECT_EQ(g_next, 0u) << "no draws without flicker";
  // One rotation is already done, so these 998 bring the total to 999.
  for (int k = 1; k < 999; ++k) rotate_saver_palette(p, false, scripted);
  // 999 rotations equal 999 % 256 = 231 steps, so entry 0 holds 0 - 231 + 256 = 25. Adding 256
  // before the last remainder keeps it from going negative for i below 231.
  for (int i = 0; i < 256; ++i) EXPECT_EQ(p[i].r, (i - 999 % 256 + 256) % 256) << i;
}

TEST(SaverPalette, FlickerGivesAnEntryRandomComponents) {
  PALETTE p;
  for (int i = 0; i < 256; ++i) p[i] = {static_cast<unsigned char>(i), 0, 0, 0};
  // Entry 255 draws first: 49 makes it new with (10%255+1, 20%255+1, 300%255+1).
  std::vector<int> d = {49, 10, 20, 300};
  // Supplies a 1 for each of the entries 254 to 1. A 1 does not trigger a new colour, so these
  // entries only take over their lower neighbour's.
  for (int c = 254; c >= 1; --c) d.push_back(1);
  script(d);
  rotate_saver_palette(p, true, scripted);
  EXPECT_TRUE(at(p, 255) == (Rgb{11, 21, 46}));
  EXPECT_EQ(p[254].r, 253);
  EXPECT_EQ(p[0].r, 255);  // the kept entry is the old top
}

TEST(SaverPalette, UpdateRewritesTheSecondBandUnlessADrawStopsIt) {
  PALETTE p;
  script({0, 5});  // no flicker: the stop test draws 0, then g0 = 5 % 64 + 1
  update_saver_palette(p, false, scripted);
  // With g0 = 6 green climbs by one per entry, from 6 at 64 to 6 + 63 = 69 at 127, while red falls
  // from 63 to 0.
  expect_entries(p, {{64, {63, 6, 63}}, {127, {0, 69, 0}}, {0, {0, 0, 0}}}, "updated");
  script({29999});
  update_saver_palette(p, false, scripted);
  // Entry 64 is back at the value build_band_palette gives it, not at the (63, 6, 63) left by the
  // call before. The bands are thus rebuilt before the stop test.
  expect_entries(p, {{64, {95, 0, 63}}}, "stopped by 29999");
  script({149});  // flicker and 149 % 100 == 49: stop
  update_saver_palette(p, true, scripted);
  expect_entries(p, {{64, {95, 0, 63}}}, "stopped by flicker");
}

TEST(SaverCascade, FirstTestThatHoldsPicksTheSlot) {
  // Each list is read from left to right and ends at the draw that decides. Neighbouring values
  // pin the limits: 220 picks slot 6 and 221 goes on, 332 leads to the choice between 9 and 10,
  // and 333 gives slot 0. For that choice 499 gives 9 and 500 gives 10.
  const struct {
    std::vector<int> draws;
    int slot;
  } cases[] = {
      {{88887}, 1},
      {{0, 90000000}, 2},
      {{0, 0, 0}, 3},
      {{0, 0, 99999, 99998}, 4},
      {{0, 0, 99999, 99999, 1}, 5},
      {{0, 0, 99999, 99999, 99999, 220}, 6},
      {{0, 0, 99999, 99999, 99999, 221, 777777}, 7},
      {{0, 0, 99999, 99999, 99999, 221, 0, 800}, 8},
      {{0, 0, 99999, 99999, 99999, 221, 0, 0, 332, 499}, 9},
      {{0, 0, 99999, 99999, 99999, 221, 0, 0, 332, 500}, 10},
      {{0, 0, 99999, 99999, 99999, 221, 0, 0, 333}, 0},
  };
  for (const auto& c : cases) {
    script(c.draws);
    EXPECT_EQ(choose_saver_slot(scripted), c.slot) << "slot " << c.slot;
    // A cascade that decided too early would leave g_next short of the list's end, even if it
    // returned the right slot.
    EXPECT_EQ(g_next, c.draws.size()) << "draws used for slot " << c.slot;
  }
}

namespace {

// A BMP file: a Windows header of 40 bytes (or OS/2's of 12) for a picture
// of width x height at `bits` per pixel, with a palette of `colours`
// entries (i, 255 - i, i / 2) and the pixel rows.
std::vector<uint8_t> bmp_file(int32_t width, int32_t height, int bits = 8, uint32_t colours = 256,
                              bool os2 = false, uint32_t compression = 0) {
  std::vector<uint8_t> f;
  // Appends the low bytes of v, lowest first, which is the byte order of the BMP headers.
  auto put = [&f](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) f.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  const uint32_t header = os2 ? 12 : 40;
  const uint32_t entry = os2 ? 3 : 4;
  // At 8 bits or fewer the file gets a full table of 256 entries, whatever the header's colour
  // count says. The two can therefore disagree, as in the case with 257 colours.
  const uint32_t palette = bits <= 8 ? 256 * entry : 0;
  const uint32_t offset = 14 + header + palette;
  // The shift binds tighter than the or, so 'B' is the low byte and is written first.
  put('B' | 'M' << 8, 2);
  put(0, 4);  // file size, not read
  put(0, 4);
  put(offset, 4);
  put(header, 4);
  if (os2) {
    // This header has 16-bit sizes, so only the low two bytes of each are kept.
    put(static_cast<uint32_t>(width), 2);
    put(static_cast<uint32_t>(height), 2);
    put(1, 2);
    put(static_cast<uint32_t>(bits), 2);
  } else {
    put(static_cast<uint32_t>(width), 4);
    put(static_cast<uint32_t>(height), 4);
    put(1, 2);
    put(static_cast<uint32_t>(bits), 2);
    for (uint32_t v : {compression, 0u, 2835u, 2835u, colours, 0u}) put(v, 4);
  }
  for (uint32_t i = 0; i < palette / entry; ++i) {
    f.push_back(static_cast<uint8_t>(i / 2));  // blue, green, red
    f.push_back(static_cast<uint8_t>(255 - i));
    f.push_back(static_cast<uint8_t>(i));
    if (!os2) f.push_back(0);
  }
  // Rows are padded to a multiple of 4 bytes: 3 pixels of 8 bits give (24 + 31) / 32 = 1 unit, so
  // 4 bytes. 64-bit arithmetic keeps the oversized pictures from overflowing here.
  const int64_t row = ((static_cast<int64_t>(width) * bits + 31) / 32) * 4;
  // Widened before the sign change, because -2^31 has no positive counterpart in 32 bits.
  const int64_t rows = height < 0 ? -static_cast<int64_t>(height) : height;
  // Large pictures get headers but no pixel bytes, which keeps the test files small. The 32767 by
  // 1 picture has a row of 32768 bytes and so carries none, yet it counts as fitting.
  if (row * rows < 4096)
    for (int64_t i = 0; i < row * rows; ++i) f.push_back(static_cast<uint8_t>(i));
  return f;
}

}  // namespace

TEST(PictureHeaders, OnlyPicturesTheReaderCanHoldAreRead) {
  // Bytes 10 to 13 of the file hold the position of the pixels.
  auto with_offset = [](std::vector<uint8_t> f, uint32_t at) {
    for (int i = 0; i < 4; ++i) f[10 + i] = static_cast<uint8_t>(at >> (8 * i));
    return f;
  };
  auto cut = [](std::vector<uint8_t> f, size_t n) {
    f.resize(n);
    return f;
  };
  // A 3 by 2 picture whose pixels are the given run-length stream.
  auto runs = [](int bits, std::vector<uint8_t> stream, int32_t height = 2) {
    std::vector<uint8_t> f =
        bmp_file(3, height, bits, bits == 8 ? 256 : 16, false, bits == 8 ? 1 : 2);
    // Reads the pixel position back from the header, so that the default pixel bytes can be cut
    // off there and replaced by the stream.
    const uint32_t at = f[10] | f[11] << 8 | f[12] << 16 | f[13] << 24;
    f.resize(at);
    f.insert(f.end(), stream.begin(), stream.end());
    return f;
  };
  // The first stream reads: 3 7 is three pixels of 7, 0 0 ends the line, 0 3 is followed by three
  // literal pixels and a byte of padding, and 0 1 ends the picture. In the 4-bit stream 0 2 1 1
  // moves one pixel across and one row on, from x = 2 to x = 3. Standing just past the last column
  // is allowed as long as nothing is drawn there.
  struct {
    const char* what;
    std::vector<uint8_t> file;
    bool fits;
  } cases[] = {
      // Run lengths that stay inside the picture and end with the end mark.
      {"8-bit runs: 3 pixels, a line end, 2 as they stand, 1 run, the end",
       runs(8, {3, 7, 0, 0, 0, 3, 1, 2, 3, 0, 0, 1}), true},
      {"4-bit runs with a move", runs(4, {2, 0x12, 0, 2, 1, 1, 0, 1}), true},
      {"a run past the row's end", runs(8, {4, 7, 0, 1}), false},
      {"pixels as they stand past the row's end", runs(8, {0, 4, 1, 2, 3, 4, 0, 1}), false},
      {"a run below the last row", runs(8, {0, 0, 0, 0, 1, 9, 0, 1}), false},
      {"a move out of the picture", runs(8, {0, 2, 9, 0, 1, 1, 0, 1}), false},
      {"runs without the end mark", runs(8, {3, 7, 0, 0}), false},
      {"pixels as they stand cut by the file's end", runs(8, {0, 3, 1}), false},
      {"top-down run lengths", runs(8, {3, 7, 0, 1}, -2), false},
      {"an 8-bit picture", bmp_file(3, 2), true},
      {"a top-down picture", bmp_file(3, -2), true},
      {"an OS/2 header", bmp_file(3, 2, 8, 0, true), true},
      // OS/2 sizes are unsigned: 0xe600 is 58880 rows, not -6656.
      {"an OS/2 height of 58880", bmp_file(1, 0xe600, 4, 0, true), false},
      {"24 bits, no palette", bmp_file(2, 2, 24, 0), true},
      {"the largest side", bmp_file(32767, 1), true},
      // Sizes whose product overflows the reader's int arithmetic: it
      // allocated a small bitmap and cleared the whole size into it.
      {"1245184 by 2835", bmp_file(0x130000, 0x0b13), false},
      {"65536 by 65536", bmp_file(65536, 65536), false},
      {"a height of -2^31", bmp_file(4, INT32_MIN), false},
      {"8192 by 8193 (more than 2^26 pixels)", bmp_file(8192, 8193), false},
      {"width 0", bmp_file(0, 5), false},
      {"257 colours", bmp_file(3, 2, 8, 257), false},
      {"7 bits a pixel", bmp_file(3, 2, 7), false},
      {"bit fields of 16 bits", bmp_file(3, 2, 16, 0, false, 3), true},
      {"bit fields of 8 bits", bmp_file(3, 2, 8, 256, false, 3), false},
      // Pixel bytes 0, 1, ...: a run-length stream that ends at once.
      {"run lengths of 8 bits ending at once", bmp_file(3, 2, 8, 256, false, 1), true},
      {"run lengths of 4 bits ending at once", bmp_file(3, 2, 4, 16, false, 2), true},
      {"4-bit run lengths at 24 bits", bmp_file(2, 2, 24, 0, false, 2), false},
      {"an unknown coding", bmp_file(3, 2, 8, 256, false, 9), false},
      // The reader sized the colour table by the pixels' offset.
      {"pixels 2^31 bytes in", with_offset(bmp_file(1, 5, 1, 0, true), 0x7fffffff), false},
      {"pixels inside the header", with_offset(bmp_file(3, 2), 20), false},
      {"no signature", std::vector<uint8_t>(60, 'B'), false},
      {"a cut header", cut(bmp_file(3, 2), 30), false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(bmp_file_fits(c.file.data(), c.file.size()), c.fits) << c.what;
}

TEST(PictureHeaders, TheCheckedReaderReadsAGoodPictureAndRefusesAnOverflow) {
  // The library must be initialised before bitmaps can be created. SYSTEM_NONE does that without a
  // display.
  ASSERT_EQ(install_allegro(SYSTEM_NONE, &errno, nullptr), 0);
  // Without this the loader could convert the 8-bit picture to the current colour depth.
  set_color_conversion(COLORCONV_NONE);
  // mkdtemp writes the name it chose over the X's, so this has to be a writable array and not a
  // pointer to a literal.
  char folder[] = "/tmp/bmp_test_XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  auto write = [&folder](const char* name, const std::vector<uint8_t>& bytes) {
    std::string path = std::string(folder) + "/" + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
  };
  PALETTE pal;
  BITMAP* good = load_checked_bmp(write("good.bmp", bmp_file(3, 2)), pal);
  ASSERT_NE(good, nullptr);
  EXPECT_EQ(good->w, 3);
  EXPECT_EQ(good->h, 2);
  // The caller owns the loaded bitmap. Entry 200 was stored as (200, 55, 100), and dropping the
  // two low bits of each component gives the (50, 13, 25) expected below.
  destroy_bitmap(good);
  // The reader keeps the DAC's 6 bits of each component.
  expect_entries(pal, {{0, {0, 63, 0}}, {200, {50, 13, 25}}}, "the picture's palette");
  // Under AddressSanitizer the unchecked reader overflows its bitmap here.
  EXPECT_EQ(load_checked_bmp(write("huge.bmp", bmp_file(0x130000, 0x0b13)), pal), nullptr);
  // A file that cannot be opened gives null, the same answer as a refused picture.
  EXPECT_EQ(load_checked_bmp(std::string(folder) + "/missing.bmp", pal), nullptr);
  std::filesystem::remove_all(folder);
}
