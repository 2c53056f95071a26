/*
 * Scales the board object from a baseline of two touches and a scale, taken when the second touch
 * begins and kept until the next pinch. Later frames measure against that baseline and not against
 * the previous frame, so rounding does not add up over a pinch.
 */
#include "game/screens/ui_scale.h"

#include <algorithm>

#include "client/client.h"
#include "engine/core/registry.h"
#include "engine/core/reset.h"
#include "engine/core/transform.h"
#include "game/rules/mod_cell.h"

ENGINE_REGISTER(UIScale, "UIScale", Engine::Behaviour) {
  t.Field("go", &UIScale::go);
  t.Field("maxBig", &UIScale::maxBig);
  t.Field("minBig", &UIScale::minBig);
}

namespace {

// A pinch does not outlive the engine that saw it.
[[maybe_unused]] const bool kResetPinch = [] {
  Engine::AddResetHandler([] { UIScale::IsStartScale = false; });
  return true;
}();

// Goes over the whole board because nothing here records which cells are pressed.
void ClearPressedLook() {
  GameClient::Client* host = GameClient::Client::Ins();
  ModCell* model = host ? host->Cell : nullptr;
  if (!model) return;
  for (int x = 0; x < model->Width; ++x)
    for (int y = 0; y < model->heigh; ++y) model->AdjacentRecovery(x, y);
}

}  // namespace

void UIScale::Update() {
  if (Engine::Input::touchCount() != 2) {
    IsStartScale = false;
    return;
  }
  IsStartScale = true;
  Engine::Touch touch0 = Engine::Input::GetTouch(0);
  Engine::Touch touch1 = Engine::Input::GetTouch(1);
  if (touch1.phase == Engine::TouchPhase::Began) {
    oldTouch1 = touch0;
    oldTouch2 = touch1;
    _oldScale = go ? go->transform()->localScale() : Engine::Vector3::one();
    ClearPressedLook();
    return;
  }
  float d0 = Engine::Vector2::Distance(oldTouch1.position, oldTouch2.position);
  float d1 = Engine::Vector2::Distance(touch0.position, touch1.position);
  // From scale 1, fingers spreading from 200 to 700 pixels give 1 + 500 * 0.001 = 1.5; a result
  // past minBig or maxBig stays at that limit.
  float s = std::clamp(_oldScale.x + (d1 - d0) * K, static_cast<float>(minBig), static_cast<float>(maxBig));
  if (go) go->transform()->SetLocalScale({s, s, 0});
}
