#include "modeller/ui/game_view.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>  // std::pair
#include <vector>

#include "core/console.h"
#include "host/allegro_glue.h"
#include "host/dos_clock.h"
#include "modeller/mesh/mesh_globals.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/vec3.h"
#include "modeller/ui/key_codes.h"
#include "platform/palettes.h"
#include "platform/picture_routines.h"

// SCREENWIDE, SCREENHIGH, VIEWS_WIDTH, VIEWS_HEIGHT, bigactualsales,
// virtualworlds and firstwuzzbuf belong to the modeller's set-up; texture
// and wuzzbuf are defined with the picture routines (which load the one and
// copy into the other); highcontrast and show3daxes are defined with the
// view panes' options.

float light_pos[3] = {800.0f, -800.0f, -800.0f};
float xaxis3dend[3] = {100.0f, 0.0f, 0.0f};
float yaxis3dend[3] = {0.0f, -100.0f, 0.0f};
float zaxis3dend[3] = {0.0f, 0.0f, 100.0f};
float Origin[3] = {0.0f, 0.0f, 0.0f};
// Filled by updategamesituation and read by sensualgameview; both use the same test of show3daxes
// and bigactualsales, so that old ends are not drawn.
float xaxis3dendout[3], yaxis3dendout[3], zaxis3dendout[3], Originout[3];
// Each nonzero value counts as on, so the three effects start switched on.
int spurring_toggle = -1, tvlines_toggle = -1, sparkle_toggle = -1;
float IhaveabundanceinAustralia[3];
float IhaveabundanceinAustraliamuch[3];
int continueallnightlong = 0;
// startnow and thisnow are shared with the line editor's idle clock
// (core/console.cpp).

bool (*game_view_ready_hook)() = nullptr;

namespace {

// The pose matrix of a mesh: scale, rotations rx, ry, rz, translation.
MATRIX_f pose_matrix(const Mesh* mesh) {
  MATRIX_f m;
  // Allegro's angles have 256 units to the full turn, so a step of 0.1 is about 0.14 degrees.
  get_transformation_matrix_f(&m, mesh->scale, mesh->rx, mesh->ry, mesh->rz, mesh->x, mesh->y,
                              mesh->z);
  return m;
}

// Transform and perspective projection of one point: screen x, y and the
// transformed depth.
vec3 project_point(const MATRIX_f& m, const vec3& p) {
  vec3 t, out;
  apply_matrix_f(&m, p.x, p.y, p.z, &t.x, &t.y, &t.z);
  // The projection divides by the depth. A depth of 0 gives coordinates that are not finite, which
  // foursome and the axis lines leave out.
  persp_project_f(t.x, t.y, t.z, &out.x, &out.y);
  out.z = t.z;
  return out;
}

void project_point(const MATRIX_f& m, const float in[3], float out[3]) {
  const vec3 o = project_point(m, vec3{in[0], in[1], in[2]});
  out[0] = o.x;
  out[1] = o.y;
  out[2] = o.z;
}

// Converting a float beyond the range of int is undefined, hence the limit. A NaN passes through
// unchanged, so callers test for finite values first.
float clamp_coord(float v) { return std::clamp(v, -kGameViewCoordLimit, kGameViewCoordLimit); }

// A float to a pixel coordinate: clamped, then truncated toward zero.
int to_pixel(float v) { return static_cast<int>(clamp_coord(v)); }

// A power of two has a single bit set: 64 & 63 is 0, while 48 & 47 is 32.
bool is_pow2(int n) { return n > 0 && (n & (n - 1)) == 0; }

// Allegro's texture fillers need sides that are powers of two and a texture of the target's colour
// depth.
bool texture_usable(const BITMAP* bitmap) {
  return texture && texture->w > 0 && texture->h > 0 && is_pow2(texture->w) &&
         is_pow2(texture->h) &&
         bitmap_color_depth(texture) == bitmap_color_depth(const_cast<BITMAP*>(bitmap));
}

// The polygon type actually handed to the filler: the chosen one when it
// has what it needs, flat otherwise.
int usable_polygon_type(const BITMAP* bitmap, int type) {
  const bool eight_bit = bitmap_color_depth(const_cast<BITMAP*>(bitmap)) == 8;
  switch (type) {
    case POLYTYPE_FLAT:
    case POLYTYPE_GCOL:
      return type;
    case POLYTYPE_GRGB:
      // In 8-bit modes Allegro looks the blended RGB colour up in rgb_map, so without that table
      // the triangle is filled flat.
      return (!eight_bit || rgb_map) ? type : POLYTYPE_FLAT;
    case POLYTYPE_ATEX:
    case POLYTYPE_PTEX:
    case POLYTYPE_ATEX_MASK:
    case POLYTYPE_PTEX_MASK:
      return texture_usable(bitmap) ? type : POLYTYPE_FLAT;
    case POLYTYPE_ATEX_LIT:
    case POLYTYPE_PTEX_LIT:
    case POLYTYPE_ATEX_MASK_LIT:
    case POLYTYPE_PTEX_MASK_LIT:
    case POLYTYPE_ATEX_TRANS:
    case POLYTYPE_PTEX_TRANS:
    case POLYTYPE_ATEX_MASK_TRANS:
    case POLYTYPE_PTEX_MASK_TRANS:
      // The lit and translucent fillers need color_map as well when the target has 8 bits.
      return (texture_usable(bitmap) && (!eight_bit || color_map)) ? type : POLYTYPE_FLAT;
    default:
      return POLYTYPE_FLAT;
  }
}

bool finite_corner(const MeshVertex* v) {
  return std::isfinite(v->x) && std::isfinite(v->y) && std::isfinite(v->z);
}

// The effects write through the line pointers, one byte a pixel, which fits just this kind of
// bitmap.
bool memory8(const BITMAP* b) {
  return b && is_memory_bitmap(const_cast<BITMAP*>(b)) &&
         bitmap_color_depth(const_cast<BITMAP*>(b)) == 8;
}

// Scratch of the depth sort, kept between renders.
std::vector<std::pair<float, int>>& sort_keys() {
  static std::vector<std::pair<float, int>> keys;
  return keys;
}
std::vector<MeshTriangle>& sort_scratch() {
  static std::vector<MeshTriangle> scratch;
  return scratch;
}

int default_key_waiting() { return host::gl_installed() ? host::gl_keypressed() : 0; }
int default_read_key() { return host::gl_installed() ? host::gl_readkey() : 0; }
int default_process_clock() { return host::times(); }

// Tenths of a second on the process clock (91 counts a second).
int clock_tenths() {
  const int c = game_view_input.process_clock ? game_view_input.process_clock() : 0;
  // 182 counts give 182 * 10 / 91 = 20 tenths, two seconds. The product is made in long long
  // because it would overflow an int once the count passes 214748364.
  return static_cast<int>(static_cast<long long>(c) * 10 / 91);
}

void start_spin_clock() {
  startnow = clock_tenths();
  thisnow = 0;
}
int spin_elapsed() {
  thisnow = clock_tenths() - startnow;
  return thisnow;
}

void set_small_step() {
  IhaveabundanceinAustralia[0] = 0.1f;
  IhaveabundanceinAustralia[1] = 0.05f;
  IhaveabundanceinAustralia[2] = 0.3f;
}

void add_rotation(const float step[3]) {
  ananow->rx += step[0];
  ananow->ry += step[1];
  ananow->rz += step[2];
}

// The end of one spin step: the render, or a short sleep when there is
// nothing to show, so that a spin never keeps a core busy.
void spin_render() {
  if (!showalllondon()) host::delay(1);
}

bool key_waiting() { return game_view_input.key_waiting && game_view_input.key_waiting(); }
int read_key() { return game_view_input.read_key ? game_view_input.read_key() : 0; }

// The steering keys of the steered spin, by character code; any other key
// steers nothing.
void spin_by_large_step() { add_rotation(IhaveabundanceinAustraliamuch); }
void grow() { ananow->scale *= 1.2f; }
void shrink() { ananow->scale *= 0.8f; }
struct SteeringKey {
  int key;
  void (*steer)();
};
const SteeringKey kSteeringKeys[] = {
    {ctrl('P'), spin_by_large_step},
    {ctrl('O'), grow},
    {ctrl('N'), shrink},
};
void steer_by(int key) {
  for (const SteeringKey& k : kSteeringKeys)
    if (k.key == key) k.steer();
}

}  // namespace

GameViewInput default_game_view_input() {
  return {default_key_waiting, default_read_key, default_process_clock};
}
GameViewInput game_view_input = default_game_view_input();

// ---- Rendering ----------------------------------------------------------

void updategamesituation(Mesh* mesh) {
  // The view arrays are written up to the mesh's counts, so they must have room for that many
  // entries.
  if (!mesh || !mesh->vertices || !mesh->view_vertices || !mesh->view_triangles) return;
  const MATRIX_f m = pose_matrix(mesh);
  for (int i = 0; i < mesh->num_vertices; i++) {
    const MeshVertex& v = mesh->vertices[i];
    const vec3 out = project_point(m, position_of(v));
    mesh->view_vertices[i] = {out.x, out.y, out.z, v.flags};
  }
  for (int t = 0; t < mesh->num_triangles; t++) {
    // Copied in mesh order for every frame, which undoes the previous sort; triangles of equal
    // depth therefore keep the same order from frame to frame.
    mesh->view_triangles[t] = mesh->triangles[t];
    // Points the copy at the projected vertices; otherwise the depth key and the fill would read
    // the untransformed ones.
    mesh->view_triangles[t].vertex_array = mesh->view_vertices;
  }
  if (show3daxes && !bigactualsales) {
    project_point(m, xaxis3dend, xaxis3dendout);
    project_point(m, yaxis3dend, yaxis3dendout);
    project_point(m, zaxis3dend, zaxis3dendout);
    project_point(m, Origin, Originout);
  }
}

float game_view_depth_key(const MeshTriangle* t) {
  const MeshVertex* v = t->vertex_array;
  if (!v) return kGameViewNanDepthKey;
  // The sum orders triangles just as the mean depth would, without the division. NaN is replaced
  // because it compares false with everything and would break the order the sort relies on.
  const float sum = v[t->ia].z + v[t->ib].z + v[t->ic].z;
  return std::isnan(sum) ? kGameViewNanDepthKey : sum;
}

int threesome(const MeshTriangle* a, const MeshTriangle* b) {
  return game_view_depth_key(a) >= game_view_depth_key(b) ? -1 : 1;
}

// Paints from far to near, so that nearer triangles cover farther ones. A triangle with a missing
// array or a corner index out of range still takes part in the sort, under the NaN key, and is
// then skipped when drawing.
void sensualgameview(Mesh* mesh, BITMAP* bitmap) {
  if (!mesh || !bitmap || !mesh->view_triangles || !mesh->view_vertices) return;
  const int n = mesh->num_triangles;
  const int nv = mesh->num_vertices;
  auto corner_ok = [nv](int c) { return c >= 0 && c < nv; };
  // Larger depth sum first; equal sums keep their order (a stable sort).
  auto& keys = sort_keys();
  keys.resize(static_cast<size_t>(n));
  for (int t = 0; t < n; t++) {
    const MeshTriangle& tri = mesh->view_triangles[t];
    // Tested before the key is made, since game_view_depth_key uses the indices unchecked.
    const bool ok = tri.vertex_array && corner_ok(tri.ia) && corner_ok(tri.ib) && corner_ok(tri.ic);
    keys[static_cast<size_t>(t)] = {ok ? game_view_depth_key(&tri) : kGameViewNanDepthKey, t};
  }
  std::stable_sort(keys.begin(), keys.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  auto& scratch = sort_scratch();
  // The order is applied from a copy, because writing in place would overwrite triangles that are
  // still to be read.
  scratch.assign(mesh->view_triangles, mesh->view_triangles + n);
  for (int t = 0; t < n; t++)
    mesh->view_triangles[t] = scratch[static_cast<size_t>(keys[static_cast<size_t>(t)].second)];

  for (int t = 0; t < n; t++) {
    const MeshTriangle& tri = mesh->view_triangles[t];
    if (!tri.vertex_array || !corner_ok(tri.ia) || !corner_ok(tri.ib) || !corner_ok(tri.ic))
      continue;
    const MeshVertex* v = tri.vertex_array;
    foursome(bitmap, &v[tri.ia], &v[tri.ib], &v[tri.ic]);
  }

  if (show3daxes && !bigactualsales) {
    const float* ends[3] = {xaxis3dendout, yaxis3dendout, zaxis3dendout};
    const bool origin_ok = std::isfinite(Originout[0]) && std::isfinite(Originout[1]);
    for (int a = 0; a < 3 && origin_ok; a++) {
      if (!std::isfinite(ends[a][0]) || !std::isfinite(ends[a][1])) continue;
      // Drawn after the triangles, so the axes lie on top of the mesh; x, y and z get the colours
      // 10, 11 and 12.
      line(bitmap, to_pixel(Originout[0]), to_pixel(Originout[1]), to_pixel(ends[a][0]),
           to_pixel(ends[a][1]), 10 + a);
    }
  }
}

// With B = 100 and T = 200, high contrast gives 100, 150 and 200 for d = -1, 0 and 1. Otherwise d
// is squared, so the sign drops out: d = 0 gives 300 / 2 = 150 and d = 1 or -1 gives 400 / 2 =
// 200, the upper half of the range.
int game_view_shade(float d) {
  const int B = ShadingPaletteBottom;
  const int T = ShadingPaletteTop;
  if (!std::isfinite(d)) return B;
  float cf;
  if (highcontrast) {
    cf = static_cast<float>((T + B) / 2) + 0.5f * d * static_cast<float>(T - B);
  } else {
    cf = static_cast<float>(B + T) + static_cast<float>(T - B) * d * d;
  }
  // Clamp before the conversion: d is -1..1, but the range may be anything.
  cf = std::clamp(cf, -1.0e9f, 1.0e9f);
  int c = static_cast<int>(cf);
  if (!highcontrast) c /= 2;
  if (c > T) c = T;
  if (c < B) c = B;
  return c;
}

void foursome(BITMAP* bitmap, const MeshVertex* P, const MeshVertex* Q, const MeshVertex* R) {
  // One corner that is not finite drops the whole triangle.
  if (!bitmap || !finite_corner(P) || !finite_corner(Q) || !finite_corner(R)) return;
  // Light direction from the centroid.
  const float third = 0.33333334f;
  const vec3 p = position_of(*P), q = position_of(*Q), r = position_of(*R);
  const vec3 light{light_pos[0], light_pos[1], light_pos[2]};
  const vec3 l = light - (p + q + r) * third;
  const float llen = length(l);
  // Normal on the projected coordinates.
  const vec3 n = cross(q - p, r - p);
  const float nlen = length(n);
  float d = NAN;  // no normal (or no light direction): the bottom colour
  // A triangle with two equal corners or all three in a line has a normal of length 0; the
  // division is then skipped and d stays NaN.
  if (nlen > 0.0f && llen > 0.0f && std::isfinite(nlen) && std::isfinite(llen))
    d = dot(n / nlen, l / llen);
  const int c = game_view_shade(d);

  // Each triangle gets the same corner of the texture, from (0, 0) to 31 along either side.
  V3D_f a = {clamp_coord(P->x), clamp_coord(P->y), clamp_coord(P->z), 0.0f, 0.0f, c};
  V3D_f b = {clamp_coord(Q->x), clamp_coord(Q->y), clamp_coord(Q->z), 31.0f, 0.0f, c};
  V3D_f e = {clamp_coord(R->x), clamp_coord(R->y), clamp_coord(R->z), 0.0f, 31.0f, c};
  // The corners then differ by one colour step, which the fillers that blend between corner
  // colours show as a slight gradient.
  if (colorizingway != 2) {
    a.c = c - 1;
    e.c = c + 1;
  }
  const int type = usable_polygon_type(bitmap, riorunthis);
  triangle3d_f(bitmap, type, type == POLYTYPE_FLAT ? nullptr : texture, &a, &b, &e);
}

// True only when a frame reached the screen. Without a screen the mesh is still drawn into
// virtualworlds, but the result is false.
bool showalllondon() {
  if (game_view_ready_hook && !game_view_ready_hook()) return false;
  if (!ananow || !virtualworlds) return false;
  clear_to_color(virtualworlds, 0);
  updategamesituation(ananow);
  sensualgameview(ananow, virtualworlds);
  if (!host::gl_has_screen()) return false;
  // The pointer is hidden around the copy, so that it does not later restore pixels of the old
  // frame.
  host::gl_show_mouse(false);
  if (bigactualsales) {
    FABULOUSGAMEDESIGN(virtualworlds);
  } else {
    const int v = VIEWS_WIDTH;
    // The pane lies one view width plus 2 pixels right and down: with a width of 300 it starts at
    // (302, 302).
    blit(virtualworlds, screen, 0, 0, v + 2, v + 2, v, v);
  }
  host::gl_show_mouse(true);
  return true;
}

// ---- Full-screen effects -------------------------------------------------

void spurring(BITMAP* bitmap) {
  if (!memory8(bitmap)) return;
  const int w = bitmap->w, h = bitmap->h;
  // Works on blocks of nine pixels, three apart, around (c, r). Steps of 7 columns and 8 rows keep
  // the blocks from sharing pixels, and the limits keep c + 3 and r + 3 inside the bitmap; below
  // 24 rows or columns nothing happens.
  for (int r = 11; r <= h - 13; r += 8) {
    unsigned char* up = bitmap->line[r - 3];
    unsigned char* mid = bitmap->line[r];
    unsigned char* dn = bitmap->line[r + 3];
    for (int c = 11; c <= w - 13; c += 7) {
      // Saved first, because the next line overwrites it; it ends up in the block's centre. The
      // later moves run in an order that reads each pixel before it is replaced.
      const unsigned char t = dn[c - 3];
      dn[c - 3] = up[c];
      up[c] = up[c - 3];
      up[c - 3] = mid[c - 3];
      up[c + 3] = mid[c + 3];
      mid[c + 3] = dn[c + 3];
      dn[c + 3] = dn[c];
      mid[c] = t;
    }
  }
}

void tvlines(BITMAP* bitmap) {
  if (!memory8(bitmap) || !memory8(wuzzbuf)) return;
  const int w = bitmap->w, h = bitmap->h;
  // The memory must cover the bitmap.
  if (wuzzbuf->w < w || wuzzbuf->h < h) return;
  // The first run clears the memory, fills the frame with colour 255 and leaves the effect itself
  // to the next frame.
  if (firstwuzzbuf) {
    clear_to_color(wuzzbuf, 0);
    clear_to_color(bitmap, 255);
    firstwuzzbuf = 0;
    return;
  }
  for (int r = 8; r <= h - 9; r++) {
    unsigned char* row = bitmap->line[r];
    unsigned char* mem = wuzzbuf->line[r];
    for (int c = 8; c <= w - 9; c++) {
      // mem[c - 2] was already rewritten in this pass for c above 8, so the value travels along
      // the row: column 8 takes mem[6], column 10 takes that from mem[8], and so on. The even
      // columns thus all get the memory's column 6, which this loop never writes. Odd columns keep
      // their picture.
      if ((c & 1) == 0) row[c] = mem[c - 2];
      mem[c] = row[c];
    }
  }
}

// The effects run one after another on the same bitmap, each on the result of the one before.
void game_view_effects(BITMAP* bitmap) {
  if (!memory8(bitmap)) return;
  if (spurring_toggle) spurring(bitmap);
  if (tvlines_toggle) tvlines(bitmap);
  if (sparkle_toggle) sparkle(bitmap);
}

void FABULOUSGAMEDESIGN(BITMAP* bitmap) {
  game_view_effects(bitmap);
  if (host::gl_has_screen() && bitmap) blit(bitmap, screen, 0, 0, 0, 0, SCREENWIDE, SCREENHIGH);
}

// ---- Spins -------------------------------------------------------------

void rotatealittle() {
  if (!ananow) return;
  pacestep();
  set_small_step();
  add_rotation(IhaveabundanceinAustralia);
  spin_render();
}

void turnrz_a_little(float step) {
  if (!ananow) return;
  pacestep();
  set_small_step();
  ananow->rz += step;
  spin_render();
}

// n is in tenths of a second, so 50 spins for up to five seconds. A waiting key ends the spin
// early and its full code is returned; 0 means that time ran out. With n of 0 or less no step is
// made, but a waiting key is still read.
int commonwealth(int n) {
  if (!ananow) return 0;
  set_small_step();
  start_spin_clock();
  if (spin_elapsed() < n) {
    do {
      pacestep();
      add_rotation(IhaveabundanceinAustralia);
      spin_render();
    } while (!key_waiting() && spin_elapsed() < n);
  }
  return key_waiting() ? read_key() : 0;
}

int fuckfivenewvirginsprday(int n) {
  if (!ananow) return 0;
  continueallnightlong = -1;
  int last = ' ';
  set_small_step();
  IhaveabundanceinAustraliamuch[0] = 1.0f;
  IhaveabundanceinAustraliamuch[1] = 0.5f;
  IhaveabundanceinAustraliamuch[2] = 3.0f;
  start_spin_clock();
  do {
    pacestep();
    if (key_waiting()) {
      last = read_key() & 0xff;
      steer_by(last);
    } else {
      add_rotation(IhaveabundanceinAustralia);
    }
    spin_render();
  } while (spin_elapsed() < n && last != kEnterKey);
  return 0;
}

// ---- Pose operations -----------------------------------------------------

void init_shape(Mesh* shape, float x, float y, float z, float rx, float ry, float rz, float dz,
                float drx, float dry, float drz, float scale) {
  shape->x = x;
  shape->y = y;
  shape->z = z;
  shape->rx = rx;
  shape->ry = ry;
  shape->rz = rz;
  shape->dz = dz;
  shape->drx = drx;
  shape->dry = dry;
  shape->drz = drz;
  shape->scale = scale;
}

// The scale is not copied: dst keeps its own.
void copy_shape(Mesh* dst, const Mesh* src) {
  dst->x = src->x;
  dst->y = src->y;
  dst->z = src->z;
  dst->rx = src->rx;
  dst->ry = src->ry;
  dst->rz = src->rz;
  dst->dz = src->dz;
  dst->drx = src->drx;
  dst->dry = src->dry;
  dst->drz = src->drz;
}

void clit_rotate(Mesh* shape, float a, float b, float c) {
  shape->rx += a;
  shape->ry += b;
  shape->rz += c;
}

void clit_scale(Mesh* shape, float s) { shape->scale *= s; }

void clit_translate(Mesh* shape, float dx, float dy, float dz) {
  shape->x += dx;
  shape->y += dy;
  // Moves towards the viewer stop once z is 10 or less. The test reads z before the move, so from
  // 12 a dz of -5 still leads to 7; after that only a positive dz has an effect.
  if (shape->z > 10.0f || dz > 0.0f) shape->z += dz;
}

void animate_shape(Mesh* shape) {
  shape->z += shape->dz;
  // Tested after the move: from 1020 with dz 8, z becomes 1028, dz turns to -8 and the next step
  // is back at 1020. The start should lie between 192 and 1024, since far outside dz would turn on
  // every step.
  if (shape->z > 1024.0f || shape->z < 192.0f) shape->dz = -shape->dz;
  shape->rx += shape->drx;
  shape->ry += shape->dry;
  shape->rz += shape->drz;
}
