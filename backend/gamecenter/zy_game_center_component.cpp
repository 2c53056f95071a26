// The persistent component's frame, pause, quit and destroy hooks, and the migration from the
// older storage in plain preferences.
#include <string>
#include <vector>

#include "backend/gamecenter/game_center_files.h"
#include "backend/gamecenter/zy_game_center.h"
#include "engine/core/time.h"
#include "engine/platform/network.h"
#include "engine/platform/player_prefs.h"

namespace ZyPlugin::ZyGameCenter {
namespace {

using Engine::PlayerPrefs;


std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == separator) parts.emplace_back();
    else parts.back() += c;
  }
  return parts;
}

void WriteAlive() { PlayerPrefs::SetString(ZyGameCenter::PREF_SE_ALIVE, std::to_string(ZyGameCenter::nowTime())); }

}  // namespace

void ZyGameCenter::Update() {
  float dt = Engine::Time::unscaledDeltaTime();
  if (Engine::Network::InternetReachable()) {
    checkSendLogTimer += dt;
    if (checkSendLogTimer >= 1) {
      checkSendLogTimer = 0;
      int64_t now = nowTime();
      if (now - lastSendLog > LOG_SEND_INTERVAL && SendLogs()) lastSendLog = now;
    }
    if (hbInterval > 0) {
      heartbeatTimer += dt;
      if (heartbeatTimer >= static_cast<float>(hbInterval)) {
        heartbeatTimer = 0;
        RequestAPI("Report.Alive", JObject::New({{"sessionId", sessionID}}), nullptr);
      }
    }
  }
  setAliveTimer += dt;
  if (setAliveTimer >= 5) {
    setAliveTimer = 0;
    WriteSession(nowTime());
  }
}

void ZyGameCenter::OnApplicationPause(bool pauseStatus) {
  if (pauseStatus) WriteAlive();
  else Init(appConfig_);
}

void ZyGameCenter::OnApplicationQuit() { WriteAlive(); }

void ZyGameCenter::OnDestroy() { WriteAlive(); }

void ZyGameCenter::UpgradeFromOldVersion() {
  bool migrated = false;
  if (PlayerPrefs::HasKey(PREF_HB_INTERVAL)) {
    auto param = JObject::New({{"hbInterval", PlayerPrefs::GetInt(PREF_HB_INTERVAL)}});
    Files::Write(Files::FullPath(PATH_PARAM), param->ToString());
    PlayerPrefs::DeleteKey(PREF_HB_INTERVAL);
    migrated = true;
  }
  if (PlayerPrefs::HasKey(PREF_CONFIG)) {
    Files::Write(Files::FullPath(PATH_CONFIG), PlayerPrefs::GetString(PREF_CONFIG));
    PlayerPrefs::DeleteKey(PREF_CONFIG);
    migrated = true;
  }
  int64_t alive = 0;
  if (PlayerPrefs::HasKey(PREF_SE_ALIVE)) {
    alive = Files::ParseLong(PlayerPrefs::GetString(PREF_SE_ALIVE)).value_or(0);
    PlayerPrefs::DeleteKey(PREF_SE_ALIVE);
  }
  if (PlayerPrefs::HasKey(PREF_SE_NOW)) {
    auto parts = Split(PlayerPrefs::GetString(PREF_SE_NOW), ',');
    auto start = parts.size() >= 2 ? Files::ParseLong(parts[1]) : std::nullopt;
    if (start && *start > 0 && alive >= *start) {
      auto session = JObject::New({{"se", parts[0]}, {"start", *start}, {"last", alive}});
      Files::Write(Files::FullPath(PATH_SESSION), session->ToString());
    }
    PlayerPrefs::DeleteKey(PREF_SE_NOW);
    migrated = true;
  }
  if (PlayerPrefs::HasKey(PREF_SE_LOG)) {
    Files::Write(GetNextLogFileName(), PlayerPrefs::GetString(PREF_SE_LOG));
    PlayerPrefs::DeleteKey(PREF_SE_LOG);
    migrated = true;
  }
  // Saved at once, so a crash before the next pause cannot migrate the same events twice.
  if (migrated) PlayerPrefs::Save();
}

}  // namespace ZyPlugin::ZyGameCenter
