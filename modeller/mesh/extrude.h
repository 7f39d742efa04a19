// The extrusion of the selection ("E&XTRUDE SELECTION", Ctrl-X): a copy of
// the selected vertices, a reversed cap over the selected triangles, and a
// wall of two triangles on every selected boundary edge of the mesh.
#pragma once

enum class ExtrudeResult {
  kExtruded,
  kNoLiveMesh,          // no live mesh or no selection array: nothing at all
  kTooManyVertices,     // the copies would not fit
  kTooManyTriangles,    // the cap, or the cap and the walls, would not fit
  kNoSelectedBoundary,  // no wall would be made; the edge list is emptied
};

// On the live mesh, without an undo save: the copies of the selected
// vertices are appended in selection order (vertex V0 + p for selection
// position p), then the cap (V0 + pb, V0 + pa, V0 + pc) of each triangle
// whose corners are all selected, with its orient_flag, then for each old
// triangle and each of its edges (u, w) whose ends are selected and which
// has one triangle, the wall (u, w, V0 + pu), (V0 + pu, V0 + pw, w). The mesh
// is then oriented and the selection becomes the copies: kExtruded.
//
// The room for the copies and the cap is tested first; the busy pointer is
// on from there while the edge list is built and the walls are found and
// made. Nothing changes on a refusal.
ExtrudeResult extrude_selection();
