// Emptying the live mesh: File "&New (ERASE)", edit "delete all" and the
// "@" word's operation 222.
#pragma once

// Empties the selection, the vertices and the triangles of the live mesh
// (the edge count stays: every user of the edge list rebuilds it), then
// refreshes the counters, the flat views and the dialog's items, resets the
// mesh's pose to the initial one and redraws the 3D view. Nothing is asked.
// With no live mesh it does nothing; without a graphics mode it empties the
// mesh and draws nothing. Returns the dialog code that keeps the dialog
// running.
int business_is_rejuvenation();
