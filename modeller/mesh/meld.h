// Melding vertices of the live mesh: one vertex joined into another, the
// whole selection fused into one vertex at its centre, and every pair of
// vertices closer than a tolerance joined when they do not already share a
// triangle.
//
// A meld gives the triangles of the removed vertex to the kept one, closes up
// the vertex array (later vertices move down one place), renumbers the
// selection and removes the triangles that became repeated or degenerate.
// The kept vertex never moves. The edge list is left stale; the next
// operation that needs it rebuilds it.
//
// The commands themselves (Ctrl-M "&Meld selected", Ctrl-W "meld coincident
// vertices" with its dialog) belong to the front end: it runs the dialog,
// calls the worker below and then refreshes the panes.
#pragma once

struct Mesh;

// The tolerance of the coincident meld (the meld dialog's "epsilon:") and
// its check box "only with the selected vertices". Kept between commands.
extern float coincident_epsilon;
extern int meld_coincident_selected_p;

// The Esc test between vertices of the long melds: true when a key was
// waiting and it was Esc. The front end hands its esc_pressed (which reads
// the waiting key, so other keys are consumed and ignored); null means no
// test.
using MeldEscTest = bool (*)();

// Melds vertex gone into vertex keep of the live mesh `ananow`:
//  - the selection loses every entry gone, entries above gone are lowered by
//    one, and when gone was selected the (renumbered) keep is added to it;
//  - with keep == gone nothing is renumbered: a selected keep only moves to
//    the end of the selection, and nothing else happens;
//  - otherwise every corner gone becomes keep, corners above gone are
//    lowered, vertex gone is removed, and the triangles that repeat another
//    one or have two equal corners are removed.
// Indexes outside the mesh are ignored (nothing changes).
void meld_vertex_pair(int keep, int gone);

// The same change of triangles and vertices on any mesh, without touching
// the selection. Returns keep, or -1 when keep == gone or an index is
// outside the mesh (nothing changed).
int meld_vertices(Mesh* mesh, int keep, int gone);

// True when vertices i and j of the mesh are corners of one triangle.
bool vertices_share_triangle(const Mesh* mesh, int i, int j);

// The worker of "&Meld selected" (Ctrl-M): with fewer than two selected
// vertices it does nothing and returns 0 (the command then draws nothing).
// Otherwise it takes the centre of gravity of the selection, switches the
// busy pointer on, melds every selected vertex into the first selected one
// in selection order, switches the busy pointer off, moves the remaining
// vertex to that centre and returns 1; the selection then holds that one
// vertex. No undo save. The command follows a 1 with update_numbers,
// redraw_constructions, MSG_DRAW to the modeller items from item 4 on, and
// showalltheitems.
int meld_selected_vertices();

// The two forms of the coincident meld on the live mesh, with the squared
// distance test (dx^2 + dy^2 + dz^2 <= epsilon^2, in single precision) and
// only for pairs that share no triangle. esc is tested once per vertex of
// the outer loop; at Esc the busy pointer goes off and the meld stops,
// keeping the melds done. Both return 1.
//  - all: every vertex i in index order absorbs every later vertex within
//    epsilon of it (a lower index always absorbs a higher one).
//  - selected: each selected vertex, in selection order as the selection
//    stands at that moment, absorbs every other vertex within epsilon of it;
//    a melded vertex that was selected leaves the selection. Nothing when
//    the selection is empty.
// The all form finds the close vertices through a grid and renumbers once at
// the end, with the same result as the pair-by-pair loop
// meld_all_coincident_pairwise, which it falls back to for a non-finite
// tolerance or coordinate.
int meld_all_coincident_vertices(float epsilon, MeldEscTest esc);
int meld_all_coincident_pairwise(float epsilon, MeldEscTest esc);
int meld_selected_coincident_vertices(float epsilon, MeldEscTest esc);

// The worker of "meld coincident vertices" (Ctrl-W), which the command calls
// after its dialog and the undo save: switches the busy pointer on, runs the
// selected form when selected_only is non-zero and the all form otherwise,
// and switches the busy pointer off. Returns 1. The command follows it with
// update_numbers, redraw_constructions and MSG_DRAW to the modeller items
// from item 4 on.
int meld_coincident_vertices(float epsilon, int selected_only, MeldEscTest esc);
