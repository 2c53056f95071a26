/*
 * Builds a small trial board and, separately, zooms an object with two fingers. The board is laid
 * first, then mined by random draws, then counted. The zoom saves a start state on the first frame
 * with two touches and works out scale and position from it on later frames, until the number of
 * touches changes.
 */
#include "game/screens/ui_test.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/input/input.h"
#include "engine/scene/camera.h"

ENGINE_REGISTER(UITest, "UITest", Engine::Behaviour) {
  t.Field("isMine", &UITest::isMine);
  t.Field("UICellManager", &UITest::UICellManager);
}

ENGINE_REGISTER(UITest::ScaleByTwoFinger, "UITest.ScaleByTwoFinger", Engine::Behaviour) {
  using S = UITest::ScaleByTwoFinger;
  t.Field("target", &S::target);
  t.Field("scaleSpeed", &S::scaleSpeed);
  t.Field("isLimitScale", &S::isLimitScale);
  t.Field("min", &S::min);
  t.Field("max", &S::max);
}

ENGINE_REGISTER(UICellManager, "UICellManager", Engine::Behaviour) {
  t.Field("cell", &UICellManager::cell);
  t.Field("width", &UICellManager::width);
  t.Field("height", &UICellManager::height);
}

namespace UITestSupport {

Engine::Vector2 ScreenToWorld(Engine::Vector2 screen) {
  Engine::Camera* cam = Engine::Camera::main();
  if (!cam) return screen;
  Engine::Vector3 v = cam->ScreenToViewportPoint({screen.x, screen.y, 0});
  Engine::Vector3 w = cam->ViewportToWorldPoint({v.x, v.y, 0});
  return {w.x, w.y};
}

}  // namespace UITestSupport

void UICellManager::Start() {
  UiTests = Grid<Engine::Ref<UITest>>(width, height);
  for (int i = 0; i < UiTests.width(); ++i) {
    for (int j = 0; j < UiTests.height(); ++j) {
      // Without a template, or when no copy is made, the grid entry stays empty and the loops
      // below skip it.
      Engine::GameObject* go = cell ? Engine::Object::Instantiate(cell, transform()) : nullptr;
      if (!go) continue;
      go->transform()->SetPosition({static_cast<float>(i), static_cast<float>(j), 0});
      go->transform()->SetRotation(Engine::Quaternion::identity());
      UITest* test = go->GetComponent<UITest>();
      if (test) test->UICellManager = this;
      UiTests.at(i, j) = test;
    }
  }
  // An empty grid offers no index to draw.
  if (UiTests.width() > 0 && UiTests.height() > 0) {
    for (int n = 0; n < 9; ++n) {
      int i = Engine::Random::Range(0, UiTests.width());
      int j = Engine::Random::Range(0, UiTests.height());
      if (UiTests.at(i, j)) UiTests.at(i, j)->isMine = true;
    }
  }
  // Counted from the cells and not from the nine draws: one repeated draw gives 8, and copies of a
  // template whose isMine is already set count too.
  CountOfMines = 0;
  for (int i = 0; i < UiTests.width(); ++i)
    for (int j = 0; j < UiTests.height(); ++j)
      if (UiTests.at(i, j) && UiTests.at(i, j)->isMine) ++CountOfMines;
  Engine::Debug::Log(std::to_string(CountOfMines));
}

void UITest::ScaleByTwoFinger::Update() {
  if (Engine::Input::touchCount() != 2) {
    isInit = false;
    return;
  }
  if (!target) return;
  Engine::Vector2 now1 = UITestSupport::ScreenToWorld(Engine::Input::GetTouch(0).position);
  Engine::Vector2 now2 = UITestSupport::ScreenToWorld(Engine::Input::GetTouch(1).position);
  if (!isInit) {
    isInit = true;
    touch1 = now1;
    touch2 = now2;
    oriPos = target->position();
    pos = {(now1.x + now2.x) / 2, (now1.y + now2.y) / 2, oriPos.z};
    // The midpoint's offset from the target's origin at the start; the move at the end is a
    // multiple of it.
    disX = pos.x - oriPos.x;
    disY = pos.y - oriPos.y;
    oriScale = target->localScale().x;
    return;
  }
  float startDistance = Engine::Vector2::Distance(touch1, touch2);
  if (startDistance <= 0) return;  // both fingers began on one point: no ratio to scale by
  // With scaleSpeed 1, fingers going from 2 to 3 units apart give (1.5 - 1) * 1 = 0.5, the amount
  // added to the start scale.
  scale = (Engine::Vector2::Distance(now1, now2) / startDistance - 1) * scaleSpeed;
  float current = target->localScale().x;
  if (isLimitScale && ((current <= min && scale < 0) || (current >= max && scale > 0))) return;
  float s = oriScale + scale;
  target->SetLocalScale({s, s, s});
  float grown = s - oriScale;
  // From a start scale of 1 and an offset of 2, growing by 0.5 puts the point under the midpoint 3
  // from the origin; moving the origin back by 1 leaves that point where it was.
  target->SetPosition({oriPos.x - grown * disX, oriPos.y - grown * disY, oriPos.z});
}
