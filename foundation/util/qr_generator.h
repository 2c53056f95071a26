#pragma once
// QRGenerator: a QR symbol for a text as a new texture the caller owns.
//   std::shared_ptr<Engine::Texture> t = ZyPlugin::QR::QRGenerator::EncodeString(url, Color::black(), Color::white());
// Each module is PIXELS_PER_MODULE pixels square, the four-module quiet zone included, and the
// symbol's first row is the texture's top row. A text too long for the largest symbol at the
// level asked for gives null and an error log.
#include <memory>
#include <string>

#include "engine/assets/texture.h"
#include "engine/core/math.h"

namespace ZyPlugin::QR {

enum class ECCLevel { L = 0, M = 1, Q = 2, H = 3 };

class QRGenerator {
 public:
  static constexpr int PIXELS_PER_MODULE = 20;

  // Level L, black on white.
  static std::shared_ptr<Engine::Texture> EncodeString(const std::string& text);
  // Level L.
  static std::shared_ptr<Engine::Texture> EncodeString(const std::string& text, Engine::Color darkColor,
                                                        Engine::Color lightColor);
  static std::shared_ptr<Engine::Texture> EncodeString(const std::string& text, Engine::Color darkColor,
                                                        Engine::Color lightColor, ECCLevel errorCorrectionLevel);
};

}  // namespace ZyPlugin::QR
