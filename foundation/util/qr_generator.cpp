/*
 * Encodes text with libqrencode and paints the modules into a new texture. The shorter overloads
 * fill in defaults and end in the four-argument one, which does the work: it fills a pixel buffer
 * with the light colour, quiet zone included, paints the dark modules over it as squares, frees
 * the symbol and hands the buffer to the texture.
 */
#include "foundation/util/qr_generator.h"

#include <qrencode.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/debug.h"

namespace ZyPlugin::QR {
namespace {

constexpr int kQuietZone = 4;

Engine::Color32 ToColor32(Engine::Color c) {
  // Clamping before scaling keeps the rounded value within uint8_t; 0.5 gives 127.5, which rounds
  // to 128.
  auto channel = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

QRecLevel ToQrLevel(ECCLevel level) {
  switch (level) {
    case ECCLevel::M: return QR_ECLEVEL_M;
    case ECCLevel::Q: return QR_ECLEVEL_Q;
    case ECCLevel::H: return QR_ECLEVEL_H;
    case ECCLevel::L: break;
  }
  return QR_ECLEVEL_L;
}

}  // namespace

std::shared_ptr<Engine::Texture> QRGenerator::EncodeString(const std::string& text) {
  return EncodeString(text, Engine::Color::black(), Engine::Color::white());
}

std::shared_ptr<Engine::Texture> QRGenerator::EncodeString(const std::string& text, Engine::Color darkColor,
                                                            Engine::Color lightColor) {
  return EncodeString(text, darkColor, lightColor, ECCLevel::L);
}

// The text reaches the encoder as a C string, so encoding stops at an embedded NUL.
std::shared_ptr<Engine::Texture> QRGenerator::EncodeString(const std::string& text, Engine::Color darkColor,
                                                            Engine::Color lightColor, ECCLevel errorCorrectionLevel) {
  // Version 0 lets the encoder pick the smallest symbol; case-sensitive keeps lower case as it is.
  QRcode* code = QRcode_encodeString(text.c_str(), 0, ToQrLevel(errorCorrectionLevel), QR_MODE_8, 1);
  if (!code) {
    Engine::Debug::LogError("QRGenerator: cannot encode a text of " + std::to_string(text.size()) +
                            " bytes: " + std::strerror(errno));
    return nullptr;
  }
  // The quiet zone counts on both sides: a version 1 symbol has 21 modules, 21 + 8 = 29, and 29 *
  // 20 gives 580 pixels a side.
  const int modules = code->width + 2 * kQuietZone;
  const int side = modules * PIXELS_PER_MODULE;
  const Engine::Color32 dark = ToColor32(darkColor), light = ToColor32(lightColor);
  std::vector<Engine::Color32> pixels(size_t(side) * size_t(side), light);
  for (int row = 0; row < code->width; ++row)
    for (int col = 0; col < code->width; ++col) {
      // Only the lowest bit tells dark from light; the others describe the module's role in the
      // symbol.
      if (!(code->data[row * code->width + col] & 1)) continue;
      const int top = (row + kQuietZone) * PIXELS_PER_MODULE, left = (col + kQuietZone) * PIXELS_PER_MODULE;
      for (int y = top; y < top + PIXELS_PER_MODULE; ++y)
        std::fill_n(pixels.begin() + ptrdiff_t(y) * side + left, PIXELS_PER_MODULE, dark);
    }
  // The module data belongs to the symbol, so this must come after the last read of it.
  QRcode_free(code);
  auto texture = std::make_shared<Engine::Texture>(side, side);
  texture->SetPixels32(pixels);
  return texture;
}

}  // namespace ZyPlugin::QR
