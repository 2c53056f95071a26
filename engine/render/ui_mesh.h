#pragma once
// The triangles of UI graphics, in the canvas's y-up units, before they meet a back end.
// Simple quads, 9-slice (sliced) quads and filled (horizontal, vertical, radial) shapes are
// built here so their geometry can be checked without a display.
//   UIMesh m;
//   AddSliced(m, {0, 0, 200, 80}, sprite->rect(), {128, 128}, sprite->border(), Color::white());
//   AddRadialFill(m, rect, uv, color, FillOrigin360::Bottom, 0.25f, /*clockwise=*/true);
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

struct UIVertex {
  Vector2 position;
  Color color;
  Vector2 uv;  // 0..1 across the texture, v from its bottom edge
};

struct UIMesh {
  std::vector<UIVertex> vertices;
  std::vector<int> indices;  // triangles, three per face
  void Clear() { vertices.clear(), indices.clear(); }
  // Two triangles (0, 1, 2), (2, 3, 0) over four new corners: bottom-left, top-left, top-right, bottom-right.
  void AddQuad(Rect pos, Rect uv, Color color);
  // Three vertices per triangle, in index order; and the mesh made again from such a list.
  std::vector<UIVertex> TriangleStream() const;
  void SetTriangleStream(const std::vector<UIVertex>& stream);
};

// The part of a texture a sprite rect covers, in 0..1 units (v from the bottom).
Rect UVRectOf(Rect spriteRect, Vector2 textureSize);

void AddSimple(UIMesh& m, Rect pos, Rect uv, Color color);

// Nine quads: the border (left, bottom, right, top, in pixels of the sprite) keeps its size of
// `unitsPerPixel` units per pixel, shrunk in proportion when the rect is smaller than two
// borders; the centre and edges stretch. Slices of no size are left out.
void AddSliced(UIMesh& m, Rect pos, Rect spriteRect, Vector2 textureSize, Vector4 border, Color color,
               bool fillCenter = true, float unitsPerPixel = 1);

// Origins: horizontal Left 0 / Right 1, vertical Bottom 0 / Top 1.
void AddHorizontalFill(UIMesh& m, Rect pos, Rect uv, Color color, int origin, float amount);
void AddVerticalFill(UIMesh& m, Rect pos, Rect uv, Color color, int origin, float amount);

// Radial fills sweep `amount` of a turn around a centre: radial 360 around the rect's centre
// from origin Bottom 0, Right 1, Top 2, Left 3; radial 180 around the middle of edge Bottom 0,
// Left 1, Top 2, Right 3; radial 90 around corner BottomLeft 0, TopLeft 1, TopRight 2,
// BottomRight 3. Clockwise is as seen on screen. Angles are measured across the rect taken
// as a unit square, so an eighth of a radial 360 from Bottom ends at a corner on any rect.
enum class RadialKind { Radial90, Radial180, Radial360 };
void AddRadialFill(UIMesh& m, Rect pos, Rect uv, Color color, RadialKind kind, int origin, float amount,
                   bool clockwise);

}  // namespace Engine
