#include "modeller/mesh/raw_reader.h"

#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "modeller/mesh/mesh_file_text.h"
#include "modeller/mesh/mesh_read_results.h"
#include "modeller/mesh/mesh_store.h"
#include "modeller/mesh/orientation.h"

namespace {

// The characters that begin a data line.
bool begins_data(int c) {
  return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == ',';
}

// The vertices of one file by their exact coordinates: the lowest index with
// those three values as stored. -0 and +0 are one key; a NaN has none and
// never equals anything.
class VertexIndex {
 public:
  struct Key {
    uint32_t x, y, z;
    bool operator==(const Key&) const = default;
  };
  // False for a point with a NaN coordinate.
  static bool key_of(float x, float y, float z, Key* k) {
    if (x != x || y != y || z != z) return false;
    *k = Key{bits(x), bits(y), bits(z)};
    return true;
  }
  int find(const Key& k) const {
    const auto it = map_.find(k);
    return it == map_.end() ? -1 : it->second;
  }
  // Keeps the first index given for a key.
  void add(const Key& k, int v) { map_.emplace(k, v); }

 private:
  static uint32_t bits(float f) {
    // The reader negates y, so a plain 0 in the file arrives here as -0 and would otherwise miss a
    // vertex stored with +0.
    if (f == 0.0f) f = 0.0f;  // -0 folded into +0
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
  }
  struct Hash {
    size_t operator()(const Key& k) const {
      uint64_t h = k.x * 0x9E3779B97F4A7C15ull;
      h ^= (h >> 29) ^ (k.y * 0xBF58476D1CE4E5B9ull);
      h ^= (h >> 31) ^ (k.z * 0x94D049BB133111EBull);
      return static_cast<size_t>(h ^ (h >> 32));
    }
  };
  std::unordered_map<Key, int, Hash> map_;
};

}  // namespace

int load_RAW_triangle_mesh(Mesh* mesh, const char* path) {
  if (!mesh || !path) return kCannotRead;
  mesh_files::InFile file(mesh_files::open_mesh_file(path));
  FILE* f = file.get();
  if (!f) return kCannotRead;
  const mesh_files::CLocale c_locale;
  VertexIndex index;
  AppendOrienter orienter(mesh);
  char line[mesh_files::kLineMax + 2];
  for (;;) {
    int c;
    while ((c = getc_unlocked(f)) != EOF && !begins_data(c)) {
    }
    if (c == EOF) break;
    ungetc(c, f);
    mesh_files::read_line(f, line);
    const char* field[9];
    if (mesh_files::Fields(line).take(field, 9) < 9) continue;
    float p[9];
    for (int k = 0; k < 9; k++)
      if (!mesh_files::coordinate_value(field[k], &p[k])) return kBadNumber;
    int corner[3];
    for (int k = 0; k < 3; k++) {
      const float x = p[3 * k], y = -p[3 * k + 1], z = p[3 * k + 2];
      VertexIndex::Key key;
      const bool keyed = VertexIndex::key_of(x, y, z, &key);
      corner[k] = keyed ? index.find(key) : -1;
      if (corner[k] >= 0) continue;
      if (mesh->num_vertices >= mesh->vertex_capacity - 1) return kVerticesFull;
      corner[k] = new_vertex(mesh, x, y, z, 0);
      if (keyed) index.add(key, corner[k]);
    }
    if (mesh->num_triangles >= mesh->triangle_capacity - 1) return kTrianglesFull;
    orienter.orient_new(new_triangle(mesh, corner[0], corner[1], corner[2], 0));
  }
  return std::ferror(f) ? kCannotRead : kReadOk;
}
