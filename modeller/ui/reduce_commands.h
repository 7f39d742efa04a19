// The reduction to a percentage of the vertices with its dialog. No key,
// menu entry or word reaches it; Ctrl-Q (do_reduce_one) runs one step.
#pragma once

int do_reduce();
