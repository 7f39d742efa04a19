// The refresh after a command or a mouse mode changed something: one call
// with the set named after what changed. Each set is a fixed order of the
// refresh hooks (modeller_hooks): the counters (update_numbers), the flat
// views (redraw_constructions), the 3D view pane (redraw_3d_pane), the
// items' enabling (showalltheitems) and the items from the 3D view pane on
// (redraw_from_pane4).
#pragma once

enum class Refresh {
  // Vertices or triangles added, removed or replaced: the counters, the flat
  // views, the 3D view pane, the items' enabling.
  geometry,
  // The selection changed, or a flat pane made a vertex (create, insert): the
  // counters, the flat views, the items' enabling; the 3D view stays.
  selection,
  // Views only, after vertices moved: the flat views, the 3D view pane.
  views,
  // The whole mesh read or rebuilt at once (a mesh file read, the undo file
  // read back, the smooth subdivision): the items' enabling first, then the
  // counters, the flat views, the 3D view pane.
  whole_mesh,
  // The mesh emptied: the counters, the flat views, the items' enabling, the
  // 3D view pane last.
  emptied,
  // A dragged vertex melded into the one it was dropped on: the counters,
  // the flat views, the 3D view pane; the items' enabling stays.
  drag_meld,
  // The selection melded into one vertex: the counters, the flat views, the
  // items from the 3D view pane on, the items' enabling.
  meld,
  // The coincident vertices melded: the counters, the flat views, the items
  // from the 3D view pane on.
  coincident_meld,
  // What only the flat views show (the marks, the selection moved along by
  // Tab, the vertex dots switched on or off): the flat views.
  flat_views,
  // What only the 3D view shows (the windings oriented, its axes, its pose):
  // the 3D view pane.
  pane_3d,
  // The 3D view's shading or lighting, or the transform menu closed over the
  // panes: the items from the 3D view pane on.
  from_3d_pane,
  // The selection's count, when a click may have taken a vertex out of it:
  // the counters, the items' enabling.
  selection_count,
};

// The refresh hooks of the set, in its order; a null hook is skipped.
void refresh_views(Refresh set);
