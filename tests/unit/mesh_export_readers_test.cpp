// The export files read by real readers: POV-Ray parses the POV and mesh2
// files inside a small scene, tovrmlx3d reads the VRML file without a
// warning, assimp reads the RAW file with its counts, Evolver loads the FE
// and FEs files. A missing reader fails the test (the set-up installs them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "mesh_test_support.h"
#include "modeller/mesh/export_writers.h"

using mesh_test::LiveMeshTest;
using mesh_test::ScratchFolder;

namespace {

// Runs a command in the scratch folder: its exit status, with its stdout
// and stderr in the two strings.
int run(const std::string& command, std::string* out, std::string* err) {
  const int status = std::system((command + " >reader.out 2>reader.err </dev/null").c_str());
  *out = ScratchFolder::read("reader.out");
  *err = ScratchFolder::read("reader.err");
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool have(const char* program) {
  return std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0;
}

// A scene that declares the textures, a camera and a light and includes the
// file; POV-Ray renders it without a display.
void povray_accepts(const std::string& file, int parts) {
  std::string scene;
  for (int k = 1; k <= parts; k++)
    scene += "#declare TEXTURE" + std::to_string(k) +
             " = texture { pigment { color rgb <1, 0.5, 0> } }\n";
  scene +=
      "camera { location <0, 0, -20> look_at <0, 0, 0> }\n"
      "light_source { <10, 10, -10> color rgb <1, 1, 1> }\n"
      "#include \"" +
      file + "\"\n";
  ScratchFolder::write("wrap.pov", scene);
  std::string out, err;
  const int status = run("povray +Iwrap.pov +Oout.png -D +W64 +H64", &out, &err);
  EXPECT_EQ(status, 0) << file << "\n" << err;
  EXPECT_EQ((out + err).find("Parse Error"), std::string::npos) << file << "\n" << err;
}

void evolver_accepts(const std::string& file) {
  ScratchFolder::write("q.txt", "q\nq\nq\n");
  std::string out, err;
  const int status = std::system(("evolver -x " + file + " <q.txt >reader.out 2>&1").c_str());
  out = ScratchFolder::read("reader.out");
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << file << "\n" << out;
  EXPECT_EQ(out.find("ERROR"), std::string::npos) << file << "\n" << out;
}

}  // namespace

class MeshExportReaders : public LiveMeshTest {
 protected:
  void SetUp() override {
    LiveMeshTest::SetUp();
    for (const char* p : {"povray", "tovrmlx3d", "assimp", "evolver"})
      ASSERT_TRUE(have(p)) << p << " is missing: ./build.sh installs it";
  }
  // Two pieces, one of them a strip of 7 triangles over 12 vertices, and a
  // loose vertex; a normal per vertex.
  void fixture() {
    for (int i = 0; i < 12; i++) new_vertex(ananow, static_cast<float>(i / 2), i % 2, 0, 0);
    for (int i = 0; i < 7; i++) new_triangle(ananow, i, i + 1, i + 2, 0);
    new_vertex(ananow, 5, 5, 5, 1);
    const int b = ananow->num_vertices;
    add_vertices({{10, 0, 0}, {11, 0, 1}, {10, 1, 0}});
    new_triangle(ananow, b, b + 1, b + 2, 0);
    ananow->vertices[0].flags = 1;
    ananow->vertices[1].flags = 1;
    for (int i = 0; i < ananow->num_vertices; i++) {
      normals[3 * i] = 0;
      normals[3 * i + 1] = 0.6f;
      normals[3 * i + 2] = -0.8f;
    }
  }
  static ExportOptions options(bool separate) {
    ExportOptions o;
    o.separate_components = separate;
    return o;
  }
  float normals[3 * 16];
  ScratchFolder folder;
};

TEST_F(MeshExportReaders, PovRayParsesPovAndMesh2) {
  fixture();
  struct {
    const char* file;
    bool mesh2, separate, with_normals;
  } cases[] = {{"whole.pov", false, false, false}, {"smooth.pov", false, true, true},
               {"parts.pov", false, true, false},  {"whole.inc", true, false, false},
               {"smooth.inc", true, false, true},  {"parts.inc", true, true, true}};
  for (const auto& c : cases) {
    const float* n = c.with_normals ? normals : nullptr;
    ASSERT_EQ(c.mesh2 ? write_mesh2_file(ananow, c.file, n, options(c.separate))
                      : write_POV_file(ananow, c.file, n, options(c.separate)),
              0);
    povray_accepts(c.file, 2);
  }
  // Without triangles only the extents are written, and they parse.
  use_live_mesh(10, 10, 10);
  add_vertices({{1, 2, 3}});
  ASSERT_EQ(write_POV_file(ananow, "empty.pov", nullptr, options(false)), 0);
  povray_accepts("empty.pov", 2);
  ASSERT_EQ(write_mesh2_file(ananow, "empty.inc", nullptr, options(false)), 0);
  povray_accepts("empty.inc", 2);
}

TEST_F(MeshExportReaders, Tovrmlx3dReadsVrml) {
  fixture();
  ASSERT_EQ(save_WRL_triangle_mesh(ananow, "mesh.wrl"), 0);
  std::string out, err;
  EXPECT_EQ(run("tovrmlx3d mesh.wrl", &out, &err), 0) << err;
  EXPECT_EQ(err, "");
  EXPECT_NE(out.find("IndexedFaceSet"), std::string::npos);
}

TEST_F(MeshExportReaders, AssimpReadsRawWithItsCounts) {
  fixture();
  // The whole mesh (assimp counts the 12 corner positions), and one part.
  ASSERT_EQ(write_RAW_file(ananow, "whole.raw", nullptr, options(false)), 0);
  std::string out, err;
  EXPECT_EQ(run("assimp info whole.raw", &out, &err), 0) << err;
  EXPECT_NE(out.find("Faces:              8\n"), std::string::npos) << out;
  EXPECT_NE(out.find("Vertices:           12\n"), std::string::npos) << out;
  use_live_mesh(10, 10, 10);
  add_vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  add_triangles({{0, 1, 2}});
  ASSERT_EQ(write_RAW_file(ananow, "part.raw", nullptr, options(true)), 0);
  EXPECT_EQ(run("assimp info part.raw", &out, &err), 0) << err;
  EXPECT_NE(out.find("Faces:              1\n"), std::string::npos) << out;
  EXPECT_NE(out.find("Vertices:           3\n"), std::string::npos) << out;
}

TEST_F(MeshExportReaders, EvolverLoadsFeAndFes) {
  fixture();
  ASSERT_EQ(save_FE_triangle_mesh(ananow, "mesh.fe"), 0);
  evolver_accepts("mesh.fe");
  ASSERT_EQ(save_FEs_triangle_mesh(ananow, "mesh.fes"), 0);
  evolver_accepts("mesh.fes");
}
