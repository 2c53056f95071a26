#pragma once
// Test and debug components placed in scenes; nothing in the game calls them.
//   ActivePanelDialog  the test dialog of the stack test scene (UIStackTest)
//   CameraFly          flies its object with the Horizontal and Vertical axes (left Shift: faster)
//   DebugRectMask2D    shows the rect of the mask on its object
//   DebugStencilInfo   shows the stencil properties of its graphic's material (0: no stencil masks here)
//   MulMatParticle, SampleAnimation, ShowGizmosIcon    editor-only; nothing in the app
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/material.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "ui/stack/ui_behaviour.h"

namespace Engine {
class GameObject;
class RectMask2D;
}  // namespace Engine

class ActivePanelDialog : public ZyUI::UIBehaviour {
 public:
  // Overlays the test scene's dialog templates with [score, playerName, go].
  static void Show(int score, const std::string& playerName, Engine::GameObject* go);

  void OnUIShow(const ZyUI::Args& args) override;
  // Called by name by the stack with the spread arguments.
  void OnUIShowArgs(int score, const std::string& playerName, Engine::GameObject* go);
  void OnUIPause(bool cover) override;

 protected:
  void Awake() override;
};

class CameraFly : public Engine::Behaviour {
 public:
  float speed = 10;
  float boostSpeed = 20;

 protected:
  void Update() override;
};

class DebugRectMask2D : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::RectMask2D> Mask;
  Engine::Rect MaskRect;

 protected:
  void Update() override;
};

class DebugStencilInfo : public Engine::Behaviour {
 public:
  std::shared_ptr<Engine::Material> mat;
  std::string matName;
  int stencil = 0, comp = 0, pass = 0, w = 0, r = 0;
  float compF = 0, passF = 0;
  int stencil_Calc = 0;

 protected:
  void Update() override;
};

class MulMatParticle : public Engine::Behaviour {
 public:
  std::vector<std::shared_ptr<Engine::Material>> mats;
};

class SampleAnimation : public Engine::Behaviour {};
class ShowGizmosIcon : public Engine::Behaviour {};
