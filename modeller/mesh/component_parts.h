// The connected components of a mesh as parts of an export, found in one
// labelling pass: the component of each vertex (through triangles), the
// components in the order of their lowest vertex, and for each the copy
// that copy_of_connected_component makes, with the source index of every
// copied vertex.
#pragma once

#include <vector>

struct Mesh;

// For each vertex the lowest index of its component: the vertices joined by
// the triangles' corners that lie in the mesh.
std::vector<int> component_roots(const Mesh* mesh);

class ComponentParts {
 public:
  explicit ComponentParts(const Mesh* mesh);
  int count() const { return static_cast<int>(first_vertex_.size()) - 1; }
  // A compact mesh with room for the largest part (the out-of-memory stop
  // when it cannot be allocated); it serves every part in turn.
  Mesh* new_part_mesh() const;
  // Copies part k (0-based, in the order of the parts' lowest vertices) into
  // that mesh: its vertices in index order with flags 0, the triangles whose
  // first corner lies in it in index order, renumbered, flag 0. source gets
  // the mesh index of each copied vertex.
  void copy_into(int k, Mesh* part, std::vector<int>* source) const;

 private:
  const Mesh* mesh_;
  // The vertices and triangles of part k: [first_*_[k], first_*_[k + 1]).
  std::vector<int> first_vertex_, first_triangle_;
  std::vector<int> vertices_, triangles_;
  std::vector<int> local_;  // each vertex's index inside its part
};
