/*
 * Writes a mesh as text in several formats, with y negated in the points and normals. The POV,
 * mesh2 and RAW files share write_parted_file, which writes either the whole mesh or one compact
 * copy per component; the normals stay indexed by the full mesh, so the part writers reach them
 * through source. The PCM, WRL and two FE savers write the whole mesh in one go. A saver opens its
 * MeshFileWriter, prints, and commits last; leaving before the commit returns -1.
 */
#include "modeller/mesh/export_writers.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "modeller/mesh/component_parts.h"
#include "modeller/mesh/mesh_file_text.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/modeller_hooks.h"
#include "modeller/mesh/orientation.h"

namespace {

using mesh_files::BusyPointer;
using mesh_files::CLocale;
using mesh_files::MeshFileWriter;

double d(float v) { return static_cast<double>(v); }

// A point as written: x, -y, z.
struct Written {
  double x, y, z;
};
Written written_vertex(const MeshVertex& v) { return {d(v.x), d(-v.y), d(v.z)}; }
Written written_normal(const float* normals, int source) {
  // The offset is computed in 64 bits, since three times a large vertex index could overflow an
  // int.
  const float* n = normals + 3 * static_cast<int64_t>(source);
  return {d(n[0]), d(-n[1]), d(n[2])};
}

// No source list means that the mesh written is the full mesh, whose indices fit the normals as
// they are.
int source_of(const int* source, int v) { return source ? source[v] : v; }

// The limits are those of the written coordinates, after y has been negated: mesh y values 2 and 5
// give MIN_Y -5 and MAX_Y -2. The first vertex seeds both ends, and a mesh without vertices
// declares zeros.
void write_extents(FILE* f, const Mesh* mesh, int part) {
  double lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
  for (int i = 0; i < mesh->num_vertices; i++) {
    const Written w = written_vertex(mesh->vertices[i]);
    const double c[3] = {w.x, w.y, w.z};
    for (int k = 0; k < 3; k++) {
      if (i == 0 || c[k] < lo[k]) lo[k] = c[k];
      if (i == 0 || c[k] > hi[k]) hi[k] = c[k];
    }
  }
  const char* axis = "XYZ";
  for (int k = 0; k < 3; k++)
    std::fprintf(f, "#declare COMPONENT%d_MIN_%c=%f;\n", part, axis[k], lo[k]);
  for (int k = 0; k < 3; k++)
    std::fprintf(f, "#declare COMPONENT%d_MAX_%c=%f;\n", part, axis[k], hi[k]);
}

// Items of a mesh2 block: ", " after all but the last, three blanks at the
// start of each line, a line end after every sixth and after the last.
template <typename Item>
void write_items(FILE* f, int n, Item item) {
  // With n = 8 the first line holds items 0 to 5 and ends in a comma and a blank, and the second
  // holds 6 and 7 and ends without a comma. For n = 0 nothing is written.
  for (int i = 0; i < n; i++) {
    if (i % 6 == 0) std::fputs("   ", f);
    item(i);
    if (i < n - 1) std::fputs(", ", f);
    if (i % 6 == 5 || i == n - 1) std::fputc('\n', f);
  }
}

bool in_mesh(const Mesh* m, int v) { return v >= 0 && v < m->num_vertices; }

// The written corner of a triangle; a corner outside the mesh is the origin.
Written corner(const Mesh* mesh, int v) {
  // The y is -0.0 because a mesh vertex at y = 0 is negated to that as well; both print as
  // -0.000000.
  return in_mesh(mesh, v) ? written_vertex(mesh->vertices[v]) : Written{0, -0.0, 0};
}
Written corner_normal(const Mesh* mesh, const float* normals, const int* source, int v) {
  return in_mesh(mesh, v) ? written_normal(normals, source_of(source, v)) : Written{0, -0.0, 0};
}

enum class Format { Pov, Mesh2, Raw };

// One part of a file with the options dialog.
void write_part(Format format, FILE* f, const Mesh* mesh, const float* normals, const int* source,
                int part, const ExportOptions& options) {
  switch (format) {
    case Format::Pov:
      write_POV_triangles(f, mesh, normals, source, part, options);
      break;
    case Format::Mesh2:
      write_mesh2(f, mesh, normals, source, part, options);
      break;
    case Format::Raw:
      write_RAW_triangles(f, mesh, normals, source, part, options);
      break;
  }
}

// Opens the file, writes one or more parts, commits and then reports by an alert. The three
// failures, no mesh, no file and a failed commit, return -1 without an alert, so telling the user
// is left to the caller.
int write_parted_file(Format format, Mesh* mesh, const char* path, const float* normals,
                      const ExportOptions& options) {
  if (!mesh) return -1;
  MeshFileWriter out;
  if (!out.open(path)) return -1;
  FILE* f = out.file();
  // Stays in force until the function returns, so the numbers of all parts are printed under it. A
  // decimal comma would be mistaken for the commas between coordinates.
  const CLocale c_locale;
  int parts = 0;
  {
    // The inner block ends the busy pointer before the commit and the alert.
    BusyPointer busy;
    // The first line as a comment: POV-Ray 3.7 refuses the directive itself.
    if (format == Format::Mesh2) std::fputs("//#version unofficial MegaPOV 0.4;\n", f);
    if (!options.separate_components) {
      // An undivided mesh has the part number 2, so its names come out as TEXTURE2 and
      // COMPONENT2_MIN_X.
      write_part(format, f, mesh, normals, nullptr, 2, options);
    } else {
      const ComponentParts components(mesh);
      Mesh* copy = components.new_part_mesh();
      std::vector<int> source;
      for (int k = 0; k < components.count(); k++) {
        // Each round overwrites the copy and the source list, so a part must be written before the
        // next is fetched.
        components.copy_into(k, copy, &source);
        // A component without triangles, such as a lone vertex, is left out of POV and mesh2
        // files. The number is raised only for a part that is written, so the numbers have no gaps
        // and parts ends as the count shown in the alert. RAW files take such components too, as a
        // heading with no rows.
        if (format == Format::Raw || copy->num_triangles > 0)
          write_part(format, f, copy, normals, source.data(), ++parts, options);
      }
      delete_mesh(copy);
    }
    // The component walk's visit bit is clear again on every vertex.
    if (options.separate_components)
      for (int i = 0; i < mesh->num_vertices; i++) mesh->vertices[i].flags &= ~kVertexVisited;
  }
  // The success text waits for the commit, so it does not appear for a file that could not be
  // completed.
  if (!out.commit()) return -1;
  std::string text = "Saved model";
  if (options.separate_components)
    text = "Saved " + std::to_string(parts) + " component" + (parts != 1 ? "s" : "");
  if (modeller_hooks.alert)
    modeller_hooks.alert(text.c_str(), nullptr, nullptr, "ON", nullptr, 13, 0);
  return 0;
}

void write_vertices_section(FILE* f, const Mesh* mesh) {
  std::fputs("vertices\n", f);
  for (int i = 0; i < mesh->num_vertices; i++) {
    const MeshVertex& v = mesh->vertices[i];
    const Written w = written_vertex(v);
    // Vertices are numbered from 1 here, so the edge and face lines that refer to them add 1 to
    // the mesh index as well.
    std::fprintf(f, "%d %f %f %f%s\n", i + 1, w.x, w.y, w.z,
                 (v.flags & kVertexMarked) ? "  fixed" : "");
  }
}

void write_bodies_line(FILE* f, const Mesh* mesh) {
  // All triangles form the single body 1, listed with positive numbers, which means their
  // orientation is taken as written.
  std::fputs("bodies\n1 ", f);
  for (int t = 0; t < mesh->num_triangles; t++) std::fprintf(f, "%d ", t + 1);
  std::fputc('\n', f);
}

bool marked(const Mesh* mesh, int v) {
  // The range test comes first, so a corner outside the mesh counts as unmarked and its flags are
  // not read.
  return in_mesh(mesh, v) && (mesh->vertices[v].flags & kVertexMarked);
}

}  // namespace

void write_POV_triangles(FILE* f, const Mesh* mesh, const float* normals, const int* source,
                         int part, const ExportOptions& options) {
  // Comes before the test for triangles, so the declared names exist even when no mesh block
  // follows.
  if (options.declare_extents) write_extents(f, mesh, part);
  // POV-Ray refuses a mesh without triangles.
  if (mesh->num_triangles == 0) return;
  std::fputs("mesh{\n", f);
  for (int t = 0; t < mesh->num_triangles; t++) {
    const MeshTriangle& tri = mesh->triangles[t];
    const int c[3] = {tri.ia, tri.ib, tri.ic};
    // Without normals a flat triangle is written; with them, smooth_triangle takes a point and its
    // normal in turn for each of the three corners.
    if (!normals) {
      const Written a = corner(mesh, c[0]), b = corner(mesh, c[1]), e = corner(mesh, c[2]);
      std::fprintf(f, "triangle{<%f,%f,%f>,<%f,%f,%f>,<%f,%f,%f>}\n", a.x, a.y, a.z, b.x, b.y, b.z,
                   e.x, e.y, e.z);
      continue;
    }
    std::fputs("smooth_triangle{", f);
    for (int k = 0; k < 3; k++) {
      const Written p = corner(mesh, c[k]);
      // The point comes from the mesh being written, perhaps a component's copy, while the normal
      // is looked up through source in the array of the full mesh.
      const Written n = corner_normal(mesh, normals, source, c[k]);
      std::fprintf(f, "%s<%f,%f,%f>,<%f,%f,%f>", k ? "," : "", p.x, p.y, p.z, n.x, n.y, n.z);
    }
    std::fputs("}\n", f);
  }
  // The texture belongs inside the mesh braces, after the last triangle. Only its name is written,
  // so the scene must declare it.
  if (options.include_textures) std::fprintf(f, "texture{TEXTURE%d}\n", part);
  std::fputs("}\n", f);
}

void write_mesh2(FILE* f, const Mesh* mesh, const float* normals, const int* source, int part,
                 const ExportOptions& options) {
  if (options.declare_extents) write_extents(f, mesh, part);
  if (mesh->num_triangles == 0) return;
  std::fputs("mesh2{\n", f);
  const int nv = mesh->num_vertices;
  // Normals are written in vertex order, one for each vertex, so normal i belongs to vertex i and
  // the face indices serve for both lists.
  if (normals) {
    std::fprintf(f, " normal_vectors{\n  %d,\n", nv);
    write_items(f, nv, [&](int i) {
      const Written n = written_normal(normals, source_of(source, i));
      std::fprintf(f, "<%f,%f,%f>", n.x, n.y, n.z);
    });
    std::fputs(" }\n", f);
  }
  std::fprintf(f, " vertex_vectors{\n  %d,\n", nv);
  write_items(f, nv, [&](int i) {
    const Written w = written_vertex(mesh->vertices[i]);
    std::fprintf(f, "<%f,%f,%f>", w.x, w.y, w.z);
  });
  std::fputs(" }\n", f);
  std::fprintf(f, " face_indices{\n  %d,\n", mesh->num_triangles);
  write_items(f, mesh->num_triangles, [&](int t) {
    const MeshTriangle& tri = mesh->triangles[t];
    // Indices count from 0 within this block. For a component they are the copy's own numbers,
    // matching the vertex list just written.
    std::fprintf(f, "<%d,%d,%d>", tri.ia, tri.ib, tri.ic);
  });
  std::fputs(" }\n", f);
  if (options.include_textures) std::fprintf(f, "texture{TEXTURE%d}\n", part);
  std::fputs("}\n", f);
}

void write_RAW_triangles(FILE* f, const Mesh* mesh, const float* normals, const int* source,
                         int part, const ExportOptions& options) {
  // Only a file split into components gets headings, and the blank line at the end sets one
  // component off from the next.
  if (options.separate_components) std::fprintf(f, "COMPONENT%d\n", part);
  for (int t = 0; t < mesh->num_triangles; t++) {
    const MeshTriangle& tri = mesh->triangles[t];
    const int c[3] = {tri.ia, tri.ib, tri.ic};
    for (int k = 0; k < 3; k++) {
      const Written p = corner(mesh, c[k]);
      // A row holds the nine coordinates of the three corners, and with normals nine more numbers
      // after them, so a row has 9 or 18 values.
      std::fprintf(f, "%s%f %f %f", k ? " " : "", p.x, p.y, p.z);
    }
    if (normals)
      for (int k = 0; k < 3; k++) {
        const Written n = corner_normal(mesh, normals, source, c[k]);
        std::fprintf(f, " %f %f %f", n.x, n.y, n.z);
      }
    std::fputc('\n', f);
  }
  if (options.separate_components) std::fputc('\n', f);
}

void write_PCM_triangles(FILE* f, const Mesh* mesh, const float* normals) {
  const int nv = mesh->num_vertices;
  // Points and normals share one list, so with normals its length doubles and the normal of vertex
  // i is entry nv + i. With four vertices, corner 1 is written below as the pair 1,5.
  std::fprintf(f, "%d,\n", normals ? 2 * nv : nv);
  for (int i = 0; i < nv; i++) {
    const Written w = written_vertex(mesh->vertices[i]);
    std::fprintf(f, "%f,%f,%f,\n", w.x, w.y, w.z);
  }
  if (normals) {
    for (int i = 0; i < nv; i++) {
      const Written n = written_normal(normals, i);
      std::fprintf(f, "%f,%f,%f,\n", n.x, n.y, n.z);
    }
    // The triangle count goes into the second field when there are normals and into the first when
    // there are none; the other field is 0. This tells a reader whether the rows have six indices
    // or three.
    std::fprintf(f, "0,%d,\n", mesh->num_triangles);
  } else {
    std::fprintf(f, "%d,0,\n", mesh->num_triangles);
  }
  for (int t = 0; t < mesh->num_triangles; t++) {
    const MeshTriangle& tri = mesh->triangles[t];
    if (normals)
      std::fprintf(f, "%d,%d,%d,%d,%d,%d,\n", tri.ia, nv + tri.ia, tri.ib, nv + tri.ib, tri.ic,
                   nv + tri.ic);
    else
      std::fprintf(f, "%d,%d,%d,\n", tri.ia, tri.ib, tri.ic);
  }
}

int write_POV_file(Mesh* mesh, const char* path, const float* normals,
                   const ExportOptions& options) {
  return write_parted_file(Format::Pov, mesh, path, normals, options);
}

int write_mesh2_file(Mesh* mesh, const char* path, const float* normals,
                     const ExportOptions& options) {
  return write_parted_file(Format::Mesh2, mesh, path, normals, options);
}

int write_RAW_file(Mesh* mesh, const char* path, const float* normals,
                   const ExportOptions& options) {
  return write_parted_file(Format::Raw, mesh, path, normals, options);
}

int save_PCM_triangle_mesh(const Mesh* mesh, const char* path, const float* normals) {
  if (!mesh) return -1;
  MeshFileWriter out;
  if (!out.open(path)) return -1;
  const CLocale c_locale;
  std::fputs("\"PCM1\",\n", out.file());
  {
    BusyPointer busy;
    // Writes the whole mesh with its own indices, so the normals need no source list here.
    write_PCM_triangles(out.file(), mesh, normals);
  }
  return out.commit() ? 0 : -1;
}

int save_WRL_triangle_mesh(const Mesh* mesh, const char* path) {
  if (!mesh) return -1;
  MeshFileWriter out;
  if (!out.open(path)) return -1;
  FILE* f = out.file();
  const CLocale c_locale;
  std::fputs(
      "#VRML v1.0 ascii\n\nSeparator\n{DEF NONAME Separator\n{\nMaterial\n{\n"
      "diffuseColor 1.000 0.000 0.000\nambientColor 0.100 0.000 0.000\n}\n"
      "Coordinate3\n{\npoint\n[\n",
      f);
  for (int i = 0; i < mesh->num_vertices; i++) {
    const Written w = written_vertex(mesh->vertices[i]);
    // Commas separate the points, so the last one goes without; the same holds for the faces
    // below.
    std::fprintf(f, "%f %f %f%s\n", w.x, w.y, w.z, i + 1 < mesh->num_vertices ? "," : "");
  }
  std::fputs("]\n}\nIndexedFaceSet\n{\ncoordIndex\n[\n", f);
  for (int t = 0; t < mesh->num_triangles; t++) {
    const MeshTriangle& tri = mesh->triangles[t];
    // The -1 ends the index list of one face.
    std::fprintf(f, "%d, %d, %d, -1%s\n", tri.ia, tri.ib, tri.ic,
                 t + 1 < mesh->num_triangles ? "," : "");
  }
  std::fputs("]\n}\n}\n}\n", f);
  return out.commit() ? 0 : -1;
}

int save_FE_triangle_mesh(Mesh* mesh, const char* path) {
  if (!mesh) return -1;
  MeshFileWriter out;
  if (!out.open(path)) return -1;
  FILE* f = out.file();
  const CLocale c_locale;
  write_vertices_section(f, mesh);
  // A full edge array leaves an incomplete list: no file then.
  if (make_edge_list(mesh) < 0) return -1;
  // Runs after the edge list has been made. The edges are looked up by keys that ignore direction,
  // so a triangle whose corners change order still finds them, and the signs below follow the new
  // order.
  try_orient(mesh);
  std::fputs("edges\n", f);
  std::unordered_map<uint64_t, int> edge_of;
  edge_of.reserve(static_cast<size_t>(mesh->num_edges));
  for (int e = 0; e < mesh->num_edges; e++) {
    const MeshEdge& edge = mesh->edges[e];
    // emplace keeps the first entry when two edges have the same key, so lookups lead to the lower
    // edge number.
    edge_of.emplace(undirected_edge_key(edge.ia, edge.ib), e);
    // An edge is fixed only when both its ends are marked; one marked end leaves it free.
    std::fprintf(f, "%d %d %d%s\n", e + 1, edge.ia + 1, edge.ib + 1,
                 marked(mesh, edge.ia) && marked(mesh, edge.ib) ? " fixed" : "");
  }
  // Evolver reads the facets of an edge list under "faces".
  std::fputs("faces\n", f);
  // Gives a side its edge number with the direction as the sign. If edge 4 is stored from 2 to 7,
  // the side 2-7 gives 5 and the side 7-2 gives -5. Numbering from 1 makes this possible, as 0 has
  // no sign; 0 stands for a side with no edge in the list.
  auto signed_edge = [&](int a, int b) {
    const auto it = edge_of.find(undirected_edge_key(a, b));
    if (it == edge_of.end()) return 0;
    const MeshEdge& edge = mesh->edges[it->second];
    return edge.ia == a && edge.ib == b ? it->second + 1 : -(it->second + 1);
  };
  for (int t = 0; t < mesh->num_triangles; t++) {
    const MeshTriangle& tri = mesh->triangles[t];
    // The sides are taken in corner order, so the three edges form a closed loop that runs the way
    // the triangle is oriented.
    std::fprintf(f, "%d %d %d %d\n", t + 1, signed_edge(tri.ia, tri.ib),
                 signed_edge(tri.ib, tri.ic), signed_edge(tri.ic, tri.ia));
  }
  write_bodies_line(f, mesh);
  return out.commit() ? 0 : -1;
}

int save_FEs_triangle_mesh(Mesh* mesh, const char* path) {
  if (!mesh) return -1;
  // Orients the triangles before the file is opened, so the mesh may be changed even when the save
  // then fails.
  try_orient(mesh);
  MeshFileWriter out;
  if (!out.open(path)) return -1;
  FILE* f = out.file();
  const CLocale c_locale;
  // In this form faces name their vertices directly, so neither an edge list nor signs are needed.
  std::fputs("SIMPLEX_REPRESENTATION\n", f);
  write_vertices_section(f, mesh);
  std::fputs("faces\n", f);
  for (int t = 0; t < mesh->num_triangles; t++) {
    const MeshTriangle& tri = mesh->triangles[t];
    std::fprintf(f, "%d %d %d %d\n", t + 1, tri.ia + 1, tri.ib + 1, tri.ic + 1);
  }
  write_bodies_line(f, mesh);
  return out.commit() ? 0 : -1;
}
