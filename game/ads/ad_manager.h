#pragma once
// AdManager: the interstitial pacing, a singleton of the start scene "Menu" (the scene brings
// it; nothing makes it on demand).
//   AdManager::Ins()->ShowInterAds("", nullptr, finish);   // after a game; finish restarts the clock
// An interstitial is due when the interval clock has passed "is_time" seconds of play, or when
// the games counted since the last one are a multiple of "is_level". During the safe time (the
// first "is_safe_time" seconds of frame time on this device, summed over runs and kept in the
// plain preference "SafeTime") a due interstitial only calls finish(null) at once. A return
// after at least "is_time" seconds in the background offers one behind the loading ring.
// With no client host the clocks stand still for that frame.
#include <cstdint>
#include <functional>
#include <string>

#include "client/native_delegate.h"
#include "foundation/util/singleton.h"

namespace GameClient {

class AdManager : public Singleton<AdManager> {
 public:
  using Callback = NativeCallback;

  static constexpr const char* SafeTimeKey = "SafeTime";

  // Seconds of frame time counted toward the safe time.
  float safeTimer = 0;
  // Seconds of play since the last interstitial asked for; from 0 at every start of the app.
  float intervalTimer = 0;
  // Timestamp of the last pause in whole seconds; 0 means none.
  int64_t pauseTimeStamp = 0;
  // A rewarded video was asked for and the app has not come back since.
  bool isRewardAd = false;

  bool InSafe() const;
  void ShowInterAds(const std::string& placement, Callback start, Callback finish);
  // An interstitial behind the loading ring when the interval clock alone says so.
  void ShowInter(std::function<void(bool)> onDone);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnApplicationPause(bool pauseStatus) override;
};

}  // namespace GameClient
