/*
 * Tests the file cache for web resources against a local server. Loading, saving and removing are
 * separate calls that find the same file through the same folder and address. The server counts
 * its requests, which tells an answer from the cache apart from a real fetch. The last two tests
 * cover what is refused: file addresses passed in by a caller, and cache paths outside the
 * persistent-data folder.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>

#include "engine/core/test_world.h"
#include "engine/platform/paths.h"
#include "foundation/resources/u_resources.h"
#include "foundation/resources/url_hash.h"
#include "foundation/util/test_temp_dir.h"
#include "engine/platform/step_until.h"
#include "testsupport/test_server.h"

namespace {

namespace fs = std::filesystem;
using ZyPlugin::Testing::ReadAll;
using ZyPlugin::Testing::TempDir;
using ZyPlugin::Update::UResources;

class UrlCacheTest : public ::testing::Test {
 protected:
  UrlCacheTest() {
    Engine::Paths::SetPersistentDataPath(data_.path());
    server_.On("/ad/1.png", [this](const TestSupport::RecordedRequest&) {
      // Atomic because the handler may run on another thread than the test that reads the count.
      ++hits_;
      return TestSupport::Reply::Text("picture bytes", 200, "image/png");
    });
  }
  // Has no trailing slash, so the "1" becomes the start of the file name: a hash of 42 would give
  // "ADImages/142".
  std::string Dir() const { return data_.path() + "/ADImages/1"; }
  std::string CacheFile(const std::string& url) const { return Dir() + std::to_string(ZyPlugin::Update::UrlHash(url)); }

  Engine::TestWorld world_;
  TempDir data_;
  TestSupport::TestServer server_;
  std::atomic<int> hits_{0};
};

TEST_F(UrlCacheTest, TheSecondLoadIsServedFromTheSavedFile) {
  const std::string url = server_.Url("/ad/1.png");
  auto first = UResources::LoadAsset(Dir(), url);
  EXPECT_EQ(first->error(), "");
  EXPECT_EQ(first->url(), url);
  EXPECT_FALSE(fs::exists(CacheFile(url))) << "loading stores nothing";

  ASSERT_TRUE(UResources::SaveAsset(Dir(), url, first));
  EXPECT_EQ(ReadAll(CacheFile(url)), "picture bytes");
  // Content the server never sends, so the checks below can tell the saved file from a new
  // download.
  data_.Write(fs::relative(CacheFile(url), data_.path()).string(), "kept");
  EXPECT_TRUE(UResources::SaveAsset(Dir(), url, first)) << "an existing file is not written again";
  EXPECT_EQ(ReadAll(CacheFile(url)), "kept");

  auto second = UResources::LoadAsset(Dir(), url);
  EXPECT_EQ(second->url(), "file://" + CacheFile(url));
  EXPECT_EQ(second->text(), "kept");
  std::shared_ptr<Engine::WebRequest> later;
  UResources::LoadAssetAsync(Dir(), url, [&](std::shared_ptr<Engine::WebRequest> r) { later = r; });
  ASSERT_TRUE(TestSupport::StepUntil(world_, [&] { return later != nullptr; }));
  EXPECT_EQ(later->text(), "kept");
  // Still the one request from the first load; both later loads were answered from the file.
  EXPECT_EQ(hits_, 1);

  EXPECT_TRUE(UResources::RemoveAsset(Dir(), url));
  EXPECT_FALSE(fs::exists(CacheFile(url)));
  EXPECT_TRUE(UResources::RemoveAsset(Dir(), url)) << "a missing file counts as removed";
  // With the file removed the address is fetched again, which brings the count to 2.
  EXPECT_EQ(UResources::LoadAsset(Dir(), url)->text(), "picture bytes");
  EXPECT_EQ(hits_, 2);
}

TEST_F(UrlCacheTest, AddressesFromOutsideAreFetchedOnlyOverHttp) {
  TempDir outside;
  outside.Write("secret", "s");
  // No cached file exists for this address, so it is requested as given, without permission to
  // read files.
  auto request = UResources::LoadAsset(Dir(), "file://" + (outside / "secret"));
  EXPECT_NE(request->error(), "");
  EXPECT_EQ(request->text(), "");
}

TEST_F(UrlCacheTest, CachePathsStayInsideThePersistentDataFolder) {
  TempDir outside;
  const std::string url = server_.Url("/ad/1.png");
  auto fetched = UResources::LoadAsset(outside.path() + "/", url);
  EXPECT_EQ(fetched->text(), "picture bytes") << "the fetch itself still works";
  // Three ways out of the folder: another absolute path, a climb through "..", and a relative
  // path.
  for (const std::string& dir : {outside.path() + "/", data_.path() + "/../", std::string("relative/")}) {
    world_.log().Clear();
    EXPECT_FALSE(UResources::SaveAsset(dir, url, fetched)) << dir;
    EXPECT_FALSE(UResources::RemoveAsset(dir, url)) << dir;
    // One error from SaveAsset and one from RemoveAsset; the log is cleared for each folder so
    // that the counts do not add up.
    EXPECT_EQ(world_.log().Count(Engine::LogLevel::Error), 2u) << dir;
  }
  EXPECT_TRUE(fs::is_empty(outside.path()));
}

}  // namespace
