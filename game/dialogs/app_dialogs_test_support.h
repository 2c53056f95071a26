#pragma once
// For the app dialogs' tests: the start scene "Menu" started for real (language, texts, the
// client host with the desktop Android side and the board model, the difficulty menu) in a
// clean engine with 10 ms frames and its data in a temporary folder, on the desktop, whose
// Escape is the back key. Analytics events are recorded as "<event> <key> <value> ...".
#include <gtest/gtest.h>

#include <any>
#include <cstdlib>
#include <string>
#include <vector>

#include "client/client.h"
#include "engine/core/engine.h"
#include "engine/core/test_world.h"
#include "engine/input/input_script.h"
#include "engine/platform/paths.h"
#include "engine/platform/system_info.h"
#include "engine/ui/ui.h"
#include "foundation/crypto/player_prefs_aes.h"
#include "foundation/util/test_temp_dir.h"
#include "game/records/stats_test_support.h"
#include "game/shell/main_game_board.h"
#include "game/shell/menu_scene.h"
#include "game/shell/mod_menu.h"
#include "native/desktop.h"

namespace AppDialogsTesting {

class MenuTest : public ::testing::Test {
 protected:
  MenuTest() : world(0.01f) {
    Engine::Paths::SetPersistentDataPath(data.path());
    Native::Desktop::Ins().Install({std::string(ZY_SOURCE_DIR) + "/resources/native/desktop.json", nullptr});
    Engine::Screen::SetResolution(540, 960);
    Engine::Paths::SetStreamingAssetsPath(streaming.path());  // no language.txt
    Engine::SystemInfo::SetSystemLanguageOverride("en");
    // The game-service backend on a closed local port: its reports fail at once, off the network.
    setenv("ZY_GAMECENTER_BASE_URL", "https://127.0.0.1:1", 1);
    Engine::SceneManager::RegisterBuilder("Menu", BuildMenuScene);
    GameTesting::ClearStats();
  }
  ~MenuTest() override {
    unsetenv("ZY_GAMECENTER_BASE_URL");
    Engine::SystemInfo::SetSystemLanguageOverride("");
    Engine::InputScript::Stop();
    Engine::Random::SetSource(nullptr);
  }

  // Loads "Menu" and steps until the difficulty menu is open and has faded in.
  void StartMenu() {
    Engine::SceneManager::LoadScene("Menu");
    StepUntil([] { return MainGameBoard::Ins() != nullptr; });
    world.StepSeconds(0.6f);
  }
  template <class Pred>
  void StepUntil(Pred done, int frames = 20) {
    for (int i = 0; i < frames && !done(); ++i) world.Step();
    ASSERT_TRUE(done());
  }

  static std::vector<std::string> Stats() { return GameTesting::Stats(); }
  static void ClearStats() { GameTesting::ClearStats(); }

  static ModMenu* Menu() { return ZyUI::UIMod<ModMenu>::Ins(); }
  // Groups on the top page of the menu stack.
  static size_t Groups() { return Menu()->Pages.empty() ? 0 : Menu()->Pages.back()->Groups.size(); }
  // The top group's instance of `name` ("Dialog_setting_main"), or null.
  static Engine::GameObject* Top(const std::string& name) {
    if (!Menu() || Menu()->Pages.empty() || Menu()->Pages.back()->Groups.empty()) return nullptr;
    for (const auto& item : Menu()->Pages.back()->Groups.back()->Items)
      if (item.Instance && item.Instance->name().rfind(name, 0) == 0) return item.Instance.get();
    return nullptr;
  }
  // The object at `path` below `root`; fails the test when it is missing.
  static Engine::GameObject* Find(Engine::GameObject* root, const std::string& path) {
    Engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    EXPECT_NE(t, nullptr) << path;
    return t ? t->gameObject() : nullptr;
  }
  // The screen point at the centre of an object's rect.
  static Engine::Vector2 Centre(Engine::GameObject* go) {
    Engine::Vector3 c[4];
    dynamic_cast<Engine::RectTransform*>(go->transform())->GetWorldCorners(c);
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  }
  // A finger's tap on the middle of `path` below `root`, then a few frames.
  void Tap(Engine::GameObject* root, const std::string& path) {
    if (Engine::GameObject* go = Find(root, path)) Tap(Centre(go));
  }
  void Tap(Engine::Vector2 at) {
    Engine::InputScript().Tap(0, at).Play();
    world.Step(3);
  }
  // The back key pressed and released, then a few frames.
  void BackKey() {
    Engine::InputScript().Key(0, Engine::KeyCode::Escape).Play();
    world.Step(3);
  }
  static std::string TextOf(Engine::GameObject* root, const std::string& path) {
    Engine::GameObject* go = Find(root, path);
    auto* t = go ? go->GetComponent<Engine::Text>() : nullptr;
    return t ? t->text : std::string();
  }

  Engine::TestWorld world;
  ZyPlugin::Testing::TempDir data;
  ZyPlugin::Testing::TempDir streaming;
};

}  // namespace AppDialogsTesting
