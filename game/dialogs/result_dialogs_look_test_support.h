#pragma once
// For the looks of the result dialogs: each dialog shown over an Easy board in play, and saved
// as a screenshot into $ZY_SCREENSHOT_DIR.
#include <cstdlib>
#include <filesystem>

#include "engine/render/render_device.h"
#include "engine/render/renderer.h"
#include "game/dialogs/dialog_fail.h"
#include "game/dialogs/dialog_rate_us_in_game.h"
#include "game/dialogs/dialog_resurrection.h"
#include "game/dialogs/dialog_stop.h"
#include "game/dialogs/dialog_victory.h"
#include "game/dialogs/game_test_support.h"

namespace DialogTesting {

struct Shot {
  const char* name;  // the template's root
  void (*show)();
};
inline const Shot kShots[] = {{"Dialog_Victory", Dialog_Victory::Show},
                       {"Dialog_Fail", DialogFail::Show},
                       {"Dialog_Stop", DialogStop::Show},
                       {"Dialog_Resurrection", DialogResurrection::Show},
                       {"Dialog_Rate_us_in_game", DialogRateUsInGame::Show}};

class ResultLookTest : public GameTest {
 protected:
  // An Easy board with a few cells open, a flag and the clock at 01:23.
  void BoardInPlay() {
    OpenEasy(kWall);
    TapCell(0, 0);
    Press(CellAt(3, 5), 32);
    world.SetDeltaTime(0.5f);
    world.StepSeconds(83);
    world.SetDeltaTime(0.01f);
  }
  // A shown dialog with every object shown that waits for its time.
  Engine::GameObject* Open(const Shot& s) {
    s.show();
    world.SetDeltaTime(0.1f);
    world.StepSeconds(3.2f);
    world.SetDeltaTime(0.01f);
    return Find(s.name);
  }
  void Close() {
    menu().Back(true);
    world.Step(2);
  }
  void Save(const std::string& file) {
    const char* dir = std::getenv("ZY_SCREENSHOT_DIR");
    if (!dir) return;
    std::filesystem::create_directories(dir);
    Engine::Renderer::SaveScreenshot((std::filesystem::path(dir) / file).string());
  }
};

}  // namespace DialogTesting
