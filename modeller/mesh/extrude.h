// The extrusion of the selection ("E&XTRUDE SELECTION", Ctrl-X): a copy of
// the selected vertices, a reversed cap over the selected triangles, and a
// wall of two triangles on every selected boundary edge of the mesh.
#pragma once

// On the live mesh, without an undo save: the copies of the selected
// vertices are appended in selection order (vertex V0 + p for selection
// position p), then the cap (V0 + pb, V0 + pa, V0 + pc) of each triangle
// whose corners are all selected, with its orient_flag, then for each old
// triangle and each of its edges (u, w) whose ends are selected and which
// has one triangle, the wall (u, w, V0 + pu), (V0 + pu, V0 + pw, w). The mesh
// is then oriented and the selection becomes the copies. Returns 1 then,
// after the refresh of the counters and views.
//
// Returns 0 with an alert and no change when the copies would not fit
// ("MAX POINTS: 500.000"), the cap and walls would not fit ("MAX SHAPES:
// 500.000"), or no wall would be made ("Pls attend: extrude" / "needs
// selected boundary"; the edge list is then emptied).
int extrude_selection();
