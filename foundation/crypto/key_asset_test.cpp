/*
 * Checks where keys are read from and what happens when they cannot be. The lookup depends on two
 * process-wide settings, the ZY_KEY_DIR variable and the engine's resource roots, so the tests
 * that change one put it back. Key files are written into temporary folders, except in the first
 * test, which uses the shipped ones.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>  // reads the shipped files independently of the code under test

#include "engine/assets/resources.h"
#include "engine/core/debug.h"
#include "foundation/crypto/aes_key.h"
#include "foundation/crypto/aes_util.h"
#include "foundation/crypto/crypto_exception.h"
#include "foundation/crypto/crypto_test_support.h"
#include "foundation/crypto/des_key.h"
#include "foundation/crypto/des_util.h"
#include "foundation/crypto/key_asset.h"

namespace ZyPlugin::Security {
namespace {

using testing::TempDir;

nlohmann::json Shipped(const std::string& name) {
  return nlohmann::json::parse(testing::ReadFile(std::string(ZY_SOURCE_DIR) + "/resources/" + name + ".asset.json"));
}

TEST(KeyAsset, ShippedKeysHaveTheSizesTheCiphersNeed) {
  const auto aes = Shipped("AESKey"), des = Shipped("DESKey");
  EXPECT_EQ(aes["key"].get<std::string>().size(), 32u);
  EXPECT_EQ(aes["iv"].get<std::string>().size(), 16u);
  EXPECT_EQ(des["key"].get<std::string>().size(), 8u);
  EXPECT_EQ(des["iv"].get<std::string>().size(), 8u);
  // These use the normal lookup, so the result depends on ZY_KEY_DIR being unset or pointing at
  // the same keys.
  EXPECT_EQ(AESKey::DefaultKey(), aes["key"]);
  EXPECT_EQ(DESKey::DefaultIV(), des["iv"]);
  EXPECT_EQ(AESUtil::DefaultDecrypt(AESUtil::DefaultEncrypt("round trip")), "round trip");
  EXPECT_EQ(DESUtil::DefaultDecrypt(DESUtil::DefaultEncrypt("round trip")), "round trip");
}

TEST(KeyAsset, ComesFromTheResourceRootsUnlessTheKeyFolderIsSet) {
  // The folder first stays empty, so finding the key in second shows that the search goes on past
  // a root without the file.
  TempDir first, second, keys;
  testing::WriteFile(second / "AESKey.asset.json", R"({"key":"second-root-key-16b","iv":"fedcba9876543210"})");
  testing::WriteFile(keys / "AESKey.asset.json", R"({"key":"key-folder-key16","iv":"fedcba9876543210"})");
  Engine::Resources::SetRoots({first.path().string(), second.path().string()});
  EXPECT_EQ(AESKey::DefaultKey(), "second-root-key-16b");
  // Both places now hold an AESKey, and the folder must win.
  setenv(detail::kKeyDirVariable, keys.path().c_str(), 1);
  EXPECT_EQ(AESKey::DefaultKey(), "key-folder-key16");
  unsetenv(detail::kKeyDirVariable);

  Engine::LogCapture log;
  // Neither root has a DESKey file, and SetRoots replaced the earlier roots instead of adding to
  // them.
  EXPECT_EQ(DESKey::DefaultKey(), "");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "key asset \"DESKey\" is missing"));
  // Left in place, the temporary roots would make later tests miss the shipped keys.
  Engine::Resources::SetRoots(Engine::Resources::DefaultRoots());
}

// Points ZY_KEY_DIR at a temporary folder of its own for each test and clears it afterwards, so
// that later tests read the resources again.
class KeyDirTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv(detail::kKeyDirVariable, dir.path().c_str(), 1); }
  void TearDown() override { unsetenv(detail::kKeyDirVariable); }
  void Write(const std::string& name, const std::string& json) { testing::WriteFile(dir / (name + ".asset.json"), json); }
  TempDir dir;
};

TEST_F(KeyDirTest, FolderOverridesAndEveryCallRereads) {
  Write("AESKey", R"({"key":"0123456789abcdef","iv":"fedcba9876543210"})");
  EXPECT_EQ(AESKey::DefaultKey(), "0123456789abcdef");
  EXPECT_EQ(AESUtil::DefaultEncrypt("abc"), AESUtil::Encrypt("abc", "0123456789abcdef", "fedcba9876543210"));
  // Rewrites the same file within one process; a cached key would still give the old text. The new
  // key is only read back, so its length is free.
  Write("AESKey", R"({"key":"another key 16 b!","iv":"fedcba9876543210"})");
  EXPECT_EQ(AESKey::Key("AESKey"), "another key 16 b!");
  Write("Other", R"({"key":"k3y!Des8","iv":"iv-8byte"})");
  EXPECT_EQ(DESKey::Key("Other"), "k3y!Des8");
  EXPECT_EQ(DESKey::IV("Other"), "iv-8byte");
}

TEST_F(KeyDirTest, MissingOrMalformedKeyIsALoggedError) {
  // The case without a file must stay first, since later ones overwrite DESKey.asset.json and none
  // removes it. The number in the fourth case has eight digits but is not text, and it makes the
  // whole asset unusable, not just that field.
  const std::pair<const char*, const char*> cases[] = {
      {nullptr, "is missing"},
      {"{not json", "not an object of text fields"},
      {R"(["key","iv"])", "not an object of text fields"},
      {R"({"key":12345678,"iv":"fedcba9876543210"})", "not an object of text fields"},
      {R"({"iv":"fedcba9876543210"})", "has no field \"key\""},
  };
  for (const auto& [content, message] : cases) {
    SCOPED_TRACE(message);
    if (content) Write("DESKey", content);
    Engine::LogCapture log;
    EXPECT_EQ(DESKey::DefaultKey(), "");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, std::string("key asset \"DESKey\"")));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, message));
    // The empty key fails the size check: 8 bytes wanted, 0 given.
    EXPECT_THROW(DESUtil::DefaultEncrypt("x"), CipherException);
  }
}

}  // namespace
}  // namespace ZyPlugin::Security
