// The two alerts of a command that finds no room in the live mesh's arrays
// for what it would add ("MAX POINTS: 500.000" / "MAX SHAPES: 500.000",
// button "ok", key Enter; the texts name a capacity ten times the real one,
// as they always have), and the room test that goes before them: a command
// tests first and changes nothing when the appends would reach the store's
// fatal limit.
#pragma once

struct Mesh;

void max_points_alert();
void max_shapes_alert();
// True when `adds` vertices / triangles can be appended to the mesh without
// reaching its fatal limit (an append at count >= capacity - 1).
bool room_for_vertices(const Mesh* mesh, long long adds);
bool room_for_triangles(const Mesh* mesh, long long adds);
