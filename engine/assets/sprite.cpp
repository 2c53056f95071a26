/*
 * Builds sprites from a texture and a rectangle, and loads them from a PNG file with an optional
 * JSON sidecar for the border. LoadSpriteFile reads the picture's size first, then the sidecar,
 * and creates the sprite only when both are acceptable.
 */
#include "engine/assets/sprite.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/debug.h"

namespace Engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
  auto s = std::make_shared<Sprite>();
  // The name has to be read before the next line moves the pointer away.
  if (texture) s->name_ = texture->name();
  s->texture_ = std::move(texture);
  s->rect_ = rect;
  s->pivot_ = pivot;
  // Zero and negative values fall back to 100.
  s->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  s->border_ = border;
  return s;
}

namespace {

// {"border": [left, bottom, right, top]}; a missing sidecar is no border.
bool ReadSidecar(const std::string& file, Vector4& border) {
  std::ifstream in(file);
  if (!in) return true;
  // With exceptions turned off, broken JSON comes back as a discarded value, which the next line
  // tests.
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return false;
  if (!j.contains("border")) return true;
  const auto& b = j["border"];
  if (!b.is_array() || b.size() != 4) return false;
  for (const auto& v : b)
    if (!v.is_number() || v.get<float>() < 0) return false;
  // Assigned only after all four values have passed, so a rejected sidecar leaves the caller's
  // border untouched.
  border = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
  return true;
}

}  // namespace

std::shared_ptr<Sprite> LoadSpriteFile(const std::string& pngPath, const std::string& name) {
  auto texture = Texture::FromFile(pngPath);
  if (!texture) {
    Debug::LogError("sprite " + name + ": " + pngPath + " is not a readable PNG picture");
    return nullptr;
  }
  texture->SetName(name);
  // Cuts the last four characters, so the path must end in an extension of that length:
  // "panel.png" gives "panel.sprite.json".
  std::string sidecar = pngPath.substr(0, pngPath.size() - 4) + ".sprite.json";
  Vector4 border;
  if (!ReadSidecar(sidecar, border)) {
    Debug::LogError("sprite " + name + ": " + sidecar + " is not {\"border\": [left, bottom, right, top]}");
    return nullptr;
  }
  auto sprite = Sprite::Create(texture, {0, 0, float(texture->width()), float(texture->height())}, {0.5f, 0.5f}, 100, border);
  sprite->SetName(name);
  return sprite;
}

}  // namespace Engine
