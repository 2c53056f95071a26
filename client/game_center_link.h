#pragma once
// What the configuration takes from the game-service client (ZyGameCenter), which lives in a
// layer above the host. That client fills in the two address getters and raises OnConfigInited
// with its configuration object; until it is linked, both addresses read null and nothing is raised.
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "foundation/json/json.h"

namespace GameClient {

struct GameCenterLink {
  static inline std::optional<std::string> (*CheckUpdateURL)() = nullptr;
  static inline std::optional<std::string> (*FeedBackURL)() = nullptr;

  // ZyGameCenter.OnConfigInited: raised with the backend's configuration.
  static Engine::Event<ZyPlugin::Data::Json::JObject::Ptr>& OnConfigInited() {
    static Engine::Event<ZyPlugin::Data::Json::JObject::Ptr> event;
    return event;
  }
};

}  // namespace GameClient
