#pragma once
// For the dialog tests: the program from its start scene "Menu" (the desktop Android side
// installed, the client host started, the difficulty menu open), on a 540 x 960 screen with
// 10 ms frames, played through scripted input. Mines are laid by scripted draws; the analytics
// events are recorded as "<event> key value ...".
#include <gtest/gtest.h>

#include <any>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "client/client.h"
#include "engine/core/engine.h"
#include "engine/core/test_world.h"
#include "engine/core/game_object.h"
#include "engine/input/input_script.h"
#include "engine/platform/paths.h"
#include "engine/platform/system_info.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "foundation/util/test_temp_dir.h"
#include "game/records/stats_test_support.h"
#include "game/records/ui_best_time.h"
#include "game/rules/mod_cell.h"
#include "game/screens/ui_time.h"
#include "game/shell/main_game_board.h"
#include "game/shell/menu_scene.h"
#include "game/shell/mod_menu.h"
#include "native/desktop.h"

namespace DialogTesting {

using Pos = std::pair<int, int>;

// Seven mines along row 5 but for its last cell: a tap at (0, 0) opens rows 0 to 4, a tap at
// (0, 9) rows 6 to 9, and (7, 5) is the last free cell.
inline const std::vector<Pos> kWall = {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}};
// Seven mines in the top-right corner: a tap at (0, 0) opens every other cell and wins.
inline const std::vector<Pos> kCorner = {{7, 9}, {6, 9}, {5, 9}, {7, 8}, {6, 8}, {5, 8}, {7, 7}};

using GameTesting::ClearStats;
using GameTesting::Stats;

class GameTest : public ::testing::Test {
 protected:
  GameTest() : world(0.01f) {
    Engine::Paths::SetPersistentDataPath(data.path());
    Native::Desktop::Ins().Install({std::string(ZY_SOURCE_DIR) + "/resources/native/desktop.json", nullptr});
    Engine::Screen::SetResolution(540, 960);
    Engine::Paths::SetStreamingAssetsPath(streaming.path());  // no language.txt: the device's, English
    Engine::SystemInfo::SetSystemLanguageOverride("en");
    ResetGameState();
    // The game-service backend on a closed local port: its reports fail at once, off the network.
    setenv("ZY_GAMECENTER_BASE_URL", "https://127.0.0.1:1", 1);
    Engine::SceneManager::RegisterBuilder("Menu", BuildMenuScene);
    StartMenu();
  }
  ~GameTest() override {
    unsetenv("ZY_GAMECENTER_BASE_URL");
    Engine::SystemInfo::SetSystemLanguageOverride("");
    Engine::InputScript::Stop();
    Engine::Random::SetSource(nullptr);
  }

  // The run's statics as a fresh process has them.
  static void ResetGameState() {
    MainGameBoard::GameCount = 0;
    MainGameBoard::curMode.clear();
    UIBestTime::NumberOfWinsInEasyMode = UIBestTime::NumberOfWinsInNormalMode = 0;
    UIBestTime::NumberOfWinsInHardMode = UIBestTime::NumberOfWinsInExpertMode = 0;
    UITime::minute = UITime::second = UITime::hour = 0;
    UITime::isStartCoroutine = false;
    ClearStats();
  }

  void StartMenu() {
    Engine::SceneManager::LoadScene("Menu");
    for (int i = 0; i < 20 && !MainGameBoard::Ins(); ++i) world.Step();
    world.StepSeconds(0.6f);  // the menu's fade-in
  }

  ModCell& model() const { return *GameClient::Client::Ins()->Cell; }
  ModMenu& menu() const { return *ModMenu::Ins(); }

  // The object at `path` below the root of the top group's instance whose root is named `root`;
  // null when no such instance is on the top page.
  Engine::GameObject* Find(const std::string& root, const std::string& path = "") const {
    if (menu().Pages.empty()) return nullptr;
    for (const ZyUI::UIGroupPtr& g : menu().Pages.back()->Groups)
      for (const ZyUI::UIItem& item : g->Items)
        if (item.Instance && item.Instance->name() == root) {
          if (path.empty()) return item.Instance.get();
          Engine::Transform* t = item.Instance->transform()->Find(path);
          return t ? t->gameObject() : nullptr;
        }
    return nullptr;
  }
  // The root names of the top page's instances, bottom first, "|" between groups.
  std::string TopPage() const {
    std::string s;
    if (menu().Pages.empty()) return s;
    for (const ZyUI::UIGroupPtr& g : menu().Pages.back()->Groups) {
      if (!s.empty()) s += " | ";
      for (size_t i = 0; i < g->Items.size(); ++i)
        s += (i ? " " : "") + (g->Items[i].Instance ? g->Items[i].Instance->name() : std::string("?"));
    }
    return s;
  }
  std::string TextOf(const std::string& root, const std::string& path) const {
    Engine::GameObject* go = Find(root, path);
    return go ? go->GetComponent<Engine::Text>()->text : "(none)";
  }

  static Engine::Vector2 Centre(Engine::GameObject* go) {
    Engine::Vector3 c[4];
    dynamic_cast<Engine::RectTransform*>(go->transform())->GetWorldCorners(c);
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  }

  // Taps an object (held `hold` frames) and steps until the tap is over.
  void Press(Engine::GameObject* go, int hold = 1) {
    ASSERT_NE(go, nullptr);
    Engine::InputScript script;
    script.Tap(0, Centre(go), hold);
    script.Play();
    world.Step(script.length() + 1);
  }
  // A button of a dialog, pressed once its opening animation is over.
  void PressButton(const std::string& dialog, const std::string& button) {
    world.StepSeconds(0.4f);
    Press(Find(dialog, "node/" + button));
  }

  Engine::GameObject* CellAt(int x, int y) const { return model().CellAt(x, y)->gameObject(); }
  void TapCell(int x, int y) { Press(CellAt(x, y)); }

  // The difficulty menu's Easy button, with the mines of the first tap scripted.
  void OpenEasy(const std::vector<Pos>& mines) {
    LayMines(mines);
    Press(Find("MainGameBoard", "BG/Button_Easy"));
    world.StepSeconds(0.6f);
    ClearStats();  // the level start
  }
  static void LayMines(const std::vector<Pos>& mines) {
    auto random = std::make_shared<Engine::ScriptedRandom>();
    for (auto [x, y] : mines) random->PushInt(x).PushInt(y);
    Engine::Random::SetSource(random);
  }
  // A won game on the open Easy board after `seconds` on the clock.
  void WinWall(float seconds) {
    TapCell(0, 0);
    world.SetDeltaTime(0.5f);
    world.StepSeconds(seconds);
    world.SetDeltaTime(0.01f);
    TapCell(0, 9);
    TapCell(7, 5);
  }

  Engine::TestWorld world;
  ZyPlugin::Testing::TempDir data;
  ZyPlugin::Testing::TempDir streaming;

 private:
};

}  // namespace DialogTesting
