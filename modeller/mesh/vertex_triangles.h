// The triangles around each vertex of a mesh, made in one pass: for vertex
// v, the indices of the triangles that have v as a corner, ascending, each
// triangle once however often v occurs in it. Corners outside the mesh are
// left out. A snapshot: it does not follow later changes of the mesh.
#pragma once

#include <span>
#include <vector>

struct Mesh;

class VertexTriangles {
 public:
  explicit VertexTriangles(const Mesh* mesh);
  std::span<const int> of(int v) const {
    return {triangles_.data() + start_[static_cast<size_t>(v)],
            triangles_.data() + start_[static_cast<size_t>(v) + 1]};
  }
  int vertex_count() const { return static_cast<int>(start_.size()) - 1; }
  // Where v's list starts among all lists (the lists' total for v = count).
  int offset(int v) const { return start_[static_cast<size_t>(v)]; }

 private:
  std::vector<int> start_;      // vertex_count + 1 offsets into triangles_
  std::vector<int> triangles_;  // the lists, one after another
};
