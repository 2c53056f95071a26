#pragma once
// GameTool: a singleton kept across scene loads that runs actions after a delay of scaled game time.
//   GameTool::Ins()->DelayAction(1.5f, [] { ... });
#include <functional>

#include "foundation/util/singleton.h"

namespace GameClient {

class GameTool : public Singleton<GameTool> {
 public:
  void DelayAction(float delay, std::function<void()> onDone);

 protected:
  void Awake() override;

 private:
  Engine::Routine DelayRoutine(float delay, std::function<void()> onDone);
};

}  // namespace GameClient
