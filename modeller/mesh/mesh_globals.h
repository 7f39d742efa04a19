// State of the modeller that the language core also touches: the live mesh,
// the clipboard mesh, the selection and the 3D view's drawing mode. The
// core's reset sets `ananow` to null, `riorunthis` to 0 and `colorizingway`
// to 2; the modeller's set-up makes the live mesh and the selection array.
#pragma once

struct Mesh;

// The live mesh (null until the modeller's first set-up).
extern Mesh* ananow;
// The clipboard mesh of the copy command (null until the first copy).
extern Mesh* mesh_copy;

// The selection: entries 0 .. num_selected - 1 are vertex indices of the
// live mesh, in the order in which they were selected. At most
// unusual_alloc_size - 1 entries are stored.
extern int* unusual;
extern int num_selected;
extern int unusual_alloc_size;

// Allocates the selection array when it does not exist yet (the set-up's
// step; the array lives to the end of the program). False when there is no
// memory for it; the caller makes that its fatal stop.
bool allocate_selection_array();

// The 3D view's polygon type handed to the triangle filler (0: flat).
extern int riorunthis;
// 2: one colour per triangle; any other value: corner colours c-1, c, c+1.
extern int colorizingway;
// -1 once the four-pane modeller (or "@" 10, 12, 14) has run; the
// full-screen entry runs the set-up again while it is 0.
extern int onthemarket;
