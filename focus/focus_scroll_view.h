#pragma once
// Scroll views that follow the remote's focus. A FocusScrollViewItem sits on an element inside a
// ScrollRect's content; when its button takes the focus it works out the smallest shift of the
// content that shows the whole element (its start edges first when it does not fit) and glides
// the content there until the button loses the focus. A FocusScrollViewFix marks a container
// between the content and the elements, whose top-left corner is the elements' origin.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "focus/focus_item.h"

namespace Engine {
class RectTransform;
class ScrollRect;
}  // namespace Engine

namespace ZyPlugin::Focus {

// Edges of a rect in its parent's space, from its local position, size delta and pivot.
struct RectEdges {
  float left, right, top, bottom;
  static RectEdges Of(const Engine::RectTransform& rt);
};

class FocusScrollViewFix : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::RectTransform> mRect;  // its own when unset

  float LeftX() const;
  float RightX() const;
  float TopY() const;
  float BottomY() const;

 protected:
  void Awake() override;
};

class FocusScrollViewItem : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::RectTransform> mRect;      // the element; its own when unset
  Engine::Ref<Engine::ScrollRect> mView;          // the nearest above when unset
  Engine::Ref<Engine::RectTransform> mViewRect;   // the view's own rect: the visible area
  Engine::Ref<FocusScrollViewFix> mViewFix;       // the nearest above when unset; may be none
  float offsetX = 0;
  float offsetY = 0;
  Engine::Vector3 targetPos;

  bool IsCanMove() const { return isCanMove_; }
  void SetIsCanMove(bool on) { isCanMove_ = on; }

  // The element's edges in the content's space.
  float LeftX() const;
  float RightX() const;
  float TopY() const;
  float BottomY() const;

  // Sets targetPos to the content position that shows the element and starts the glide.
  void UpdatePos();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  float FixLeft() const;
  float FixTop() const;
  bool isCanMove_ = false;
};

// A focus item inside a scroll view: on focus its element scrolls into view, and its search keeps
// to a narrower cone and prefers buttons of the same content that lie in line.
class FocusScrollViewButton : public FocusItem {
 public:
  static constexpr float kCone = 0.45f;

  Engine::Ref<FocusScrollViewItem> mItem;  // its own, else the nearest above, when unset

  void OnFocused() override;
  void OnLostFocuse() override;
  FocusItem* Search(Engine::Vector3 dir, const FocusItemList& list) override;

 protected:
  void Start() override;
};

}  // namespace ZyPlugin::Focus
