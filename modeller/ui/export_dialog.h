// The export files with their options dialog: POV triangles, POV mesh2 and
// RAW. No command calls them; they are the formats the modeller can write.
#pragma once

#include <allegro.h>

struct Mesh;

// The choices after the dialog (each 1 at start). The RAW file sets only
// separate_components.
extern int separate_components;
extern int include_textures;
extern int declare_extents;

// The options dialog: its box (320 x 150), three check boxes (on at start,
// keeping their state between uses), "ON" (Enter) and "BACK".
extern DIALOG save_POV_RAW_dialog[];
inline constexpr int kExportBackItem = 5;
// Runs a popup dialog and gives the item that closed it (-1: Esc); the
// modeller's popup at start, a script in tests.
extern int (*export_dialog_popup)(DIALOG* d, int focus);

// The dialog (boxes 2 and 3 disabled for RAW), then the file: 0, also when
// "BACK" ended it without a file; -1 when the file cannot be written.
int save_POV_triangle_mesh(Mesh* mesh, const char* path, const float* normals);
int save_mesh2(Mesh* mesh, const char* path, const float* normals);
int save_RAW_triangle_mesh(Mesh* mesh, const char* path, const float* normals);
