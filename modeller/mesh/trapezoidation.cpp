#include "modeller/mesh/trapezoidation.h"

#include <sys/time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "host/dos_random.h"

namespace {

constexpr double kEpsilon = 1e-7;

// Query node kinds.
constexpr int kXNode = 1;  // an edge: left or right of it
constexpr int kYNode = 2;  // a point: below or above it
constexpr int kSink = 3;   // a trapezoid

constexpr int kValid = 1;
constexpr int kMerged = 2;

// One edge k runs from point k to point `next_point`; `next` and `prev` are
// the neighbouring edges of its cycle.
struct PolySegment {
  int v_from, v_to;
  int upper, lower;  // v_from and v_to in the point order
  bool inserted;
  int root_from, root_to;
  int next, prev;
};

// A trapezoid between two edges (-1: open side) and two points (0: open
// above or below), with at most two neighbours above and two below, kept
// left to right (an unused slot is 0, the used ones come first).
struct Trapezoid {
  int left_segment, right_segment;
  int high, low;
  int above[2];
  int below[2];
  int sink;
  int state;
};

// The geometry a walk needs is kept in the node itself: the point of a
// y-node (ypoint, at p0), the edge of an x-node with its upper (p0, number
// ypoint) and lower (p1, number lower) end.
struct QueryNode {
  int kind;
  int segment;
  int ypoint;
  int lower;
  int trapezoid;
  int left, right;  // below / above for a y-node, left / right for an x-node
  PolyPoint p0, p1;
};

// Thrown when a table cannot grow or a walk meets its bound: the run is
// abandoned.
struct Abandon {};

struct Tables {
  std::vector<PolyPoint> pt;  // pt[k] is point k; pt[0] unused
  std::vector<PolySegment> seg;
  std::vector<Trapezoid> tr;
  std::vector<QueryNode> qs;
  std::vector<int> permute;
  int choose_idx = 1;
};

Tables t;

void say(const char* message) { std::fputs(message, stderr); }

inline bool equal_to(const PolyPoint& a, const PolyPoint& b) {
  return std::fabs(a.y - b.y) <= kEpsilon && std::fabs(a.x - b.x) <= kEpsilon;
}
inline bool greater_than(const PolyPoint& a, const PolyPoint& b) {
  if (a.y > b.y + kEpsilon) return true;
  if (a.y < b.y - kEpsilon) return false;
  return a.x > b.x;
}

inline bool point_above(int a, int b) {
  return a != b && greater_than(t.pt[static_cast<size_t>(a)], t.pt[static_cast<size_t>(b)]);
}

inline int seg_upper(int s) { return t.seg[static_cast<size_t>(s)].upper; }
inline int seg_lower(int s) { return t.seg[static_cast<size_t>(s)].lower; }

// True when point q lies left of edge s seen from its lower end to its
// upper end. A horizontal edge rises toward larger x in the point order; on
// its line the x coordinate decides.
inline bool left_of(int s, int q) {
  const PolyPoint& u = t.pt[static_cast<size_t>(seg_upper(s))];
  const PolyPoint& l = t.pt[static_cast<size_t>(seg_lower(s))];
  const PolyPoint& p = t.pt[static_cast<size_t>(q)];
  const double cross = (u.x - l.x) * (p.y - l.y) - (u.y - l.y) * (p.x - l.x);
  if (cross != 0) return cross > 0;
  return p.x < l.x;
}

int new_node(const QueryNode& n) {
  try {
    t.qs.push_back(n);
  } catch (const std::bad_alloc&) {
    say("newnode: Query-table overflow\n");
    throw Abandon{};
  }
  return static_cast<int>(t.qs.size()) - 1;
}

int new_trapezoid() {
  Trapezoid z{};
  z.left_segment = z.right_segment = -1;
  z.state = kValid;
  try {
    t.tr.push_back(z);
  } catch (const std::bad_alloc&) {
    say("??? Trapezoid-table\n");
    throw Abandon{};
  }
  return static_cast<int>(t.tr.size()) - 1;
}

int new_sink(int trapezoid) {
  QueryNode sink{};
  sink.kind = kSink;
  sink.trapezoid = trapezoid;
  const int q = new_node(sink);
  t.tr[static_cast<size_t>(trapezoid)].sink = q;
  return q;
}

Trapezoid& trap(int i) { return t.tr[static_cast<size_t>(i)]; }

QueryNode y_node(int p, int below, int above) {
  QueryNode q{};
  q.kind = kYNode;
  q.ypoint = p;
  q.p0 = t.pt[static_cast<size_t>(p)];
  q.left = below;
  q.right = above;
  return q;
}

QueryNode x_node(int s, int left, int right) {
  QueryNode q{};
  q.kind = kXNode;
  q.segment = s;
  q.ypoint = seg_upper(s);
  q.lower = seg_lower(s);
  q.p0 = t.pt[static_cast<size_t>(q.ypoint)];
  q.p1 = t.pt[static_cast<size_t>(q.lower)];
  q.left = left;
  q.right = right;
  return q;
}

void replace_in(int (&slots)[2], int from, int to) {
  for (int& s : slots)
    if (s == from) s = to;
}
void set_slots(int (&slots)[2], int a, int b) {
  slots[0] = a;
  slots[1] = b;
}

// The trapezoid that holds point v, approached from node `node`. A point
// that equals the point of a y-node, or an end point of the edge of an
// x-node, is pushed toward vo, the other end point of its edge.
int locate_endpoint(int v, int vo, int node) {
  const PolyPoint a = t.pt[static_cast<size_t>(v)];
  const PolyPoint o = t.pt[static_cast<size_t>(vo)];
  const size_t limit = t.qs.size() + 1;
  for (size_t steps = 0; steps < limit; steps++) {
    const QueryNode& q = t.qs[static_cast<size_t>(node)];
    switch (q.kind) {
      case kSink:
        return q.trapezoid;
      case kYNode: {
        // One pass of the point order: above, below, or equal (then vo decides).
        const PolyPoint& b = q.p0;
        bool above;
        if (a.y > b.y + kEpsilon)
          above = true;
        else if (a.y < b.y - kEpsilon)
          above = false;
        else if (v == q.ypoint || std::fabs(a.x - b.x) <= kEpsilon)
          above = vo != q.ypoint && greater_than(o, b);
        else
          above = a.x > b.x;
        node = above ? q.right : q.left;
        break;
      }
      case kXNode: {
        const bool at_end = v == q.ypoint || v == q.lower || equal_to(a, q.p0) || equal_to(a, q.p1);
        const PolyPoint& p = at_end ? o : a;
        const PolyPoint& u = q.p0;
        const PolyPoint& l = q.p1;
        const double cross = (u.x - l.x) * (p.y - l.y) - (u.y - l.y) * (p.x - l.x);
        const bool left = cross != 0 ? cross > 0 : p.x < l.x;
        node = left ? q.left : q.right;
        break;
      }
      default:
        say("Locate point?\n");
        return 0;
    }
  }
  throw Abandon{};
}

// Cuts trapezoid z at point p: z keeps the upper part, the new one below.
void split_at_point(int z, int p) {
  const int d = new_trapezoid();
  Trapezoid& lower = trap(d);
  lower = trap(z);
  lower.high = p;
  set_slots(lower.above, z, 0);
  for (int b : lower.below)
    if (b > 0) replace_in(trap(b).above, z, d);
  Trapezoid& upper = trap(z);
  upper.low = p;
  set_slots(upper.below, d, 0);
  const int node = upper.sink;
  const int qa = new_sink(z);
  const int qb = new_sink(d);
  t.qs[static_cast<size_t>(node)] = y_node(p, qb, qa);
}

void replace_sink_by_xnode(int node, int s, int left_piece, int right_piece) {
  t.qs[static_cast<size_t>(node)] = x_node(s, trap(left_piece).sink, trap(right_piece).sink);
}

int new_piece(int high, int left, int right) {
  const int z = new_trapezoid();
  Trapezoid& r = trap(z);
  r.high = high;
  r.left_segment = left;
  r.right_segment = right;
  new_sink(z);
  return z;
}

// The first edge: a y-node at its upper point over a y-node at its lower
// point over an x-node, and four trapezoids.
int init_query_structure(int s) {
  const int a = seg_upper(s);
  const int b = seg_lower(s);
  const int top = new_trapezoid();
  const int bottom = new_trapezoid();
  const int left = new_trapezoid();
  const int right = new_trapezoid();
  trap(top).low = a;
  set_slots(trap(top).below, left, right);
  trap(bottom).high = b;
  set_slots(trap(bottom).above, left, right);
  for (int z : {left, right}) {
    trap(z).high = a;
    trap(z).low = b;
    set_slots(trap(z).above, top, 0);
    set_slots(trap(z).below, bottom, 0);
  }
  trap(left).right_segment = s;
  trap(right).left_segment = s;
  const int root = new_node(y_node(a, 0, 0));
  const int lower_y = new_node(y_node(b, 0, 0));
  const int x = new_node(x_node(s, 0, 0));
  const int q_top = new_sink(top);
  const int q_bottom = new_sink(bottom);
  const int q_left = new_sink(left);
  const int q_right = new_sink(right);
  t.qs[static_cast<size_t>(root)].left = lower_y;
  t.qs[static_cast<size_t>(root)].right = q_top;
  t.qs[static_cast<size_t>(lower_y)].left = q_bottom;
  t.qs[static_cast<size_t>(lower_y)].right = x;
  t.qs[static_cast<size_t>(x)].left = q_left;
  t.qs[static_cast<size_t>(x)].right = q_right;
  t.seg[static_cast<size_t>(s)].inserted = true;
  return root;
}

// Whether the point where edge s starts or ends (from = true: v_from) is
// already in the map: the other edge at that point has been inserted.
bool endpoint_in_map(int s, bool from) {
  const PolySegment& g = t.seg[static_cast<size_t>(s)];
  return t.seg[static_cast<size_t>(from ? g.prev : g.next)].inserted;
}

// Hooks the pieces L and R that s cuts from trapezoid cur to cur's
// neighbours at point p, the top end of s (up) or its bottom end. Two
// neighbours there: an edge leaves p on the far side, one neighbour for each
// piece. One: it goes to both pieces, unless an edge of cur ends at p, so
// that the piece beside that edge closes to a point.
void connect_end(const Trapezoid& cur, int cur_id, int p, int L, int R, bool up) {
  const int* n = up ? cur.above : cur.below;
  auto mine = [up](int z) -> int(&)[2] { return up ? trap(z).above : trap(z).below; };
  auto theirs = [up](int z) -> int(&)[2] { return up ? trap(z).below : trap(z).above; };
  auto ends_at = [up, p](int e) { return e > 0 && (up ? seg_upper(e) : seg_lower(e)) == p; };
  if (n[1] > 0) {
    set_slots(mine(L), n[0], 0);
    set_slots(mine(R), n[1], 0);
    replace_in(theirs(n[0]), cur_id, L);
    replace_in(theirs(n[1]), cur_id, R);
  } else if (n[0] > 0) {
    const int U = n[0];
    if (ends_at(cur.right_segment)) {
      set_slots(mine(L), U, 0);
      replace_in(theirs(U), cur_id, L);
    } else if (ends_at(cur.left_segment)) {
      set_slots(mine(R), U, 0);
      replace_in(theirs(U), cur_id, R);
    } else {
      set_slots(mine(L), U, 0);
      set_slots(mine(R), U, 0);
      set_slots(theirs(U), L, R);
    }
  }
}

void add_segment(int s) {
  PolySegment& g = t.seg[static_cast<size_t>(s)];
  const bool from_is_upper = g.upper == g.v_from;
  const int a = from_is_upper ? g.v_from : g.v_to;
  const int b = from_is_upper ? g.v_to : g.v_from;
  const int root_a = from_is_upper ? g.root_from : g.root_to;
  const int root_b = from_is_upper ? g.root_to : g.root_from;

  // A point new to the map cuts its trapezoid; the part below a new upper
  // point is where s starts (a cut at b below keeps that part's index).
  int cur_id = 0;
  if (!endpoint_in_map(s, from_is_upper)) {
    const int z = locate_endpoint(a, b, root_a);
    split_at_point(z, a);
    cur_id = trap(z).below[0];
  }
  if (!endpoint_in_map(s, !from_is_upper)) split_at_point(locate_endpoint(b, a, root_b), b);
  if (cur_id == 0) cur_id = locate_endpoint(a, b, root_a);
  Trapezoid cur = trap(cur_id);

  // The top: the pieces left and right of s below point a.
  int L = new_piece(a, cur.left_segment, s);
  int R = new_piece(a, s, cur.right_segment);
  connect_end(cur, cur_id, a, L, R, true);
  replace_sink_by_xnode(cur.sink, s, L, R);
  trap(cur_id).state = kMerged;

  // Down through the trapezoids that s crosses, to point b.
  const size_t limit = t.tr.size() + 1;
  size_t steps = 0;
  while (cur.low != b) {
    const int p = cur.low;
    if (p <= 0 || cur.below[0] <= 0 || ++steps > limit) {
      say("add_segment ???\n");
      break;
    }
    const bool p_left = left_of(s, p);
    const int next_id = cur.below[1] > 0 ? (p_left ? cur.below[1] : cur.below[0]) : cur.below[0];
    const Trapezoid next = trap(next_id);
    // The piece on the side of p ends there and hands its neighbours on;
    // the piece on the other side goes on down when its edge does.
    int& ending = p_left ? L : R;
    const int fresh =
        p_left ? new_piece(p, next.left_segment, s) : new_piece(p, s, next.right_segment);
    trap(ending).low = p;
    set_slots(trap(ending).below, cur.below[0], cur.below[1]);
    replace_in(trap(ending).below, next_id, fresh);
    for (int d : cur.below)
      if (d > 0 && d != next_id) replace_in(trap(d).above, cur_id, ending);
    set_slots(trap(fresh).above, next.above[0], next.above[1]);
    replace_in(trap(fresh).above, cur_id, ending);
    for (int x : next.above)
      if (x > 0 && x != cur_id) replace_in(trap(x).below, next_id, fresh);
    ending = fresh;
    int& going = p_left ? R : L;
    const int going_edge = p_left ? next.right_segment : next.left_segment;
    const int own_edge = p_left ? trap(going).right_segment : trap(going).left_segment;
    if (going_edge != own_edge) {
      const int piece =
          p_left ? new_piece(p, s, next.right_segment) : new_piece(p, next.left_segment, s);
      trap(going).low = p;
      set_slots(trap(going).below, piece, 0);
      set_slots(trap(piece).above, going, 0);
      going = piece;
    }
    replace_sink_by_xnode(next.sink, s, L, R);
    trap(next_id).state = kMerged;
    cur_id = next_id;
    cur = next;
  }

  // The bottom at point b.
  trap(L).low = b;
  trap(R).low = b;
  connect_end(cur, cur_id, b, L, R, false);
  g.inserted = true;
}

// The sink reached from a point's current root, as its new root. Point k
// ends edge prev(k) and starts edge k; while neither edge is in the map the
// point is not either, and one walk serves both.
void relocate_roots(int n) {
  for (int k = 1; k <= n; k++) {
    PolySegment& starting = t.seg[static_cast<size_t>(k)];
    PolySegment& ending = t.seg[static_cast<size_t>(starting.prev)];
    if (!starting.inserted && !ending.inserted) {
      const int r = trap(locate_endpoint(k, starting.v_to, starting.root_from)).sink;
      starting.root_from = r;
      ending.root_to = r;
    } else if (!starting.inserted) {
      starting.root_from = trap(locate_endpoint(k, starting.v_to, starting.root_from)).sink;
    } else if (!ending.inserted) {
      ending.root_to = trap(locate_endpoint(k, ending.v_from, ending.root_to)).sink;
    }
  }
}

int choose_segment() { return t.permute[static_cast<size_t>(t.choose_idx++)]; }

void construct_trapezoids(int n) {
  t.tr.clear();
  t.qs.clear();
  // The expected sizes: about 3 n live and n merged trapezoids, 8 n nodes.
  t.tr.reserve(static_cast<size_t>(n) * 5 + 8);
  t.qs.reserve(static_cast<size_t>(n) * 10 + 8);
  t.tr.push_back(Trapezoid{});  // index 0 unused
  t.qs.push_back(QueryNode{});
  const int root = init_query_structure(choose_segment());
  for (int i = 1; i <= n; i++) {
    t.seg[static_cast<size_t>(i)].root_from = root;
    t.seg[static_cast<size_t>(i)].root_to = root;
  }
  const int rounds = math_logstar_n(n);
  for (int h = 1; h <= rounds; h++) {
    const int from = math_N(n, h - 1) + 1, to = math_N(n, h);
    for (int i = from; i <= to; i++) add_segment(choose_segment());
    relocate_roots(n);
  }
  for (int i = math_N(n, rounds) + 1; i <= n; i++) add_segment(choose_segment());
}

// ---- Monotone pieces and their triangles ----

struct Decomposition {
  std::vector<int> first;  // adjacency of point k: adj[first[k] .. first[k + 1])
  std::vector<int> adj;
  std::vector<int> fill;
  std::vector<std::array<int, 2>> diagonals;
  std::vector<unsigned char> walked;
  std::vector<int> face;
  std::vector<int> chain;
};

Decomposition dec;

bool ends_of(int s, int p, int q) {
  const PolySegment& g = t.seg[static_cast<size_t>(s)];
  return (g.v_from == p && g.v_to == q) || (g.v_from == q && g.v_to == p);
}

// A trapezoid inside the polygon lies left of its right edge, which runs
// upward for the outer boundary's counter-clockwise and the holes'
// clockwise turn.
bool inside(const Trapezoid& z) {
  if (z.state != kValid || z.left_segment <= 0 || z.right_segment <= 0) return false;
  if (z.high <= 0 || z.low <= 0) return false;
  const PolySegment& r = t.seg[static_cast<size_t>(z.right_segment)];
  return point_above(r.v_to, r.v_from);
}

// Wherever the top point and the bottom point of an inside trapezoid are
// not the two ends of one of its sides, a diagonal joins them.
bool collect_diagonals() {
  dec.diagonals.clear();
  bool any = false;
  for (size_t i = 1; i < t.tr.size(); i++) {
    const Trapezoid& z = t.tr[i];
    if (!inside(z)) continue;
    any = true;
    if (ends_of(z.left_segment, z.high, z.low) || ends_of(z.right_segment, z.high, z.low)) continue;
    dec.diagonals.push_back({z.high, z.low});
  }
  return any;
}

// Directions around a point in counter-clockwise order from +x.
bool angle_before(const PolyPoint& d1, const PolyPoint& d2) {
  const int h1 = (d1.y < 0 || (d1.y == 0 && d1.x < 0)) ? 1 : 0;
  const int h2 = (d2.y < 0 || (d2.y == 0 && d2.x < 0)) ? 1 : 0;
  if (h1 != h2) return h1 < h2;
  return d1.x * d2.y - d1.y * d2.x > 0;
}

void build_adjacency(int n) {
  dec.first.assign(static_cast<size_t>(n) + 2, 0);
  for (int k = 1; k <= n; k++) dec.first[static_cast<size_t>(k) + 1] = 2;
  for (const auto& d : dec.diagonals) {
    dec.first[static_cast<size_t>(d[0]) + 1]++;
    dec.first[static_cast<size_t>(d[1]) + 1]++;
  }
  for (int k = 1; k <= n; k++)
    dec.first[static_cast<size_t>(k) + 1] += dec.first[static_cast<size_t>(k)];
  dec.adj.assign(static_cast<size_t>(dec.first[static_cast<size_t>(n) + 1]), 0);
  dec.fill.assign(dec.first.begin(), dec.first.end());
  auto add = [](int from, int to) { dec.adj[static_cast<size_t>(dec.fill[from]++)] = to; };
  for (int k = 1; k <= n; k++) {
    const PolySegment& g = t.seg[static_cast<size_t>(k)];
    add(k, g.v_to);
    add(g.v_to, k);
  }
  for (const auto& d : dec.diagonals) {
    add(d[0], d[1]);
    add(d[1], d[0]);
  }
  for (int k = 1; k <= n; k++) {
    auto b = dec.adj.begin() + dec.first[static_cast<size_t>(k)];
    auto e = dec.adj.begin() + dec.first[static_cast<size_t>(k) + 1];
    if (e - b <= 2) continue;
    const PolyPoint c = t.pt[static_cast<size_t>(k)];
    std::sort(b, e, [c](int p, int q) {
      const PolyPoint dp{t.pt[static_cast<size_t>(p)].x - c.x,
                         t.pt[static_cast<size_t>(p)].y - c.y};
      const PolyPoint dq{t.pt[static_cast<size_t>(q)].x - c.x,
                         t.pt[static_cast<size_t>(q)].y - c.y};
      return angle_before(dp, dq);
    });
  }
}

double turn(int a, int b, int c) {
  const PolyPoint& p = t.pt[static_cast<size_t>(a)];
  const PolyPoint& q = t.pt[static_cast<size_t>(b)];
  const PolyPoint& r = t.pt[static_cast<size_t>(c)];
  return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
}

// One monotone piece, its points in order with the inside on the left. One
// of its two sides from the highest to the lowest point is a single edge;
// the other side is swept with a reflex chain.
bool triangulate_piece(const std::vector<int>& f, std::vector<TriangleRow>& rows) {
  const size_t m = f.size();
  if (m < 3) return false;
  if (m == 3) {
    if (!(turn(f[0], f[1], f[2]) > 0)) return false;  // three points on one line
    rows.push_back({f[0], f[1], f[2]});
    return true;
  }
  size_t top = 0, bottom = 0;
  for (size_t i = 1; i < m; i++) {
    if (point_above(f[i], f[top])) top = i;
    if (point_above(f[bottom], f[i])) bottom = i;
  }
  size_t start;
  if (f[(top + 1) % m] == f[bottom])
    start = bottom;
  else if (f[(bottom + 1) % m] == f[top])
    start = top;
  else
    return false;
  std::vector<int>& rc = dec.chain;
  rc.clear();
  rc.push_back(f[start]);
  rc.push_back(f[(start + 1) % m]);
  for (size_t i = 2; i < m; i++) {
    const int v = f[(start + i) % m];
    while (rc.size() >= 2 && turn(rc[rc.size() - 2], rc.back(), v) > 0) {
      rows.push_back({rc[rc.size() - 2], rc.back(), v});
      rc.pop_back();
    }
    rc.push_back(v);
  }
  return rc.size() == 2;
}

// Walks every piece: from a point reached along an edge, the next edge is
// the first one clockwise from the way back.
bool triangulate_monotone_polygons(int n, std::vector<TriangleRow>& rows) {
  const size_t half_edges = dec.adj.size();
  dec.walked.assign(half_edges, 0);
  for (int k = 1; k <= n; k++)
    for (int i = dec.first[static_cast<size_t>(k)]; i < dec.first[static_cast<size_t>(k) + 1]; i++)
      if (dec.adj[static_cast<size_t>(i)] == t.seg[static_cast<size_t>(k)].prev &&
          t.seg[static_cast<size_t>(t.seg[static_cast<size_t>(k)].prev)].v_to == k)
        dec.walked[static_cast<size_t>(i)] = 1;  // the outside of an edge
  for (int k = 1; k <= n; k++) {
    for (int i = dec.first[static_cast<size_t>(k)]; i < dec.first[static_cast<size_t>(k) + 1];
         i++) {
      if (dec.walked[static_cast<size_t>(i)]) continue;
      dec.face.clear();
      int u = k, h = i;
      size_t steps = 0;
      while (!dec.walked[static_cast<size_t>(h)]) {
        if (++steps > half_edges) return false;
        dec.walked[static_cast<size_t>(h)] = 1;
        dec.face.push_back(u);
        const int v = dec.adj[static_cast<size_t>(h)];
        const int b = dec.first[static_cast<size_t>(v)];
        const int e = dec.first[static_cast<size_t>(v) + 1];
        int back = -1;
        for (int j = b; j < e; j++)
          if (dec.adj[static_cast<size_t>(j)] == u) back = j;
        if (back < 0) return false;
        h = back == b ? e - 1 : back - 1;
        u = v;
      }
      if (h != i || !triangulate_piece(dec.face, rows)) return false;
    }
  }
  return true;
}

}  // namespace

int math_logstar_n(int n) {
  if (n < 1) return -1;
  double v = n;
  int i = 0;
  while (v >= 1) {
    v = std::log2(v);
    i++;
  }
  return i - 1;
}

int math_N(int n, int h) {
  double v = n;
  for (int i = 0; i < h; i++) v = std::log2(v);
  return static_cast<int>(std::ceil(static_cast<double>(n) / v));
}

void generate_random_ordering(int n, std::vector<int>& permute) {
  struct timeval tv;
  gettimeofday(&tv, nullptr);
  host::seed_rand48(tv.tv_sec);
  permute.assign(static_cast<size_t>(n) + 1, 0);
  std::vector<int> st(static_cast<size_t>(n) + 1);
  for (int i = 0; i <= n; i++) st[static_cast<size_t>(i)] = i;
  size_t w = 0;  // the window's start in st
  for (int i = 1; i <= n; i++, w++) {
    const size_t m = static_cast<size_t>(lrand48() % (n + 1 - i)) + 1;
    permute[static_cast<size_t>(i)] = st[w + m];
    if (m != 1) st[w + m] = st[w + 1];
  }
}

bool triangulate_cycles(const std::vector<PolyPoint>& points, const std::vector<int>& cycle_sizes,
                        std::vector<TriangleRow>& rows) {
  rows.clear();
  const int n = static_cast<int>(points.size());
  int holes = -1;
  long long total = 0;
  bool sizes_ok = true;
  for (int size : cycle_sizes) {
    total += size;
    if (size < 3) sizes_ok = false;
  }
  if (n < 3 || !sizes_ok || total != n) {
    say("Triangulate ???\n");
    return false;
  }
  try {
    t.pt.assign(static_cast<size_t>(n) + 1, PolyPoint{0, 0});
    t.seg.assign(static_cast<size_t>(n) + 1, PolySegment{});
    int first = 1;
    for (int size : cycle_sizes) {
      const int last = first + size - 1;
      for (int k = first; k <= last; k++) {
        t.pt[static_cast<size_t>(k)] = points[static_cast<size_t>(k) - 1];
        PolySegment& g = t.seg[static_cast<size_t>(k)];
        g.v_from = k;
        g.v_to = k == last ? first : k + 1;
        g.next = k == last ? first : k + 1;
        g.prev = k == first ? last : k - 1;
        g.inserted = false;
      }
      first = last + 1;
      holes++;
    }
    for (int k = 1; k <= n; k++) {
      PolySegment& g = t.seg[static_cast<size_t>(k)];
      const bool up =
          greater_than(t.pt[static_cast<size_t>(g.v_from)], t.pt[static_cast<size_t>(g.v_to)]);
      g.upper = up ? g.v_from : g.v_to;
      g.lower = up ? g.v_to : g.v_from;
    }
    generate_random_ordering(n, t.permute);
    t.choose_idx = 1;
    construct_trapezoids(n);
    if (!collect_diagonals()) {
      say("Triangulate ???\n");
      return false;
    }
    build_adjacency(n);
    rows.reserve(static_cast<size_t>(n + 2 * holes - 2));
    if (!triangulate_monotone_polygons(n, rows) ||
        static_cast<int>(rows.size()) != n + 2 * holes - 2) {
      rows.clear();
      say("Triangulate ???\n");
      return false;
    }
  } catch (const Abandon&) {
    rows.clear();
    say("Triangulate ???\n");
    return false;
  } catch (const std::bad_alloc&) {
    rows.clear();
    say("Triangulate ???\n");
    return false;
  }
  return true;
}
