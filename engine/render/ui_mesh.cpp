/*
 * Builds UI shapes as triangles appended to a UIMesh, so several shapes can share one mesh. Plain,
 * sliced and straight filled shapes end in AddQuad, while AddRadialFill writes its own triangle
 * fan. Fills cut positions and texture coordinates by the same fraction, so the image is uncovered
 * rather than squeezed; slicing instead maps fixed border texels onto borders whose drawn size may
 * shrink. Empty slices and fills of amount 0 add nothing.
 */
#include "engine/render/ui_mesh.h"

#include <algorithm>
#include <array>

namespace Engine {

void UIMesh::AddQuad(Rect pos, Rect uv, Color color) {
  // Indices are absolute within the mesh, so the offset must be read before the corners are added.
  int base = int(vertices.size());
  vertices.push_back({{pos.xMin(), pos.yMin()}, color, {uv.xMin(), uv.yMin()}});
  vertices.push_back({{pos.xMin(), pos.yMax()}, color, {uv.xMin(), uv.yMax()}});
  vertices.push_back({{pos.xMax(), pos.yMax()}, color, {uv.xMax(), uv.yMax()}});
  vertices.push_back({{pos.xMax(), pos.yMin()}, color, {uv.xMax(), uv.yMin()}});
  for (int i : {0, 1, 2, 2, 3, 0}) indices.push_back(base + i);
}

std::vector<UIVertex> UIMesh::TriangleStream() const {
  std::vector<UIVertex> out;
  out.reserve(indices.size());
  for (int i : indices) out.push_back(vertices[size_t(i)]);
  return out;
}

void UIMesh::SetTriangleStream(const std::vector<UIVertex>& stream) {
  // Vertices of an incomplete last triangle are dropped: 8 become 6. Shared corners are not merged
  // again, so a quad passed through TriangleStream comes back with 6 vertices instead of 4.
  vertices.assign(stream.begin(), stream.end() - long(stream.size() % 3));
  indices.resize(vertices.size());
  for (size_t i = 0; i < indices.size(); ++i) indices[i] = int(i);
}

Rect UVRectOf(Rect spriteRect, Vector2 textureSize) {
  if (textureSize.x <= 0 || textureSize.y <= 0) return {0, 0, 1, 1};
  return {spriteRect.x / textureSize.x, spriteRect.y / textureSize.y, spriteRect.width / textureSize.x,
          spriteRect.height / textureSize.y};
}

void AddSimple(UIMesh& m, Rect pos, Rect uv, Color color) { m.AddQuad(pos, uv, color); }

namespace {

// Shrinks two opposite borders in proportion when they do not fit in `size`.
void FitBorders(float size, float& a, float& b) {
  float both = a + b;
  if (both > size && both > 0) {
    // Borders 10 and 14 in a size of 12 give k = 0.5, so 5 and 7, which meet with no middle left.
    float k = size / both;
    a *= k;
    b *= k;
  }
}

}  // namespace

void AddSliced(UIMesh& m, Rect pos, Rect spriteRect, Vector2 textureSize, Vector4 border, Color color,
               bool fillCenter, float unitsPerPixel) {
  float l = border.x * unitsPerPixel, b = border.y * unitsPerPixel, r = border.z * unitsPerPixel,
        t = border.w * unitsPerPixel;
  FitBorders(pos.width, l, r);
  FitBorders(pos.height, b, t);
  std::array<float, 4> xs{pos.xMin(), pos.xMin() + l, pos.xMax() - r, pos.xMax()};
  std::array<float, 4> ys{pos.yMin(), pos.yMin() + b, pos.yMax() - t, pos.yMax()};
  float tw = textureSize.x > 0 ? textureSize.x : 1, th = textureSize.y > 0 ? textureSize.y : 1;
  // Taken from the unshrunk borders, so a squeezed corner still shows its whole border art, only
  // smaller.
  std::array<float, 4> us{spriteRect.xMin() / tw, (spriteRect.xMin() + border.x) / tw,
                          (spriteRect.xMax() - border.z) / tw, spriteRect.xMax() / tw};
  std::array<float, 4> vs{spriteRect.yMin() / th, (spriteRect.yMin() + border.y) / th,
                          (spriteRect.yMax() - border.w) / th, spriteRect.yMax() / th};
  for (int ix = 0; ix < 3; ++ix)
    for (int iy = 0; iy < 3; ++iy) {
      if (!fillCenter && ix == 1 && iy == 1) continue;
      if (xs[ix + 1] - xs[ix] <= 0 || ys[iy + 1] - ys[iy] <= 0) continue;
      m.AddQuad({xs[ix], ys[iy], xs[ix + 1] - xs[ix], ys[iy + 1] - ys[iy]},
                {us[ix], vs[iy], us[ix + 1] - us[ix], vs[iy + 1] - vs[iy]}, color);
    }
}

void AddHorizontalFill(UIMesh& m, Rect pos, Rect uv, Color color, int origin, float amount) {
  amount = Mathf::Clamp01(amount);
  if (amount <= 0) return;
  Rect p = pos, u = uv;
  p.width *= amount;
  u.width *= amount;
  // Origin 1 keeps the right edge fixed: 0.3 of a rect from 0 to 100 covers 70 to 100, with u from
  // 0.7 to 1.
  if (origin == 1) {
    p.x = pos.xMax() - p.width;
    u.x = uv.xMax() - u.width;
  }
  m.AddQuad(p, u, color);
}

void AddVerticalFill(UIMesh& m, Rect pos, Rect uv, Color color, int origin, float amount) {
  amount = Mathf::Clamp01(amount);
  if (amount <= 0) return;
  Rect p = pos, u = uv;
  p.height *= amount;
  u.height *= amount;
  // Origin 1 keeps the top edge fixed: 0.25 of a rect from 0 to 100 covers 75 to 100.
  if (origin == 1) {
    p.y = pos.yMax() - p.height;
    u.y = uv.yMax() - u.height;
  }
  m.AddQuad(p, u, color);
}

namespace {

struct Sweep {
  Vector2 centre;   // in the unit square
  float low = 0;    // the interior angles are [low, low + total], degrees, y up
  float total = 360;
};

Sweep SweepOf(RadialKind kind, int origin) {
  // Keeps the index inside the four-entry tables; 5 wraps to 1.
  origin &= 3;
  switch (kind) {
    case RadialKind::Radial360: {
      static const float start[4] = {-90, 0, 90, 180};  // Bottom, Right, Top, Left
      return {{0.5f, 0.5f}, start[origin], 360};
    }
    case RadialKind::Radial180: {
      static const Vector2 centre[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
      static const float low[4] = {0, -90, 180, 90};
      return {centre[origin], low[origin], 180};
    }
    case RadialKind::Radial90:
    default: {
      static const Vector2 centre[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      static const float low[4] = {0, -90, 180, 90};
      return {centre[origin], low[origin], 90};
    }
  }
}

// Where a ray from `c` (inside or on the unit square) at `degrees` leaves the square.
Vector2 Exit(Vector2 c, float degrees) {
  // At 90 degrees the computed cosine can be tiny instead of 0. From a centre on the left edge, a
  // tiny negative dx would give t = 0 and end the ray where it began, so nearly parallel sides are
  // skipped.
  const float eps = 1e-6f;
  float dx = std::cos(degrees * Mathf::Deg2Rad), dy = std::sin(degrees * Mathf::Deg2Rad);
  float t = 1e9f;
  if (dx > eps) t = std::min(t, (1 - c.x) / dx);
  if (dx < -eps) t = std::min(t, -c.x / dx);
  if (dy > eps) t = std::min(t, (1 - c.y) / dy);
  if (dy < -eps) t = std::min(t, -c.y / dy);
  return {Mathf::Clamp01(c.x + dx * t), Mathf::Clamp01(c.y + dy * t)};
}

}  // namespace

void AddRadialFill(UIMesh& m, Rect pos, Rect uv, Color color, RadialKind kind, int origin, float amount,
                   bool clockwise) {
  amount = Mathf::Clamp01(amount);
  if (amount <= 0) return;
  Sweep s = SweepOf(kind, origin);
  bool full = kind == RadialKind::Radial360;
  // Screen-clockwise is decreasing angle with y up; partial sweeps start from the end that
  // keeps them inside the rect.
  float dir = clockwise ? -1.0f : 1.0f;
  // For a radial 180 from Bottom, clockwise starts at 180 and falls towards 0, while
  // counterclockwise starts at 0 and rises.
  float start = full ? s.low : (clockwise ? s.low + s.total : s.low);
  float sweep = s.total * amount;

  std::vector<std::pair<float, Vector2>> rim;  // angle past the start, unit-square point
  rim.push_back({0, Exit(s.centre, start)});
  for (Vector2 k : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}) {
    if (k == s.centre) continue;
    float phi = std::atan2(k.y - s.centre.y, k.x - s.centre.x) * Mathf::Rad2Deg;
    // How far the sweep turns before it meets this corner. Clockwise from Bottom (-90), the
    // bottom-left corner at -135 is 45 along; the top-left at 135 gives -225, which becomes 135
    // once 360 is added.
    float r = std::fmod((phi - start) * dir, 360.0f);
    if (r < 0) r += 360;
    // A corner that coincides with either end of the sweep is already covered by an Exit point;
    // the margin keeps it from being added twice.
    if (r > 1e-3f && r < sweep - 1e-3f) rim.push_back({r, k});
  }
  std::sort(rim.begin(), rim.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  rim.push_back({sweep, Exit(s.centre, start + dir * sweep)});

  auto vertex = [&](Vector2 n) {
    return UIVertex{{pos.x + n.x * pos.width, pos.y + n.y * pos.height}, color,
                    {uv.x + n.x * uv.width, uv.y + n.y * uv.height}};
  };
  int base = int(m.vertices.size());
  m.vertices.push_back(vertex(s.centre));
  for (const auto& p : rim) m.vertices.push_back(vertex(p.second));
  // Rim point 0 is vertex base + 1, so triangle i joins the centre to rim points i - 1 and i.
  // Three rim points make two triangles.
  for (int i = 1; i < int(rim.size()); ++i) {
    m.indices.push_back(base);
    m.indices.push_back(base + i);
    m.indices.push_back(base + i + 1);
  }
}

}  // namespace Engine
