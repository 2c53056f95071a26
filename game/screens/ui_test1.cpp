/*
 * Pans and zooms its own object from touches, once a board gives it a limit cell. The first Update
 * that finds the cell stores the cell's height and the object's position; from then on the number
 * of touches picks the branch. One moving finger adds to the stored position, two fingers add to
 * the scale, and any other number does nothing.
 */
#include "game/screens/ui_test1.h"

#include <cstdio>
#include <string>

#include "client/client.h"
#include "engine/core/debug.h"
#include "engine/core/registry.h"
#include "engine/core/reset.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/rules/mod_cell.h"
#include "game/rules/board_cell.h"

// The defeat dialog's component holds the plain name.
ENGINE_REGISTER(UITest1::TweenOnGameOver, "UITest1.TweenOnGameOver", Engine::Behaviour) {
  t.Field("_moveSpeed", &UITest1::TweenOnGameOver::_moveSpeed);
}

namespace {

// The two statics outlast the component, so an engine reset has to put them back.
[[maybe_unused]] const bool kResetStatics = [] {
  Engine::AddResetHandler([] {
    UITest1::TweenOnGameOver::CurrentScale = Engine::Vector3::one();
    UITest1::TweenOnGameOver::IsStartScale = false;
  });
  return true;
}();

// The board's cell at column 0 and the last row; null while no board is registered.
BoardCell* LimitCell() {
  GameClient::Client* host = GameClient::Client::Ins();
  ModCell* model = host ? host->Cell : nullptr;
  return model && model->heigh > 0 ? model->CellAt(0, model->heigh - 1) : nullptr;
}

std::string Text(Engine::Vector3 v) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
  return buf;
}

}  // namespace

void UITest1::TweenOnGameOver::Update() {
  Engine::Transform* self = transform();
  if (!hasLimit_) {
    BoardCell* cell = LimitCell();
    if (!cell) return;  // waits for a board
    hasLimit_ = true;
    // Taken once, at the cell's height of that moment; the pan below compares the cell's present
    // height with it.
    _limitY = cell->transform()->position().y;
    _positon = self->position();
    Engine::Debug::Log("_limitY " + std::to_string(_limitY));
  }
  int touches = Engine::Input::touchCount();
  if (touches == 1) {
    Engine::Touch touch = Engine::Input::GetTouch(0);
    if (touch.phase != Engine::TouchPhase::Moved) return;
    float step = Engine::Time::deltaTime() * _moveSpeed;
    _positon.x += touch.deltaPosition.x * step;
    _positon.y += touch.deltaPosition.y * step;
    BoardCell* cell = LimitCell();
    Engine::Vector3 s = self->localScale();
    if (s.x > 1 && s.y > 1 && cell && cell->transform()->position().y > _limitY) {
      self->SetPosition(_positon);
      Engine::Debug::Log("node世界坐标：" + Text(self->position()));
    }
  } else if (touches == 2) {
    IsStartScale = true;
    Engine::Touch now1 = Engine::Input::GetTouch(0);
    Engine::Touch now2 = Engine::Input::GetTouch(1);
    // A finger that has just landed has no earlier distance to compare with, so this frame only
    // stores the touches.
    if (now2.phase != Engine::TouchPhase::Began) {
      // The change since the last frame: from 100 to 140 pixels apart gives 40 / 200 = 0.2 on each
      // axis.
      float grow = (Engine::Vector2::Distance(now1.position, now2.position) -
                    Engine::Vector2::Distance(oldTouch1.position, oldTouch2.position)) / 200;
      Engine::Vector3 s = self->localScale();
      Engine::Vector3 next{s.x + grow, s.y + grow, s.z + grow};
      // A step out of range is dropped whole and not clamped: 1.45 + 0.1 is refused and the scale
      // stays at 1.45.
      if (next.x >= 1 && next.x <= 1.5f && next.y >= 1 && next.y <= 1.5f) {
        self->SetLocalScale(next);
        CurrentScale = next;
      }
    }
    oldTouch1 = now1;
    oldTouch2 = now2;
  }
}
