#include "modeller/mesh/tri_files.h"

#include <locale.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "host/files.h"
#include "modeller/mesh/mesh_file_text.h"
#include "modeller/mesh/mesh_read_results.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/mouse_pointers.h"
#include "modeller/mesh/orientation.h"
#include "modeller/mesh/selection.h"

namespace {

using mesh_files::BusyPointer;
using mesh_files::CLocale;
using mesh_files::coordinate_value;
using mesh_files::Fields;
using mesh_files::kLineMax;
using mesh_files::read_line;
using File = mesh_files::InFile;

// Tests the characters directly, so the result does not depend on the locale; the range runs from
// tab to carriage return and includes newline.
bool is_white(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Shortens the line in place. A line that starts with the sign becomes empty and is then handled
// like a blank line.
void cut_comment(char* line) {
  if (char* hash = std::strchr(line, '#')) *hash = '\0';
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// An index field: optional sign, then its leading digits ("2.7" is 2, a word
// is 0). Far beyond any index, the value stops growing.
int64_t index_value(const char* s) {
  bool negative = false;
  if (*s == '+' || *s == '-') negative = *s++ == '-';
  int64_t v = 0;
  // Growth stops once v reaches 2^40, so v stays below about 1.1e13 and neither the negation nor
  // adding a base can overflow 64 bits.
  constexpr int64_t kFar = int64_t{1} << 40;
  for (; is_digit(*s); s++)
    if (v < kFar) v = v * 10 + (*s - '0');
  return negative ? -v : v;
}

bool starts_with(const char* s, const char* prefix) {
  return std::strncmp(s, prefix, std::strlen(prefix)) == 0;
}

// What both readers do with a data line of the mesh's sections, with the
// bases of one read.
class MeshAppender {
 public:
  // The bases are the counts before the read: with 100 vertices present, number 0 in the file
  // means vertex 100.
  explicit MeshAppender(Mesh* mesh)
      : mesh_(mesh), vbase_(mesh->num_vertices), ebase_(mesh->num_edges), orienter_(mesh) {}

  // x y z; fewer than three numbers: skipped.
  int vertex_line(const char* data) {
    if (mesh_->num_vertices >= mesh_->vertex_capacity - 1) return kVerticesFull;
    const char* f[3];
    if (Fields(data).take(f, 3) < 3) return kReadOk;
    float x, y, z;
    if (!coordinate_value(f[0], &x) || !coordinate_value(f[1], &y) || !coordinate_value(f[2], &z))
      return kBadNumber;
    new_vertex(mesh_, x, -y, z, 0);
    return kReadOk;
  }

  // a b, vertex numbers counted from `first`; fewer than two: `short_line`.
  int edge_line(const char* data, int first, bool* short_line) {
    *short_line = false;
    if (mesh_->num_edges >= mesh_->edge_capacity - 1) return kEdgesFull;
    const char* f[2];
    if (Fields(data).take(f, 2) < 2) {
      *short_line = true;
      return kReadOk;
    }
    int a, b;
    if (!vertex(index_value(f[0]) - first, &a) || !vertex(index_value(f[1]) - first, &b))
      return kBadNumber;
    new_edge(mesh_, a, b, 0);
    return kReadOk;
  }

  // Three vertex numbers, or three signed edge numbers (the third only has to
  // be there); fewer than three: `short_line`.
  int triangle_line(const char* data, bool by_edges, bool* short_line) {
    *short_line = false;
    if (mesh_->num_triangles >= mesh_->triangle_capacity - 1) return kTrianglesFull;
    const char* f[3];
    if (Fields(data).take(f, 3) < 3) {
      *short_line = true;
      return kReadOk;
    }
    int c[3];
    if (by_edges) {
      const int64_t e1 = index_value(f[0]);
      const int64_t e2 = index_value(f[1]);
      int i1, i2;
      if (!edge(e1, &i1) || !edge(e2, &i2)) return kBadNumber;
      const MeshEdge& first = mesh_->edges[i1];
      const MeshEdge& second = mesh_->edges[i2];
      c[0] = e1 >= 0 ? first.ia : first.ib;
      c[1] = e1 >= 0 ? first.ib : first.ia;
      c[2] = second.ib == c[0] || second.ib == c[1] ? second.ia : second.ib;
      for (int k : c)
        if (k < 0 || k >= mesh_->num_vertices) return kBadNumber;
    } else {
      for (int k = 0; k < 3; k++)
        if (!vertex(index_value(f[k]), &c[k])) return kBadNumber;
    }
    const int t = new_triangle(mesh_, c[0], c[1], c[2], 0);
    orienter_.orient_new(t);
    return kReadOk;
  }

  // Any number of vertex numbers joining the selection.
  int selected_line(const char* data) {
    Fields fields(data);
    while (const char* f = fields.next()) {
      int v;
      if (!vertex(index_value(f), &v)) return kBadNumber;
      if (!selection_) selection_.emplace();
      selection_->add(v);
    }
    return kReadOk;
  }

  // Any number of vertex numbers whose flags become exactly 1.
  int marked_line(const char* data) {
    Fields fields(data);
    while (const char* f = fields.next()) {
      int v;
      if (!vertex(index_value(f), &v)) return kBadNumber;
      mesh_->vertices[v].flags = kVertexMarked;
    }
    return kReadOk;
  }

 private:
  // Vertex base + n, when it names a vertex.
  bool vertex(int64_t n, int* out) const {
    const int64_t i = vbase_ + n;
    if (i < 0 || i >= mesh_->num_vertices) return false;
    *out = static_cast<int>(i);
    return true;
  }
  // Edge base + |e| - 1, when it names an edge.
  bool edge(int64_t e, int* out) const {
    // Edge numbers start at 1 because the sign carries the direction: with a base of 10, both 3
    // and -3 give edge 12.
    const int64_t i = ebase_ + (e < 0 ? -e : e) - 1;
    if (i < 0 || i >= mesh_->num_edges) return false;
    *out = static_cast<int>(i);
    return true;
  }

  Mesh* mesh_;
  int64_t vbase_;
  int64_t ebase_;
  AppendOrienter orienter_;
  std::optional<SelectionIndex> selection_;
};

// None holds until the first header; data lines before it are ignored.
enum class Section { None, Vertices, Edges, Triangles, Marked, Selected };

// A line of the lenient reader: its section header, or its data.
int lenient_line(MeshAppender& in, char* line, Section* section, bool* by_edges) {
  char* p = line;
  while (is_white(*p)) p++;
  cut_comment(p);
  // Only the first four letters count and the rest of a header line is dropped. An edge header
  // sets by_edges for the remainder of the file, so later triangle lines are read as edge numbers.
  if (starts_with(p, "vert")) {
    *section = Section::Vertices;
  } else if (starts_with(p, "edge")) {
    *section = Section::Edges;
    *by_edges = true;
  } else if (starts_with(p, "tria")) {
    *section = Section::Triangles;
  } else if (starts_with(p, "mark")) {
    *section = Section::Marked;
  } else if (starts_with(p, "sele")) {
    *section = Section::Selected;
  } else {
    // Not looked at here: a short line is skipped and the section goes on, whereas
    // load_TRI_triangle_mesh ends a section on it.
    bool short_line;
    switch (*section) {
      case Section::None:
        return kReadOk;
      case Section::Vertices:
        return in.vertex_line(p);
      case Section::Edges:
        return in.edge_line(p, 0, &short_line);
      case Section::Triangles:
        return in.triangle_line(p, *by_edges, &short_line);
      case Section::Marked:
        return in.marked_line(p);
      case Section::Selected:
        return in.selected_line(p);
    }
  }
  return kReadOk;
}

}  // namespace

int save_TRI_triangle_mesh(const Mesh* mesh, const char* path, int flags) {
  if (!mesh || !path) return -1;
  BusyPointer busy;
  mesh_files::MeshFileWriter out;
  if (!out.open(path)) return -1;
  FILE* f = out.file();
  // Keeps the decimal separator a point whatever the user's locale, as the files need.
  const CLocale c_locale;
  std::fputs("vertices:\n", f);
  for (int i = 0; i < mesh->num_vertices; i++) {
    const MeshVertex& v = mesh->vertices[i];
    std::fprintf(f, "%f %f %f\n", static_cast<double>(v.x), static_cast<double>(-v.y),
                 static_cast<double>(v.z));
  }
  std::fputs("triangles:\n", f);
  for (int i = 0; i < mesh->num_triangles; i++) {
    const MeshTriangle& t = mesh->triangles[i];
    std::fprintf(f, "%d %d %d\n", t.ia, t.ib, t.ic);
  }
  // The selection is global and not part of `mesh`, so bit 1 suits only the mesh it was made on.
  // This section and the marked one follow the vertices because the reader checks their numbers
  // against vertices already read.
  if ((flags & 1) && num_selected != 0 && unusual) {
    std::fputs("selected:\n", f);
    for (int k = 0; k < num_selected; k++) std::fprintf(f, "%d\n", unusual[k]);
  }
  if (flags & 2) {
    bool header = false;
    for (int i = 0; i < mesh->num_vertices; i++) {
      if (!(mesh->vertices[i].flags & kVertexMarked)) continue;
      // The header waits for the first marked vertex, so a mesh without marks gets no such
      // section.
      if (!header) std::fputs("marked:\n", f);
      header = true;
      std::fprintf(f, "%d\n", i);
    }
  }
  return out.commit() ? 0 : -1;
}

int analoadher(Mesh* mesh, const char* path) {
  if (!mesh || !path) return kCannotRead;
  File file(mesh_files::open_mesh_file(path));
  if (!file.get()) return kCannotRead;
  const CLocale c_locale;
  MeshAppender in(mesh);
  Section section = Section::None;
  bool by_edges = false;
  char line[kLineMax + 2];
  while (read_line(file.get(), line)) {
    const int r = lenient_line(in, line, &section, &by_edges);
    if (r != kReadOk) return r;
  }
  return std::ferror(file.get()) ? kCannotRead : kReadOk;
}

// Reads the sections in fixed order: vertices, optional edges closed by a face header, then
// triangles. Leading blanks are not skipped, so headers must start in the first column.
int load_TRI_triangle_mesh(Mesh* mesh, const char* path) {
  if (!mesh || !path) return kCannotRead;
  File file(mesh_files::open_mesh_file(path));
  if (!file.get()) return kCannotRead;
  FILE* f = file.get();
  const CLocale c_locale;
  MeshAppender in(mesh);
  char line[kLineMax + 2];
  auto next = [&]() {
    if (!read_line(f, line)) return false;
    cut_comment(line);
    return true;
  };
  auto at_end = [&]() { return std::ferror(f) ? kCannotRead : kReadOk; };
  if (!next() || !starts_with(line, "vertice")) return at_end();
  bool by_edges;
  for (;;) {
    if (!next()) return at_end();
    if (starts_with(line, "trian")) {
      by_edges = false;
      break;
    }
    if (starts_with(line, "edge")) {
      by_edges = true;
      break;
    }
    // A blank line is skipped here, since vertex_line returns kReadOk for fewer than three
    // numbers.
    const int r = in.vertex_line(line);
    if (r != kReadOk) return r;
  }
  bool short_line = false;
  if (by_edges) {
    for (;;) {
      if (!next()) return at_end();
      if (starts_with(line, "face")) break;
      const int r = in.edge_line(line, 1, &short_line);
      if (r != kReadOk) return r;
      // A short line closes the edges just as the face header does, and the next line is already a
      // triangle.
      if (short_line) break;
    }
  }
  for (;;) {
    if (!next()) return at_end();
    const int r = in.triangle_line(line, by_edges, &short_line);
    // The first blank or short line ends the triangles, and r is then kReadOk.
    if (r != kReadOk || short_line) return r;
  }
}

int save_undo() {
  if (!ananow || ananow->num_triangles < 1) return 0;
  if (save_TRI_triangle_mesh(ananow, kUndoFileName, 3) == 0) return 1;
  host::report_file_not_written(kUndoFileName);
  return 0;
}

int read_undo_file() {
  if (!ananow) return kCannotRead;
  num_selected = 0;
  reset_mesh_pose(ananow);
  ananow->num_vertices = 0;
  ananow->num_triangles = 0;
  waiting_call();
  const int r = analoadher(ananow, kUndoFileName);
  waiting_done();
  return r;
}
