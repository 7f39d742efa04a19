// The lit 3D view of the live mesh: the pose transform and perspective
// projection of every vertex, the back-to-front depth sort, one light with
// two shading rules, Allegro's 3D triangle filler into the bitmap
// `virtualworlds`, and the output either into pane 4 of the modeller or,
// full screen, after three pixel effects. Also the timed spins of the "@"
// operations and the pose operations of a mesh record.
//
// Robustness rules of the renderer:
//  - a textured, lit or translucent polygon type without what it needs (a
//    texture of the bitmap's colour depth with power-of-two sides; Allegro's
//    color_map for the lit and translucent types; rgb_map for type 2), or a
//    type outside 0..14, draws flat;
//  - a triangle with a non-finite projected corner is skipped; the corners
//    of the others are clamped to +-kGameViewCoordLimit before they reach
//    Allegro;
//  - every float-to-pixel conversion clamps first;
//  - the depth sort is stable: larger depth sum first, equal sums keep the
//    triangle order, a NaN sum counts as kGameViewNanDepthKey.
#pragma once

#include <allegro.h>

struct Mesh;
struct MeshVertex;
struct MeshTriangle;

// ---- Layout of the modeller (declared with its set-up, layout.h). ------
// The set-up makes `virtualworlds` and `wuzzbuf` (W x H memory bitmaps) and
// sets Allegro's projection viewport (0, 0, W, H) in full-screen mode,
// (0, 0, V, V) otherwise.
extern int SCREENWIDE, SCREENHIGH;     // layout W and H
extern int VIEWS_WIDTH, VIEWS_HEIGHT;  // pane side V
extern int bigactualsales;             // 0: four panes; -1: 3D view full screen
extern BITMAP* virtualworlds;          // the picture of pane 4 (W x H)

// ---- View state (defined in game_view.cpp, except highcontrast and
// show3daxes, defined with the view panes' options, firstwuzzbuf, defined by
// the set-up, and texture and wuzzbuf, defined with the picture routines of
// platform/picture_routines.h). ------------------------------------------
extern float light_pos[3];  // (800, -800, -800), view space
extern int highcontrast;    // -1 linear rule, 0 squared (two-sided) rule
extern BITMAP* texture;     // texture of the textured types; null until "@" 76
extern int show3daxes;      // -1: draw the axes in pane 4
extern float xaxis3dend[3], yaxis3dend[3], zaxis3dend[3], Origin[3];
extern float xaxis3dendout[3], yaxis3dendout[3], zaxis3dendout[3], Originout[3];
extern int spurring_toggle, tvlines_toggle, sparkle_toggle;  // full-screen effects, all -1
extern int firstwuzzbuf;                                     // -1 at every entry into the modeller
extern BITMAP* wuzzbuf;  // memory of the TV-lines effect (W x H, made by the set-up)
extern float IhaveabundanceinAustralia[3];      // small spin step (rx, ry, rz)
extern float IhaveabundanceinAustraliamuch[3];  // large spin step
extern int continueallnightlong;                // -1 once a steered spin has begun
// The spins' start and elapsed time in tenths of a second; the same globals
// as the line editor's idle clock (defined in core/console.cpp).
extern int startnow, thisnow;

inline constexpr float kGameViewCoordLimit = 32000.0f;
inline constexpr float kGameViewNanDepthKey = 0.0f;

// ---- Rendering. --------------------------------------------------------
// Called at the start of every render (showalllondon and the spins' steps):
// the set-up puts in its routine that makes sure the set-up exists and
// graphics mode is on, setting up again when needed. False: no render.
// Null: the render only checks for itself.
extern bool (*game_view_ready_hook)();

// Renders the live mesh once and shows it: clears `virtualworlds`,
// projects, sorts and draws; hides the pointer; full screen runs
// FABULOUSGAMEDESIGN, four-pane mode copies the V x V corner to (V+2, V+2);
// shows the pointer. Draws nothing without a live mesh or `virtualworlds`,
// and shows nothing without a screen; returns true when it showed a frame.
bool showalllondon();
// Transforms and projects the mesh's vertices into view_vertices (with the
// current Allegro projection viewport), copies the triangles into
// view_triangles pointing at them, and in four-pane mode with the axes on
// projects the axis ends into the *out globals.
void updategamesituation(Mesh* mesh);
// Sorts view_triangles back to front and draws them into the bitmap, then
// (four-pane mode, axes on) the axes in colours 10, 11, 12.
void sensualgameview(Mesh* mesh, BITMAP* bitmap);
// The sort order of two projected triangles: -1 when a goes first (its depth
// sum is larger or equal), 1 otherwise.
int threesome(const MeshTriangle* a, const MeshTriangle* b);
// The sort key of a projected triangle: the sum of its corners' depths
// (NaN -> kGameViewNanDepthKey).
float game_view_depth_key(const MeshTriangle* t);
// Shades and draws one projected triangle with corners P, Q, R.
void foursome(BITMAP* bitmap, const MeshVertex* P, const MeshVertex* Q, const MeshVertex* R);
// The palette index of a triangle whose normal-dot-light is d, under the
// current highcontrast rule and shading range (foursome's colour). A
// non-finite d (no normal) gives the bottom of the range.
int game_view_shade(float d);

// ---- Full-screen effects. ---------------------------------------------
// Spurring, TV lines and sparkle on the bitmap's rows (each when its toggle
// is set), then the copy of SCREENWIDE x SCREENHIGH to the screen at (0, 0).
// The bitmap must be an 8-bit memory bitmap.
void FABULOUSGAMEDESIGN(BITMAP* bitmap);
// The effects alone, without the copy to the screen (FABULOUSGAMEDESIGN's
// first part; tests use it on memory bitmaps).
void game_view_effects(BITMAP* bitmap);
// The same two effects as routines of their own; nothing calls them.
void spurring(BITMAP* bitmap);
void tvlines(BITMAP* bitmap);

// ---- Spins (each step: a pacing step, a pose change, showalllondon). ---
// What the spins read: a waiting key, the key, and the process clock (91
// counts a second). The defaults use the glue's key queue (window and
// stdin; no key while Allegro is not installed) and host::times(); tests
// put their own in.
struct GameViewInput {
  int (*key_waiting)();
  int (*read_key)();
  int (*process_clock)();
};
extern GameViewInput game_view_input;
GameViewInput default_game_view_input();
void rotatealittle();
// A pacing step, the small step written as every spin writes it, rz turned
// by `step` and a render ("@" 518 and 612).
void turnrz_a_little(float step);
// Spins until a key or n tenths of a second; returns the key read (Allegro
// readkey value) or 0.
int commonwealth(int n);
// Spins for n tenths with keyboard steering (Ctrl-P large step, Ctrl-O
// scale x 1.2, Ctrl-N scale x 0.8, Enter stops); returns 0.
int fuckfivenewvirginsprday(int n);

// ---- Pose operations of a mesh record (nothing calls them). ------------
void init_shape(Mesh* shape, float x, float y, float z, float rx, float ry, float rz, float dz,
                float drx, float dry, float drz, float scale);
void copy_shape(Mesh* dst, const Mesh* src);
void clit_rotate(Mesh* shape, float a, float b, float c);
void clit_scale(Mesh* shape, float s);
void clit_translate(Mesh* shape, float dx, float dy, float dz);
void animate_shape(Mesh* shape);
