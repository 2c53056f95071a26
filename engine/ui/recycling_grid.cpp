/*
 * Shows a long run of items with just the cells for the lines in view. Init measures the template;
 * until it has run with a content, ResetItems only stores the count and Refresh does nothing.
 * Refresh derives the visible index range from the content's position, pools the cells outside it,
 * fills the gaps from the pool or the template, and hands those cells to UpdateCellViewsHolder.
 * LateUpdate advances a smooth scroll and refreshes, which also picks up moves made to the content
 * elsewhere.
 */
#include "engine/ui/recycling_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

ENGINE_REGISTER(RecyclingGrid, "RecyclingGrid", Behaviour) {
  t.Field("viewport", &RecyclingGrid::viewport);
  t.Field("content", &RecyclingGrid::content);
  t.Field("cellTemplate", &RecyclingGrid::cellTemplate);
  t.Field("horizontal", &RecyclingGrid::horizontal);
  t.Field("cellsPerLine", &RecyclingGrid::cellsPerLine);
  t.Field("spacing", &RecyclingGrid::spacing);
  t.Field("padding", &RecyclingGrid::padding);
}

RectTransform* RecyclingGrid::viewRect() const {
  return viewport ? viewport.get() : EnsureRectTransform(gameObject());
}

float RecyclingGrid::viewLength() const {
  Rect r = viewRect()->rect();
  return horizontal ? r.width : r.height;
}

float RecyclingGrid::lineLength() const { return horizontal ? cellSize_.x : cellSize_.y; }

int RecyclingGrid::lineCount() const {
  int per = std::max(1, cellsPerLine);
  // Rounds up for a partly filled last line: 10 items at 3 per line make (10 + 2) / 3 = 4.
  return (count_ + per - 1) / per;
}

float RecyclingGrid::contentLength() const {
  int lines = lineCount();
  if (lines == 0) return 0;
  // Spacing lies between lines only: 4 lines of 100 with spacing 10 and padding 5 make 10 + 400 +
  // 30 = 440.
  return 2 * padding + lines * lineLength() + (lines - 1) * spacing;
}

void RecyclingGrid::Init() {
  if (!content) {
    Debug::LogError("RecyclingGrid " + name() + ": no content");
    return;
  }
  if (horizontal) {
    content->SetAnchorMin({0, 0});
    content->SetAnchorMax({0, 1});
  } else {
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
  }
  // With the pivot on the top-left reference point, the anchored position along the scroll axis is
  // zero at the start of the list.
  content->SetPivot({0, 1});
  if (cellTemplate) {
    Vector2 size = cellTemplate->rect().size();
    // A preferred size above zero replaces the template's own, each axis separately.
    if (auto* le = cellTemplate->GetComponent<LayoutElement>()) {
      if (le->preferredWidth > 0) size.x = le->preferredWidth;
      if (le->preferredHeight > 0) size.y = le->preferredHeight;
    }
    cellSize_ = size;
    cellTemplate->gameObject()->SetActive(false);
  }
  inited_ = true;
  ApplyContentSize();
  Refresh(true);
}

void RecyclingGrid::ApplyContentSize() {
  float length = contentLength();
  if (horizontal) content->SetSizeDelta({length, 0});
  else content->SetSizeDelta({0, length});
  // A shorter content may leave the old offset past the new end, so it is clamped again.
  MoveTo(std::clamp(scrollOffset(), 0.0f, maxScrollOffset()));
}

void RecyclingGrid::ResetItems(int count) {
  count_ = std::max(0, count);
  if (!inited_ || !content) return;
  // A running scroll aims at an offset computed for the old count.
  smooth_.running = false;
  for (auto& [index, cell] : visible_) {
    if (cell->root) cell->root->gameObject()->SetActive(false);
    // -1 marks a cell that shows no item.
    cell->itemIndex = -1;
    pool_.push_back(cell);
  }
  visible_.clear();
  ApplyContentSize();
  Refresh(true);
}

float RecyclingGrid::scrollOffset() const {
  if (!content) return 0;
  Vector2 p = content->anchoredPosition();
  // Scrolling right moves the content to negative x, scrolling down moves it to positive y.
  return horizontal ? -p.x : p.y;
}

float RecyclingGrid::maxScrollOffset() const {
  if (!content) return 0;
  return std::max(0.0f, contentLength() - viewLength());
}

void RecyclingGrid::MoveTo(float offset) {
  if (!content) return;
  Vector2 p = content->anchoredPosition();
  if (horizontal) p.x = -offset;
  else p.y = offset;
  // Skips the layout pass that setting an equal position would still run.
  if (p != content->anchoredPosition()) content->SetAnchoredPosition(p);
}

void RecyclingGrid::SetScrollOffset(float offset) {
  smooth_.running = false;
  MoveTo(std::clamp(offset, 0.0f, maxScrollOffset()));
  Refresh(false);
}

float RecyclingGrid::OffsetFor(int index, float normalizedOffset, float itemPivot) const {
  int line = std::clamp(index, 0, std::max(0, count_ - 1)) / std::max(1, cellsPerLine);
  float start = padding + line * (lineLength() + spacing);
  float offset = start + itemPivot * lineLength() - normalizedOffset * viewLength();
  return std::clamp(offset, 0.0f, maxScrollOffset());
}

bool RecyclingGrid::SmoothScrollTo(int index, float duration, float normalizedOffset, float itemPivot,
                                   std::function<void(float)> onProgress, bool overrideRunning) {
  if (!inited_ || !content || index < 0 || index >= count_) return false;
  if (smooth_.running && !overrideRunning) return false;
  // The target is fixed here, and the content first moves in the next LateUpdate.
  smooth_ = {true, scrollOffset(), OffsetFor(index, normalizedOffset, itemPivot), duration, 0, std::move(onProgress)};
  return true;
}

GridCell* RecyclingGrid::CellFor(int index) const {
  auto it = visible_.find(index);
  return it == visible_.end() ? nullptr : it->second;
}

void RecyclingGrid::LateUpdate() {
  if (!inited_ || !content) return;
  if (smooth_.running) {
    smooth_.elapsed += Time::unscaledDeltaTime();
    // A duration of zero or less finishes at once instead of dividing by it.
    float t = smooth_.duration > 0 ? std::min(1.0f, smooth_.elapsed / smooth_.duration) : 1.0f;
    // Eases in and out: a quarter of the time covers 0.0625 * 2.5 = 0.156 of the way.
    float eased = t * t * (3 - 2 * t);
    MoveTo(Mathf::Lerp(smooth_.from, smooth_.to, eased));
    // Cleared before the callback, so a scroll started there on arrival is neither refused as
    // overlapping nor stopped afterwards.
    if (t >= 1) smooth_.running = false;
    // The callback may start another scroll: take it out first.
    auto progress = smooth_.onProgress;
    if (progress) progress(t);
  }
  Refresh(false);
}

void RecyclingGrid::PlaceCell(GridCell& cell) const {
  int per = std::max(1, cellsPerLine);
  int line = cell.itemIndex / per;
  int across = cell.itemIndex % per;
  float along = padding + line * (lineLength() + spacing);
  float side = across * ((horizontal ? cellSize_.y : cellSize_.x) + spacing);
  // The slot's top-left corner; y points up, so going down is negative.
  Vector2 corner = horizontal ? Vector2(along, -side) : Vector2(side, -along);
  RectTransform* rt = cell.root.get();
  rt->SetAnchorMin({0, 1});
  rt->SetAnchorMax({0, 1});
  // The slot is cellSize_ in the content's space, whatever the cell's scale.
  Vector3 scale = rt->localScale();
  // A cell scaled by 0.5 in a slot of 100 gets size 200 and so still fills it.
  rt->SetSizeDelta({scale.x != 0 ? cellSize_.x / scale.x : cellSize_.x, scale.y != 0 ? cellSize_.y / scale.y : cellSize_.y});
  Vector2 pivot = rt->pivot();
  // Steps from the corner to the pivot: a central pivot in a 100 by 80 slot adds (50, -40).
  rt->SetAnchoredPosition(corner + Vector2(cellSize_.x * pivot.x, -cellSize_.y * (1 - pivot.y)));
}

GridCell* RecyclingGrid::TakeCell() {
  while (!pool_.empty()) {
    GridCell* cell = pool_.back();
    pool_.pop_back();
    // A pooled cell whose root is gone is dropped here and the next one tried.
    if (cell->root) return cell;
  }
  if (!cellTemplate) return nullptr;
  RectTransform* copy = Object::Instantiate(cellTemplate.get(), content.get());
  if (!copy) return nullptr;
  // Held by pointer, so the addresses in visible_ and pool_ survive the vector's growth.
  cells_.push_back(std::make_unique<GridCell>());
  cells_.back()->root = copy;
  return cells_.back().get();
}

void RecyclingGrid::Refresh(bool rebind) {
  if (!inited_ || !content) return;
  int first = 0, end = 0;
  float step = lineLength() + spacing;
  // Without items or with no step the range stays empty, and the loop below releases every cell.
  if (count_ > 0 && step > 0) {
    float off = scrollOffset();
    int lines = lineCount();
    // At offset 230, step 110, padding 5 and a view of 400, the lines run from floor(2.05) = 2 to
    // floor(5.68) = 5; at 3 per line that is items 6 up to 18, or the count if smaller.
    int firstLine = std::clamp(static_cast<int>(std::floor((off - padding) / step)), 0, lines - 1);
    int lastLine = std::clamp(static_cast<int>(std::floor((off + viewLength() - padding) / step)), 0, lines - 1);
    int per = std::max(1, cellsPerLine);
    first = firstLine * per;
    end = std::min(count_, (lastLine + 1) * per);
  }
  std::vector<GridCell*> bound;
  // Releasing comes before taking, so cells that scrolled out serve the items scrolling in.
  for (auto it = visible_.begin(); it != visible_.end();) {
    GridCell* cell = it->second;
    bool keep = cell->root && it->first >= first && it->first < end;
    if (keep) {
      if (rebind) bound.push_back(cell);
      ++it;
      continue;
    }
    if (cell->root) cell->root->gameObject()->SetActive(false);
    cell->itemIndex = -1;
    pool_.push_back(cell);
    it = visible_.erase(it);
  }
  for (int i = first; i < end; ++i) {
    if (visible_.count(i)) continue;
    GridCell* cell = TakeCell();
    if (!cell) break;
    cell->itemIndex = i;
    PlaceCell(*cell);
    cell->root->gameObject()->SetActive(true);
    visible_[i] = cell;
    bound.push_back(cell);
  }
  // Binding waits until visible_ is complete. The check is repeated because one cell's update may
  // have released or destroyed another.
  for (GridCell* cell : bound) {
    if (cell->root && cell->itemIndex >= 0) UpdateCellViewsHolder(*cell);
  }
}

}  // namespace Engine
