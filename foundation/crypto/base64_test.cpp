/*
 * Tests both directions on known pairs, then Decode alone on white space and on malformed text.
 */
#include "foundation/crypto/base64.h"

#include <gtest/gtest.h>

#include "foundation/crypto/crypto_exception.h"
#include "foundation/crypto/crypto_test_support.h"

namespace ZyPlugin::Security {
namespace {

using testing::Str;

TEST(Base64, RoundTripsRfcVectors) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {std::string("\xff\xfe\x00", 3), "//4A"}};
  for (const auto& [plain, text] : cases) {
    EXPECT_EQ(Base64::Encode(TextEncoding::ToBytes(plain)), text);
    EXPECT_EQ(Str(Base64::Decode(text)), plain);
  }
  // 100 bytes encode to 136 characters, long enough for a line-wrapping encoder to show itself.
  EXPECT_EQ(Base64::Encode(Bytes(100, 7)).find('\n'), std::string::npos);
}

TEST(Base64, SkipsWhiteSpace) { EXPECT_EQ(Str(Base64::Decode(" Zm9v\r\nYmFy\t\n")), "foobar"); }

TEST(Base64, RejectsMalformedText) {
  // Covers incomplete groups, the "-" and "_" of the URL-safe alphabet, too many "=", data after
  // padding and bytes beyond ASCII.
  for (const char* bad : {"Zm9", "Zm9vY", "Zm-v", "Zm9v_mFy", "Z===", "====", "Zg==Zg==", "Zg=a", "Zm9\xc3\xa9",
                          "Zg==="}) {
    EXPECT_THROW(Base64::Decode(bad), FormatException) << bad;
  }
}

}  // namespace
}  // namespace ZyPlugin::Security
