// Emptying the live mesh, the worker of File "&New (ERASE)", edit "delete
// all" and the "@" word's operation 222 (business_is_rejuvenation, which
// refreshes after it).
#pragma once

// Empties the selection, the vertices and the triangles of the live mesh
// (the edge count stays: every user of the edge list rebuilds it) and resets
// the mesh's pose to the initial one. Nothing is asked. False, with nothing
// done, when there is no live mesh.
bool erase_live_mesh();
