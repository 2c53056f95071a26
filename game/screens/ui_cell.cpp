/*
 * Follows a pointer over one cell and turns it into chords, long presses and clicks on the shared
 * board model. The handlers pass isDown, isPress and pressTime between them: the press starts the
 * timing, Update turns a long hold into Press(), and the click that ends such a hold is swallowed.
 * The release comes before the click, so it must leave isPress set.
 */
#include "game/screens/ui_cell.h"

#include <cmath>

#include "client/client.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "game/screens/ui_time.h"
#include "game/rules/mod_cell.h"
#include "game/screens/ui_button_sign.h"
#include "game/screens/ui_scale.h"

ENGINE_REGISTER(UICell, "UICell", BoardCell) {
  t.Field("Button_Sign", &UICell::Button_Sign);
  t.Field("pressDurationTime", &UICell::pressDurationTime);
}

ModCell* UICell::Model() {
  GameClient::Client* host = GameClient::Client::Ins();
  return host ? host->Cell : nullptr;
}

void UICell::Awake() {
  // Rounded, not truncated: a position stored as 2.9999 is column 3.
  Engine::Vector3 p = transform()->localPosition();
  _x = static_cast<int>(std::lround(p.x));
  _y = static_cast<int>(std::lround(p.y));
  if (ModCell* model = Model()) model->RegisterCell(this, _x, _y);
  else Engine::Debug::LogError("UICell: " + gameObject()->name() + " finds no board model to register in");
}

void UICell::OnPointerDown(Engine::PointerEventData&) {
  pressTime = Engine::Time::time();
  isDown = true;
  // The first touch of a game starts the clock, whatever it turns out to be.
  if (!UITime::isStartCoroutine) StartTimeEvent.Invoke();
  if (isNumber && !UIScale::IsStartScale) {
    if (ModCell* model = Model()) model->AdjacentElimination(_x, _y);
    TriggerWin();
  }
}

void UICell::Update() {
  // The comparison is strict and isPress stops a second run: with the default 0.3, a press at 2.0
  // fires once, on the first frame past 2.3.
  if (isDown && !isPress && Engine::Time::time() - pressTime > pressDurationTime) {
    isPress = true;
    Press();
  }
}

void UICell::OnPointerUp(Engine::PointerEventData&) {
  isDown = false;
  if (isNumber && !UIScale::IsStartScale)
    if (ModCell* model = Model()) model->AdjacentRecovery(_x, _y);
}

void UICell::OnPointerClick(Engine::PointerEventData&) {
  if (isPress) {
    isPress = false;
    return;
  }
  Click();
}

void UICell::OnPointerExit(Engine::PointerEventData&) {
  isDown = false;
  // If this stayed set after the pointer left, the next click on the cell would be swallowed.
  isPress = false;
}
