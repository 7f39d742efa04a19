/*
 * Keeps singly linked lists of vertex numbers, with head, tail and count updated together so that
 * appending needs no walk. It also makes the global array `neighbor`, which holds one empty list
 * per mesh vertex. Nodes come from malloc and belong to their list.
 */
#include "modeller/mesh/vertex_lists.h"

#include <cstdlib>

#include "modeller/mesh/fatal_stops.h"
#include "modeller/mesh/mesh_store.h"

VertexList* neighbor = nullptr;
VertexList* showgame = nullptr;

VertexList* newlist() {
  auto* list = static_cast<VertexList*>(std::malloc(sizeof(VertexList)));
  return list ? init_list(list) : nullptr;
}

VertexList* init_list(VertexList* list) {
  list->count = 0;
  list->head = nullptr;
  list->tail = nullptr;
  return list;
}

int add_index_to_list(VertexList* list, int value) {
  auto* node = static_cast<ListNode*>(std::malloc(sizeof(ListNode)));
  // node is used unconditionally below, so this relies on reqfree2 not returning.
  if (!node) reqfree2();
  node->next = nullptr;
  node->value = value;
  if (list->tail)
    list->tail->next = node;
  else
    list->head = node;
  list->tail = node;
  list->count++;
  return value;
}

int remove_index_from_list(VertexList* list, int value) {
  int removed = 0;
  ListNode* previous = nullptr;
  ListNode* node = list->head;
  while (node) {
    ListNode* next = node->next;
    if (node->value == value) {
      if (previous)
        previous->next = next;
      else
        list->head = next;
      std::free(node);
      removed++;
    } else {
      previous = node;
    }
    node = next;
  }
  // previous is now the last node kept, or null for an emptied list. Removing 7 from 7, 3, 7
  // leaves 3 as both head and tail and returns 2.
  list->tail = previous;
  list->count -= removed;
  return removed;
}

int remove_list(VertexList* list) {
  if (!list) return 0;
  ListNode* node = list->head;
  while (node) {
    ListNode* next = node->next;
    std::free(node);
    node = next;
  }
  init_list(list);
  return 0;
}

// Only for a list with its own malloc block, as newlist makes; an element of the `neighbor` array
// must not come here.
void destroy_list(VertexList* list) {
  if (!list) return;
  remove_list(list);
  std::free(list);
}

VertexList* init_neighbor_list(Mesh* mesh) {
  std::free(neighbor);
  neighbor = nullptr;
  const int n = mesh->num_vertices > 0 ? mesh->num_vertices : 0;
  // At least one element is requested because malloc(0) may return null, which would look like a
  // failure for an empty mesh.
  auto* lists = static_cast<VertexList*>(
      std::malloc(sizeof(VertexList) * static_cast<size_t>(n > 0 ? n : 1)));
  if (!lists) return nullptr;
  for (int i = 0; i < n; i++) init_list(&lists[i]);
  neighbor = lists;
  return lists;
}
