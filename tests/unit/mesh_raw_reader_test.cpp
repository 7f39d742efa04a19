/*
 * Checks the RAW reader by writing small text files, loading them into the live mesh and comparing
 * vertices, triangles and result codes. A line with at least nine numbers gives one triangle;
 * corners at equal positions share a vertex, y is stored negated, and a new triangle may be turned
 * to agree with an earlier neighbour. The last test runs random files through a second, plainer
 * reader and expects the same mesh.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <vector>

#include "mesh_test_support.h"
#include "modeller/mesh/raw_reader.h"
#include "raw_reader_oracle.h"

using mesh_test::LiveMeshTest;
using mesh_test::ScratchFolder;
using mesh_test::triangles_of;
using Tris = std::vector<std::array<int, 3>>;
using Points = std::vector<std::array<float, 3>>;

namespace {

// The points are later compared with float ==, which takes -0 and 0 as equal.
Points vertices_of(const Mesh* m) {
  Points out;
  for (int i = 0; i < m->num_vertices; i++)
    out.push_back({m->vertices[i].x, m->vertices[i].y, m->vertices[i].z});
  return out;
}

}  // namespace

class MeshRawReader : public LiveMeshTest {
 protected:
  // Each call overwrites the same file, and the mesh is not emptied here: a test that needs a
  // fresh one calls `use_live_mesh` first.
  int read(const std::string& text) {
    ScratchFolder::write("in.raw", text);
    return load_RAW_triangle_mesh(ananow, "in.raw");
  }
  ScratchFolder folder;
};

TEST_F(MeshRawReader, LinesAndSharing) {
  // In the two-triangle case the second line finds vertices 1 and 2 and adds 3, giving (1,2,3).
  // That runs 1->2 as the first triangle does, so it is stored as (3,2,1). In the number-rule case
  // the leading "x" is passed over, "1x" reads as 1 and "inf" takes a place as 0, which makes the
  // third corner (0,-1,0).
  struct Case {
    const char* name;
    std::string file;
    Points vertices;
    Tris triangles;
  } cases[] = {
      {"a name line before the data is passed over",
       "Object Name\n0 0 0 1 0 0 0 1 0\n",
       {{0, -0.0f, 0}, {1, -0.0f, 0}, {0, -1, 0}},
       {{0, 1, 2}}},
      {"two triangles on an edge share its vertices, commas separate, more numbers ignored",
       "0 0 0 1 0 0 0 1 0\n1,0,0, 0,1,0, 1,1,0, 7 7 7\n",
       {{0, -0.0f, 0}, {1, -0.0f, 0}, {0, -1, 0}, {1, -1, 0}},
       {{0, 1, 2}, {3, 2, 1}}},  // turned to agree with the first
      {"-0 and +0 are one vertex; two equal corners of a line use one vertex twice",
       "-0 0 +0 1 -0 0 0.0 -0.0 0\n",
       {{0, -0.0f, 0}, {1, 0, 0}},
       {{0, 1, 0}}},
      {"short lines and the export's part lines are skipped",
       "COMPONENT1\n0 0 0 1 0 0 0 1 0\n\nCOMPONENT2\n1 2 3\n5 5 5 6 5 5 5 6 5\n",
       {{0, -0.0f, 0}, {1, -0.0f, 0}, {0, -1, 0}, {5, -5, 5}, {6, -5, 5}, {5, -6, 5}},
       {{0, 1, 2}, {3, 4, 5}}},
      {"CRLF ends a line as LF does",
       "a\r\n0 0 0 1 0 0 0 1 0\r\n0 0 1 1 0 1 0 1 1\r\n",
       {{0, -0.0f, 0}, {1, -0.0f, 0}, {0, -1, 0}, {0, -0.0f, 1}, {1, -0.0f, 1}, {0, -1, 1}},
       {{0, 1, 2}, {3, 4, 5}}},
      {"the numbers follow the TRI reader's rule",
       "x .5 -2.5e1 +3. 1x 0 0 inf 1 0\n",
       {{0.5f, 25, 3}, {1, -0.0f, 0}, {0, -1, 0}},
       {{0, 1, 2}}},
      {"a line without a newline at the end",
       "0 0 0 1 0 0 0 1 0",
       {{0, -0.0f, 0}, {1, -0.0f, 0}, {0, -1, 0}},
       {{0, 1, 2}}},
      {"an empty file", "", {}, {}},
      {"text without a number", "nothing here\n", {}, {}},
  };
  for (const Case& c : cases) {
    // A new mesh for each case lets the expected indices start at 0.
    use_live_mesh(100, 100, 10);
    // A file that yields no triangle at all is still a success.
    EXPECT_EQ(read(c.file), 0) << c.name;
    EXPECT_EQ(vertices_of(ananow), c.vertices) << c.name;
    EXPECT_EQ(triangles_of(ananow), c.triangles) << c.name;
  }
}

TEST_F(MeshRawReader, LongLineIsCutAt510AndItsRestScannedAgain) {
  // 510 characters of the first line hold its nine numbers; the rest of the
  // line is scanned as a line of its own and holds nine more.
  std::string first = "0 0 0 1 0 0 0 1 0";
  // The padding puts the cut just before the "x". Read as one line, the file would give a single
  // triangle, as numbers after the ninth are ignored.
  first.resize(510, ' ');
  const std::string file = first + "x 5 5 5 6 5 5 5 6 5" + std::string(70, ' ') + "\n";
  ASSERT_EQ(file.size(), 600u);
  ASSERT_EQ(read(file), 0);
  EXPECT_EQ(triangles_of(ananow), (Tris{{0, 1, 2}, {3, 4, 5}}));
}

TEST_F(MeshRawReader, EarlierVerticesAreNeverShared) {
  new_vertex(ananow, 0, 0, 0, 1);
  // The file's origin becomes vertex 1 although vertex 0 lies at the same place. Within the file
  // sharing still works: the second line reuses 1 and 3 and adds only 4, five vertices in all.
  ASSERT_EQ(read("0 0 0 1 0 0 0 1 0\n0 0 0 0 1 0 1 1 0\n"), 0);
  EXPECT_EQ(ananow->num_vertices, 5);
  EXPECT_EQ(triangles_of(ananow), (Tris{{1, 2, 3}, {1, 3, 4}}));
  EXPECT_EQ(ananow->vertices[1].flags, 0);
}

TEST_F(MeshRawReader, ResultsAndWhatStays) {
  // One slot stays unused: a capacity of 4 holds three vertices, and a capacity of 2 one triangle.
  // When the triangles run out, corners 5 5 5 and 6 6 6 have already been added, hence five
  // vertices. 1e39 is above the largest float, about 3.4e38, and ends the read with its own code.
  // What earlier lines added stays in each case.
  struct Case {
    const char* name;
    int vertex_capacity, triangle_capacity;
    std::string file;
    int result;
    int vertices, triangles;
  } cases[] = {
      {"vertices full at the fourth corner", 4, 10, "0 0 0 1 0 0 0 1 0\n5 5 5 0 0 0 1 0 0\n", -1, 3,
       1},
      {"triangles full: the new corners stay", 10, 2, "0 0 0 1 0 0 0 1 0\n5 5 5 6 6 6 0 0 0\n", -3,
       5, 1},
      {"a coordinate beyond a float", 10, 10, "0 0 0 1 0 0 0 1 0\n0 0 0 1e39 0 0 0 1 0\n", -5, 3,
       1},
  };
  for (const Case& c : cases) {
    use_live_mesh(c.vertex_capacity, c.triangle_capacity, 10);
    EXPECT_EQ(read(c.file), c.result) << c.name;
    EXPECT_EQ(ananow->num_vertices, c.vertices) << c.name;
    EXPECT_EQ(ananow->num_triangles, c.triangles) << c.name;
  }
  // A file that cannot be opened gives -1, the same code as a full vertex array.
  EXPECT_EQ(load_RAW_triangle_mesh(ananow, "missing.raw"), -1);
  ScratchFolder::write("*.raw", "0 0 0 1 0 0 0 1 0\n");
  // `in.raw` from the cases above also matches this pattern, so a reader that expanded it would
  // find a file to load.
  EXPECT_EQ(load_RAW_triangle_mesh(ananow, "*.raw"), -1);  // a pattern names no file
}

TEST_F(MeshRawReader, SameAsTheLiteralSearchOnRandomSoups) {
  // The fixed seed makes a failing round repeat.
  std::mt19937 rng(5);
  const char* values[] = {"0", "-0", "+0", "0.0", "-0.0", "1", "1.5", "-2", "3e0", "0.1"};
  for (int round = 0; round < 20; round++) {
    std::string file = "soup " + std::to_string(round) + "\n";
    const int lines = 1 + static_cast<int>(rng() % 60);
    for (int l = 0; l < lines; l++) {
      for (int k = 0; k < 9; k++) {
        // Odd rounds draw only from the first four strings, all spellings of zero, so every corner
        // falls on one vertex. Even rounds use all ten and mix shared with new vertices.
        file += values[rng() % (round % 2 ? 4 : 10)];
        file += k < 8 ? (rng() % 3 ? " " : ",") : "\n";
      }
      // Three numbers are too few for a triangle, so both readers must skip this line.
      if (rng() % 7 == 0) file += "1 2 3\n";
    }
    // At most 60 lines give 60 triangles and 180 new vertices, well within these capacities, so
    // neither reader stops early.
    use_live_mesh(400, 200, 10);
    // It lies at the origin, where many corners of the file fall, yet neither reader may share it.
    new_vertex(ananow, 0, 0, 0, 0);  // a vertex before the file
    Mesh* expected = mesh_test::make_mesh(400, 200, 10);
    new_vertex(expected, 0, 0, 0, 0);
    // The plain reader takes the text itself, while `read` goes through a file on disk.
    ASSERT_EQ(raw_oracle::read(expected, file), 0);
    ASSERT_EQ(read(file), 0) << file;
    EXPECT_EQ(vertices_of(ananow), vertices_of(expected)) << file;
    EXPECT_EQ(triangles_of(ananow), triangles_of(expected)) << file;
    EXPECT_EQ(mesh_test::flags_of(ananow), mesh_test::flags_of(expected)) << file;
    delete_mesh(expected);
  }
}
