/*
 * Holds a picture as raw pixels, a file path or encoded bytes, with source_ telling which one
 * applies. SetPixels32 and LoadImage switch the kind and clear what belonged to the others. Sizes
 * taken from a header pass through Acceptable before they are stored. Successful writes raise
 * version_, while id_ is set once from a process-wide counter.
 */
#include "engine/assets/texture.h"

#include <atomic>

#include "engine/assets/image_header.h"
#include "engine/core/debug.h"

namespace Engine {
namespace {
uint64_t NextTextureId() {
  // Atomic, so textures constructed on different threads still get different ids.
  static std::atomic<uint64_t> next{1};
  return next++;
}

// Read from the header before anything is decoded, so a hostile size costs nothing.
bool Acceptable(const std::optional<ImageSize>& size, const std::string& what) {
  // Returns without a log: here the bytes or file gave no picture size at all.
  if (!size) return false;
  if (WithinPictureLimits(*size)) return true;
  Debug::LogError("Texture: " + what + " is " + std::to_string(size->width) + " x " + std::to_string(size->height) +
                  " pixels, beyond " + std::to_string(kMaxPictureSide) + " a side or " +
                  std::to_string(kMaxPicturePixels) + " pixels; not loaded");
  return false;
}
}  // namespace

// Negative sizes become 0. The buffer is sized from the clamped members, which works because
// width_ and height_ are declared before pixels_.
Texture::Texture(int width, int height)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      pixels_(size_t(width_) * size_t(height_) * 4, 0),
      id_(NextTextureId()) {}

std::shared_ptr<Texture> Texture::FromFile(const std::string& path) {
  auto size = ReadImageSizeOfFile(path);
  if (!Acceptable(size, path)) return nullptr;
  // Created as 0 x 0 so that no pixel buffer is allocated for a picture that stays on disk.
  auto t = std::make_shared<Texture>(0, 0);
  t->width_ = size->width;
  t->height_ = size->height;
  t->source_ = Source::File;
  t->path_ = path;
  return t;
}

void Texture::SetPixel(int x, int y, Color32 c) {
  if (source_ != Source::Pixels || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // Rows follow one another without padding: in a 2 x 2 texture, x = 1, y = 1 starts at byte 12.
  uint8_t* p = &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
  p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
  ++version_;
}

Color32 Texture::GetPixel(int x, int y) const {
  if (source_ != Source::Pixels || x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  const uint8_t* p = &pixels_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
  return {p[0], p[1], p[2], p[3]};
}

bool Texture::SetPixels32(const std::vector<Color32>& colors) {
  // The size itself stays as it is, so a File or Encoded texture needs as many colours as its
  // picture has pixels.
  if (colors.size() != size_t(width_) * size_t(height_)) return false;
  pixels_.resize(colors.size() * 4);
  for (size_t i = 0; i < colors.size(); ++i) {
    pixels_[i * 4] = colors[i].r;
    pixels_[i * 4 + 1] = colors[i].g;
    pixels_[i * 4 + 2] = colors[i].b;
    pixels_[i * 4 + 3] = colors[i].a;
  }
  source_ = Source::Pixels;
  path_.clear();
  encoded_.clear();
  ++version_;
  return true;
}

bool Texture::LoadImage(std::string bytes) {
  auto size = ReadImageSize(bytes);
  // The check comes before any member changes, so a refusal keeps the old content and version.
  if (!Acceptable(size, "a picture of " + std::to_string(bytes.size()) + " bytes")) return false;
  width_ = size->width;
  height_ = size->height;
  source_ = Source::Encoded;
  encoded_ = std::move(bytes);
  path_.clear();
  pixels_.clear();
  ++version_;
  return true;
}

}  // namespace Engine
