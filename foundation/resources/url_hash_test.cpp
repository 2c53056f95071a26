#include "foundation/resources/url_hash.h"

#include <gtest/gtest.h>

namespace {

TEST(UrlHash, KnownValues) {
  EXPECT_EQ(ZyPlugin::Update::UrlHash("abc"), 1099313834);
  EXPECT_EQ(ZyPlugin::Update::UrlHash(""), 371857150);
  // Counted over UTF-16 code units, and a NUL unit ends the walk.
  EXPECT_EQ(ZyPlugin::Update::UrlHash(std::string_view("abc\0def", 7)), 1099313834);
  EXPECT_EQ(ZyPlugin::Update::UrlHash("https://a.b/\xC3\xA9\xF0\x9F\x98\x80"), -1538485385);  // a surrogate pair is two units
}

}  // namespace
