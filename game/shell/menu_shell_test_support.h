#pragma once
// For tests that play through the start scene: the scene "Menu" built as the program builds it,
// over a temporary persistent-data folder, no language.txt and the desktop Android side, on a
// 540 x 960 screen; helpers to reach objects of the open screens and to press them with
// scripted input.
//   MenuShellTesting::MenuWorld w;            // optionally SetString("lang", ...) first, then
//   w.Start();                                // steps until the difficulty menu is shown
//   w.Press(w.Menu(), "BG/Button_Easy");      // a scripted click on its centre
//   w.Find<Engine::Text>(GameBoard::Ins(), "Top/Time/Text")->text
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "client/client.h"
#include "engine/core/engine.h"
#include "engine/core/test_world.h"
#include "engine/input/input_script.h"
#include "engine/platform/paths.h"
#include "engine/platform/system_info.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen.h"
#include "foundation/util/test_temp_dir.h"
#include "game/shell/main_game_board.h"
#include "game/shell/menu_scene.h"
#include "native/desktop.h"

namespace MenuShellTesting {

class MenuWorld {
 public:
  explicit MenuWorld(const std::string& deviceLanguage = "en") {
    Engine::Paths::SetPersistentDataPath(data.path());
    Engine::Paths::SetStreamingAssetsPath(streaming.path());
    Engine::SystemInfo::SetSystemLanguageOverride(deviceLanguage);
    Engine::Screen::SetResolution(540, 960);
    Native::Desktop::Ins().Install({std::string(ZY_SOURCE_DIR) + "/resources/native/desktop.json", nullptr});
    // The game-service backend on a closed local port: its reports fail at once, off the network.
    setenv("ZY_GAMECENTER_BASE_URL", "https://127.0.0.1:1", 1);
    Engine::SceneManager::RegisterBuilder("Menu", BuildMenuScene);
  }
  ~MenuWorld() {
    unsetenv("ZY_GAMECENTER_BASE_URL");
    Engine::InputScript::Stop();
    Engine::SystemInfo::SetSystemLanguageOverride("");
  }
  MenuWorld(const MenuWorld&) = delete;
  MenuWorld& operator=(const MenuWorld&) = delete;

  // Loads the scene and steps until the difficulty menu is shown (at most `frames` frames).
  bool Start(int frames = 20) {
    Engine::SceneManager::LoadScene("Menu");
    return StepUntil([] { return MainGameBoard::Ins() != nullptr; }, frames);
  }

  template <class Pred>
  bool StepUntil(Pred done, int frames = 20) {
    for (int i = 0; i < frames && !done(); ++i) world.Step();
    return done();
  }

  static MainGameBoard* Menu() { return MainGameBoard::Ins(); }

  // The object at `path` under `root`'s object; fails the test when there is none.
  static Engine::GameObject* At(Engine::Component* root, const std::string& path) {
    Engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    EXPECT_NE(t, nullptr) << path;
    return t ? t->gameObject() : nullptr;
  }
  template <class T>
  static T* Find(Engine::Component* root, const std::string& path) {
    Engine::GameObject* go = At(root, path);
    return go ? go->GetComponent<T>() : nullptr;
  }

  static Engine::Vector2 Centre(Engine::GameObject* go) {
    Engine::Vector3 c[4];
    dynamic_cast<Engine::RectTransform*>(go->transform())->GetWorldCorners(c);
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  }

  // A scripted click on the centre of the object at `path`, and the frames it takes.
  void Press(Engine::Component* root, const std::string& path) {
    if (Engine::GameObject* go = At(root, path)) Play(Engine::InputScript().Click(0, Centre(go)));
  }
  void Play(const Engine::InputScript& script) {
    script.Play();
    world.Step(script.length() + 1);
  }

  Engine::TestWorld world{0.01f};
  ZyPlugin::Testing::TempDir data;
  ZyPlugin::Testing::TempDir streaming;
};

}  // namespace MenuShellTesting
