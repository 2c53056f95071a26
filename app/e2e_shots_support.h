#pragma once
// For the screenshot generators (*_shots.cpp): one frame of the game drawn off-screen and
// written as a PNG into $ZY_SCREENSHOT_DIR.
//   E2E::Shoot(g, "menu_en_540x960.png");
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/e2e_test_support.h"
#include "engine/render/render_device.h"
#include "engine/render/renderer.h"

namespace E2E {

inline void Shoot(Game& g, const std::string& file) {
  Engine::Renderer::SetDevice(Engine::CreateOffscreenDevice(Engine::Screen::width(), Engine::Screen::height()));
  g.world.Step();
  Engine::Renderer::SaveScreenshot((std::filesystem::path(std::getenv("ZY_SCREENSHOT_DIR")) / file).string());
  Engine::Renderer::SetDevice(nullptr);
}

}  // namespace E2E
