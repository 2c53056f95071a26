#pragma once
// For the end-to-end tests: the program as main() starts it (the start scene "Menu" from the
// app's own registration, the desktop Android side from the shipped settings), over a temporary
// persistent-data folder, played only through scripted input on the screen.
//   E2E::Game g;                              // optionally store preferences first
//   ASSERT_TRUE(g.Start());                   // steps until the difficulty menu is shown
//   g.Tap(g.Find("MainGameBoard", "BG/Button_Easy"));
//   g.TapCell(3, 4);                          // the first tap lays the mines
//   g.RevealAllSafe();                        // reads the layout from the board model
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/start_scene.h"
#include "client/client.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/test_world.h"
#include "engine/input/input_script.h"
#include "engine/platform/paths.h"
#include "engine/platform/system_info.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "engine/ui/text.h"
#include "foundation/util/test_temp_dir.h"
#include "game/records/ui_best_time.h"
#include "game/rules/mod_cell.h"
#include "game/screens/ui_time.h"
#include "game/shell/main_game_board.h"
#include "game/shell/mod_menu.h"
#include "native/desktop.h"

namespace E2E {

class Game {
 public:
  explicit Game(int width = 540, int height = 960) {
    Engine::Paths::SetPersistentDataPath(data.path());
    Engine::Paths::SetStreamingAssetsPath(streaming.path());  // no language.txt
    Engine::SystemInfo::SetSystemLanguageOverride("en");
    // The game-service backend on a closed local port: its reports fail at once, off the network.
    setenv("ZY_GAMECENTER_BASE_URL", "https://127.0.0.1:1", 1);
    Engine::Screen::SetResolution(width, height);
    Native::Desktop::Ins().Install({std::string(ZY_SOURCE_DIR) + "/resources/native/desktop.json", nullptr});
    App::RegisterStartScene();
    ResetRunState();
  }
  ~Game() {
    Engine::InputScript::Stop();
    Engine::SystemInfo::SetSystemLanguageOverride("");
    unsetenv("ZY_GAMECENTER_BASE_URL");
    ResetRunState();
  }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // The statics a fresh process starts with (they outlive scenes and restarts by design).
  static void ResetRunState() {
    MainGameBoard::GameCount = 0;
    MainGameBoard::curMode.clear();
    ModMenu::passUpdateTime = 0;
    UIBestTime::NumberOfWinsInEasyMode = UIBestTime::NumberOfWinsInNormalMode = 0;
    UIBestTime::NumberOfWinsInHardMode = UIBestTime::NumberOfWinsInExpertMode = 0;
    UITime::hour = UITime::minute = UITime::second = 0;
    UITime::isStartCoroutine = false;
  }

  // The TV build: its resource root searched first (call before Start).
  static void UseTVBuild() {
    auto roots = Engine::Resources::DefaultRoots();
    roots.insert(roots.begin(), ZY_GEN_RES_TV);
    Engine::Resources::SetRoots(roots);
  }

  // Loads the start scene and steps until the difficulty menu has faded in.
  bool Start() {
    Engine::SceneManager::LoadScene("Menu");
    return WaitForMenu();
  }
  bool WaitForMenu() {
    if (!StepUntil([] { return MainGameBoard::Ins() != nullptr; }, 60)) return false;
    world.StepSeconds(0.6f);
    return true;
  }

  template <class Pred>
  bool StepUntil(Pred done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) world.Step();
    return done();
  }

  // Error log lines other than the unreachable backend's.
  std::vector<std::string> Errors() {
    std::vector<std::string> errors;
    for (const Engine::LogEntry& e : world.log().Entries())
      if (e.level == Engine::LogLevel::Error && e.message.rfind("[ZyGameCenter] ", 0) != 0) errors.push_back(e.message);
    return errors;
  }

  // ---- the menu stack ----
  static ModMenu& menu() { return *ModMenu::Ins(); }
  static ModCell& model() { return *GameClient::Client::Ins()->Cell; }

  // The object at `path` under the instance named `root` on the top page of the menu stack
  // (its root itself for an empty path); null when there is none.
  static Engine::GameObject* Find(const std::string& root, const std::string& path = "") {
    if (!ModMenu::Ins() || menu().Pages.empty()) return nullptr;
    for (const ZyUI::UIGroupPtr& g : menu().Pages.back()->Groups)
      for (const ZyUI::UIItem& item : g->Items)
        if (item.Instance && item.Instance->name() == root && item.Instance->activeInHierarchy()) {
          if (path.empty()) return item.Instance.get();
          Engine::Transform* t = item.Instance->transform()->Find(path);
          return t ? t->gameObject() : nullptr;
        }
    return nullptr;
  }
  // The root names of the top group's instances ("Panel Dialog_Victory"); "" without a stack.
  static std::string TopGroup() {
    if (!ModMenu::Ins() || menu().Pages.empty() || menu().Pages.back()->Groups.empty()) return "";
    std::string s;
    for (const ZyUI::UIItem& item : menu().Pages.back()->Groups.back()->Items)
      s += (s.empty() ? "" : " ") + (item.Instance ? item.Instance->name() : std::string("?"));
    return s;
  }
  static std::string TextOf(const std::string& root, const std::string& path) {
    Engine::GameObject* go = Find(root, path);
    Engine::Text* text = go ? go->GetComponent<Engine::Text>() : nullptr;
    return text ? text->text : "(no text at " + root + "/" + path + ")";
  }
  static bool Shown(const std::string& root, const std::string& path) {
    Engine::GameObject* go = Find(root, path);
    return go && go->activeInHierarchy();
  }

  // ---- input ----
  static Engine::Vector2 Centre(Engine::GameObject* go) {
    Engine::Vector3 c[4];
    dynamic_cast<Engine::RectTransform*>(go->transform())->GetWorldCorners(c);
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  }
  // A finger on the object's centre for `hold` frames, then the frame that sees it lifted.
  void Tap(Engine::GameObject* go, int hold = 1) {
    ASSERT_NE(go, nullptr);
    Play(Engine::InputScript().Tap(0, Centre(go), hold));
  }
  // A button of a dialog, pressed once its opening animation is over.
  void TapButton(const std::string& dialog, const std::string& path) {
    world.StepSeconds(0.5f);
    Tap(Find(dialog, path));
  }
  // A click delivered straight to the object, for objects that a position cannot reach well.
  void Click(Engine::GameObject* go) {
    ASSERT_NE(go, nullptr);
    Engine::PointerEventData d(Engine::EventSystem::current());
    Engine::ExecuteEvents::Execute(go, d, Engine::ExecuteEvents::pointerClickHandler);
    world.Step();
  }
  void Play(const Engine::InputScript& script) {
    script.Play();
    world.Step(script.length() + 1);
  }

  // ---- the board ----
  static Engine::GameObject* CellAt(int x, int y) {
    BoardCell* cell = model().CellAt(x, y);
    return cell ? cell->gameObject() : nullptr;
  }
  void TapCell(int x, int y) { Tap(CellAt(x, y)); }
  static bool Covered(int x, int y) { return model().CellAt(x, y)->IsCovered(); }
  // The mines laid by the first tap, as the board model holds them.
  static std::vector<std::pair<int, int>> Mines() {
    std::vector<std::pair<int, int>> mines;
    for (int x = 0; x < model().Width; ++x)
      for (int y = 0; y < model().heigh; ++y)
        if (model().IsMine(x, y)) mines.emplace_back(x, y);
    return mines;
  }
  // Taps covered cells without a mine until none is left (the win) or a dialog covers the board.
  void RevealAllSafe() {
    for (bool tapped = true; tapped;) {
      tapped = false;
      for (int y = 0; y < model().heigh && !tapped; ++y)
        for (int x = 0; x < model().Width && !tapped; ++x)
          if (Covered(x, y) && !model().IsMine(x, y)) {
            const std::string before = TopGroup();
            TapCell(x, y);
            if (Covered(x, y) || TopGroup() != before) return;  // the tap missed, or the game ended
            tapped = true;
          }
    }
  }

  Engine::TestWorld world{0.01f};
  ZyPlugin::Testing::TempDir data;
  ZyPlugin::Testing::TempDir streaming;
};

}  // namespace E2E
