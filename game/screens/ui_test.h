#pragma once
// Early prototypes of the board, kept for developers: nothing in the game places them; a test
// scene does.
//   UICellManager: when it starts, lays `width` x `height` copies of `cell` at world (i, j)
//   under itself, tries nine random cells for a mine (a cell drawn twice stays one mine) and
//   logs how many mines it laid.
//   UITest::ScaleByTwoFinger: an early pinch zoom of `target` that keeps the pinch's midpoint
//   under the fingers (the board's own zoom is UIScale).
#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "game/rules/grid.h"

class UICellManager;

class UITest : public Engine::Behaviour {
 public:
  bool isMine = false;
  Engine::Ref<::UICellManager> UICellManager;

  class ScaleByTwoFinger : public Engine::Behaviour {
   public:
    Engine::Ref<Engine::Transform> target;
    bool isInit = false;
    // The two touches in world space when the pinch began.
    Engine::Vector2 touch1;
    Engine::Vector2 touch2;
    Engine::Vector3 oriPos;
    Engine::Vector3 pos;  // the pinch's midpoint
    float scale = 0;
    float disX = 0;
    float disY = 0;
    float oriScale = 1;
    float scaleSpeed = 1;
    bool isLimitScale = false;
    float min = 0;
    float max = 0;

   protected:
    void Update() override;
  };
};

class UICellManager : public Engine::Behaviour {
 public:
  std::shared_ptr<Engine::Template> cell;
  int width = 0;
  int height = 0;
  Grid<Engine::Ref<UITest>> UiTests;
  int CountOfMines = 0;

 protected:
  void Start() override;
};

namespace UITestSupport {
// A screen point in world space through the main camera (the point itself without one).
Engine::Vector2 ScreenToWorld(Engine::Vector2 screen);
}  // namespace UITestSupport
