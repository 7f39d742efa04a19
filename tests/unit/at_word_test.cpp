// The word "@" on a mesh the test makes: the set-up check goes through its
// hook, so the operations on the live mesh run without a display.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/stacks.h"
#include "mesh_test_support.h"
#include "modeller/mesh/mesh_globals.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/ui/at_word.h"
#include "modeller/ui/game_view.h"
#include "modeller/ui/modeller_ui.h"

namespace {

// The tests share global state (the live mesh, the main stack, the hook), so each one starts from
// empty stacks and puts the hook back when it ends.
class AtWord : public mesh_test::LiveMeshTest {
 protected:
  void SetUp() override {
    LiveMeshTest::SetUp();
    clear_main_stack();
    initcoming();
    // Saved before it is replaced: the hook is a global, and TearDown needs the old value so that
    // later tests don't run with this one's answer.
    saved_hook_ = at_setup_hook;
    at_setup_hook = [] { return true; };
  }
  void TearDown() override {
    at_setup_hook = saved_hook_;
    clear_main_stack();
    initcoming();
    LiveMeshTest::TearDown();
  }
  // Pushes the texts and performs "@".
  void at(std::initializer_list<const char*> items) {
    // The texts go on in order, so the last one, the operation's number, ends on top and the "-1"
    // marker lies under its operands. A failed ASSERT leaves only this helper, not the calling
    // test.
    for (const char* t : items) ASSERT_TRUE(produce2mainstk(t));
    FUCK_ANA();
    // Checked after every operation, known or refused: "@" must leave nothing on its own stack.
    EXPECT_EQ(anastkptr, 0);
  }
  // The main stack from bottom to top. Entries count from 1, and each holds its length in byte 0
  // with the characters after it, so the length is passed on and no end mark is needed.
  std::vector<std::string> texts() const {
    std::vector<std::string> v;
    for (int i = 1; i <= morenow; ++i)
      v.emplace_back(reinterpret_cast<const char*>(stk(i) + 1), stk(i)[0]);
    return v;
  }

  bool (*saved_hook_)() = nullptr;
};

// The state an operation could disturb, copied by value so that it can be compared after the live
// mesh has changed. Of the main stack it keeps the depth only; texts() gives the contents.
struct Snapshot {
  int32_t regs[5];
  float pose[11];
  int counts[3];
  int type, colours, contrast, tv, sparkle, spurring, stack;
  std::vector<float> xyz;

  static Snapshot take() {
    Snapshot s{};
    for (int k = 1; k <= 5; ++k) s.regs[k - 1] = shag(k);
    const Mesh* m = ananow;
    const float pose[11] = {m->x,  m->y,   m->z,   m->rx,  m->ry,   m->rz,
                            m->dz, m->drx, m->dry, m->drz, m->scale};
    std::memcpy(s.pose, pose, sizeof pose);
    s.counts[0] = m->num_vertices;
    s.counts[1] = m->num_triangles;
    s.counts[2] = m->num_edges;
    s.type = riorunthis;
    s.colours = colorizingway;
    s.contrast = highcontrast;
    s.tv = tvlines_toggle;
    s.sparkle = sparkle_toggle;
    s.spurring = spurring_toggle;
    s.stack = morenow;
    for (int i = 0; i < m->num_vertices; ++i)
      s.xyz.insert(s.xyz.end(), {m->vertices[i].x, m->vertices[i].y, m->vertices[i].z});
    return s;
  }
  // The arrays are compared byte by byte, so even 0.0 against -0.0 counts as a change in the pose.
  // The struct can't be compared whole that way, because the vector holds a pointer to its own
  // storage.
  bool operator==(const Snapshot& o) const {
    return std::memcmp(regs, o.regs, sizeof regs) == 0 &&
           std::memcmp(pose, o.pose, sizeof pose) == 0 &&
           std::memcmp(counts, o.counts, sizeof counts) == 0 && type == o.type &&
           colours == o.colours && contrast == o.contrast && tv == o.tv && sparkle == o.sparkle &&
           spurring == o.spurring && stack == o.stack && xyz == o.xyz;
  }
};

// Every operation "@" knows: its number, the fewest arguments it acts on and
// how it stands to the modeller's set-up.
struct OperationRow {
  int32_t op;
  int args;
  AtSetUp setup;
};
using S = AtSetUp;
constexpr OperationRow kOperationRows[] = {
    {10, 0, S::Within}, {12, 0, S::Within}, {14, 0, S::None},   {18, 0, S::None},
    {22, 0, S::None},   {24, 0, S::None},   {28, 2, S::None},   {32, 2, S::None},
    {36, 2, S::None},   {38, 2, S::None},   {40, 4, S::None},   {42, 0, S::None},
    {44, 1, S::None},   {46, 1, S::None},   {52, 0, S::Within}, {58, 0, S::First},
    {62, 0, S::First},  {64, 0, S::None},   {72, 0, S::None},   {74, 0, S::None},
    {76, 0, S::None},   {78, 0, S::None},   {80, 0, S::None},   {82, 0, S::None},
    {84, 0, S::None},   {86, 0, S::None},   {88, 0, S::None},   {90, 0, S::None},
    {92, 0, S::None},   {94, 0, S::None},   {96, 0, S::None},   {98, 0, S::None},
    {102, 0, S::None},  {104, 0, S::None},  {108, 0, S::None},  {112, 0, S::None},
    {114, 0, S::None},  {116, 0, S::None},  {222, 0, S::First}, {252, 1, S::First},
    {262, 1, S::First}, {512, 3, S::First}, {514, 1, S::First}, {516, 2, S::First},
    {518, 0, S::First}, {612, 0, S::First}};

bool known_operation(int32_t op) {
  for (const OperationRow& r : kOperationRows)
    if (r.op == op) return true;
  return false;
}

TEST_F(AtWord, NumbersTheTableLacksChangeNothing) {
  add_vertices({{1, 2, 3}, {4, 5, 6}});
  set_selection({0, 1});
  coming(1, 11);
  coming(3, 33);
  ASSERT_TRUE(produce2mainstk("kept"));
  const Snapshot before = Snapshot::take();
  for (int op = -5; op <= 1000; ++op) {
    if (known_operation(op) || op == -1) continue;
    const std::string num = std::to_string(op);
    at({"-1", "1", "2", "3", "4", num.c_str()});
    ASSERT_TRUE(Snapshot::take() == before) << op;
  }
  EXPECT_EQ(texts(), std::vector<std::string>{"kept"});
}

// Each operation with the fewest arguments it acts on and its set-up, as "@"
// takes them: with one argument fewer it does nothing and asks for no
// set-up; without the set-up, each that needs it asks once and changes
// nothing.
TEST_F(AtWord, EveryOperationHasItsArgumentsAndSetUp) {
  int listed = 0;
  for (int32_t op = -5; op <= 1000; ++op)
    if (at_operation(op)) ++listed;
  EXPECT_EQ(listed, static_cast<int>(std::size(kOperationRows)));
  for (const OperationRow& r : kOperationRows) {
    const AtOperation* o = at_operation(r.op);
    ASSERT_NE(o, nullptr) << r.op;
    EXPECT_EQ(o->args, r.args) << r.op;
    EXPECT_EQ(o->setup, r.setup) << r.op;
  }

  static int asked;
  at_setup_hook = [] {
    ++asked;
    return false;
  };
  add_vertices({{1, 2, 3}, {4, 5, 6}});
  set_selection({0, 1});
  coming(2, 22);
  ASSERT_TRUE(produce2mainstk("kept"));
  const Snapshot before = Snapshot::take();
  const int sales = bigactualsales;
  auto call = [&](int32_t op, int args) {
    std::vector<std::string> items{"-1"};
    for (int i = 0; i < args; ++i) items.push_back("1");
    items.push_back(std::to_string(op));
    for (const std::string& t : items) ASSERT_TRUE(produce2mainstk(t.c_str()));
    asked = 0;
    FUCK_ANA();
    bigactualsales = sales;
  };
  for (const OperationRow& r : kOperationRows) {
    if (r.args > 0) {
      call(r.op, r.args - 1);
      EXPECT_EQ(asked, 0) << r.op;
      EXPECT_TRUE(Snapshot::take() == before) << r.op;
    }
    if (r.setup != S::None) {
      call(r.op, r.args);
      EXPECT_EQ(asked, 1) << r.op;
      EXPECT_TRUE(Snapshot::take() == before) << r.op;
    }
  }
  EXPECT_EQ(texts(), std::vector<std::string>{"kept"});
}

// Operands are whole numbers in ten-thousandths: 10000 gives 1.0, -5000 gives -0.5. Operation 514
// multiplies the scale: 2 * 1.5 = 3, then 3 * 0.5 = 1.5.
TEST_F(AtWord, PoseAndSelectedVertices) {
  add_vertices({{10, 20, 30}, {1, 0, 0}});
  set_selection({0});
  ananow->rx = ananow->ry = ananow->rz = 0;
  at({"-1", "10000", "-5000", "1", "512"});
  EXPECT_FLOAT_EQ(ananow->rx, 1.0f);
  EXPECT_FLOAT_EQ(ananow->ry, -0.5f);
  EXPECT_FLOAT_EQ(ananow->rz, 0.0001f);
  ananow->scale = 2;
  at({"-1", "15000", "514"});
  EXPECT_FLOAT_EQ(ananow->scale, 3.0f);
  at({"-1", "5000", "514"});
  EXPECT_FLOAT_EQ(ananow->scale, 1.5f);

  // A quarter turn in each plane: 1 (x, y), 2 (z, y), 3 (x, z).
  struct Case {
    const char* plane;
    float x, y, z;
  } cases[] = {{"1", -20, 10, 30}, {"2", 10, 30, -20}, {"3", -30, 20, 10}};
  // In each plane the first axis takes minus the second and the second takes the first: plane 1
  // turns (10, 20) into (-20, 10). The vertex is set anew each time so that turns don't add up.
  // 1.5708 is slightly more than a quarter turn, hence the tolerance.
  for (const auto& c : cases) {
    ananow->vertices[0] = {10, 20, 30, 0};
    at({"-1", c.plane, "15708", "516"});
    EXPECT_NEAR(ananow->vertices[0].x, c.x, 1e-3) << c.plane;
    EXPECT_NEAR(ananow->vertices[0].y, c.y, 1e-3) << c.plane;
    EXPECT_NEAR(ananow->vertices[0].z, c.z, 1e-3) << c.plane;
    EXPECT_EQ(ananow->vertices[1].x, 1.0f);  // not selected
  }
  // Neither a plane number outside 1..3 nor an empty selection may move a vertex, so the
  // coordinates must match exactly.
  ananow->vertices[0] = {10, 20, 30, 0};
  at({"-1", "4", "15708", "516"});
  set_selection({});
  at({"-1", "1", "15708", "516"});
  EXPECT_EQ(ananow->vertices[0].x, 10.0f);
  EXPECT_EQ(ananow->vertices[0].y, 20.0f);
  EXPECT_EQ(ananow->vertices[0].z, 30.0f);
}

TEST_F(AtWord, EraseEmptiesTheMeshAndResetsThePose) {
  add_vertices({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
  add_triangles({{0, 1, 2}});
  // Set by hand to show that the erase leaves the edge count alone while vertices and triangles go
  // to 0.
  ananow->num_edges = 3;
  ananow->rx = 5;
  ananow->scale = 9;
  at({"-1", "222"});
  EXPECT_EQ(ananow->num_vertices, 0);
  EXPECT_EQ(ananow->num_triangles, 0);
  EXPECT_EQ(ananow->num_edges, 3);
  EXPECT_EQ(ananow->rx, 0.0f);
  EXPECT_EQ(ananow->scale, 1.5f);
}

TEST_F(AtWord, PolygonTypesColoursAndToggles) {
  struct Case {
    const char* op;
    int type;
  } types[] = {{"72", 0}, {"74", 1},  {"78", 3},  {"80", 5},  {"82", 6},  {"84", 7}, {"86", 8},
               {"88", 9}, {"90", 10}, {"92", 11}, {"94", 12}, {"96", 13}, {"98", 14}};
  // From 80 on the type is (op - 70) / 2, so 98 gives 14; 72, 74 and 78 don't follow that rule.
  for (const auto& c : types) {
    at({"-1", c.op});
    EXPECT_EQ(riorunthis, c.type) << c.op;
  }
  at({"-1", "104"});
  EXPECT_EQ(colorizingway, 1);
  at({"-1", "102"});
  EXPECT_EQ(colorizingway, 2);

  // On is -1 and off is 0. 114 flips sparkle and spurring together and 116 spurring alone, so the
  // second round brings all four back, provided they began as 0 or -1.
  const int hc = highcontrast, tv = tvlines_toggle, sp = sparkle_toggle, su = spurring_toggle;
  at({"-1", "108"});
  EXPECT_EQ(highcontrast, hc ? 0 : -1);
  at({"-1", "112"});
  EXPECT_EQ(tvlines_toggle, tv ? 0 : -1);
  at({"-1", "114"});
  EXPECT_EQ(sparkle_toggle, sp ? 0 : -1);
  EXPECT_EQ(spurring_toggle, su ? 0 : -1);
  at({"-1", "116"});
  EXPECT_EQ(spurring_toggle, su);
  for (const char* op : {"108", "112", "114", "116"}) at({"-1", op});
  EXPECT_EQ(highcontrast, hc);
  EXPECT_EQ(tvlines_toggle, tv);
  EXPECT_EQ(sparkle_toggle, sp);
  EXPECT_EQ(spurring_toggle, su);
}

TEST_F(AtWord, CallonAppendsTheNamedMeshFile) {
  mesh_test::ScratchFolder folder;
  const std::string mesh = "vertices:\n0 0 0\n1 0 0\n0 1 0\ntriangles:\n0 1 2\n";
  folder.write("piece.TXT", mesh);
  const std::string longname(300, 'n');
  folder.write(std::string(250, 'n') + ".TXT", mesh);
  add_vertices({{5, 5, 5}});

  // The name is given without its ending. One vertex is already there, so the file's corner 0
  // becomes 1 and the count becomes 1 + 3.
  ASSERT_TRUE(produce2mainstk("piece"));
  callon();
  EXPECT_EQ(ananow->num_vertices, 4);
  EXPECT_EQ(ananow->num_triangles, 1);
  EXPECT_EQ(ananow->triangles[0].ia, 1);
  EXPECT_EQ(morenow, 0);

  ASSERT_TRUE(produce2mainstk(longname.c_str()));
  callon();
  EXPECT_EQ(ananow->num_vertices, 7) << "the name is cut to 250 characters";

  // A missing file adds nothing, yet its name is still taken off the stack.
  ASSERT_TRUE(produce2mainstk("nosuchfile"));
  callon();
  EXPECT_EQ(ananow->num_vertices, 7);
  EXPECT_EQ(morenow, 0);

  // 52 with its table call refused still loads the name below the marker.
  ASSERT_TRUE(produce2mainstk("piece"));
  at({"-1", "0", "0", "52"});
  EXPECT_EQ(ananow->num_vertices, 10);
  EXPECT_EQ(morenow, 0);
}

TEST_F(AtWord, WithoutTheSetUpItemsAreConsumedAndNothingChanges) {
  at_setup_hook = [] { return false; };
  add_vertices({{10, 20, 30}});
  set_selection({0});
  ASSERT_TRUE(produce2mainstk("below"));
  ASSERT_TRUE(produce2mainstk("name"));
  const float scale = ananow->scale;
  // Even when refused, 52 takes the name below its marker, so only "below" is left at the end.
  at({"-1", "0", "0", "52"});
  at({"-1", "15000", "514"});
  at({"-1", "1", "15708", "516"});
  EXPECT_EQ(ananow->scale, scale);
  EXPECT_EQ(ananow->vertices[0].x, 10.0f);
  EXPECT_EQ(texts(), std::vector<std::string>{"below"});
}

}  // namespace
