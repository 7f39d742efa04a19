// Screen dumps: the whole screen or a rectangle of it written to NAME.BMP as
// an 8-bit BMP whose palette is the user palette a_palette8. Graphics mode
// only; in text mode the words leave their operands. A dump that is not
// written is reported and the run goes on.
#include "platform/screen_dumps.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include <allegro.h>

#include "core/stacks.h"
#include "core/word_registry.h"
#include "host/dos_paths.h"
#include "host/files.h"
#include "platform/palettes.h"
#include "platform/word_support.h"

namespace {

// Allegro's picture writers write to a PACKFILE; this one hands every byte
// to a stdio stream (the replacing writer's), which keeps its error flag.
FILE* stream_of(void* userdata) { return static_cast<FILE*>(userdata); }
int stream_close(void*) { return 0; }  // the replacing writer closes it
int stream_getc(void*) { return EOF; }
int stream_ungetc(int, void*) { return EOF; }
long stream_read(void*, long, void*) { return 0; }
int stream_putc(int c, void* u) { return std::fputc(c, stream_of(u)); }
long stream_write(const void* p, long n, void* u) {
  return n <= 0 ? 0 : static_cast<long>(std::fwrite(p, 1, static_cast<size_t>(n), stream_of(u)));
}
int stream_seek(void*, int) { return -1; }
int stream_eof(void*) { return 0; }
int stream_error(void* u) { return std::ferror(stream_of(u)); }

const PACKFILE_VTABLE kStreamVtable = {stream_close, stream_getc, stream_ungetc,
                                       stream_read,  stream_putc, stream_write,
                                       stream_seek,  stream_eof,  stream_error};

bool write_through(const std::string& path, BITMAP* bmp, const RGB* pal, PictureFormat format) {
  // The library's writers scale components of 0..63 through a table of 64
  // entries: each one is masked to 6 bits first.
  PALETTE six;
  for (int i = 0; i < PAL_SIZE; ++i)
    six[i] = {static_cast<unsigned char>(pal[i].r & 63), static_cast<unsigned char>(pal[i].g & 63),
              static_cast<unsigned char>(pal[i].b & 63), 0};
  host::ReplacingWriter out;
  if (!out.open(path)) return false;
  PACKFILE* pf = pack_fopen_vtable(&kStreamVtable, out.file());
  if (!pf) return false;
  const int r =
      format == PictureFormat::Bmp ? save_bmp_pf(pf, bmp, six) : save_pcx_pf(pf, bmp, six);
  pack_fclose(pf);
  return r == 0 && out.commit();
}

// Copies the rectangle (0-based x, y, w, h, already clipped and non-empty)
// into a memory bitmap and writes it with the user palette.
void dump_rect(const std::string& dos_name, int x, int y, int w, int h) {
  BITMAP* src = graphics_screen();
  if (!src) return;
  BITMAP* copy = create_bitmap_ex(8, w, h);
  if (!copy) {
    host::report_file_not_written(dos_name);
    return;
  }
  blit(src, copy, x, y, 0, 0, w, h);
  write_picture_file(dos_name, copy, a_palette8, PictureFormat::Bmp);
  destroy_bitmap(copy);
}

}  // namespace

bool write_picture_file(const std::string& dos_name, BITMAP* bmp, const RGB* pal,
                        PictureFormat format) {
  if (write_through(host::map_dos_path(dos_name), bmp, pal, format)) return true;
  host::report_file_not_written(dos_name);
  return false;
}

void RIDEREVURscreenbmp() {
  if (morenow < 1 || !graphics_screen()) return;
  std::string name = pop_picture_name();
  dump_rect(name, 0, 0, SCREEN_W, SCREEN_H);
}

void RIDEREVURxyscreenbmp() {
  if (morenow < 5 || !graphics_screen()) return;
  int32_t v[4];  // x y w h
  pop_numbers(v, 4);
  std::string name = pop_picture_name();
  // The rectangle from the 1-based corner, clipped to the screen.
  int64_t x1 = static_cast<int64_t>(v[0]) - 1, y1 = static_cast<int64_t>(v[1]) - 1;
  int64_t x2 = x1 + v[2], y2 = y1 + v[3];  // exclusive
  x1 = std::max<int64_t>(x1, 0);
  y1 = std::max<int64_t>(y1, 0);
  x2 = std::min<int64_t>(x2, SCREEN_W);
  y2 = std::min<int64_t>(y2, SCREEN_H);
  // Nothing of it on the screen: no picture to write.
  if (x2 <= x1 || y2 <= y1) return;
  dump_rect(name, static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2 - x1),
            static_cast<int>(y2 - y1));
}

namespace {
const WordBinding bind_screenbmp("screenbmp", RIDEREVURscreenbmp);
const WordBinding bind_xyscreenbmp("xyscreenbmp", RIDEREVURxyscreenbmp);
}  // namespace
