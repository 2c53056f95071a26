#pragma once
// For the ad tests: the start scene "Menu" as the program builds it (the menu shell's objects
// and the interstitial pacing) over the service fixture: the desktop Android side, a loopback
// game-service backend, a 540 x 960 screen. Start() steps until the difficulty menu is shown.
//   class PacingTest : public GameClient::Testing::AdsTest {};
//   Start();  pacing().safeTimer = 500;  Host().Cell->isStartTime = true;
#include <gtest/gtest.h>

#include <string>

#include "client/client.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/paths.h"
#include "engine/ui/screen.h"
#include "foundation/json/json.h"
#include "game/shell/main_game_board.h"
#include "game/shell/menu_scene.h"
#include "game/shell/mod_menu.h"
#include "game/ads/ad_manager.h"
#include "services/analytics/service_test_support.h"

namespace GameClient::Testing {

class AdsTest : public ServiceTest {
 protected:
  AdsTest() {
    Engine::Screen::SetResolution(540, 960);
    // As the program runs: the first frame after a long pause counts as 1/3 s of game time.
    Engine::Time::SetMaximumDeltaTime(1.0f / 3.0f);
    MainGameBoard::GameCount = 0;
    Engine::SceneManager::RegisterBuilder("Menu", BuildMenuScene);
  }

  void Start() {
    Engine::SceneManager::LoadScene("Menu");
    for (int i = 0; i < 20 && !MainGameBoard::Ins(); ++i) world().Step();
    ASSERT_NE(MainGameBoard::Ins(), nullptr);
    ASSERT_NE(AdManager::Ins(), nullptr);
  }

  static Client& Host() { return *Client::Ins(); }
  static AdManager& pacing() { return *AdManager::Ins(); }
  // Pacing settings as the configuration's third layer gives them.
  static void Configure(int safeTime, int interval, int level) {
    Host().Config->UpdateThirdConfig(ZyPlugin::Data::Json::JObject::New(
        {{"is_safe_time", safeTime}, {"is_time", interval}, {"is_level", level}}));
  }

  // The root names of the menu stack's top page, bottom first, "|" between groups.
  static std::string TopPage() {
    ModMenu* menu = ModMenu::Ins();
    std::string s;
    if (!menu || menu->Pages.empty()) return s;
    for (const ZyUI::UIGroupPtr& g : menu->Pages.back()->Groups) {
      if (!s.empty()) s += " | ";
      for (size_t i = 0; i < g->Items.size(); ++i)
        s += (i ? " " : "") + (g->Items[i].Instance ? g->Items[i].Instance->name() : std::string("?"));
    }
    return s;
  }

  // The ids of the reports sent after the first `from`, space-separated.
  std::string ReportIds(size_t from = 0) const {
    std::string s;
    auto calls = desktop.CallsOf(kReportEvent);
    for (size_t i = from; i < calls.size(); ++i) s += (s.empty() ? "" : " ") + calls[i].StringArg(1);
    return s;
  }
};

}  // namespace GameClient::Testing
