#pragma once
// The demo of SimpleScroller: MyController fills it with `count` random colours when it
// starts; each MyCell shows " Item <index>" and its item's colour.
#include "engine/core/ref.h"
#include "focus/simple_scroller.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace ZyPlugin::Focus {

class MyController : public Engine::Behaviour {
 public:
  Engine::Ref<SimpleScroller> scroller;  // its own when unset
  int count = 50;

 protected:
  void Start() override;
};

class MyCell : public Engine::Behaviour, public ISimpleCellView {
 public:
  Engine::Ref<Engine::Text> title;
  Engine::Ref<Engine::Image> background;

  void UpdateCell(Engine::GridCell& holder, const std::any& data) override;
};

}  // namespace ZyPlugin::Focus
