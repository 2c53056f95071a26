// The overlay-mesh test scene as a picture (scripts/screenshots.sh runs this).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "ui/effects/overlay_test_scene.h"

TEST(OverlayShots, TestScene) {
  const char* dir = std::getenv("ZY_SCREENSHOT_DIR");
  // Stops the test here, since building a path from a null pointer is undefined.
  ASSERT_NE(dir, nullptr) << "set ZY_SCREENSHOT_DIR to the folder to write to";
  std::filesystem::create_directories(dir);
  Engine::TestWorld world;
  // Its constructor sets the offscreen device and steps the world until both holes are placed.
  Overlay::Testing::OverlayScene scene(world);
  EXPECT_TRUE(Engine::Renderer::SaveScreenshot((std::filesystem::path(dir) / "overlay_meshes.png").string()));
}
