/*
 * Builds the table that ties each asset type to its built-in loader, its file endings inside a
 * bundle and the function that decodes those bundle bytes. The table lives in one function-local
 * static, which AssetKinds exposes read-only and AddAssetKind extends at the end. The template,
 * texture and sprite decoders report bad input through the error log instead of throwing. Sprites
 * build on the texture decoder and also search the bundle's file list for a border sidecar.
 */
#include "engine/assets/asset_kinds.h"

#include <nlohmann/json.hpp>

#include "engine/assets/audio_clip.h"
#include "engine/assets/data_asset.h"
#include "engine/assets/font.h"
#include "engine/assets/sprite.h"
#include "engine/assets/text_asset.h"
#include "engine/assets/texture.h"
#include "engine/core/debug.h"
#include "engine/core/resource_loaders.h"
#include "engine/core/template.h"

namespace Engine::Detail {
namespace {

// The loader for T is looked up when the returned function runs, not when the table is built, so
// the table can exist before that loader has been registered.
template <class T>
std::function<Asset(const std::string&)> ViaLoader() {
  return [](const std::string& path) { return Asset(ResourceLoaders::Load<T>(path)); };
}

Asset DecodeTemplate(const BundleFile& file, const std::vector<BundleFile>&, const std::string&) {
  // The false argument turns off parse exceptions; bad JSON comes back as a discarded value
  // instead.
  auto doc = nlohmann::json::parse(file.bytes, nullptr, false);
  if (doc.is_discarded()) {
    Debug::LogError("bundle file " + file.path + ": not valid JSON");
    return {};
  }
  // Valid JSON can still be no valid template. Only TemplateError is turned into a log line here;
  // other exceptions pass to the caller.
  try {
    return Asset(Template::Parse(doc, file.path));
  } catch (const TemplateError& e) {
    Debug::LogError(e.what());
    return {};
  }
}

// Every call decodes a new texture, so a Texture and a Sprite decoded from the same PNG do not
// share one.
std::shared_ptr<Texture> DecodeTexture(const BundleFile& file, const std::string& name) {
  auto texture = std::make_shared<Texture>(0, 0);
  if (!texture->LoadImage(file.bytes)) {
    Debug::LogError("bundle file " + file.path + ": not a PNG picture");
    return nullptr;
  }
  texture->SetName(name);
  return texture;
}

// The border of the sidecar "<P>.sprite.json" beside "<P>.png"; no sidecar is no border.
bool SidecarBorder(const BundleFile& png, const std::vector<BundleFile>& files, Vector4& border) {
  // Dropping four characters assumes that the path ends in ".png": "ui/box.png" becomes
  // "ui/box.sprite.json".
  std::string sidecar = png.path.substr(0, png.path.size() - 4) + ".sprite.json";
  for (const BundleFile& f : files) {
    if (f.path != sidecar) continue;
    auto j = nlohmann::json::parse(f.bytes, nullptr, false);
    const nlohmann::json* b = j.is_object() && j.contains("border") ? &j["border"] : nullptr;
    // An object without "border" is accepted and leaves the caller's value untouched, while [4, 4,
    // 4] is refused for having three entries. A discarded parse is no object, so broken JSON fails
    // here too.
    if (!j.is_object() || (b && (!b->is_array() || b->size() != 4))) return false;
    if (!b) return true;
    for (const auto& v : *b)
      if (!v.is_number() || v.get<float>() < 0) return false;
    border = {(*b)[0].get<float>(), (*b)[1].get<float>(), (*b)[2].get<float>(), (*b)[3].get<float>()};
    return true;
  }
  return true;
}

Asset DecodeSprite(const BundleFile& file, const std::vector<BundleFile>& files, const std::string& name) {
  auto texture = DecodeTexture(file, name);
  if (!texture) return {};
  Vector4 border;
  if (!SidecarBorder(file, files, border)) {
    Debug::LogError("bundle file " + file.path + ": its sidecar is not {\"border\": [left, bottom, right, top]}");
    return {};
  }
  // The size is known only after decoding, since the texture starts as 0 by 0. The sprite covers
  // the whole picture.
  Rect rect(0, 0, float(texture->width()), float(texture->height()));
  auto sprite = Sprite::Create(texture, rect, {0.5f, 0.5f}, 100, border);
  sprite->SetName(name);
  return Asset(sprite);
}

}  // namespace

namespace {

// Built on first use, so a static initializer in another source file can already call
// AddAssetKind. Table order is lookup order.
std::vector<AssetKind>& Kinds() {
  static std::vector<AssetKind> kinds = {
      {typeid(Template), ViaLoader<Template>(), {".template.json"}, DecodeTemplate},
      {typeid(TextAsset), ViaLoader<TextAsset>(), {".txt", ".json", ".bytes"},
       [](const BundleFile& f, const auto&, const std::string& name) {
         return Asset(std::make_shared<TextAsset>(name, f.bytes));
       }},
      {typeid(DataAsset), ViaLoader<DataAsset>(), {".asset.json"},
       [](const BundleFile& f, const auto&, const std::string& name) {
         return Asset(DataAsset::Parse(f.bytes, name, f.path));
       }},
      {typeid(Texture), ViaLoader<Texture>(), {".png"},
       [](const BundleFile& f, const auto&, const std::string& name) { return Asset(DecodeTexture(f, name)); }},
      {typeid(Sprite), ViaLoader<Sprite>(), {".png"}, DecodeSprite},
      // Fonts and clips name files on disk, so bundles do not carry them.
      {typeid(Font), ViaLoader<Font>(), {}, nullptr},
      {typeid(AudioClip), ViaLoader<AudioClip>(), {}, nullptr},
  };
  return kinds;
}

}  // namespace

const std::vector<AssetKind>& AssetKinds() { return Kinds(); }
// Growing the vector may move its elements, so no caller may be iterating over AssetKinds() or
// holding a reference into it at this point.
void AddAssetKind(AssetKind kind) { Kinds().push_back(std::move(kind)); }

}  // namespace Engine::Detail
