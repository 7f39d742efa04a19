// Meshes and copies shared by the mesh tests and the benchmarks: a mesh of
// listed points and triangles, a tetrahedron, a copy of a mesh's vertices and
// triangles, a height field, the positions as a list (mesh_compare.h
// compares two meshes in the tests).
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "modeller/mesh/mesh_store.h"

namespace mesh_fixtures {

// The points and triangles at the capacities given; flags 0.
inline Mesh* mesh_of(const std::vector<std::array<float, 3>>& points,
                     const std::vector<std::array<int, 3>>& triangles, int vcap = 100,
                     int tcap = 100, int ecap = 200) {
  Mesh* m = new_mesh(vcap, tcap, ecap, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 1.5f);
  for (const auto& p : points) new_vertex(m, p[0], p[1], p[2], 0);
  for (const auto& t : triangles) new_triangle(m, t[0], t[1], t[2], 0);
  return m;
}

// A closed tetrahedron, every triangle wound the same way.
inline const std::vector<std::array<float, 3>> kTetraPoints = {
    {0, 0, 0}, {8, 0, 0}, {0, 8, 0}, {0, 0, 8}};
inline const std::vector<std::array<int, 3>> kTetra = {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}};

// Vertices and triangles at the same capacities; no edges.
inline Mesh* copy_of(const Mesh* m) {
  Mesh* c =
      new_mesh(m->vertex_capacity, m->triangle_capacity, 8, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 1.5f);
  std::copy(m->vertices, m->vertices + m->num_vertices, c->vertices);
  c->num_vertices = m->num_vertices;
  for (int i = 0; i < m->num_triangles; i++) {
    c->triangles[i] = m->triangles[i];
    c->triangles[i].vertex_array = c->vertices;
  }
  c->num_triangles = m->num_triangles;
  return c;
}

// n x n vertices at unit steps, heights hills * sin(x / 17) cos(y / 23) plus
// uniform noise in [-noise, noise]; two triangles a cell.
inline Mesh* height_field(int n, std::mt19937& rng, float noise, float hills) {
  std::uniform_real_distribution<float> jitter(-noise, noise);
  Mesh* m = new_mesh(n * n + 2, 2 * (n - 1) * (n - 1) + 2, 8, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 1.5f);
  for (int y = 0; y < n; y++)
    for (int x = 0; x < n; x++) {
      const float h = hills * std::sin(x / 17.0f) * std::cos(y / 23.0f) + jitter(rng);
      new_vertex(m, static_cast<float>(x), static_cast<float>(y), h, 0);
    }
  for (int y = 0; y + 1 < n; y++)
    for (int x = 0; x + 1 < n; x++) {
      const int a = y * n + x;
      new_triangle(m, a, a + 1, a + n + 1, 0);
      new_triangle(m, a, a + n + 1, a + n, 0);
    }
  return m;
}

inline std::vector<std::array<float, 3>> points_of(const Mesh* m) {
  std::vector<std::array<float, 3>> out;
  for (int i = 0; i < m->num_vertices; i++)
    out.push_back({m->vertices[i].x, m->vertices[i].y, m->vertices[i].z});
  return out;
}

}  // namespace mesh_fixtures
