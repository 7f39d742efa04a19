/*
 * Runs the makers that turn drawn cycles into mesh geometry (flat triangulation, lathe and pipe)
 * against a live mesh, and checks the vertices, triangles, selection and alerts they leave. The
 * makers take their input from globals: the cycle store, the current cycle, the view widths, the
 * rescale mode and the segment count. The fixture sets these before a test, and the tests then
 * draw cycles, call one maker and read the mesh through ananow. A test that needs a second drawing
 * empties the cycle store by freeing and allocating it, and usually takes a new mesh as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "mesh_test_support.h"
#include "modeller/mesh/polygon_cycles.h"
#include "modeller/mesh/polygon_makers.h"
#include "triangulation_oracle.h"

using mesh_test::LiveMeshTest;
using mesh_test::triangles_of;
using Rows = std::vector<std::array<int, 3>>;

namespace {

// The store holding these cycles (canvas coordinates), on the default
// screen's canvas of 574 for panes of 383.
class PolygonMakers : public LiveMeshTest {
 protected:
  // The widths give the factor 383/574, about 0.667, by which the makers scale canvas coordinates
  // while rescale_output is 2. The cycle store is allocated last and is released first in
  // TearDown.
  void SetUp() override {
    LiveMeshTest::SetUp();
    saved_views_ = VIEWS_WIDTH;
    VIEWS_WIDTH = 383;
    POLYVIEW_WIDTH = POLYVIEW_HEIGHT = 574;
    rescale_output = 2;
    num_lathe_segments = 12;
    allocate_polycycles();
  }
  void TearDown() override {
    free_polycycles();
    VIEWS_WIDTH = saved_views_;
    LiveMeshTest::TearDown();
  }
  // Stores one cycle in the order given and makes it the current one. Drawing order matters to the
  // tests, because mesh vertices come out in the same order: cycle by cycle, point by point.
  static void cycle(std::initializer_list<std::pair<float, float>> points, bool closed) {
    const int k = new_cycle();
    for (auto [x, y] : points) new_cyclepoint(k, x, y);
    polycycles[k].closed = closed ? 1 : 0;
    curCycle = k;
  }
  std::vector<std::string> alert_texts() const {
    std::vector<std::string> out;
    for (const auto& a : hooks.rec.alerts) out.push_back(a.s1 + "/" + a.b1);
    return out;
  }
  static std::vector<int> range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i < to; i++) v.push_back(i);
    return v;
  }

 private:
  int saved_views_ = 0;
};

}  // namespace

// The mesh starts with vertices 0 and 1, so the 4 + 3 drawn points become 2 to 8. Vertex 8 is the
// last point of the hole, (20, -20), which shows that the hole's drawing order is kept. The
// earlier selection {1} must be gone afterwards.
TEST_F(PolygonMakers, TriangulateAppendsAfterTheMeshAndReplacesTheSelection) {
  add_vertices({{1, 2, 3}, {4, 5, 6}});
  set_selection({1});
  cycle({{-100, -100}, {100, -100}, {100, 100}, {-100, 100}}, true);
  cycle({{-20, -20}, {0, 30}, {20, -20}}, true);
  EXPECT_EQ(triangulate_poly(), 0);
  ASSERT_EQ(ananow->num_vertices, 9);
  // The product is formed in double and narrowed once at the end; the exact EXPECT_EQ below
  // depends on that order of rounding.
  const double s = 383.0 / 574.0;
  EXPECT_EQ(ananow->vertices[2].x, static_cast<float>(s * -100));
  EXPECT_EQ(ananow->vertices[2].y, static_cast<float>(s * -100));
  EXPECT_EQ(ananow->vertices[2].z, 0.0f);
  EXPECT_EQ(ananow->vertices[8].x, static_cast<float>(s * 20));
  EXPECT_EQ(ananow->vertices[8].y, static_cast<float>(s * -20));
  EXPECT_EQ(selection(), range(2, 9));
  // A polygon of n points in all with h holes splits into n + 2h - 2 triangles: 7 + 2 - 2 = 7.
  ASSERT_EQ(ananow->num_triangles, 7);
  for (int i = 0; i < 7; i++) {
    const MeshTriangle& t = ananow->triangles[i];
    EXPECT_EQ(t.orient_flag, 0);
    // Corners must be mesh indices, shifted past the two vertices that were there before, so 0 and
    // 1 may not appear.
    for (int c : {t.ia, t.ib, t.ic}) {
      EXPECT_GE(c, 2);
      EXPECT_LE(c, 8);
    }
  }
  EXPECT_TRUE(hooks.rec.alerts.empty());
}

TEST_F(PolygonMakers, TriangulateWithoutScalingAndWithoutACycle) {
  rescale_output = 0;
  // With no cycle drawn the maker returns -1; the call after the drawing shows that the missing
  // cycle was the reason.
  EXPECT_EQ(triangulate_poly(), -1);
  cycle({{200, -150}, {250, -150}, {200, -100}}, true);
  EXPECT_EQ(triangulate_poly(), 0);
  EXPECT_EQ(ananow->vertices[0].x, 200.0f);
  EXPECT_EQ(ananow->vertices[0].y, -150.0f);
  EXPECT_EQ(ananow->num_triangles, 1);
}

// One slot stays spare in both arrays: 7 items are refused at capacity 8 and accepted at 9. The
// alert text is fixed and names 500.000 whatever the real capacity is. Both counts have to be
// tested before the first append, since the refused mesh must still hold no vertices even when
// only the triangles lack room.
TEST_F(PolygonMakers, RoomIsTestedBeforeAnythingIsAppended) {
  struct Case {
    int vertex_capacity, triangle_capacity;
    const char* alert;
  };
  // A square with a triangular hole: 7 vertices, 7 triangles.
  const Case cases[] = {{8, 100, "MAX POINTS: 500.000/ok"}, {100, 8, "MAX SHAPES: 500.000/ok"}};
  for (const Case& c : cases) {
    use_live_mesh(c.vertex_capacity, c.triangle_capacity, 10);
    hooks.rec.alerts.clear();
    free_polycycles();
    allocate_polycycles();
    cycle({{-100, -100}, {100, -100}, {100, 100}, {-100, 100}}, true);
    cycle({{-20, -20}, {0, 30}, {20, -20}}, true);
    set_selection({});
    EXPECT_EQ(triangulate_poly(), -1);
    EXPECT_EQ(ananow->num_vertices, 0);
    EXPECT_EQ(ananow->num_triangles, 0);
    EXPECT_EQ(alert_texts(), std::vector<std::string>{c.alert});
  }
  use_live_mesh(9, 9, 10);  // exactly room for 7 and 7
  free_polycycles();
  allocate_polycycles();
  cycle({{-100, -100}, {100, -100}, {100, 100}, {-100, 100}}, true);
  cycle({{-20, -20}, {0, 30}, {20, -20}}, true);
  EXPECT_EQ(triangulate_poly(), 0);
  EXPECT_EQ(ananow->num_triangles, 7);
}

// Four points on one line enclose no area. The maker still returns 0 and selects the new vertices,
// so the failed triangulation shows only on stderr and in the triangle count.
TEST_F(PolygonMakers, ADegenerateDrawingKeepsItsVerticesAndGetsNoTriangle) {
  cycle({{0, 0}, {10, 10}, {20, 20}, {30, 30}}, true);
  testing::internal::CaptureStderr();
  EXPECT_EQ(triangulate_poly(), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Triangulate ???\n");
  EXPECT_EQ(ananow->num_vertices, 4);
  EXPECT_EQ(ananow->num_triangles, 0);
  EXPECT_EQ(selection(), range(0, 4));
}

TEST_F(PolygonMakers, LatheCounts) {
  use_live_mesh(1000, 1000, 10);
  struct Case {
    bool closed;
    int vertices, triangles;
  };
  // Three points times 12 segments give 36 vertices in both cases. An open profile has 2 spans, so
  // 2 x 12 x 2 = 48 triangles; closing it adds a third span, so 3 x 12 x 2 = 72.
  for (const Case& c : {Case{false, 36, 48}, Case{true, 36, 72}}) {
    use_live_mesh(1000, 1000, 10);
    free_polycycles();
    allocate_polycycles();
    cycle({{100, -100}, {150, 0}, {100, 100}}, c.closed);
    EXPECT_EQ(lathe_poly(), 0);
    EXPECT_EQ(ananow->num_vertices, c.vertices);
    EXPECT_EQ(ananow->num_triangles, c.triangles);
    EXPECT_EQ(selection(), range(0, 36));
  }
  // Ring 3 (a quarter turn) lies in the plane x = 0 with z = s px.
  const float s = 383.0f / 574.0f;
  for (int j = 0; j < 3; j++) {
    // Rings follow one another with 3 vertices each, so ring 3 starts at vertex 9. It is turned by
    // 3/12 of a circle, where the cosine is not exactly zero in floating point; hence the
    // tolerance on x.
    const MeshVertex& v = ananow->vertices[9 + j];
    EXPECT_NEAR(v.x, 0, 1e-4);
    EXPECT_FLOAT_EQ(v.z, static_cast<float>(static_cast<double>(s) * polycycles[0].points[j].x));
    EXPECT_FLOAT_EQ(v.y, static_cast<float>(static_cast<double>(s) * polycycles[0].points[j].y));
  }
}

TEST_F(PolygonMakers, LatheRowsOfATwoPointProfileWithThreeSegments) {
  num_lathe_segments = 3;
  rescale_output = 0;
  cycle({{-10, 0}, {20, 5}}, false);
  EXPECT_EQ(lathe_poly(), 0);
  // The rings are {0, 1}, {2, 3} and {4, 5}. The last two rows join ring 2 back to vertices 0 and
  // 1 instead of making a fourth ring.
  EXPECT_EQ(triangles_of(ananow),
            (Rows{{0, 1, 2}, {2, 1, 3}, {2, 3, 4}, {4, 3, 5}, {4, 5, 0}, {0, 5, 1}}));
  EXPECT_EQ(mesh_test::flags_of(ananow), std::vector<int>(6, 0));
  // Ring 0 is the drawing; left of the axis its z is -0.
  EXPECT_EQ(ananow->vertices[0].x, -10.0f);
  // The z of ring 0 is x times a zero sine: -10 x 0 gives -0 and 20 x 0 gives +0. EXPECT_EQ can't
  // tell these apart, so the sign bit is read.
  EXPECT_TRUE(std::signbit(ananow->vertices[0].z));
  EXPECT_FALSE(std::signbit(ananow->vertices[1].z));
}

TEST_F(PolygonMakers, LatheAndPipeRefusals) {
  // 500 cycles of 500 points times 99,999 segments: beyond any mesh, and
  // beyond a 32-bit count.
  for (int k = 0; k < 500; k++) {
    const int c = new_cycle();
    for (int i = 0; i < 500; i++) new_cyclepoint(c, static_cast<float>(i), static_cast<float>(k));
  }
  // The product is 24,999,750,000. Kept in 32 bits it would wrap to -770,053,776, which an
  // ordinary "too many" comparison would let through.
  num_lathe_segments = 99999;
  EXPECT_EQ(lathe_poly(), -1);
  EXPECT_EQ(ananow->num_vertices, 0);
  EXPECT_EQ(alert_texts(), std::vector<std::string>{"MAX POINTS: 500.000/ok"});
  free_polycycles();
  allocate_polycycles();
  hooks.rec.alerts.clear();

  // Room for 4 vertices but not for 2 x 4 triangles.
  use_live_mesh(10, 8, 10);
  cycle({{0, 0}, {10, 0}}, false);
  // An open two-point cycle yields just 2 triangles, as the Pipe test shows, so the room test
  // works with a larger count than the pipe finally uses.
  EXPECT_EQ(init_poly_pipe(), -1);
  EXPECT_EQ(alert_texts(), std::vector<std::string>{"MAX SHAPES: 500.000/ok"});
  EXPECT_EQ(ananow->num_vertices, 0);

  hooks.rec.alerts.clear();
  use_live_mesh(100, 100, 10);
  num_lathe_segments = 2;  // never set so by the dialog: refused without a word
  // The cycle drawn for the pipe is still stored and the new mesh has room, so the segment count
  // is what causes this refusal.
  EXPECT_EQ(lathe_poly(), -1);
  EXPECT_TRUE(hooks.rec.alerts.empty());
}

// A pipe is two copies of the drawing joined by two triangles per side: 4 sides give 8, and the
// single side of the open line gives 2. Only the first copy is selected.
TEST_F(PolygonMakers, Pipe) {
  cycle({{-50, -50}, {50, -50}, {50, 50}, {-50, 50}}, true);
  EXPECT_EQ(init_poly_pipe(), 0);
  ASSERT_EQ(ananow->num_vertices, 8);
  EXPECT_EQ(ananow->num_triangles, 8);
  for (int j = 0; j < 4; j++) {
    EXPECT_EQ(ananow->vertices[j].x, ananow->vertices[4 + j].x);
    EXPECT_EQ(ananow->vertices[j].y, ananow->vertices[4 + j].y);
  }
  EXPECT_EQ(selection(), range(0, 4));

  use_live_mesh(100, 100, 10);
  free_polycycles();
  allocate_polycycles();
  cycle({{0, 0}, {10, 0}}, false);
  EXPECT_EQ(init_poly_pipe(), 0);
  EXPECT_EQ(ananow->num_vertices, 4);
  EXPECT_EQ(triangles_of(ananow), (Rows{{0, 1, 2}, {2, 1, 3}}));
  EXPECT_EQ(selection(), range(0, 2));
}

// A leading number is enough ("3x" gives 3), and a refused text leaves the old value 12 standing.
// The count is a global and this test has no fixture, so it is put back by hand at the end.
TEST(PolygonLatheField, ValuesAboveTwoAreTaken) {
  struct Case {
    const char* text;
    bool taken;
    int segments;
  };
  const Case cases[] = {
      {"2", false, 12},       {"24", true, 24}, {"abc", false, 12}, {"-5", false, 12},
      {"99999", true, 99999}, {"3x", true, 3},  {"", false, 12},
  };
  for (const Case& c : cases) {
    num_lathe_segments = 12;
    EXPECT_EQ(take_lathe_segments(c.text), c.taken) << c.text;
    EXPECT_EQ(num_lathe_segments, c.segments) << c.text;
  }
  num_lathe_segments = 12;
}
