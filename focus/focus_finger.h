#pragma once
// FocusFinger: the one focus pointer. The manager hands it each newly focused item; it jumps to
// an item picked automatically (a new screen) and glides to items reached by keys.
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
