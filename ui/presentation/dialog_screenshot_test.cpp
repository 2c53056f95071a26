// A dialog overlaid on a screen, drawn off-screen: the dim panel lies between them. The picture
// stays in the test's working folder as dialog_over_screen.png for people to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/resources.h"
#include "engine/render/renderer.h"
#include "engine/ui/screen.h"
#include "ui/presentation/presentation_test_support.h"

namespace UI::Testing {
namespace {

// Sum of the three colour channels, 0 to 765 for 8-bit values; alpha is left out.
int Brightness(Engine::Color32 c) { return c.r + c.g + c.b; }

// Samples the same two pixels before and after the overlay: one near a corner, where only the
// panel covers the screen, and one at the centre, where the dialog lies.
TEST(DialogScreenshot, TheDimPanelLiesBetweenTheScreenAndTheDialog) {
  Engine::TestWorld world(1.0f / 60);
  ZyPlugin::Testing::TempDir data;
  Engine::Paths::SetPersistentDataPath(data.path());
  auto roots = Engine::Resources::DefaultRoots();
  // The test's own templates go in front of the default roots.
  roots.insert(roots.begin(), std::string(ZY_SOURCE_DIR) + "/ui/presentation/testdata");
  Engine::Resources::SetRoots(roots);
  Engine::Screen::SetResolution(540, 960);
  // The device has the same size as the screen, so pixel (270, 480) is the centre of both.
  Engine::Renderer::SetDevice(Engine::CreateOffscreenDevice(540, 960));
  ASSERT_TRUE(Engine::Renderer::drawing());
  AddMenuSceneObjects();

  ModMenu::Ins()->Cover({"UI/TestScreen"}, false);
  // A frame has to be drawn before its pixels can be read.
  world.Step();
  Engine::Color32 corner = Engine::Renderer::device().ReadPixel(30, 900);
  Engine::Color32 middle = Engine::Renderer::device().ReadPixel(270, 480);

  ASSERT_TRUE(ModMenu::Ins()->Overlay({"UI/Panel", "UI/TestDialog"}));
  // Half a second is 30 steps of 1/60 s, which gives the dialog time to open.
  world.StepSeconds(0.5f);
  EXPECT_EQ(world.log().Count(Engine::LogLevel::Error), 0u);
  std::filesystem::path shot = std::filesystem::current_path() / "dialog_over_screen.png";
  ASSERT_TRUE(Engine::Renderer::SaveScreenshot(shot.string()));

  Engine::Color32 dimmed = Engine::Renderer::device().ReadPixel(30, 900);
  // With a corner brightness of 600, the dimmed one must lie below 400 but above 0.
  EXPECT_LT(Brightness(dimmed), Brightness(corner) * 2 / 3) << "the panel dims the screen";
  EXPECT_GT(Brightness(dimmed), 0) << "the screen still shows through";
  Engine::Color32 dialog = Engine::Renderer::device().ReadPixel(270, 480);
  EXPECT_NE(Brightness(dialog), Brightness(middle));
  EXPECT_GT(Brightness(dialog), Brightness(dimmed) * 2) << "the dialog is drawn over the panel, undimmed";
}

}  // namespace
}  // namespace UI::Testing
