/*
 * Tests the download folder's precedence over built-in resources, scenes and streaming assets,
 * through UResources and with real files in temporary folders. The first UResources call makes the
 * manager, which lists the folder at once; files given a new name after that are seen only after
 * ReadDownloadDir. Async answers arrive while the test world is stepped, so the tests check both
 * what has been answered before a step and what has been answered after it.
 */
#include "foundation/resources/res_manager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/core/engine.h"
#include "engine/core/test_world.h"
#include "engine/platform/paths.h"
#include "foundation/resources/u_resources.h"
#include "foundation/util/test_temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Engine::TextAsset;
using Engine::Template;
using ZyPlugin::Testing::TempDir;
using ZyPlugin::Update::ResManager;
using ZyPlugin::Update::UResources;

// Packs pairs of path and content into the bytes of one bundle, ready to be written as a
// downloaded file.
std::string Bundle(std::initializer_list<std::pair<std::string, std::string>> files) {
  Engine::BundleWriter w;
  for (const auto& [path, bytes] : files) w.Add(path, bytes);
  return w.Bytes();
}

// A bundle whose template carries the given name, so a test can tell from name() which file a
// panel came from.
std::string PanelBundle(const std::string& name) {
  return Bundle({{"UI/Panel.template.json", R"({"name": ")" + name + R"("})"}});
}

class ResManagerTest : public ::testing::Test {
 protected:
  ResManagerTest() {
    // The folders must be set before the first UResources call, because the manager scans the
    // download folder as soon as it is made.
    Engine::Paths::SetPersistentDataPath(data_.path());
    Engine::Resources::SetRoots({builtIn_.path()});
    builtIn_.Write("UI/Panel.template.json", R"({"name": "BuiltIn"})");
    builtIn_.Write("Data.txt", "built-in data");
  }
  // Only writes the file. A name the manager has not listed yet still needs a rescan.
  void Download(const std::string& name, const std::string& bytes) { data_.Write("Update/" + name, bytes); }

  Engine::TestWorld world_;
  TempDir data_, builtIn_;
};

TEST_F(ResManagerTest, ADownloadedBundleReplacesTheBuiltInTemplateUntilTheNextScene) {
  // Written before the manager exists, so its first scan finds the file without ReadDownloadDir.
  Download("UI_!_Panel", PanelBundle("Downloaded"));
  auto panel = UResources::Load<Template>("UI/Panel");
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->name(), "Downloaded");
  EXPECT_NE(Engine::GameObject::Find("ResManager(AUTO)"), nullptr);

  // The name is already listed, so the new content can be read later without a rescan, once the
  // cache lets go of the old panel.
  Download("UI_!_Panel", PanelBundle("Changed"));
  EXPECT_EQ(UResources::Load<Template>("UI/Panel"), panel) << "served from the cache, the file is not read again";
  // The cache is keyed by path alone: another type gets the cached template.
  EXPECT_TRUE(UResources::Load("UI/Panel", typeid(TextAsset)).Is<Template>());
  // The typed call gets the same cached template, finds that it is no TextAsset, and returns null
  // with the error checked below.
  EXPECT_EQ(UResources::Load<TextAsset>("UI/Panel"), nullptr);
  EXPECT_TRUE(world_.log().Contains(Engine::LogLevel::Error, "cached as another type"));

  Engine::SceneManager::RegisterBuilder("Empty", [] {});
  Engine::SceneManager::LoadScene("Empty");
  world_.Step(2);  // the scene load, then the frame after it
  EXPECT_EQ(UResources::Load<Template>("UI/Panel")->name(), "Changed");
  EXPECT_EQ(UResources::Load<TextAsset>("Data")->text(), "built-in data");
}

TEST_F(ResManagerTest, ABundleWithoutTheAssetGivesNull) {
  // The file name matches the path but the bundle holds only "Other", so the lookup inside it
  // fails.
  Download("UI_!_Panel", Bundle({{"UI/Other.template.json", "{}"}}));
  EXPECT_EQ(UResources::Load<Template>("UI/Panel"), nullptr) << "no fallback to the built-in one";
  EXPECT_EQ(UResources::Load<Template>("UI/Missing"), nullptr);
}

TEST_F(ResManagerTest, ARescanPicksUpNewFiles) {
  EXPECT_EQ(UResources::Load<TextAsset>("Data")->text(), "built-in data");
  EXPECT_EQ(UResources::ReqFile(".patchIndex"), std::nullopt);
  Download("Data", Bundle({{"Data.txt", "downloaded data"}}));
  Download(".patchIndex", "index");
  // If subfolders were entered, this file would be listed under the name "Data" as well and
  // compete with the real bundle.
  data_.Write("Update/sub/Data", "not listed");
  EXPECT_EQ(UResources::Load<TextAsset>("Data")->text(), "built-in data") << "not listed before the rescan";

  ResManager::Ins()->ReadDownloadDir();
  EXPECT_EQ(UResources::Load<TextAsset>("Data")->text(), "downloaded data");
  EXPECT_EQ(UResources::ReqFile(".patchIndex"), ResManager::FullDownloadDir() + ".patchIndex");
  EXPECT_EQ(UResources::ReqFile("sub"), std::nullopt) << "folders are not entered";
}

TEST_F(ResManagerTest, TheDownloadFolderIsMadeWhenMissing) {
  // Making the manager is enough, since Awake runs the first scan.
  ResManager::Ins();
  EXPECT_TRUE(fs::is_directory(data_ / "Update"));
  EXPECT_EQ(ResManager::FullDownloadDir(), data_.path() + "/Update/");
}

TEST_F(ResManagerTest, AsyncLoadsOfOnePathShareOneLoadAndAnswerInCallOrder) {
  for (bool downloaded : {false, true}) {
    SCOPED_TRACE(downloaded ? "bundle" : "built-in");
    if (downloaded) Download("UI_!_Panel", PanelBundle("Downloaded"));
    // Lists the bundle in the second round and empties the cache, so both rounds start without a
    // cached panel.
    ResManager::Ins()->ReadDownloadDir();
    std::vector<std::pair<int, std::shared_ptr<Template>>> answers;
    auto answer = [&](int i) { return [&answers, i](std::shared_ptr<Template> t) { answers.emplace_back(i, t); }; };
    UResources::LoadAsync<Template>("UI/Panel", answer(1));
    // The first call has already taken the bytes into memory, so only a second read would notice
    // the loss.
    fs::remove(data_ / "Update/UI_!_Panel");  // later callers must not read it again
    UResources::LoadAsync<Template>("UI/Panel", answer(2));
    // A null callback joins the load like the others but gives no answer, so four calls lead to
    // three answers.
    UResources::LoadAsync<Template>("UI/Panel", nullptr);
    UResources::LoadAsync<Template>("UI/Panel", answer(3));
    EXPECT_TRUE(answers.empty());
    world_.Step(3);
    ASSERT_EQ(answers.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(answers[i].first, i + 1);
      ASSERT_TRUE(answers[i].second);
      // The same pointer for each caller shows that one load served them all.
      EXPECT_EQ(answers[i].second, answers[0].second);
    }
    EXPECT_EQ(answers[0].second->name(), downloaded ? "Downloaded" : "BuiltIn");
    UResources::LoadAsync<Template>("UI/Panel", answer(4));
    // In the bundle round the cache raises the count from 3 to 4 within the call; in the built-in
    // round it stays at 3 until the world is stepped.
    EXPECT_EQ(answers.size(), downloaded ? 4u : 3u) << "only bundle assets are answered from the cache at once";
    world_.Step(3);
    EXPECT_EQ(answers.size(), 4u);
    // A repeated read of the deleted bundle would have logged this error.
    EXPECT_FALSE(world_.log().Contains(Engine::LogLevel::Error, "cannot read"));
  }
}

TEST_F(ResManagerTest, PendingCallbacksSurviveARescan) {
  Download("UI_!_Panel", PanelBundle("Old"));
  std::vector<std::string> answers;
  auto answer = [&](std::string tag) {
    return [&answers, tag](std::shared_ptr<Template> t) { answers.push_back(tag + ":" + (t ? t->name() : "null")); };
  };
  UResources::LoadAsync<Template>("UI/Panel", answer("a"));
  UResources::LoadAsync<Template>("UI/Panel", answer("b"));
  // The calls "a" and "b" already hold the old bytes; only a load begun after the rescan sees this
  // content.
  Download("UI_!_Panel", PanelBundle("New"));
  ResManager::Ins()->ReadDownloadDir();
  // The rescan emptied the queue, so "c" starts its own load instead of joining "a" and "b".
  UResources::LoadAsync<Template>("UI/Panel", answer("c"));
  world_.Step(3);
  EXPECT_EQ(answers, (std::vector<std::string>{"a:Old", "b:Old", "c:New"}));
  // The old load may end first, but its scan number no longer matches, so it answers its callers
  // without storing "Old".
  EXPECT_EQ(UResources::Load<Template>("UI/Panel")->name(), "New") << "the older load did not fill the new cache";
}

TEST_F(ResManagerTest, AThrowingCallbackDoesNotStrandTheOthers) {
  std::vector<int> answers;
  UResources::LoadAsync<Template>("UI/Panel", [](std::shared_ptr<Template>) { throw std::runtime_error("boom"); });
  UResources::LoadAsync<Template>("UI/Panel", [&](std::shared_ptr<Template>) { answers.push_back(2); });
  world_.Step(2);
  // The entry of the first load must be gone by now; otherwise this callback would join a queue
  // that is no longer served.
  UResources::LoadAsync<Template>("UI/Panel", [&](std::shared_ptr<Template>) { answers.push_back(3); });
  world_.Step(2);
  EXPECT_EQ(answers, (std::vector<int>{2, 3}));
  // The exception is caught and logged once, by the guard around the single callback.
  EXPECT_EQ(world_.log().Count(Engine::LogLevel::Exception), 1u);
}

TEST_F(ResManagerTest, DownloadedScenes) {
  std::vector<bool> answers;
  UResources::ReqSceneAsync("Level", [&](bool ok) { answers.push_back(ok); });
  EXPECT_EQ(answers, std::vector<bool>{false}) << "no download: answered at once";

  Download("Level", Bundle({{"Scenes/Level.scene.json", R"({"objects": [{"name": "FromBundle"}]})"}}));
  // This bundle contains the scene "Level" under the file name "Other", so it is let go instead of
  // being cached.
  Download("Other", Bundle({{"Scenes/Level.scene.json", "{}"}}));
  ResManager::Ins()->ReadDownloadDir();
  EXPECT_FALSE(UResources::ReqScene("Other")) << "a bundle without a scene of its name";
  UResources::ReqSceneAsync("Level", [&](bool ok) { answers.push_back(ok); });
  // Records the opposite value, so the expected "true, false" shows that both callbacks got true,
  // in call order.
  UResources::ReqSceneAsync("Level", [&](bool ok) { answers.push_back(!ok); });
  EXPECT_EQ(answers.size(), 1u);
  world_.Step(2);
  EXPECT_EQ(answers, (std::vector<bool>{false, true, false}));
  EXPECT_TRUE(UResources::ReqScene("Level"));

  Engine::SceneManager::LoadScene("Level");
  // One step loads the scene and unloads its bundle; the cache entry itself goes in the following
  // frame.
  world_.Step();
  EXPECT_NE(Engine::GameObject::Find("FromBundle"), nullptr);
  EXPECT_FALSE(Engine::CanLoadScene("Level")) << "the bundle is let go once the scene has loaded";
  world_.Step();
  // The entry is gone after the second step, so this call reads the listed file anew.
  EXPECT_TRUE(UResources::ReqScene("Level")) << "and read again on request";
}

TEST_F(ResManagerTest, ADownloadedFileReplacesAStreamingAsset) {
  TempDir streaming;
  streaming.Write("language.txt", "en");
  Engine::Paths::SetStreamingAssetsPath(streaming.path());
  // Nothing is downloaded yet, so this shows what the streaming folder itself provides.
  auto builtIn = UResources::LoadStreamingAsset("language.txt");
  EXPECT_EQ(builtIn->error(), "");
  EXPECT_EQ(builtIn->text(), "en");

  Download("language", "fr");
  ResManager::Ins()->ReadDownloadDir();
  auto downloaded = UResources::LoadStreamingAsset("language.txt");
  // The address shows which file was used: the downloaded one, without the extension that was
  // asked for.
  EXPECT_EQ(downloaded->url(), "file://" + ResManager::FullDownloadDir() + "language");
  EXPECT_EQ(downloaded->text(), "fr");

  std::shared_ptr<Engine::WebRequest> later;
  UResources::LoadStreamingAssetAsync("language.txt", [&](std::shared_ptr<Engine::WebRequest> r) { later = r; });
  // The number of frames a request takes is not fixed. The limit turns a lost callback into a
  // failed test instead of an endless loop.
  for (int i = 0; i < 100 && !later; ++i) world_.Step();
  ASSERT_TRUE(later);
  EXPECT_EQ(later->text(), "fr");
}

}  // namespace
