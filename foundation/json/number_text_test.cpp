#include "foundation/json/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>

namespace ZyPlugin::Data::Json {
namespace {

const NumberCulture& en = NumberCulture::EnUS();

TEST(NumberTextTest, IntegersTakeWhiteSpaceAndASign) {
  struct Case {
    const char* text;
    std::optional<int64_t> value;
  };
  const Case cases[] = {{"12", 12},     {" -12 ", -12}, {"+7", 7},      {"\t3\n", 3}, {"", std::nullopt},
                        {"-", std::nullopt}, {"1.5", std::nullopt}, {"1,000", std::nullopt}, {"0x1", std::nullopt},
                        {"9223372036854775807", INT64_MAX}, {"9223372036854775808", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(NumberText::ParseLong(c.text, en), c.value) << c.text;
  EXPECT_EQ(NumberText::ParseInt("2147483648", en), std::nullopt);
  EXPECT_EQ(NumberText::ParseInt("-2147483648", en), INT32_MIN);
}

TEST(NumberTextTest, FloatsTakeGroupsAPointAndAnExponent) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  const Case cases[] = {{"1.5", 1.5},       {" -1,234.5 ", -1234.5}, {"1e3", 1000}, {"2.5E-2", 0.025},
                        {".5", 0.5},        {"5.", 5},                {"1e", std::nullopt}, {"e3", std::nullopt},
                        {"1.2.3", std::nullopt}, {"abc", std::nullopt}, {"1e999", std::nullopt}, {"1e-999", 0}};
  for (const Case& c : cases) EXPECT_EQ(NumberText::ParseDouble(c.text, en), c.value) << c.text;
  EXPECT_EQ(NumberText::ParseFloat("1e39", en), std::nullopt);
  EXPECT_EQ(NumberText::ParseFloat("0.1", en), 0.1f);
}

TEST(NumberTextTest, BooleansInAnyCase) {
  EXPECT_EQ(NumberText::ParseBool(" TRUE "), true);
  EXPECT_EQ(NumberText::ParseBool("False"), false);
  EXPECT_EQ(NumberText::ParseBool("yes"), std::nullopt);
  EXPECT_EQ(NumberText::ParseBool("1"), std::nullopt);
}

TEST(NumberTextTest, JsonFormOfFloats) {
  struct Case {
    double value;
    bool single;
    const char* text;
  };
  const Case cases[] = {
      {1.0, true, "1.0"},           {0.5, true, "0.5"},         {100.0, true, "100.0"},
      {1e20, true, "1E+20"},        {0.00001, true, "1E-05"},   {0.0001, true, "0.0001"},
      {16777216, true, "1.677722E+07"}, {1234567, true, "1234567.0"}, {-1.5, true, "-1.5"},
      {0.1, true, "0.1"},           {3.4028235e38, true, "3.402823E+38"}, {1e-45, true, "1.401298E-45"},
      {9999999.5, true, "1E+07"},   {123456789012.0, false, "123456789012.0"}, {0.1, false, "0.1"},
      {1.0, false, "1.0"},          {1e15, false, "1E+15"},     {123456789012345.0, false, "123456789012345.0"},
      {1e-5, false, "1E-05"},       {1e300, false, "1E+300"},   {-0.0, false, "-0.0"},
      {0.30000000000000004, false, "0.3"}, {2.5e-7, false, "2.5E-07"},
  };
  for (const Case& c : cases) {
    std::string text;
    if (c.single) {
      NumberText::AppendJson(text, static_cast<float>(c.value));
    } else {
      NumberText::AppendJson(text, c.value);
    }
    EXPECT_EQ(text, c.text) << c.value << (c.single ? "f" : "");
  }
}

TEST(NumberTextTest, SevenDigitRoundingMatchesExactRounding) {
  // Every float of a sweep written with seven digits must read back to the nearest float of that text.
  for (float f = 1e-30f; f < 1e30f; f *= 1.0007f) {
    std::string text;
    NumberText::AppendJson(text, f);
    char expected[32];
    std::snprintf(expected, sizeof expected, "%.6e", f);
    float a = std::strtof(text.c_str(), nullptr), b = std::strtof(expected, nullptr);
    ASSERT_EQ(a, b) << text << " vs " << expected;
  }
}

TEST(NumberTextTest, NonFiniteValuesAreWrittenAsNull) {
  for (double v : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
    std::string single, wide;
    NumberText::AppendJson(single, static_cast<float>(v));
    NumberText::AppendJson(wide, v);
    EXPECT_EQ(single, "null");
    EXPECT_EQ(wide, "null");
  }
}

}  // namespace
}  // namespace ZyPlugin::Data::Json

namespace ZyPlugin::Data::Json {
namespace {

// Decimals of every shape (digit counts, point positions, exponents) read as the float nearest to
// them, as the standard library's exact conversion gives it, bit for bit.
TEST(NumberTextTest, DecimalsReadAsTheNearestFloat) {
  uint64_t state = 42;
  auto next = [&] { return state = state * 6364136223846793005ull + 1442695040888963407ull, state >> 33; };
  for (int i = 0; i < 200000; ++i) {
    std::string text = next() % 2 ? "-" : "";
    int digits = 1 + next() % 20;
    for (int k = 0; k < digits; ++k) text += static_cast<char>('0' + next() % 10);
    size_t point = 1 + next() % text.size();
    if (next() % 3 && point < text.size() && text[point - 1] != '-') text.insert(point, ".");
    if (next() % 2) text += "e" + std::to_string(static_cast<int>(next() % 90) - 45);
    float expected;
    auto res = std::from_chars(text.data(), text.data() + text.size(), expected);
    if (res.ec != std::errc()) continue;
    float value;
    ASSERT_TRUE(NumberText::ParseReal(text, value)) << text;
    ASSERT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << text;
  }
}

}  // namespace
}  // namespace ZyPlugin::Data::Json

namespace ZyPlugin::Data::Json {
namespace {

// Decimals on and just beside the midpoint of two neighbouring floats, where a shortcut through
// doubles would round the wrong way.
TEST(NumberTextTest, MidpointsBetweenFloatsRoundLikeTheExactConversion) {
  uint32_t state = 7;
  for (int i = 0; i < 50000; ++i) {
    state = state * 1664525u + 1013904223u;
    uint32_t bits = state & 0x7FFFFFFF;
    float f;
    std::memcpy(&f, &bits, sizeof f);
    if (!std::isfinite(f) || f == 0) continue;
    double midpoint = (static_cast<double>(f) + std::nextafter(f, INFINITY)) / 2;
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", 8 + static_cast<int>(state % 14), midpoint);
    float expected;
    if (std::from_chars(text, text + std::strlen(text), expected).ec != std::errc()) continue;
    float value;
    ASSERT_TRUE(NumberText::ParseReal(text, value)) << text;
    ASSERT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << text;
  }
}

}  // namespace
}  // namespace ZyPlugin::Data::Json
