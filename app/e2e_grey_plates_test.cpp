// The locked boards' plates on the menu, as drawn: their board's plate in grey, the lock in
// colour, and a tap still answered with the toast.
#include <gtest/gtest.h>

#include "app/e2e_test_support.h"
#include "engine/render/render_device.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "ui/effects/ugui_grey.h"
#include "ui/presentation/common_tip.h"

namespace {

using E2E::Game;

// Reads pixels of the drawn menu to tell a grey plate from its coloured lock. PixelAt turns a
// position given as a fraction of an object's rectangle into a pixel of the frame. The test needs
// the offscreen device set and a frame stepped before it samples. It then checks the grey effect
// both as a property of the image and in the pixels, and taps a locked plate to see that it still
// responds.
Engine::Color32 PixelAt(Engine::GameObject* go, Engine::Vector2 at) {
  Engine::Vector3 c[4];
  dynamic_cast<Engine::RectTransform*>(go->transform())->GetWorldCorners(c);
  // Corner 0 is the bottom left and corner 2 the top right. With edges at 100 and 300, a fraction
  // of 0.5 gives 200.
  float x = c[0].x + (c[2].x - c[0].x) * at.x, y = c[0].y + (c[2].y - c[0].y) * at.y;
  // World y grows upwards while pixel rows count from the top, so with a height of 960 a y of 0 is
  // row 959.
  return Engine::Renderer::device().ReadPixel(int(x), Engine::Screen::height() - 1 - int(y));
}

TEST(EndToEndGreyPlates, LockedPlatesAreGreyLocksKeepColourAndTapsShowTheToast) {
  Game g(540, 960);
  // The device has the same size as the Game's screen, so world positions match pixels one to one.
  Engine::Renderer::SetDevice(Engine::CreateOffscreenDevice(540, 960));
  ASSERT_TRUE(g.Start());
  g.world.Step();
  for (const char* plate : {"BG/Button_Hard/False", "BG/Button_Expert/False"}) {
    Engine::GameObject* face = Game::Find("MainGameBoard", plate);
    ASSERT_NE(face, nullptr) << plate;
    EXPECT_TRUE(UGUIGrey::IsGrey(face->GetComponent<Engine::Image>())) << plate;
    // Across the face, clear of the texts: every sample is grey.
    for (Engine::Vector2 at : {Engine::Vector2{0.03f, 0.5f}, {0.5f, 0.08f}, {0.98f, 0.5f}, {0.5f, 0.95f}}) {
      Engine::Color32 px = PixelAt(face, at);
      EXPECT_TRUE(px.r == px.g && px.g == px.b) << plate << " at " << at.x << "," << at.y << ": " << int(px.r) << " "
                                                << int(px.g) << " " << int(px.b);
    }
    Engine::GameObject* lock = Game::Find("MainGameBoard", std::string(plate) + "/Icon");
    EXPECT_FALSE(UGUIGrey::IsGrey(lock->GetComponent<Engine::Image>()));
    Engine::Color32 px = PixelAt(lock, {0.5f, 0.3f});
    // A grey pixel has equal channels and a difference of 0; red leading blue by more than 60
    // shows that the lock kept its warm colour.
    EXPECT_GT(int(px.r) - int(px.b), 60) << plate << " lock: " << int(px.r) << " " << int(px.g) << " " << int(px.b);
  }

  g.Tap(Game::Find("MainGameBoard", "BG/Button_Expert/False"));
  ASSERT_NE(UI::CommonTip::Ins(), nullptr);
  EXPECT_EQ(UI::CommonTip::Ins()->Content->text, "Win a game on the level below to unlock this board");
  EXPECT_TRUE(UI::CommonTip::Ins()->gameObject()->activeInHierarchy());
  EXPECT_EQ(Game::TopGroup(), "MainGameBoard");
}

}  // namespace
