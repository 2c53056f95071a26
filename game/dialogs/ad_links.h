#pragma once
// AdLinks: how the dialogs ask for ads. The interstitial pacing (AdManager) and the ad facade
// (Client::Ins()->Ads) sit in the layer above the game; the ad module replaces both entries
// from its .cpp:
//   [[maybe_unused]] static const bool kLinked = [] {
//     AdLinks::ShowInterAds = [](const std::string& p, AdLinks::Callback s, AdLinks::Callback f) {
//       GameClient::AdManager::Ins()->ShowInterAds(p, std::move(s), std::move(f));
//     };
//     AdLinks::ShowVideo = [](const std::string& p, AdLinks::Callback s, AdLinks::Callback f) {
//       GameClient::Client::Ins()->Ads->ShowVideo(p, std::move(s), std::move(f));
//     };
//     return true;
//   }();
// Until then both answer at once: the interstitial as in the safe time (finish(null), no ad),
// the video as finished (onFinish(null); its result is never read).
#include <functional>
#include <string>

#include "foundation/json/j_object.h"

struct AdLinks {
  using Callback = std::function<void(const ZyPlugin::Data::Json::JObject::Ptr&)>;

  // AdManager::Ins()->ShowInterAds(placement, start, finish): a paced interstitial, when due.
  static inline void (*ShowInterAds)(const std::string& placement, Callback start, Callback finish) =
      [](const std::string&, Callback, Callback finish) {
        if (finish) finish(nullptr);
      };
  // Client::Ins()->Ads->ShowVideo(placement, onStart, onFinish): a rewarded video.
  static inline void (*ShowVideo)(const std::string& placement, Callback onStart, Callback onFinish) =
      [](const std::string&, Callback, Callback onFinish) {
        if (onFinish) onFinish(nullptr);
      };
};
