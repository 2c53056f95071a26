/*
 * Implements the arithmetic that the math header only declares. Vector operators work per
 * component, and quaternion products underlie the Euler conversions and the rotation part of TRS.
 * Matrices transform column vectors, so in a product of quaternions or matrices the right-hand
 * factor acts first. Euler() and eulerAngles() share one axis order and must change together.
 */
#include "engine/core/math.h"

#include <algorithm>

namespace Engine {

Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
Vector2 operator*(float s, Vector2 a) { return a * s; }
// A zero divisor is not caught and gives infinities or NaN, so normalized() checks the length
// before dividing.
Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }

Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
Vector3 operator*(float s, Vector3 a) { return a * s; }
Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }

Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
Vector4 operator*(Vector4 a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
Vector4 operator*(float s, Vector4 a) { return a * s; }
Vector4 operator/(Vector4 a, float s) { return {a.x / s, a.y / s, a.z / s, a.w / s}; }

// (3, 4) has length 5 and becomes (0.6, 0.8). A length of 1e-5 or less, or NaN, gives zero.
Vector2 Vector2::normalized() const {
  float m = magnitude();
  return m > 1e-5f ? *this / m : zero();
}
// Clamping t rules out extrapolation: from 0 to 10 at t = 1.5 gives 10.
Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

Vector3 Vector3::normalized() const {
  float m = magnitude();
  return m > 1e-5f ? *this / m : zero();
}
// Order matters: right x up is forward, and swapping the arguments negates the result.
Vector3 Vector3::Cross(Vector3 a, Vector3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Mathf::Clamp01(t); }

// The result is not renormalised, so long chains drift from unit length unless Normalize() is
// applied.
Quaternion operator*(Quaternion a, Quaternion b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Shortcut for q * v * inverse(q), valid for unit quaternions only. For 90 degrees about z and v =
// (1, 0, 0), t is (0, 1.414, 0); the sum (1, 0, 0) + (0, 1, 0) + (-1, 0, 0) is (0, 1, 0).
Vector3 operator*(Quaternion q, Vector3 v) {
  Vector3 u(q.x, q.y, q.z);
  Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * q.w + Vector3::Cross(u, t);
}

// Uses half the angle because rotating a vector applies the quaternion twice. A zero axis leaves
// only w, which rotates nothing.
Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  Vector3 n = axis.normalized();
  float h = degrees * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::Euler(float x, float y, float z) {
  return AngleAxis(y, Vector3::up()) * AngleAxis(x, Vector3::right()) * AngleAxis(z, Vector3::forward());
}

Quaternion Quaternion::Normalize(Quaternion q) {
  float m = std::sqrt(Dot(q, q));
  // Too short to divide by; identity keeps the result a usable rotation.
  if (m < 1e-8f) return identity();
  return {q.x / m, q.y / m, q.z / m, q.w / m};
}

namespace {
// fmod keeps the sign, so -90 becomes 270. Values just under 360 snap to 0, so rounding noise such
// as -0.0001 does not read as a full turn.
float Wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  if (r >= 359.9995f) r = 0;
  return r;
}
}  // namespace

Vector3 Quaternion::eulerAngles() const {
  // Inverse of Euler(): R = Ry * Rx * Rz.
  float sinX = 2 * (w * x - y * z);
  // Rounding can push the sine slightly past 1, where asin would return NaN.
  sinX = Mathf::Clamp(sinX, -1, 1);
  float ex, ey, ez;
  // With x at about 90 degrees, y and z turn about the same axis. The whole turn goes to y:
  // Euler(90, 30, 10) reads back as (90, 20, 0).
  if (std::fabs(sinX) > 0.99999f) {
    ex = std::copysign(90.0f, sinX);
    ey = std::atan2(2 * (w * y - x * z), 1 - 2 * (y * y + z * z)) * Mathf::Rad2Deg;
    ez = 0;
  } else {
    ex = std::asin(sinX) * Mathf::Rad2Deg;
    ey = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y)) * Mathf::Rad2Deg;
    ez = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z)) * Mathf::Rad2Deg;
  }
  return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

Color Color::Lerp(Color a, Color b, float t) {
  t = Mathf::Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += a.m[k][row] * b.m[c][k];
      r.m[c][row] = s;
    }
  return r;
}

// Each column is a scaled axis after rotation, and the last holds the translation. Points are thus
// scaled, rotated, then moved.
Matrix4x4 Matrix4x4::TRS(Vector3 t, Quaternion q, Vector3 s) {
  Vector3 cx = q * Vector3(s.x, 0, 0), cy = q * Vector3(0, s.y, 0), cz = q * Vector3(0, 0, s.z);
  Matrix4x4 r;
  r.m[0][0] = cx.x, r.m[0][1] = cx.y, r.m[0][2] = cx.z, r.m[0][3] = 0;
  r.m[1][0] = cy.x, r.m[1][1] = cy.y, r.m[1][2] = cy.z, r.m[1][3] = 0;
  r.m[2][0] = cz.x, r.m[2][1] = cz.y, r.m[2][2] = cz.z, r.m[2][3] = 0;
  r.m[3][0] = t.x, r.m[3][1] = t.y, r.m[3][2] = t.z, r.m[3][3] = 1;
  return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  float x = m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0];
  float y = m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1];
  float z = m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2];
  float w = m[0][3] * p.x + m[1][3] * p.y + m[2][3] * p.z + m[3][3];
  // Divides only for projective matrices. A w of 0 returns the undivided coordinates.
  return w != 0 && w != 1 ? Vector3(x / w, y / w, z / w) : Vector3(x, y, z);
}

// Leaves out the translation column, as suits directions.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
          m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

// Gauss-Jordan with partial pivoting; a singular matrix yields zeros.
Matrix4x4 Matrix4x4::inverse() const {
  double a[4][8];
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      // Swaps the indices so the elimination works on ordinary rows, with the identity alongside
      // in the right half.
      a[r][c] = m[c][r];
      a[r][c + 4] = r == c ? 1 : 0;
    }
  for (int col = 0; col < 4; ++col) {
    int pivot = col;
    for (int r = col + 1; r < 4; ++r)
      if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
    if (std::fabs(a[pivot][col]) < 1e-12) {
      // A default matrix is the identity, so the zeros must be written explicitly.
      Matrix4x4 zero;
      for (auto& c : zero.m) std::fill(c, c + 4, 0.0f);
      return zero;
    }
    if (pivot != col)
      for (int c = 0; c < 8; ++c) std::swap(a[pivot][c], a[col][c]);
    // Copied first, because the loop overwrites this element with 1. The factor f below is saved
    // for the same reason.
    double d = a[col][col];
    for (int c = 0; c < 8; ++c) a[col][c] /= d;
    for (int r = 0; r < 4; ++r) {
      if (r == col) continue;
      double f = a[r][col];
      for (int c = 0; c < 8; ++c) a[r][c] -= f * a[col][c];
    }
  }
  Matrix4x4 out;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) out.m[c][r] = static_cast<float>(a[r][c + 4]);
  return out;
}

}  // namespace Engine
