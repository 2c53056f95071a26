// Loaders of the drawing and sound assets by resource path: sprites and textures (P.png with
// the sidecar P.sprite.json), fonts (P.font.json) and audio clips (P.wav, P.ogg). Each is
// cached by the file found, so a path yields the same object every time (cells compare the
// sprite they show with the one they were given) and changing the roots finds new files.
#include <map>

#include "engine/assets/audio_clip.h"
#include "engine/assets/font.h"
#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/core/debug.h"
#include "engine/core/reset.h"

namespace Engine {
namespace {

std::string LastName(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

template <class T>
std::map<std::string, std::shared_ptr<T>>& Cache() {
  static std::map<std::string, std::shared_ptr<T>> cache;
  return cache;
}

template <class T, class Make>
std::shared_ptr<T> Cached(const std::string& file, Make make) {
  if (file.empty()) return nullptr;
  auto& cache = Cache<T>();
  if (auto it = cache.find(file); it != cache.end()) return it->second;
  std::shared_ptr<T> made = make();
  if (made) cache.emplace(file, made);
  return made;
}

std::shared_ptr<Sprite> LoadSprite(const std::string& path) {
  std::string file = Resources::FindFile(path, ".png");
  return Cached<Sprite>(file, [&] { return LoadSpriteFile(file, LastName(path)); });
}

// A texture is the picture of the sprite of the same path, so both share one upload.
std::shared_ptr<Texture> LoadTexture(const std::string& path) {
  auto sprite = LoadSprite(path);
  return sprite ? sprite->texture() : nullptr;
}

std::shared_ptr<Font> LoadFont(const std::string& path) {
  std::string file = Resources::FindFile(path, ".font.json");
  return Cached<Font>(file, [&]() -> std::shared_ptr<Font> {
    try {
      return LoadFontFile(file, path);
    } catch (const FontError& e) {
      Debug::LogError(e.what());
      return nullptr;
    }
  });
}

std::shared_ptr<AudioClip> LoadClip(const std::string& path) {
  std::string file = Resources::FindFile(path, {".wav", ".ogg"});
  return Cached<AudioClip>(file, [&] { return std::make_shared<AudioClip>(LastName(path), file); });
}

[[maybe_unused]] const bool kRegistered = [] {
  ResourceLoaders::Register<Sprite>(LoadSprite);
  ResourceLoaders::Register<Texture>(LoadTexture);
  ResourceLoaders::Register<Font>(LoadFont);
  ResourceLoaders::Register<AudioClip>(LoadClip);
  AddResetHandler([] {
    Cache<Sprite>().clear();
    Cache<Font>().clear();
    Cache<AudioClip>().clear();
  });
  return true;
}();

}  // namespace
}  // namespace Engine
