/*
 * Tests picture header parsing, sprite files with their sidecars, the size limits and the state
 * changes of textures. Most pictures here are bare PNG headers built by PngHeader, which is enough
 * because sizes are read without decoding. The SpriteFiles fixture writes them to a folder of its
 * own, while the SpriteResources test loads a real sprite through the resource roots.
 */
#include "engine/assets/sprite.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/image_header.h"
#include "engine/assets/resources.h"
#include "engine/core/debug.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Gives 29 bytes: signature, chunk length 13, "IHDR", both sizes and five format bytes. Checksum
// and image data are left out, as the header reader looks at the first 24 bytes only.
std::string PngHeader(uint32_t w, uint32_t h) {
  // The explicit length is needed because the literal contains zero bytes, at which a plain
  // conversion would stop.
  std::string s("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) s.push_back(char((v >> shift) & 0xFF));
  s += std::string("\x08\x06\0\0\0", 5);
  return s;
}

class SpriteFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("sprite_test_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Returns the full path, so a call can be passed straight to a loader.
  std::string Write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
    return (dir_ / name).string();
  }
  fs::path dir_;
};

TEST(ImageHeader, ReadsPngAndJpegSizes) {
  EXPECT_EQ(ReadImageSize(PngHeader(160, 96))->width, 160);
  EXPECT_EQ(ReadImageSize(PngHeader(160, 96))->height, 96);
  // SOI, an APP0 segment of 4 bytes, then SOF0 with height 300 and width 200.
  std::string jpeg("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xC0\x00\x11\x08\x01\x2C\x00\xC8\x03", 18);
  // The walk starts at offset 2, adds 2 + 4 for the APP0 segment and meets SOF0 at 8. Height is
  // then read at 13 (0x012C = 300) and width at 15 (0x00C8 = 200).
  ASSERT_TRUE(ReadImageSize(jpeg));
  EXPECT_EQ(ReadImageSize(jpeg)->width, 200);
  EXPECT_EQ(ReadImageSize(jpeg)->height, 300);
  EXPECT_FALSE(ReadImageSize("GIF89a......"));
  EXPECT_FALSE(ReadImageSize(PngHeader(0, 10)));
  // Twenty bytes end just before the height field.
  EXPECT_FALSE(ReadImageSize(PngHeader(10, 10).substr(0, 20)));
}

TEST_F(SpriteFiles, SidecarGivesTheBorderAndTheHeaderTheSize) {
  std::string png = Write("panel.png", PngHeader(192, 128));
  Write("panel.sprite.json", R"({"border": [60, 50, 40, 30]})");
  auto s = LoadSpriteFile(png, "panel");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->name(), "panel");
  EXPECT_EQ(s->rect(), Rect(0, 0, 192, 128));
  // Four different numbers, so that any two swapped sides would show.
  EXPECT_EQ(s->border(), Vector4(60, 50, 40, 30));
  EXPECT_EQ(s->texture()->width(), 192);
  EXPECT_EQ(s->texture()->path(), png);

  // No sidecar is written for this picture, which leaves the border at its default.
  auto plain = LoadSpriteFile(Write("cell.png", PngHeader(96, 96)), "cell");
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->border(), Vector4());
}

TEST_F(SpriteFiles, BadSidecarOrPictureIsAnError) {
  LogCapture log;
  Write("bad.sprite.json", R"({"border": [1, 2, 3]})");
  // The picture is valid here, so the null result comes from the three-number border.
  EXPECT_FALSE(LoadSpriteFile(Write("bad.png", PngHeader(8, 8)), "bad"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "bad.sprite.json"));
  EXPECT_FALSE(LoadSpriteFile(Write("text.png", "not a picture"), "text"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "text.png"));
}

TEST(SpriteResources, GeneratedButtonLoadsByPathOnceWithItsBorder) {
  auto s = Resources::Load<Sprite>("Sprites/btn_green");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->name(), "btn_green");
  EXPECT_EQ(s->rect().size(), Vector2(160, 96));
  EXPECT_EQ(s->border(), Vector4(44, 48, 44, 40));
  // Compared by pointer: repeated loads share one sprite, and loading the path as a Texture gives
  // the one the sprite holds.
  EXPECT_EQ(Resources::Load<Sprite>("Sprites/btn_green"), s);
  EXPECT_EQ(Resources::Load<Texture>("Sprites/btn_green"), s->texture());
  EXPECT_FALSE(Resources::Load<Sprite>("Sprites/no_such_sprite"));
}

// A crafted header claiming a huge picture is refused from its first bytes, before any decoding.
TEST_F(SpriteFiles, PicturesBeyondTheSizeLimitsAreRefused) {
  struct Case {
    uint32_t width, height;
    bool kept;
  };
  // 8192 x 4096 is exactly 33554432 pixels, the area limit. 8193 x 1 breaks only the side limit
  // and 8192 x 4097 only the area limit. 0x7fffffff is the largest side PngSize lets through.
  const Case cases[] = {{8192, 4096, true}, {1, 8192, true},     {8193, 1, false},
                        {8192, 4097, false}, {60000, 60000, false}, {0x7fffffff, 2, false}};
  for (const Case& c : cases) {
    std::string what = std::to_string(c.width) + " x " + std::to_string(c.height);
    LogCapture log;
    // Starts as a Pixels texture, so a refused LoadImage must leave its source at Pixels.
    Texture bytes(1, 1);
    EXPECT_EQ(bytes.LoadImage(PngHeader(c.width, c.height)), c.kept) << what;
    EXPECT_EQ(bytes.source(), c.kept ? Texture::Source::Encoded : Texture::Source::Pixels) << what;
    EXPECT_EQ(Texture::FromFile(Write("big.png", PngHeader(c.width, c.height))) != nullptr, c.kept) << what;
    // A refused size is logged twice, once by LoadImage and once by FromFile.
    EXPECT_EQ(log.Count(LogLevel::Error), c.kept ? 0u : 2u) << what;
    EXPECT_EQ(log.Contains(LogLevel::Error, what + " pixels"), !c.kept) << what;
  }
}

TEST(Texture, PixelsRowsRunFromTheTopAndBumpTheVersion) {
  Texture t(2, 2);
  uint64_t v = t.version();
  ASSERT_TRUE(t.SetPixels32({{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {1, 2, 3, 4}}));
  EXPECT_GT(t.version(), v);
  EXPECT_EQ(t.GetPixel(1, 0), (Color32{0, 255, 0, 255}));  // top row, right
  // Byte 8 is pixel 2 times 4 bytes, its red channel; byte 10 is its blue one.
  EXPECT_EQ(t.pixels()[8], 0);                                // third pixel = bottom-left, blue
  EXPECT_EQ(t.pixels()[10], 255);
  // One colour does not fill a 2 x 2 texture.
  EXPECT_FALSE(t.SetPixels32({{1, 1, 1, 1}}));
  EXPECT_FALSE(t.LoadImage("junk"));
  EXPECT_EQ(t.source(), Texture::Source::Pixels);
  EXPECT_TRUE(t.LoadImage(PngHeader(30, 20)));
  EXPECT_EQ(t.source(), Texture::Source::Encoded);
  EXPECT_EQ(t.width(), 30);
}

}  // namespace
}  // namespace Engine
