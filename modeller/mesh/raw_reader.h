// The RAW reader: a triangle soup of nine numbers a line.
//
// Text that begins no number is passed over up to the first of "-+0123456789.,";
// from there the rest of that line (at most 510 characters; the rest of a
// longer line is scanned as a line of its own) is a data line: its first nine
// numbers, separated by blanks or commas, are the corners x1 y1 z1 ... x3 y3
// z3 of one triangle, further numbers ignored. A data line with fewer than
// nine numbers is skipped (the "COMPONENT%d" lines of the RAW export are such
// lines). Numbers follow the TRI reader's rule. Each corner becomes (x, -y, z)
// and shares the lowest-index vertex of this file with exactly its three
// coordinates (-0 equals +0); vertices the mesh held before are never shared.
#pragma once

#include "modeller/mesh/mesh_read_results.h"

struct Mesh;

// Appends the file's triangles, each oriented against its oriented
// neighbours as it arrives. A MeshReadResult: kReadOk (0) at the end of the
// file; kCannotRead (-1) when the file cannot be opened, kVerticesFull (-1),
// kTrianglesFull (-3) (the corners just appended stay), kBadNumber (-5) when
// a coordinate does not fit a float.
// What was read before a failure stays. No busy pointer, no refresh.
int load_RAW_triangle_mesh(Mesh* mesh, const char* path);
