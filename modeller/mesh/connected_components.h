// Connectivity of a mesh through its triangles: the connected component of a
// vertex (marked, selected, unselected or copied out) and the edge distances
// from a vertex along triangle edges within a hop limit, for the pulls by
// edges of the flat views.
//
// Both walks leave their results in the two scratch arrays below, one entry
// per vertex of the mesh walked. The component operations allocate and free
// `connected` within one call; the edge walk allocates both arrays and leaves
// them to its caller, who frees them with free_connected_distances.
//
// The component walk joins the vertices of each triangle into sets in one
// pass over the triangles (no nesting, so a component of any size is safe);
// its marks are those of the walk from triangle to triangle. The edge walk
// gives each vertex the shortest summed edge length over the paths from its
// start vertex of fewer than maxnedge edges, going hop layer by hop layer in
// time that grows with the edges it reaches; the search to a target walks
// depth first. Both use per-vertex neighbour lists made once per walk
// (triangles in index order, corners in the order ia, ib, ic) with their
// distances.
#pragma once

struct Mesh;

// The component walk: 1 for a reached vertex, 0 otherwise. The edge walk:
// the number of edges of the path that gave a vertex its distance (the
// fewest among the paths as short), -1 when unreached.
extern int* connected;
// The edge walk's shortest edge-path length from its start vertex over the
// paths of fewer than maxnedge edges, -1 when there is none. Each path's
// length is summed in single precision edge after edge from the start
// vertex, and the smallest of those sums is kept.
extern float* connection_dist;
// Hop limit of the edge walk (the pull dialog's "Max edges", which owns
// it); 10 at start.
extern int maxnedge;

// Marks in `connected` every vertex of mesh connected to v through
// triangles, v included. The caller has allocated `connected` with
// num_vertices zeroed entries. A v outside the mesh marks nothing.
void freeagain_connected(Mesh* mesh, int v);
// Adds the component of v of the live mesh to the selection (ascending
// index order, the add rule) / removes it from the selection. 0, or -1 when
// the mark array cannot be allocated (nothing changes then). No refresh.
int select_connected_component(int v);
int unselect_connected_component(int v);
// A compact copy of the component of v (vertices in index order, flags 0;
// the triangles renumbered, flag 0); sets bit value 2 (kVertexVisited) of
// flags on the component's vertices in mesh. Null when the mark array cannot
// be allocated; the out-of-memory stop when the copy cannot.
Mesh* copy_of_connected_component(Mesh* mesh, int v);
// Replaces the selection by the component of the first selected vertex (in
// ascending index order) and returns a full-size working copy of it: the
// selected vertices in selection order with all their fields, and the
// triangles wholly selected renumbered to selection positions, flag 0, with
// the capacities of the live mesh's arrays and an edge array, no view arrays.
// Null when nothing is selected, when the component select fails (the
// selection is then already empty), or when the copy cannot be allocated.
Mesh* transform_connected_selection_copy();

// Allocates `connection_dist` and `connected` for the live mesh, sets every
// entry to -1 and fills them with the edge distances from v (busy pointer on
// meanwhile): with maxnedge 10 the vertices up to 9 edges away are reached.
// -1 when an array cannot be allocated (neither is kept), else the walk's
// result (0, or 1 when v itself was beyond the hop limit or outside the
// mesh).
int threesupermodelsinbed(int v);
// That walk from v with the path length d and hop count h so far: 1 when h
// reached maxnedge, v is outside the mesh or v already had a path as short
// (nothing changes then), else 0 after every vertex has taken the shorter of
// its distance and its shortest path from v of fewer than maxnedge - h
// further edges (sums starting at d, hop counts at h). Needs both arrays.
int freeagain_edge_dist_from(int v, float d, int h);
// Frees both arrays where present and sets them to null.
void free_connected_distances();
// A shortest-path search from v that stops at target, without hop limit:
// connected[v] = 1, connection_dist[v] = the smaller of its value and *d;
// when the stored value was not greater, it is written back into *d. 1 when
// the target was reached (the search stops), else 0. Needs both arrays.
int freeagain_edge_dist_from_to(int v, int target, float* d);
