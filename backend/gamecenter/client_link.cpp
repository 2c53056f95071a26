// Hands the client host's configuration what it takes from this client: the two addresses and
// every configuration this client raises.
#include "backend/gamecenter/zy_game_center.h"
#include "client/game_center_link.h"

namespace ZyPlugin::ZyGameCenter {
namespace {

const bool g_linked = [] {
  GameClient::GameCenterLink::CheckUpdateURL = [] { return std::optional(ZyGameCenter::CheckUpdateURL()); };
  GameClient::GameCenterLink::FeedBackURL = [] { return std::optional(ZyGameCenter::FeedBackURL()); };
  ZyGameCenter::OnConfigInited().Add([](JObject::Ptr config) { GameClient::GameCenterLink::OnConfigInited().Invoke(config); });
  return true;
}();

}  // namespace
}  // namespace ZyPlugin::ZyGameCenter
