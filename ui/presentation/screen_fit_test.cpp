#include "ui/presentation/screen_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/test_world.h"
#include "engine/ui/ui.h"
#include "ui/presentation/full_screen.h"

using namespace Engine;

namespace {

RectTransform* Panel(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                     Vector2 size) {
  GameObject* go = GameObject::Create(name);
  auto* rt = go->AddComponent<RectTransform>();
  rt->SetParent(parent, false);
  rt->SetAnchorMin(anchorMin);
  rt->SetAnchorMax(anchorMax);
  rt->SetPivot(pivot);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition({0, 0});
  return rt;
}

Canvas* RootCanvas(const std::string& name, Vector2 design) {
  GameObject* go = GameObject::Create(name);
  go->AddComponent<RectTransform>();
  auto* canvas = go->AddComponent<Canvas>();
  auto* scaler = go->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = design;
  scaler->screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
  return canvas;
}

// Bottom-left and top-right corners in screen pixels.
struct Box {
  float x0, y0, x1, y1;
};
Box WorldBox(RectTransform* rt) {
  Vector3 c[4];
  rt->GetWorldCorners(c);
  return {c[0].x, c[0].y, c[2].x, c[2].y};
}

// The main canvas as a scene sets it up: game area and safe-area panel centred, the bars on the
// screen's edges; the fit is added last, so tests can change its fields first.
class ScreenFitTest : public ::testing::Test {
 protected:
  explicit ScreenFitTest(Vector2 design = {1080, 1920}) : world(0.01f) {
    Screen::SetResolution(1080, 1920);
    // A second root canvas, made first, as the menu background is: it fits the screen first.
    behind = RootCanvas("Background", design);
    canvas = RootCanvas("Main", design);
    Transform* root = canvas->transform();
    game = Panel("GameArea", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, design);
    safe = Panel("SafeArea", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, design);
    left = Panel("LeftEdge", root, {0, 0}, {0, 1}, {0, 0.5f}, {10, 0});
    right = Panel("RightEdge", root, {1, 0}, {1, 1}, {1, 0.5f}, {10, 0});
    top = Panel("TopEdge", root, {0, 1}, {1, 1}, {0.5f, 1}, {0, 10});
    bottom = Panel("BottomEdge", root, {0, 0}, {1, 0}, {0.5f, 0}, {0, 10});
  }

  // The fit on the main canvas, wired up; it does its first fit on the next frame.
  UI::ScreenFit* AddFit() {
    if (fit) return fit;
    fit = canvas->gameObject()->AddComponent<UI::ScreenFit>();
    fit->Canvas = canvas;
    fit->GameArea = game;
    fit->SafeArea = safe;
    fit->LeftEdge = left;
    fit->RightEdge = right;
    fit->TopEdge = top;
    fit->BottomEdge = bottom;
    return fit;
  }

  // Sets the screen, starts the fit and lets it run its first frame.
  void Fit(int w, int h) {
    Screen::SetResolution(w, h);
    AddFit();
    world.Step();
  }

  float Bar(RectTransform* bar) const {
    if (!bar->gameObject()->activeSelf()) return 0;
    return bar == top || bar == bottom ? bar->rect().height : bar->rect().width;
  }
  size_t Logged(const char* prefix) {
    size_t n = 0;
    for (const LogEntry& e : world.log().Entries()) n += e.message.rfind(prefix, 0) == 0;
    return n;
  }

  TestWorld world;
  Canvas* behind;
  Canvas* canvas;
  RectTransform *game, *safe, *left, *right, *top, *bottom;
  UI::ScreenFit* fit = nullptr;
};

TEST_F(ScreenFitTest, BarsAndGameAreaForEachShapeOfScreen) {
  struct Case {
    int w, h;
    float topBottom, sides, areaW, areaH;
  } cases[] = {
      {1080, 1920, 0, 0, 1080, 1920},
      {1080, 2400, 31, 0, 1080, 2338.56f},  // taller than 1125 x 2436
      {1536, 2048, 0, 0, 1440, 1920},       // exactly 3 x 4: the wide limit is not reached
      {1440, 1800, 0, 49, 1440, 1920},      // single floats give 49 where exact sums give 48
      {1920, 1080, 0, 987, 1440, 1920},
      {1125, 2436, 1, 0, 1080, 2338.56f},   // the tall limit is reached at equality; floats round up to 1
      {720, 1280, 0, 0, 1080, 1920},
  };
  AddFit();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    Screen::SetResolution(c.w, c.h);
    world.Step();
    EXPECT_EQ(Bar(top), c.topBottom);
    EXPECT_EQ(Bar(bottom), c.topBottom);
    EXPECT_EQ(Bar(left), c.sides);
    EXPECT_EQ(Bar(right), c.sides);
    EXPECT_FLOAT_EQ(game->rect().width, c.areaW);
    EXPECT_FLOAT_EQ(game->rect().height, c.areaH);
    // The whole screen is safe, and at least the design size: the panel is the game area.
    EXPECT_EQ(safe->localScale(), Vector3::one());
    EXPECT_EQ(safe->rect().size(), game->rect().size());
  }
  EXPECT_EQ(Logged("ScreenFit: "), std::size(cases));
  EXPECT_TRUE(world.log().Contains("ScreenFit: 1440 x 1800"));
  EXPECT_TRUE(world.log().Contains("SafeArea: (x:0.00, y:0.00, width:1440.00, height:1800.00)"));
}

TEST_F(ScreenFitTest, TheSameSizeAgainDoesNothingAndLogsNothing) {
  Fit(1080, 2400);
  ASSERT_TRUE(fit->fited);
  EXPECT_EQ(Logged("ScreenFit: "), 1u);
  world.log().Clear();
  top->gameObject()->SetActive(false);
  fit->Resize();
  Screen::SetResolution(1080, 2400);
  world.Step(2);
  EXPECT_TRUE(world.log().Entries().empty());
  EXPECT_FALSE(top->gameObject()->activeSelf());
}

TEST_F(ScreenFitTest, WaitsForItsReferencesAndAMeasuredSafeArea) {
  AddFit()->TopEdge = nullptr;
  Fit(1080, 2400);
  world.Step(3);
  EXPECT_FALSE(fit->fited);
  EXPECT_TRUE(world.log().Entries().empty()) << "missing references log nothing";

  fit->TopEdge = top;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  Screen::SetSafeArea({nan, nan, nan, nan});
  world.Step(3);
  EXPECT_FALSE(fit->fited);
  Screen::SetSafeArea({});
  world.Step();
  EXPECT_TRUE(fit->fited);
  EXPECT_EQ(Bar(top), 31);
}

TEST_F(ScreenFitTest, TallFlatterThanWideLogsEveryFrameAndNeverFits) {
  AddFit()->Tall = {4, 3};
  Fit(1080, 2400);
  world.Step(2);
  EXPECT_FALSE(fit->fited);
  EXPECT_EQ(world.log().Count(LogLevel::Error), 3u);
  EXPECT_TRUE(world.log().Contains(LogLevel::Error, "ScreenFit: Tall rate < Wide rate!"));
  EXPECT_EQ(game->rect().size(), Vector2(1080, 1920));
}

TEST_F(ScreenFitTest, AClippedSafeAreaShrinksThePanelToHoldTheDesignSize) {
  // 1000 x 2000 units: inside the game area, narrower than the design, taller than it.
  Screen::SetSafeArea({40, 200, 40, 200});
  Fit(1080, 2400);
  EXPECT_FLOAT_EQ(safe->localScale().x, 1000.0f / 1080);
  EXPECT_FLOAT_EQ(safe->localScale().y, 1000.0f / 1080);
  EXPECT_FLOAT_EQ(safe->rect().width, 1080);
  EXPECT_FLOAT_EQ(safe->rect().height, 2160);
  EXPECT_EQ(safe->anchoredPosition(), Vector2(0, 0));
  Box b = WorldBox(safe);
  EXPECT_NEAR(b.x0, 40, 1e-3);
  EXPECT_NEAR(b.x1, 1040, 1e-3);
  EXPECT_NEAR(b.y0, 200, 1e-3);
  EXPECT_NEAR(b.y1, 2200, 1e-3);
}

TEST_F(ScreenFitTest, ANotchIsClippedToTheGameAreaAndFlatAreasScaleByHeight) {
  // The top inset ends inside the bar, the bottom one above it: the bottom edge is the inset's,
  // the top the game area's. 1080 x 1800 units is flatter than the design: scaled by height.
  Screen::SetSafeArea({0, 20, 0, 569.28f});
  Fit(1080, 2400);
  const float gameTop = 2338.56f / 2;
  EXPECT_NEAR(safe->localScale().x, 1800.0f / 1920, 1e-6);
  EXPECT_NEAR(safe->rect().width, 1152, 1e-2);
  EXPECT_FLOAT_EQ(safe->rect().height, 1920);
  EXPECT_NEAR(safe->anchoredPosition().y, gameTop - 900, 1e-2);
}

TEST_F(ScreenFitTest, WithoutBottomMarginTheSafeAreaReachesTheGameAreasBottom) {
  Screen::SetSafeArea({0, 100, 0, 150});
  AddFit()->BottomMargin = false;
  Fit(1080, 2400);
  EXPECT_NEAR(WorldBox(safe).y0, WorldBox(game).y0, 1e-3);
  EXPECT_NEAR(WorldBox(safe).y1, 2300, 1e-3);
}

TEST_F(ScreenFitTest, ASafeAreaThatMissesTheGameAreaGivesWayToIt) {
  // Only the top 30 pixels are safe: all inside the top bar.
  Screen::SetSafeArea({0, 0, 0, 2370});
  Fit(1080, 2400);
  EXPECT_EQ(fit->GetSafeAreaRect(1, game->rect()), Rect());
  EXPECT_EQ(safe->localScale(), Vector3::one());
  EXPECT_EQ(safe->rect().size(), game->rect().size());
  EXPECT_EQ(safe->anchoredPosition(), Vector2(0, 0));
}

TEST_F(ScreenFitTest, InsIsTheLiveInstance) {
  EXPECT_EQ(UI::ScreenFit::Ins(), nullptr);
  AddFit();
  EXPECT_EQ(UI::ScreenFit::Ins(), fit);
  Object::DestroyImmediate(fit);
  EXPECT_EQ(UI::ScreenFit::Ins(), nullptr);
}

// ---- FullScreen ----

class FullScreenTest : public ScreenFitTest {
 protected:
  FullScreenTest() : ScreenFitTest({540, 960}) {}

  // A centred panel with a FullScreen, under `parent`.
  UI::FullScreen* Full(Transform* parent, bool top = true, bool bottom = true, bool left = true, bool right = true) {
    RectTransform* rt = Panel("Full", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {540, 960});
    rt->gameObject()->SetActive(false);
    auto* f = rt->gameObject()->AddComponent<UI::FullScreen>();
    f->ExtendToTop = top, f->ExtendToBottom = bottom, f->ExtendToLeft = left, f->ExtendToRight = right;
    rt->gameObject()->SetActive(true);
    return f;
  }
  static RectTransform* Rt(Component* c) { return dynamic_cast<RectTransform*>(c->transform()); }
};

TEST_F(FullScreenTest, FollowsTheGameAreaOrTheSafeAreaSideBySide) {
  Screen::SetSafeArea({0, 88, 0, 68});
  Fit(1080, 2400);
  const Box g = WorldBox(game);
  EXPECT_NEAR(g.y1 - g.y0, 2338.56, 1e-2);
  struct Case {
    bool top, bottom;
    float y0, y1;  // pixels
  } cases[] = {
      {true, true, g.y0, g.y1},
      {false, true, g.y0, 2400 - 88},
      {true, false, 68, g.y1},
      {false, false, 68, 2400 - 88},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.top) + std::to_string(c.bottom));
    const Box b = WorldBox(Rt(Full(canvas->transform(), c.top, c.bottom)));
    EXPECT_NEAR(b.x0, 0, 1e-3);
    EXPECT_NEAR(b.x1, 1080, 1e-3);
    EXPECT_NEAR(b.y0, c.y0, 1e-2);
    EXPECT_NEAR(b.y1, c.y1, 1e-2);
  }
}

TEST_F(FullScreenTest, AScaledPanelOnAnotherCanvasCoversTheSameScreenRect) {
  Fit(1280, 720);
  RectTransform* holder = Panel("Holder", behind->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
  holder->SetLocalScale({2, 2, 1});
  holder->SetAnchoredPosition({30, -20});
  const Box b = WorldBox(Rt(Full(holder)));
  const Box g = WorldBox(game);
  EXPECT_NEAR(g.x1 - g.x0, 540, 1e-2);
  EXPECT_NEAR(b.x0, g.x0, 1e-2);
  EXPECT_NEAR(b.x1, g.x1, 1e-2);
  EXPECT_NEAR(b.y0, 0, 1e-2);
  EXPECT_NEAR(b.y1, 720, 1e-2);
}

TEST_F(FullScreenTest, EveryFitReplacesActivePanelsParentsFirst) {
  // Panels that exist before the fit, a child FullScreen inside a FullScreen, one inactive.
  UI::FullScreen* outer = Full(behind->transform(), false, false);
  UI::FullScreen* inner = Full(outer->transform());
  UI::FullScreen* hidden = Full(behind->transform());
  outer->SetEnabled(false);  // now listed after its child
  outer->SetEnabled(true);
  hidden->gameObject()->SetActive(false);
  EXPECT_EQ(Rt(outer)->rect().size(), Vector2(540, 960)) << "no ScreenFit yet: left as it is";

  Screen::SetSafeArea({0, 88, 0, 68});
  Fit(1080, 2400);
  for (auto [w, h] : {std::pair{1536, 2048}, std::pair{1080, 2400}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    Screen::SetResolution(w, h);
    world.Step();
    const Box g = WorldBox(game);
    const Box o = WorldBox(Rt(outer)), i = WorldBox(Rt(inner));
    EXPECT_NEAR(o.y0, 68, 1e-2);
    EXPECT_NEAR(o.y1, h - 88, 1e-2);
    EXPECT_NEAR(i.x0, g.x0, 1e-2);
    EXPECT_NEAR(i.x1, g.x1, 1e-2);
    EXPECT_NEAR(i.y0, g.y0, 1e-2);
    EXPECT_NEAR(i.y1, g.y1, 1e-2);
  }
  EXPECT_EQ(Rt(hidden)->rect().size(), Vector2(540, 960));
  hidden->gameObject()->SetActive(true);
  EXPECT_NEAR(Rt(hidden)->rect().height, 1169.28, 1e-2) << "placed when it becomes active";
}

}  // namespace
