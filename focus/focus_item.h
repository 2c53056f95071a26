#pragma once
// FocusItem: makes one widget reachable by the remote. It registers under its screen's
// FocusRoot two frames after it becomes active (so the layout has settled), tells whether it can
// take the focus now, finds its neighbour in a direction by a weighted score (or an explicit
// link), and turns OK into a synthetic click on its own object.
//   "components": [{"type": "FocusItem", "Right": "../Next", "TraceFirstFocus": true}]
// Variants (focus_items.h, the scroll classes) replace single virtual operations.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "focus/focus_manager.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine

namespace ZyPlugin::Focus {

class FocusItem : public Engine::Behaviour {
 public:
  bool ForceFirstFocus = false;
  bool FirstFocus = false;
  bool TraceFirstFocus = false;
  Engine::Ref<FocusRoot> Root;
  Engine::Vector2 OffsetPos;
  Engine::Ref<Engine::RectTransform> ForceFocusPos;
  bool IsShowEffect = true;
  bool UseLerpEffect = true;
  bool IgnoreAlpha = false;
  float DisWeight = 1;
  float AngleWeight = 1;
  float RootWeight = 0;
  float Dot = 0.2f;
  bool DisableLeft = false, DisableRight = false, DisableUp = false, DisableDown = false;
  Engine::Ref<FocusItem> Left, Right, Up, Down;
  Engine::Event<> OnGetFocus, OnLoseFocus;

  static Engine::Vector3 DirVector(FocusDirType dir);

  virtual void OnPointerUp();
  virtual void OnPointerDown();
  // OK released inside the listener's debounce: the press ends without a click.
  virtual void OnPointerCancel() {}
  virtual bool IsActive() const;
  virtual void SetIsActive(bool on) { isActive_ = on; }
  // `list` null: no navigation list at all.
  virtual FocusItem* Get(FocusDirType dir, const FocusItemList* list);
  virtual FocusItem* Search(Engine::Vector3 dir, const FocusItemList& list);
  virtual void OnFocused();
  virtual void OnLostFocuse();
  virtual Engine::Vector3 GetFocusPos(bool ignorePos) const;
  virtual FocusRoot* FindRoot();
  virtual void DoPointerClick();

  // Root's name, then the grandparent's, the parent's and the item's own (missing ones empty).
  std::string EncodeString() const;
  void HoldFirst();
  void ReleaseFirst();
  static float WeightByDot(float dot) { return dot > 0.9f ? 1000 : dot * 1000; }
  // A synthetic click: "OnPointerClick" to every component of `go`, none required.
  static void SendPointerClick(Engine::GameObject* go);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine RegisterLater();
  void StartRegistration();

  bool isActive_ = true;
  bool registering_ = false;
};

}  // namespace ZyPlugin::Focus
