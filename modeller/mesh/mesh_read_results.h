// What the mesh file readers return: the TRI readers (analoadher,
// load_TRI_triangle_mesh, the undo file's read_undo_file) and the RAW reader
// (load_RAW_triangle_mesh). The numbers are fixed: the commands choose their
// alerts by them, and what was read before a failure stays in the mesh.
#pragma once

enum MeshReadResult : int {
  kReadOk = 0,          // the end of the file: everything was appended
  kCannotRead = -1,     // the file cannot be opened or read
  kVerticesFull = -1,   // the vertices are full (the same number)
  kEdgesFull = -2,      // the edges are full
  kTrianglesFull = -3,  // the triangles are full
  kBadNumber = -5,      // a number names nothing in the mesh, or a coordinate does not fit a float
};

// The two failures the commands tell apart: -1 to -4, the file did not open
// or the mesh had no room for it (their "size" alerts); -5 and below, a bad
// number.
inline bool read_failed_on_size(int r) { return r < kReadOk && r > kBadNumber; }
inline bool read_failed_on_number(int r) { return r <= kBadNumber; }
