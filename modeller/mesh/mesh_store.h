// The modeller's triangle-mesh record and its store: making and freeing a
// mesh, appends, searches, deletion by shift-down with renumbering, the edge
// list, appending one mesh to another, and a few vector operations.
//
// Capacities are fixed when a mesh is made and arrays never grow: an append
// of a vertex or a triangle at count >= capacity - 1 is a fatal stop, an
// append of an edge there is refused. Deletions shift the later entries down
// by one and keep their order; searches return the lowest matching index.
#pragma once

#include <cstdint>
#include <utility>

#include "modeller/mesh/fatal_stops.h"
#include "modeller/mesh/mesh_globals.h"
#include "modeller/mesh/vec3.h"

struct MeshVertex {
  float x, y, z;  // model coordinates; y grows downward on the flat views
  int flags;      // bit 0: marked; bit 1: visited by a component copy
};

// The place of a vertex as a vector.
inline vec3 position_of(const MeshVertex& v) { return {v.x, v.y, v.z}; }

inline constexpr int kVertexMarked = 1;
inline constexpr int kVertexVisited = 2;

struct MeshTriangle {
  MeshVertex* vertex_array;  // the vertices of the mesh that holds it
  int ia, ib, ic;            // corners; their order is the winding
  int orient_flag;           // 0: not yet oriented; bit 0: oriented
};

// One undirected edge of the triangle list.
struct MeshEdge {
  int ia, ib;  // in the direction of the first triangle that has the edge
  int tri0;    // that first triangle
  int tri1;    // the second one (-1: a boundary edge); with three or more, the last
  int aux;     // 0 when built
  int aux2;    // -1 when built
};

struct Mesh {
  int vertex_capacity;
  int triangle_capacity;
  int edge_capacity;
  int num_vertices;
  int num_triangles;
  int num_edges;
  // The pose of the mesh in the 3D view; angles count 256 to a turn.
  float x, y, z;
  float rx, ry, rz;
  float dz;
  float drx, dry, drz;
  float scale;
  MeshVertex* vertices;
  MeshTriangle* triangles;
  MeshVertex* view_vertices;     // written by the 3D view; may be null
  MeshTriangle* view_triangles;  // written by the 3D view; may be null
  MeshEdge* edges;               // may be null
};

// The key of the undirected edge a-b, for the indexes of edges.
inline uint64_t undirected_edge_key(int a, int b) {
  if (a > b) std::swap(a, b);
  return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
}

// Capacities of the live mesh and of the full-size working copies.
extern int mesh_vtx_alloc_size;
extern int mesh_showgame_alloc_size;
extern int mesh_edge_alloc_size;
// The pose of a new or emptied mesh.
extern float Initial_v[3];
extern float Initial_r[3];
extern float Initial_dz;
extern float Initial_dr[3];
extern float Initial_scale;

// Record lifetime. new_mesh returns null when the record cannot be
// allocated; when one of its arrays cannot, it is the out-of-memory stop.
Mesh* new_mesh(int vertex_capacity, int triangle_capacity, int edge_capacity, float x, float y,
               float z, float rx, float ry, float rz, float dz, float drx, float dry, float drz,
               float scale);
// A mesh with vertex and triangle arrays only: no view arrays and no edges
// (capacity and count 0), pose 0. The out-of-memory stop when it cannot be
// allocated. Used by the compact copies of the selection and of components.
Mesh* new_compact_mesh(int vertex_capacity, int triangle_capacity);
void delete_mesh(Mesh* mesh);
// The pose of a new mesh (Initial_v, Initial_r, Initial_dz, Initial_dr,
// Initial_scale).
void reset_mesh_pose(Mesh* mesh);

// Appends; each returns the index of the new entry.
int new_vertex(Mesh* mesh, float x, float y, float z, int flags);
int new_triangle(Mesh* mesh, int ia, int ib, int ic, int orient_flag);
// As new_triangle with flag 0, then oriented: the first triangle of the mesh
// gets flag 1, a later one is turned to agree with its oriented neighbours.
int new_triangle_o(Mesh* mesh, int ia, int ib, int ic);
// -1 (nothing appended) when the edge array is full.
int new_edge(Mesh* mesh, int ia, int ib, int aux);

// Searches.
int find_triangle_in_mesh(const Mesh* mesh, int a, int b, int c);
int find_edge_in_meshedges(const Mesh* mesh, int a, int b, int* direction);
int find_edge_in_triangle(const MeshTriangle* triangle, int a, int b);
int triangle_has_vertex_p(const Mesh* mesh, int t, int v);
int vertex_used_p(const Mesh* mesh, int v);
// The bounding box of the vertices; all zeros for a mesh without vertices.
void get_mesh_extent(const Mesh* mesh, float* xmax, float* ymax, float* zmax, float* xmin,
                     float* ymin, float* zmin);

// Deletions; they renumber the triangles but leave the selection alone.
int delete_triangle(Mesh* mesh, int t);
int delete_vertex(Mesh* mesh, int v);
// Removes repeated triangles (the same corners in any order; the first one
// stays) and then the ones with two equal corners. Returns the new count.
int remove_duplicate_triangles(Mesh* mesh);

// Rebuilds the edge list: 1 when no edge has more than two triangles, 0
// when some edge has three or more, -1 when the edge array filled up (or the
// mesh has none) and the list is incomplete.
int make_edge_list(Mesh* mesh);
// Appends src's vertices (unmarked) and triangles (flag 0) to dst: the
// number of vertices added, -1 / -2 when the vertices / triangles would not
// fit (nothing added).
int add_mesh_to_mesh(Mesh* dst, const Mesh* src);

// Vector operations.
float vdot(float ax, float ay, float az, float bx, float by, float bz);
void vcross(float ax, float ay, float az, float bx, float by, float bz, float* cx, float* cy,
            float* cz);
float vlength(float x, float y, float z);
float vtx2vtx_dist(const Mesh* mesh, int i, int j);
float DistPointToSegment2d(float px, float py, float ax, float ay, float bx, float by);
