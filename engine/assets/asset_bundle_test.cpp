/*
 * Tests loading from resource roots and from bundles, with real files in a temporary folder and
 * bundles packed in memory. The fixture makes that folder the sole root, so a test finds just what
 * it has written there. SampleBundle supplies one bundle with several kinds of asset for the
 * lookup and scene tests. Malformed input is built by hand, since it takes faults in the index
 * that BundleWriter would not produce by itself. Asynchronous loads and scene changes are complete
 * after one world step.
 */
#include "engine/assets/asset_bundle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/built_in_assets.h"
#include "engine/assets/data_asset.h"
#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/assets/text_asset.h"
#include "engine/core/engine.h"
#include "engine/core/test_world.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// A 4 x 2 RGBA picture.
const std::string kPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x04\x00\x00\x00\x02\x08\x06\x00"
    "\x00\x00\x7f\xa8\x7d\x63\x00\x00\x00\x12\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\xf0\x1f\x19\x33\xa0\x0b\x00"
    "\x00\x0f\x21\x0f\xf1\x04\x37\xc6\x9f\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    75);

class AssetsTest : public ::testing::Test {
 protected:
  // The process id keeps test runs that go on at the same time out of each other's folders.
  // Leftovers under the same id are removed before use.
  AssetsTest() : root_(fs::temp_directory_path() / ("zy_assets_" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    Resources::SetRoots({root_.string()});
  }
  ~AssetsTest() override { fs::remove_all(root_); }
  // Creates the folders on the way, so tests can name nested files directly; binary mode keeps the
  // bytes as given.
  void Write(const std::string& rel, const std::string& bytes) {
    fs::create_directories((root_ / rel).parent_path());
    std::ofstream(root_ / rel, std::ios::binary) << bytes;
  }

  TestWorld world_;
  fs::path root_;
};

TEST_F(AssetsTest, TextAndDataAssetsLoadFromTheRoots) {
  Write("Tables/Data.json", "\xEF\xBB\xBF{\"a\": 1}");
  // The length is given because the text starts with a zero byte, where a plain C string would
  // end.
  Write("Blob.bytes", std::string("\0\1", 2));
  Write("Keys.asset.json", R"({"Key": "k", "IV": "v"})");
  Write("Bad.asset.json", R"({"Key": 5})");

  auto data = Resources::Load<TextAsset>("Tables/Data");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->name(), "Data");
  EXPECT_EQ(data->text(), "{\"a\": 1}");
  // bytes() keeps the byte order mark that text() leaves out: 3 bytes of mark and 8 of JSON.
  EXPECT_EQ(data->bytes().size(), 11u);
  EXPECT_EQ(Resources::Load<TextAsset>("Blob")->bytes(), std::string("\0\1", 2));

  auto keys = Resources::Load<DataAsset>("Keys");
  ASSERT_TRUE(keys);
  ASSERT_TRUE(keys->Find("IV"));
  EXPECT_EQ(*keys->Find("IV"), "v");
  EXPECT_EQ(keys->Find("Salt"), nullptr);
  EXPECT_EQ(keys->fields().front().first, "Key");

  EXPECT_EQ(Resources::Load<DataAsset>("Bad"), nullptr);
  EXPECT_TRUE(world_.log().Contains(LogLevel::Error, "\"Key\" is not a string"));
  EXPECT_EQ(Resources::Load<TextAsset>("Keys"), nullptr) << "a data asset is not a text asset";
}

TEST_F(AssetsTest, LoadsByTypeAtRunTimeAndAsynchronously) {
  Write("UI/Panel.template.json", R"({"name": "Panel"})");
  Write("UI/Panel.txt", "text");
  EXPECT_TRUE(BuiltInAssets::Load("UI/Panel", typeid(TextAsset)).Is<TextAsset>());
  EXPECT_TRUE(BuiltInAssets::Load("UI/Panel", kAnyAsset).Is<Template>()) << "templates come first";
  EXPECT_FALSE(BuiltInAssets::Load("UI/Missing", kAnyAsset));
  EXPECT_FALSE(BuiltInAssets::Load("UI/Panel", typeid(int))) << "no loader for the type";

  auto request = BuiltInAssets::LoadAsync("UI/Panel", typeid(Template));
  // The request must not finish within the call that makes it; its result comes with the next
  // frame.
  EXPECT_FALSE(request->isDone());
  world_.Step();
  ASSERT_TRUE(request->isDone());
  EXPECT_EQ(request->asset().As<Template>()->name(), "Panel");
}

// "Panel" appears twice, as template and as text in different folders, so a lookup has to tell
// them apart by type. The picture comes with a separate file for its border.
std::shared_ptr<AssetBundle> SampleBundle() {
  BundleWriter w;
  w.Add("UI/Panel.template.json", R"({"name": "FromBundle"})");
  w.Add("Text/Panel.txt", "panel text");
  w.Add("Keys.asset.json", R"({"Key": "downloaded"})");
  w.Add("Sprites/gezi.png", kPng);
  w.Add("Sprites/gezi.sprite.json", R"({"border": [1, 0, 1, 0]})");
  w.Add("Level.scene.json", R"({"objects": [{"name": "BundleRoot"}]})");
  return AssetBundle::LoadFromMemory(w.Bytes());
}

TEST_F(AssetsTest, BundlesHoldAssetsByFileNameAndKind) {
  auto bundle = SampleBundle();
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->LoadAsset<Template>("Panel")->name(), "FromBundle");
  EXPECT_EQ(bundle->LoadAsset<TextAsset>("Panel")->text(), "panel text");
  EXPECT_TRUE(bundle->LoadAsset("Panel").Is<Template>());
  EXPECT_EQ(*bundle->LoadAsset<DataAsset>("Keys")->Find("Key"), "downloaded");
  auto sprite = bundle->LoadAsset<Sprite>("gezi");
  ASSERT_TRUE(sprite);
  // The width comes from the picture and the border from the ".sprite.json", so the sprite was put
  // together from both files.
  EXPECT_EQ(sprite->rect().width, 4);
  EXPECT_EQ(sprite->border().x, 1);
  EXPECT_EQ(bundle->LoadAsset<Texture>("gezi")->height(), 2);
  EXPECT_EQ(bundle->LoadAsset<Template>("Missing"), nullptr);
  EXPECT_EQ(bundle->GetAllScenePaths(), std::vector<std::string>{"Level.scene.json"});

  auto request = bundle->LoadAssetAsync("Keys", typeid(DataAsset));
  world_.Step();
  EXPECT_TRUE(request->asset().Is<DataAsset>());

  bundle->Unload();
  EXPECT_EQ(bundle->LoadAsset<Template>("Panel"), nullptr);
  EXPECT_EQ(sprite->texture()->width(), 4) << "what was loaded stays usable";
}

TEST_F(AssetsTest, MalformedBundlesAreRefused) {
  // Writes the index length correctly whatever the index says, so these inputs get past the header
  // and fail on the index or the data.
  auto withIndex = [](const std::string& index, const std::string& data) {
    std::string b = "ZYBUNDL1";
    for (int s = 0; s < 32; s += 8) b += char((index.size() >> s) & 0xFF);
    return b + index + data;
  };
  // Among them are a size of 4 with 3 bytes present, a size of 1 that leaves 2 bytes over, names
  // that leave the root, a repeated name and a negative size.
  const std::string cases[] = {
      "",
      "ZYBUNDL2\0\0\0\0",
      withIndex("{\"files\": [", ""),
      withIndex(R"({"files": [{"path": "a.txt", "size": 4}]})", "abc"),
      withIndex(R"({"files": [{"path": "a.txt", "size": 1}]})", "abc"),
      withIndex(R"({"files": [{"path": "../a.txt", "size": 1}]})", "a"),
      withIndex(R"({"files": [{"path": "/a.txt", "size": 1}]})", "a"),
      withIndex(R"({"files": [{"path": "a.txt", "size": 1}, {"path": "a.txt", "size": 1}]})", "ab"),
      withIndex(R"({"files": [{"path": "a.txt", "size": -1}]})", "a"),
  };
  for (const std::string& bytes : cases) {
    world_.log().Clear();
    EXPECT_EQ(AssetBundle::LoadFromMemory(bytes), nullptr) << bytes;
    // Exactly one error per input: the refusal must be logged, but not again by the caller of the
    // function that found the fault.
    EXPECT_EQ(world_.log().Count(LogLevel::Error), 1u) << bytes;
  }
}

TEST_F(AssetsTest, ALoadedBundleProvidesItsScenes) {
  EXPECT_FALSE(CanLoadScene("Level"));
  auto request = AssetBundle::LoadFromMemoryAsync(BundleWriter().Bytes());
  world_.Step();
  ASSERT_TRUE(request->assetBundle()) << "an empty bundle is still a bundle";

  // The variable keeps the bundle loaded; with its last reference gone, the scene would no longer
  // be found.
  auto bundle = SampleBundle();
  EXPECT_TRUE(CanLoadScene("Level"));
  SceneManager::LoadScene("Level");
  world_.Step();
  EXPECT_NE(GameObject::Find("BundleRoot"), nullptr);

  bundle->Unload();
  // Checked before the built-in file is written, so the answer shows that the bundle's scene is
  // gone.
  EXPECT_FALSE(CanLoadScene("Level"));
  Write("Level.scene.json", R"({"objects": [{"name": "BuiltInRoot"}]})");
  EXPECT_TRUE(CanLoadScene("Level"));
  // The builder registered for the bundle's scene serves this load too: it finds no bundle with
  // that name and takes the built-in file.
  SceneManager::LoadScene("Level");
  world_.Step();
  EXPECT_NE(GameObject::Find("BuiltInRoot"), nullptr);
  // Loading the scene again has also removed the objects built from the bundle.
  EXPECT_EQ(GameObject::Find("BundleRoot"), nullptr);
}

}  // namespace
}  // namespace Engine
