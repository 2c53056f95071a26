/*
 * The tests write through PlayerPrefsAES and look at the plain store underneath, or plant text
 * there and read it back through the getters. The fixture gives the store a temporary data
 * directory and resets the state that outlives a test. Together they pin down the stored format,
 * the parsing rules, the role of the culture, and the fallback to the default when a value or the
 * key asset is unusable.
 */
#include "foundation/crypto/player_prefs_aes.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstdlib>

#include "engine/core/debug.h"
#include "engine/platform/paths.h"
#include "engine/platform/player_prefs.h"
#include "foundation/crypto/aes_key.h"
#include "foundation/crypto/aes_util.h"
#include "foundation/crypto/crypto_test_support.h"
#include "foundation/crypto/key_asset.h"
#include "foundation/crypto/md5_util.h"
#include "foundation/json/number_culture.h"

namespace ZyPlugin::Security {
namespace {

using testing::TempDir;

class PlayerPrefsAESTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Paths::SetPersistentDataPath(dir / "data"); }
  // The culture and the preferences are process-wide, so a test that leaves them changed would
  // alter the results of the next one.
  void TearDown() override {
    Data::Json::NumberCulture::SetCurrent(Data::Json::NumberCulture::EnUS());
    Engine::PlayerPrefs::DeleteAll();
    Engine::Paths::SetPersistentDataPath("");
  }

  static std::string Stored(std::string_view name) { return Engine::PlayerPrefs::GetString(MD5Util::GetMD5(name)); }
  // Decrypts without going through the getters, so a mistake shared by a setter and its getter
  // cannot hide a wrong stored form.
  static std::string StoredText(std::string_view name) { return AESUtil::DefaultDecrypt(Stored(name)); }
  // Puts text under the digest without encrypting it, which is how a test plants a damaged value.
  static void StoreRaw(std::string_view name, std::string_view value) {
    Engine::PlayerPrefs::SetString(MD5Util::GetMD5(name), value);
  }

  TempDir dir;
};

TEST_F(PlayerPrefsAESTest, StoredFormIsAesTextUnderTheNamesDigest) {
  PlayerPrefsAES::SetString("Username", "player.one@example.com");
  const std::string stored = Stored("Username");
  // Key and IV are fixed, so equal text gives equal ciphertext and the two can be compared
  // directly.
  EXPECT_EQ(stored, AESUtil::Encrypt("player.one@example.com", AESKey::DefaultKey(), AESKey::DefaultIV()));

  // The same record as the openssl command makes it from the shipped key asset.
  std::string padded = "player.one@example.com";
  // The text has 22 bytes, so zero bytes fill it up to 32, two AES blocks. With -nopad openssl
  // adds no padding of its own, which would otherwise change the result.
  padded.resize(32, '\0');
  std::string reference = testing::OpenSsl(dir, "enc -aes-256-cbc -nopad -a -A -K " + testing::Hex(AESKey::DefaultKey()) +
                                                    " -iv " + testing::Hex(AESKey::DefaultIV()), padded);
  while (!reference.empty() && reference.back() == '\n') reference.pop_back();
  EXPECT_EQ(stored, reference);

  // Saving first puts the store on disk, where the digest must appear and neither the name nor the
  // value may.
  ASSERT_TRUE(Engine::PlayerPrefs::Save());
  const std::string file = testing::ReadFile(Engine::Paths::PlayerPrefsFile());
  EXPECT_NE(file.find(MD5Util::GetMD5("Username")), std::string::npos);
  EXPECT_EQ(file.find("Username"), std::string::npos);
  EXPECT_EQ(file.find("player.one"), std::string::npos);
}

TEST_F(PlayerPrefsAESTest, TypedValuesAreStoredAsText) {
  PlayerPrefsAES::SetInt("best", -42);
  // This is 2^53 + 1, which a double cannot hold, so the test fails if a long passes through
  // floating point on its way in or out.
  PlayerPrefsAES::SetLong("UDID-time", 9007199254740993LL);
  PlayerPrefsAES::SetBool("Sound", true);
  PlayerPrefsAES::SetFloat("f1", 0.1f);
  // The exponent 7 reaches the seven digits of a float, so the text turns scientific: "1E+07".
  PlayerPrefsAES::SetFloat("f2", 1e7f);
  PlayerPrefsAES::SetFloat("f3", 1.5e-5f);
  PlayerPrefsAES::SetFloat("f4", 123456789.0f);
  PlayerPrefsAES::SetDouble("d1", 0.1);
  // Fifteen digits do not give back exactly 1.0 / 3, so d2 is checked only as text and not read
  // again below.
  PlayerPrefsAES::SetDouble("d2", 1.0 / 3);
  const std::pair<const char*, const char*> expected[] = {
      {"best", "-42"}, {"UDID-time", "9007199254740993"}, {"Sound", "True"},  {"f1", "0.1"}, {"f2", "1E+07"},
      {"f3", "1.5E-05"}, {"f4", "1.234568E+08"},       {"d1", "0.1"},       {"d2", "0.333333333333333"}};
  for (const auto& [name, text] : expected) EXPECT_EQ(StoredText(name), text) << name;

  EXPECT_EQ(PlayerPrefsAES::GetInt("best", 0), -42);
  EXPECT_EQ(PlayerPrefsAES::GetLong("UDID-time", 0), 9007199254740993LL);
  EXPECT_TRUE(PlayerPrefsAES::GetBool("Sound", false));
  EXPECT_EQ(PlayerPrefsAES::GetFloat("f1", 0), 0.1f);
  EXPECT_EQ(PlayerPrefsAES::GetFloat("f3", 0), 1.5e-5f);
  // The stored "1.234568E+08" has lost the last digits, so the value comes back as 123456800 and
  // not as the number that was set.
  EXPECT_EQ(PlayerPrefsAES::GetFloat("f4", 0), 123456800.0f) << "seven digits are kept";
  EXPECT_EQ(PlayerPrefsAES::GetDouble("d1", 0), 0.1);
}

TEST_F(PlayerPrefsAESTest, GettersParseStoredTextOrGiveTheDefault) {
  struct Case {
    const char* text;
    int asInt;
    bool asBool;
    double asDouble;
  };
  // Defaults: int 99, bool false (so true shows a parse), double -1.
  const Case cases[] = {
      {" -12 ", -12, false, -12},  {"+7", 7, false, 7},          {"\t3\n", 3, false, 3},
      {"1.5", 99, false, 1.5},     {"1,234.5", 99, false, 1234.5}, {"1e3", 99, false, 1000},
      {"2147483647", INT_MAX, false, 2147483647}, {"2147483648", 99, false, 2147483648.0},
      {"- 1", 99, false, -1},      {"true", 99, true, -1},      {"TRUE", 99, true, -1},
      {" True ", 99, true, -1},    {"yes", 99, false, -1},      {"1", 1, false, 1},
      {"1.5.2", 99, false, -1},    {".5", 99, false, 0.5},     {"5.", 99, false, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    // SetString stores the text as given, so the typed getters meet forms that no typed setter
    // writes, such as "+7" or "1,234.5".
    PlayerPrefsAES::SetString("v", c.text);
    EXPECT_EQ(PlayerPrefsAES::GetInt("v", 99), c.asInt);
    EXPECT_EQ(PlayerPrefsAES::GetBool("v", false), c.asBool);
    EXPECT_EQ(PlayerPrefsAES::GetDouble("v", -1), c.asDouble);
  }
  PlayerPrefsAES::SetString("v", "9223372036854775807");
  EXPECT_EQ(PlayerPrefsAES::GetLong("v", 0), LLONG_MAX);
  // The same text fits a long but not an int, so GetInt gives its default instead of a truncated
  // number.
  EXPECT_EQ(PlayerPrefsAES::GetInt("v", 5), 5);
}

TEST_F(PlayerPrefsAESTest, NumbersFollowTheCurrentCulture) {
  using Data::Json::NumberCulture;
  // The two separators trade the places they have in en-US, so text read under the wrong culture
  // changes its meaning instead of merely failing.
  NumberCulture decimalComma;
  decimalComma.DecimalSeparator = ",";
  decimalComma.GroupSeparator = ".";
  NumberCulture::SetCurrent(decimalComma);
  PlayerPrefsAES::SetFloat("zoom", 1.5f);
  PlayerPrefsAES::SetDouble("d", -1234.25);
  PlayerPrefsAES::SetFloat("tiny", 1.5e-5f);
  EXPECT_EQ(StoredText("zoom"), "1,5");
  EXPECT_EQ(StoredText("d"), "-1234,25");
  EXPECT_EQ(StoredText("tiny"), "1,5E-05");
  EXPECT_EQ(PlayerPrefsAES::GetFloat("zoom", 0), 1.5f);
  EXPECT_EQ(PlayerPrefsAES::GetDouble("d", 0), -1234.25);
  PlayerPrefsAES::SetString("grouped", "1.234,5");
  // The dot is now the group separator and is skipped, while the comma starts the fraction:
  // "1.234,5" is 1234.5. GetInt accepts no separators and falls back to 7.
  EXPECT_EQ(PlayerPrefsAES::GetDouble("grouped", 0), 1234.5);
  EXPECT_EQ(PlayerPrefsAES::GetInt("grouped", 7), 7);

  NumberCulture::SetCurrent(NumberCulture::EnUS());
  // The stored text is still "1,5". In en-US the comma only groups digits, so it drops out and 15
  // remains.
  EXPECT_EQ(PlayerPrefsAES::GetFloat("zoom", 0), 15.0f) << "stored text reads by the culture in force";
}

TEST_F(PlayerPrefsAESTest, AbsentAndEmptyGiveTheDefault) {
  EXPECT_EQ(PlayerPrefsAES::GetString("never", "def"), "def");
  EXPECT_EQ(PlayerPrefsAES::GetInt("never", 4), 4);
  PlayerPrefsAES::SetString("empty", "");
  // Empty text encrypts to empty text, which Read cannot tell from an absent name.
  EXPECT_EQ(Stored("empty"), "");
  EXPECT_EQ(PlayerPrefsAES::GetString("empty", "def"), "def");
  // Zero bytes look the same as the padding and are stripped with it. The stored text is not
  // empty, though, so the getter returns the empty result and not "def".
  PlayerPrefsAES::SetString("zeros", std::string(3, '\0'));
  EXPECT_EQ(PlayerPrefsAES::GetString("zeros", "def"), "") << "stored, but decrypts to nothing";

  PlayerPrefsAES::SetBool("Sound", true);
  EXPECT_FALSE(PlayerPrefsAES::GetBool("sound", false)) << "names are case-sensitive";
}

TEST_F(PlayerPrefsAESTest, DamagedValueGivesTheDefaultAndLogsOnlyTheName) {
  // The first value is not Base64. The other two are, but their lengths carry only three and five
  // bytes, short of a 16-byte AES block.
  for (const char* damaged : {"%%not-base64%%", "QUJD", "c2hvcnQ="}) {
    SCOPED_TRACE(damaged);
    StoreRaw("lang", damaged);
    Engine::LogCapture log;
    EXPECT_EQ(PlayerPrefsAES::GetString("lang", "en"), "en");
    EXPECT_EQ(PlayerPrefsAES::GetInt("lang", 3), 3);
    EXPECT_TRUE(PlayerPrefsAES::GetBool("lang", true));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "\"lang\""));
    // The error may name the preference, but the stored text must not leak into the log.
    EXPECT_FALSE(log.Contains(damaged));
    EXPECT_EQ(Stored("lang"), damaged) << "getters never write";
  }
}

TEST_F(PlayerPrefsAESTest, MissingKeyAssetIsLoggedNotFatal) {
  TempDir empty;
  // Pointing the key directory at an empty folder makes the key asset impossible to find.
  setenv(detail::kKeyDirVariable, empty.path().c_str(), 1);
  Engine::LogCapture log;
  PlayerPrefsAES::SetString("Password", "hunter2-secret");
  // The failed write must leave no entry behind, not even an empty one.
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(MD5Util::GetMD5("Password")));
  unsetenv(detail::kKeyDirVariable);
  // With the variable gone the write succeeds, so the read after the next change fails for want of
  // the key and not for want of a value.
  PlayerPrefsAES::SetString("Password", "hunter2-secret");
  setenv(detail::kKeyDirVariable, empty.path().c_str(), 1);
  EXPECT_EQ(PlayerPrefsAES::GetString("Password", "none"), "none");
  unsetenv(detail::kKeyDirVariable);

  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "key asset \"AESKey\""));
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "\"Password\""));
  EXPECT_FALSE(log.Contains("hunter2"));
}

}  // namespace
}  // namespace ZyPlugin::Security
