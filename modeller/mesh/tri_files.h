// TRI mesh files and the undo file.
//
// A TRI file as it is written: "vertices:", one "%f %f %f" line per vertex
// (x, -y, z), "triangles:", one "%d %d %d" line per triangle, then with
// flags bit 1 "selected:" and one "%d" line per selection entry (when
// something is selected), with flags bit 2 "marked:" and one "%d" line per
// marked vertex (when one is marked). Lines end with LF; numbers are written
// and read in the "C" locale.
//
// The reader is lenient: comments after "#", leading white space, blanks or
// commas between fields (a tab is no separator: it ends the line's data),
// headers known by their first four letters ("vert", "edge", "tria", "mark",
// "sele"), sections in any order, an "edges" section after which every
// triangle line of the file gives signed 1-based edge numbers. Numbers count
// from what the mesh held before the file: vertex base + n, edge base +
// |e| - 1. Coordinates are decimal numbers; indexes are their leading digits.
#pragma once

#include "modeller/mesh/mesh_read_results.h"

struct Mesh;

inline constexpr const char* kUndoFileName = "undotri.txt";

// Writes the mesh: 0, or -1 when the file cannot be opened or written (a
// pattern, a folder or a device is no file). The file is replaced only once
// it is complete; after a failure the old file stays as it was. Shows the
// busy pointer while it works, unless it is already on.
int save_TRI_triangle_mesh(const Mesh* mesh, const char* path, int flags);

// Appends the file to the mesh, its "selected" entries to the selection and
// sets its marks; every appended triangle is oriented against its oriented
// neighbours at once. A MeshReadResult: kReadOk (0) at the end of the file;
// kCannotRead (-1) when the file cannot be opened (or read), kVerticesFull
// (-1), kEdgesFull (-2), kTrianglesFull (-3), kBadNumber (-5) when a number
// names nothing in the mesh or a coordinate does not fit a float. What was
// read before a failure stays.
int analoadher(Mesh* mesh, const char* path);

// The older, strict reader of the same layout (headers in fixed places):
// its results as analoadher's.
int load_TRI_triangle_mesh(Mesh* mesh, const char* path);

// The undo save: when the live mesh has triangles, writes it with its
// selection and marks to "undotri.txt". 1 when the file was written on this
// call, else 0; a file not written is reported with the line
// "    FILE NOT WRITTEN: undotri.txt" (its users go on without it).
int save_undo();

// The worker of "&Get back, maybe": empties the live mesh and the selection,
// resets its pose and reads "undotri.txt" back (the edge list stays as it
// was) with the busy pointer on. analoadher's result; kCannotRead without a
// live mesh.
int read_undo_file();
