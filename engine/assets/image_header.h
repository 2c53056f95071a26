#pragma once
// Picture sizes read from the first bytes of a PNG or JPEG file, without decoding it: sprites
// learn their pixel size this way, and downloaded pictures are checked before they are kept.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

struct ImageSize {
  int width = 0;
  int height = 0;
};

// Empty when the bytes are not the start of a PNG or JPEG picture with a positive size.
std::optional<ImageSize> ReadImageSize(std::string_view bytes);
// Reads as much of the file as the header needs; empty when unreadable or not a picture.
std::optional<ImageSize> ReadImageSizeOfFile(const std::string& path);

}  // namespace Engine
