/*
 * Runs the whole program with --screenshot and loads the picture it wrote to check its size; the
 * second test puts --size values through ParseOptions alone, with no run.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/app.h"
#include "app/options.h"
#include "engine/core/debug.h"

namespace App {
namespace {

TEST(ScreenshotRun, WritesThePictureAtTheSizeAsked) {
  Engine::LogCapture log;
  // The process id in the name keeps test processes that run at the same time out of each other's
  // folder.
  auto dir = std::filesystem::temp_directory_path() / ("zy_shot_" + std::to_string(::getpid()));
  std::string error;
  auto o = ParseOptions({"--screenshot", (dir / "shot.png").string(), "--size", "200x300", "--frames", "3",
                         "--data-dir", (dir / "data").string()},
                        error);
  ASSERT_TRUE(o) << error;
  // The folder has to stand before the run: WriteScreenshotFile creates none and fails when the
  // picture's folder is missing.
  std::filesystem::create_directories(dir);
  EXPECT_EQ(App::Run(*o), 0);
  SDL_Surface* s = IMG_Load((dir / "shot.png").string().c_str());
  ASSERT_TRUE(s) << IMG_GetError();
  EXPECT_EQ(s->w, 200);
  EXPECT_EQ(s->h, 300);
  SDL_FreeSurface(s);
  std::filesystem::remove_all(dir);
}

TEST(ScreenshotRun, SizeOptionNeedsWidthByHeight) {
  for (const char* bad : {"540", "540x", "x960", "0x10", "10x-1", "a x b", "540x960x2"}) {
    std::string error;
    EXPECT_FALSE(ParseOptions({"--size", bad}, error)) << bad;
    EXPECT_NE(error.find("expects WIDTHxHEIGHT"), std::string::npos) << error;
  }
  std::string error;
  auto o = ParseOptions({"--size=720x1280"}, error);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->width, 720);
  EXPECT_EQ(o->height, 1280);
}

}  // namespace
}  // namespace App
