// Writers of the export formats: POV triangles, POV mesh2, RAW, PCM, VRML
// 1.0 and the element lists FE and FEs. Every written y is the negated mesh
// y ("%f", so +0 is "-0.000000"); vertices count from 0 unless a format
// says otherwise. Every file goes through the one mesh-file writer: it is in
// place only when all of it was written (a failure gives -1, the old file
// stays). Normals, where taken, are one (x, y, z) per vertex of the mesh in
// vertex order (get_vertex_normals), null for plain triangles.
#pragma once

#include <cstdio>

struct Mesh;

// The choices of the options dialog of the POV, mesh2 and RAW files.
struct ExportOptions {
  bool separate_components = true;  // one part per connected component
  bool include_textures = true;     // POV, mesh2: "texture{TEXTURE%d}"
  bool declare_extents = true;      // POV, mesh2: the six "#declare" lines
};

// The body of one part. `source` gives, per vertex of the mesh written,
// the vertex of the normals array it stands for (null: the same index).
void write_POV_triangles(FILE* f, const Mesh* mesh, const float* normals, const int* source,
                         int part, const ExportOptions& options);
void write_mesh2(FILE* f, const Mesh* mesh, const float* normals, const int* source, int part,
                 const ExportOptions& options);
void write_RAW_triangles(FILE* f, const Mesh* mesh, const float* normals, const int* source,
                         int part, const ExportOptions& options);
void write_PCM_triangles(FILE* f, const Mesh* mesh, const float* normals);

// The POV, mesh2 and RAW files after their dialog: the whole mesh as part 2
// (RAW: without a header), or with separate components one part per
// component in the order of its lowest vertex (POV and mesh2 skip a part
// without triangles; a whole mesh without triangles gets only its extents).
// Then the alert "Saved model" or "Saved %d component(s)". 0, or -1 when the
// file cannot be written (no alert). Flag bit value 2 of every vertex is
// clear afterwards.
int write_POV_file(Mesh* mesh, const char* path, const float* normals,
                   const ExportOptions& options);
int write_mesh2_file(Mesh* mesh, const char* path, const float* normals,
                     const ExportOptions& options);
int write_RAW_file(Mesh* mesh, const char* path, const float* normals,
                   const ExportOptions& options);

// No dialog: 0, or -1 when the file cannot be written.
int save_PCM_triangle_mesh(const Mesh* mesh, const char* path, const float* normals);
int save_WRL_triangle_mesh(const Mesh* mesh, const char* path);
// FE rebuilds the edge list and makes the winding consistent (the mesh
// keeps it); -1 and no file also when the edge array is full. FEs makes
// the winding consistent first, even when the file then cannot be written.
int save_FE_triangle_mesh(Mesh* mesh, const char* path);
int save_FEs_triangle_mesh(Mesh* mesh, const char* path);
