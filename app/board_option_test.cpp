/*
 * Checks how --board names are parsed, and that a headless run with a board logs its opening
 * without errors.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/app.h"
#include "app/options.h"
#include "engine/core/engine.h"
#include "engine/platform/paths.h"

namespace App {
namespace {

TEST(BoardOption, NamesOneOfTheFourBoards) {
  std::string error;
  EXPECT_EQ(ParseOptions({"--board", "Expert"}, error)->board, "Expert");
  // Names are matched by exact case, so the lower-case form is refused.
  EXPECT_FALSE(ParseOptions({"--board", "expert"}, error));
  EXPECT_NE(error.find("--board expects Easy, Normal, Hard or Expert, not \"expert\""), std::string::npos) << error;
}

TEST(BoardOption, OpensTheBoardOnceTheHostIsReady) {
  Engine::LogCapture log;
  auto dir = std::filesystem::temp_directory_path() / ("zy_board_" + std::to_string(::getpid()));
  Options o;
  o.headless = true;
  o.frames = 30;
  o.dataDir = dir.string();
  o.board = "Normal";
  EXPECT_EQ(App::Run(o), 0);
  // BoardOpener logs this at the end of Open, so the host has to be ready within the 30 frames.
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Log, "board: Normal open"));
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
  std::filesystem::remove_all(dir);
  Engine::Paths::SetPersistentDataPath("");
}

}  // namespace
}  // namespace App
