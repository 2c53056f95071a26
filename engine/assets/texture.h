#pragma once
// Texture: a picture the renderer can draw. It holds no pixels of the GPU kind; it is one of
//   a file on disk (sprites: "Sprites/gezi.png")          Texture::FromFile(path)
//   RGBA pixels made in memory (QR codes)                  Texture(w, h) + SetPixels32 / SetPixel
//   an encoded PNG or JPEG from bytes (downloads)          texture.LoadImage(bytes)
// Pixels are 4 bytes each (R, G, B, A), rows from the top: row 0 is the picture's top row.
// The renderer caches what it uploads by id() and re-uploads when version() changes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class FilterMode { Point, Bilinear, Trilinear };

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  friend constexpr bool operator==(Color32, Color32) = default;
};

class Texture {
 public:
  enum class Source { Pixels, File, Encoded };

  // Transparent black pixels.
  Texture(int width, int height);
  // Null when the file is missing, not a PNG/JPEG picture, or beyond the size limits (logged).
  static std::shared_ptr<Texture> FromFile(const std::string& path);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  FilterMode filterMode() const { return filter_; }
  void SetFilterMode(FilterMode f) { filter_ = f; }

  Source source() const { return source_; }
  // The file of a File texture.
  const std::string& path() const { return path_; }
  // The bytes of an Encoded texture.
  const std::string& encoded() const { return encoded_; }
  // The pixels of a Pixels texture (width * height * 4 bytes), else empty.
  const std::vector<uint8_t>& pixels() const { return pixels_; }

  // Pixels textures only: the other kinds ignore writes and read as transparent.
  void SetPixel(int x, int y, Color32 c);
  Color32 GetPixel(int x, int y) const;
  // width * height colours, rows from the top; makes this a Pixels texture. False (nothing
  // changed) for a wrong count.
  bool SetPixels32(const std::vector<Color32>& colors);
  // Replaces the content with a PNG or JPEG picture; false (content kept) when the bytes are not
  // one, or one beyond the size limits (logged).
  bool LoadImage(std::string bytes);

  // Identity for caches, unique per texture for the whole run.
  uint64_t id() const { return id_; }
  // Changes whenever the content changes.
  uint64_t version() const { return version_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::string name_;
  FilterMode filter_ = FilterMode::Bilinear;
  Source source_ = Source::Pixels;
  std::string path_;
  std::string encoded_;
  std::vector<uint8_t> pixels_;
  uint64_t id_;
  uint64_t version_ = 1;
};

}  // namespace Engine
