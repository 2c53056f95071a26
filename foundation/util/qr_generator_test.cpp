#include "foundation/util/qr_generator.h"

#include <gtest/gtest.h>
#include <zbar.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/test_world.h"

namespace {

using ZyPlugin::QR::ECCLevel;
using ZyPlugin::QR::QRGenerator;

// Reads the texture's rows from the top as a grey picture; empty when zbar finds no QR symbol.
std::optional<std::string> Decode(const Engine::Texture& t) {
  std::vector<unsigned char> grey(size_t(t.width()) * size_t(t.height()));
  for (int y = 0; y < t.height(); ++y)
    for (int x = 0; x < t.width(); ++x) {
      Engine::Color32 c = t.GetPixel(x, y);
      grey[size_t(y) * size_t(t.width()) + size_t(x)] = static_cast<unsigned char>((c.r + c.g + c.b) / 3);
    }
  zbar::ImageScanner scanner;
  scanner.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
  scanner.set_config(zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
  scanner.set_config(zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_BINARY, 1);
  zbar::Image image(unsigned(t.width()), unsigned(t.height()), "Y800", grey.data(), grey.size());
  if (scanner.scan(image) <= 0) return std::nullopt;
  return image.symbol_begin()->get_data();
}

TEST(QRGenerator, RoundTripsThroughADecoder) {
  struct Case {
    std::string text;
    ECCLevel level;
  } cases[] = {
      {"https://example.com/privacy?lang=en", ECCLevel::L},
      {"0123456789", ECCLevel::M},
      {"HELLO WORLD", ECCLevel::Q},
      {"\xE4\xBD\xA0\xE5\xA5\xBD, mixed Case", ECCLevel::H},
  };
  for (const Case& c : cases) {
    auto t = QRGenerator::EncodeString(c.text, Engine::Color::black(), Engine::Color::white(), c.level);
    ASSERT_TRUE(t) << c.text;
    EXPECT_EQ(Decode(*t), c.text);
  }
}

// Whether the 7 x 7 finder pattern (dark ring, light ring, dark 3 x 3 centre) starts at module
// (row, col) of the symbol, sampling each module's centre pixel.
bool FinderAt(const Engine::Texture& t, int row, int col, Engine::Color32 dark) {
  const int px = QRGenerator::PIXELS_PER_MODULE;
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 7; ++c) {
      int ring = std::min(std::min(r, c), std::min(6 - r, 6 - c));
      bool shouldBeDark = ring != 1;
      bool isDark = t.GetPixel((col + c + 4) * px + px / 2, (row + r + 4) * px + px / 2) == dark;
      if (isDark != shouldBeDark) return false;
    }
  return true;
}

TEST(QRGenerator, ModulesAreTwentyPixelsAndTheFirstRowIsTheTopRow) {
  auto t = QRGenerator::EncodeString("hi");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->width(), 580);  // version 1: 21 modules and 4 on each side
  EXPECT_EQ(t->height(), 580);
  const Engine::Color32 black{0, 0, 0, 255}, white{255, 255, 255, 255};
  EXPECT_EQ(t->GetPixel(79, 79), white);  // quiet zone
  EXPECT_EQ(t->GetPixel(80, 80), black);
  EXPECT_EQ(t->GetPixel(99, 99), black);  // one module is 20 x 20
  EXPECT_EQ(t->GetPixel(100, 100), white);
  // Finders at the top-left, top-right and bottom-left: flipped rows would move one to the bottom-right.
  EXPECT_TRUE(FinderAt(*t, 0, 0, black));
  EXPECT_TRUE(FinderAt(*t, 0, 14, black));
  EXPECT_TRUE(FinderAt(*t, 14, 0, black));
  EXPECT_FALSE(FinderAt(*t, 14, 14, black));
}

TEST(QRGenerator, ColoursAreThoseGiven) {
  const Engine::Color dark(0.0f, 0.0f, 0.5f), light(1.0f, 1.0f, 0.8f);
  auto t = QRGenerator::EncodeString("colours", dark, light);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->GetPixel(0, 0), (Engine::Color32{255, 255, 204, 255}));
  EXPECT_EQ(t->GetPixel(80, 80), (Engine::Color32{0, 0, 128, 255}));
  EXPECT_EQ(Decode(*t), "colours");
}

TEST(QRGenerator, ATextTooLongGivesNullAndAnError) {
  Engine::TestWorld world;
  EXPECT_EQ(QRGenerator::EncodeString(std::string(3000, 'x')), nullptr);
  EXPECT_EQ(world.log().Count(Engine::LogLevel::Error), 1u);
  EXPECT_TRUE(QRGenerator::EncodeString(std::string(2900, 'x'))) << "fits version 40 at level L";
}

}  // namespace
