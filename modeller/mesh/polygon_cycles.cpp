/*
 * Holds the drawn outline and its holes in one fixed table and turns mouse clicks into changes of
 * it. A click is snapped if Shift is down, then adds a point to the current cycle, starts the next
 * one, closes the current one or discards it, with the intersection and inside tests deciding
 * whether the change is accepted. Records below num_cycles are in use and own a heap buffer of
 * points, so the table and a first cycle must exist before clicks arrive. Winding, output scale
 * and mesh room are settled separately, for the code that builds geometry.
 */
#include "modeller/mesh/polygon_cycles.h"

#include <cmath>
#include <cstdlib>
#include <new>

#include "modeller/mesh/fatal_stops.h"
#include "modeller/mesh/mesh_globals.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/room_alerts.h"

PolygonCycle* polycycles = nullptr;
int num_cycles = 0;
int curCycle = 0;
int POLYVIEW_WIDTH = 0, POLYVIEW_HEIGHT = 0;
// The position of the last accepted left click, after any Shift snapping; the next Shift click is
// aligned to it.
int lastnew_x = 0, lastnew_y = 0;
int rescale_output = 1;
int num_lathe_segments = 12;
char lathe_segments_string[6] = "";

void allocate_polycycles() {
  polycycles = new (std::nothrow) PolygonCycle[kMaxCycles];
  if (!polycycles) reqfree2();
  for (int i = 0; i < kMaxCycles; i++) polycycles[i] = {nullptr, 0, 0};
  init_polycycles();
}

void free_polycycles() {
  if (!polycycles) return;
  delete_all_cycles();
  delete[] polycycles;
  polycycles = nullptr;
}

// Overwrites the buffer pointers without freeing them, so delete_all_cycles must run first when
// cycles exist, as clear_all_cycles does.
void init_polycycles() {
  for (int i = 0; i < kMaxCycles; i++) polycycles[i] = {nullptr, 0, 0};
  num_cycles = 0;
  curCycle = 0;
}

// The buffer has its full size from the start, so points never move as a cycle grows. curCycle is
// left alone: the caller decides whether the new cycle becomes current.
int new_cycle() {
  if (num_cycles >= kMaxCycles) return -1;
  CyclePoint* buffer = new (std::nothrow) CyclePoint[kMaxCyclePoints];
  if (!buffer) reqfree2();
  polycycles[num_cycles] = {buffer, 0, 0};
  return num_cycles++;
}

int new_cyclepoint(int cycle, float x, float y) {
  PolygonCycle& c = polycycles[cycle];
  if (c.count >= kMaxCyclePoints) return -1;
  c.points[c.count] = {x, y};
  return c.count++;
}

// k must be in use. Later cycles move down one place, so correcting curCycle is left to the
// caller.
void remove_cycle(int k) {
  delete[] polycycles[k].points;
  for (int i = k; i < num_cycles - 1; i++) polycycles[i] = polycycles[i + 1];
  // The last record still holds a pointer that was freed or copied down. Clearing it keeps one
  // owner per buffer; otherwise delete_all_cycles would free it twice.
  polycycles[num_cycles - 1] = {nullptr, 0, 0};
  num_cycles--;
}

void delete_all_cycles() {
  // Unused records hold null, which delete[] ignores, so the whole table can be walked.
  for (int i = 0; i < kMaxCycles; i++) {
    delete[] polycycles[i].points;
    polycycles[i].points = nullptr;
  }
  num_cycles = 0;
}

void reverse_cycle(PolygonCycle* cycle) {
  for (int i = 0; i < cycle->count / 2; i++) {
    const CyclePoint p = cycle->points[i];
    cycle->points[i] = cycle->points[cycle->count - 1 - i];
    cycle->points[cycle->count - 1 - i] = p;
  }
}

int get_maxy_cyclepoint(const PolygonCycle* cycle) {
  int best = -1;
  for (int i = 0; i < cycle->count; i++)
    if (best < 0 || cycle->points[i].y > cycle->points[best].y) best = i;
  return best;
}

int clockwise(const PolygonCycle* cycle) {
  // The turn at an extreme point has the sign of the whole cycle, even a concave one. For (0,0),
  // (10,0), (10,10), (0,10) the point is (10,10) and the turn is 0 * 0 - 10 * -10 = 100, so the
  // result is 1. A zero turn (straight run or repeated point) moves on to the next point.
  int m = get_maxy_cyclepoint(cycle);
  if (m < 0) return 0;
  const int n = cycle->count;
  const CyclePoint* p = cycle->points;
  for (int step = 0; step < n; step++) {
    const int prev = m == 0 ? n - 1 : m - 1;
    const int next = (m + 1) % n;
    const double turn = (static_cast<double>(p[m].x) - p[prev].x) * (p[next].y - p[m].y) -
                        (static_cast<double>(p[m].y) - p[prev].y) * (p[next].x - p[m].x);
    if (turn < 0) return -1;
    if (turn > 0) return 1;
    m = next;
  }
  return 0;
}

int CrossingsTest(const PolygonCycle* cycle, float px, float py) {
  const int n = cycle->count;
  if (n == 0) return 0;
  bool inside = false;
  const CyclePoint* a = &cycle->points[n - 1];
  for (int i = 0; i < n; i++) {
    const CyclePoint* b = &cycle->points[i];
    // Counting y >= py as one side and y < py as the other makes a vertex exactly at py belong to
    // one side only, so a ray through it is not counted twice.
    const bool ya = a->y >= py;
    const bool yb = b->y >= py;
    if (ya != yb) {
      const bool xa = a->x >= px;
      const bool xb = b->x >= px;
      if (xa && xb) {
        inside = !inside;
      } else if (xa || xb) {
        // The edge straddles px, so its x at height py is needed. From (0,0) to (10,10) with py =
        // 5 it is 10 + 5 * -10 / 10 = 5. The divisor cannot be 0, since the ends lie on different
        // sides of py.
        const double x = b->x + (static_cast<double>(b->y) - py) * (a->x - b->x) /
                                    (static_cast<double>(b->y) - a->y);
        if (x >= px) inside = !inside;
      }
    }
    a = b;
  }
  return inside ? 1 : 0;
}

int SegSegIntersect(float ax, float ay, float bx, float by, float ux, float uy, float vx,
                    float vy) {
  const double den = (static_cast<double>(vy) - uy) * (static_cast<double>(bx) - ax) -
                     (static_cast<double>(vx) - ux) * (static_cast<double>(by) - ay);
  const double ns = (static_cast<double>(vx) - ux) * (static_cast<double>(ay) - uy) -
                    (static_cast<double>(vy) - uy) * (static_cast<double>(ax) - ux);
  const double nt = (static_cast<double>(bx) - ax) * (static_cast<double>(ay) - uy) -
                    (static_cast<double>(by) - ay) * (static_cast<double>(ax) - ux);
  if (den != 0) {
    const double s = ns / den;
    const double t = nt / den;
    return (s >= 0 && s <= 1 && t >= 0 && t <= 1) ? 1 : 0;
  }
  // Parallel segments: a non-zero ns puts them on separate lines. On a common line they meet when
  // their extents overlap in both x and y.
  if (ns != 0) return 0;
  const bool y_overlap =
      std::fmin(ay, by) <= std::fmax(uy, vy) && std::fmin(uy, vy) <= std::fmax(ay, by);
  const bool x_overlap =
      std::fmin(ax, bx) <= std::fmax(ux, vx) && std::fmin(ux, vx) <= std::fmax(ax, bx);
  return (y_overlap && x_overlap) ? 1 : 0;
}

void normalise_cycles() {
  for (int k = 0; k < num_cycles; k++) {
    PolygonCycle* c = &polycycles[k];
    if (!c->closed) continue;
    // A result of 0 (no area) leaves the order as it is.
    const int o = clockwise(c);
    if ((k == 0 && o == -1) || (k > 0 && o == 1)) reverse_cycle(c);
  }
}

double polygon_output_scale() {
  if (!rescale_output || POLYVIEW_WIDTH == 0) return 1.0;
  return static_cast<double>(VIEWS_WIDTH) / POLYVIEW_WIDTH;
}

namespace {

constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kMiddleButton = 4;

bool meets(const CyclePoint& a, const CyclePoint& b, const CyclePoint& u, const CyclePoint& v) {
  return SegSegIntersect(a.x, a.y, b.x, b.y, u.x, u.y, v.x, v.y) != 0;
}

// Whether segment a-b meets an edge of a cycle before `before` (every edge,
// the closing one included) or an edge i -> i + 1 of cycle c for i in
// first .. last.
bool crosses_drawing(const CyclePoint& a, const CyclePoint& b, int before, const PolygonCycle& c,
                     int first, int last) {
  for (int k = 0; k < before; k++) {
    const PolygonCycle& e = polycycles[k];
    for (int i = 0; i < e.count; i++)
      if (meets(a, b, e.points[i], e.points[(i + 1) % e.count])) return true;
  }
  for (int i = first; i <= last; i++)
    if (meets(a, b, c.points[i], c.points[i + 1])) return true;
  return false;
}

bool left_click(float px, float py) {
  const CyclePoint p{px, py};
  // A point of a hole must lie inside the outline and outside the earlier holes.
  if (curCycle > 0) {
    if (!CrossingsTest(&polycycles[0], px, py)) return false;
    for (int k = 1; k < curCycle; k++)
      if (CrossingsTest(&polycycles[k], px, py)) return false;
  }
  PolygonCycle* c = &polycycles[curCycle];
  if (c->closed) {
    // A closed current cycle means this click starts a new hole, so it must fall inside the
    // outline or, after a hole, outside that hole too.
    const bool inside = CrossingsTest(c, px, py) != 0;
    if (curCycle == 0 ? !inside : inside) return false;
    const int k = new_cycle();
    if (k < 0) return false;  // the store is full: no 501st cycle
    curCycle = k;
    c = &polycycles[k];
  } else if (c->count > 0) {
    // The edge ending at the last point is left out because the new segment starts there and would
    // always meet it. With 4 points, edges 0-1 and 1-2 are tested and 2-3 is not.
    if (crosses_drawing(c->points[c->count - 1], p, curCycle, *c, 0, c->count - 3)) return false;
  }
  for (int i = 0; i < c->count; i++)
    if (c->points[i].x == px && c->points[i].y == py) return false;
  new_cyclepoint(curCycle, px, py);  // a 501st point is not stored
  lastnew_x = static_cast<int>(px);
  lastnew_y = static_cast<int>(py);
  return true;
}

bool right_click() {
  PolygonCycle* c = &polycycles[curCycle];
  if (c->count <= 2) {
    discard_current_cycle();
    return true;
  }
  // The closing segment shares an end with the first and the last edge, so both are skipped; with
  // 4 points only edge 1-2 is tested. Once no edges cross, a single point of an earlier hole shows
  // whether this cycle encloses it.
  if (crosses_drawing(c->points[c->count - 1], c->points[0], curCycle, *c, 1, c->count - 3))
    return false;
  // Holes lie outside each other: a hole may not enclose an earlier one.
  for (int k = 1; k < curCycle; k++)
    if (polycycles[k].count > 0 &&
        CrossingsTest(c, polycycles[k].points[0].x, polycycles[k].points[0].y))
      return false;
  c->closed = 1;
  return true;
}

}  // namespace

bool polygon_click(int px, int py, int buttons, bool shift) {
  if (shift) {
    // The smaller offset is dropped: after (10,10), a click at (30,14) becomes (30,10). Equal
    // offsets change nothing.
    const int dx = std::abs(lastnew_x - px);
    const int dy = std::abs(lastnew_y - py);
    if (dx > dy) py = lastnew_y;
    if (dx < dy) px = lastnew_x;
  }
  if (buttons & kLeftButton) return left_click(static_cast<float>(px), static_cast<float>(py));
  if (buttons & (kRightButton | kMiddleButton)) return right_click();
  return false;
}

void discard_current_cycle() {
  const bool was_outer = curCycle == 0;
  remove_cycle(curCycle);
  if (was_outer) {
    curCycle = new_cycle();
  } else {
    // The previous cycle was closed before this one began, so the next left click starts a new
    // hole.
    curCycle = num_cycles - 1;
  }
}

void clear_all_cycles() {
  delete_all_cycles();
  init_polycycles();
  curCycle = new_cycle();
}

void remove_open_cycles() {
  // Going downwards, remove_cycle only shifts cycles that have already been checked.
  for (int k = num_cycles - 1; k >= 0; k--)
    if (!polycycles[k].closed) remove_cycle(k);
  curCycle = num_cycles > 0 ? num_cycles - 1 : 0;
}

bool polygon_room_for(long long vertices, long long triangles) {
  // One place is kept spare: with capacity 100 and 90 vertices, 8 more fit and 9 are refused.
  // Vertices are tested first, so at most one alert appears.
  if (ananow->num_vertices + vertices >= ananow->vertex_capacity - 1) {
    max_points_alert();
    return false;
  }
  if (ananow->num_triangles + triangles >= ananow->triangle_capacity - 1) {
    max_shapes_alert();
    return false;
  }
  return true;
}
