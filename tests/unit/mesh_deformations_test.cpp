/*
 * Tests the mesh deformations at two levels. The formulas are called on single vertices and
 * compared with values worked out by hand. The commands read their parameters from globals, work
 * on the live mesh or its selection, write the undo file and ask for a redraw; the fixture gives
 * them a small mesh and a scratch folder and puts the parameters back. The command tests look at
 * the order of save and change, at calls with nothing to do, and at which vertices must stay.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "mesh_test_support.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/selection.h"
#include "modeller/mesh/vertex_deformations.h"
#include "modeller/ui/deformation_commands.h"
#include "modeller/ui/operation_dialogs.h"

using mesh_test::LiveMeshTest;
using mesh_test::ScratchFolder;

namespace {

MeshVertex at(float x, float y, float z) { return MeshVertex{x, y, z, 0}; }

// One formula applied to a copy of start, with the coordinates it must give. The call is wrapped
// in a function because the formulas take different parameters.
struct FormulaCase {
  const char* name;
  MeshVertex start;
  std::function<void(MeshVertex*)> apply;
  float x, y, z;
};

// Away from the origin, so that a twist that forgot to subtract the centre, or to add it back,
// would show.
constexpr float kCentre5[3] = {5, 0, 0};
constexpr float kUp[3] = {0, 1, 0};

}  // namespace

TEST(VertexDeformations, FormulasMoveVerticesAsTheirDefinitionsSay) {
  const float origin[3] = {0, 0, 0};
  const float p1[3] = {0, -10, 0}, p2[3] = {0, 10, 0};
  float dir[3] = {1, 0, 0}, axis[3], rate;
  // The axis is the line from p1 to p2 crossed with the direction: (0, 1, 0) x (1, 0, 0) = (0, 0,
  // -1). The rate is the angle over the length of the line, 1 degree / 20 = 0.05 per unit.
  ASSERT_TRUE(bend_setup(p1, p2, 1.0f, dir, axis, &rate));
  EXPECT_EQ(axis[0], 0.0f);
  EXPECT_EQ(axis[1], 0.0f);
  EXPECT_EQ(axis[2], -1.0f);
  EXPECT_FLOAT_EQ(rate, 0.05f);
  const double ten = 10 * M_PI / 180, one = M_PI / 180;
  // Wave: at y 25 the sine of 2 pi x 0.01 x 25 is 1, so x and z grow by a tenth, 10 to 11 and -4
  // to -4.4. Repulsion: at distance 10 the push is 10 x exp(-0.001 x 10^2) = 9.048374, giving
  // 19.048374. Twist: 10 units along the axis turn the offset (1, 0) by 10 degrees. Bend: point 2
  // lies 20 units along the line and turns by 20 x 0.05 = 1 degree about point 1.
  const std::vector<FormulaCase> cases = {
      {"wave with the defaults", at(10, 25, -4), [](MeshVertex* v) { vtx_wave(v, 0.01f, 0, 0.1f); },
       11, 25, -4.4f},
      {"wave at y 0", at(10, 0, -4), [](MeshVertex* v) { vtx_wave(v, 0.01f, 0, 0.1f); }, 10, 0, -4},
      {"repulsion", at(10, 0, 0),
       [&](MeshVertex* v) { vtx_around_point(v, origin[0], origin[1], origin[2], 1, 0.001f, 2); },
       19.048374f, 0, 0},
      {"repulsion at the centre", at(3, -4, 5),
       [](MeshVertex* v) { vtx_around_point(v, 3, -4, 5, 1, 0.001f, 2); }, 3, -4, 5},
      {"repulsion drawing in", at(0, 10, 0),
       [](MeshVertex* v) { vtx_around_point(v, 0, 0, 0, -0.5f, 0, 2); }, 0, 5, 0},
      {"twist about y: the centre stays", at(5, 0, 0),
       [](MeshVertex* v) { vtx_twist_about(v, 1, kCentre5, kUp); }, 5, 0, 0},
      {"twist about y: a perpendicular offset stays", at(6, 0, 0),
       [](MeshVertex* v) { vtx_twist_about(v, 1, kCentre5, kUp); }, 6, 0, 0},
      {"twist about y: 10 up turns 10 degrees", at(6, 10, 0),
       [](MeshVertex* v) { vtx_twist_about(v, 1, kCentre5, kUp); },
       static_cast<float>(5 + std::cos(ten)), 10, static_cast<float>(std::sin(ten))},
      {"plain twist: the centre stays", at(5, 0, 0),
       [](MeshVertex* v) { vtx_twist(v, 1, kCentre5); }, 5, 0, 0},
      {"default bend: point 1 stays", at(0, -10, 0),
       [&](MeshVertex* v) { vtx_bend(v, p1, axis, rate); }, 0, -10, 0},
      {"default bend: point 2 turns 1 degree", at(0, 10, 0),
       [&](MeshVertex* v) { vtx_bend(v, p1, axis, rate); }, static_cast<float>(-20 * std::sin(one)),
       static_cast<float>(-10 + 20 * std::cos(one)), 0},
  };
  for (const FormulaCase& c : cases) {
    MeshVertex v = c.start;
    c.apply(&v);
    EXPECT_NEAR(v.x, c.x, 2e-5) << c.name;
    EXPECT_NEAR(v.y, c.y, 2e-5) << c.name;
    EXPECT_NEAR(v.z, c.z, 2e-5) << c.name;
  }
}

TEST(VertexDeformations, BendSetupNormalisesTheDirectionAndFindsNothingToDo) {
  const float p1[3] = {0, -10, 0}, p2[3] = {0, 10, 0};
  float axis[3], rate;
  float dir[3] = {2, 0, 0};
  EXPECT_TRUE(bend_setup(p1, p2, 1, dir, axis, &rate));
  // The direction is normalised in place, so the caller's array changes from 2 to 1.
  EXPECT_EQ(dir[0], 1.0f);
  float along[3] = {0, 1, 0};
  // A direction along the line gives no axis to turn about. The zero direction and two equal
  // points below are refused for the like reason: there is nothing to divide by.
  EXPECT_FALSE(bend_setup(p1, p2, 1, along, axis, &rate));
  float zero[3] = {0, 0, 0};
  EXPECT_FALSE(bend_setup(p1, p2, 1, zero, axis, &rate));
  float d2[3] = {1, 0, 0};
  EXPECT_FALSE(bend_setup(p1, p1, 1, d2, axis, &rate));
  float ra[3] = {0, 0, 0}, d[3];
  EXPECT_FALSE(ripple_displacement(ra, 1, d));
  float ry[3] = {0, 2, 0};
  // The axis is brought to length 1 first, so its 2 does not scale the result: the coordinate
  // along the axis gets 0 and the other two the full amount of 3.
  ASSERT_TRUE(ripple_displacement(ry, 3, d));
  EXPECT_EQ(d[0], 3.0f);
  EXPECT_EQ(d[1], 0.0f);
  EXPECT_EQ(d[2], 3.0f);
}

TEST(VertexDeformations, SnapRoundsToTheNearestGridValueHalvesUp) {
  struct {
    // The two functions round halves up, so 15 goes to 20 but -15 to -10. They differ in the last
    // case: -1494.5 / 7 is exactly -213.5 and rounds up to -213, giving -1491, while multiplying
    // by the rounded 1/7 falls just below the half and gives -214, so -1498.
    float value, step, command, divided;
  } cases[] = {
      {15, 10, 20, 20},    {-15, 10, -10, -10},         {-5, 10, 0, 0},
      {14.9f, 10, 10, 10}, {-14.9f, 10, -10, -10},      {0.3f, 0.1f, 0.3f, 0.3f},
      {7, 2, 8, 8},        {-1494.5f, 7, -1498, -1491},  // the reciprocal rounds the half down
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(snap_value(c.value, c.step), c.command) << c.value << " step " << c.step;
    EXPECT_FLOAT_EQ(nearest_snap(c.value, c.step), c.divided) << c.value << " step " << c.step;
  }
}

namespace {

// The parameters the commands read, put back after each test.
struct SavedParameters {
  // The initialisers read the globals when the object is made. As a member of the fixture it is
  // made before the test body runs and writes the values back when the fixture is destroyed, even
  // after a failed assertion.
  float snap = snapval;
  int sx = snapx_p, sy = snapy_p, sz = snapz_p, ss = snap_selected_p;
  float perturb = perturbing;
  int ps = perturb_selected_p;
  float ta = twist_angle;
  int tap = twist_about_axis_p, ts = twist_selected_p;
  float ra[3] = {ripple_axis[0], ripple_axis[1], ripple_axis[2]};
  float bd[3] = {bend_direction[0], bend_direction[1], bend_direction[2]};
  int ws = wave_selected_p;
  ~SavedParameters() {
    snapval = snap;
    snapx_p = sx, snapy_p = sy, snapz_p = sz, snap_selected_p = ss;
    perturbing = perturb;
    perturb_selected_p = ps;
    twist_angle = ta;
    twist_about_axis_p = tap, twist_selected_p = ts;
    for (int i = 0; i < 3; i++) ripple_axis[i] = ra[i], bend_direction[i] = bd[i];
    wave_selected_p = ws;
  }
};

class DeformationCommands : public LiveMeshTest {
 protected:
  // The vertices start without triangles. A test adds triangles when it needs the undo file, as a
  // mesh without them is not saved.
  void SetUp() override {
    LiveMeshTest::SetUp();
    add_vertices({{10, 25, -4}, {15, -15, 14.9f}, {0, 0, 0}, {1, 2, 3}});
  }
  // Three floats for each vertex, so the x of vertex 3 is at index 9.
  std::vector<float> coordinates() const {
    std::vector<float> out;
    for (int i = 0; i < ananow->num_vertices; i++)
      out.insert(out.end(), {ananow->vertices[i].x, ananow->vertices[i].y, ananow->vertices[i].z});
    return out;
  }
  SavedParameters saved;
  ScratchFolder folder;
};

}  // namespace

TEST_F(DeformationCommands, NothingToDoWritesNoUndoFileAndRefreshesNothing) {
  // Without a triangle no undo file would be written in the first place, and its absence below
  // would prove nothing.
  add_triangles({{0, 1, 2}});
  const std::vector<float> before = coordinates();
  struct {
    const char* name;
    std::function<void()> set;
    int (*apply)();
  } cases[] = {
      {"twist angle 0", [] { twist_angle = 0; }, apply_twist},
      {"ripple axis 0", [] { ripple_axis[0] = ripple_axis[1] = ripple_axis[2] = 0; },
       apply_ripples},
      {"bend along its line",
       [] { bend_direction[0] = 0, bend_direction[1] = 3, bend_direction[2] = 0; }, apply_bend},
      {"reflect cancelled", [] {}, [] { return apply_reflect(-1); }},
  };
  for (const auto& c : cases) {
    c.set();
    EXPECT_EQ(c.apply(), 0) << c.name;
    EXPECT_FALSE(ScratchFolder::exists("undotri.txt")) << c.name;
    EXPECT_TRUE(hooks.rec.events.empty()) << c.name;
    EXPECT_EQ(coordinates(), before) << c.name;
  }
}

TEST_F(DeformationCommands, WaveSavesTheMeshFirstAndLooseVerticesMoveWithoutASave) {
  apply_wave();
  EXPECT_FALSE(ScratchFolder::exists("undotri.txt"));
  EXPECT_NEAR(ananow->vertices[0].x, 11, 1e-5);
  EXPECT_NEAR(ananow->vertices[0].z, -4.4, 1e-5);
  EXPECT_EQ(hooks.rec.events, (std::vector<std::string>{"redraw_constructions", "redraw_3d_pane"}));

  add_triangles({{0, 1, 2}});
  apply_wave();
  // The file holds the mesh as the first wave left it, x 11 and z -4.4, which shows that the
  // second call saved before it moved anything. The y coordinate is written with its sign changed,
  // 25 as -25.
  const std::string undo = ScratchFolder::read("undotri.txt");
  EXPECT_EQ(undo.rfind("vertices:\n11.000000 -25.000000 -4.400000\n", 0), 0u) << undo;
}

TEST_F(DeformationCommands, WaveOfTheSelectionMovesOnlyTheSelection) {
  // With 2 the command keeps to the selection. Vertex 1 would move in a wave of the whole mesh, as
  // its y of -15 is not at a zero of the sine.
  wave_selected_p = 2;
  set_selection({3, 0});
  const std::vector<float> before = coordinates();
  apply_wave();
  EXPECT_NEAR(ananow->vertices[0].x, 11, 1e-5);
  EXPECT_EQ(ananow->vertices[1].x, before[3]);
  EXPECT_NE(ananow->vertices[3].x, before[9]);
}

TEST_F(DeformationCommands, SnapMovesTheTickedAxesAndReflectTwiceGivesTheStartBack) {
  snapval = 10;
  apply_snap();
  EXPECT_EQ(ananow->vertices[1].x, 20.0f);
  EXPECT_EQ(ananow->vertices[1].y, -10.0f);
  EXPECT_EQ(ananow->vertices[1].z, 10.0f);
  EXPECT_FALSE(ScratchFolder::exists("undotri.txt"));

  // The first snap moved this vertex, so it is set back to show that now only y changes.
  ananow->vertices[1] = MeshVertex{15, -15, 14.9f, 0};
  snapx_p = snapz_p = 0;
  snapy_p = 1;
  apply_snap();
  EXPECT_EQ(ananow->vertices[1].x, 15.0f);
  EXPECT_EQ(ananow->vertices[1].y, -10.0f);
  EXPECT_EQ(ananow->vertices[1].z, 14.9f);

  const std::vector<float> before = coordinates();
  set_selection({0, 3});
  // 1 changes the sign of y. The snaps have taken vertex 0 from 25 to 30, hence -30, while vertex
  // 1 is not selected and stays. A sign change loses no bits, so the second call restores the
  // values exactly.
  apply_reflect(1);
  EXPECT_EQ(ananow->vertices[0].y, -30.0f);
  EXPECT_EQ(ananow->vertices[1].y, -10.0f);
  apply_reflect(1);
  EXPECT_EQ(coordinates(), before);
}

TEST_F(DeformationCommands, RoughenKeepsMarkedAndLooseVerticesAndFollowsItsSeed) {
  // A small sheet: vertex 4 marked, vertex 5 loose.
  use_live_mesh(20, 20, 40);
  add_vertices({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {5, 5, 1}, {50, 50, 50}});
  add_triangles({{0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}});
  ananow->vertices[4].flags = kVertexMarked;
  const std::vector<float> before = coordinates();

  // An amount of 0 must leave the coordinates exactly as they are, whatever the seed draws.
  perturb_mesh(ananow, 0, 3);
  EXPECT_EQ(coordinates(), before);

  perturb_mesh(ananow, 0.5f, 3);
  const std::vector<float> once = coordinates();
  for (int i : {4, 5})
    for (int k = 0; k < 3; k++) EXPECT_EQ(once[3 * i + k], before[3 * i + k]) << i;
  EXPECT_NE(once, before);

  // The same seed draws the same numbers.
  for (int i = 0; i < 6; i++)
    ananow->vertices[i].x = before[3 * i], ananow->vertices[i].y = before[3 * i + 1],
    ananow->vertices[i].z = before[3 * i + 2];
  // The coordinates were put back first, because the same random numbers applied to a moved mesh
  // would give another result.
  perturb_mesh(ananow, 0.5f, 3);
  EXPECT_EQ(coordinates(), once);
}

TEST_F(DeformationCommands, RoughenOfTheSelectionIsTheRoughenedCopyPutBack) {
  use_live_mesh(20, 20, 40);
  add_vertices({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {5, 5, 4}});
  add_triangles({{0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}});
  set_selection({4, 1, 2});
  setenv("TARNEL88_SEED", "12345", 1);
  // Copied before the command changes the live mesh. Both roughenings run while the seed variable
  // is set, so that they draw the same numbers.
  Mesh* by_hand = copy_selected_to_new_mesh();
  perturb_mesh(by_hand, 0.7f, -1);
  perturb_selected_p = 2;
  perturbing = 0.7f;
  apply_perturb();
  unsetenv("TARNEL88_SEED");
  for (int k = 0; k < 3; k++) {
    // Vertex k of the copy comes from entry k of the selection, so the order 4, 1, 2 matters here.
    const MeshVertex& v = ananow->vertices[unusual[k]];
    EXPECT_EQ(v.x, by_hand->vertices[k].x) << k;
    EXPECT_EQ(v.y, by_hand->vertices[k].y) << k;
    EXPECT_EQ(v.z, by_hand->vertices[k].z) << k;
  }
  // Vertices 0 and 3 share triangles with the selected ones but are not selected, so they must not
  // move.
  EXPECT_EQ(ananow->vertices[0].x, 0.0f);
  EXPECT_EQ(ananow->vertices[3].y, 10.0f);
  delete_mesh(by_hand);
  EXPECT_TRUE(ScratchFolder::exists("undotri.txt"));

  // Nothing selected: the undo save, then no redraw.
  hooks.rec.events.clear();
  num_selected = 0;
  apply_perturb();
  for (const std::string& e : hooks.rec.events) EXPECT_EQ(e.find("redraw"), std::string::npos) << e;
}
