#pragma once
// UIButton_Shovel: the board's reveal tool, selected at construction. The reveal and flag tools
// are exclusive: a click selects this one only while the flag tool is selected, showing this
// tool's highlight (`bottom`) and hiding the other's. The template decides which highlight shows
// at first; the code never sets them itself.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class UIButton_Sign;

class UIButton_Shovel : public Engine::Behaviour {
 public:
  bool selected = true;
  Engine::Ref<UIButton_Sign> ButtonSign;
  Engine::Ref<Engine::GameObject> bottom;

  void OnClick();
  void SetActiveTure();   // shows `bottom`
  void SetActiveFalse();  // hides `bottom`
};
