/*
 * Compares digests with known values and with the openssl command, and checks that file errors are
 * thrown.
 */
#include "foundation/crypto/md5_util.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/crypto/crypto_test_support.h"

namespace ZyPlugin::Security {
namespace {

using testing::OpenSsl;
using testing::TempDir;

TEST(MD5Util, KnownDigests) {
  EXPECT_EQ(MD5Util::GetMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(MD5Util::GetMD5("abc"), "9098b617171e5464c43a69093fed6963");
  // Both overloads must agree on the same bytes.
  EXPECT_EQ(MD5Util::GetMD5("lang"), MD5Util::GetMD5(TextEncoding::ToBytes("lang")));
  EXPECT_EQ(MD5Util::GetMD5("语言"), "295bb704f5205801d57d672780b94117");  // echo -n 语言 | md5sum
}

TEST(MD5Util, FileDigestMatchesOpenSsl) {
  TempDir dir;
  std::string content;
  for (int i = 0; i < 200000; ++i) content += static_cast<char>(i * 131 % 251);  // spans several read buffers
  const std::string path = dir / "patch.bin";
  testing::WriteFile(path, content);
  std::string reference = OpenSsl(dir, "dgst -md5 -r", content);
  // With -r the digest comes first, followed by the file name, so the first 32 characters are the
  // digest.
  reference.resize(32);
  EXPECT_EQ(MD5Util::GetMD5ForFile(path), reference);

  // An empty file never enters the read loop, so the digest is that of no data.
  testing::WriteFile(path, "");
  EXPECT_EQ(MD5Util::GetMD5ForFile(path), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(MD5Util, FileErrorsReachTheCaller) {
  TempDir dir;
  EXPECT_THROW(MD5Util::GetMD5ForFile(dir / "missing"), std::filesystem::filesystem_error);
  // A directory exists and may even open, so this reaches a different check than the missing file.
  EXPECT_THROW(MD5Util::GetMD5ForFile(dir.path().string()), std::filesystem::filesystem_error);
}

TEST(MD5Util, EqualIgnoreCase) {
  EXPECT_TRUE(MD5Util::EqualIgnoreCase("900150983CD24FB0D6963F7D28E17F72", "9098b617171e5464c43a69093fed6963"));
  // Same length, with only the last digit different, so the comparison must reach the end.
  EXPECT_FALSE(MD5Util::EqualIgnoreCase("900150983cd24fb0", "90b90a7a3f1013fb"));
  EXPECT_FALSE(MD5Util::EqualIgnoreCase("abc", "abcd"));
  EXPECT_TRUE(MD5Util::EqualIgnoreCase("", ""));
}

}  // namespace
}  // namespace ZyPlugin::Security
