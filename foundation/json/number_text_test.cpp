/*
 * Checks number text in both directions: tables of picked cases pin down the culture parsers and
 * the JSON form, then generated values are compared with the standard library's own conversions.
 * CheckRoundTrips feeds edge values and random bit patterns to ExpectRoundTrip, which writes a
 * value, reads it back and judges the text's length and digits. The last two tests hold ParseReal
 * for floats against std::from_chars, since its shortcut through doubles has to agree with the
 * exact conversion to the bit. The generators start from fixed seeds, so a failing value comes up
 * again on the next run.
 */
#include "foundation/json/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace ZyPlugin::Data::Json {
namespace {

// Only the parsing tests need a culture; AppendJson takes none.
const NumberCulture& en = NumberCulture::EnUS();

TEST(NumberTextTest, IntegersTakeWhiteSpaceAndASign) {
  struct Case {
    const char* text;
    std::optional<int64_t> value;
  };
  // "1,000" is refused because integers take no group separators, unlike floats.
  // 9223372036854775808 is one past the 64-bit maximum: it passes as digits, and the range check
  // of from_chars then turns it away.
  const Case cases[] = {{"12", 12},     {" -12 ", -12}, {"+7", 7},      {"\t3\n", 3}, {"", std::nullopt},
                        {"-", std::nullopt}, {"1.5", std::nullopt}, {"1,000", std::nullopt}, {"0x1", std::nullopt},
                        {"9223372036854775807", INT64_MAX}, {"9223372036854775808", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(NumberText::ParseLong(c.text, en), c.value) << c.text;
  // The 32-bit limits: 2^31 must come back empty rather than wrap to a negative number, while
  // -2^31 still fits.
  EXPECT_EQ(NumberText::ParseInt("2147483648", en), std::nullopt);
  EXPECT_EQ(NumberText::ParseInt("-2147483648", en), INT32_MIN);
}

TEST(NumberTextTest, FloatsTakeGroupsAPointAndAnExponent) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  // One digit on either side of the point is enough, so ".5" and "5." both parse, but an exponent
  // needs a digit of its own. Out of range splits by direction: 1e999 is too large and gives
  // nothing, while 1e-999 is too small and reads as zero.
  const Case cases[] = {{"1.5", 1.5},       {" -1,234.5 ", -1234.5}, {"1e3", 1000}, {"2.5E-2", 0.025},
                        {".5", 0.5},        {"5.", 5},                {"1e", std::nullopt}, {"e3", std::nullopt},
                        {"1.2.3", std::nullopt}, {"abc", std::nullopt}, {"1e999", std::nullopt}, {"1e-999", 0}};
  for (const Case& c : cases) EXPECT_EQ(NumberText::ParseDouble(c.text, en), c.value) << c.text;
  EXPECT_EQ(NumberText::ParseFloat("1e39", en), std::nullopt);
  EXPECT_EQ(NumberText::ParseFloat("0.1", en), 0.1f);
}

TEST(NumberTextTest, BooleansInAnyCase) {
  // Letters are compared with bit 0x20 set, after trimming, so case does not matter.
  EXPECT_EQ(NumberText::ParseBool(" TRUE "), true);
  EXPECT_EQ(NumberText::ParseBool("False"), false);
  EXPECT_EQ(NumberText::ParseBool("yes"), std::nullopt);
  EXPECT_EQ(NumberText::ParseBool("1"), std::nullopt);
}

TEST(NumberTextTest, JsonFormOfFloats) {
  struct Case {
    // Held as a double for both widths; a case marked single is rounded to float only at the call.
    // So 9999999.5 becomes 10000000, as floats of that size are 1 apart, and is written as 1E+07.
    double value;
    bool single;
    const char* text;
  };
  const Case cases[] = {
      // The general format's 7 or 15 digits wherever they read back to the same value.
      {1.0, true, "1.0"},           {0.5, true, "0.5"},         {100.0, true, "100.0"},
      {1e20, true, "1E+20"},        {0.00001, true, "1E-05"},   {0.0001, true, "0.0001"},
      {1234567, true, "1234567.0"}, {-1.5, true, "-1.5"},       {0.1, true, "0.1"},
      {1e28, true, "9.999999E+27"}, {1e28, false, "1E+28"},
      {1e-45, true, "1.401298E-45"}, {9999999.5, true, "1E+07"}, {0.3f, true, "0.3"},
      {123456789012.0, false, "123456789012.0"}, {0.1, false, "0.1"}, {1.0, false, "1.0"},
      {1e15, false, "1E+15"},       {123456789012345.0, false, "123456789012345.0"},
      {1e-5, false, "1E-05"},       {1e300, false, "1E+300"},   {-0.0, false, "-0.0"},
      {2.5e-7, false, "2.5E-07"},   {4.9406564584124654e-324, false, "4.94065645841247E-324"},
      // Else the fewest digits that do, laid out the same way.
      {16777216, true, "1.6777216E+07"}, {1712345678.5, true, "1.7123457E+09"},
      {3.4028234663852886e38, true, "3.4028235E+38"}, {1.1754944e-38, true, "1.1754944E-38"},
      {0.30000000000000004, false, "0.30000000000000004"},
      {1.7976931348623157e308, false, "1.7976931348623157E+308"},
      {2.2250738585072014e-308, false, "2.2250738585072014E-308"},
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

// Digits of the text before its exponent, leading and trailing zeros left out.
int SignificantDigits(const std::string& text) {
  std::string digits;
  // Without an 'E', find gives npos and substr keeps the whole text.
  for (char c : text.substr(0, text.find('E'))) {
    if (c >= '0' && c <= '9') digits += c;
  }
  size_t first = digits.find_first_not_of('0');
  // Zero, written "0.0", has no nonzero digit and counts as one.
  if (first == std::string::npos) return 1;
  // For "0.30000000000000004" the first nonzero digit is at index 1 and the last at 17, which
  // makes 17.
  return static_cast<int>(digits.find_last_not_of('0') - first + 1);
}

// Every value's text reads back to it bit for bit, in at most 9 (float) or 17 (double) digits; it is
// the general format's text wherever that already read back, else the library's shortest text.
template <class T>
void ExpectRoundTrip(T value, int precision, int most) {
  std::string text;
  NumberText::AppendJson(text, value);
  T back;
  // The ASSERT macros return from this helper alone, which must therefore be void; the caller's
  // loop goes on to its next value.
  ASSERT_TRUE(NumberText::ParseReal(text, back)) << text;
  // Bytes are compared because == would let -0.0 pass for 0.0.
  ASSERT_EQ(std::memcmp(&back, &value, sizeof value), 0) << text;
  ASSERT_LE(SignificantDigits(text), most) << text;
  char general[40];
  // %e counts the digits after the point, hence one less than the significant digits wanted.
  std::snprintf(general, sizeof general, "%.*e", precision - 1, static_cast<double>(value));
  T generalBack;
  auto res = std::from_chars(general, general + std::strlen(general), generalBack);
  // Rounding can overflow: the largest double at 15 digits is 1.79769313486232e+308, beyond the
  // range. generalBack is then unset, so the error has to be tested first.
  if (res.ec == std::errc() && generalBack == value) {
    // Both texts go through strtod, so layout does not matter: "1E+07" equals "1.000000e+07".
    ASSERT_EQ(std::strtod(text.c_str(), nullptr), std::strtod(general, nullptr)) << text << " vs " << general;
  } else {
    // Without a precision, to_chars gives the fewest digits that read back. It writes no
    // terminator, so one byte is kept free for the zero that strtod needs.
    char shortest[40];
    *std::to_chars(shortest, shortest + sizeof shortest - 1, value, std::chars_format::scientific).ptr = 0;
    ASSERT_EQ(std::strtod(text.c_str(), nullptr), std::strtod(shortest, nullptr)) << text << " vs " << shortest;
  }
}

// Bits must be an unsigned type of the same size as T, as its bytes are copied into the value.
template <class T, class Bits>
void CheckRoundTrips(int precision, int most, const std::vector<T>& edges) {
  for (T v : edges) {
    ExpectRoundTrip(v, precision, most);
    ExpectRoundTrip(-v, precision, most);
  }
  uint64_t state = 7;
  for (int i = 0; i < 1000000; ++i) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    // The low bits of such a generator are its weakest: the 64-bit case mixes higher bits into
    // them, the 32-bit case takes the upper half.
    Bits bits = static_cast<Bits>(sizeof(Bits) == 8 ? state ^ (state >> 29) : state >> 32);
    T v;
    std::memcpy(&v, &bits, sizeof v);
    // Random bits can also form an infinity or a NaN, which are written as null and cannot read
    // back.
    if (std::isfinite(v)) ExpectRoundTrip(v, precision, most);
  }
}

TEST(NumberTextTest, WrittenFloatsAndDoublesReadBackExactly) {
  // Limits, subnormals and the neighbourhood of 2^24, from where floats are 2 apart.
  std::vector<float> floats = {0.0f, std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::min(),
                               std::numeric_limits<float>::max(), 0x1p-127f, 16777216.0f, 16777215.0f};
  std::vector<double> doubles = {0.0, std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(),
                                 std::numeric_limits<double>::max(), 0x1p-1023, 9007199254740993.0, 5e-324 * 3};
  // 1e-45 still rounds to the smallest subnormal float and 1e38 is the last power of ten in range;
  // -323 and 308 are the same ends for doubles.
  for (int e = -45; e <= 38; ++e) floats.push_back(std::strtof(("1e" + std::to_string(e)).c_str(), nullptr));
  for (int e = -323; e <= 308; ++e) doubles.push_back(std::strtod(("1e" + std::to_string(e)).c_str(), nullptr));
  CheckRoundTrips<float, uint32_t>(7, 9, floats);
  CheckRoundTrips<double, uint64_t>(15, 17, doubles);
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
  // Steps the state, then returns its upper 31 bits.
  auto next = [&] { return state = state * 6364136223846793005ull + 1442695040888963407ull, state >> 33; };
  for (int i = 0; i < 200000; ++i) {
    std::string text = next() % 2 ? "-" : "";
    // Up to 20 digits, so some texts exceed the fifteen that ReadDecimal keeps and take the path
    // for dropped digits.
    int digits = 1 + next() % 20;
    for (int k = 0; k < digits; ++k) text += static_cast<char>('0' + next() % 10);
    // The point never directly follows the sign or ends the digits.
    size_t point = 1 + next() % text.size();
    if (next() % 3 && point < text.size() && text[point - 1] != '-') text.insert(point, ".");
    // The cast comes before the subtraction, which would wrap in unsigned arithmetic.
    if (next() % 2) text += "e" + std::to_string(static_cast<int>(next() % 90) - 45);
    float expected;
    auto res = std::from_chars(text.data(), text.data() + text.size(), expected);
    // Out of range, from_chars leaves expected unset, so there is nothing to compare.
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
    // Exact, as a double has bits to spare for the sum of two neighbouring floats and its half.
    double midpoint = (static_cast<double>(f) + std::nextafter(f, INFINITY)) / 2;
    char text[64];
    // Gives 9 to 22 significant digits, which moves the text to either side of the midpoint.
    // Between 1 and the next float it is 1.0000000596046447...: 8 decimals give 1.00000006, above
    // it, and 14 give 1.00000005960464, below it, so the two must read as different floats.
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
