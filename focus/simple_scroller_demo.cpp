/*
 * Feeds a SimpleScroller from Start and draws what comes back. Each Color travels inside a
 * std::any, and UpdateCell unpacks it when a cell is bound.
 */
#include "focus/simple_scroller_demo.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ZyPlugin::Focus {

using namespace Engine;

ENGINE_REGISTER(MyController, "MyController", Behaviour) {
  t.Field("scroller", &MyController::scroller);
  t.Field("count", &MyController::count);
}

ENGINE_REGISTER(MyCell, "MyCell", Behaviour) {
  t.Field("title", &MyCell::title);
  t.Field("background", &MyCell::background);
}

void MyController::Start() {
  if (!scroller) scroller = GetComponent<SimpleScroller>();
  if (!scroller) return;
  std::vector<std::any> colours;
  for (int i = 0; i < count; ++i) {
    // Separate declarators run left to right, while three draws written as constructor arguments
    // could run in any order.
    float r = Random::value(), g = Random::value(), b = Random::value();  // in this order
    colours.emplace_back(Color(r, g, b, 1));
  }
  scroller->SetDatas(std::move(colours));
}

void MyCell::UpdateCell(GridCell& holder, const std::any& data) {
  if (title) title->text = " Item " + std::to_string(holder.itemIndex);
  if (background) {
    // The pointer form of any_cast gives null for another type, so such a datum leaves the
    // background unchanged.
    if (const auto* colour = std::any_cast<Color>(&data)) background->color = *colour;
  }
}

}  // namespace ZyPlugin::Focus
