/*
 * Keeps short operations inline and declares the longer ones for the source file. Vectors,
 * quaternions, colours and rectangles compare member by member with exact float equality, so
 * computed values are better compared through a tolerance. Default construction gives zero vectors
 * and rectangles, but identity rotations and matrices and an opaque black colour. Interpolation
 * clamps its parameter to 0..1 through Mathf.
 */
#pragma once
// Value types of the engine: vectors, quaternions (degrees at the API, like the rest of the
// engine), colours, rectangles and 4x4 matrices. Plain structs, copied freely.
#include <cmath>

namespace Engine {

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }
  float magnitude() const { return std::sqrt(x * x + y * y); }
  // Saves the square root when only comparing lengths: shorter than 5 means a result below 25.
  float sqrMagnitude() const { return x * x + y * y; }
  Vector2 normalized() const;
  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).magnitude(); }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t);
  // Multiplies per component. It is a named function because operator* on vectors takes only a
  // scalar.
  static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr bool operator==(Vector2, Vector2) = default;
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Implicit, so a Vector2 can be passed wherever a Vector3 is expected, with z = 0. The way back
  // is explicit because it drops z.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
  constexpr explicit operator Vector2() const { return {x, y}; }
  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  float sqrMagnitude() const { return x * x + y * y + z * z; }
  Vector3 normalized() const;
  static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static Vector3 Cross(Vector3 a, Vector3 b);
  static float Distance(Vector3 a, Vector3 b);
  static Vector3 Lerp(Vector3 a, Vector3 b, float t);
  static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  friend constexpr bool operator==(Vector3, Vector3) = default;
};

struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;
  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  friend constexpr bool operator==(Vector4, Vector4) = default;
};

// Declares six operators that the source file must define for each type, and builds the compound
// assignments on them. A further vector type therefore needs its own definitions there. There is
// no compound division.
#define ENGINE_VECTOR_OPS(V)                                                   \
  V operator+(V a, V b);                                                       \
  V operator-(V a, V b);                                                       \
  V operator-(V a);                                                            \
  V operator*(V a, float s);                                                   \
  V operator*(float s, V a);                                                   \
  V operator/(V a, float s);                                                   \
  inline V& operator+=(V& a, V b) { return a = a + b; }                        \
  inline V& operator-=(V& a, V b) { return a = a - b; }                        \
  inline V& operator*=(V& a, float s) { return a = a * s; }
ENGINE_VECTOR_OPS(Vector2)
ENGINE_VECTOR_OPS(Vector3)
ENGINE_VECTOR_OPS(Vector4)
#undef ENGINE_VECTOR_OPS

struct Quaternion {
  // w defaults to 1 because an all-zero quaternion is not a rotation.
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
  // Degrees; applied about z, then x, then y.
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
  // The axis may have any length above the normalisation threshold; it is normalised inside.
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  // Negating x, y and z inverts a unit quaternion only. Normalise first if the length may have
  // drifted.
  static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
  static Quaternion Normalize(Quaternion q);
  // For unit quaternions, a result near 1 or -1 means nearly the same rotation, since q and -q
  // rotate alike.
  static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // The angles may differ from those passed to Euler() while describing the same rotation:
  // Euler(100, 0, 0) reads back as about (80, 180, 180).
  Vector3 eulerAngles() const;  // degrees in [0, 360)
  // Compares components, so q and -q are unequal although they rotate identically.
  friend constexpr bool operator==(Quaternion, Quaternion) = default;
};
Quaternion operator*(Quaternion a, Quaternion b);
Vector3 operator*(Quaternion q, Vector3 v);

struct Color {
  // Alpha starts at 1, so naming only r, g and b gives an opaque colour.
  float r = 0, g = 0, b = 0, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static Color Lerp(Color a, Color b, float t);
  friend constexpr bool operator==(Color, Color) = default;
};
// Multiplies all four channels, alpha included, so white leaves a colour unchanged.
Color operator*(Color a, Color b);

struct Rect {
  // x and y are the minimum corner as long as width and height are not negative; nothing here
  // reorders them.
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
  // The minimum edges are inside and the maximum edges outside, so a point on the border of two
  // adjoining rectangles belongs to one only. Rect(0, 0, 10, 10) holds (0, 0) but not (10, 5). A
  // zero or negative size contains nothing.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  friend constexpr bool operator==(Rect, Rect) = default;
};

// Column-major: m[column][row]; points are columns.
struct Matrix4x4 {
  // Each inner brace is a column, not a row. m[3] holds the translation, and the fourth element of
  // each column feeds w.
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  static Matrix4x4 identity() { return {}; }
  static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
  Matrix4x4 inverse() const;
  Vector3 MultiplyPoint(Vector3 p) const;
  Vector3 MultiplyVector(Vector3 v) const;
};
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// A NaN fails both comparisons and comes back unchanged, so clamping does not remove it.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0, 1); }
// Lerp(10, 20, 0.25) is 12.5, and any t above 1 gives 20.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// The tolerance grows with the larger value: about 0.00001 near zero and 0.01 near 1000. The added
// 1 keeps it from shrinking to nothing when both values are close to zero.
inline bool Approximately(float a, float b) { return std::fabs(a - b) <= 1e-5f * (1 + std::fmax(std::fabs(a), std::fabs(b))); }
}  // namespace Mathf

}  // namespace Engine
