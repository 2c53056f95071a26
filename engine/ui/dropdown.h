#pragma once
// Dropdown: a choice among `options`, shown in `captionText` (and `captionImage`). A click
// opens a list made from `template` (an inactive child holding a Toggle with `itemText`, and
// `itemImage` when options have pictures): one toggle per option, the current one on, over a
// full-screen blocker; choosing an item sets the value and closes the list, a click beside it
// only closes it. The list sorts above everything (sorting order 30000).
//   dropdown->options = {{"English"}, {"Français"}};
//   dropdown->SetValue(1);                  // raises onValueChanged(1); setting 1 again raises nothing
//   dropdown->SetValueWithoutNotify(0);
// Template: {"type": "Dropdown", "template": "Template", "captionText": "Label",
//            "itemText": "Template/Viewport/Content/Item/Label", "options": [{"text": "English"}]}
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/persistent_event.h"
#include "engine/ui/selectable.h"

namespace Engine {

class Canvas;
class Image;
class RectTransform;
class Text;

struct DropdownOption {
  std::string text;
  std::shared_ptr<Sprite> image;
};

template <>
struct FieldCodec<DropdownOption> {
  static std::string Validate(const Json& j, const ValidateContext& ctx);
  static void Read(const Json& j, DropdownOption& v, BuildContext& ctx);
  static void Copy(const DropdownOption& s, DropdownOption& d, const CloneContext&) { d = s; }
};

class Dropdown : public Selectable, public IPointerClickHandler {
 public:
  using OptionData = DropdownOption;

  Ref<RectTransform> templateRect;  // "template" in templates
  Ref<Text> captionText;
  Ref<Image> captionImage;
  Ref<Text> itemText;
  Ref<Image> itemImage;
  std::vector<OptionData> options;
  PersistentEvent<int> onValueChanged;

  int value() const { return value_; }
  // Clamped to the options; nothing is raised when the value stays the same.
  void SetValue(int v) { Set(v, true); }
  void SetValueWithoutNotify(int v) { Set(v, false); }
  void AddOptions(const std::vector<std::string>& texts);
  void ClearOptions();
  void RefreshShownValue();

  void Show();
  void Hide();
  bool IsExpanded() const { return bool(list_); }

  void OnPointerClick(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(int v, bool notify);
  GameObject* MakeBlocker(Canvas* root);
  void FillList(GameObject* list);

  int value_ = 0;
  Ref<GameObject> list_;
  Ref<GameObject> blocker_;
};

}  // namespace Engine
