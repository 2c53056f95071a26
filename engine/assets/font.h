#pragma once
// Font: the faces a text is drawn with, primary first, then fallbacks for characters the
// earlier faces lack (one font resource can so cover Latin, Cyrillic, Arabic, Thai and CJK).
// A font resource P is the file P.font.json:
//   {"family": "Noto Sans", "fallbacks": [{"family": "Noto Sans Arabic"}, {"file": "x.ttf", "index": 0}]}
// "family" is found through fontconfig (the family must match, not just the closest face);
// "file" is a path, relative to the JSON file's folder unless absolute; "index" picks a face
// of a collection (.ttc). Faces are opened when text is drawn.
//   std::shared_ptr<Font> f = ResourceLoaders::Load<Font>("Fonts/Other");
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {

struct FontFace {
  std::string file;
  int index = 0;
  friend bool operator==(const FontFace&, const FontFace&) = default;
};

class FontError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Font {
 public:
  Font(std::string name, std::vector<FontFace> faces) : name_(std::move(name)), faces_(std::move(faces)) {}
  // The resource path it was loaded from.
  const std::string& name() const { return name_; }
  const std::vector<FontFace>& faces() const { return faces_; }

 private:
  std::string name_;
  std::vector<FontFace> faces_;
};

// The installed face of a family (fontconfig), or empty.
std::optional<FontFace> FindFontFamily(const std::string& family);
// Reads a font resource file. Throws FontError naming the resource and what is missing.
std::shared_ptr<Font> LoadFontFile(const std::string& jsonPath, const std::string& name);

}  // namespace Engine
