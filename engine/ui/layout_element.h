#pragma once
// LayoutElement: the sizes an element asks of the layout that places it (a list or grid);
// -1 leaves a size to the element's content. It places nothing itself.
#include "engine/core/component.h"

namespace Engine {

class LayoutElement : public Behaviour {
 public:
  bool ignoreLayout = false;
  float minWidth = -1;
  float minHeight = -1;
  float preferredWidth = -1;
  float preferredHeight = -1;
  float flexibleWidth = -1;
  float flexibleHeight = -1;
  int layoutPriority = 1;
};

}  // namespace Engine
