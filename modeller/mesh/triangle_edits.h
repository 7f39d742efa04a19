// Making and deleting single triangles from the selection, and deleting
// every triangle that lies wholly in the selection. No refresh: the commands
// of the edit menu refresh after them.
#pragma once

// The triangle (unusual[0], unusual[1], unusual[2]) in selection order,
// oriented against its neighbours (the mesh's first triangle is oriented as
// it is). 1 when made; 0 when not exactly three are selected; -1 when a
// triangle on those corners exists (the alert "Pls: Selected points" /
// "already makes a shape" is shown); -2 when the triangle array has no room
// ("MAX SHAPES: 500.000" shown). Only 1 changes the mesh.
int make_triangle_of_selection();
// Removes the first triangle on the three selected corners in any order.
// 1 when removed; 0 when not exactly three are selected; -1 when there is
// none (the alert "Pls, selected points" / "not a shape" is shown).
int delete_triangle_of_selection();
// Removes every triangle whose three corners are selected, keeping the
// order of the rest; vertices and selection stay.
void delete_selected_triangles();
