// The progressive-mesh reduction beside meshoptimizer's meshopt_simplify
// (and MeshLab's quadric edge collapse when meshlabserver is installed) on a
// noisy 158 x 158 height field (49,298 triangles, with boundary) and on a
// closed blob made by five smooth subdivisions of an icosahedron (20,480
// triangles). Each is reduced to a tenth of its triangles; meshoptimizer gets
// the same input and 3 x the triangle count that the reduction reached, with
// an error limit that never binds. Times are the best of three. Quality: the
// mean and largest distance of the original vertices to the reduced surface,
// over the bounding box's diagonal. Last, the plain step loop (every list
// and cost built again per step) on the 5,120-triangle blob, beside the
// engine.
//
//   build/bench/reduce_vs_meshoptimizer
#include <meshoptimizer.h>

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "mesh_fixtures.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/mouse_pointers.h"
#include "modeller/mesh/progressive_mesh.h"
#include "modeller/mesh/smooth_subdivide.h"
#include "reduction_oracle.h"

namespace {

using Clock = std::chrono::steady_clock;

// The clock is a steady one, so a change of the system time during a run can't distort a
// measurement.
double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

Mesh* empty_mesh(int v, int t, int e) {
  return new_mesh(v, t, e, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 1.5f);
}

// An icosahedron smoothed `steps` times; prints the time of the smoothing.
Mesh* blob(int steps) {
  // Each step makes four triangles of one: five steps give 20 x 4^5 = 20,480 triangles and, the
  // surface being closed, 10,242 vertices. The sizes here hold that; a sixth step would need
  // larger ones.
  Mesh* m = empty_mesh(12000, 21000, 64000);
  // p is the golden ratio. With it the twelve points (0, ±1, ±p) and their cyclic shifts are the
  // corners of a regular icosahedron, all edges 2 long before the scaling by 10.
  const float p = (1 + std::sqrt(5.0f)) / 2;
  const float v[12][3] = {{-1, p, 0}, {1, p, 0}, {-1, -p, 0}, {1, -p, 0},
                          {0, -1, p}, {0, 1, p}, {0, -1, -p}, {0, 1, -p},
                          {p, 0, -1}, {p, 0, 1}, {-p, 0, -1}, {-p, 0, 1}};
  const int f[20][3] = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                        {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                        {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                        {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
  for (const auto& q : v) new_vertex(m, 10 * q[0], 10 * q[1], 10 * q[2], 0);
  for (const auto& t : f) new_triangle(m, t[0], t[1], t[2], 0);
  const auto start = Clock::now();
  for (int i = 0; i < steps; i++) SmoothSubdivide(m, 1.0f, 0, 0);
  std::printf("  %d smooth subdivisions to %d triangles: %.1f ms\n", steps, m->num_triangles,
              1000 * seconds_since(start));
  return m;
}

using Tris = std::vector<std::array<float, 9>>;

// Copies the corners out as nine floats a triangle, the common form in which every reducer's
// result reaches surface_error, whatever mesh or index list it came from.
Tris triangles_of(const Mesh* m) {
  Tris out;
  for (int i = 0; i < m->num_triangles; i++) {
    const MeshTriangle& t = m->triangles[i];
    const MeshVertex &a = m->vertices[t.ia], &b = m->vertices[t.ib], &c = m->vertices[t.ic];
    out.push_back({a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z});
  }
  return out;
}

// Squared distance from p to the triangle (closest point by regions).
double point_triangle2(const double p[3], const std::array<float, 9>& t) {
  const double a[3] = {t[0], t[1], t[2]}, b[3] = {t[3], t[4], t[5]}, c[3] = {t[6], t[7], t[8]};
  auto sub = [](const double* x, const double* y, double* o) {
    for (int i = 0; i < 3; i++) o[i] = x[i] - y[i];
  };
  auto dot = [](const double* x, const double* y) {
    return x[0] * y[0] + x[1] * y[1] + x[2] * y[2];
  };
  double ab[3], ac[3], ap[3], bp[3], cp[3], q[3];
  sub(b, a, ab), sub(c, a, ac), sub(p, a, ap);
  // Squared distance from p to the point a + v ab + w ac. Every region below only has to find v
  // and w, the weights of b and c.
  auto at = [&](double v, double w) {
    for (int i = 0; i < 3; i++) q[i] = a[i] + ab[i] * v + ac[i] * w;
    double d[3];
    sub(p, q, d);
    return dot(d, d);
  };
  const double d1 = dot(ab, ap), d2 = dot(ac, ap);
  // p lies behind a along both edges, so corner a is nearest. The tests for b and c follow the
  // same pattern with their own differences.
  if (d1 <= 0 && d2 <= 0) return at(0, 0);
  sub(p, b, bp);
  const double d3 = dot(ab, bp), d4 = dot(ac, bp);
  if (d3 >= 0 && d4 <= d3) return at(1, 0);
  const double vc = d1 * d4 - d3 * d2;
  // p lies outside edge ab but between its ends, so the nearest point is on the edge. With a
  // (0,0,0), b (4,0,0), c (0,4,0) and p (1,-1,0): d1 = 4, d2 = -4, d3 = -12, d4 = -4, vc = -64, v
  // = 4 / 16 = 0.25, the point (1,0,0) and the result 1.
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return at(d1 / (d1 - d3), 0);
  sub(p, c, cp);
  const double d5 = dot(ab, cp), d6 = dot(ac, cp);
  if (d6 >= 0 && d5 <= d6) return at(0, 1);
  const double vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return at(0, d2 / (d2 - d6));
  const double va = d3 * d6 - d5 * d4;
  if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) {
    // Edge bc: w is the fraction of the way from b to c, and the weight of a is zero.
    const double w = (d4 - d3) / ((d4 - d3) + (d5 - d6));
    return at(1 - w, w);
  }
  // No corner or edge claimed p, so it projects into the inside. va, vb and vc are proportional to
  // the weights of a, b and c; dividing by their sum makes the weights add up to 1.
  const double den = 1 / (va + vb + vc);
  return at(vb * den, vc * den);
}

// Mean and largest distance of the original vertices to the reduced
// surface, over the bounding box's diagonal. A grid of cells over the
// triangles' boxes keeps the search near each point.
void surface_error(const Mesh* original, const Tris& reduced, double* mean, double* largest) {
  // The bounds start inside out, so the first vertex sets both of them.
  float lo[3] = {FLT_MAX, FLT_MAX, FLT_MAX}, hi[3] = {-FLT_MAX, -FLT_MAX, -FLT_MAX};
  for (int i = 0; i < original->num_vertices; i++) {
    const float q[3] = {original->vertices[i].x, original->vertices[i].y, original->vertices[i].z};
    for (int k = 0; k < 3; k++) lo[k] = std::min(lo[k], q[k]), hi[k] = std::max(hi[k], q[k]);
  }
  const double diag =
      std::sqrt((hi[0] - lo[0]) * (hi[0] - lo[0]) + (hi[1] - lo[1]) * (hi[1] - lo[1]) +
                (hi[2] - lo[2]) * (hi[2] - lo[2]));
  // Measured one way only, from the original vertices to the reduced surface; a part of the
  // reduced surface that bulges away from all original vertices does not count.
  double sum = 0, worst = 0;
  for (int i = 0; i < original->num_vertices; i++) {
    const double p[3] = {original->vertices[i].x, original->vertices[i].y, original->vertices[i].z};
    double best = DBL_MAX;
    // Tries every triangle for every vertex: on the height field 24,964 vertices against some
    // 4,900 triangles, over 120 million distances a call. None of this falls inside a timed run.
    for (const auto& t : reduced) best = std::min(best, point_triangle2(p, t));
    const double d = std::sqrt(best);
    sum += d;
    worst = std::max(worst, d);
  }
  *mean = sum / original->num_vertices / diag;
  *largest = worst / diag;
}

// The smallest time is the one least disturbed by other work on the machine. run is called three
// times and timed whole, so it must set up its own input, and that set-up counts.
double best_of_three(const std::function<void()>& run) {
  double best = 1e30;
  for (int i = 0; i < 3; i++) {
    const auto start = Clock::now();
    run();
    best = std::min(best, seconds_since(start));
  }
  return best;
}

// The engine to a tenth of the triangles: the reduced mesh and its time.
Mesh* reduce_tenth(const Mesh* m, double* seconds) {
  Mesh* out = nullptr;
  *seconds = best_of_three([&] {
    // The engine reduces the mesh it is given, so each run needs a new copy of m; the copy is part
    // of the time. The last run's mesh is returned and belongs to the caller.
    delete_mesh(out);
    out = mesh_fixtures::copy_of(m);
    ReductionEngine engine(out);
    const int target = m->num_triangles / 10;
    // Ends at the target, 4,929 for the 49,298 triangles of the height field, or earlier when step
    // has nothing more to do. The count reached may therefore differ from a tenth.
    while (engine.live_triangles() > target && engine.step()) {
    }
    // The callers read the mesh's own counts and arrays, and the engine is gone once the run ends,
    // so this has to come last in the run.
    engine.compact();
  });
  return out;
}

Tris meshopt_tenth(const Mesh* m, size_t triangles, double* seconds) {
  std::vector<unsigned> indices;
  for (int i = 0; i < m->num_triangles; i++) {
    const MeshTriangle& t = m->triangles[i];
    indices.insert(indices.end(), {static_cast<unsigned>(t.ia), static_cast<unsigned>(t.ib),
                                   static_cast<unsigned>(t.ic)});
  }
  std::vector<float> positions;
  for (int i = 0; i < m->num_vertices; i++)
    positions.insert(positions.end(), {m->vertices[i].x, m->vertices[i].y, m->vertices[i].z});
  // meshopt_simplify wants room for as many indices as it was given, since it may be unable to
  // remove any.
  std::vector<unsigned> out(indices.size());
  size_t count = 0;
  *seconds = best_of_three([&] {
    // Both the target and the returned count are in indices, three a triangle. Only this call is
    // timed; the index and position arrays are built once, before the clock starts.
    count = meshopt_simplify(out.data(), indices.data(), indices.size(), positions.data(),
                             static_cast<size_t>(m->num_vertices), 3 * sizeof(float), 3 * triangles,
                             FLT_MAX, 0, nullptr);
  });
  Tris tris;
  for (size_t i = 0; i + 2 < count; i += 3) {
    std::array<float, 9> t;
    // The simplifier picks among the existing vertices and makes no new ones, so its indices still
    // refer to the input positions.
    for (int k = 0; k < 3; k++)
      for (int c = 0; c < 3; c++) t[3 * k + c] = positions[3 * out[i + k] + c];
    tris.push_back(t);
  }
  return tris;
}

bool have_meshlab() { return std::system("command -v meshlabserver >/dev/null 2>&1") == 0; }

// MeshLab's quadric edge collapse to `faces` through OFF files; its time
// includes start-up and I/O. Empty when it fails.
Tris meshlab_tenth(const Mesh* m, int faces, double* seconds) {
  const std::string dir = "/tmp/reduce_bench_meshlab";
  std::system(("mkdir -p " + dir).c_str());
  {
    // The enclosing block closes both streams at its end, which flushes them; the program started
    // below would otherwise find incomplete files.
    std::ofstream off(dir + "/in.off");
    off << "OFF\n" << m->num_vertices << " " << m->num_triangles << " 0\n";
    for (int i = 0; i < m->num_vertices; i++)
      off << m->vertices[i].x << " " << m->vertices[i].y << " " << m->vertices[i].z << "\n";
    for (int i = 0; i < m->num_triangles; i++)
      off << "3 " << m->triangles[i].ia << " " << m->triangles[i].ib << " " << m->triangles[i].ic
          << "\n";
    std::ofstream mlx(dir + "/script.mlx");
    mlx << "<!DOCTYPE FilterScript>\n<FilterScript>\n"
        << " <filter name=\"Simplification: Quadric Edge Collapse Decimation\">\n"
        << "  <Param type=\"RichInt\" value=\"" << faces << "\" name=\"TargetFaceNum\"/>\n"
        << "  <Param type=\"RichFloat\" value=\"0\" name=\"TargetPerc\"/>\n"
        << "  <Param type=\"RichFloat\" value=\"0.3\" name=\"QualityThr\"/>\n"
        << "  <Param type=\"RichBool\" value=\"false\" name=\"PreserveBoundary\"/>\n"
        << "  <Param type=\"RichFloat\" value=\"1\" name=\"BoundaryWeight\"/>\n"
        << "  <Param type=\"RichBool\" value=\"false\" name=\"PreserveNormal\"/>\n"
        << "  <Param type=\"RichBool\" value=\"false\" name=\"PreserveTopology\"/>\n"
        << "  <Param type=\"RichBool\" value=\"false\" name=\"OptimalPlacement\"/>\n"
        << "  <Param type=\"RichBool\" value=\"false\" name=\"PlanarQuadric\"/>\n"
        << "  <Param type=\"RichFloat\" value=\"0.001\" name=\"PlanarWeight\"/>\n"
        << "  <Param type=\"RichBool\" value=\"false\" name=\"QualityWeight\"/>\n"
        << "  <Param type=\"RichBool\" value=\"true\" name=\"AutoClean\"/>\n"
        << "  <Param type=\"RichBool\" value=\"false\" name=\"Selected\"/>\n"
        << " </filter>\n</FilterScript>\n";
  }
  // xvfb-run supplies a virtual display, so the program also runs on a machine without a screen;
  // its start-up is in the time as well.
  const std::string cmd = "xvfb-run -a meshlabserver -i " + dir + "/in.off -o " + dir +
                          "/out.off -s " + dir + "/script.mlx >/dev/null 2>&1";
  // After one failure the && skips the remaining runs. The time is then worthless, but the empty
  // list returned makes compare print "failed" instead of it.
  bool ok = true;
  *seconds = best_of_three([&] { ok = ok && std::system(cmd.c_str()) == 0; });
  Tris tris;
  std::ifstream in(dir + "/out.off");
  std::string head;
  int nv = 0, nf = 0, ne = 0;
  if (!ok || !(in >> head >> nv >> nf >> ne) || head != "OFF") return tris;
  std::vector<float> p(3 * static_cast<size_t>(nv));
  for (float& x : p) in >> x;
  for (int i = 0; i < nf; i++) {
    int n, a, b, c;
    in >> n >> a >> b >> c;
    std::string rest;
    // Drops whatever follows the three corners on a face's line, such as a colour, so that the
    // next face is read from its own line.
    std::getline(in, rest);
    tris.push_back({p[3 * a], p[3 * a + 1], p[3 * a + 2], p[3 * b], p[3 * b + 1], p[3 * b + 2],
                    p[3 * c], p[3 * c + 1], p[3 * c + 2]});
  }
  return tris;
}

void compare(const char* name, const Mesh* m, bool meshlab) {
  std::printf("%s: %d vertices, %d triangles\n", name, m->num_vertices, m->num_triangles);
  double ours_s, peer_s, ours_mean, ours_max, peer_mean, peer_max;
  // The engine goes first because the triangle count it reaches is the target for the other two.
  // Errors are then compared at about the same size.
  Mesh* ours = reduce_tenth(m, &ours_s);
  const Tris ours_tris = triangles_of(ours);
  const Tris peer = meshopt_tenth(m, ours_tris.size(), &peer_s);
  surface_error(m, ours_tris, &ours_mean, &ours_max);
  surface_error(m, peer, &peer_mean, &peer_max);
  std::printf("  reduction engine : %6zu triangles  %8.2f ms  error mean %.6f max %.6f\n",
              ours_tris.size(), 1000 * ours_s, ours_mean, ours_max);
  std::printf("  meshopt_simplify : %6zu triangles  %8.2f ms  error mean %.6f max %.6f\n",
              peer.size(), 1000 * peer_s, peer_mean, peer_max);
  std::printf("  time ratio %.1fx (goal <= 20x), mean error ratio %.2fx (goal <= 3x)\n",
              ours_s / peer_s, ours_mean / peer_mean);
  if (meshlab) {
    double ml_s, ml_mean, ml_max;
    const Tris ml = meshlab_tenth(m, static_cast<int>(ours_tris.size()), &ml_s);
    if (ml.empty()) {
      std::printf("  meshlabserver    : failed\n");
    } else {
      surface_error(m, ml, &ml_mean, &ml_max);
      std::printf(
          "  meshlabserver    : %6zu triangles  %8.2f ms  error mean %.6f max %.6f"
          " (with start-up and I/O)\n",
          ml.size(), 1000 * ml_s, ml_mean, ml_max);
    }
  }
  delete_mesh(ours);
}

}  // namespace

int main() {
  pointer_driver = PointerDriver{};  // no Allegro here
  const bool meshlab = have_meshlab();
  if (!meshlab) std::printf("meshlabserver is not installed: MeshLab is left out\n");
  // The fixed seed gives the same noise in every run, so results of different runs can be
  // compared.
  std::mt19937 rng(158);
  Mesh* field = mesh_fixtures::height_field(158, rng, 0.15f, 6);
  compare("noisy height field", field, meshlab);
  std::printf("closed blob\n");
  Mesh* big = blob(5);
  compare("closed blob", big, meshlab);

  std::printf("plain step loop against the engine\n");
  Mesh* small = blob(4);
  // reduce_tenth works out the same target from the same mesh: 5,120 / 10 = 512.
  const int target = small->num_triangles / 10;
  Mesh* plain = mesh_fixtures::copy_of(small);
  auto start = Clock::now();
  while (plain->num_triangles > target) {
    const int before = plain->num_vertices;
    reduction_oracle::step(plain);
    // A step that leaves the vertex count as it was found nothing to collapse; without this check
    // the loop would never end when the target can't be reached.
    if (plain->num_vertices == before) break;
  }
  const double plain_s = seconds_since(start);
  double engine_s;
  // The engine's time is the best of three and includes copying the mesh, while the plain loop ran
  // once on a copy made before its clock started.
  Mesh* fast = reduce_tenth(small, &engine_s);
  std::printf("  %d triangles to %d: plain steps %.1f ms, engine %.2f ms (%.0fx)\n",
              small->num_triangles, fast->num_triangles, 1000 * plain_s, 1000 * engine_s,
              plain_s / engine_s);
  delete_mesh(field);
  delete_mesh(big);
  delete_mesh(small);
  delete_mesh(plain);
  delete_mesh(fast);
  return 0;
}
