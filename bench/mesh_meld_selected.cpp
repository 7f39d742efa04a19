// "Meld selected" on a torus of 24,750 vertices and 49,500 triangles: all
// vertices selected, and 2,063 of them, the one-pass worker beside the
// pair-by-pair loop it replaces. Then the coincident meld of the whole mesh
// with its undo save, the save and the meld timed apart.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

#include "modeller/mesh/meld.h"
#include "modeller/mesh/mesh_globals.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/mouse_pointers.h"
#include "modeller/mesh/tri_files.h"
#include "tests/unit/mesh_oracle.h"

namespace {

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

constexpr int kRings = 165, kSides = 150;  // 24,750 vertices, 49,500 triangles

void make_torus() {
  delete_mesh(ananow);
  ananow = new_mesh(50000, 100000, 150000, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 1.5f);
  for (int i = 0; i < kRings; i++)
    for (int j = 0; j < kSides; j++) {
      const double u = 2 * M_PI * i / kRings, v = 2 * M_PI * j / kSides;
      const double r = 100 + 30 * std::cos(v);
      new_vertex(ananow, static_cast<float>(r * std::cos(u)), static_cast<float>(30 * std::sin(v)),
                 static_cast<float>(r * std::sin(u)), 0);
    }
  for (int i = 0; i < kRings; i++)
    for (int j = 0; j < kSides; j++) {
      const int a = i * kSides + j, b = i * kSides + (j + 1) % kSides;
      const int c = ((i + 1) % kRings) * kSides + j,
                d = ((i + 1) % kRings) * kSides + (j + 1) % kSides;
      new_triangle(ananow, a, b, d, 1);
      new_triangle(ananow, a, d, c, 1);
    }
}

// Every vertex, or every twelfth from vertex 5 (2,063 of them).
void select(bool all) {
  num_selected = 0;
  for (int v = all ? 0 : 5; v < ananow->num_vertices; v += all ? 1 : 12)
    unusual[num_selected++] = v;
}

double time_meld(bool all, bool plain, int* left) {
  make_torus();
  select(all);
  const auto t0 = std::chrono::steady_clock::now();
  if (plain)
    mesh_oracle::meld_selected_vertices();
  else
    meld_selected_vertices();
  const double s = seconds_since(t0);
  *left = ananow->num_triangles;
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  // With "quick" the pair-by-pair loop runs on the 2,063 only (the loop over
  // all vertices takes about a minute).
  const bool quick = argc > 1 && std::string_view(argv[1]) == "quick";
  pointer_driver = PointerDriver{};  // no Allegro here
  unusual_alloc_size = 50000;
  allocate_selection_array();
  make_torus();
  std::printf("torus: %d vertices, %d triangles\n", ananow->num_vertices, ananow->num_triangles);
  for (bool all : {true, false}) {
    int left_new = 0, left_plain = 0;
    const double t_new = time_meld(all, false, &left_new);
    const int selected = all ? kRings * kSides : (kRings * kSides - 5 + 11) / 12;
    if (all && quick) {
      std::printf("meld selected, %5d selected: %.4f s (%d triangles left)\n", selected, t_new,
                  left_new);
      continue;
    }
    const double t_plain = time_meld(all, true, &left_plain);
    std::printf(
        "meld selected, %5d selected: %.4f s, pair by pair %.3f s (%.0fx; %d / %d triangles "
        "left)\n",
        selected, t_new, t_plain, t_plain / t_new, left_new, left_plain);
  }

  // Ctrl-W over the whole torus with epsilon 1: each vertex meets none.
  make_torus();
  auto t0 = std::chrono::steady_clock::now();
  save_TRI_triangle_mesh(ananow, kUndoFileName, 3);
  const double save_s = seconds_since(t0);
  t0 = std::chrono::steady_clock::now();
  meld_all_coincident_vertices(1.0f, nullptr);
  const double meld_s = seconds_since(t0);
  std::printf("meld coincident (all, epsilon 1): undo save %.4f s, meld %.4f s\n", save_s, meld_s);
  std::remove(kUndoFileName);
  delete_mesh(ananow);
  ananow = nullptr;
  return 0;
}
