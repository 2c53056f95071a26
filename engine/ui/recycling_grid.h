#pragma once
// RecyclingGrid: a scrolling list or grid of many items that keeps only the cells in view.
// Cells are copies of `cellTemplate`, laid out in lines of `cellsPerLine` along the scroll axis
// (top to bottom, or left to right when `horizontal`), and reused: a cell that leaves the view
// is bound to the next index that enters it, and UpdateCellViewsHolder hears every binding.
//
//   class Langs : public Engine::RecyclingGrid {
//     void UpdateCellViewsHolder(Engine::GridCell& cell) override { ...show item cell.itemIndex... }
//   };
//   grid->ResetItems(16);
//   grid->SmoothScrollTo(12, 0.15f, 0.5f, 0);   // item 12's start edge glides to the view's middle
//
// The grid sets the content's anchors, pivot and size; its position along the axis is the
// scroll offset, so a ScrollRect on the same content drags and wheels it as usual. The cell size
// is the template's LayoutElement preferred size where set, else the template's own size.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace Engine {

class RectTransform;

// One cell of the grid and the item it shows (-1 while in the pool).
struct GridCell {
  int itemIndex = -1;
  Ref<RectTransform> root;
};

class RecyclingGrid : public Behaviour {
 public:
  Ref<RectTransform> viewport;      // the visible area; the grid's own rect when unset
  Ref<RectTransform> content;       // the cells' parent, a child of the viewport
  Ref<RectTransform> cellTemplate;  // copied for each cell; kept hidden
  bool horizontal = false;
  int cellsPerLine = 1;
  float spacing = 0;
  float padding = 0;  // before the first line and after the last

  // Sets up the content and the template; Awake runs it. Again after changing the fields above.
  void Init();
  // Forgets every binding and shows `count` items from the current offset (clamped).
  void ResetItems(int count);
  int itemCount() const { return count_; }

  // Distance of the view's start edge from the content's start, along the scroll axis.
  float scrollOffset() const;
  float maxScrollOffset() const;
  // Moves at once; stops a running smooth scroll.
  void SetScrollOffset(float offset);
  // The offset that puts item `index`'s point at `itemPivot` (0 its start edge, 1 its end) at
  // `normalizedOffset` of the view (0 its start, 1 its end), clamped to the content.
  float OffsetFor(int index, float normalizedOffset, float itemPivot) const;
  // Glides to OffsetFor(...) over `duration` seconds of real time. While another smooth scroll
  // runs this is refused (false) unless `overrideRunning`. `onProgress` hears 0..1 each frame.
  bool SmoothScrollTo(int index, float duration, float normalizedOffset, float itemPivot,
                      std::function<void(float)> onProgress = {}, bool overrideRunning = false);
  bool isSmoothScrolling() const { return smooth_.running; }

  // The cells bound now, by item index.
  const std::map<int, GridCell*>& visibleCells() const { return visible_; }
  GridCell* CellFor(int index) const;
  Vector2 cellSize() const { return cellSize_; }

 protected:
  void Awake() override { Init(); }
  void LateUpdate() override;
  // A cell was bound to a (new) item.
  virtual void UpdateCellViewsHolder(GridCell& /*cell*/) {}

 private:
  RectTransform* viewRect() const;
  float viewLength() const;
  float lineLength() const;
  int lineCount() const;
  float contentLength() const;
  void MoveTo(float offset);
  void ApplyContentSize();
  void PlaceCell(GridCell& cell) const;
  // Binds the cells the view needs and pools the rest; `rebind` binds every cell again.
  void Refresh(bool rebind);
  GridCell* TakeCell();

  struct Smooth {
    bool running = false;
    float from = 0, to = 0, duration = 0, elapsed = 0;
    std::function<void(float)> onProgress;
  };

  int count_ = 0;
  Vector2 cellSize_{100, 100};
  std::vector<std::unique_ptr<GridCell>> cells_;
  std::vector<GridCell*> pool_;
  std::map<int, GridCell*> visible_;
  Smooth smooth_;
  bool inited_ = false;
};

}  // namespace Engine
