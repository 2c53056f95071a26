#pragma once
// FocusQuarnItem: the focus item of a recycling-grid cell. On focus the grid glides the cell's
// start edge to the middle of its view, asked again a frame later in case a scroll that was
// running took the first request's place.
#include "engine/core/ref.h"
#include "focus/focus_item.h"
#include "focus/simple_scroller.h"

class FocusQuarnItem : public ZyPlugin::Focus::FocusItem, public ZyPlugin::Focus::ISimpleCellView {
 public:
  static constexpr float kScrollSeconds = 0.15f;

  int index = 0;                                          // the item its cell shows
  Engine::Ref<ZyPlugin::Focus::SimpleScroller> scroller;  // the nearest above when unset

  void UpdateCell(Engine::GridCell& holder, const std::any& data) override;
  // Only the scroll: no focus-gained action, the selection stays.
  void OnFocused() override;

 protected:
  void Start() override;

 private:
  bool RequestScroll();
  Engine::Routine RequestAgain();
};
