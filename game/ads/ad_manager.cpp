/*
 * Decides when an interstitial may play and keeps the clocks behind that choice. Update fills the
 * safe time first and runs the interval clock after it, while ShowInterAds tests that clock and
 * the game count, then resets both and hands over to the native side. The interval clock stands
 * still while the cell's isStartTime is false, so a finish callback has to set it again. A return
 * from the background reaches ShowInterAds through the loading dialog.
 */
#include "game/ads/ad_manager.h"

#include <stdexcept>
#include <string>

#include "client/client.h"
#include "client/native_module.h"
#include "engine/core/debug.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/platform/player_prefs.h"
#include "foundation/json/number_text.h"
#include "foundation/util/date_time_ext.h"
#include "game/rules/mod_cell.h"
#include "game/shell/main_game_board.h"
#include "services/ads/ads_module.h"
#include "game/ads/loading_dialog.h"
#include "services/analytics/stat_event.h"

ENGINE_REGISTER(GameClient::AdManager, "AdManager", Engine::Behaviour) {}

namespace GameClient {
namespace {

// For callers that cannot go on without a host. Update and the delayed callbacks ask Client::Ins()
// themselves, because for them a missing host is a normal case.
Client& Host() {
  Client* host = Client::Ins();
  if (!host) throw std::logic_error("AdManager: there is no client host");
  return *host;
}

int64_t Now() { return DateTimeExt::ToTimeStamp(DateTime::Now()); }

// The count rule: a level of 0 leaves the count itself as the remainder.
bool DueByCount(int gameCount, int level) { return (level == 0 ? gameCount : gameCount % level) == 0; }

}  // namespace

bool AdManager::InSafe() const { return safeTimer < static_cast<float>(Host().Config->SafeTime); }

void AdManager::ShowInterAds(const std::string& placement, Callback start, Callback finish) {
  Client& host = Host();
  // Either test is enough. With a level of 3 the counts 0, 3 and 6 are due.
  bool due = intervalTimer > static_cast<float>(host.Config->IntInterval) ||
             DueByCount(MainGameBoard::GameCount, host.Config->SupportInterLevel);
  if (!due) return;
  // Tested after the due check, so finish runs here just for an interstitial that was due. One
  // that is not due returns without calling anything.
  if (InSafe()) {
    if (finish) finish(nullptr);
    return;
  }
  StatEvent::Ad_Is_Play.Trigger({"Scenes", "Menu"});
  // The caller's finish starts the interval clock again.
  if (host.Cell) host.Cell->isStartTime = false;
  intervalTimer = 0;
  MainGameBoard::GameCount = 0;
  host.Native->ShowInterAds(placement, std::move(start), std::move(finish));
}

void AdManager::ShowInter(std::function<void(bool)> onDone) {
  if (intervalTimer <= static_cast<float>(Host().Config->IntInterval)) {
    if (onDone) onDone(false);
    return;
  }
  // The dialog may call back after this component is gone, so the lambda holds a Ref and looks the
  // host up afresh.
  Engine::Ref<AdManager> self = this;
  UI::LoadingDialog::Show([self, onDone = std::move(onDone)] {
    if (self) self->intervalTimer = 0;
    if (Client* host = Client::Ins(); host && host->Ads) host->Ads->ShowInter("", nullptr, nullptr);
    if (onDone) onDone(true);
  });
}

void AdManager::Awake() {
  Singleton<AdManager>::Awake();
  // The flag stops the interval clock in Update and keeps the return from the video from bringing
  // up an interstitial.
  Listen(AdsModule::OnShowVideo, [this] { isRewardAd = true; });
}

// A stored time below zero (or not a number) is damage: it would hold the safe time forever.
void AdManager::Start() {
  float stored = Engine::PlayerPrefs::GetFloat(SafeTimeKey, 0);
  safeTimer = stored >= 0 ? stored : 0;
}

void AdManager::Update() {
  Client* host = Client::Ins();
  if (!host || !host->Config) return;
  float dt = Engine::Time::deltaTime();
  if (safeTimer < static_cast<float>(host->Config->SafeTime)) {
    safeTimer += dt;
    // The store keeps it in memory; it reaches the disk when the app pauses or quits.
    if (ZyPlugin::Data::Json::NumberText::Truncate<int>(safeTimer) % 5 == 0) {
      // Reached on the frames of one second in five: 10.0 up to 11 truncates to 10. OnDisable
      // stores the value between these points.
      Engine::PlayerPrefs::SetFloat(SafeTimeKey, safeTimer);
    }
  } else if (!isRewardAd && host->Cell && host->Cell->isStartTime) {
    intervalTimer += dt;
  }
}

void AdManager::OnDisable() { Engine::PlayerPrefs::SetFloat(SafeTimeKey, safeTimer); }

void AdManager::OnApplicationPause(bool pauseStatus) {
  Engine::Debug::Log(std::string("Application Pause ") + (pauseStatus ? "True" : "False"));
  // Coming back from a rewarded video uses up the flag and forgets the pause time, so no
  // interstitial follows.
  if (!pauseStatus && isRewardAd) {
    pauseTimeStamp = 0;
    isRewardAd = false;
  } else if (pauseStatus) {
    pauseTimeStamp = Now();
  } else if (pauseTimeStamp != 0 && Now() - pauseTimeStamp >= Host().Config->IntInterval) {
    // Captures nothing and finds the host when called, so one static copy can serve later returns
    // too.
    static const Callback finish = [](const ZyPlugin::Data::Json::JObject::Ptr&) {
      if (Client* host = Client::Ins(); host && host->Cell) host->Cell->isStartTime = true;
    };
    Engine::Ref<AdManager> self = this;
    UI::LoadingDialog::Show([self] {
      // ShowInterAds makes its own due and safe time checks, so a long absence alone does not
      // guarantee an interstitial.
      if (self) self->ShowInterAds("", nullptr, finish);
      StatEvent::Ad_Is_Back_Play.Trigger();
    });
  }
}

}  // namespace GameClient
