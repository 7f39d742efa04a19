// The progressive-mesh reduction's commands: Ctrl-Q (do_reduce_one, in
// commands.h) runs one step; the reduction to a percentage of the vertices
// with its dialog is reached by no key, menu entry or word.
#pragma once

int do_reduce();

// The Esc test between the steps of a long reduction.
using ReduceEscTest = bool (*)();

// The reduction to a share of the vertices (the dialog's "percent"), after
// its dialog, without a display: the undo save, then steps with the busy
// pointer until vertices * (1 - percent) + 1 remain or a step removes
// nothing. Esc asks whether to keep what was done or undo it; "Undo" reads
// the undo file back when this call saved it (else the mesh stays as it
// was before). No memory: "Try another way", and the same read-back rule.
// Then the selection is emptied and the views refreshed. With selected_only
// set it works on the component of the first selected vertex. Returns the
// dialog code that keeps the modeller running.
int apply_reduce(float percent, int selected_only, ReduceEscTest esc);
