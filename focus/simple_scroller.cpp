/*
 * Shows a list of std::any values in a recycling grid. Awake settles the template and the
 * containers before Init runs. SetDatas and ClearActive change Data first and then give ResetItems
 * the new count, because UpdateCellViewsHolder looks each value up in Data by the cell's
 * itemIndex.
 */
#include "focus/simple_scroller.h"

#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace ZyPlugin::Focus {

using namespace Engine;

ENGINE_REGISTER(SimpleCellView, "SimpleCellView", Behaviour) {}

ENGINE_REGISTER(SimpleScroller, "SimpleScroller", RecyclingGrid) {
  t.Field("__AUTO_ITEM_SIZE", &SimpleScroller::autoItemSize);
}

namespace {

RectTransform* StretchedChild(const char* name, Transform* parent) {
  GameObject* go = GameObject::Create(name);
  RectTransform* rt = EnsureRectTransform(go);
  rt->SetParent(parent, false);
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  rt->SetPivot({0.5f, 0.5f});
  // With the anchors on the parent's corners, zero offsets make the child fill the parent and
  // follow its size.
  rt->SetOffsetMin({0, 0});
  rt->SetOffsetMax({0, 0});
  return rt;
}

}  // namespace

void SimpleScroller::Awake() {
  if (cellTemplate) {
    cellTemplate->gameObject()->SetActive(false);
    auto* element = cellTemplate->gameObject()->GetOrAddComponent<LayoutElement>();
    if (autoItemSize) {
      Vector2 size = cellTemplate->sizeDelta();
      Vector3 scale = cellTemplate->localScale();
      // A 150 by 50 template at scale 2 gives a preferred size of 300 by 100.
      element->preferredWidth = size.x * scale.x;
      element->preferredHeight = size.y * scale.y;
    }
  }
  // The viewport comes first because a new content is made as its child.
  if (!viewport) viewport = StretchedChild("ViewPort", transform());
  if (!content) content = StretchedChild("Content", viewport.get());
  Init();
}

void SimpleScroller::SetDatas(std::vector<std::any> list) {
  Data = std::move(list);
  ResetItems(static_cast<int>(Data.size()));
}

void SimpleScroller::ClearActive() {
  Data.clear();
  ResetItems(0);
}

void SimpleScroller::UpdateCellViewsHolder(GridCell& cell) {
  // A cell without a root, or with an index outside Data, keeps what it shows.
  if (!cell.root || cell.itemIndex < 0 || cell.itemIndex >= static_cast<int>(Data.size())) return;
  for (Component* c : cell.root->GetComponents<Component>()) {
    if (auto* view = dynamic_cast<ISimpleCellView*>(c)) {
      view->UpdateCell(cell, Data[cell.itemIndex]);
      return;
    }
  }
}

}  // namespace ZyPlugin::Focus
