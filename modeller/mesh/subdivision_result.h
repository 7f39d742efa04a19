// What the flat division and the smooth subdivision give back; the command
// maps each refusal to its alert. Nothing but the windings (the smooth step
// orients first) changes unless kDone.
#pragma once

enum class SubdivideResult {
  kDone,
  // The smooth step without force: an edge has three or more triangles, or
  // the edge list cannot be built (also with force).
  kOddEdges,
  kTooManyTriangles,  // 4T >= triangle capacity - 1
  kTooManyVertices,   // V + E >= vertex capacity - 1
  kTooManyEdges,      // 3T + 2E >= edge capacity - 1; the division also when
                      // the edge list cannot be built
  kNoMemory,
};
