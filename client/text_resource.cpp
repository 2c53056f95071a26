/*
 * Loads the resource as a TextAsset and returns its text, so an empty text stays distinct from a
 * missing resource.
 */
#include "client/text_resource.h"

#include "engine/assets/text_asset.h"
#include "foundation/resources/u_resources.h"

namespace GameClient {

std::optional<std::string> LoadTextResource(const std::string& path) {
  auto asset = ZyPlugin::Update::UResources::Load<Engine::TextAsset>(path);
  if (!asset) return std::nullopt;
  return asset->text();
}

}  // namespace GameClient
