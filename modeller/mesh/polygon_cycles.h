// The polygon editor's drawing: the cycle store, its geometric predicates
// and the rules by which one click on the canvas changes it. Canvas
// coordinates are pixels from the canvas centre, x right, y down. Cycle 0 is
// the outer boundary, later cycles are holes; only the last (current) cycle
// can be open. No drawing happens here: a rule that changes the drawing says
// so, and the canvas redraws.
#pragma once

inline constexpr int kMaxCycles = 500;
inline constexpr int kMaxCyclePoints = 500;

struct CyclePoint {
  float x, y;
};

struct PolygonCycle {
  CyclePoint* points;  // kMaxCyclePoints pairs; null in an empty record
  int count;
  int closed;  // 1: the edge from the last point back to the first belongs to it
};

extern PolygonCycle* polycycles;  // kMaxCycles records while the editor is open
extern int num_cycles;
extern int curCycle;
extern int POLYVIEW_WIDTH, POLYVIEW_HEIGHT;
extern int lastnew_x, lastnew_y;
extern int rescale_output;      // non-zero: canvas pixels scaled by VIEWS_WIDTH / POLYVIEW_WIDTH
extern int num_lathe_segments;  // rings of the lathe, always above 2
extern char lathe_segments_string[6];

// The front end's pane side (modeller/ui); the makers scale by it.
extern int VIEWS_WIDTH;

// Allocates the store (the out-of-memory stop when it cannot) and empties it.
void allocate_polycycles();
// Frees every buffer and the store.
void free_polycycles();

void init_polycycles();
// The index of a new open cycle without points, or -1 with 500 in use.
int new_cycle();
// The index of the new point, or -1 when the cycle holds 500.
int new_cyclepoint(int cycle, float x, float y);
void remove_cycle(int k);
void delete_all_cycles();
void reverse_cycle(PolygonCycle* cycle);
int get_maxy_cyclepoint(const PolygonCycle* cycle);
// +1 when the cycle runs clockwise on the screen (y down), -1 the other way,
// 0 when all its points lie on one line (or it has none).
int clockwise(const PolygonCycle* cycle);
// 1 when (px, py) lies inside the cycle (a crossings test toward +x).
int CrossingsTest(const PolygonCycle* cycle, float px, float py);
// 1 when segment A-B meets segment U-V, touching at an end included.
int SegSegIntersect(float ax, float ay, float bx, float by, float ux, float uy, float vx, float vy);
// Puts every closed cycle in the makers' order: the outer boundary with
// positive turn, the holes with negative turn. The canvas does this at every
// redraw.
void normalise_cycles();

// The scale from canvas pixels to model units: VIEWS_WIDTH / POLYVIEW_WIDTH
// when rescale_output is set, else 1.
double polygon_output_scale();

// One click on the canvas at canvas position (px, py), with the buttons held
// (bit 0 left, bit 1 right, bit 2 middle) and Shift. True when the drawing
// or lastnew_x / lastnew_y changed and the canvas must be redrawn; false for
// an ignored click.
bool polygon_click(int px, int py, int buttons, bool shift);
// "clear Cycle": the current cycle discarded, whatever its size; a discarded
// cycle 0 is replaced by a new empty one.
void discard_current_cycle();
// "clear All": every cycle gone, a new empty cycle 0.
void clear_all_cycles();
// Removes every open cycle (Triangulate takes closed cycles only).
void remove_open_cycles();

// The room test of the makers: "MAX POINTS: 500.000" or "MAX SHAPES:
// 500.000" (button "ok") and false when the live mesh cannot take this many
// more vertices or triangles (counted in 64 bits).
bool polygon_room_for(long long vertices, long long triangles);
