/*
 * Checks how the decoder and the ASCII conversion treat malformed UTF-8, above all how many
 * replacements a broken sequence yields.
 */
#include "foundation/crypto/text_encoding.h"

#include <gtest/gtest.h>

#include "foundation/crypto/crypto_test_support.h"

namespace ZyPlugin::Security {
namespace {

const std::string R = "\xEF\xBF\xBD";

TEST(TextEncoding, DecodeUtf8ReplacesEachIllFormedSubsequence) {
  const std::pair<std::string, std::string> cases[] = {
      {"plain ascii", "plain ascii"},
      {"扫雷 ✓ 😀", "扫雷 ✓ 😀"},
      {"a\x80z", "a" + R + "z"},
      {"\xC0\xAF", R + R},                  // overlong lead bytes are never valid
      {"\xE1\x80", R},                      // truncated sequence: one replacement
      {"\xE1\x80" "A", R + "A"},
      {"\xED\xA0\x80", R + R + R},          // surrogate code points
      {"\xF4\x90\x80\x80", R + R + R + R},  // above U+10FFFF
      {"\xF0\x9F\x98", R},
      {"\xFF", R},
  };
  // ToBytes copies the bytes unchecked, so the ill-formed input reaches the decoder intact.
  for (const auto& [in, out] : cases) EXPECT_EQ(TextEncoding::DecodeUtf8(TextEncoding::ToBytes(in)), out) << in;
}

TEST(TextEncoding, ToAsciiGivesOneByteForEachCodePoint) {
  // The euro sign, the accented letter, the emoji and the stray 80 byte give one '?' each, four in
  // all, whatever their length in bytes.
  EXPECT_EQ(testing::Str(TextEncoding::ToAscii("key€é😀\x80.")), "key????.");
}

}  // namespace
}  // namespace ZyPlugin::Security
