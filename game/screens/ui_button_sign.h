#pragma once
// UIButton_Sign: the board's flag tool, not selected at construction; the mirror of
// UIButton_Shovel. While it is selected a tap on a cell toggles its flag.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class UIButton_Shovel;

class UIButton_Sign : public Engine::Behaviour {
 public:
  bool selected = false;
  Engine::Ref<UIButton_Shovel> ButtonShovel;
  Engine::Ref<Engine::GameObject> bottom;

  void OnClick();
  void SetActiveTure();
  void SetActiveFalse();
};
