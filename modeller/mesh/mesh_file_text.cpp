/*
 * Turns the text of a mesh file into numbers and guards how such files are opened. A reader opens
 * the file, takes lines with read_line, splits each with Fields and passes a field to
 * coordinate_value; a writer goes through MeshFileWriter, which checks the path first.
 */
#include "modeller/mesh/mesh_file_text.h"

#include <cmath>
#include <cstring>

#include "host/dos_paths.h"
#include "modeller/mesh/mouse_pointers.h"

namespace mesh_files {

CLocale::CLocale() {
  // The locale object is made once and kept. uselocale changes the calling thread only; when
  // newlocale failed, previous_ is null and the destructor restores nothing.
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  previous_ = c_locale ? uselocale(c_locale) : static_cast<locale_t>(0);
}

CLocale::~CLocale() {
  if (previous_) uselocale(previous_);
}

BusyPointer::BusyPointer() : started_(!waiting) {
  if (started_) waiting_call();
}

BusyPointer::~BusyPointer() {
  if (started_) waiting_done();
}

bool names_a_pattern(const char* path) {
  if (!path) return false;
  const char* name = path;
  for (const char* p = path; *p; p++)
    if (*p == '/' || *p == '\\') name = p + 1;
  return std::strpbrk(name, "*?") != nullptr;
}

FILE* open_mesh_file(const char* dos_path) {
  if (!dos_path || names_a_pattern(dos_path)) return nullptr;
  return host::dos_fopen(dos_path, "rt");
}

bool read_line(FILE* f, char (&line)[kLineMax + 2]) {
  int n = 0;
  int c;
  while ((c = getc_unlocked(f)) != EOF) {
    if (c == '\n') break;
    line[n++] = static_cast<char>(c);
    if (n == kLineMax) {
      const int d = getc_unlocked(f);
      // Looks one character ahead so that a line of exactly 510 characters takes its own line feed
      // along and no empty line follows it.
      if (d != '\n' && d != EOF) ungetc(d, f);
      break;
    }
  }
  line[n] = '\0';
  // An empty line has n == 0 but c is a line feed, so it still counts as a line.
  return n > 0 || c != EOF;
}

namespace {
bool field_char(char c) { return static_cast<unsigned char>(c) >= 0x20; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

int Fields::take(const char** out, int max) {
  int n = 0;
  while (n < max) {
    const char* f = next();
    if (!f) break;
    out[n++] = f;
  }
  return n;
}

const char* Fields::next() {
  while (*p_ == ' ' || *p_ == ',') p_++;
  // p_ stays on the ending character, so further calls return null too. Runs of separators count
  // as one: "1,,2" has two fields.
  if (!field_char(*p_)) return nullptr;
  const char* start = p_;
  while (field_char(*p_) && *p_ != ' ' && *p_ != ',') p_++;
  return start;
}

bool coordinate_value(const char* s, float* out) {
  const char* q = s;
  if (*q == '+' || *q == '-') q++;
  int digits = 0;
  for (; is_digit(*q); q++) digits++;
  if (*q == '.')
    for (q++; is_digit(*q); q++) digits++;
  if (digits == 0) {
    *out = 0.0f;
    return true;
  }
  if (*q == 'e' || *q == 'E') {
    const char* r = q + 1;
    if (*r == '+' || *r == '-') r++;
    // Without a digit the exponent is left out: "2e+" reads as 2.
    if (is_digit(*r)) {
      while (is_digit(*r)) r++;
      q = r;
    }
  }
  // Holds any field of a line from read_line; a longer number would overrun it.
  char number[kLineMax + 2];
  const size_t len = static_cast<size_t>(q - s);
  std::memcpy(number, s, len);
  number[len] = '\0';
  const double d = std::strtod(number, nullptr);
  // Above this a float rounds to infinity.
  constexpr double kFloatLimit = 0x1.ffffffp+127;
  if (std::fabs(d) >= kFloatLimit) return false;
  *out = static_cast<float>(d);
  return true;
}

bool MeshFileWriter::open(const char* dos_path) {
  if (!dos_path || !*dos_path || names_a_pattern(dos_path)) return false;
  return writer_.open(host::map_dos_path(dos_path));
}

}  // namespace mesh_files
