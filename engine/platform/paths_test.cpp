/*
 * Checks which folder wins among setter, environment and default, and how the preference file
 * follows the data folder. The fixture gives each test an empty temporary folder and clears the
 * variables involved; tests then set their own through nested EnvVar guards. The preference tests
 * write through PlayerPrefs and read back with a separate PreferenceStore, which sees only what
 * reached the disk.
 */
#include "engine/platform/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/core/test_world.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/preference_store.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Sets or clears one environment variable for the life of the guard.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    // Copied, because setenv may invalidate the text getenv returned. An empty optional means the
    // variable was unset, which the destructor restores as unset, not as empty.
    if (const char* old = std::getenv(name)) old_ = old;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~EnvVar() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name must outlive the guard, as the literals used here do.
  const char* name_;
  std::optional<std::string> old_;
};

class PathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "paths-XXXXXX").string();
    root_ = ::mkdtemp(tmpl.data());
  }
  void TearDown() override {
    // The overrides are process-wide and would otherwise leak into the next test.
    Paths::SetPersistentDataPath("");
    Paths::SetStreamingAssetsPath("");
    fs::remove_all(root_);
  }
  std::string At(const char* name) { return (root_ / name).string(); }

  fs::path root_;
  // These guards hide the variables of whoever runs the tests and put them back when the fixture
  // is destroyed.
  EnvVar home_{"HOME", nullptr};
  EnvVar xdg_{"XDG_DATA_HOME", nullptr};
  EnvVar data_{"ZY_DATA_DIR", nullptr};
  EnvVar streaming_{"ZY_STREAMING_ASSETS_DIR", nullptr};
};

TEST_F(PathsTest, PersistentDataFollowsSetterThenEnvironmentThenXdg) {
  EnvVar home("HOME", At("home").c_str());
  EXPECT_EQ(Paths::persistentDataPath(), At("home") + "/.local/share/minesweeper");
  {
    // A relative value must be passed over, so the answer stays under HOME.
    EnvVar relative("XDG_DATA_HOME", "relative/ignored");
    EXPECT_EQ(Paths::persistentDataPath(), At("home") + "/.local/share/minesweeper");
  }
  EnvVar xdg("XDG_DATA_HOME", At("xdg").c_str());
  EXPECT_EQ(Paths::persistentDataPath(), At("xdg") + "/minesweeper");
  // The guards above are still alive, so this also shows that ZY_DATA_DIR beats XDG_DATA_HOME. The
  // added slash must not come back in the path.
  EnvVar env("ZY_DATA_DIR", (At("env") + "/").c_str());
  EXPECT_EQ(Paths::persistentDataPath(), At("env"));
  Paths::SetPersistentDataPath(At("cli"));
  EXPECT_EQ(Paths::persistentDataPath(), At("cli"));
  Paths::SetPersistentDataPath("");
  EXPECT_EQ(Paths::persistentDataPath(), At("env"));

  // Asking for each path must also have created its folder.
  for (const char* made : {"home/.local/share/minesweeper", "xdg/minesweeper", "env", "cli"}) {
    EXPECT_TRUE(fs::is_directory(root_ / made)) << made;
  }
}

TEST_F(PathsTest, StreamingAssetsFollowSetterThenEnvironmentThenResources) {
  EXPECT_EQ(Paths::streamingAssetsPath(), std::string(ZY_SOURCE_DIR) + "/resources/StreamingAssets");
  EnvVar env("ZY_STREAMING_ASSETS_DIR", At("sa").c_str());
  EXPECT_EQ(Paths::streamingAssetsPath(), At("sa"));
  Paths::SetStreamingAssetsPath(At("cli-sa"));
  EXPECT_EQ(Paths::streamingAssetsPath(), At("cli-sa"));
}

TEST_F(PathsTest, PlayerPrefsLiveBesideTheDataFolderAndFollowIt) {
  Paths::SetPersistentDataPath(At("a/data"));
  EXPECT_EQ(Paths::PlayerPrefsFile(), At("a/data.prefs"));
  PlayerPrefs::SetInt("lang", 2000);
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_TRUE(fs::is_regular_file(At("a/data.prefs")));

  // Moving the folder saves what is pending and starts over on the new file.
  PlayerPrefs::SetFloat("Vol", 0.5f);
  // The setter itself saves nothing. HasKey below is the first access to notice the new file name,
  // and it writes "Vol" to the old file before switching.
  Paths::SetPersistentDataPath(At("b/data"));
  EXPECT_FALSE(PlayerPrefs::HasKey("lang"));
  PlayerPrefs::SetString("Zy_ALIVE", "1");
  ASSERT_TRUE(PlayerPrefs::Save());

  PreferenceStore a(At("a/data.prefs"));
  EXPECT_EQ(a.GetInt("lang"), 2000);
  EXPECT_EQ(a.GetFloat("Vol"), 0.5f);
  EXPECT_EQ(PreferenceStore(At("b/data.prefs")).GetString("Zy_ALIVE"), "1");
  // The file belongs beside the folder, not inside it.
  EXPECT_FALSE(fs::exists(At("a/data/data.prefs")));
}

TEST_F(PathsTest, PlayerPrefsReachTheDiskOnPauseAndAfterQuitAndAResetForgetsTheRest) {
  Paths::SetPersistentDataPath(At("data"));
  const std::string file = At("data.prefs");
  {
    TestWorld world;
    PlayerPrefs::SetInt("IsSound", 1);
    // A resume does not save; the value stays in memory until the real pause.
    world.Pause(false);
    EXPECT_FALSE(fs::exists(file));
    world.Pause(true);
    EXPECT_EQ(PreferenceStore(file).GetInt("IsSound"), 1);
    world.Pause(false);

    PlayerPrefs::SetFloat("SafeTime", 3.5f);
    world.Quit();
    EXPECT_EQ(PreferenceStore(file).GetFloat("SafeTime"), 3.5f);
    // The quit has already saved, so this value depends on the second save, made by the reset
    // after the teardown.
    PlayerPrefs::SetFloat("SafeTime", 3.75f);  // as a component does when the world is torn down
  }
  {
    TestWorld next;
    EXPECT_EQ(PlayerPrefs::GetFloat("SafeTime"), 3.75f);
    // No pause or quit follows, so the reset drops this value.
    PlayerPrefs::SetString("unsaved", "x");
  }
  TestWorld last;
  EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
  EXPECT_EQ(PlayerPrefs::GetFloat("SafeTime"), 3.75f);
}

}  // namespace
}  // namespace Engine
