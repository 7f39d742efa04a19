// The RAW reader on a file of 49,999 triangles, beside merely parsing the
// file's numbers with strtod; and the RAW export with separate components
// beside the same export without, on 49,999 loose vertices and on a grid of
// 49,999 triangles whose other vertices are loose.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "bench_support.h"
#include "modeller/mesh/export_writers.h"
#include "modeller/mesh/mesh_globals.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/modeller_hooks.h"
#include "modeller/mesh/mouse_pointers.h"
#include "modeller/mesh/raw_reader.h"

namespace {

using bench::seconds_since;

Mesh* full_mesh() { return new_mesh(200000, 100000, 10, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 1.5f); }

// A grid of 251 x 101 vertices, two triangles a cell, then loose vertices
// up to 49,999.
Mesh* grid_mesh() {
  std::mt19937 rng(88);
  Mesh* m = full_mesh();
  const int w = 251, h = 101;
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++)
      new_vertex(m, x * 1.25f, y * -0.75f, static_cast<float>(rng() % 1000) / 7.0f, 0);
  while (m->num_vertices < 49999) new_vertex(m, 1, 2, static_cast<float>(m->num_vertices), 0);
  for (int y = 0; y + 1 < h && m->num_triangles < 49999; y++)
    for (int x = 0; x + 1 < w && m->num_triangles < 49999; x++) {
      const int a = y * w + x, b = a + 1, c = a + w, d = c + 1;
      new_triangle(m, a, b, c, 0);
      if (m->num_triangles < 49999) new_triangle(m, b, d, c, 0);
    }
  return m;
}

double export_seconds(Mesh* m, bool separate) {
  ExportOptions o;
  o.separate_components = separate;
  const auto t0 = std::chrono::steady_clock::now();
  if (write_RAW_file(m, "bench_export.raw", nullptr, o) != 0) std::exit(1);
  return seconds_since(t0);
}

void compare_exports(const char* what, Mesh* m) {
  const double with = export_seconds(m, true);
  const double without = export_seconds(m, false);
  std::printf("%s: export with components %.4f s, without %.4f s, ratio %.1f (goal 20)\n", what,
              with, without, with / without);
}

}  // namespace

int main() {
  pointer_driver = PointerDriver{};  // no Allegro here
  modeller_hooks.alert = nullptr;    // no "Saved" alert on the console

  Mesh* grid = grid_mesh();
  ExportOptions plain;
  plain.separate_components = false;
  if (write_RAW_file(grid, "bench.raw", nullptr, plain) != 0) return 1;
  const std::string text = bench::file_text("bench.raw");

  Mesh* back = full_mesh();
  const auto t0 = std::chrono::steady_clock::now();
  const int r = load_RAW_triangle_mesh(back, "bench.raw");
  const double read_s = seconds_since(t0);
  if (r != 0 || back->num_triangles != 49999) return 1;
  long numbers = 0;
  double sum = 0;
  const double parse_s = bench::strtod_all(text, &numbers, &sum);
  std::printf(
      "RAW read of %d triangles (%d vertices): %.4f s; strtod of its %ld numbers %.4f s;"
      " ratio %.1f (goal 20)\n",
      back->num_triangles, back->num_vertices, read_s, numbers, parse_s, read_s / parse_s);

  Mesh* loose = full_mesh();
  for (int i = 0; i < 49999; i++) new_vertex(loose, static_cast<float>(i), 0, 0, 0);
  compare_exports("49,999 loose vertices", loose);
  compare_exports("grid of 49,999 triangles and 24,648 loose vertices", grid);
  std::remove("bench.raw");
  std::remove("bench_export.raw");
  delete_mesh(grid);
  delete_mesh(back);
  delete_mesh(loose);
  return 0;
}
