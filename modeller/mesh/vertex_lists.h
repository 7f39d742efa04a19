// Singly linked lists of vertex or triangle indices, appended at the tail so
// that a list keeps insertion order, and the two per-vertex list arrays that
// the progressive-mesh reduction builds: `showgame[v]`, the triangles that
// have v as a corner (ascending), and `neighbor[v]`, for each of those
// triangles the two other corners in winding order starting after v.
#pragma once

struct Mesh;

struct ListNode {
  ListNode* next;  // null at the end
  int value;       // a vertex or triangle index
};

struct VertexList {
  int count;
  ListNode* head;  // null when empty
  ListNode* tail;  // null when empty
};

// One list per vertex; null outside a reduction step.
extern VertexList* neighbor;
extern VertexList* showgame;

// A new empty list, or null when memory is short.
VertexList* newlist();
// count 0, head and tail null; returns list.
VertexList* init_list(VertexList* list);
// Appends a node holding value and returns value; a node that cannot be
// allocated is the out-of-memory stop.
int add_index_to_list(VertexList* list, int value);
// Removes and frees every node holding value; tail is then the last
// remaining node (null when none remain). Returns the number removed.
int remove_index_from_list(VertexList* list, int value);
// Frees every node; the list is then empty. A null list is ignored. 0.
int remove_list(VertexList* list);
// Frees every node and the record. A null list is ignored.
void destroy_list(VertexList* list);
// Frees the old `neighbor` array (its lists must already be emptied) and
// makes num_vertices empty lists; returns the array, null when memory is
// short.
VertexList* init_neighbor_list(Mesh* mesh);
