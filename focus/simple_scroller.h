#pragma once
// SimpleScroller: the app's adapter over the recycling grid. It holds one datum per cell and
// hands each cell, whenever it is bound to an item, to the first ISimpleCellView on the cell's
// root, with that item's datum.
//   scroller->SetDatas({std::any(Color::red()), std::any(Color::blue())});
// Without a viewport it makes "ViewPort" over itself, without a content "Content" in it.
#include <any>
#include <vector>

#include "engine/ui/recycling_grid.h"

namespace ZyPlugin::Focus {

class ISimpleCellView {
 public:
  virtual ~ISimpleCellView() = default;
  virtual void UpdateCell(Engine::GridCell& holder, const std::any& data) = 0;
};

// A cell view that shows nothing: the template's cells stay as they are.
class SimpleCellView : public Engine::Behaviour, public ISimpleCellView {
 public:
  void UpdateCell(Engine::GridCell&, const std::any&) override {}
};

class SimpleScroller : public Engine::RecyclingGrid {
 public:
  std::vector<std::any> Data;
  // Sizes the cells by the template's size times its scale ("__AUTO_ITEM_SIZE" in templates).
  bool autoItemSize = true;

  void SetDatas(std::vector<std::any> list);
  void ClearActive();

 protected:
  void Awake() override;
  void UpdateCellViewsHolder(Engine::GridCell& cell) override;
};

}  // namespace ZyPlugin::Focus
