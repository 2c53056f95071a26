/*
 * Exercises the AES and DES file helpers on real files in a temporary folder. Expected contents
 * come mostly from the in-memory ciphers, so these tests pin the file format and the error path
 * rather than the ciphers themselves. The two families differ: AES files are Base64 in both forms,
 * while DES byte files hold raw ciphertext.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/crypto/aes_file_util.h"
#include "foundation/crypto/aes_util.h"
#include "foundation/crypto/base64.h"
#include "foundation/crypto/des_file_util.h"
#include "foundation/crypto/des_key.h"
#include "foundation/crypto/des_util.h"
#include "foundation/crypto/crypto_test_support.h"

namespace ZyPlugin::Security {
namespace {

using testing::ReadFile;
using testing::Str;
using testing::TempDir;

// 24 characters select AES-192; the IV is one 16-byte block.
const std::string kAesKey = "0123456789abcdefGHIJKLMN", kAesIv = "fedcba9876543210";
const std::string kDesKey = "k3y!Des8", kDesIv = "iv-8byte";

TEST(AESFileUtil, FilesHoldBase64TextInBothForms) {
  TempDir dir;
  const std::string text = dir / "a.txt", bytes = dir / "a.bin";
  AESFileUtil::WriteAllText(text, "{\"Sound\":true}", kAesKey, kAesIv);
  EXPECT_EQ(ReadFile(text), AESUtil::Encrypt("{\"Sound\":true}", kAesKey, kAesIv));
  EXPECT_EQ(AESFileUtil::ReadAllText(text, kAesKey, kAesIv), "{\"Sound\":true}");

  // The zero byte shows that the data is handled by its length, not as a C string.
  const Bytes data = {1, 2, 3, 0, 4};
  AESFileUtil::WriteAllBytes(bytes, data, kAesKey, kAesIv);
  EXPECT_NO_THROW(Base64::Decode(ReadFile(bytes)));
  EXPECT_EQ(AESFileUtil::ReadAllBytes(bytes, kAesKey, kAesIv), data);
  EXPECT_EQ(AESFileUtil::ReadAllText(bytes, kAesKey, kAesIv), Str(data)) << "either form reads the other";

  // Appending instead of replacing would leave two ciphertexts in the file, and the read below
  // would not give "x".
  AESFileUtil::WriteAllText(text, "x", kAesKey, kAesIv);
  EXPECT_EQ(AESFileUtil::ReadAllText(text, kAesKey, kAesIv), "x") << "a write replaces the file";
}

TEST(DESFileUtil, TextFilesHoldBase64AndByteFilesRawCiphertext) {
  TempDir dir;
  const std::string text = dir / "index", bytes = dir / "raw";
  DESFileUtil::WriteAllText(text, "{\"Version\":3}", kDesKey, kDesIv);
  EXPECT_EQ(ReadFile(text), DESUtil::Encrypt("{\"Version\":3}", kDesKey, kDesIv));
  EXPECT_EQ(DESFileUtil::ReadAllText(text, kDesKey, kDesIv), "{\"Version\":3}");

  // Four bytes pad to one 8-byte block, and the file holds just that block.
  const Bytes data = {9, 8, 7, 0};
  DESFileUtil::WriteAllBytes(bytes, data, kDesKey, kDesIv);
  EXPECT_EQ(ReadFile(bytes), Str(DESUtil::Encrypt(data, kDesKey, kDesIv)));
  EXPECT_EQ(DESFileUtil::ReadAllBytes(bytes, kDesKey, kDesIv), data);
}

TEST(DESFileUtil, DefaultConversionsUseTheDesKeyAsset) {
  TempDir dir;
  testing::WriteFile(dir / "plain.json", "\xEF\xBB\xBF{\"Log\":true}");  // an editor's byte-order mark is not text
  DESFileUtil::DefaultEncrypt(dir / "plain.json", dir / "config.des");
  EXPECT_EQ(ReadFile(dir / "config.des"),
            DESUtil::Encrypt("{\"Log\":true}", DESKey::DefaultKey(), DESKey::DefaultIV()));
  EXPECT_EQ(DESFileUtil::DefaultRead(dir / "config.des"), "{\"Log\":true}");
  DESFileUtil::DefaultDecrypt(dir / "config.des", dir / "back.json");
  // The mark was dropped on encryption, so the round trip gives the text without it rather than an
  // exact copy of plain.json.
  EXPECT_EQ(ReadFile(dir / "back.json"), "{\"Log\":true}");
  DESFileUtil::DefaultWrite(dir / "config.des", "{}");
  EXPECT_EQ(DESFileUtil::DefaultRead(dir / "config.des"), "{}");
}

TEST(FileUtil, FileSystemErrorsReachTheCaller) {
  TempDir dir;
  using Error = std::filesystem::filesystem_error;
  EXPECT_THROW(AESFileUtil::ReadAllText(dir / "missing", kAesKey, kAesIv), Error);
  EXPECT_THROW(DESFileUtil::ReadAllBytes(dir / "missing", kDesKey, kDesIv), Error);
  // The folder itself is passed as the file.
  EXPECT_THROW(DESFileUtil::ReadAllText(dir.path().string(), kDesKey, kDesIv), Error);
  // A write does not create missing parent folders.
  EXPECT_THROW(AESFileUtil::WriteAllText(dir / "no/such/folder", "x", kAesKey, kAesIv), Error);
}

}  // namespace
}  // namespace ZyPlugin::Security
