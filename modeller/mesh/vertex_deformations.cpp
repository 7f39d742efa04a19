#include "modeller/mesh/vertex_deformations.h"

#include <cmath>

#include "modeller/mesh/mesh_store.h"

void vtx_around_point(MeshVertex* v, float px, float py, float pz, float c, float a, float b) {
  const float dx = v->x - px, dy = v->y - py, dz = v->z - pz;
  const float r = std::sqrt(dx * dx + dy * dy + dz * dz);
  // r^b in double, as the runtime's pow gives it; the factor is kept in float.
  const float f = static_cast<float>(c * std::exp(-a * std::pow(static_cast<double>(r), b)));
  v->x += f * dx;
  v->y += f * dy;
  v->z += f * dz;
}
