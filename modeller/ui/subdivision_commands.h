// Ctrl-F "divide (flat)" and Ctrl-H "smoot&H subdivision" after their
// dialogs, on the live mesh; they work without a display. Each returns the
// dialog code that keeps the modeller running.
#pragma once

// The busy pointer, the undo save, the capacity test, the division, its
// alert on a refusal (then the undo file is read back when this call saved
// it) and the refresh. With selected_only set it works on the component of
// the first selected vertex and selects as many of its new vertices as were
// selected.
int apply_divide(int selected_only);

// The undo save and the step with the busy pointer; the question "Sure try
// this now?" before a forced step (each try saves again); the alerts of a
// refusal (no memory is the fatal stop), then the refresh. With
// selected_only set it works on the component of the first selected vertex
// and selects the component's own vertices again.
int apply_smooth(float s, int avg, int selected_only);
