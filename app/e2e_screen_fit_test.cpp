// The game fitted to tall, wide and notched screens, as drawn: the bars where the aspect limits
// put them, the title on its plate, a board's top bar below the safe top and its tools above the
// safe bottom, and a window resized with a board open. With ZY_SCREENSHOT_DIR set, every
// checked picture is also written there as fit_<screen>_<what>.png.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/app.h"
#include "app/e2e_test_support.h"
#include "app/options.h"
#include "engine/render/render_device.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "foundation/crypto/player_prefs_aes.h"
#include "game/screens/board_screens.h"
#include "game/shell/main_bg_manager.h"

namespace {

using E2E::Game;
using Engine::Vector2;

struct Box {
  float x0, y0, x1, y1;  // screen pixels, origin bottom-left
  float width() const { return x1 - x0; }
  float height() const { return y1 - y0; }
};
Box WorldBox(Engine::Transform* t) {
  Engine::Vector3 c[4];
  dynamic_cast<Engine::RectTransform*>(t)->GetWorldCorners(c);
  return {c[0].x, c[0].y, c[2].x, c[2].y};
}
Box WorldBox(Engine::GameObject* go) { return WorldBox(go->transform()); }

// The start scene's fit objects, under the menu stack.
Engine::GameObject* FitPart(const std::string& path) {
  Engine::Transform* t = Game::menu().transform()->Find(path);
  return t ? t->gameObject() : nullptr;
}
Engine::GameObject* Bar(const char* name) { return FitPart(std::string("ScreenBars/") + name); }

Engine::Color32 Pixel(float x, float y) {
  return Engine::Renderer::device().ReadPixel(int(x), Engine::Screen::height() - 1 - int(y));
}
bool Near(Engine::Color32 a, Engine::Color32 b) {
  return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}
Engine::Color32 BarColour() {
  Engine::Color c = Bar("TopEdge")->GetComponent<Engine::Image>()->color;
  auto byte = [](float v) { return uint8_t(std::lround(v * 255)); };
  return {byte(c.r), byte(c.g), byte(c.b), 255};
}

TEST(EndToEndScreenFit, TheGamesTableOfBarsAndGameAreas) {
  struct Case {
    int w, h;
    float topBottom, sides;  // units of the 540 x 960 design
    float areaW, areaH;      // units
    float areaPixelsW;
  } cases[] = {
      {540, 960, 0, 0, 540, 960, 540},
      {1080, 2400, 16, 0, 540, 1169.28f, 1080},
      {1536, 2048, 0, 0, 720, 960, 1536},
      {1280, 720, 0, 494, 720, 960, 540},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    Game g(c.w, c.h);
    ASSERT_TRUE(g.Start());
    auto shown = [](const char* bar) { return Bar(bar)->activeSelf(); };
    EXPECT_EQ(shown("TopEdge"), c.topBottom > 0);
    EXPECT_EQ(shown("BottomEdge"), c.topBottom > 0);
    EXPECT_EQ(shown("LeftEdge"), c.sides > 0);
    EXPECT_EQ(shown("RightEdge"), c.sides > 0);
    auto rect = [](const char* path) { return dynamic_cast<Engine::RectTransform*>(FitPart(path)->transform())->rect(); };
    if (c.topBottom > 0) {
      EXPECT_EQ(rect("ScreenBars/TopEdge").height, c.topBottom);
    }
    if (c.sides > 0) {
      EXPECT_EQ(rect("ScreenBars/LeftEdge").width, c.sides);
    }
    EXPECT_FLOAT_EQ(rect("GameArea").width, c.areaW);
    EXPECT_FLOAT_EQ(rect("GameArea").height, c.areaH);
    EXPECT_NEAR(WorldBox(FitPart("GameArea")).width(), c.areaPixelsW, 0.01);
    if (c.sides > 0) {
      EXPECT_NEAR(WorldBox(Bar("LeftEdge")).width(), 370.5, 0.01);
    }
    if (c.topBottom > 0) {
      EXPECT_NEAR(WorldBox(Bar("TopEdge")).height(), 32, 0.01);
    }
    EXPECT_EQ(g.Errors(), std::vector<std::string>());
  }
}

struct Shape {
  int w, h;
  Engine::Screen::Insets insets;
  std::string name;
};

class ScreenShapes : public ::testing::TestWithParam<Shape> {
 protected:
  // After the game's engine reset: an off-screen picture and the device's insets.
  virtual void Prepare() {
    Engine::Renderer::SetDevice(Engine::CreateOffscreenDevice(GetParam().w, GetParam().h));
    Engine::Screen::SetSafeArea(GetParam().insets);
  }

  // Draws a frame, writes it when asked to, and checks the bars on it.
  void Shoot(Game& g, const std::string& what) {
    g.world.Step();
    if (const char* dir = std::getenv("ZY_SCREENSHOT_DIR")) {
      std::filesystem::create_directories(dir);
      auto file = std::filesystem::path(dir) / ("fit_" + GetParam().name + "_" + what + ".png");
      EXPECT_TRUE(Engine::Renderer::SaveScreenshot(file.string()));
    }
    const Box game = WorldBox(FitPart("GameArea"));
    const float w = float(Engine::Screen::width()), h = float(Engine::Screen::height());
    const Engine::Color32 bar = BarColour();
    // On each edge: the bar's colour in the bar's middle, or the game right at the screen's edge.
    struct Edge {
      const char* name;
      Vector2 outside, inside;
    } edges[] = {
        {"TopEdge", {w / 2, (game.y1 + h) / 2}, {w / 2, game.y1 - 2}},
        {"BottomEdge", {w / 2, game.y0 / 2}, {w / 2, game.y0 + 2}},
        {"LeftEdge", {game.x0 / 2, h / 2}, {game.x0 + 2, h / 2}},
        {"RightEdge", {(game.x1 + w) / 2, h / 2}, {game.x1 - 2, h / 2}},
    };
    for (const Edge& e : edges) {
      SCOPED_TRACE(what + " " + e.name);
      if (Bar(e.name)->activeSelf()) {
        EXPECT_TRUE(Near(Pixel(e.outside.x, e.outside.y), bar));
      }
      EXPECT_FALSE(Near(Pixel(e.inside.x, e.inside.y), bar));
    }
  }

  // Where the safe area meets the game area, in pixels.
  Box Safe() const {
    const Box game = WorldBox(FitPart("GameArea"));
    const Engine::Screen::Insets& in = GetParam().insets;
    const float w = float(Engine::Screen::width()), h = float(Engine::Screen::height());
    return {std::max(game.x0, in.left), std::max(game.y0, in.bottom), std::min(game.x1, w - in.right),
            std::min(game.y1, h - in.top)};
  }
  float UnitPixels() const { return WorldBox(FitPart("GameArea")).height() / FitRect("GameArea").height; }
  static Engine::Rect FitRect(const char* path) {
    return dynamic_cast<Engine::RectTransform*>(FitPart(path)->transform())->rect();
  }

  // The board's bar 8 units below the safe top, its tools on the safe bottom, its back button
  // 26 units above it; its picture over the whole game area.
  void CheckBoard(const std::string& root) {
    const Box safe = Safe(), game = WorldBox(FitPart("GameArea"));
    const float unit = UnitPixels();
    EXPECT_NEAR(WorldBox(Game::Find(root, "Top")).y1, safe.y1 - 8 * unit, 0.05);
    EXPECT_NEAR(WorldBox(Game::Find(root, "Tools")).y0, safe.y0, 0.05);
    EXPECT_NEAR(WorldBox(Game::Find(root, "Back")).y0, safe.y0 + 26 * unit, 0.05);
    const Box bg = WorldBox(Game::Find(root, "Background"));
    EXPECT_NEAR(bg.x0, game.x0, 0.05);
    EXPECT_NEAR(bg.x1, game.x1, 0.05);
    EXPECT_NEAR(bg.y0, game.y0, 0.05);
    EXPECT_NEAR(bg.y1, game.y1, 0.05);
    // The cells stay inside the scroll view, which stays inside the safe area.
    const Box view = WorldBox(Game::Find(root, "ScrollView"));
    EXPECT_GE(view.y0, safe.y0 - 0.05);
    EXPECT_LE(view.y1, safe.y1 + 0.05);
    EXPECT_GE(view.x0, safe.x0 - 0.05);
    EXPECT_LE(view.x1, safe.x1 + 0.05);
  }
};

TEST_P(ScreenShapes, MenuEasyAndExpertBoardsSitOnTheGameAndSafeAreas) {
  Game g(GetParam().w, GetParam().h);
  Prepare();
  ZyPlugin::Security::PlayerPrefsAES::SetInt("NumberOfWinsInNormalMode", 1);
  ZyPlugin::Security::PlayerPrefsAES::SetInt("NumberOfWinsInHardMode", 1);
  ASSERT_TRUE(g.Start());
  Shoot(g, "menu");
  // The title on its plate, the buttons inside the safe area.
  const Box title = WorldBox(Game::Find("MainGameBoard", "BG/Text_Title"));
  const Box plate = WorldBox(MainBGManager::Ins()->word->transform());
  EXPECT_NEAR((title.x0 + title.x1) / 2, (plate.x0 + plate.x1) / 2, 0.05);
  EXPECT_NEAR((title.y0 + title.y1) / 2, (plate.y0 + plate.y1) / 2, 0.05);
  const Box safe = Safe();
  EXPECT_LE(plate.y1, safe.y1 + 0.05);
  EXPECT_NEAR(WorldBox(Game::Find("MainGameBoard", "BG/Button_Help")).y0, safe.y0 + 36 * UnitPixels(), 0.05);
  const Box flowers = WorldBox(MainBGManager::Ins()->flower->transform());
  EXPECT_NEAR(flowers.y0, WorldBox(FitPart("GameArea")).y0, 0.05) << "the flowers stand on the game area's bottom";

  g.Tap(Game::Find("MainGameBoard", "BG/Button_Easy"));
  g.world.StepSeconds(0.6f);
  ASSERT_NE(GameBoard::Ins(), nullptr);
  CheckBoard("GameBoard");
  Shoot(g, "easy");

  Game::menu().BackTo(MainGameBoard::Group, true);
  g.world.StepSeconds(0.6f);
  g.Tap(Game::Find("MainGameBoard", "BG/Button_Expert/True"));
  g.world.StepSeconds(0.6f);
  ASSERT_NE(GameBoardExpert::Ins(), nullptr);
  CheckBoard("GameBoardExpert");
  g.TapCell(9, 13);
  EXPECT_FALSE(Game::Covered(9, 13)) << "a cell in the middle takes a tap";
  Shoot(g, "expert");
  EXPECT_EQ(g.Errors(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Players, ScreenShapes,
                         ::testing::Values(Shape{540, 960, {}, "540x960"}, Shape{1080, 2400, {}, "1080x2400"},
                                           Shape{1536, 2048, {}, "1536x2048"}, Shape{1280, 720, {}, "1280x720"},
                                           Shape{1080, 2400, {0, 88, 0, 68}, "1080x2400_notch"}),
                         [](const auto& info) { return info.param.name; });

class WindowResize : public ScreenShapes {
 protected:
  void Prepare() override {
    Engine::Renderer::SetDevice(Engine::CreateOffscreenDevice(540, 960));
    Engine::Screen::SetSafeArea(GetParam().insets);  // kept across the resizes
  }
  void Resize(int w, int h, Game& g) {
    Engine::Renderer::device().Resize(w, h);
    Engine::Screen::SetResolution(w, h);
    g.world.Step();
  }
};

// A board open while the window goes from a phone's shape to a desktop's and to a tall one.
TEST_P(WindowResize, LeavesTheBoardOnTheNewGameArea) {
  Game g(540, 960);
  Prepare();
  ASSERT_TRUE(g.Start());
  g.Tap(Game::Find("MainGameBoard", "BG/Button_Easy"));
  g.world.StepSeconds(0.6f);
  ASSERT_NE(GameBoard::Ins(), nullptr);
  g.TapCell(3, 4);
  Resize(GetParam().w, GetParam().h, g);
  CheckBoard("GameBoard");
  Shoot(g, "resized");
  // The bars take the touches that land on them.
  if (Bar("LeftEdge")->activeSelf()) {
    Engine::PointerEventData d(Engine::EventSystem::current());
    d.position = {WorldBox(Bar("LeftEdge")).x0 + 10, float(GetParam().h) / 2};
    std::vector<Engine::RaycastResult> hits;
    Engine::EventSystem::current()->RaycastAll(d, hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject.get(), Bar("LeftEdge"));
  }
  // And back: the bars go and the board covers the screen's safe area again.
  Resize(540, 960, g);
  EXPECT_FALSE(Bar("LeftEdge")->activeSelf());
  EXPECT_FALSE(Bar("TopEdge")->activeSelf());
  const Box board = WorldBox(Game::Find("GameBoard"));
  const Engine::Screen::Insets& in = GetParam().insets;
  EXPECT_NEAR(board.width(), 540, 0.05);
  EXPECT_NEAR(board.y0, in.bottom, 0.05);
  EXPECT_NEAR(board.y1, 960 - in.top, 0.05);
  EXPECT_EQ(g.Errors(), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Window, WindowResize,
                         ::testing::Values(Shape{1280, 720, {}, "540x960_to_1280x720"},
                                           Shape{1080, 2400, {0, 88, 0, 68}, "540x960_to_1080x2400_notch"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace

namespace {

TEST(SafeAreaOption, ReachesTheScreenOrIsAUsageError) {
  struct Case {
    std::vector<std::string> args;
    std::string error;  // empty: accepted
  } cases[] = {
      {{"--safe-area", "0,88,0,68"}, ""},
      {{"--safe-area=10,0,10,0", "--size", "100x50"}, ""},
      {{"--safe-area", "0,88,0"}, "--safe-area expects L,T,R,B in pixels, like 0,88,0,68, not \"0,88,0\""},
      {{"--safe-area", "0,88,0,68,1"}, "expects L,T,R,B"},
      {{"--safe-area", "0,-1,0,0"}, "expects L,T,R,B"},
      {{"--safe-area", "0,88,0,68x"}, "expects L,T,R,B"},
      {{"--safe-area", "0,500,0,460"}, "--safe-area 0,500,0,460 leaves no area on a 540x960 screen"},
      {{"--safe-area", "50,0,50,0", "--size", "100x50"}, "leaves no area on a 100x50 screen"},
      {{"--size", "100x50", "--safe-area", "0,25,0,25"}, "leaves no area"},
  };
  for (const Case& c : cases) {
    std::string error;
    auto o = App::ParseOptions(c.args, error);
    SCOPED_TRACE(c.args[1]);
    if (c.error.empty()) {
      EXPECT_TRUE(o.has_value()) << error;
    } else {
      EXPECT_FALSE(o.has_value());
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
  }

  ZyPlugin::Testing::TempDir dir;
  std::string error;
  auto o = App::ParseOptions({"--screenshot", dir.path() + "/notch.png", "--size", "1080x2400", "--safe-area",
                              "0,88,0,68", "--frames", "5", "--data-dir", dir.path() + "/data"},
                             error);
  ASSERT_TRUE(o) << error;
  Engine::LogCapture log;
  EXPECT_EQ(App::Run(*o), 0);
  EXPECT_TRUE(log.Contains("SafeArea: (x:0.00, y:68.00, width:1080.00, height:2244.00)"));
}

}  // namespace
