// Frames per second of the modeller's lit 3D view with 49,999 triangles:
// pane size, and full screen with the three pixel effects, drawn into
// memory bitmaps (no display needed).
#include <allegro.h>
#include <errno.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include "modeller/mesh/mesh_globals.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/ui/game_view.h"
int main() {
  install_allegro(SYSTEM_NONE, &errno, atexit);
  set_color_depth(8);
  const int N = 49999;
  Mesh* m = new_mesh(60000, 60000, 10, 0, 0, 600, 0, 0, 0, 0, 0, 0, 0, 1);
  // A sphere of rings: 158 x 159 vertices, triangles up to N.
  const int R = 160, S = 158;
  for (int i = 0; i < R; i++)
    for (int j = 0; j < S; j++) {
      float th = 3.14159f * i / (R - 1), ph = 6.28318f * j / S;
      new_vertex(m, 200 * std::sin(th) * std::cos(ph), 200 * std::cos(th),
                 200 * std::sin(th) * std::sin(ph), 0);
    }
  for (int i = 0; i + 1 < R && m->num_triangles < N; i++)
    for (int j = 0; j < S && m->num_triangles < N; j++) {
      int a = i * S + j, b = i * S + (j + 1) % S, c = a + S, d = b + S;
      new_triangle(m, a, b, d, 0);
      if (m->num_triangles < N) new_triangle(m, a, d, c, 0);
    }
  std::printf("triangles %d\n", m->num_triangles);
  for (int full = 0; full < 2; full++) {
    int W = full ? 1024 : 383, H = full ? 768 : 383;
    BITMAP* b = create_bitmap(1024, 768);
    wuzzbuf = create_bitmap(1024, 768);
    set_projection_viewport(0, 0, W, H);
    bigactualsales = full ? -1 : 0;
    firstwuzzbuf = -1;
    const int frames = 60;
    auto t0 = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; f++) {
      clear_to_color(b, 0);
      m->ry += 1;
      updategamesituation(m);
      sensualgameview(m, b);
      if (full) game_view_effects(b);
    }
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%s: %.1f frames/s\n", full ? "full screen 1024x768 with effects" : "pane 383x383",
                frames / s);
  }
  return 0;
}
