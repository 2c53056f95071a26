#pragma once
// For the end-to-end tests of the TV build: a remote that plays E2E::Game by keys alone.
//   E2E::Game::UseTVBuild();  E2E::Game g;  E2E::Remote remote(g);
//   ASSERT_TRUE(g.Start());
//   remote.Ok();                                  // Enter on the focused control
//   remote.FocusOn(E2E::Game::CellAt(4, 5));      // arrows until the cell has the focus
#include <cmath>
#include <string>
#include <vector>

#include "app/e2e_test_support.h"
#include "focus/focus_item.h"
#include "focus/focus_manager.h"

namespace E2E {

class Remote {
 public:
  struct Keys {
    Engine::KeyCode ok = Engine::KeyCode::Return;
    Engine::KeyCode back = Engine::KeyCode::Escape;
    bool stick = false;  // moves by the left stick rather than the arrows (the d-pad)
  };

  explicit Remote(Game& game) : g(game) {}

  static ZyPlugin::Focus::FocusItem* Focused() { return ZyPlugin::Focus::FocusManager::Ins()->CurrentFocusItem.get(); }
  static std::string FocusedName() { return Focused() ? Focused()->name() : "none"; }

  void Press(Engine::KeyCode k, int hold = 1) {
    g.Play(Engine::InputScript().Key(0, k, hold));
    g.world.Step(12);  // past the OK debounce
  }
  void Ok(int hold = 1) { Press(keys.ok, hold); }
  void Back() { Press(keys.back); }
  void Move(Engine::KeyCode arrow) {
    using Engine::KeyCode;
    if (!keys.stick) {
      g.Play(Engine::InputScript().Key(0, arrow));
      g.world.Step();
      return;
    }
    const char* axis = arrow == KeyCode::LeftArrow || arrow == KeyCode::RightArrow ? "Horizontal" : "Vertical";
    float v = arrow == KeyCode::RightArrow || arrow == KeyCode::UpArrow ? 0.8f : -0.8f;
    g.Play(Engine::InputScript().PadAxis(0, axis, v).PadAxis(2, axis, 0));
    g.world.Step();
  }

  // Arrows towards `target` until it has the focus: the larger offset first, the other axis when
  // that move goes nowhere.
  bool FocusOn(Engine::GameObject* target, int maxMoves = 80) {
    using Engine::KeyCode;
    if (!target) return false;
    Engine::Vector2 to = Game::Centre(target);
    for (int i = 0; i < maxMoves; ++i) {
      ZyPlugin::Focus::FocusItem* at = Focused();
      if (at && at->gameObject() == target) return true;
      if (!at) {
        g.world.Step();
        continue;
      }
      Engine::Vector3 from = at->GetFocusPos(true);
      float dx = to.x - from.x, dy = to.y - from.y;
      KeyCode h = dx > 0 ? KeyCode::RightArrow : KeyCode::LeftArrow;
      KeyCode v = dy > 0 ? KeyCode::UpArrow : KeyCode::DownArrow;
      bool horizontalFirst = std::fabs(dx) >= std::fabs(dy);
      Move(horizontalFirst ? h : v);
      if (Focused() == at) Move(horizontalFirst ? v : h);
      if (Focused() == at) return false;
    }
    return Focused() && Focused()->gameObject() == target;
  }

  bool OkOnCell(int x, int y) {
    if (!FocusOn(Game::CellAt(x, y))) return false;
    Ok();
    return true;
  }

  // Every covered cell without a mine, by keys, until none is left or a dialog covers the board;
  // false when a cell could not be reached.
  bool RevealAllSafe() {
    for (bool again = true; again;) {
      again = false;
      for (int y = 0; y < Game::model().heigh && !again; ++y)
        for (int x = 0; x < Game::model().Width && !again; ++x)
          if (Game::Covered(x, y) && !Game::model().IsMine(x, y)) {
            const std::string before = Game::TopGroup();
            if (!OkOnCell(x, y)) return false;
            if (Game::Covered(x, y) || Game::TopGroup() != before) return true;
            again = true;
          }
    }
    return true;
  }

  // From the menu: Enter on its first control (Easy), then OK on a middle cell lays the mines.
  bool OpenEasyAndMakeTheFirstMove() {
    g.world.StepSeconds(0.2f);
    if (FocusedName() != "Button_Easy") return false;
    Ok();
    g.world.StepSeconds(0.6f);
    return Game::TopGroup() == "GameBoard" && OkOnCell(4, 5) && !Game::model().isFirst;
  }

  // Errors other than the TV build's house-ad fetch, which has no server here.
  std::vector<std::string> Errors() {
    std::vector<std::string> out;
    for (std::string& e : g.Errors())
      if (e.rfind("ZorvAds: ", 0) != 0) out.push_back(std::move(e));
    return out;
  }

  Game& g;
  Keys keys;
};

}  // namespace E2E
