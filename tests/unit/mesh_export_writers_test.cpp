// The export writers byte for byte on small fixture meshes, against files
// worked out by hand from the formats, then the same files read by real
// readers (POV-Ray, tovrmlx3d, assimp, Evolver).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "host/files.h"
#include "host_test_support.h"
#include "mesh_test_support.h"
#include "modeller/mesh/export_writers.h"
#include "modeller/mesh/raw_reader.h"
#include "modeller/ui/export_dialog.h"

using mesh_test::LiveMeshTest;
using mesh_test::ScratchFolder;
using mesh_test::triangles_of;
using Tris = std::vector<std::array<int, 3>>;

namespace {

// One triangle, its first two vertices marked, and a normal per vertex.
const float kOneNormals[] = {0, 0, 1, 0, 1, 0, 1, 0, 0};

// Extents of one_triangle() as written: every y changes sign on the way out, so the stored -1.5 is
// the maximum 1.500000 and the stored 0 the minimum -0.000000. The number is 2 because an export
// with separate components off names the whole mesh COMPONENT2 and TEXTURE2.
const char* const kOneExtents =
    "#declare COMPONENT2_MIN_X=0.000000;\n"
    "#declare COMPONENT2_MIN_Y=-0.000000;\n"
    "#declare COMPONENT2_MIN_Z=0.000000;\n"
    "#declare COMPONENT2_MAX_X=2.000000;\n"
    "#declare COMPONENT2_MAX_Y=1.500000;\n"
    "#declare COMPONENT2_MAX_Z=0.500000;\n";

// Piece {0, 2, 6} comes first, since vertex 0 is lower than vertex 1, although its triangle is the
// second in the mesh. With y negated, its corner (0, 1, 0) gives MIN_Y=-1 and MAX_Y=-0. Loose
// vertex 3 gets no block here, while the RAW form below gives it an empty COMPONENT3.
const char* const kTwoPiecesPov =
    "#declare COMPONENT1_MIN_X=0.000000;\n"
    "#declare COMPONENT1_MIN_Y=-1.000000;\n"
    "#declare COMPONENT1_MIN_Z=0.000000;\n"
    "#declare COMPONENT1_MAX_X=1.000000;\n"
    "#declare COMPONENT1_MAX_Y=-0.000000;\n"
    "#declare COMPONENT1_MAX_Z=0.000000;\n"
    "mesh{\n"
    "triangle{<0.000000,-0.000000,0.000000>,<1.000000,-0.000000,0.000000>,"
    "<0.000000,-1.000000,0.000000>}\n"
    "texture{TEXTURE1}\n"
    "}\n"
    "#declare COMPONENT2_MIN_X=10.000000;\n"
    "#declare COMPONENT2_MIN_Y=-1.000000;\n"
    "#declare COMPONENT2_MIN_Z=0.000000;\n"
    "#declare COMPONENT2_MAX_X=11.000000;\n"
    "#declare COMPONENT2_MAX_Y=-0.000000;\n"
    "#declare COMPONENT2_MAX_Z=0.000000;\n"
    "mesh{\n"
    "triangle{<10.000000,-0.000000,0.000000>,<11.000000,-0.000000,0.000000>,"
    "<10.000000,-1.000000,0.000000>}\n"
    "texture{TEXTURE2}\n"
    "}\n";

// The two pieces as RAW parts with the normals (i, 0, 0) of vertex i.
const char* const kTwoPiecesRaw =
    "COMPONENT1\n"
    "0.000000 -0.000000 0.000000 1.000000 -0.000000 0.000000 0.000000 -1.000000 0.000000 "
    "0.000000 -0.000000 0.000000 2.000000 -0.000000 0.000000 6.000000 -0.000000 0.000000\n"
    "\n"
    "COMPONENT2\n"
    "10.000000 -0.000000 0.000000 11.000000 -0.000000 0.000000 10.000000 -1.000000 0.000000 "
    "1.000000 -0.000000 0.000000 4.000000 -0.000000 0.000000 5.000000 -0.000000 0.000000\n"
    "\n"
    "COMPONENT3\n"
    "\n";

// Entries are broken into lines of six. The separator ", " is written before the line break, so a
// full line ends in a blank when more follows. The 12 vertices fill two lines exactly and leave no
// separator after the last; the 7 faces leave one on a second line.
const char* const kStripMesh2 =
    "//#version unofficial MegaPOV 0.4;\n"
    "mesh2{\n"
    " vertex_vectors{\n"
    "  12,\n"
    "   <0.000000,-0.000000,0.000000>, <0.000000,-1.000000,0.000000>, "
    "<1.000000,-0.000000,0.000000>, <1.000000,-1.000000,0.000000>, "
    "<2.000000,-0.000000,0.000000>, <2.000000,-1.000000,0.000000>, \n"
    "   <3.000000,-0.000000,0.000000>, <3.000000,-1.000000,0.000000>, "
    "<4.000000,-0.000000,0.000000>, <4.000000,-1.000000,0.000000>, "
    "<5.000000,-0.000000,0.000000>, <5.000000,-1.000000,0.000000>\n"
    " }\n"
    " face_indices{\n"
    "  7,\n"
    "   <0,1,2>, <1,2,3>, <2,3,4>, <3,4,5>, <4,5,6>, <5,6,7>, \n"
    "   <6,7,8>\n"
    " }\n"
    "}\n";

}  // namespace

// Fixture meshes are built in the live mesh ananow, on which the selection and alert hooks of the
// base class also work. A test that needs a second mesh calls use_live_mesh() and starts again
// from an empty one.
class MeshExportWriters : public LiveMeshTest {
 protected:
  // The y of -1.5 makes the sign change visible in every format, which a mesh with y = 0 would
  // show only as "-0.000000".
  void one_triangle() {
    add_vertices({{0, 0, 0}, {2, 0, 0}, {0, -1.5f, 0.5f}});
    add_triangles({{0, 1, 2}});
    // Flag 1 is the mark that the element lists write as "fixed". Two marked ends out of three
    // give one fixed edge, 1-2, and two edges with a single marked end that must stay free.
    ananow->vertices[0].flags = 1;
    ananow->vertices[1].flags = 1;
  }
  // Pieces {1, 4, 5} and {0, 2, 6}, and vertex 3 loose.
  void two_pieces_and_a_loose_vertex() {
    // The vertices of the two pieces are interleaved and the triangle of the higher piece is added
    // first, so neither vertex runs nor triangle order can produce the expected component order by
    // chance.
    add_vertices({{0, 0, 0}, {10, 0, 0}, {1, 0, 0}, {5, 5, 5}, {11, 0, 0}, {10, 1, 0}, {0, 1, 0}});
    add_triangles({{1, 4, 5}, {0, 2, 6}});
  }
  // 12 vertices in a strip of 7 triangles.
  void strip() {
    // Integer division puts vertices 2k and 2k+1 at x = k with y 0 and 1. The 7 triangles reach
    // only vertex 8 (6, 7, 8), so vertices 9 to 11 are unused and must still be listed in
    // vertex_vectors.
    for (int i = 0; i < 12; i++) new_vertex(ananow, static_cast<float>(i / 2), i % 2, 0, 0);
    for (int i = 0; i < 7; i++) new_triangle(ananow, i, i + 1, i + 2, 0);
  }
  // Joins an alert's first text line and its first button, so that one string comparison checks
  // both. Alerts pile up over a test until it clears them.
  std::vector<std::string> alerts() const {
    std::vector<std::string> out;
    for (const auto& a : hooks.rec.alerts) out.push_back(a.s1 + "|" + a.b1);
    return out;
  }
  static ExportOptions options(bool separate, bool textures, bool extents) {
    ExportOptions o;
    o.separate_components = separate;
    o.include_textures = textures;
    o.declare_extents = extents;
    return o;
  }
  // The tests use relative file names, which land in this folder for as long as the member lives.
  ScratchFolder folder;
};

TEST_F(MeshExportWriters, OneTriangleInEveryFormat) {
  one_triangle();
  ASSERT_EQ(write_POV_file(ananow, "plain.pov", nullptr, options(false, true, true)), 0);
  EXPECT_EQ(ScratchFolder::read("plain.pov"),
            std::string(kOneExtents) +
                "mesh{\n"
                "triangle{<0.000000,-0.000000,0.000000>,<2.000000,-0.000000,0.000000>,"
                "<0.000000,1.500000,0.500000>}\n"
                "texture{TEXTURE2}\n"
                "}\n");
  // With normals each corner is followed by its normal, and the normal's y is negated like the
  // position's: (0, 1, 0) comes out as <0,-1,0>.
  ASSERT_EQ(write_POV_file(ananow, "smooth.pov", kOneNormals, options(false, true, true)), 0);
  EXPECT_EQ(ScratchFolder::read("smooth.pov"),
            std::string(kOneExtents) +
                "mesh{\n"
                "smooth_triangle{<0.000000,-0.000000,0.000000>,<0.000000,-0.000000,1.000000>,"
                "<2.000000,-0.000000,0.000000>,<0.000000,-1.000000,0.000000>,"
                "<0.000000,1.500000,0.500000>,<1.000000,-0.000000,0.000000>}\n"
                "texture{TEXTURE2}\n"
                "}\n");
  ASSERT_EQ(write_mesh2_file(ananow, "one.mesh2", kOneNormals, options(false, true, true)), 0);
  EXPECT_EQ(ScratchFolder::read("one.mesh2"),
            "//#version unofficial MegaPOV 0.4;\n" + std::string(kOneExtents) +
                "mesh2{\n"
                " normal_vectors{\n"
                "  3,\n"
                "   <0.000000,-0.000000,1.000000>, <0.000000,-1.000000,0.000000>, "
                "<1.000000,-0.000000,0.000000>\n"
                " }\n"
                " vertex_vectors{\n"
                "  3,\n"
                "   <0.000000,-0.000000,0.000000>, <2.000000,-0.000000,0.000000>, "
                "<0.000000,1.500000,0.500000>\n"
                " }\n"
                " face_indices{\n"
                "  1,\n"
                "   <0,1,2>\n"
                " }\n"
                "texture{TEXTURE2}\n"
                "}\n");
  // RAW has no place for textures or extents, so both options are on here and still leave no trace
  // in a file of bare coordinates.
  ASSERT_EQ(write_RAW_file(ananow, "one.raw", nullptr, options(false, true, true)), 0);
  EXPECT_EQ(ScratchFolder::read("one.raw"),
            "0.000000 -0.000000 0.000000 2.000000 -0.000000 0.000000 0.000000 1.500000 0.500000\n");
  // Four writes so far, one alert each. The check stands before the PCM, VRML and element list
  // savers so that it counts these four alone.
  EXPECT_EQ(alerts(), (std::vector<std::string>(4, "Saved model|ON")));

  // After the points come the numbers of flat and of smooth triangles, "1,0" here and "0,1" with
  // normals below.
  ASSERT_EQ(save_PCM_triangle_mesh(ananow, "one.pcm", nullptr), 0);
  EXPECT_EQ(ScratchFolder::read("one.pcm"),
            "\"PCM1\",\n3,\n"
            "0.000000,-0.000000,0.000000,\n2.000000,-0.000000,0.000000,\n"
            "0.000000,1.500000,0.500000,\n"
            "1,0,\n0,1,2,\n");
  // Normals share the point list, so its count is 3 + 3 = 6 and the normal of vertex i has index 3
  // + i. The smooth triangle then alternates point and normal: 0,3, 1,4, 2,5.
  ASSERT_EQ(save_PCM_triangle_mesh(ananow, "normals.pcm", kOneNormals), 0);
  EXPECT_EQ(ScratchFolder::read("normals.pcm"),
            "\"PCM1\",\n6,\n"
            "0.000000,-0.000000,0.000000,\n2.000000,-0.000000,0.000000,\n"
            "0.000000,1.500000,0.500000,\n"
            "0.000000,-0.000000,1.000000,\n0.000000,-1.000000,0.000000,\n"
            "1.000000,-0.000000,0.000000,\n"
            "0,1,\n0,3,1,4,2,5,\n");
  ASSERT_EQ(save_WRL_triangle_mesh(ananow, "one.wrl"), 0);
  EXPECT_EQ(ScratchFolder::read("one.wrl"),
            "#VRML v1.0 ascii\n\nSeparator\n{DEF NONAME Separator\n{\nMaterial\n{\n"
            "diffuseColor 1.000 0.000 0.000\nambientColor 0.100 0.000 0.000\n}\n"
            "Coordinate3\n{\npoint\n[\n"
            "0.000000 -0.000000 0.000000,\n2.000000 -0.000000 0.000000,\n"
            "0.000000 1.500000 0.500000\n"
            "]\n}\nIndexedFaceSet\n{\ncoordIndex\n[\n"
            "0, 1, 2, -1\n"
            "]\n}\n}\n}\n");
  // Shared by both element list formats, which number from 1 rather than 0.
  const std::string vertices =
      "vertices\n"
      "1 0.000000 -0.000000 0.000000  fixed\n"
      "2 2.000000 -0.000000 0.000000  fixed\n"
      "3 0.000000 1.500000 0.500000\n";
  ASSERT_EQ(save_FE_triangle_mesh(ananow, "one.fe"), 0);
  EXPECT_EQ(ScratchFolder::read("one.fe"), vertices +
                                               "edges\n1 1 2 fixed\n2 2 3\n3 3 1\n"
                                               "faces\n1 1 2 3\n"
                                               "bodies\n1 1 \n");
  // The face line reads "1 1 2 3" in both formats but means different things: edge numbers in the
  // FE file, vertex numbers in this one, which has no edge section.
  ASSERT_EQ(save_FEs_triangle_mesh(ananow, "one.fes"), 0);
  EXPECT_EQ(ScratchFolder::read("one.fes"), "SIMPLEX_REPRESENTATION\n" + vertices +
                                                "faces\n1 1 2 3\n"
                                                "bodies\n1 1 \n");
}

TEST_F(MeshExportWriters, OptionsOffAndLineBreaksOfMesh2) {
  strip();
  ASSERT_EQ(write_mesh2_file(ananow, "strip.mesh2", nullptr, options(false, false, false)), 0);
  EXPECT_EQ(ScratchFolder::read("strip.mesh2"), kStripMesh2);
  // Shortening the count drops triangles 1 to 6 without touching the vertices, leaving a
  // one-triangle file to compare.
  ananow->num_triangles = 1;
  ASSERT_EQ(write_POV_file(ananow, "bare.pov", nullptr, options(false, false, false)), 0);
  EXPECT_EQ(ScratchFolder::read("bare.pov"),
            "mesh{\ntriangle{<0.000000,-0.000000,0.000000>,<0.000000,-1.000000,0.000000>,"
            "<1.000000,-0.000000,0.000000>}\n}\n");
}

TEST_F(MeshExportWriters, SeparateComponentsInTheOrderOfTheirLowestVertex) {
  two_pieces_and_a_loose_vertex();
  // Sets the mark (1) together with the visit bit (2) before the export, to see that a stale visit
  // bit neither hides the loose vertex nor survives.
  ananow->vertices[3].flags = 3;
  ASSERT_EQ(write_POV_file(ananow, "parts.pov", nullptr, options(true, true, true)), 0);
  EXPECT_EQ(ScratchFolder::read("parts.pov"), kTwoPiecesPov);
  float normals[7 * 3] = {};
  // Each normal carries its vertex number in x, so the expected file shows that normals are picked
  // by the original index: 0, 2, 6 for the first part and 1, 4, 5 for the second.
  for (int i = 0; i < 7; i++) normals[3 * i] = static_cast<float>(i);
  ASSERT_EQ(write_RAW_file(ananow, "parts.raw", normals, options(true, false, false)), 0);
  EXPECT_EQ(ScratchFolder::read("parts.raw"), kTwoPiecesRaw);
  // The loose vertex counts as a component only in the RAW export, hence 2 and then 3.
  EXPECT_EQ(alerts(), (std::vector<std::string>{"Saved 2 components|ON", "Saved 3 components|ON"}));
  // The visit bit of the component walk is clear again; the mark stays.
  EXPECT_EQ(ananow->vertices[3].flags, 1);

  // One part: "component" without an "s".
  use_live_mesh(10, 10, 10);
  one_triangle();
  hooks.rec.alerts.clear();
  ASSERT_EQ(write_mesh2_file(ananow, "one.mesh2", nullptr, options(true, true, true)), 0);
  EXPECT_EQ(alerts(), (std::vector<std::string>{"Saved 1 component|ON"}));
  // A single part is numbered from 1 when components are separated, unlike the COMPONENT2 of an
  // undivided export.
  EXPECT_NE(ScratchFolder::read("one.mesh2").find("COMPONENT1_MAX_X=2.000000;\n"),
            std::string::npos);
}

TEST_F(MeshExportWriters, RawPartsReadBack) {
  two_pieces_and_a_loose_vertex();
  ASSERT_EQ(write_RAW_file(ananow, "parts.raw", nullptr, options(true, false, false)), 0);
  use_live_mesh(20, 20, 10);
  ASSERT_EQ(load_RAW_triangle_mesh(ananow, "parts.raw"), 0);
  // Three corners for each of two triangles; the loose vertex had no coordinates in the file and
  // is gone.
  EXPECT_EQ(ananow->num_vertices, 6);
  EXPECT_EQ(triangles_of(ananow), (Tris{{0, 1, 2}, {3, 4, 5}}));
  // The parts were written in component order, so vertex 3 is the first corner of the second part,
  // the old vertex 1 at x = 10.
  EXPECT_EQ(ananow->vertices[3].x, 10);
}

TEST_F(MeshExportWriters, EmptyMesh) {
  // With no vertex to measure, the extents are plain zeros. MIN_Y has no minus sign here, unlike
  // the negated zeros of the other fixtures.
  const std::string zeros =
      "#declare COMPONENT2_MIN_X=0.000000;\n#declare COMPONENT2_MIN_Y=0.000000;\n"
      "#declare COMPONENT2_MIN_Z=0.000000;\n#declare COMPONENT2_MAX_X=0.000000;\n"
      "#declare COMPONENT2_MAX_Y=0.000000;\n#declare COMPONENT2_MAX_Z=0.000000;\n";
  ASSERT_EQ(write_POV_file(ananow, "e.pov", nullptr, options(false, true, true)), 0);
  EXPECT_EQ(ScratchFolder::read("e.pov"), zeros);
  ASSERT_EQ(write_mesh2_file(ananow, "e.mesh2", nullptr, options(false, true, true)), 0);
  EXPECT_EQ(ScratchFolder::read("e.mesh2"), "//#version unofficial MegaPOV 0.4;\n" + zeros);
  ASSERT_EQ(write_RAW_file(ananow, "e.raw", nullptr, options(false, true, true)), 0);
  EXPECT_EQ(ScratchFolder::read("e.raw"), "");
  // Separated, an empty mesh has no parts, so even the extents are missing and the file is empty,
  // yet the write succeeds and reports 0 components.
  ASSERT_EQ(write_POV_file(ananow, "s.pov", nullptr, options(true, true, true)), 0);
  EXPECT_EQ(ScratchFolder::read("s.pov"), "");
  EXPECT_EQ(alerts().back(), "Saved 0 components|ON");
  ASSERT_EQ(save_PCM_triangle_mesh(ananow, "e.pcm", nullptr), 0);
  EXPECT_EQ(ScratchFolder::read("e.pcm"), "\"PCM1\",\n0,\n0,0,\n");
  ASSERT_EQ(save_WRL_triangle_mesh(ananow, "e.wrl"), 0);
  EXPECT_NE(ScratchFolder::read("e.wrl").find("point\n[\n]\n"), std::string::npos);
  ASSERT_EQ(save_FE_triangle_mesh(ananow, "e.fe"), 0);
  // The section headings and body 1 are written even with no faces to list.
  EXPECT_EQ(ScratchFolder::read("e.fe"), "vertices\nedges\nfaces\nbodies\n1 \n");
}

TEST_F(MeshExportWriters, ElementListsTurnTheWindingAndSignTheEdges) {
  add_vertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  add_triangles({{0, 1, 2}, {0, 3, 2}});  // the second runs along 2->0 as the first
  ASSERT_EQ(save_FE_triangle_mesh(ananow, "square.fe"), 0);
  const std::string fe = ScratchFolder::read("square.fe");
  // Edges 4 (1 4) and 5 (4 3) keep the direction of the second triangle as it was added. Turned,
  // that triangle runs 3->4->1->3 in file numbers, against edges 5, 4 and 3, so its face line is
  // -5 -4 -3.
  EXPECT_NE(fe.find("edges\n1 1 2\n2 2 3\n3 3 1\n4 1 4\n5 4 3\n"
                    "faces\n1 1 2 3\n2 -5 -4 -3\n"
                    "bodies\n1 1 2 \n"),
            std::string::npos)
      << fe;
  EXPECT_EQ(triangles_of(ananow), (Tris{{0, 1, 2}, {2, 3, 0}}));  // kept turned

  // FEs turns the winding even when its file cannot be written.
  ananow->triangles[1] = MeshTriangle{ananow->vertices, 0, 3, 2, 0};
  EXPECT_EQ(save_FEs_triangle_mesh(ananow, "no/such/folder/x.fes"), -1);
  EXPECT_EQ(triangles_of(ananow), (Tris{{0, 1, 2}, {2, 3, 0}}));

  // A full edge array: no file, -1.
  use_live_mesh(10, 10, 3);
  add_vertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  add_triangles({{0, 1, 2}});
  // The triangle's three edges exactly fill an edge array of 3, and that already counts as full.
  EXPECT_EQ(save_FE_triangle_mesh(ananow, "full.fe"), -1);
  EXPECT_FALSE(ScratchFolder::exists("full.fe"));
}

TEST_F(MeshExportWriters, AFailedWriteLeavesTheOldFile) {
  one_triangle();
  ScratchFolder::write("old.pov", "old contents\n");
  // A directory under the target name makes the write fail at a path whose parent exists, unlike
  // the first case.
  std::filesystem::create_directory("folder.pov");
  // Lambdas without captures convert to plain function pointers, which brings writers with
  // different parameters under one signature.
  struct {
    const char* path;
    int (*write)(Mesh*, const char*);
  } cases[] = {
      {"no/such/folder/x.pov",
       [](Mesh* m, const char* p) { return write_POV_file(m, p, nullptr, ExportOptions{}); }},
      {"folder.pov", [](Mesh* m, const char* p) { return save_WRL_triangle_mesh(m, p); }},
      {"*.pov", [](Mesh* m, const char* p) { return save_PCM_triangle_mesh(m, p, nullptr); }},
  };
  for (const auto& c : cases) {
    hooks.rec.alerts.clear();
    EXPECT_EQ(c.write(ananow, c.path), -1) << c.path;
    // A success alert must not appear for a file that was not written.
    EXPECT_TRUE(hooks.rec.alerts.empty()) << c.path;
  }
  EXPECT_FALSE(ScratchFolder::exists("*.pov"));
  EXPECT_EQ(ScratchFolder::read("old.pov"), "old contents\n");
  // The two entries are old.pov and the directory folder.pov.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."),
                          std::filesystem::directory_iterator()),
            2);  // no temporary file left
}

TEST_F(MeshExportWriters, PastTheFileSizeLimitEveryExportFailsAndKeepsTheOldFile) {
  one_triangle();
  using Write = int (*)(Mesh*, const char*);
  const Write writers[] = {
      [](Mesh* m, const char* p) { return write_POV_file(m, p, kOneNormals, ExportOptions{}); },
      [](Mesh* m, const char* p) { return write_mesh2_file(m, p, kOneNormals, ExportOptions{}); },
      [](Mesh* m, const char* p) { return write_RAW_file(m, p, kOneNormals, ExportOptions{}); },
      [](Mesh* m, const char* p) { return save_PCM_triangle_mesh(m, p, kOneNormals); },
      [](Mesh* m, const char* p) { return save_WRL_triangle_mesh(m, p); },
      [](Mesh* m, const char* p) { return save_FE_triangle_mesh(m, p); },
      [](Mesh* m, const char* p) { return save_FEs_triangle_mesh(m, p); },
  };
  ScratchFolder::write("old.out", "old contents\n");
  for (size_t k = 0; k < std::size(writers); ++k) {
    // A child that may write files of at most 16 bytes writes over it.
    const int status = host_test::in_child(
        [&] {
          host::ignore_file_size_signal();
          return writers[k](ananow, "old.out") == -1 ? 0 : 1;
        },
        16);
    EXPECT_EQ(status, 0) << "writer " << k;
    EXPECT_EQ(ScratchFolder::read("old.out"), "old contents\n") << "writer " << k;
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."),
                          std::filesystem::directory_iterator()),
            1);  // no temporary file left
}

TEST_F(MeshExportWriters, OptionsDialogBackEscAndTheRawBoxes) {
  one_triangle();
  // Static, because the replacement popup has to be a plain function pointer and so cannot capture
  // locals.
  static int answer;
  static unsigned disabled2, disabled3;
  auto* saved = export_dialog_popup;
  export_dialog_popup = [](DIALOG* d, int) {
    // The flags are sampled while the dialog is up, which is when the disabled state matters to
    // the user.
    disabled2 = d[2].flags & D_DISABLED;
    disabled3 = d[3].flags & D_DISABLED;
    return answer;
  };
  answer = kExportBackItem;
  // Going back is not an error: the result is 0 although no file is written.
  EXPECT_EQ(save_POV_triangle_mesh(ananow, "back.pov", nullptr), 0);
  EXPECT_FALSE(ScratchFolder::exists("back.pov"));
  // Esc goes on; the boxes keep their state and the globals follow them.
  answer = -1;
  save_POV_RAW_dialog[3].flags &= ~D_SELECTED;
  EXPECT_EQ(save_mesh2(ananow, "esc.mesh2", nullptr), 0);
  // The OR is zero only if both boxes were enabled; the AND in the RAW case is non-zero only if
  // both were disabled.
  EXPECT_EQ(disabled2 | disabled3, 0u);
  EXPECT_EQ(declare_extents, 0);
  EXPECT_EQ(ScratchFolder::read("esc.mesh2").find("#declare"), std::string::npos);
  // RAW disables boxes 2 and 3 and keeps only the first choice.
  answer = 4;
  save_POV_RAW_dialog[1].flags &= ~D_SELECTED;
  save_POV_RAW_dialog[2].flags &= ~D_SELECTED;
  EXPECT_EQ(save_RAW_triangle_mesh(ananow, "on.raw", nullptr), 0);
  EXPECT_NE(disabled2 & disabled3, 0u);
  EXPECT_EQ(separate_components, 0);
  // Box 2 was cleared just above, but a RAW export does not take its state over, so the global
  // stays 1.
  EXPECT_EQ(include_textures, 1);
  EXPECT_TRUE(ScratchFolder::exists("on.raw"));
  // Boxes, globals and popup pointer outlive the test, so all are put back for the tests that
  // follow.
  for (int i = 1; i <= 3; i++) save_POV_RAW_dialog[i].flags |= D_SELECTED;
  separate_components = include_textures = declare_extents = 1;
  export_dialog_popup = saved;
}

TEST_F(MeshExportWriters, ExtremeFloatsMakeLongLinesWrittenWhole) {
  // FLT_MAX printed with six decimals takes 39 + 1 + 6 = 46 characters. Sixteen such numbers, two
  // zeros, signs and punctuation make a line of over 800, which a short fixed line buffer would
  // cut.
  add_vertices({{-FLT_MAX, FLT_MAX, -FLT_MAX}, {FLT_MAX, -FLT_MAX, FLT_MAX}, {-FLT_MAX, 0, 0}});
  add_triangles({{0, 1, 2}});
  const float normals[9] = {-FLT_MAX, FLT_MAX,  -FLT_MAX, FLT_MAX, -FLT_MAX,
                            FLT_MAX,  -FLT_MAX, -FLT_MAX, -FLT_MAX};
  ASSERT_EQ(write_POV_file(ananow, "big.pov", normals, options(false, false, false)), 0);
  const std::string text = ScratchFolder::read("big.pov");
  const size_t start = text.find("smooth_triangle{");
  ASSERT_NE(start, std::string::npos);
  const std::string line = text.substr(start, text.find('\n', start) - start);
  EXPECT_GT(line.size(), 800u);
  // Six vectors hold two commas each and five more stand between them: 12 + 5 = 17, so no number
  // is lost.
  EXPECT_EQ(std::count(line.begin(), line.end(), ','), 17);
  // 17 characters up to the first "<", then the minus, 39 digits and the point make 58.
  EXPECT_EQ(line.substr(0, 58), "smooth_triangle{<-340282346638528859811704183484516925440.");
  EXPECT_EQ(line.substr(line.size() - 2), ">}");
}
