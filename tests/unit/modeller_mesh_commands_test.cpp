// The commands on the live mesh, run without a display: their busy pointer,
// their undo save, their alerts and the refreshes they ask for.
#include <gtest/gtest.h>

#include <cstdio>

#include "mesh_test_support.h"
#include "modeller/mesh/meld.h"
#include "modeller/mesh/tri_files.h"
#include "modeller/ui/commands.h"

using mesh_test::LiveMeshTest;
using mesh_test::ScratchFolder;
using mesh_test::triangles_of;
using Tris = std::vector<std::array<int, 3>>;
using Events = std::vector<std::string>;

// Runs each command on the live mesh and checks three things: the mesh itself, the selection, and
// what the hooks recorded of timers, pointer sprites and alerts.
class ModellerMeshCommands : public LiveMeshTest {
 protected:
  ScratchFolder folder;
};

TEST_F(ModellerMeshCommands, TryOrientShowsTheBusyPointer) {
  add_vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
  add_triangles({{0, 1, 2}, {1, 2, 3}});
  EXPECT_EQ(do_try_orient(), D_O_K);
  EXPECT_EQ(triangles_of(ananow), (Tris{{0, 1, 2}, {3, 2, 1}}));
  EXPECT_EQ(hooks.rec.events, (Events{"install_timer", "set_sprite", "remove_timer", "set_sprite",
                                      "redraw_3d_pane"}));
}

TEST_F(ModellerMeshCommands, GetUndoAlertsWhenTheFileCannotBeRead) {
  struct {
    const char* name;
    const char* file;  // null: no undo file
    const char* alert;
    int vertices;
  } cases[] = {{"no undo file", nullptr, "???mesh size", 0},
               {"a number that names nothing", "vert\n0 0 0\ntria\n0 1 2\n", "???mesh", 1},
               {"too many vertices", "vert\n0 0 0\n0 0 0\n0 0 0\n", "???mesh size", 2}};
  for (const auto& c : cases) {
    // A fresh mesh for each case, holding one selected vertex, so the counts show that the old
    // contents are gone even when no file exists (1 becomes 0). A bad triangle keeps the vertex
    // read before it.
    use_live_mesh(3, 10, 10);
    add_vertices({{1, 1, 1}});
    set_selection({0});
    // An undo file left by an earlier case would defeat the case that needs none.
    std::remove(kUndoFileName);
    if (c.file) ScratchFolder::write(kUndoFileName, c.file);
    hooks.rec.alerts.clear();
    do_get_undo();
    EXPECT_EQ(ananow->num_vertices, c.vertices) << c.name;
    EXPECT_EQ(num_selected, 0) << c.name;
    ASSERT_EQ(hooks.rec.alerts.size(), 1u) << c.name;
    EXPECT_EQ(hooks.rec.alerts[0].s1, c.alert) << c.name;
    EXPECT_EQ(hooks.rec.alerts[0].b1, "ON") << c.name;
  }
}

TEST_F(ModellerMeshCommands, CoincidentMeldSavesTheMeshBeforeIt) {
  add_vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}});
  add_triangles({{0, 1, 2}});
  coincident_epsilon = 0;
  meld_coincident_selected_p = 0;
  EXPECT_EQ(apply_meld_coincident(), D_O_K);
  EXPECT_EQ(ananow->num_vertices, 3);
  EXPECT_EQ(screen_events(),
            (Events{"update_numbers", "redraw_constructions", "redraw_from_pane4"}));
  // The saved mesh is the one before the meld.
  ASSERT_EQ(read_undo_file(), 0);
  EXPECT_EQ(ananow->num_vertices, 4);

  // Without triangles no undo file.
  std::remove(kUndoFileName);
  use_live_mesh(20, 20, 40);
  add_vertices({{3, 3, 3}, {3, 3, 3}});
  apply_meld_coincident();
  EXPECT_EQ(ananow->num_vertices, 1);
  EXPECT_FALSE(ScratchFolder::exists(kUndoFileName));
}

TEST_F(ModellerMeshCommands, EachCommandRefreshesWhatItsChangeTouched) {
  struct {
    const char* name;
    int (*command)();
    Events refresh;
  } cases[] = {
      {"select all", do_select_all, {"update_numbers", "redraw_constructions", "showalltheitems"}},
      {"unselect all",
       do_unselect_all,
       {"update_numbers", "redraw_constructions", "showalltheitems"}},
      {"invert",
       do_invert_selection,
       {"update_numbers", "redraw_constructions", "showalltheitems"}},
      {"tab", tabbedshiftselected, {"redraw_constructions"}},
      {"mark", do_mark_selected, {"redraw_constructions"}},
      {"unmark", do_unmark_selected, {"redraw_constructions"}},
      {"reverse", do_reverse_selected, {"redraw_constructions", "redraw_3d_pane"}},
      {"meld selected",
       do_meld_selected_cmd,
       {"update_numbers", "redraw_constructions", "redraw_from_pane4", "showalltheitems"}},
      {"get undo",
       do_get_undo,
       {"showalltheitems", "update_numbers", "redraw_constructions", "redraw_3d_pane"}},
  };
  for (const auto& c : cases) {
    use_live_mesh(10, 10, 20);
    add_vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    add_triangles({{0, 1, 2}});
    set_selection({0, 1});
    ScratchFolder::write(kUndoFileName, "vertices:\n0 0 0\n1 0 0\n0 1 0\ntriangles:\n0 1 2\n");
    hooks.rec.events.clear();
    EXPECT_EQ(c.command(), D_O_K) << c.name;
    EXPECT_EQ(screen_events(), c.refresh) << c.name;
  }
}
