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

// The largest picture decoded: at 4 bytes a pixel a header may otherwise claim gigabytes.
inline constexpr int kMaxPictureSide = 8192;
inline constexpr int64_t kMaxPicturePixels = 32ll * 1024 * 1024;
inline bool WithinPictureLimits(ImageSize size) {
  return size.width <= kMaxPictureSide && size.height <= kMaxPictureSide &&
         int64_t(size.width) * size.height <= kMaxPicturePixels;
}

// Empty when the bytes are not the start of a PNG or JPEG picture with a positive size.
std::optional<ImageSize> ReadImageSize(std::string_view bytes);
// Reads as much of the file as the header needs; empty when unreadable or not a picture.
std::optional<ImageSize> ReadImageSizeOfFile(const std::string& path);

}  // namespace Engine
