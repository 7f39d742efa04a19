// The file commands without a display: the file selector and the alert
// boxes are scripted through the modeller's hooks, then the files and the
// live mesh are looked at.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "host/files.h"
#include "host_test_support.h"
#include "mesh_test_support.h"
#include "modeller/mesh/tri_files.h"
#include "modeller/ui/file_commands.h"
#include "modeller/ui/modeller_ui.h"

using mesh_test::LiveMeshTest;
using mesh_test::ScratchFolder;
using mesh_test::triangles_of;
using Tris = std::vector<std::array<int, 3>>;
using Sel = std::vector<int>;
using Texts = std::vector<std::string>;

namespace {

// The selector's answers: a path chosen, or null for cancel; and what the
// buffer held each time it opened.
std::deque<const char*> chosen_paths;
Texts selector_opened_at;
// The overwrite question's answers (1 Yes, 2 No, 3 BACK) and its lines.
std::deque<int> overwrite_answers;
Texts questions;

// An exhausted queue answers cancel just as a null entry does, so a command that asks again after
// a refusal ends instead of looping.
int scripted_selector(char* path) {
  // Copied as a string before the answer overwrites the buffer, so the record keeps the path the
  // command offered.
  selector_opened_at.push_back(path);
  if (chosen_paths.empty()) return 0;
  const char* next = chosen_paths.front();
  chosen_paths.pop_front();
  if (!next) return 0;
  // The answer goes into the caller's buffer, bounded and terminated, which is why a later opening
  // can start at the path chosen before.
  std::snprintf(path, kPathBufferSize, "%s", next);
  return 1;
}

int scripted_alert3(const char* s1, const char* s2, const char*, const char* b1, const char* b2,
                    const char* b3, int c1, int c2, int c3) {
  questions.push_back(std::string(s1) + "|" + s2 + "|" + b1 + "|" + b2 + "|" + b3 + "|" +
                      std::to_string(c1) + "|" + std::to_string(c2) + "|" + std::to_string(c3));
  // A question the test did not script gets BACK, so nothing is overwritten by accident, and it
  // still shows up in questions.
  if (overwrite_answers.empty()) return 3;
  const int a = overwrite_answers.front();
  overwrite_answers.pop_front();
  return a;
}

// Vertex 1 is selected and vertex 2 marked, so a test can tell the file's own selection from one
// that covers all three vertices.
const char* const kTriangleFile =
    "vertices:\n0 0 0\n1 0 0\n0 1 0\ntriangles:\n0 1 2\nselected:\n1\nmarked:\n2\n";

}  // namespace

class ModellerFileCommands : public LiveMeshTest {
 protected:
  // The scripted hooks go in after the base set-up so that nothing done there can replace them.
  // The queues and records are globals shared by the tests, so each test has to start by emptying
  // them.
  void SetUp() override {
    LiveMeshTest::SetUp();
    modeller_hooks.framefolders = scripted_selector;
    modeller_hooks.alert3 = scripted_alert3;
    chosen_paths.clear();
    selector_opened_at.clear();
    overwrite_answers.clear();
    questions.clear();
    // The commands leave the last chosen path in this global buffer; resetting it makes the first
    // opening of each test predictable.
    std::snprintf(lovelypathways, kPathBufferSize, "%s", "\\YOURTEXT\\");
    bigactualsales = 0;
  }
  void TearDown() override {
    // The global outlives the test, and one test leaves it at -1, which would make later loads
    // turn the view.
    bigactualsales = 0;
    LiveMeshTest::TearDown();
  }
  // Joins the two text lines and the first button of each recorded alert with bars. A line that
  // was null reads as "(null)" in the expected strings.
  Texts alerts() const {
    Texts out;
    for (const auto& a : hooks.rec.alerts) out.push_back(a.s1 + "|" + a.s2 + "|" + a.b1);
    return out;
  }
  // Looks through all events recorded so far, so a true answer may come from an earlier command
  // unless the events were cleared in between.
  bool refreshed() const {
    const auto& e = hooks.rec.events;
    return std::find(e.begin(), e.end(), "showalltheitems") != e.end();
  }
  // The y signs are opposite in mesh and file: the -1 here is saved as 1.000000, and a y of 0 is
  // saved as -0.000000. The expected file texts below depend on this.
  void one_triangle() {
    add_vertices({{0, 0, 0}, {1, 0, 0}, {0, -1, 0}});
    add_triangles({{0, 1, 2}});
  }
  // The tests use relative names and list ".", so they rely on this folder being the working
  // directory while they run.
  ScratchFolder folder;
};

TEST_F(ModellerFileCommands, CancelChangesNothing) {
  one_triangle();
  for (int (*command)() : {load_tri, save_tri, save_selected_tri, save_triangles_as}) {
    chosen_paths = {nullptr};
    EXPECT_EQ(command(), D_O_K);
  }
  // Four commands give four openings at the same path, so a cancel also leaves the path buffer as
  // it was.
  EXPECT_EQ(selector_opened_at, Texts(4, "\\YOURTEXT\\"));
  EXPECT_TRUE(hooks.rec.alerts.empty());
  EXPECT_TRUE(questions.empty());
  EXPECT_EQ(ananow->num_vertices, 3);
  // The distance to the default iterator, which is the end, counts the folder's entries; 0 means
  // no command created a file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."),
                          std::filesystem::directory_iterator()),
            0);
}

TEST_F(ModellerFileCommands, OpenAddsTheFileAndSelectsWhatItBrought) {
  ScratchFolder::write("a.tri", kTriangleFile);
  set_selection({});
  chosen_paths = {"a.tri"};
  load_tri();
  // The file's own selection is replaced by all its vertices; its mark stays.
  EXPECT_EQ(selection(), (Sel{0, 1, 2}));
  EXPECT_EQ(ananow->vertices[2].flags, 1);
  chosen_paths = {"a.tri"};
  load_tri();
  // The second load appends. Its triangle 0 1 2 is shifted by the three vertices already present
  // and becomes 3 4 5.
  EXPECT_EQ(triangles_of(ananow), (Tris{{0, 1, 2}, {3, 4, 5}}));
  EXPECT_EQ(selection(), (Sel{3, 4, 5}));
  EXPECT_EQ(selector_opened_at, (Texts{"\\YOURTEXT\\", "a.tri"}));
  // The same eight events for each of the two loads, compared with their order.
  EXPECT_EQ(hooks.rec.events,
            (Texts{"install_timer", "set_sprite", "remove_timer", "set_sprite", "showalltheitems",
                   "update_numbers", "redraw_constructions", "redraw_3d_pane", "install_timer",
                   "set_sprite", "remove_timer", "set_sprite", "showalltheitems", "update_numbers",
                   "redraw_constructions", "redraw_3d_pane"}));
  EXPECT_TRUE(hooks.rec.alerts.empty());
  // In full screen the view turns by 0.01 about each axis.
  bigactualsales = -1;
  chosen_paths = {"a.tri"};
  load_tri();
  // The two loads made while bigactualsales was 0 added no turn, otherwise the angle would be
  // larger than 0.01.
  EXPECT_FLOAT_EQ(ananow->rx, 0.01f);
  EXPECT_FLOAT_EQ(ananow->ry, 0.01f);
  EXPECT_FLOAT_EQ(ananow->rz, 0.01f);
}

TEST_F(ModellerFileCommands, OpenChoosesTheReaderByTheExtension) {
  // The same nine numbers go into each file, one triangle of three corners in RAW, so only the
  // name can make the vertex count differ.
  const std::string raw = "0 0 0 1 0 0 0 1 0\n";
  struct {
    const char* name;
    int vertices;  // RAW gives 3, the TRI reader finds no section: 0
  } cases[] = {{"in.Raw", 3}, {"IN.RAW", 3}, {"x.raw", 3},   {"raw.tri", 0},
               {"in.txt", 0}, {"noext", 0},  {"d.raw/in", 0}};
  // Needed before "d.raw/in" can be written; that case shows that an extension on the folder does
  // not choose the RAW reader.
  std::filesystem::create_directory("d.raw");
  for (const auto& c : cases) {
    // Loading adds to the mesh, so without a fresh one the vertices of earlier cases would be
    // counted again.
    use_live_mesh(100, 100, 10);
    ScratchFolder::write(c.name, raw);
    chosen_paths = {c.name};
    load_tri();
    EXPECT_EQ(ananow->num_vertices, c.vertices) << c.name;
  }
}

TEST_F(ModellerFileCommands, OpenResults) {
  // Full: what was read stays, the selection and the views are left alone.
  use_live_mesh(3, 10, 10);
  set_selection({});
  ScratchFolder::write("big.tri", "vertices:\n1 1 1\n2 2 2\n3 3 3\n");
  chosen_paths = {"big.tri"};
  load_tri();
  EXPECT_EQ(alerts(), (Texts{"Check size of file, pls.|(null)|ok"}));
  // With a limit of 3, two of the file's three vertices are kept, so the mesh counts as full one
  // short of the limit.
  EXPECT_EQ(ananow->num_vertices, 2);
  EXPECT_EQ(selection(), Sel{});
  EXPECT_FALSE(refreshed());
  // A number naming nothing: the alert, then on as after success.
  use_live_mesh(100, 100, 10);
  // The alert of the first half would otherwise still be in the list. The events can stay, because
  // the first half recorded no refresh.
  hooks.rec.alerts.clear();
  ScratchFolder::write("bad.tri", "vertices:\n1 1 1\n2 2 2\ntriangles:\n0 1 5\n");
  chosen_paths = {"bad.tri"};
  load_tri();
  // The triangle 0 1 5 names vertex 5 while the file brings only 0 and 1; those two stay and
  // become the selection.
  EXPECT_EQ(alerts(), (Texts{" mesh issue ? |(null)|ON"}));
  EXPECT_EQ(selection(), (Sel{0, 1}));
  EXPECT_TRUE(refreshed());
}

TEST_F(ModellerFileCommands, OpenTakesOnlyARegularFile) {
  ScratchFolder::write("good.tri", kTriangleFile);
  // A real file with this literal name exists, so the refusal comes from the wildcard in the name
  // and not from a missing file.
  ScratchFolder::write("*.tri", kTriangleFile);
  std::filesystem::create_directory("folder.tri");
  // Opening a pipe for reading blocks until a writer appears, so a command that opened it before
  // checking its type would hang here.
  ASSERT_EQ(mkfifo("pipe.tri", 0600), 0);
  std::filesystem::create_symlink("good.tri", "link.tri");
  // A single call uses up all six answers: the first five are refused with an alert each, and the
  // link, which leads to a regular file, ends the loop.
  chosen_paths = {"missing.tri", "folder.tri", "pipe.tri", "*.tri", "/dev/null", "link.tri"};
  load_tri();
  EXPECT_EQ(alerts(), Texts(5, "Check file, pls. |(null)|ok"));
  EXPECT_EQ(selector_opened_at.back(), "/dev/null");  // the selector again each time
  EXPECT_EQ(ananow->num_vertices, 3);                 // through the link
}

TEST_F(ModellerFileCommands, OverwriteQuestion) {
  one_triangle();
  ScratchFolder::write("old.tri", "old\n");
  // No: the selector again, at that name; BACK: the end, nothing written.
  chosen_paths = {"old.tri", "old.tri"};
  overwrite_answers = {2, 3};
  save_tri();
  EXPECT_EQ(selector_opened_at, (Texts{"\\YOURTEXT\\", "old.tri"}));
  // Both rounds ask the same question, with the file name in its first line and the three key
  // values as decimal numbers at the end.
  EXPECT_EQ(questions, Texts(2, "old.tri already exists.|Overwrite it?|Yes|No|BACK|121|110|27"));
  EXPECT_EQ(ScratchFolder::read("old.tri"), "old\n");
  // Yes writes; a dot file counts as existing.
  ScratchFolder::write(".hidden", "");
  for (int (*command)() : {save_tri, save_triangles_as}) {
    questions.clear();
    // The command before has overwritten the file, so the old text is put back to prove that this
    // one writes too.
    ScratchFolder::write("old.tri", "old\n");
    chosen_paths = {"old.tri"};
    overwrite_answers = {1};
    command();
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_EQ(ScratchFolder::read("old.tri"),
              "vertices:\n0.000000 -0.000000 0.000000\n1.000000 -0.000000 0.000000\n"
              "0.000000 1.000000 0.000000\ntriangles:\n0 1 2\n");
  }
  EXPECT_TRUE(hooks.rec.alerts.empty());
}

TEST_F(ModellerFileCommands, DotNamesAreRefused) {
  one_triangle();
  struct {
    int (*command)();
    const char* alert;
  } cases[] = {{save_tri, " what ARE you thinking about? |.tri|ON"},
               {save_selected_tri, "Can't save to|.tri|ON"},
               {save_triangles_as, "Pls. Issue on saving to|.tri|ok"}};
  for (const auto& c : cases) {
    hooks.rec.alerts.clear();
    chosen_paths = {"sub/.tri"};
    // The folder has to exist, so that the missing file below is due to the refusal. Creating it
    // again in later rounds is harmless.
    std::filesystem::create_directory("sub");
    c.command();
    // The alert shows only the name part: "sub/.tri" appears as ".tri".
    EXPECT_EQ(alerts(), Texts{c.alert});
    EXPECT_FALSE(ScratchFolder::exists("sub/.tri"));
  }
}

TEST_F(ModellerFileCommands, SaveWritesFlagsZero) {
  // The empty mesh is its two headers.
  chosen_paths = {"empty.tri"};
  save_tri();
  EXPECT_EQ(ScratchFolder::read("empty.tri"), "vertices:\ntriangles:\n");
  // No selection and no marks are written; "Save &As" writes TRI under any
  // extension.
  one_triangle();
  // A mark and a selection are set on purpose, so that the absence of both sections in the saved
  // text means something.
  ananow->vertices[0].flags = 1;
  set_selection({0, 1});
  chosen_paths = {"as.raw"};
  save_triangles_as();
  EXPECT_EQ(ScratchFolder::read("as.raw"),
            "vertices:\n0.000000 -0.000000 0.000000\n1.000000 -0.000000 0.000000\n"
            "0.000000 1.000000 0.000000\ntriangles:\n0 1 2\n");
  EXPECT_TRUE(hooks.rec.alerts.empty());
}

TEST_F(ModellerFileCommands, SaveSelected) {
  one_triangle();
  add_vertices({{5, 5, 5}});
  // Three vertices and no triangle among them.
  set_selection({3, 1, 0});
  chosen_paths = {"sel.tri"};
  save_selected_tri();
  // The vertices come in the order of the selection, 3, 1, 0, with y negated. Triangle 0 1 2 is
  // dropped because vertex 2 is not selected.
  EXPECT_EQ(ScratchFolder::read("sel.tri"),
            "vertices:\n5.000000 -5.000000 5.000000\n1.000000 -0.000000 0.000000\n"
            "0.000000 -0.000000 0.000000\ntriangles:\n");
  // The triangle among the selected, numbered as in the copy.
  set_selection({2, 0, 1});
  chosen_paths = {"tri.tri"};
  save_selected_tri();
  // In the copy vertex 2 becomes 0, vertex 0 becomes 1 and vertex 1 becomes 2, so triangle 0 1 2
  // is written as 1 2 0.
  EXPECT_NE(ScratchFolder::read("tri.tri").find("triangles:\n1 2 0\n"), std::string::npos);
  EXPECT_TRUE(hooks.rec.alerts.empty());
  // Nothing selected: the question for the existing file, then the alert.
  set_selection({});
  chosen_paths = {"sel.tri"};
  overwrite_answers = {1};
  save_selected_tri();
  // The question comes before the empty selection is noticed, so an answer has to be scripted even
  // though the save fails.
  EXPECT_EQ(questions.size(), 1u);
  EXPECT_EQ(alerts(), (Texts{"Save issue ? |sel.tri|ON"}));
  // Saving a selection works on a copy; the live mesh keeps its three triangle corners and the
  // extra vertex.
  EXPECT_EQ(ananow->num_vertices, 4);
}

// One path lies in a folder that does not exist and two contain wildcards. Each command reports
// the failure in its own words, with the whole path as chosen.
TEST_F(ModellerFileCommands, WriteFailuresShowTheCommandsAlert) {
  one_triangle();
  set_selection({0, 1, 2});
  struct {
    int (*command)();
    const char* path;
    const char* alert;
  } cases[] = {{save_tri, "no/such/a.tri", "Couldn't save|no/such/a.tri|ON"},
               {save_selected_tri, "*.TRI", "Save issue ? |*.TRI|ON"},
               {save_triangles_as, "x?.tri", "save issue ? |x?.tri|ON"}};
  for (const auto& c : cases) {
    hooks.rec.alerts.clear();
    chosen_paths = {c.path};
    c.command();
    EXPECT_EQ(alerts(), Texts{c.alert});
  }
  EXPECT_FALSE(ScratchFolder::exists("*.TRI"));
  EXPECT_FALSE(ScratchFolder::exists("x?.tri"));
}

TEST_F(ModellerFileCommands, AWriteCutShortLeavesTheOldFile) {
  use_live_mesh(300, 10, 10);
  for (int i = 0; i < 200; i++) new_vertex(ananow, static_cast<float>(i), 0, 0, 0);
  const std::string old = "vertices:\n1 2 3\ntriangles:\n";
  ScratchFolder::write("keep.tri", old);
  chmod("keep.tri", 0640);
  // A child that may write files of at most 1000 bytes saves over it.
  const int status = host_test::in_child(
      [&] {
        host::ignore_file_size_signal();
        chosen_paths = {"keep.tri"};
        overwrite_answers = {1};
        save_tri();
        return alerts() == Texts{"Couldn't save|keep.tri|ON"} ? 0 : 1;
      },
      1000);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(ScratchFolder::read("keep.tri"), old);
  EXPECT_EQ(std::filesystem::status("keep.tri").permissions() & std::filesystem::perms::all,
            std::filesystem::perms(0640));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."),
                          std::filesystem::directory_iterator()),
            1);  // no temporary file left
  // Without the limit it is written, and keeps its permission bits.
  chosen_paths = {"keep.tri"};
  overwrite_answers = {1};
  save_tri();
  EXPECT_EQ(ScratchFolder::read("keep.tri").substr(0, 30), "vertices:\n0.000000 -0.000000 0");
  EXPECT_EQ(std::filesystem::status("keep.tri").permissions() & std::filesystem::perms::all,
            std::filesystem::perms(0640));
}

TEST(ModellerFileNames, NamePartAndExtension) {
  EXPECT_STREQ(file_name_part("/YOURTEXT/a.b/c"), "c");
  // Both kinds of slash separate, and a path ending in one has an empty name part.
  EXPECT_STREQ(file_name_part("\\YOURTEXT\\"), "");
  EXPECT_STREQ(file_name_part("plain"), "plain");
  EXPECT_TRUE(has_raw_extension("/a/b.rAw"));
  EXPECT_FALSE(has_raw_extension("/a.raw/b"));
  // Only the last extension counts, and as the next case shows, a name without a dot has none.
  EXPECT_FALSE(has_raw_extension("/a/b.raw.tri"));
  EXPECT_FALSE(has_raw_extension("/a/raw"));
}
