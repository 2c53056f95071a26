/*
 * Scrolls the grid so that a cell which takes the focus moves to the middle; UpdateCell stores the
 * index that both scroll requests read.
 */
#include "focus/focus_quarn_item.h"

#include "engine/core/game_object.h"
#include "engine/core/registry.h"

ENGINE_REGISTER(FocusQuarnItem, "FocusQuarnItem", ZyPlugin::Focus::FocusItem) {
  t.Field("index", &FocusQuarnItem::index);
  t.Field("scroller", &FocusQuarnItem::scroller);
}

void FocusQuarnItem::Start() {
  if (!scroller) scroller = GetComponentInParent<ZyPlugin::Focus::SimpleScroller>();
}

void FocusQuarnItem::UpdateCell(Engine::GridCell& holder, const std::any&) { index = holder.itemIndex; }

bool FocusQuarnItem::RequestScroll() {
  if (!scroller) return false;
  // 0.5 stops the start edge half a view down: item 3 starts at 300, so a 300-unit view ends at
  // offset 150.
  return scroller->SmoothScrollTo(index, kScrollSeconds, 0.5f, 0, {}, false);
}

void FocusQuarnItem::OnFocused() {
  RequestScroll();
  if (isActiveAndEnabled()) StartCoroutine(RequestAgain());
}

Engine::Routine FocusQuarnItem::RequestAgain() {
  co_await Engine::NextFrame{};
  RequestScroll();
}
