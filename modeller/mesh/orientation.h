// Orientation and normals. A triangle's winding is the order of its corners;
// two triangles on an edge agree when they run along it in opposite
// directions. Triangles are turned to agree with their neighbours, either one
// new triangle against its oriented neighbours or every edge-connected region
// by a flood from its lowest-index triangle.
#pragma once

#include <cstdint>
#include <unordered_map>

struct Mesh;
struct MeshTriangle;
struct MeshVertex;

// Swaps ia and ic.
void reverse_triangle(MeshTriangle* triangle);
void clear_all_orientflags(Mesh* mesh);
// The flood from triangle t, whose bit 0 the caller has set: every
// triangle reached over shared edges that is not yet oriented is turned to
// agree and oriented, depth first, in the order of the edges of each triangle
// and the index order of the triangles.
void freeagain_orient(Mesh* mesh, int t);
// Orients every edge-connected region from its lowest-index triangle.
void try_orient(Mesh* mesh);
// Orients triangle t against the first oriented neighbour found over its
// edges ia->ib, ib->ic, ic->ia: 1 when a neighbour decided, else 0 (t keeps
// its winding and its flag).
int try_orient_triangle_w_neighbors(Mesh* mesh, int t);
// Reverses every triangle whose three corners are all selected.
void reverse_selected();

// Orients triangles as they are appended one by one (a file read), as
// new_triangle_o does, with an index of the oriented triangles on each edge
// that lives for the whole read instead of a scan of the mesh per triangle.
// Only for triangles appended at the end while it lives.
class AppendOrienter {
 public:
  explicit AppendOrienter(Mesh* mesh) : mesh_(mesh) {}
  // Triangle t has just been appended with flag 0: the mesh's only triangle
  // gets flag 1, any other one is oriented against its neighbours.
  void orient_new(int t);

 private:
  void index_up_to(int end);
  Mesh* mesh_;
  int indexed_ = 0;
  // For each undirected edge, the lowest-index oriented triangle on it.
  std::unordered_map<uint64_t, int> first_oriented_;
};

// Normals. Arrays hold three floats (x, y, z) per triangle or per vertex. A
// triangle of zero area has the normal (0, 0, 0), and so has a vertex whose
// normals cancel or that no triangle uses.
int get_triangle_normals(const MeshTriangle* triangles, float* normals, int count);
void triangle_normal_V(MeshVertex a, MeshVertex b, MeshVertex c, float* normal);
// Scales the vector to length 1; the zero vector stays (0, 0, 0).
void vnormalize(float* x, float* y, float* z);
// Per-vertex normals: the sum of the face normals of each vertex (unit face
// normals, or with area_weighted non-zero each weighted by twice its area),
// scaled to length 1.
int get_vertex_normals(const MeshTriangle* triangles, int num_triangles, int num_vertices,
                       float* normals, int area_weighted);
