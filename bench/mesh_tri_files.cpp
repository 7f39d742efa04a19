// Reading, orienting and writing a TRI mesh of 49,999 vertices and 49,999
// triangles, beside merely parsing the file's numbers with strtod.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "bench_support.h"
#include "modeller/mesh/mesh_globals.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/mouse_pointers.h"
#include "modeller/mesh/orientation.h"
#include "modeller/mesh/tri_files.h"

namespace {

using bench::seconds_since;

// The source mesh and the mesh read back get the same arguments, so the file of the one fits into
// the other.
Mesh* full_mesh() { return new_mesh(50000, 50000, 100000, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 1.5f); }

}  // namespace

int main() {
  pointer_driver = PointerDriver{};  // no Allegro here
  std::mt19937 rng(88);
  Mesh* m = full_mesh();
  // A grid of 251 x 101 vertices, two triangles a cell with random windings,
  // the rest of the vertices loose.
  const int w = 251, h = 101;
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++)
      new_vertex(m, x * 1.25f, y * -0.75f, static_cast<float>(rng() % 1000) / 7.0f, 0);
  while (m->num_vertices < 49999) new_vertex(m, 1, 2, 3, 0);
  // 250 x 100 cells would give 50,000 triangles, so the limit of 49,999 is met in the last cell,
  // which gets only its first triangle; hence the second check inside the cell.
  for (int y = 0; y + 1 < h && m->num_triangles < 49999; y++)
    for (int x = 0; x + 1 < w && m->num_triangles < 49999; x++) {
      const int a = y * w + x, b = a + 1, c = a + w, d = c + 1;
      // Swapping the first and last corner reverses the winding. About half the triangles get
      // turned this way, so neighbours disagree and the orientation has work to do.
      if (rng() & 1)
        new_triangle(m, a, b, c, 0);
      else
        new_triangle(m, c, b, a, 0);
      if (m->num_triangles < 49999) {
        if (rng() & 1)
          new_triangle(m, b, d, c, 0);
        else
          new_triangle(m, c, d, b, 0);
      }
    }
  std::printf("mesh: %d vertices, %d triangles\n", m->num_vertices, m->num_triangles);

  auto t0 = std::chrono::steady_clock::now();
  // Saved before try_orient changes m, so the file holds the random windings and the reader below
  // meets them too.
  if (save_TRI_triangle_mesh(m, "bench.tri", 0) != 0) return 1;
  const double write_s = seconds_since(t0);

  t0 = std::chrono::steady_clock::now();
  try_orient(m);
  const double orient_s = seconds_since(t0);

  Mesh* back = full_mesh();
  t0 = std::chrono::steady_clock::now();
  const int r = analoadher(back, "bench.tri");
  const double read_s = seconds_since(t0);
  // A failed or partial read would give a meaningless time, so the run ends here instead of
  // printing one.
  if (r != 0 || back->num_triangles != 49999) return 1;

  // The text is loaded before strtod_all starts its clock, so the yardstick is parsing from memory
  // alone, while the write and read times include the file access.
  const std::string text = bench::file_text("bench.tri");
  double sum = 0;
  long count = 0;
  const double parse_s = bench::strtod_all(text, &count, &sum);

  std::printf("strtod over %ld numbers: %.4f s (checksum %g)\n", count, parse_s, sum);
  std::printf("write:  %.4f s  (%.1fx)\n", write_s, write_s / parse_s);
  std::printf("read:   %.4f s  (%.1fx)  including the orientation of each triangle\n", read_s,
              read_s / parse_s);
  std::printf("orient: %.4f s  (%.1fx)\n", orient_s, orient_s / parse_s);
  std::remove("bench.tri");
  delete_mesh(m);
  delete_mesh(back);
  return 0;
}
