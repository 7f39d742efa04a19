// The triangulation benchmark's own side, beside earcut (see
// triangulate_vs_earcut.py):
//   triangulate_polygons write DIR   writes the seeded polygons, normalised as
//                                    the editor does, as DIR/NAME.poly
//   triangulate_polygons check DIR   times this system's triangulation of
//                                    each (a warm-up, then the best of three),
//                                    checks its rows and earcut's
//                                    (DIR/NAME.earcut) with one checker, and
//                                    prints the table
// A .poly file: the number of cycles, then per cycle its number of points
// and one "x y" line per point (whole numbers). An .earcut file: "ms T" and
// then one "a b c" line (0-based) per triangle, or "error TEXT".
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../tests/unit/triangulation_oracle.h"

using tri_oracle::Drawing;

namespace {

struct Named {
  std::string name;
  Drawing d;
};

std::vector<Named> polygons() {
  std::vector<Named> out;
  unsigned seed = 1;
  for (int n : {1000, 10000, 100000}) {
    out.push_back({"star" + std::to_string(n), tri_oracle::star_with_holes(seed++, n, 0, 0, 1e6)});
    out.push_back({"star" + std::to_string(n) + "_holes" + std::to_string(n / 100),
                   tri_oracle::star_with_holes(seed++, n, n / 100, 8, 1e6)});
  }
  for (int teeth : {250, 2500})
    out.push_back(
        {"comb" + std::to_string(4 * teeth), tri_oracle::comb(teeth, 1e6 / (2 * teeth), 1e6)});
  for (Named& p : out) tri_oracle::normalise(p.d);
  return out;
}

void write_poly(const std::string& path, const Drawing& d) {
  std::ofstream f(path);
  f << d.sizes.size() << "\n";
  size_t i = 0;
  for (int m : d.sizes) {
    f << m << "\n";
    for (int k = 0; k < m; k++, i++)
      f << static_cast<long long>(d.points[i].x) << " " << static_cast<long long>(d.points[i].y)
        << "\n";
  }
}

double ms_since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// earcut's rows as 1-based rows; earcut keeps its own winding, which the
// checker's turn test wants as the outline's: a file wound the other way
// throughout is turned round.
std::string earcut_result(const std::string& path, const Drawing& d, double* ms) {
  std::ifstream f(path);
  if (!f) return "no output";
  std::string word;
  f >> word;
  if (word != "ms") {
    std::string rest;
    std::getline(f, rest);
    return "failed:" + rest;
  }
  size_t count = 0;
  f >> *ms >> count;
  std::vector<TriangleRow> rows(count);
  for (TriangleRow& r : rows) {
    f >> r[0] >> r[1] >> r[2];
    for (int& c : r) c++;
  }
  if (!rows.empty()) {
    const auto& a = d.points[static_cast<size_t>(rows[0][0] - 1)];
    const auto& b = d.points[static_cast<size_t>(rows[0][1] - 1)];
    const auto& c = d.points[static_cast<size_t>(rows[0][2] - 1)];
    if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < 0)
      for (TriangleRow& r : rows) std::swap(r[1], r[2]);
  }
  const std::string why = tri_oracle::check(d, rows);
  return why.empty() ? "ok" : why;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s write|check DIR\n", argv[0]);
    return 2;
  }
  const std::string mode = argv[1], dir = argv[2];
  const std::vector<Named> all = polygons();
  if (mode == "write") {
    for (const Named& p : all) write_poly(dir + "/" + p.name + ".poly", p.d);
    return 0;
  }
  setenv("TARNEL88_SEED", "1", 1);
  int bad = 0;
  std::printf("%-22s %8s %11s %11s %7s  %s\n", "polygon", "points", "ours ms", "earcut ms", "ratio",
              "checks (ours / earcut)");
  for (const Named& p : all) {
    std::vector<TriangleRow> rows;
    triangulate_cycles(p.d.points, p.d.sizes, rows);  // warm-up
    double best = 1e300;
    bool ok = true;
    for (int i = 0; i < 3; i++) {
      const auto t0 = std::chrono::steady_clock::now();
      ok = triangulate_cycles(p.d.points, p.d.sizes, rows) && ok;
      best = std::min(best, ms_since(t0));
    }
    std::string ours = ok ? tri_oracle::check(p.d, rows) : "abandoned";
    if (ours.empty()) ours = "ok";
    if (ours != "ok") bad++;
    double theirs = 0;
    const std::string peer = earcut_result(dir + "/" + p.name + ".earcut", p.d, &theirs);
    char ratio[32] = "-";
    if (theirs > 0) std::snprintf(ratio, sizeof ratio, "%.2f", best / theirs);
    std::printf("%-22s %8zu %11.3f %11.3f %7s  %s / %s\n", p.name.c_str(), p.d.points.size(), best,
                theirs, ratio, ours.c_str(), peer.c_str());
  }
  return bad ? 1 : 0;
}
