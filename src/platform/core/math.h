/*
 * Supplies the arithmetic behind positions, tints and hit areas as plain values that own nothing.
 * Vector2 and Vector3 convert into each other implicitly, so 2D and 3D values mix in one
 * expression, at the cost of z. The Lerp functions clamp their factor to 0..1 and so do not
 * extrapolate, while the MoveTowards functions step by a distance and return the target itself on
 * arrival. The == operators compare exactly; Approximately is the tolerant test for floats.
 */
#pragma once
// Small value types shared by the whole game: vectors, colours, rectangles and the
// float helpers the game code leans on. Angles are in degrees unless a name says radians.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace wl {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Exact comparison of both floats, so a computed position can differ from the expected one by
  // rounding alone.
  constexpr bool operator==(const Vector2&) const = default;

  float magnitude() const { return std::sqrt(x * x + y * y); }
  // Skips the square root; compare it with a squared distance, such as 25 for a range of 5.
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  /// Unit vector in the same direction; zero stays zero.
  Vector2 normalized() const {
    float m = magnitude();
    // Lengths up to 1e-5 count as zero, which avoids dividing by zero or by a length that is
    // mostly rounding error.
    return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
  }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    // Clamping first means t = 1.5 gives b and t = -1 gives a.
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  /// Moves `current` towards `target` by at most `maxDelta`, never past it.
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
    Vector2 d = target - current;
    float m = d.magnitude();
    // Returning the target itself avoids rounding error on arrival, so callers can test for it
    // with ==. The zero test matters when maxDelta is negative, where the division below would
    // otherwise be 0 / 0.
    if (m <= maxDelta || m == 0) return target;
    // From (0, 0) to (3, 4) with maxDelta 2, m is 5, the direction is (0.6, 0.8) and the result is
    // (1.2, 1.6). A negative maxDelta moves away from the target.
    return current + d / m * maxDelta;
  }
};
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // A 2D value enters 3D with z = 0, so assigning one to a Vector3 overwrites any depth it had.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like the engine the game was designed on
  // Drops z without notice: passing a Vector3 through a function that takes Vector2 loses its
  // depth.
  constexpr operator Vector2() const { return {x, y}; }    // NOLINT

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  constexpr bool operator==(const Vector3&) const = default;

  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  Vector3 normalized() const {
    float m = magnitude();
    // Same cut-off as in Vector2, here on the length that includes z.
    return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
  }
  // Counts z as well, so two points at the same x and y but different depths are not at distance
  // 0.
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 d = target - current;
    float m = d.magnitude();
    // Same arrival rule as the 2D version: the exact target comes back, and a zero distance never
    // reaches the division.
    if (m <= maxDelta || m == 0) return target;
    return current + d / m * maxDelta;
  }
};
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

/// RGBA colour, each channel 0..1.
struct Color {
  // A default colour is opaque white, which leaves another colour unchanged when multiplied with
  // it.
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  // Multiplies channel by channel, alpha included, so tinting with an alpha of 0.5 halves the
  // opacity.
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  static constexpr Color Lerp(Color x, Color y, float t) {
    // With t held in 0..1, the result stays between the two colours in each channel.
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
  /// Parses "#RRGGBB" or "#RRGGBBAA"; returns false and leaves `out` alone on bad text.
  static bool FromHex(const char* text, Color& out);
};

/// Axis-aligned rectangle: position is the lower-left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr bool Contains(Vector2 p) const {
    // All four edges count as inside, so a point on the border shared by two touching rectangles
    // is in both.
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  constexpr bool operator==(const Rect&) const = default;
};

namespace Mathf {
// Expects lo <= hi. The lower bound is tested first, so with swapped bounds a value below lo still
// returns lo.
constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline bool Approximately(float a, float b) {
  // The tolerance grows with the larger magnitude but is at least 1e-6: near 1000 it is about
  // 0.001, while near 0 the floor keeps tiny values comparable.
  return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
inline float MoveTowards(float current, float target, float maxDelta) {
  // Covers the last step, so the value lands on the target and does not swing around it.
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
/// Shortest signed difference from `a` to `b` in degrees, in -180..180.
inline float DeltaAngle(float a, float b) {
  // fmod keeps the sign of b - a and stays within one turn, so a single correction is enough. From
  // 350 to 10 the difference is -340, which becomes 20; from 10 to 350 it is 340, which becomes
  // -20.
  float d = std::fmod(b - a, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
// Rounds down, unlike a plain cast, which cuts towards zero: -0.5 gives -1, not 0.
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
inline int RoundToInt(float v) { return static_cast<int>(std::lround(v)); }
}  // namespace Mathf

}  // namespace wl
