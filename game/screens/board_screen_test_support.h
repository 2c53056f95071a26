#pragma once
// For the cell and widget tests: a real board template opened on the test canvas with a client
// host whose modules are made (the board model among them), scripted mine draws, the cell of a
// grid position and its centre on screen, and recorders in the board's outlets.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/client.h"
#include "client/l_string.h"
#include "engine/assets/resources.h"
#include "engine/platform/paths.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_test_support.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_dict.h"
#include "foundation/util/test_temp_dir.h"
#include "game/rules/board_outlets.h"
#include "game/rules/mod_cell.h"
#include "game/screens/ui_button_shovel.h"
#include "game/screens/ui_button_sign.h"
#include "game/screens/ui_cell.h"
#include "game/screens/ui_scale.h"

namespace BoardScreenTesting {

using Pos = std::pair<int, int>;

// What went out through BoardOutlets, as words: "sound eliminate", "vibrate 2 100", "victory", ...
struct Outlets {
  static std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
  }
  static inline int gameCount = 0;
  static inline bool clockRunning = false;

  Outlets() {
    Calls().clear();
    gameCount = 0;
    clockRunning = false;
    BoardOutlets::IsClockRunning = [] { return clockRunning; };
    BoardOutlets::ClearClockRunning = [] { clockRunning = false; };
    BoardOutlets::PlaySound = [](BoardSound s) {
      Calls().push_back(s == BoardSound::eliminate ? "sound eliminate" : "sound minebomb");
    };
    BoardOutlets::Vibrate = [](int d, int a) { Calls().push_back("vibrate " + std::to_string(d) + " " + std::to_string(a)); };
    BoardOutlets::GameCount = [] { return gameCount; };
    BoardOutlets::ShowVictory = [] { Calls().push_back("victory"); };
    BoardOutlets::ShowResurrection = [] { Calls().push_back("resurrection"); };
    BoardOutlets::ShowRateUsInGame = [] { Calls().push_back("rate us"); };
  }
  ~Outlets() { saved_.Restore(); }

 private:
  // The entries as they were, put back afterwards.
  struct Saved {
    Saved()
        : isClockRunning(BoardOutlets::IsClockRunning), clearClockRunning(BoardOutlets::ClearClockRunning),
          playSound(BoardOutlets::PlaySound), vibrate(BoardOutlets::Vibrate), gameCount(BoardOutlets::GameCount),
          showVictory(BoardOutlets::ShowVictory), showResurrection(BoardOutlets::ShowResurrection),
          showRateUsInGame(BoardOutlets::ShowRateUsInGame) {}
    void Restore() const {
      BoardOutlets::IsClockRunning = isClockRunning;
      BoardOutlets::ClearClockRunning = clearClockRunning;
      BoardOutlets::PlaySound = playSound;
      BoardOutlets::Vibrate = vibrate;
      BoardOutlets::GameCount = gameCount;
      BoardOutlets::ShowVictory = showVictory;
      BoardOutlets::ShowResurrection = showResurrection;
      BoardOutlets::ShowRateUsInGame = showRateUsInGame;
    }
    decltype(BoardOutlets::IsClockRunning) isClockRunning;
    decltype(BoardOutlets::ClearClockRunning) clearClockRunning;
    decltype(BoardOutlets::PlaySound) playSound;
    decltype(BoardOutlets::Vibrate) vibrate;
    decltype(BoardOutlets::GameCount) gameCount;
    decltype(BoardOutlets::ShowVictory) showVictory;
    decltype(BoardOutlets::ShowResurrection) showResurrection;
    decltype(BoardOutlets::ShowRateUsInGame) showRateUsInGame;
  } saved_;
};

class BoardScreenTest : public Engine::UITest {
 public:
  BoardScreenTest() {
    Engine::Paths::SetPersistentDataPath(data.path());
    ZyPlugin::Localization::Localization::Init(ZyPlugin::Localization::LanguageEnum::en);
    LString::Load_UIPrefabText();
    host = GameClient::Client::Create();
    host->AddModules();
  }
  ~BoardScreenTest() override {
    Engine::InputScript::Stop();
    Engine::Random::SetSource(nullptr);
    LocalizedDict::UnLoad();
  }

  ModCell& model() const { return *host->Cell; }

  // ModCell::Init, then the board's template under the canvas, as the difficulty menu does.
  Engine::GameObject* Open(const std::string& templatePath, int width, int height, int mines) {
    model().Init(width, height, mines);
    screen = Engine::Object::Instantiate(Engine::Resources::Load<Engine::Template>(templatePath), root());
    world.Step();
    return screen;
  }
  Engine::GameObject* OpenEasy() { return Open("UI/GameBoard", 8, 10, 7); }

  // The mines the first tap will lay, in draw order (zone cells and repeats are drawn again).
  static void ScriptMines(const std::vector<Pos>& mines) {
    auto random = std::make_shared<Engine::ScriptedRandom>();
    for (auto [x, y] : mines) random->PushInt(x).PushInt(y);
    Engine::Random::SetSource(random);
  }

  UICell& cell(int x, int y) const { return *dynamic_cast<UICell*>(model().CellAt(x, y)); }
  Engine::Vector2 At(int x, int y) const { return Centre(&cell(x, y)); }
  template <class T>
  T& Find(const std::string& path) const {
    return *screen->transform()->Find(path)->gameObject()->GetComponent<T>();
  }
  std::string Counter() const { return Find<Engine::Text>("Top/MinesCount/Text").text; }

  // Runs a timeline to its end and one frame more.
  void Play(const Engine::InputScript& script) {
    script.Play();
    world.Step(script.length() + 1);
  }

  ZyPlugin::Testing::TempDir data;
  Outlets outlets;
  GameClient::Client* host = nullptr;
  Engine::GameObject* screen = nullptr;
};

}  // namespace BoardScreenTesting
