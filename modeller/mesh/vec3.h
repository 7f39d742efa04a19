// A small 3-vector of floats for the mesh workers and the 3D view: sums,
// differences, scaling, dot and cross products, length and the unit vector.
// `normalized` of the zero vector is the zero vector, so a degenerate
// triangle's normal is (0, 0, 0).
#pragma once

#include <cmath>

struct vec3 {
  float x = 0, y = 0, z = 0;

  constexpr vec3() = default;
  constexpr vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

  constexpr vec3 operator+(const vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr vec3 operator-(const vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr vec3 operator-() const { return {-x, -y, -z}; }
  constexpr vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  // Each component divided (not multiplied by 1 / s, which may round
  // differently).
  constexpr vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  vec3& operator+=(const vec3& o) { return *this = *this + o; }
  vec3& operator-=(const vec3& o) { return *this = *this - o; }
  vec3& operator*=(float s) { return *this = *this * s; }
  constexpr bool operator==(const vec3& o) const = default;
};

constexpr vec3 operator*(float s, const vec3& v) { return v * s; }

constexpr float dot(const vec3& a, const vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

constexpr vec3 cross(const vec3& a, const vec3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline float length(const vec3& v) { return std::sqrt(dot(v, v)); }

// The unit vector by division by the length, as the mesh's normals are
// made; the zero vector stays.
inline vec3 divided_by_length(const vec3& v) {
  const float l = length(v);
  return l == 0.0f ? v : v / l;
}

inline vec3 normalized(const vec3& v) {
  const float l = length(v);
  return l > 0 ? v * (1.0f / l) : vec3{};
}
