/*
 * Checks ToStringFast at both table edges, one past each, and at two values inside.
 */
#include "foundation/util/fast_int_to_string.h"

#include <gtest/gtest.h>

namespace {

TEST(FastIntToString, DecimalTexts) {
  const std::pair<int, const char*> cases[] = {{-101, "-101"}, {-100, "-100"}, {0, "0"}, {7, "7"}, {100, "100"}, {101, "101"}};
  for (auto [i, text] : cases) EXPECT_EQ(FastIntToString::ToStringFast(i), text);
}

}  // namespace
