/*
 * Checks AESUtil against the openssl program and then pins down its own rules: the ciphertext
 * length, the loss of trailing zeros, the byte form and the errors. Reference rebuilds the
 * expected ciphertext without calling AESUtil, so a mistake in padding or key handling cannot
 * cancel itself out as it could in a plain round trip.
 */
#include "foundation/crypto/aes_util.h"

#include <gtest/gtest.h>

#include "foundation/crypto/crypto_exception.h"
#include "foundation/crypto/crypto_test_support.h"

namespace ZyPlugin::Security {
namespace {

using testing::Hex;
using testing::OpenSsl;
using testing::Str;
using testing::TempDir;

const std::string kIv = "fedcba9876543210";
// All characters are ASCII, so the lengths of 16, 24 and 32 characters are also the byte counts
// that select the three AES variants.
const std::string kKeys[] = {"0123456789abcdef", "0123456789abcdefGHIJKLMN", "0123456789abcdefGHIJKLMNopqrstuv"};

// Drops line breaks at the end of the openssl output, since Encrypt returns none and the texts are
// compared exactly.
std::string Trim(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
  return s;
}

// Reference: openssl over the plaintext zero-padded by hand, without its own padding.
std::string Reference(const TempDir& dir, const std::string& key, const std::string& plain) {
  std::string padded = plain;
  padded.resize((plain.size() + 15) / 16 * 16, '\0');
  // A 16-byte key gives 16 * 8 = 128 and so "-aes-128-cbc".
  const std::string cipher = "-aes-" + std::to_string(key.size() * 8) + "-cbc";
  return Trim(OpenSsl(dir, "enc " + cipher + " -nopad -a -A -K " + Hex(key) + " -iv " + Hex(kIv), padded));
}

TEST(AESUtil, MatchesOpenSslForEveryKeySize) {
  TempDir dir;
  // The lengths sit around the block edge: nothing, 1 byte, exactly 16, then 17. The Chinese text
  // has more bytes than characters, and 100 bytes pad to 112.
  const std::string plains[] = {"", "x", "sixteen bytes!!!", "seventeen bytes!!", "扫雷 {\"lang\":\"zh\"} ✓",
                                std::string(100, 'q')};
  for (const auto& key : kKeys) {
    for (const auto& plain : plains) {
      SCOPED_TRACE("key " + std::to_string(key.size()) + " plain \"" + plain + "\"");
      const std::string cipher = AESUtil::Encrypt(plain, key, kIv);
      EXPECT_EQ(cipher, Reference(dir, key, plain));
      EXPECT_EQ(AESUtil::Decrypt(cipher, key, kIv), plain);
    }
  }
}

TEST(AESUtil, CiphertextLengthFollowsZeroPadding) {
  const std::string& key = kKeys[0];
  EXPECT_EQ(AESUtil::Encrypt("", key, kIv), "");
  // 16 bytes stay one block, and Base64 makes 4 * 6 = 24 characters of them. 17 bytes pad to 32,
  // which makes 4 * 11 = 44.
  EXPECT_EQ(AESUtil::Encrypt(std::string(16, 'a'), key, kIv).size(), 24u);
  EXPECT_EQ(AESUtil::Encrypt(std::string(17, 'a'), key, kIv).size(), 44u);
}

TEST(AESUtil, TrailingZeroBytesAreLost) {
  const std::string& key = kKeys[1];
  EXPECT_EQ(AESUtil::Decrypt(AESUtil::Encrypt(std::string("ab\0\0", 4), key, kIv), key, kIv), "ab");
  EXPECT_EQ(AESUtil::Decrypt(AESUtil::Encrypt(std::string(20, '\0'), key, kIv), key, kIv), "");
  // Only zeros at the end are dropped; one between other bytes survives.
  EXPECT_EQ(AESUtil::Decrypt(AESUtil::Encrypt(std::string("a\0b", 3), key, kIv), key, kIv), std::string("a\0b", 3));
}

TEST(AESUtil, ByteFormIsTheBase64TextsBytes) {
  const std::string& key = kKeys[2];
  // The first byte is zero but the last is not, so nothing is stripped. 0xff is never valid in
  // UTF-8, so the result is compared as bytes.
  const Bytes plain = {0x00, 0xff, 0x10, 0x80, 0x7f};
  const Bytes cipher = AESUtil::Encrypt(plain, key, kIv);
  EXPECT_EQ(Str(cipher), AESUtil::Encrypt(Str(plain), key, kIv));
  EXPECT_EQ(AESUtil::Decrypt(cipher, key, kIv), plain);
}

TEST(AESUtil, WrongKeyGivesValidTextNotAnError) {
  const std::string cipher = AESUtil::Encrypt("the quick brown fox jumps", kKeys[0], kIv);
  const std::string garbage = AESUtil::Decrypt(cipher, "fedcba9876543210", kIv);
  EXPECT_NE(garbage, "the quick brown fox jumps");
  EXPECT_NE(garbage.find("\xEF\xBF\xBD"), std::string::npos) << "ill-formed bytes become U+FFFD";
}

TEST(AESUtil, RejectsBadInputAndKeys) {
  const std::string& key = kKeys[0];
  EXPECT_THROW(AESUtil::Decrypt("not base64!", key, kIv), FormatException);
  EXPECT_THROW(AESUtil::Decrypt("QUJD", key, kIv), CipherException) << "3 bytes is not whole blocks";
  EXPECT_THROW(AESUtil::Encrypt("x", "short", kIv), CipherException);
  EXPECT_THROW(AESUtil::Encrypt("x", std::string(33, 'k'), kIv), CipherException);
  // The key is valid here, so the exception comes from the 12-byte IV.
  EXPECT_THROW(AESUtil::Encrypt("x", key, "iv too short"), CipherException);
  EXPECT_THROW(AESUtil::Encrypt("x", "", ""), CipherException);
}

}  // namespace
}  // namespace ZyPlugin::Security
