/*
 * Tests whether a number of appends fits the mesh's vertex or triangle array, and shows the
 * matching alert through a hook, doing nothing when no hook is set.
 */
#include "modeller/mesh/room_alerts.h"

#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/modeller_hooks.h"

namespace {

constexpr int kEnter = 13;

void room_alert(const char* text) {
  if (modeller_hooks.alert) modeller_hooks.alert(text, nullptr, nullptr, "ok", nullptr, kEnter, 0);
}

// The last of `adds` appends finds count + adds - 1 entries, which must stay
// below capacity - 1.
bool room(int count, int capacity, long long adds) {
  // With capacity 10 and count 7, two adds fit (9 < 10) and three do not.
  return adds <= 0 || static_cast<long long>(count) + adds < capacity;
}

}  // namespace

void max_points_alert() { room_alert("MAX POINTS: 500.000"); }
void max_shapes_alert() { room_alert("MAX SHAPES: 500.000"); }

bool room_for_vertices(const Mesh* mesh, long long adds) {
  return room(mesh->num_vertices, mesh->vertex_capacity, adds);
}

bool room_for_triangles(const Mesh* mesh, long long adds) {
  return room(mesh->num_triangles, mesh->triangle_capacity, adds);
}
