// Shared helpers of the mesh unit tests: hooks that record what the mesh
// code asks of the front end (and turn the end of the program into an
// exception), a live mesh and selection per test, and a scratch folder.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "modeller/mesh/mesh_globals.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/modeller_hooks.h"
#include "modeller/mesh/mouse_pointers.h"

namespace mesh_test {

// Thrown by the test's program_end hook: the fatal stop ended the program.
struct ProgramEnded {
  int status;
};

struct AlertCall {
  std::string s1, s2, s3, b1;
  int c1;
};

// What the hooks saw, in order ("alert", "text_mode", "set_sprite", ...).
struct Recorder {
  std::vector<std::string> events;
  std::vector<AlertCall> alerts;
  bool graphics = false;
  int timer_install_result = 0;
  long timer_period = 0;
  std::vector<BITMAP*> sprites;
};

inline Recorder*& recorder() {
  static Recorder* r = nullptr;
  return r;
}

inline std::string text_of(const char* s) { return s ? s : "(null)"; }

// Installs recording hooks for the life of the object and puts the old ones
// back afterwards.
class RecordingHooks {
 public:
  RecordingHooks() : saved_hooks_(modeller_hooks), saved_driver_(pointer_driver) {
    recorder() = &rec;
    modeller_hooks.alert = [](const char* s1, const char* s2, const char* s3, const char* b1,
                              const char*, int c1, int) {
      recorder()->events.push_back("alert");
      recorder()->alerts.push_back({text_of(s1), text_of(s2), text_of(s3), text_of(b1), c1});
      return 1;
    };
    modeller_hooks.graphics_mode_on = [] { return recorder()->graphics; };
    modeller_hooks.text_mode = [] { recorder()->events.push_back("text_mode"); };
    modeller_hooks.program_end = [](int status) {
      recorder()->events.push_back("program_end");
      throw ProgramEnded{status};
    };
    modeller_hooks.update_numbers = [] { recorder()->events.push_back("update_numbers"); };
    modeller_hooks.redraw_constructions = [] {
      recorder()->events.push_back("redraw_constructions");
    };
    modeller_hooks.showalltheitems = [] { recorder()->events.push_back("showalltheitems"); };
    modeller_hooks.redraw_3d_pane = [] { recorder()->events.push_back("redraw_3d_pane"); };
    modeller_hooks.redraw_from_pane4 = [] { recorder()->events.push_back("redraw_from_pane4"); };
    pointer_driver.install_timer = [](void (*)(), long period) {
      recorder()->events.push_back("install_timer");
      recorder()->timer_period = period;
      return recorder()->timer_install_result;
    };
    pointer_driver.remove_timer = [](void (*)()) { recorder()->events.push_back("remove_timer"); };
    pointer_driver.set_sprite = [](BITMAP* b) {
      recorder()->events.push_back("set_sprite");
      recorder()->sprites.push_back(b);
    };
  }
  ~RecordingHooks() {
    modeller_hooks = saved_hooks_;
    pointer_driver = saved_driver_;
    recorder() = nullptr;
    waiting = 0;
    ok_timer = 0;
  }
  RecordingHooks(const RecordingHooks&) = delete;
  RecordingHooks& operator=(const RecordingHooks&) = delete;

  Recorder rec;

 private:
  ModellerHooks saved_hooks_;
  PointerDriver saved_driver_;
};

// A scratch folder that is the working folder for the life of the object.
class ScratchFolder {
 public:
  ScratchFolder() {
    char pattern[] = "/tmp/mesh_test_XXXXXX";
    const char* made = mkdtemp(pattern);
    EXPECT_NE(made, nullptr);
    path_ = made ? made : "/tmp";
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
  ~ScratchFolder() {
    std::filesystem::current_path(old_);
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  static void write(const std::string& name, const std::string& bytes) {
    std::ofstream out(name, std::ios::binary);
    out << bytes;
  }
  static std::string read(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static bool exists(const std::string& name) { return std::filesystem::exists(name); }

 private:
  std::filesystem::path path_;
  std::filesystem::path old_;
};

inline Mesh* make_mesh(int vertices, int triangles, int edges) {
  return new_mesh(vertices, triangles, edges, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 1.5f);
}

// Each test gets its own live mesh (small capacities unless it asks) and an
// empty selection, with recording hooks.
class LiveMeshTest : public ::testing::Test {
 protected:
  void SetUp() override { use_live_mesh(100, 100, 200); }
  void TearDown() override {
    delete_mesh(ananow);
    ananow = nullptr;
    num_selected = 0;
  }
  void use_live_mesh(int vertices, int triangles, int edges) {
    delete_mesh(ananow);
    ananow = make_mesh(vertices, triangles, edges);
    ASSERT_NE(ananow, nullptr);
    ASSERT_TRUE(allocate_selection_array());
    num_selected = 0;
  }
  void add_vertices(std::initializer_list<std::array<float, 3>> points) {
    for (const auto& p : points) new_vertex(ananow, p[0], p[1], p[2], 0);
  }
  void add_triangles(std::initializer_list<std::array<int, 3>> triangles) {
    for (const auto& t : triangles) new_triangle(ananow, t[0], t[1], t[2], 0);
  }
  void set_selection(std::initializer_list<int> entries) {
    num_selected = 0;
    for (int v : entries) unusual[num_selected++] = v;
  }
  std::vector<int> selection() const { return std::vector<int>(unusual, unusual + num_selected); }
  // Whether the hooks saw the event.
  bool saw(const std::string& event) const {
    for (const auto& e : hooks.rec.events)
      if (e == event) return true;
    return false;
  }
  // The refreshes and alerts the hooks saw, without the busy pointer's.
  std::vector<std::string> screen_events() const {
    std::vector<std::string> out;
    for (const auto& e : hooks.rec.events)
      if (e != "install_timer" && e != "remove_timer" && e != "set_sprite") out.push_back(e);
    return out;
  }

  RecordingHooks hooks;
};

inline std::vector<std::array<int, 3>> triangles_of(const Mesh* m) {
  std::vector<std::array<int, 3>> out;
  for (int i = 0; i < m->num_triangles; i++)
    out.push_back({m->triangles[i].ia, m->triangles[i].ib, m->triangles[i].ic});
  return out;
}

inline std::vector<int> flags_of(const Mesh* m) {
  std::vector<int> out;
  for (int i = 0; i < m->num_triangles; i++) out.push_back(m->triangles[i].orient_flag);
  return out;
}

}  // namespace mesh_test
