// Matrix files in two formats. The character format (`pm2file` writes,
// `file2pm` reads) holds one line per row and one byte per non-zero cell;
// the number format (`pm2filenum` writes, `filenum2pm` reads) holds three
// lines per non-zero cell: the row, the column and the value. The readers
// write into the cells of the matrix they are given and never make, resize
// or clear one. The file name is used as it is typed.
//
// A handle that names no whole matrix (a live array whose elements name
// live rows) touches no file: the writers answer "n", the readers "0". A
// number file never chooses which memory is written: an entry whose row or
// column lies outside the matrix is skipped.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/stacks.h"
#include "core/word_registry.h"
#include "host/dos_paths.h"
#include "host/files.h"
#include "words/texts/array_cells.h"
#include "words/texts/matrix_frame.h"
#include "words/texts/memory_file_words.h"

namespace F = matrix_frame;
using F::v;

// The matrix of `filenum2pm`.
int32_t filenum2pm_matrix = 0;

namespace {

struct Operands {
  char name[256];
  int32_t m;
};

// ( name m -- ): both popped and freed.
Operands pop_operands() {
  Operands o;
  o.m = fromstk();
  const Text* t = top();
  std::memcpy(o.name, t + 1, t[0]);
  o.name[t[0]] = 0;
  pop_text();
  return o;
}

// The words and column count of row y of matrix m. Checked at every row:
// a row that names itself or the matrix may have been overwritten by the
// rows read before it; such a row ends the reading or writing.
bool row_at(int32_t m, int32_t y, int32_t*& row, int32_t& columns) {
  int32_t h;
  if (!arrays::row_of(m, y, h)) return false;
  row = arrays::elements(h, columns);
  return row != nullptr;
}

// Runs `body` in a matrix frame for a whole matrix; the frame is raised and
// released whether or not anything is done. v1 is the matrix, v4 its row
// count and v6 the end-of-file flag (0). False when the variable stack had
// no room (the overflow answer has reset the system; nothing more is done).
template <typename Body>
bool in_frame(int32_t m, Body body) {
  if (!F::enter()) return false;
  v(F::M) = m;
  v(F::EOF_FLAG) = 0;
  body();
  F::release();
  return true;
}

}  // namespace

// The two writers: the matrix's rows, one call of write_row each with the
// row's cells, through the replacing writer, so a file that is not written
// whole keeps its old contents. ( name m -- f ): "y" when every row was
// written and the file put in place, else "n".
template <typename WriteRow>
void write_matrix_file(WriteRow write_row) {
  if (morenow < 2) return;
  const Operands o = pop_operands();
  bool ok = false;
  const bool framed = in_frame(o.m, [&] {
    if (!arrays::whole_matrix(o.m)) return;
    host::ReplacingWriter out;
    if (!out.open(host::map_dos_path(o.name))) return;
    FILE* f = out.file();
    int32_t rows;
    arrays::elements(o.m, rows);
    v(F::LAST_ROW) = rows;
    bool wrote_all = true;
    for (v(F::Y) = 1; v(F::Y) <= v(F::LAST_ROW); ++v(F::Y)) {
      int32_t* row;
      if (!row_at(o.m, v(F::Y), row, v(F::COLUMNS))) break;
      if (!write_row(f, row)) wrote_all = false;
    }
    ok = out.commit() && wrote_all;
  });
  if (framed) push_truth(ok);
}

// One line a row: the low byte of each non-zero cell.
void RIDEREVURpm2file() {
  write_matrix_file([](FILE* f, const int32_t* row) {
    bool wrote = true, any = false;
    for (v(F::X) = 1; v(F::X) <= v(F::COLUMNS); ++v(F::X)) {
      const int low = row[v(F::X)] & 0xFF;
      if (low == 0) continue;
      any = true;
      if (std::fputc(low, f) == EOF) wrote = false;
    }
    if (any && std::fputc('\n', f) == EOF) wrote = false;
    return wrote;
  });
}

// ( name m -- r ): "1" when the end of the file was met, "-1" when every row
// was read first, "0" when the file does not open.
void RIDEREVURfile2pm() {
  if (morenow < 2) return;
  const Operands o = pop_operands();
  const char* result = "0";
  const bool framed = in_frame(o.m, [&] {
    if (!arrays::whole_matrix(o.m)) return;
    FILE* f = host::dos_fopen(o.name, "rt");
    if (!f) return;
    int32_t rows;
    arrays::elements(o.m, rows);
    v(F::LAST_ROW) = rows;
    for (v(F::Y) = 1; v(F::Y) <= v(F::LAST_ROW) && v(F::EOF_FLAG) == 0; ++v(F::Y)) {
      int32_t* row;
      if (!row_at(o.m, v(F::Y), row, v(F::COLUMNS))) break;
      v(F::X) = 1;
      while (v(F::X) <= v(F::COLUMNS)) {
        const int b = std::fgetc(f);
        if (b == EOF || b == 255) {
          v(F::EOF_FLAG) = -1;
          break;
        }
        if (b == '\n' || b == '\r') break;
        row[v(F::X)] = static_cast<int8_t>(b);
        ++v(F::X);
      }
    }
    std::fclose(f);
    result = v(F::EOF_FLAG) ? "1" : "-1";
  });
  if (framed) produce2mainstk(result);
}

// Three lines a non-zero cell: its row, its column and its value.
void RIDEREVURpm2filenum() {
  write_matrix_file([](FILE* f, const int32_t* row) {
    bool wrote = true;
    for (v(F::X) = 1; v(F::X) <= v(F::COLUMNS); ++v(F::X)) {
      const int32_t value = row[v(F::X)];
      if (value == 0) continue;
      if (std::fprintf(f, "%d\n%d\n%d\n", v(F::Y), v(F::X), value) < 0) wrote = false;
    }
    return wrote;
  });
}

// ( name m -- r ): "1" when the file opened, "0" when it did not. Groups of
// three lines (row, column, value) are read until the end of the file or a
// group that holds a 0.
void RIDEREVURfilenum2pm() {
  if (morenow < 2) return;
  const Operands o = pop_operands();
  filenum2pm_matrix = o.m;
  FILE* f = arrays::block_of(o.m) ? host::dos_fopen(o.name, "rt") : nullptr;
  if (!f) {
    produce2mainstk("0");
    return;
  }
  for (;;) {
    char line[3][254];
    if (!std::fgets(line[0], 254, f) || !std::fgets(line[1], 254, f) ||
        !std::fgets(line[2], 254, f))
      break;
    const int32_t y = static_cast<int32_t>(std::strtol(line[0], nullptr, 10));
    const int32_t x = static_cast<int32_t>(std::strtol(line[1], nullptr, 10));
    const int32_t value = static_cast<int32_t>(std::strtol(line[2], nullptr, 10));
    int32_t rows, columns, row;
    if (arrays::elements(filenum2pm_matrix, rows) && y >= 1 && y <= rows &&
        arrays::row_of(filenum2pm_matrix, y, row) && arrays::elements(row, columns) && x >= 1 &&
        x <= columns)
      arrays::put(row, x, value);
    if (y == 0 || x == 0 || value == 0) break;
  }
  std::fclose(f);
  produce2mainstk("1");
}

namespace {
const WordBinding bind_pm2file("pm2file", RIDEREVURpm2file);
const WordBinding bind_file2pm("file2pm", RIDEREVURfile2pm);
const WordBinding bind_pm2filenum("pm2filenum", RIDEREVURpm2filenum);
const WordBinding bind_filenum2pm("filenum2pm", RIDEREVURfilenum2pm);
}  // namespace
