// The RAW reader written the plain way, as its steps read: scan to a number
// character, take the line, nine numbers, each corner looked up among the
// file's vertices by a linear search (lowest index first, exact equality),
// each triangle appended and oriented by the store's new_triangle_o. For
// files of plain decimal numbers separated by blanks or commas.
#pragma once

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "modeller/mesh/mesh_store.h"

namespace raw_oracle {

inline int read(Mesh* m, const std::string& text) {
  const int base = m->num_vertices;
  size_t i = 0;
  for (;;) {
    while (i < text.size() && !std::strchr("-+0123456789.,", text[i])) i++;
    if (i >= text.size()) return 0;
    const size_t end = text.find('\n', i);
    std::string line = text.substr(i, end == std::string::npos ? std::string::npos : end - i);
    for (char& ch : line)
      if (ch == ',') ch = ' ';
    i = end == std::string::npos ? text.size() : end + 1;
    std::istringstream in(line);
    std::vector<float> p;
    std::string field;
    while (p.size() < 9 && in >> field) p.push_back(std::strtof(field.c_str(), nullptr));
    if (p.size() < 9) continue;
    int c[3];
    for (int k = 0; k < 3; k++) {
      const float x = p[3 * k], y = -p[3 * k + 1], z = p[3 * k + 2];
      c[k] = -1;
      for (int v = base; v < m->num_vertices && c[k] < 0; v++) {
        const MeshVertex& q = m->vertices[v];
        if (q.x == x && q.y == y && q.z == z) c[k] = v;
      }
      if (c[k] >= 0) continue;
      if (m->num_vertices >= m->vertex_capacity - 1) return -1;
      c[k] = new_vertex(m, x, y, z, 0);
    }
    if (m->num_triangles >= m->triangle_capacity - 1) return -3;
    new_triangle_o(m, c[0], c[1], c[2]);
  }
}

}  // namespace raw_oracle
