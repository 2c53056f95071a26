#pragma once
// Selectable: the base of the controls a player presses (Button, Toggle, Dropdown, InputField).
// It shows its state on `targetGraphic` (by default the first graphic on its object):
//   Disabled     not interactable itself, or a canvas group above says so
//   Pressed      the pointer went down on it and is still over it
//   Selected     it is the event system's selected object
//   Highlighted  the pointer is over it
//   Normal       otherwise
// through a colour tint (ColorTint: `colors` × `colorMultiplier` on the graphic's tint) or a
// sprite (SpriteSwap: the state's sprite from `spriteState` on an Image, the image's own sprite
// when Normal or unset). A press selects it.
//   button->SetInteractable(false);
#include <cstdint>
#include <memory>

#include "engine/assets/sprite.h"
#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/ui/event_handlers.h"

namespace Engine {

class Graphic;
class Image;

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.961f, 0.961f, 0.961f, 1};
  Color pressedColor{0.784f, 0.784f, 0.784f, 1};
  Color selectedColor{0.961f, 0.961f, 0.961f, 1};
  Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
  float colorMultiplier = 1;
};

struct SpriteState {
  std::shared_ptr<Sprite> highlightedSprite;
  std::shared_ptr<Sprite> pressedSprite;
  std::shared_ptr<Sprite> selectedSprite;
  std::shared_ptr<Sprite> disabledSprite;
};

// In templates: {"normalColor": [r, g, b, a], ..., "colorMultiplier": 1} and
// {"pressedSprite": "Sprites/x", ...}; keys left out keep their defaults.
template <>
struct FieldCodec<ColorBlock> {
  static std::string Validate(const Json& j, const ValidateContext& ctx);
  static void Read(const Json& j, ColorBlock& v, BuildContext& ctx);
  static void Copy(const ColorBlock& s, ColorBlock& d, const CloneContext&) { d = s; }
};
template <>
struct FieldCodec<SpriteState> {
  static std::string Validate(const Json& j, const ValidateContext& ctx);
  static void Read(const Json& j, SpriteState& v, BuildContext& ctx);
  static void Copy(const SpriteState& s, SpriteState& d, const CloneContext&) { d = s; }
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition { None, ColorTint, SpriteSwap };
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  Transition transition = Transition::ColorTint;
  Ref<Graphic> targetGraphic;
  ColorBlock colors;
  SpriteState spriteState;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // Its own flag and every canvas group above it allow interaction.
  bool IsInteractable() const;
  SelectionState currentSelectionState() const;
  Image* image() const;
  // Makes it the event system's selected object.
  void Select();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Canvas groups above may change at any time: the shown state follows them, looked at again
  // only after the tree or a group's interaction fields changed.
  void LateUpdate() override;

  void ShowState(bool force);

 private:
  bool interactable_ = true;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool hasSelection_ = false;
  SelectionState shown_ = SelectionState::Normal;
  bool groupsChecked_ = false;
  uint64_t treeSeen_ = 0, groupsSeen_ = 0;
};

}  // namespace Engine
