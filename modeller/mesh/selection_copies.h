// Copies of the selected part of the live mesh: detach (the selection comes
// loose from the rest), duplicate (a copy lies on it, selected), and the
// clipboard's copy and paste. New vertices are unmarked. No refresh and no
// mouse-mode change: the commands of the edit menu do those.
#pragma once

// Each selected vertex on the border of the selection gets one copy, which
// replaces it in every triangle that is not wholly selected. 1 when done
// (also with nothing selected); -1 when the vertex array has no room for the
// copies ("MAX POINTS: 500.000" shown, nothing changed).
int detach_selected();
// Appends a copy of each selected vertex (selection order) and of each
// triangle wholly selected (its orient flag kept); the selection becomes the
// copies. 1 when done; -1 / -2 when the vertices / triangles would not fit
// (the alert shown, nothing changed).
int dup_selected();
// The selection copied into a new clipboard mesh `mesh_copy` (the old one
// freed). 1 when a copy was made, 0 with nothing selected.
int make_copy_of_selected();
// Appends the clipboard mesh to the live mesh and selects the pasted
// vertices. 1 when pasted; 0 without a clipboard; -1 / -2 when it would not
// fit (the alert shown, nothing changed).
int paste_copy();
