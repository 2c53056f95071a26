/*
 * Checks the DES helpers against the openssl command as an independent reference, then covers
 * padding, key conversion and the failure paths. The tests share one valid eight-character key and
 * IV, so each case changes only the part it is about.
 */
#include "foundation/crypto/des_util.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "foundation/crypto/base64.h"
#include "foundation/crypto/crypto_exception.h"
#include "foundation/crypto/crypto_test_support.h"

namespace ZyPlugin::Security {
namespace {

using testing::Hex;
using testing::OpenSsl;
using testing::Str;
using testing::TempDir;

const std::string kKey = "k3y!Des8";
const std::string kIv = "iv-8byte";

// The command takes key and IV in hex and, without a Base64 option, gives raw ciphertext.
std::string Reference(const TempDir& dir, const std::string& key, const std::string& plain) {
  return OpenSsl(dir, "enc -des-cbc -provider legacy -provider default -K " + Hex(key) + " -iv " + Hex(kIv), plain);
}

TEST(DESUtil, MatchesOpenSsl) {
  TempDir dir;
  // Lengths 0, 7 and 8 sit around the block boundary; the last text adds several blocks and
  // non-ASCII characters.
  for (const std::string plain : {"", "1234567", "8 bytes!", "{\"Version\":\"1.0\",\"Log\":true} ünïcode"}) {
    SCOPED_TRACE(plain);
    const std::string raw = Reference(dir, kKey, plain);
    EXPECT_EQ(Str(DESUtil::Encrypt(TextEncoding::ToBytes(plain), kKey, kIv)), raw);
    EXPECT_EQ(DESUtil::Encrypt(plain, kKey, kIv), Base64::Encode(TextEncoding::ToBytes(raw)));
    EXPECT_EQ(DESUtil::Decrypt(DESUtil::Encrypt(plain, kKey, kIv), kKey, kIv), plain);
  }
}

TEST(DESUtil, WholeBlockGetsAPaddingBlock) {
  EXPECT_EQ(DESUtil::Encrypt(TextEncoding::ToBytes("8 bytes!"), kKey, kIv).size(), 16u);
  // Base64 turns 16 bytes into six groups of four characters, 24 in all.
  EXPECT_EQ(DESUtil::Encrypt("8 bytes!", kKey, kIv).size(), 24u);
}

TEST(DESUtil, NonAsciiKeyCharactersBecomeQuestionMarks) {
  TempDir dir;
  // The euro sign is three UTF-8 bytes but must become one '?', or the key would be 10 bytes long
  // and refused.
  EXPECT_EQ(Str(DESUtil::Encrypt(TextEncoding::ToBytes("abc"), "k3y€Des!", kIv)), Reference(dir, "k3y?Des!", "abc"));
}

TEST(DESUtil, RejectsDamagedDataAndBadKeys) {
  const std::string cipher = DESUtil::Encrypt("some configuration text", kKey, kIv);
  // A wrong key shows only through the decrypted padding, so this relies on these fixed values;
  // after changing them, check that it still throws.
  EXPECT_THROW(DESUtil::Decrypt(cipher, "otherkey", kIv), CipherException);
  Bytes raw = Base64::Decode(cipher);
  raw.back() ^= 0x5a;
  EXPECT_THROW(DESUtil::Decrypt(raw, kKey, kIv), CipherException);
  raw.pop_back();
  EXPECT_THROW(DESUtil::Decrypt(raw, kKey, kIv), CipherException) << "not whole blocks";
  EXPECT_THROW(DESUtil::Decrypt("%%%%", kKey, kIv), FormatException);
  EXPECT_THROW(DESUtil::Encrypt("x", "7 bytes", kIv), CipherException);
  EXPECT_THROW(DESUtil::Encrypt("x", kKey, "nine byte"), CipherException);
  EXPECT_THROW(DESUtil::Encrypt("x", std::string(8, '\x01'), kIv), CipherException) << "weak key";
  EXPECT_THROW(DESUtil::Encrypt("x", "\x01\x1f\x01\x1f\x01\x0e\x01\x0e", kIv), CipherException) << "semi-weak key";
}

// Runs in a fresh process so the provider is loaded for the first time with no module folder.
TEST(DESUtilDeathTest, MissingLegacyProviderIsAnErrorNotACrash) {
  // This style runs the test binary again instead of only forking, so a provider loaded by earlier
  // tests is not inherited. Exit code 3 is reached only through CipherException.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        setenv("OPENSSL_MODULES", "/nonexistent", 1);
        try {
          DESUtil::Encrypt("x", kKey, kIv);
        } catch (const CipherException&) {
          std::exit(3);
        }
        std::exit(0);
      },
      ::testing::ExitedWithCode(3), "legacy provider could not be loaded");
}

}  // namespace
}  // namespace ZyPlugin::Security
