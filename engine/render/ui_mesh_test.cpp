/*
 * Checks the mesh builders against hand-worked positions, texture coordinates and counts. The
 * tests index vertices directly, so they also fix the order in which quads, slices and rim points
 * are added: changing that order fails here even if the drawn picture stays the same.
 */
#include "engine/render/ui_mesh.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

std::vector<Vector2> Positions(const UIMesh& m) {
  std::vector<Vector2> out;
  for (const UIVertex& v : m.vertices) out.push_back(v.position);
  return out;
}

// The tolerance absorbs float rounding from the trigonometry and the divisions.
void ExpectNear(Vector2 a, Vector2 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

TEST(SimpleMesh, TriangleStreamRunsBottomLeftTopLeftTopRightThenBack) {
  UIMesh m;
  AddSimple(m, {0, 0, 10, 20}, {0, 0, 1, 1}, Color::white());
  std::vector<UIVertex> stream = m.TriangleStream();
  ASSERT_EQ(stream.size(), 6u);
  const Vector2 want[6] = {{0, 0}, {0, 20}, {10, 20}, {10, 20}, {10, 0}, {0, 0}};
  for (int i = 0; i < 6; ++i) ExpectNear(stream[size_t(i)].position, want[i], "stream");
  // Entry 1 is the top-left corner, which just one triangle uses. Top-right and bottom-left appear
  // twice in the stream, and moving one copy would leave the other behind.
  stream[1].position.x += 5;
  m.SetTriangleStream(stream);
  // The rebuilt mesh has one vertex per stream entry, not the quad's original 4.
  EXPECT_EQ(m.vertices.size(), 6u);
  EXPECT_EQ(m.TriangleStream()[1].position, Vector2(5, 20));
}

TEST(SlicedMesh, BordersKeepTheirSizeAndTheirTexels) {
  UIMesh m;
  // 64 x 64 sprite with border left 10, bottom 12, right 14, top 16 on a 200 x 100 rect at (10, 20).
  AddSliced(m, {10, 20, 200, 100}, {0, 0, 64, 64}, {64, 64}, {10, 12, 14, 16}, Color::white());
  // Nine quads, each with 4 corners and 6 indices.
  ASSERT_EQ(m.vertices.size(), 36u);
  ASSERT_EQ(m.indices.size(), 54u);
  // Quads go column by column from the bottom-left; each quad's corners are BL, TL, TR, BR.
  const float xs[4] = {10, 20, 196, 210}, ys[4] = {20, 32, 104, 120};
  // 50 is 64 - 14 and 48 is 64 - 16, the inner edges of the right and top borders.
  const float us[4] = {0, 10 / 64.f, 50 / 64.f, 1}, vs[4] = {0, 12 / 64.f, 48 / 64.f, 1};
  for (int ix = 0; ix < 3; ++ix)
    for (int iy = 0; iy < 3; ++iy) {
      // Columns are the outer loop, so the slice number is ix * 3 + iy, at 4 vertices each.
      // Corners 0 and 2 are opposite, which is enough to pin down the whole slice.
      const UIVertex* q = &m.vertices[size_t((ix * 3 + iy) * 4)];
      ExpectNear(q[0].position, {xs[ix], ys[iy]}, "bottom-left");
      ExpectNear(q[2].position, {xs[ix + 1], ys[iy + 1]}, "top-right");
      ExpectNear(q[0].uv, {us[ix], vs[iy]}, "bottom-left uv");
      ExpectNear(q[2].uv, {us[ix + 1], vs[iy + 1]}, "top-right uv");
    }
}

TEST(SlicedMesh, BordersShrinkInProportionAndEmptySlicesAreSkipped) {
  UIMesh m;
  // 12 wide for borders 10 + 14: both scale by 0.5 (5 and 7), leaving no middle column;
  // 28 high for 12 + 16: no middle row either.
  AddSliced(m, {0, 0, 12, 28}, {0, 0, 64, 64}, {64, 64}, {10, 12, 14, 16}, Color::white());
  // The four corner slices remain, in the order bottom-left, top-left, bottom-right, top-right, so
  // vertex 8 begins the bottom-right one.
  ASSERT_EQ(m.vertices.size(), 4u * 4);
  ExpectNear(m.vertices[2].position, {5, 12}, "bottom-left corner slice");
  ExpectNear(m.vertices[8].position, {5, 0}, "right column starts at the shrunk left border");
  ExpectNear(m.vertices[10].position, {12, 12}, "bottom-right corner slice");
  ExpectNear(m.vertices[8].uv, {50 / 64.f, 0}, "its texels are the unshrunk border's");
  UIMesh hollow;
  AddSliced(hollow, {0, 0, 100, 100}, {0, 0, 64, 64}, {64, 64}, {10, 10, 10, 10}, Color::white(), false);
  EXPECT_EQ(hollow.vertices.size(), 8u * 4);
}

TEST(RadialFill, SweepsFromTheOriginAroundTheCentre) {
  struct Case {
    float amount;
    bool clockwise;
    Rect rect;
    std::vector<Vector2> rim;  // after the centre
  };
  // Origin 0 starts at the bottom middle. A full turn lists that point first and last to close the
  // fan, while an eighth ends exactly on a corner, which must appear once.
  const Case cases[] = {
      {0.25f, true, {0, 0, 100, 100}, {{50, 0}, {0, 0}, {0, 50}}},
      {0.5f, true, {0, 0, 100, 100}, {{50, 0}, {0, 0}, {0, 100}, {50, 100}}},
      {1.0f, true, {0, 0, 100, 100}, {{50, 0}, {0, 0}, {0, 100}, {100, 100}, {100, 0}, {50, 0}}},
      {0.125f, false, {0, 0, 100, 100}, {{50, 0}, {100, 0}}},
      {0.375f, false, {0, 0, 100, 100}, {{50, 0}, {100, 0}, {100, 100}}},
      // Angles run across the rect as a unit square: an eighth reaches the corner on any shape.
      {0.125f, true, {10, 10, 200, 100}, {{110, 10}, {10, 10}}},
  };
  for (const Case& c : cases) {
    UIMesh m;
    AddRadialFill(m, c.rect, {0, 0, 1, 1}, Color::white(), RadialKind::Radial360, 0, c.amount, c.clockwise);
    auto pos = Positions(m);
    ASSERT_EQ(pos.size(), c.rim.size() + 1) << c.amount;
    ExpectNear(pos[0], c.rect.center(), "centre");
    for (size_t i = 0; i < c.rim.size(); ++i) ExpectNear(pos[i + 1], c.rim[i], "rim");
    // Each neighbouring pair of rim points makes one triangle: 3 points give 2 triangles, so 6
    // indices.
    EXPECT_EQ(m.indices.size(), (c.rim.size() - 1) * 3);
  }
  UIMesh none;
  // Amount 0 must return before even the centre vertex is added.
  AddRadialFill(none, {0, 0, 100, 100}, {0, 0, 1, 1}, Color::white(), RadialKind::Radial360, 0, 0, true);
  EXPECT_TRUE(none.vertices.empty());
}

TEST(RadialFill, OtherOriginsAndTexelsFollowThePosition) {
  UIMesh m;
  // From the top, a quarter clockwise ends at the right edge's middle.
  AddRadialFill(m, {0, 0, 100, 100}, {0.5f, 0.5f, 0.5f, 0.5f}, Color::white(), RadialKind::Radial360, 2, 0.25f, true);
  auto pos = Positions(m);
  ASSERT_EQ(pos.size(), 4u);
  ExpectNear(pos[1], {50, 100}, "start");
  ExpectNear(pos[2], {100, 100}, "corner");
  ExpectNear(pos[3], {100, 50}, "end");
  // The uv rect starts at 0.5 and measures 0.5 each way, so the point at (1, 0.5) of the unit
  // square maps to 0.5 + 0.5 and 0.5 + 0.25.
  ExpectNear(m.vertices[3].uv, {1, 0.75f}, "uv of the end");
}

TEST(LinearFill, HorizontalFromEitherSide) {
  UIMesh m;
  AddHorizontalFill(m, {0, 0, 100, 10}, {0, 0, 1, 1}, Color::white(), 1, 0.3f);
  ASSERT_EQ(m.vertices.size(), 4u);
  ExpectNear(m.vertices[0].position, {70, 0}, "right origin starts at 70");
  ExpectNear(m.vertices[2].position, {100, 10}, "and ends at the right edge");
  ExpectNear(m.vertices[0].uv, {0.7f, 0}, "uv follows");
  UIMesh left;
  AddHorizontalFill(left, {0, 0, 100, 10}, {0, 0, 1, 1}, Color::white(), 0, 0.3f);
  // Corner 2 is the top-right one, on the edge that moves when filling from the left.
  ExpectNear(left.vertices[2].position, {30, 10}, "left origin");
}

}  // namespace
}  // namespace Engine
