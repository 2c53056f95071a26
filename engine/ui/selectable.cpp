/*
 * Turns pointer, selection and interactability changes into one shown state, painted on a graphic
 * as a tint or a sprite. The event handlers record a flag and call ShowState, which derives the
 * state from the flags and repaints if it differs from the last one shown. LateUpdate does the
 * same when the scene tree or the canvas groups have changed, since those send no event here. The
 * codecs at the top check and read the colour and sprite blocks from JSON; Read takes the values
 * as already checked.
 */
#include "engine/ui/selectable.h"

#include <algorithm>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/scene_changes.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/drawn_fields.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace Engine {
namespace {

// An object whose keys are all named, each value checked by `check`.
template <class F>
std::string ValidateObject(const Json& j, std::initializer_list<const char*> keys, F&& check) {
  // Returns the first problem found, or an empty string when there is none. Errors inside a value
  // get the key in front, as in "pressedColor: ...". Keys that are absent are not an error.
  if (!j.is_object()) return Detail::KindError("an object", j);
  for (auto& [k, v] : j.items()) {
    if (std::find(keys.begin(), keys.end(), std::string_view(k)) == keys.end()) return "unknown key \"" + k + "\"";
    std::string e = check(k, v);
    if (!e.empty()) return k + ": " + e;
  }
  return "";
}

}  // namespace

std::string FieldCodec<ColorBlock>::Validate(const Json& j, const ValidateContext& ctx) {
  return ValidateObject(j,
                        {"normalColor", "highlightedColor", "pressedColor", "selectedColor", "disabledColor",
                         "colorMultiplier"},
                        [&ctx](const std::string& k, const Json& v) {
                          return k == "colorMultiplier" ? FieldCodec<float>::Validate(v, ctx)
                                                        : FieldCodec<Color>::Validate(v, ctx);
                        });
}

// Writes just the keys that are present, so `v` must already hold the defaults for the rest.
void FieldCodec<ColorBlock>::Read(const Json& j, ColorBlock& v, BuildContext& ctx) {
  auto color = [&](const char* key, Color& c) {
    if (j.contains(key)) FieldCodec<Color>::Read(j[key], c, ctx);
  };
  color("normalColor", v.normalColor);
  color("highlightedColor", v.highlightedColor);
  color("pressedColor", v.pressedColor);
  color("selectedColor", v.selectedColor);
  color("disabledColor", v.disabledColor);
  if (j.contains("colorMultiplier")) v.colorMultiplier = j["colorMultiplier"].get<float>();
}

std::string FieldCodec<SpriteState>::Validate(const Json& j, const ValidateContext& ctx) {
  return ValidateObject(j, {"highlightedSprite", "pressedSprite", "selectedSprite", "disabledSprite"},
                        [&ctx](const std::string&, const Json& v) {
                          return FieldCodec<std::shared_ptr<Sprite>>::Validate(v, ctx);
                        });
}

void FieldCodec<SpriteState>::Read(const Json& j, SpriteState& v, BuildContext& ctx) {
  auto sprite = [&](const char* key, std::shared_ptr<Sprite>& s) {
    if (j.contains(key)) FieldCodec<std::shared_ptr<Sprite>>::Read(j[key], s, ctx);
  };
  sprite("highlightedSprite", v.highlightedSprite);
  sprite("pressedSprite", v.pressedSprite);
  sprite("selectedSprite", v.selectedSprite);
  sprite("disabledSprite", v.disabledSprite);
}

[[maybe_unused]] static const bool kSelectableEnums = RegisterEnum<Selectable::Transition>(
    {{"None", Selectable::Transition::None},
     {"ColorTint", Selectable::Transition::ColorTint},
     {"SpriteSwap", Selectable::Transition::SpriteSwap}});

ENGINE_REGISTER(Selectable, "Selectable", Behaviour) {
  // Registered through the setter, not as a plain field, so that a change made this way also
  // updates the selection and the look.
  t.Property("interactable", &Selectable::interactable, &Selectable::SetInteractable);
  t.Field("transition", &Selectable::transition);
  t.Field("targetGraphic", &Selectable::targetGraphic);
  t.Field("colors", &Selectable::colors);
  t.Field("spriteState", &Selectable::spriteState);
}

void Selectable::SetInteractable(bool on) {
  if (interactable_ == on) return;
  interactable_ = on;
  // Clears the event system's selection only if this control holds it; otherwise another control
  // would lose its own.
  if (!on && hasSelection_ && EventSystem::current()) EventSystem::current()->SetSelectedGameObject(nullptr);
  // A control that is disabled or inactive is not painted now; OnEnable repaints it by force
  // later.
  if (enabled() && gameObject()->activeInHierarchy()) ShowState(false);
}

namespace {

// The groups' interaction fields, folded once a frame for all selectables; a change later in the
// frame is seen the next one.
uint64_t InteractionPrint() {
  static int64_t frame = -1;
  static uint64_t print = 0;
  // The first caller in a frame pays for the fold and the others reuse it, which keeps the cost
  // flat however many selectables there are.
  if (Time::frameCount() != frame) frame = Time::frameCount(), print = FieldsPrint(FieldUse::Interaction);
  return print;
}

}  // namespace

void Selectable::LateUpdate() {
  uint64_t tree = SceneChanges::count(), groups = InteractionPrint();
  // `groupsChecked_` forces the first pass, because the stored values start at 0 and could match
  // the real ones by chance.
  if (groupsChecked_ && tree == treeSeen_ && groups == groupsSeen_) return;
  ShowState(false);
  groupsChecked_ = true;
  // Stores the count read before ShowState, so if painting itself changed the tree, the next frame
  // looks again.
  treeSeen_ = tree;
  groupsSeen_ = groups;
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObject()); }

// The order of the tests is the precedence. A control that is held, selected and hovered is
// Pressed; after release it is Selected, not Highlighted. If the pointer slides off while held,
// Pressed ends, and it returns if the pointer comes back before release.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
  if (hasSelection_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic.get()); }

void Selectable::Select() {
  EventSystem* es = EventSystem::current();
  // Does nothing while the event system is in the middle of a selection change, so a select or
  // deselect handler cannot start a nested one through here.
  if (es && !es->alreadySelecting()) es->SetSelectedGameObject(gameObject());
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ShowState(true); }

void Selectable::OnDisable() {
  // Cleared before painting, so a press or hover from before cannot show again when the control is
  // next enabled.
  pointerInside_ = pointerDown_ = hasSelection_ = false;
  ShowState(true);
}

// `force` repaints even when the state is the same, which OnEnable needs: `shown_` starts as
// Normal though nothing has been painted yet. Without it, new `colors` or a new `transition`
// appear only at the next change of state.
void Selectable::ShowState(bool force) {
  SelectionState s = currentSelectionState();
  if (s == shown_ && !force) return;
  shown_ = s;
  Graphic* g = targetGraphic.get();
  if (!g) return;
  if (transition == Transition::ColorTint) {
    // Indexed by SelectionState, so the order must match that enum: Normal, Highlighted, Pressed,
    // Selected, Disabled. The sprite table below depends on it too.
    const Color* c[] = {&colors.normalColor, &colors.highlightedColor, &colors.pressedColor, &colors.selectedColor,
                        &colors.disabledColor};
    Color tint = *c[static_cast<int>(s)];
    float m = colors.colorMultiplier;
    // The multiplier scales alpha as well: at 0.5 the default pressed colour becomes 0.392 grey
    // with alpha 0.5.
    g->SetTint({tint.r * m, tint.g * m, tint.b * m, tint.a * m});
  } else if (transition == Transition::SpriteSwap) {
    if (Image* img = image()) {
      const std::shared_ptr<Sprite>* sp[] = {nullptr, &spriteState.highlightedSprite, &spriteState.pressedSprite,
                                             &spriteState.selectedSprite, &spriteState.disabledSprite};
      // Normal has no entry and gives null, which removes the sprite left by the previous state.
      img->overrideSprite = sp[static_cast<int>(s)] ? *sp[static_cast<int>(s)] : nullptr;
    }
  }
}

void Selectable::OnPointerDown(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  if (IsInteractable()) Select();
  // Recorded even when the control is not interactable, so one that becomes interactable while
  // held shows Pressed at once.
  pointerDown_ = true;
  ShowState(false);
}

// Interactability is not checked, because a control switched off during a press must still forget
// that press.
void Selectable::OnPointerUp(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  pointerDown_ = false;
  ShowState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  ShowState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  ShowState(false);
}

// Selection is recorded here and not in Select(), so it follows the event system however the
// selection came about.
void Selectable::OnSelect(BaseEventData&) {
  hasSelection_ = true;
  ShowState(false);
}

void Selectable::OnDeselect(BaseEventData&) {
  hasSelection_ = false;
  ShowState(false);
}

}  // namespace Engine
