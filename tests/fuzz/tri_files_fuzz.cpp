// The TRI readers on random files: the lenient reader and the strict one,
// each into a mesh of its own. A mesh the lenient reader read whole, whose
// edges have at most two triangles each, is written and read back: the
// second reading gives the same counts, the same windings and the same
// selection length.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "modeller/mesh/mesh_globals.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/mouse_pointers.h"
#include "modeller/mesh/tri_files.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

int no_timer(void (*)(), long) { return -1; }
void no_removal(void (*)()) {}
void no_sprite(BITMAP*) {}

Mesh* make_mesh() { return new_mesh(300, 300, 600, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 1.5f); }

// True when every triangle has three distinct corners (a triangle with a
// repeated corner has no winding), every edge has at most two triangles and
// the two run along it in opposite directions. A mesh that no orientation
// makes consistent (a triangle that must disagree with one neighbour or the
// other) has no winding that a reading could keep.
bool orientable_two_at_most(const Mesh* m) {
  std::map<uint64_t, int> uses;
  std::set<std::pair<int, int>> directed;
  for (int i = 0; i < m->num_triangles; ++i) {
    const MeshTriangle& t = m->triangles[i];
    if (t.ia == t.ib || t.ib == t.ic || t.ic == t.ia) return false;
    for (auto [a, b] : {std::pair{t.ia, t.ib}, std::pair{t.ib, t.ic}, std::pair{t.ic, t.ia}}) {
      if (++uses[undirected_edge_key(a, b)] > 2) return false;
      if (!directed.insert({a, b}).second) return false;
    }
  }
  return true;
}

// Reads a file into a fresh live mesh with an empty selection.
int read_fresh(Mesh*& mesh, int (*reader)(Mesh*, const char*), const std::string& path) {
  delete_mesh(mesh);
  mesh = make_mesh();
  if (!mesh) fuzz::fail("no mesh");
  ananow = mesh;
  num_selected = 0;
  return reader(mesh, path.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Mesh* first = nullptr;
  static Mesh* again = nullptr;
  static Mesh* strict = nullptr;
  static bool ready = false;
  if (!ready) {
    fuzz::start_system();
    pointer_driver.install_timer = no_timer;
    pointer_driver.remove_timer = no_removal;
    pointer_driver.set_sprite = no_sprite;
    if (!allocate_selection_array()) fuzz::fail("no selection array");
    ready = true;
  }
  fuzz::write_work_file("in.tri", data, size);
  const std::string in = fuzz::work_path("in.tri");
  const std::string out = fuzz::work_path("out.tri");
  try {
    read_fresh(strict, load_TRI_triangle_mesh, in);
    int rc = read_fresh(first, analoadher, in);
    if (rc == 0 && orientable_two_at_most(first)) {
      int selected = num_selected;
      if (save_TRI_triangle_mesh(first, out.c_str(), 3) != 0)
        fuzz::fail("the mesh was not written");
      if (read_fresh(again, analoadher, out) != 0) fuzz::fail("the written mesh was not read back");
      if (again->num_vertices != first->num_vertices ||
          again->num_triangles != first->num_triangles)
        fuzz::fail("the counts changed in the round trip");
      for (int i = 0; i < first->num_triangles; ++i) {
        const MeshTriangle& a = first->triangles[i];
        const MeshTriangle& b = again->triangles[i];
        if (a.ia != b.ia || a.ib != b.ib || a.ic != b.ic) {
          for (int j = 0; j < first->num_triangles; ++j) {
            const MeshTriangle& t = first->triangles[j];
            const MeshTriangle& u = again->triangles[j];
            std::fprintf(stderr,
                         "triangle %d: %d %d %d (flag %d), read back as %d %d %d (flag %d)\n", j,
                         t.ia, t.ib, t.ic, t.orient_flag, u.ia, u.ib, u.ic, u.orient_flag);
          }
          fuzz::fail("a winding changed in the round trip");
        }
      }
      if (num_selected != selected) fuzz::fail("the selection changed in the round trip");
    }
  } catch (const fuzz::RunEnded&) {
    // A fatal stop: the modeller would end the program here.
  }
  ananow = nullptr;
  num_selected = 0;
  return 0;
}
