// What the mesh-file readers and writers share: numbers in the "C" locale,
// the busy pointer of one call, lines of at most 510 characters, the fields
// of a data line and the decimal rule of a coordinate, and the one writer of
// every mesh file, which replaces the file only once it is complete.
#pragma once

#include <locale.h>

#include <cstdint>
#include <cstdio>

#include "host/files.h"

namespace mesh_files {

// The content of a line read: at most 510 characters.
inline constexpr int kLineMax = 510;

// Numbers are written and read in the "C" locale, whatever the program's.
class CLocale {
 public:
  CLocale();
  ~CLocale();
  CLocale(const CLocale&) = delete;
  CLocale& operator=(const CLocale&) = delete;

 private:
  locale_t previous_;
};

// The busy pointer for one call, unless it was already on when the call
// began (then it stays on for the operation that switched it on).
class BusyPointer {
 public:
  BusyPointer();
  ~BusyPointer();
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  bool started_;
};

// A file read, closed when it goes.
class InFile {
 public:
  explicit InFile(FILE* f) : f_(f) {}
  ~InFile() {
    if (f_) std::fclose(f_);
  }
  InFile(const InFile&) = delete;
  InFile& operator=(const InFile&) = delete;
  FILE* get() const { return f_; }

 private:
  FILE* f_;
};

// Opens a mesh file to read in text mode through the path map (CRLF reads
// as LF). Null when it cannot be opened, or when its file-name part holds a
// "*" or "?" (a pattern names no file).
FILE* open_mesh_file(const char* dos_path);

// True when the file-name part of the path (after its last "/" or "\")
// holds a "*" or a "?".
bool names_a_pattern(const char* path);

// Reads one line without its end (a line feed). A longer line is cut after
// 510 characters and the rest is read as a line of its own. False at the
// end of the file.
bool read_line(FILE* f, char (&line)[kLineMax + 2]);

// The fields of a data line, separated by blanks or commas. The data ends
// at the end of the line or at any control character (a tab, a lone CR).
class Fields {
 public:
  explicit Fields(const char* p) : p_(p) {}
  // Up to `max` field starts into out; returns how many there are.
  int take(const char** out, int max);
  const char* next();

 private:
  const char* p_;
};

// A coordinate field: its leading decimal number (optional sign, digits with
// an optional point, optional exponent); a field without one (a word, "inf",
// "nan") is 0. False when the number does not fit a float.
bool coordinate_value(const char* s, float* out);

// The one writer of mesh files: the new contents go to a temporary file in
// the target's folder, which replaces the target (a link followed, its
// permission bits kept) only when every line was written and the file
// closed without error. A failed or abandoned write leaves the old file as
// it was and no temporary file behind.
class MeshFileWriter {
 public:
  // False when the file cannot be written: a pattern, a folder, a device,
  // a folder that is not there.
  bool open(const char* dos_path);
  FILE* file() const { return writer_.file(); }
  // True when the file is in place.
  bool commit() { return writer_.commit(); }

 private:
  host::ReplacingWriter writer_;
};

}  // namespace mesh_files
