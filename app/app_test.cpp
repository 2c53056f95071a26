/*
 * Checks the option parser against accepted and refused argument lists, then runs the whole
 * program headless inside the test process. The second test gives Run a data folder of its own and
 * looks at the log, the data path and the active scene once Run has returned.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/app.h"
#include "app/options.h"
#include "engine/core/engine.h"
#include "engine/platform/paths.h"

namespace App {
namespace {

TEST(OptionsTest, ParsesTheTable) {
  struct Case {
    std::vector<std::string> args;
    std::string error;  // empty: accepted
  };
  const Case cases[] = {
      {{}, ""},
      {{"--headless", "--frames", "60"}, ""},
      {{"--frames=5", "--data-dir", "/tmp/d", "--resources", ".", "--resources=/"}, ""},
      {{"--frames"}, "--frames needs N"},
      {{"--frames", "ten"}, "--frames expects a whole number of frames, not \"ten\""},
      {{"--frames", "-1"}, "expects a whole number"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--fullscreen"}, "unknown option \"--fullscreen\""},
      {{"Menu"}, "unknown option \"Menu\""},
  };
  for (const Case& c : cases) {
    std::string error;
    auto o = ParseOptions(c.args, error);
    if (c.error.empty()) {
      EXPECT_TRUE(o.has_value()) << error;
    } else {
      EXPECT_FALSE(o.has_value());
      // The expected text may be just a part of the message, as in the "-1" case, which holds only
      // the common wording.
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
  }
  std::string error;
  auto o = ParseOptions({"--frames=5", "--data-dir", "/tmp/d", "--resources", ".", "--resources=/"}, error);
  EXPECT_EQ(o->frames, 5);
  EXPECT_EQ(o->dataDir, "/tmp/d");
  // A repeated --resources adds a root and keeps the order, whether the value follows "=" or
  // stands alone.
  EXPECT_EQ(o->resources, (std::vector<std::string>{".", "/"}));
  for (const OptionSpec& s : OptionTable()) EXPECT_NE(Usage("minesweeper").find(s.name), std::string::npos);
}

TEST(AppTest, HeadlessRunLoadsTheMenuAndEndsAfterItsFrames) {
  Engine::LogCapture log;
  // The process id keeps test processes running at the same time out of each other's folder.
  auto dir = std::filesystem::temp_directory_path() / ("zy_app_" + std::to_string(::getpid()));
  Options o;
  o.headless = true;
  o.frames = 60;
  o.dataDir = dir.string();
  EXPECT_EQ(App::Run(o), 0);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Log, "[客户端]初始化完成"));
  EXPECT_EQ(Engine::Paths::persistentDataPath(), dir.string());
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().rootCount(), 0) << "the run cleans up after itself";
  std::filesystem::remove_all(dir);
  // The path outlives the engine reset, as checked above, so it is cleared for the tests that
  // follow.
  Engine::Paths::SetPersistentDataPath("");
}

}  // namespace
}  // namespace App
