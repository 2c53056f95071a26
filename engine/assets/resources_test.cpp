/*
 * Exercises resource loading with real files in a temporary folder that holds two roots, "gen"
 * ahead of "src". The tests write JSON below these roots, load it by resource path, and look at
 * the objects, the shared pointers and the captured error log. The last test leaves the fixture
 * aside and checks the default roots.
 */
#include "engine/assets/resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/engine.h"
#include "engine/core/test_world.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// The world is a member, so it is constructed before SetUp replaces the roots and outlives
// TearDown.
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folders.
    base_ = fs::temp_directory_path() / ("zy_resources_" + std::to_string(::getpid()));
    fs::remove_all(base_);
    Resources::SetRoots({(base_ / "gen").string(), (base_ / "src").string()});
  }
  void TearDown() override { fs::remove_all(base_); }
  void Write(const std::string& rel, const std::string& text) {
    fs::path p = base_ / rel;
    fs::create_directories(p.parent_path());
    // The temporary stream is closed at the end of the statement, so the text is written out
    // before a test loads it.
    std::ofstream(p) << text;
  }
  TestWorld world;
  fs::path base_;
};

TEST_F(ResourcesTest, TemplatesLoadFromTheFirstRootAndAreCached) {
  Write("src/UI/Panel.template.json", R"({"name": "FromSource"})");
  Write("gen/UI/Panel.template.json", R"({"name": "Generated"})");
  Write("src/UI/Only.template.json", R"({"name": "Only", "children": [{"name": "Child"}]})");
  auto panel = Resources::Load<Template>("UI/Panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->name(), "Generated");
  // Pointer equality shows that the second load came from the cache; a fresh parse would give
  // another object.
  EXPECT_EQ(Resources::Load<Template>("UI/Panel"), panel);
  GameObject* only = Object::Instantiate(Resources::Load<Template>("UI/Only"));
  ASSERT_NE(only, nullptr);
  EXPECT_NE(only->transform()->Find("Child"), nullptr);
  EXPECT_EQ(Resources::Load<Template>("UI/Missing"), nullptr);
  // The file does exist at that relative location, so the empty result comes from the ".." rule
  // and not from a failed search.
  EXPECT_EQ(Resources::FindFile("../gen/UI/Panel", ".template.json"), "");
}

// The first file is cut off and fails in the JSON parser; the second is valid JSON that the
// template parser rejects. Together they cover both catch branches.
TEST_F(ResourcesTest, BrokenFilesAreLoggedNotThrown) {
  Write("src/UI/Bad.template.json", R"({"name": )");
  Write("src/UI/Unknown.template.json", R"({"components": [{"type": "NoSuchComponent"}]})");
  EXPECT_EQ(Resources::Load<Template>("UI/Bad"), nullptr);
  EXPECT_EQ(Resources::Load<Template>("UI/Unknown"), nullptr);
  EXPECT_TRUE(world.log().Contains(LogLevel::Error, "UI/Bad.template.json: not valid JSON"));
  EXPECT_TRUE(world.log().Contains(LogLevel::Error,
                                   "UI/Unknown.template.json: GameObject (/components/0/type): unknown component type"));
}

TEST_F(ResourcesTest, ScenesLoadFromSceneFiles) {
  Write("src/Level.scene.json", R"({"objects": [{"name": "A"}, {"name": "B"}]})");
  SceneManager::LoadScene("Level");
  world.Step();
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level");
  EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 2);
}

TEST(ResourcesDefaults, ResetRestoresTheBuildRoots) {
  { TestWorld world; Resources::SetRoots({"/nowhere"}); }
  // The first world has ended by now, so the roots it replaced must not carry over into this one.
  TestWorld world;
  EXPECT_EQ(Resources::roots(), (std::vector<std::string>{ZY_GEN_RES, ZY_SOURCE_DIR "/resources"}));
}

}  // namespace
}  // namespace Engine
