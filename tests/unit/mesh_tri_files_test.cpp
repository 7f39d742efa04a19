/*
 * These tests pin down the text form of a triangle mesh: what the writer puts out, what the
 * tolerant and the strict reader make of it, and how undo uses the same format. They run on the
 * global live mesh and the global selection, inside a scratch working folder, so plain file names
 * stay private to a test. The tolerant reader appends to what the mesh holds, and numbers in a
 * file count from that file's own first vertex. Tests that loop over cases therefore empty the
 * mesh or build a new one first. The y coordinate changes sign between memory and file, which is
 * why expected values look mirrored.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "mesh_test_support.h"
#include "modeller/mesh/selection.h"
#include "modeller/mesh/tri_files.h"

using mesh_test::flags_of;
using mesh_test::LiveMeshTest;
using mesh_test::ScratchFolder;
using mesh_test::triangles_of;
using Tris = std::vector<std::array<int, 3>>;
using Sel = std::vector<int>;
using Events = std::vector<std::string>;

namespace {

// A mesh whose written form holds every kind of line, and that form.
const char* const kFullText =
    "vertices:\n"
    "1.500000 -2.000000 -3.000000\n"
    "0.000000 -0.000000 0.000000\n"
    "-0.250000 1.000000 1000000.000000\n"
    "0.100000 -0.000000 0.000000\n"
    "triangles:\n"
    "0 1 2\n"
    "2 1 3\n";

// Returns coordinates as held in memory, so y has the opposite sign to the file text. Comparing
// floats treats 0 and -0 as equal, so the signed zeros in the expected lists are not checked by
// EXPECT_EQ.
std::vector<std::array<float, 3>> vertices_of(const Mesh* m) {
  std::vector<std::array<float, 3>> out;
  for (int i = 0; i < m->num_vertices; i++)
    out.push_back({m->vertices[i].x, m->vertices[i].y, m->vertices[i].z});
  return out;
}

// Returns the whole flags value, not just the mark bit, so a test can see whether other bits
// survive.
std::vector<int> vertex_flags(const Mesh* m) {
  std::vector<int> out;
  for (int i = 0; i < m->num_vertices; i++) out.push_back(m->vertices[i].flags);
  return out;
}

}  // namespace

class MeshTriFiles : public LiveMeshTest {
 protected:
  // Builds the mesh behind kFullText: y 2 in memory is -2 in the text. Flags 1 and 3 both have the
  // lowest bit set, so vertices 1 and 2 count as marked. The triangle, flag and selection numbers
  // are absolute and do not shift when the mesh already holds vertices.
  void build_full_mesh() {
    add_vertices({{1.5f, 2, -3}, {0, 0, 0}, {-0.25f, -1, 1000000}, {0.1f, 0, 0}});
    add_triangles({{0, 1, 2}, {2, 1, 3}});
    ananow->vertices[1].flags = 1;
    ananow->vertices[2].flags = 3;
    set_selection({3, 0});
  }
  // Goes through a binary write, so CR, tab and a missing last newline reach the reader unchanged.
  // The result is the reader's code, and whatever it accepted before an error stays in ananow.
  int read(const std::string& text) {
    ScratchFolder::write("in.tri", text);
    return analoadher(ananow, "in.tri");
  }
  ScratchFolder folder;
};

// The third argument is a set of bits: 1 adds the selection and 2 adds the marks, with the
// selection first when both are given. The selection keeps its own order, 3 before 0, while marks
// come out in vertex order.
TEST_F(MeshTriFiles, WriterByteForByte) {
  EXPECT_EQ(save_TRI_triangle_mesh(ananow, "empty.tri", 3), 0);
  EXPECT_EQ(ScratchFolder::read("empty.tri"), "vertices:\ntriangles:\n");

  build_full_mesh();
  const std::string with_selection = std::string(kFullText) + "selected:\n3\n0\n";
  const std::string with_marks = std::string(kFullText) + "marked:\n1\n2\n";
  struct {
    int flags;
    std::string text;
  } cases[] = {{0, kFullText},
               {1, with_selection},
               {2, with_marks},
               {3, with_selection + "marked:\n1\n2\n"}};
  for (const auto& c : cases) {
    ASSERT_EQ(save_TRI_triangle_mesh(ananow, "full.tri", c.flags), 0);
    EXPECT_EQ(ScratchFolder::read("full.tri"), c.text) << "flags " << c.flags;
  }
  // Without a selection or a mark their headers are not written.
  num_selected = 0;
  // Flags 2 leaves the lowest bit clear, so no vertex counts as marked although its flags are not
  // zero.
  for (int i = 0; i < ananow->num_vertices; i++) ananow->vertices[i].flags = 2;
  ASSERT_EQ(save_TRI_triangle_mesh(ananow, "full.tri", 3), 0);
  EXPECT_EQ(ScratchFolder::read("full.tri"), kFullText);
}

TEST_F(MeshTriFiles, WriterShowsTheBusyPointerUnlessItIsOn) {
  EXPECT_EQ(save_TRI_triangle_mesh(ananow, "a.tri", 0), 0);
  EXPECT_EQ(hooks.rec.events,
            (Events{"install_timer", "set_sprite", "remove_timer", "set_sprite"}));
  EXPECT_EQ(waiting, 0);
  hooks.rec.events.clear();
  // The folder does not exist, so the open fails. The pointer must still be put back on this path,
  // hence the same four events as for a successful save.
  EXPECT_EQ(save_TRI_triangle_mesh(ananow, "no/such/folder/a.tri", 0), -1);
  EXPECT_EQ(hooks.rec.events,
            (Events{"install_timer", "set_sprite", "remove_timer", "set_sprite"}));

  // The busy pointer is now on before the save. The writer must leave it to its caller: no hook
  // events, and waiting still 1 afterwards. The closing waiting_done balances this call.
  waiting_call();
  hooks.rec.events.clear();
  EXPECT_EQ(save_TRI_triangle_mesh(ananow, "a.tri", 0), 0);
  EXPECT_TRUE(hooks.rec.events.empty());
  EXPECT_EQ(waiting, 1);
  waiting_done();
}

TEST_F(MeshTriFiles, WriterReportsAFailedWrite) {
  if (!ScratchFolder::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  // /dev/full can be opened but refuses written data for lack of space, so the -1 has to come from
  // checking the write and not the open.
  std::filesystem::create_symlink("/dev/full", "full.tri");
  add_vertices({{1, 2, 3}});
  EXPECT_EQ(save_TRI_triangle_mesh(ananow, "full.tri", 0), -1);
}

TEST_F(MeshTriFiles, WrittenFileReadsBackToTheSameMesh) {
  build_full_mesh();
  ASSERT_EQ(save_TRI_triangle_mesh(ananow, "full.tri", 3), 0);
  const auto vertices = vertices_of(ananow);
  // Without emptying the mesh the file would be appended behind the four vertices, and its
  // triangles would come back as 4 5 6 and 6 5 7.
  ananow->num_vertices = ananow->num_triangles = 0;
  num_selected = 0;
  ASSERT_EQ(analoadher(ananow, "full.tri"), 0);
  EXPECT_EQ(vertices_of(ananow), vertices);
  // A stored y of 0 is written as -0.000000 and must turn back into plain 0. The vertex comparison
  // above cannot tell the two apart, so the sign bit is tested directly.
  EXPECT_TRUE(std::signbit(ananow->vertices[1].y) == false);
  EXPECT_EQ(triangles_of(ananow), (Tris{{0, 1, 2}, {2, 1, 3}}));
  EXPECT_EQ(flags_of(ananow), (std::vector<int>{1, 1}));
  EXPECT_EQ(selection(), (Sel{3, 0}));
  // Vertex 2 had flags 3 but returns with 1, because the file records only that a vertex is
  // marked.
  EXPECT_EQ(vertex_flags(ananow), (std::vector<int>{0, 1, 1, 0}));
  ASSERT_EQ(save_TRI_triangle_mesh(ananow, "again.tri", 3), 0);
  EXPECT_EQ(ScratchFolder::read("again.tri"), ScratchFolder::read("full.tri"));
}

TEST_F(MeshTriFiles, ReadingAppendsBehindWhatTheMeshHolds) {
  for (int i = 0; i < 10; i++) new_vertex(ananow, 0, 0, 0, 0);
  for (int i = 0; i < 5; i++) new_edge(ananow, 0, 1, 0);
  set_selection({9});
  ASSERT_EQ(read("vertices:\n1 2 3\n4 5 6\n7 8 9\n"
                 "edges:\n0 1\n1 2\n2 0\n"
                 "triangles:\n1 2 3\n"
                 "selected:\n0 2\n"
                 "marked:\n1\n"),
            0);
  EXPECT_EQ(ananow->num_vertices, 13);
  EXPECT_EQ((std::array<float, 3>{ananow->vertices[10].x, ananow->vertices[10].y,
                                  ananow->vertices[10].z}),
            (std::array<float, 3>{1, -2, 3}));
  ASSERT_EQ(ananow->num_edges, 8);
  EXPECT_EQ((std::array<int, 2>{ananow->edges[5].ia, ananow->edges[5].ib}),
            (std::array<int, 2>{10, 11}));
  // Edge 5 belongs to the new triangle, yet its links stay at -1: reading stores the edge without
  // connecting it.
  EXPECT_EQ(ananow->edges[5].tri0, -1);
  EXPECT_EQ(ananow->edges[5].aux2, -1);
  EXPECT_EQ(triangles_of(ananow), (Tris{{10, 11, 12}}));
  EXPECT_EQ(ananow->triangles[0].vertex_array, ananow->vertices);
  EXPECT_EQ(selection(), (Sel{9, 10, 12}));
  EXPECT_EQ(ananow->vertices[11].flags, 1);
  EXPECT_EQ(ananow->num_edges, 8);  // no edge list is built
}

// The first four letters in lower case are enough for a header, so vert, tria and markers count,
// while Vertices does not and the 5 5 5 below it is dropped. Fields beyond the third are ignored
// in vertex and triangle lines, but a selected line may hold several numbers.
TEST_F(MeshTriFiles, LenientForms) {
  // CRLF line ends, comments, indentation, commas, short headers, data
  // before the first header, a capitalised word that is no header.
  ASSERT_EQ(read("Vertices:\r\n"
                 "5 5 5\r\n"
                 "# a comment\r\n"
                 "vert\r\n"
                 "  0 0 0   # origin\r\n"
                 "1,0,0\r\n"
                 " 0 , 1 ,0 , 99\r\n"
                 "2.5e1 -1E-1 +3.\r\n"
                 "-.5 .25 7\r\n"
                 "\r\n"
                 "  triangles: (by vertex numbers)\r\n"
                 "0 1 2 # the first\r\n"
                 "1,2,4\r\n"
                 "tria\r\n"
                 "0 2 3 4 5\r\n"
                 "selected\r\n"
                 "1, 0 3\r\n"
                 "markers\r\n"
                 "2 2\r\n"),
            0);
  EXPECT_EQ(vertices_of(ananow),
            (std::vector<std::array<float, 3>>{
                {0, -0.0f, 0}, {1, -0.0f, 0}, {0, -1, 0}, {25, 0.1f, 3}, {-0.5f, -0.25f, 7}}));
  EXPECT_EQ(triangles_of(ananow), (Tris{{0, 1, 2}, {4, 2, 1}, {0, 2, 3}}));
  EXPECT_EQ(selection(), (Sel{1, 0, 3}));
  EXPECT_EQ(vertex_flags(ananow), (std::vector<int>{0, 0, 1, 0, 0}));
}

// Covers how single fields are parsed. An index stops at the first character that is no digit, so
// 2.7 is 2, and 0x10 as a coordinate is 0 and not 16. A tab cuts off the rest of the line: 1, tab,
// 2 3 leaves one number and the line is skipped, while 4 5 6, tab, 7 is still complete. None of
// these is an error, so each case expects 0.
TEST_F(MeshTriFiles, FieldTraps) {
  struct Case {
    const char* name;
    std::string file;
    std::vector<std::array<float, 3>> vertices;
    Tris triangles;
  } cases[] = {
      {"an index is its leading digits",
       "vert\n0 0 0\n1 0 0\n2 0 0\n3 0 0\ntria\n2.7 1x 3\n",
       {{0, -0.0f, 0}, {1, -0.0f, 0}, {2, -0.0f, 0}, {3, -0.0f, 0}},
       {{2, 1, 3}}},
      {"a word is index 0",
       "vert\n0 0 0\n1 0 0\n2 0 0\ntria\nabc 1 2\n",
       {{0, -0.0f, 0}, {1, -0.0f, 0}, {2, -0.0f, 0}},
       {{0, 1, 2}}},
      {"a tab ends the data", "vert\n1\t2 3\n4 5 6\t7\n8 9 10\t\n", {{4, -5, 6}, {8, -9, 10}}, {}},
      {"a word, inf and nan are 0",
       "vert\nx 1 2\ninf nan 3\n0x10 1 2\n",
       {{0, -1, 2}, {0, -0.0f, 3}, {0, -1, 2}},
       {}},
      {"a lone CR does not end a line",
       "vert\n1 2 3\r4 5 6\n7 8 9\n",
       {{1, -2, 3}, {7, -8, 9}},
       {}},
      {"short lines are skipped", "vert\n1 2\n\n3 4 5\ntria\n0 0\n0\n", {{3, -4, 5}}, {}},
      {"a tiny number is 0", "vert\n1e-60 0 0\n", {{0, -0.0f, 0}}, {}},
      {"the largest float", "vert\n3.4028234e38 0 0\n", {{3.4028234e38f, -0.0f, 0}}, {}},
  };
  for (const Case& c : cases) {
    // Each file numbers its vertices from where the mesh ends, so the mesh is emptied to make the
    // expected triangle numbers hold.
    ananow->num_vertices = ananow->num_triangles = 0;
    EXPECT_EQ(read(c.file), 0) << c.name;
    EXPECT_EQ(vertices_of(ananow), c.vertices) << c.name;
    EXPECT_EQ(triangles_of(ananow), c.triangles) << c.name;
  }
}

TEST_F(MeshTriFiles, LongLinesAreReadInPiecesOf510) {
  std::string first = "1 2 3";
  // Padding to exactly 510 characters puts 4 5 6 at the start of a new piece, where it counts as a
  // line of its own. In the second use only the newline is left over, which reads as an empty line
  // and adds nothing. The last line has no newline and still counts.
  first.resize(510, ' ');
  ASSERT_EQ(read("vertices:\n" + first + "4 5 6\n" + first + "\n7 8 9"), 0);
  EXPECT_EQ(vertices_of(ananow),
            (std::vector<std::array<float, 3>>{{1, -2, 3}, {4, -5, 6}, {1, -2, 3}, {7, -8, 9}}));
}

// Codes are -1 for vertices, -2 for edges and -3 for triangles out of room, and -5 for a number
// out of range. The vertex test comes before the line is parsed and keeps one place free: capacity
// 3 takes two vertices, and even a comment line fails once the limit is reached. The huge numbers
// guard against wrapping, since -4294967296 cut to 32 bits would be 0, a valid vertex. Elements
// read before the failing one remain.
TEST_F(MeshTriFiles, ResultCodes) {
  struct Case {
    const char* name;
    int capacity_v, capacity_t, capacity_e;
    std::string file;
    int result;
    int vertices, triangles, selected;
  } cases[] = {
      {"vertices full", 3, 10, 10, "vert\n0 0 0\n1 1 1\n2 2 2\n", -1, 2, 0, 0},
      {"the test runs on any data line", 2, 10, 10, "vert\n0 0 0\n# nothing\n", -1, 1, 0, 0},
      {"edges full", 10, 10, 2, "vert\n0 0 0\n1 1 1\nedge\n0 1\n1 0\n", -2, 2, 0, 0},
      {"no edge array", 10, 10, 0, "vert\n0 0 0\n1 1 1\nedge\n0 1\n", -2, 2, 0, 0},
      {"triangles full", 10, 2, 10, "vert\n0 0 0\n1 1 1\n2 2 2\ntria\n0 1 2\n0 2 1\n", -3, 3, 1, 0},
      {"a vertex number beyond", 10, 10, 10, "vert\n0 0 0\n1 1 1\n2 2 2\ntria\n0 1 3\n", -5, 3, 0,
       0},
      {"a negative vertex number", 10, 10, 10, "vert\n0 0 0\ntria\n0 0 -1\n", -5, 1, 0, 0},
      {"a huge vertex number", 10, 10, 10, "vert\n0 0 0\ntria\n0 0 99999999999999999999\n", -5, 1,
       0, 0},
      {"a huge negative number", 10, 10, 10, "vert\n0 0 0\nsele\n-4294967296\n", -5, 1, 0, 0},
      {"an edge number beyond", 10, 10, 10, "vert\n0 0 0\n1 1 1\nedge\n0 1\ntria\n1 2 3\n", -5, 2,
       0, 0},
      {"an edge endpoint beyond", 10, 10, 10, "vert\n0 0 0\nedge\n0 1\n", -5, 1, 0, 0},
      {"a selected number beyond, after the others", 10, 10, 10,
       "vert\n0 0 0\n1 1 1\n2 2 2\nsele\n2 2\n0 5 1\n", -5, 3, 0, 2},
      {"a marked number beyond", 10, 10, 10, "vert\n0 0 0\nmark\n1\n", -5, 1, 0, 0},
      {"a coordinate beyond a float", 10, 10, 10, "vert\n0 0 0\n1 1e39 1\n", -5, 1, 0, 0},
      {"a coordinate beyond a double", 10, 10, 10, "vert\n-1e999 0 0\n", -5, 0, 0, 0},
  };
  for (const Case& c : cases) {
    use_live_mesh(c.capacity_v, c.capacity_t, c.capacity_e);
    EXPECT_EQ(read(c.file), c.result) << c.name;
    EXPECT_EQ(ananow->num_vertices, c.vertices) << c.name;
    EXPECT_EQ(ananow->num_triangles, c.triangles) << c.name;
    EXPECT_EQ(num_selected, c.selected) << c.name;
  }
  // A file that cannot be opened shares the code -1 with a full vertex array.
  EXPECT_EQ(analoadher(ananow, "missing.tri"), -1);
}

// The first edge gives two corners, swapped if its number is negative, and the second edge
// supplies the third corner. For 3 -2 1, edge 3 gives 0 and 1; edge 2 is (2,0), whose end 0 is
// already a corner, so its start 2 is taken. The third number must be present but is not looked
// up: 1 2 0 works although no edge 0 exists here.
TEST_F(MeshTriFiles, TrianglesByEdgeNumbers) {
  const std::string edges = "vertices:\n0 0 0\n1 0 0\n0 1 0\nedges:\n1 2\n2 0\n0 1\n";
  // The edges are listed as (1,2), (2,0), (0,1): edge 3 is (0,1).
  struct {
    const char* line;
    Tris triangles;
  } cases[] = {{"3 1 2", {{0, 1, 2}}},   // E1 forward, E2's ib is new
               {"-3 1 2", {{1, 0, 2}}},  // E1 backward
               {"3 -2 1", {{0, 1, 2}}},  // E2's ib is a corner: its ia; its sign unused
               {"3 1", {}},              // no third number: skipped
               {"1 2 0", {{1, 2, 0}}}};
  for (const auto& c : cases) {
    use_live_mesh(10, 10, 10);
    EXPECT_EQ(read(edges + "triangles:\n" + c.line + "\n"), 0) << c.line;
    EXPECT_EQ(triangles_of(ananow), c.triangles) << c.line;
  }
}

TEST_F(MeshTriFiles, TheEdgeFlagHoldsForTheRestOfTheFile) {
  ASSERT_EQ(read("vertices:\n0 0 0\n1 0 0\n0 1 0\n0 0 1\n"
                 "edges:\n0 1\n1 2\n2 0\n"
                 "triangles:\n1 2 3\n"
                 "vertices:\n5 5 5\n"
                 "triangles:\n2 1 0\n"),  // still edge numbers: (1, 2) and (0, 1)
            0);
  // (1, 2, 0), turned over against the first triangle.
  EXPECT_EQ(triangles_of(ananow), (Tris{{0, 1, 2}, {0, 2, 1}}));
  // A second file starts without it: vertex numbers again (-5 is vertex 0).
  ASSERT_EQ(read("vertices:\n7 7 7\ntriangles:\n-5 -4 0\n"), 0);
  // Five vertices precede this file, so -5 -4 0 means 0 1 5. That runs along 0->1 like the first
  // triangle and is stored reversed as 5 1 0.
  EXPECT_EQ(triangles_of(ananow).back(), (std::array<int, 3>{5, 1, 0}));
}

TEST_F(MeshTriFiles, EarlierElementsByNegativeAndZeroNumbers) {
  add_vertices({{0, 0, 0}, {1, 0, 0}});
  new_edge(ananow, 0, 1, 0);
  // Vertex -1 is the mesh's vertex 1; edge 0 is the mesh's edge 0.
  ASSERT_EQ(read("vert\n0 1 0\nedge\n-2 0\ntria\n0 1 2\n"), 0);
  ASSERT_EQ(ananow->num_edges, 2);
  EXPECT_EQ((std::array<int, 2>{ananow->edges[1].ia, ananow->edges[1].ib}),
            (std::array<int, 2>{0, 2}));
  // The mesh had one edge before the read, so number 0 is that edge, (0,1), and number 1 is the
  // file's own edge, (0,2). Its end 2 is the new corner.
  EXPECT_EQ(triangles_of(ananow), (Tris{{0, 1, 2}}));
}

TEST_F(MeshTriFiles, SelectionAndMarksFromAFile) {
  add_vertices({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  ananow->vertices[0].flags = 3;
  set_selection({2});
  // Numbers count from the file's first vertex: -3 is the mesh's vertex 0.
  ASSERT_EQ(read("vert\n3 0 0\nselected:\n-3 -1 -3\n0\nmarked:\n-3\n"), 0);
  // With three vertices present, -3 is vertex 0, -1 is vertex 2 and 0 is vertex 3. Vertex 2 was
  // already selected and -3 comes twice, so neither is entered again.
  EXPECT_EQ(selection(), (Sel{2, 0, 3}));
  // Marking replaces the flags: the 3 set above becomes 1.
  EXPECT_EQ(ananow->vertices[0].flags, 1);

  const int saved = unusual_alloc_size;
  unusual_alloc_size = 3;  // room for two: the rest is dropped
  set_selection({});
  ananow->num_vertices = 0;
  // A full selection is not an error. The result stays 0 and vertex 0, the last on the line, is
  // left out.
  EXPECT_EQ(read("vert\n0 0 0\n1 0 0\n2 0 0\nsele\n2 1 0\n"), 0);
  EXPECT_EQ(selection(), (Sel{2, 1}));
  // Only the recorded size was lowered, not the array itself, so the global gets its real value
  // back.
  unusual_alloc_size = saved;
}

TEST_F(MeshTriFiles, ReaderOrientsEachTriangleAsItArrives) {
  ASSERT_EQ(read("vert\n0 0 0\n1 0 0\n0 1 0\n1 1 0\n5 5 5\n"
                 "tria\n0 1 2\n1 2 3\n2 1 4\n"),
            0);
  // The second runs along 1->2 as the first does: turned. The third then
  // meets the oriented first over 2->1 and agrees.
  EXPECT_EQ(triangles_of(ananow), (Tris{{0, 1, 2}, {3, 2, 1}, {2, 1, 4}}));
  // The flag tells that a triangle has been oriented, whether or not it was turned. The turned
  // second triangle also runs 2->1, so measured against it alone the third would have been
  // reversed; the first triangle settles it.
  EXPECT_EQ(flags_of(ananow), (std::vector<int>{1, 1, 1}));
}

// In the strict reader a blank or short line ends a section, so 0 2 1 after the blank line is not
// read, and a lone dash or the word faces closes the edges. Edge ends count from 1 here, unlike in
// the tolerant reader, while triangles given by vertices count from 0. An indented first header is
// not recognised, and the result is still 0 with an empty mesh.
TEST_F(MeshTriFiles, StrictReader) {
  struct Case {
    const char* name;
    std::string file;
    int result;
    int vertices;
    Tris triangles;
  } cases[] = {
      {"by vertex numbers",
       "vertices\n0 0 0\n1 0 0\n0 1 0\ntriangles\n0 1 2\n\n0 2 1\n",
       0,
       3,
       {{0, 1, 2}}},
      {"by edges counted from 1",
       "vertices\n0 0 0\n1 0 0\n0 1 0\nedges\n1 2\n2 3\n3 1\nfaces\n1 2 3\n",
       0,
       3,
       {{0, 1, 2}}},
      {"edges end at a short line",
       "vertices\n0 0 0\n1 0 0\n0 1 0\nedge\n1 2\n2 3\n-\n-1 2 0\n",
       0,
       3,
       {{1, 0, 2}}},
      {"no header, nothing read", "  vertices\n0 0 0\n", 0, 0, {}},
      {"a name beyond", "vertices\n0 0 0\ntriangles\n0 0 1\n", -5, 1, {}},
  };
  for (const Case& c : cases) {
    use_live_mesh(10, 10, 10);
    ScratchFolder::write("strict.tri", c.file);
    EXPECT_EQ(load_TRI_triangle_mesh(ananow, "strict.tri"), c.result) << c.name;
    EXPECT_EQ(ananow->num_vertices, c.vertices) << c.name;
    EXPECT_EQ(triangles_of(ananow), c.triangles) << c.name;
  }
  EXPECT_EQ(load_TRI_triangle_mesh(ananow, "missing.tri"), -1);
}

// The result tells whether a state was written: 1 for yes, 0 when the mesh has no triangles.
TEST_F(MeshTriFiles, UndoSaveOnlyWithTriangles) {
  add_vertices({{1, 2, 3}});
  EXPECT_EQ(save_undo(), 0);
  EXPECT_FALSE(ScratchFolder::exists(kUndoFileName));
  build_full_mesh();
  EXPECT_EQ(save_undo(), 1);
  ananow->num_triangles = 0;
  EXPECT_EQ(save_undo(), 0);  // the earlier state stays on disk
  EXPECT_NE(ScratchFolder::read(kUndoFileName).find("selected:\n3\n0\n"), std::string::npos);
}

TEST_F(MeshTriFiles, UndoRestoresMeshSelectionAndMarks) {
  build_full_mesh();
  ASSERT_EQ(save_undo(), 1);
  const std::string saved = ScratchFolder::read(kUndoFileName);
  // Change everything, then get it back.
  new_vertex(ananow, 9, 9, 9, 1);
  new_triangle(ananow, 0, 3, 4, 1);
  new_edge(ananow, 0, 1, 0);
  set_selection({4, 1, 2});
  ananow->x = 5;
  ananow->scale = 9;
  ananow->drz = 3;
  // save_undo has already shown and removed the busy pointer, so its events are cleared to leave
  // only those of the restore.
  hooks.rec.events.clear();
  // Unlike a plain read this replaces vertices, triangles and selection. Appending would have left
  // nine vertices instead of four.
  EXPECT_EQ(read_undo_file(), 0);
  EXPECT_EQ(ananow->num_vertices, 4);
  EXPECT_EQ(triangles_of(ananow), (Tris{{0, 1, 2}, {2, 1, 3}}));
  EXPECT_EQ(selection(), (Sel{3, 0}));
  EXPECT_EQ(vertex_flags(ananow), (std::vector<int>{0, 1, 1, 0}));
  EXPECT_EQ(ananow->num_edges, 1);  // the edge list stays as it was
  // The undo file holds no placement, as the final text comparison shows, so these values do not
  // come from it. They equal what make_mesh starts with, and the changes to x, scale and drz are
  // lost.
  EXPECT_EQ((std::array<float, 3>{ananow->x, ananow->z, ananow->scale}),
            (std::array<float, 3>{0, 400, 1.5f}));
  EXPECT_FLOAT_EQ(ananow->drz, 0.0f);
  EXPECT_EQ(hooks.rec.events,
            (Events{"install_timer", "set_sprite", "remove_timer", "set_sprite"}));
  ASSERT_EQ(save_TRI_triangle_mesh(ananow, "again.tri", 3), 0);
  EXPECT_EQ(ScratchFolder::read("again.tri"), saved);
}
