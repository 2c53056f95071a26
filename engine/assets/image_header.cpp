/*
 * Finds a picture's width and height from PNG or JPEG header bytes without decoding anything.
 * ReadImageSize tells the format by its leading bytes and hands over to PngSize or JpegSize. The
 * file variant reads 24 bytes first, and takes in the rest only when they do not open with the PNG
 * signature. Unknown, truncated or zero-sized input gives nullopt.
 */
#include "engine/assets/image_header.h"

#include <fstream>
#include <iterator>

namespace Engine {
namespace {

// The caller must make sure that four bytes exist at this offset. Going through uint8_t keeps
// bytes from 0x80 up from being sign-extended.
uint32_t Be32(std::string_view b, size_t at) {
  return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 | uint32_t(uint8_t(b[at + 2])) << 8 |
         uint32_t(uint8_t(b[at + 3]));
}
uint16_t Be16(std::string_view b, size_t at) { return uint16_t(uint8_t(b[at]) << 8 | uint8_t(b[at + 1])); }

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);

// The IHDR chunk comes first: length, "IHDR", width, height.
std::optional<ImageSize> PngSize(std::string_view b) {
  // 24 bytes are the signature (8), length (4), type (4), width (4) and height (4), so both reads
  // below stay in bounds.
  if (b.size() < 24 || b.substr(12, 4) != "IHDR") return std::nullopt;
  uint32_t w = Be32(b, 16), h = Be32(b, 20);
  // A larger value could turn negative as an int and then pass WithinPictureLimits, which tests
  // upper bounds only.
  if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff) return std::nullopt;
  return ImageSize{int(w), int(h)};
}

bool IsStartOfFrame(uint8_t marker) {
  // These three codes lie inside the range but do not start a frame: C4 holds Huffman tables, for
  // instance.
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the marker segments up to the first start-of-frame, which holds height then width.
std::optional<ImageSize> JpegSize(std::string_view b) {
  size_t at = 2;
  while (at + 4 <= b.size()) {
    if (uint8_t(b[at]) != 0xFF) return std::nullopt;
    uint8_t marker = uint8_t(b[at + 1]);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    // These markers stand alone with no length field, so only their two bytes are skipped.
    if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
      at += 2;
      continue;
    }
    uint16_t length = Be16(b, at + 2);
    // The length counts its own two bytes, so a smaller value is malformed.
    if (length < 2) return std::nullopt;
    if (IsStartOfFrame(marker)) {
      // Marker (2), length (2), precision (1), height (2) and width (2) make nine bytes.
      if (at + 9 > b.size()) return std::nullopt;
      int h = Be16(b, at + 5), w = Be16(b, at + 7);
      if (w == 0 || h == 0) return std::nullopt;
      return ImageSize{w, h};
    }
    at += 2 + length;
  }
  return std::nullopt;
}

}  // namespace

std::optional<ImageSize> ReadImageSize(std::string_view bytes) {
  if (bytes.substr(0, 8) == kPngSignature) return PngSize(bytes);
  if (bytes.size() >= 3 && uint8_t(bytes[0]) == 0xFF && uint8_t(bytes[1]) == 0xD8 && uint8_t(bytes[2]) == 0xFF)
    return JpegSize(bytes);
  return std::nullopt;
}

std::optional<ImageSize> ReadImageSizeOfFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string head(24, '\0');
  in.read(head.data(), std::streamsize(head.size()));
  head.resize(size_t(in.gcount()));
  if (head.substr(0, 8) == kPngSignature) return PngSize(head);
  // A JPEG's frame header may follow large metadata: read on.
  head.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return ReadImageSize(head);
}

}  // namespace Engine
