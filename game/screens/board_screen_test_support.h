#pragma once
// For the cell and widget tests: a real board template opened on the test canvas with a client
// host whose modules are made (the board model among them), the desktop Android side and an
// audio manager on a recording device, scripted mine draws, the cell of a grid position and its
// centre on screen, and a menu stack that records the dialogs asked for.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/client.h"
#include "client/l_string.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/paths.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_test_support.h"
#include "foundation/localization/localization.h"
#include "foundation/localization/localized_dict.h"
#include "foundation/util/test_temp_dir.h"
#include "game/rules/mod_cell.h"
#include "game/screens/ui_button_shovel.h"
#include "game/screens/ui_button_sign.h"
#include "game/screens/ui_cell.h"
#include "game/screens/ui_scale.h"
#include "game/screens/ui_time.h"
#include "game/shell/main_game_board.h"
#include "native/desktop.h"
#include "ui/presentation/audio_manager.h"
#include "ui/stack/ui_mod.h"

namespace BoardScreenTesting {

using Pos = std::pair<int, int>;

// The menu stack of these tests: it records the dialogs the board asks for, as words ("victory",
// "resurrection", "rate us"), and opens none of them. The game counter and the clock's flag
// start at 0 and false.
class RecordingMenuStack : public ZyUI::UIMod<RecordingMenuStack> {
 public:
  ZyUI::UIGroupPtr Overlay(const std::vector<std::string>& names, const ZyUI::Args&) override {
    const std::string& name = names.back();
    Outlets().push_back(name == "UI/Dialog_Victory"            ? "victory"
                        : name == "UI/Dialog_Resurrection"     ? "resurrection"
                        : name == "UI/Dialog_Rate_us_in_game" ? "rate us"
                                                               : name);
    return nullptr;
  }
  static std::vector<std::string>& Outlets() {
    static std::vector<std::string> calls;
    return calls;
  }

 protected:
  void Awake() override {
    UIMod<RecordingMenuStack>::Awake();
    OfferAsMenuStack();
  }
};

struct Outlets {
  static std::vector<std::string>& Calls() { return RecordingMenuStack::Outlets(); }

  Outlets() {
    Calls().clear();
    MainGameBoard::GameCount = 0;
    UITime::isStartCoroutine = false;
    Engine::GameObject::Create("Menu")->AddComponent<RecordingMenuStack>();
  }
  ~Outlets() {
    MainGameBoard::GameCount = 0;
    UITime::isStartCoroutine = false;
  }
};

// Writes the name of every clip played.
class RecordingAudio : public Engine::AudioDevice {
 public:
  explicit RecordingAudio(std::vector<std::string>& log) : log_(log) {}
  int Play(const Engine::AudioClip& clip, float, bool) override {
    log_.push_back(clip.name());
    return next_++;
  }
  void Stop(int) override {}
  void SetVolume(int, float) override {}
  bool IsPlaying(int) override { return false; }
  bool silent() const override { return false; }

 private:
  std::vector<std::string>& log_;
  int next_ = 1;
};

class BoardScreenTest : public Engine::UITest {
 public:
  BoardScreenTest() {
    Engine::Paths::SetPersistentDataPath(data.path());
    ZyPlugin::Localization::Localization::Init(ZyPlugin::Localization::LanguageEnum::en);
    LString::Load_UIPrefabText();
    Native::Desktop::Ins().Install({std::string(ZY_SOURCE_DIR) + "/resources/native/desktop.json", nullptr});
    host = GameClient::Client::Create();
    host->AddModules();
    Engine::AudioDevice::Set(std::make_unique<RecordingAudio>(sounds));
    auto* sfx = Engine::GameObject::Create("Sfx");
    sfx->AddComponent<Engine::AudioSource>();
    auto* audio = Engine::GameObject::Create("AudioManager")->AddComponent<UI::AudioManager>();
    audio->SfxPlayer = sfx->AddComponent<UI::AudioPlayer>();
    audio->SoundList = {Engine::Resources::Load<Engine::AudioClip>("Audio/minebomb"),
                        Engine::Resources::Load<Engine::AudioClip>("Audio/eliminate")};
  }
  ~BoardScreenTest() override {
    Engine::InputScript::Stop();
    Engine::Random::SetSource(nullptr);
    LocalizedDict::UnLoad();
    Engine::AudioDevice::Set(nullptr);
  }

  // The bridge's vibrations, as "duration amplitude".
  static std::vector<std::string> Vibrations() {
    std::vector<std::string> out;
    for (const auto& c : Native::Desktop::Ins().CallsOf(kVibrator))
      out.push_back(std::to_string(c.IntArg(0)) + " " + std::to_string(c.IntArg(1)));
    return out;
  }
  static constexpr int kVibrator = 34;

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
  std::vector<std::string> sounds;
  GameClient::Client* host = nullptr;
  Engine::GameObject* screen = nullptr;
};

}  // namespace BoardScreenTesting
