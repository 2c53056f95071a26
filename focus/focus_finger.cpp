/*
 * Moves the pointer to the item last given to SetData, reading its position anew in each Update so
 * that a moving item is followed. The item's UseLerpEffect chooses a glide or a single jump, after
 * which Update turns gliding on again.
 */
#include "focus/focus_finger.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"

ENGINE_REGISTER(FocusFinger, "FocusFinger", Engine::Behaviour) { t.Field("traContent", &FocusFinger::traContent); }

void FocusFinger::SetData(ZyPlugin::Focus::FocusItem* item) {
  Engine::GameObject* pointer = traContent ? traContent->gameObject() : gameObject();
  if (!pointer->activeSelf()) pointer->SetActive(true);
  _item = item;
}

void FocusFinger::SetPositionDir(float x, float y) { transform()->SetPosition({x, y, 0}); }

void FocusFinger::Update() {
  ZyPlugin::Focus::FocusItem* item = _item.get();
  if (!item) return;
  Engine::Vector3 target = item->GetFocusPos(false);
  if (item->UseLerpEffect) {
    Engine::Vector3 p = transform()->position();
    // At 60 frames a second k is 0.25, a quarter of the remaining way. The cap keeps frames longer
    // than 1/15 s from overshooting.
    float k = std::min(Engine::Time::unscaledDeltaTime() * 15, 1.0f);
    transform()->SetPosition({p.x + (target.x - p.x) * k, p.y + (target.y - p.y) * k, 0});
  } else {
    transform()->SetPosition({target.x, target.y, 0});
    item->UseLerpEffect = true;
  }
}
