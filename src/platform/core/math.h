#pragma once
#include <cmath>

namespace eng {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  [[gnu::always_inline]] constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  [[gnu::always_inline]] constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  [[gnu::always_inline]] constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  [[gnu::always_inline]] constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  [[gnu::always_inline]] constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  [[gnu::always_inline]] constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  [[gnu::always_inline]] constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 xy() const { return {x, y}; }
  float length() const { return std::sqrt(x * x + y * y + z * z); }
};

inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
inline float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
[[gnu::always_inline]] constexpr Vec3 scale_each(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  // Most things in the game are never turned: their zero angles skip the sine, cosine
  // and arc tangent, with the very values (signs of zero included) those would give.
  static Quat from_euler_z(float degrees) {
    float h = degrees * 3.14159265358979f / 360.0f;
    if (h == 0) return {0, 0, h, 1};
    return {0, 0, std::sin(h), std::cos(h)};
  }
  // Rotation about z in degrees (the only rotation a side-view game uses).
  float euler_z() const {
    float across = 2.0f * (w * z + x * y);
    float along = 1.0f - 2.0f * (y * y + z * z);
    if (across == 0 && along > 0) return across * 180.0f / 3.14159265358979f;
    return std::atan2(across, along) * 180.0f / 3.14159265358979f;
  }
  Quat operator*(const Quat& q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
            w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
  }
  Quat inverse() const { return {-x, -y, -z, w}; }
  // Always in place: in the large units the release build compiles, the compiler's
  // growth limits would otherwise leave this, and the cross products, as calls.
  [[gnu::always_inline]] Vec3 rotate(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = cross(u, v) * 2.0f;
    return v + t * w + cross(u, t);
  }
  [[gnu::always_inline]] static constexpr Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  bool operator==(const Quat&) const = default;
};

inline float clampf(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float lerpf(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace eng
