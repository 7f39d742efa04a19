// The makers of the polygon editor: they append the drawing of the cycle
// store to the live mesh as a triangulated face, a surface of revolution or
// a pipe, and leave the new vertices (for a pipe, its first ring) selected.
// Every triangle is appended with orient_flag 0. They draw nothing.
#pragma once

// Fills the closed cycles (cycle 0 the outline, the others holes) with
// triangles. -1 when there is no cycle or the mesh has no room (the alert
// shown, nothing appended); else 0, also when the triangulation had to be
// abandoned (the vertices stay, selected, without triangles).
int triangulate_poly();

// Turns every cycle num_lathe_segments times about the canvas's vertical
// axis. 0 when appended; -1 when refused (alert) or with fewer than 3
// segments.
int lathe_poly();

// Every cycle twice, as two coincident rings joined by a strip; the first
// ring selected. 0 when appended, -1 when refused (alert).
int init_poly_pipe();

// The lathe dialog's answer: the edit text read with atoi; a value above 2
// becomes num_lathe_segments and the result is true, else nothing changes.
bool take_lathe_segments(const char* text);
