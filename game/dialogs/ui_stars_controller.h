#pragma once
// The star rating of the rate-us dialogs: five stars named "0" to "4", each a UIImageMask whose
// activeImage is its selected look, under one UIStarsController. After a click on star n the
// stars 0 to n show as selected and those above n as not. The rating is kept nowhere.
//   {"type": "UIStarsController", "UiImageMasks": ["Stars/0", "Stars/1", "Stars/2", "Stars/3", "Stars/4"]}
//   {"type": "UIImageMask", "UiStarsController": "..", "activeImage": "Full"}   on star "0" .. "4"
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Engine {
class GameObject;
}
class UIImageMask;

class UIStarsController : public Engine::Behaviour {
 public:
  static constexpr int Count = 5;

  std::vector<Engine::Ref<UIImageMask>> UiImageMasks;  // index = star number

  // After a click on star n: every selected star selects those below it, then those above n clear.
  void OnClickStars(int n);
  // Stars n down to 0 selected; nothing for n below 0.
  void SelectOtherStars(int n);
  // Stars n up to 4 cleared; nothing for n above 4.
  void CloseOtherStars(int n);
  // Logs "click:" and the highest selected star, and shows the stars up to it as selected.
  void Stars();

 private:
  UIImageMask* Star(int k) const;
};

class UIImageMask : public Engine::Behaviour {
 public:
  Engine::Ref<UIStarsController> UiStarsController;
  Engine::Ref<Engine::GameObject> activeImage;
  bool isSelected = false;

  // Flips this star, then lets the controller line the others up; bound to the star's button.
  void OnClick();
  void SetSelected(bool selected);
};
