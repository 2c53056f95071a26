#pragma once
// UGUIGrey: the one grey material of the disabled look, shared by every greyed graphic, and the
// helpers that put it on graphics and buttons. Made when the program starts; templates reach it
// as "material": "UI/Default-Grey".
//   UGUIGrey::SetGreyMaterail(image, true, nullptr);      // grey
//   UGUIGrey::SetGreyMaterail(image, false, nullptr);     // its default material again
//   UGUIGrey::SetBtnDisableGrey(button, false);           // not interactable, every image grey
//   if (UGUIGrey::IsGrey(graphic)) ...                    // greyed: not a focus candidate
#include <memory>
#include <optional>

#include "engine/assets/material.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Engine {
class Button;
class Graphic;
}  // namespace Engine

class UGUIGrey {
 public:
  static inline std::shared_ptr<Engine::Material> UI_Default_Grey_Mat;

  // Runs once at start-up; a missing shader is logged and the material is made regardless.
  static void Init();
  static bool IsGrey(const Engine::Graphic* graphic);
  // null originMaterial: the graphic's default material.
  static void SetGreyMaterail(Engine::Graphic* graphic, bool grey, std::shared_ptr<Engine::Material> originMaterial);
  // labelColor is accepted and not applied: texts keep their colours.
  static void SetBtnDisableGrey(Engine::Button* button, bool enable, std::optional<Engine::Color> labelColor = {});
};

// Test component: its registered method "Toggle" flips its own graphic between grey and default.
class TestUGUIGrey : public Engine::Behaviour {
 public:
  void Toggle();
};
