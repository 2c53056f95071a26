#pragma once
// FocusFinger: the one focus pointer. The manager hands it each newly focused item; it jumps to
// an item picked automatically (a new screen) and glides to items reached by keys, following the
// real frame time so a stopped game clock does not hold it.
// Its object stays active (it is the singleton) and moves; `traContent` is the pointer's graphic,
// a child that may start hidden and shows with the first item. The art, "Sprites/focus_finger",
// is drawn for a 40 x 40 rect with pivot (0.04, 1): the fingertip then rests just right of and
// below the focused centre, clear of a board cell's number.
#include "engine/core/ref.h"
#include "focus/focus_item.h"
#include "foundation/util/singleton.h"

namespace Engine {
class RectTransform;
}

class FocusFinger : public Singleton<FocusFinger> {
 public:
  Engine::Ref<Engine::RectTransform> traContent;

  void SetData(ZyPlugin::Focus::FocusItem* item);
  void SetPositionDir(float x, float y);
  ZyPlugin::Focus::FocusItem* item() const { return _item.get(); }

 protected:
  void Update() override;

 private:
  Engine::Ref<ZyPlugin::Focus::FocusItem> _item;
};
