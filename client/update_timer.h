#pragma once
// UpdateTimer: a periodic timer of Utility, the actions of one period and when they last ran.
#include <vector>

#include "engine/core/event.h"

namespace GameClient {

class UpdateTimer {
 public:
  using Action = Engine::Listener<>;

  explicit UpdateTimer(Action act) { func.push_back(std::move(act)); }

  float lastUpdateTime = 0;  // unscaled seconds of its last firing
  std::vector<Action> func;
};

}  // namespace GameClient
