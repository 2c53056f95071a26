#pragma once
// NativeBackPress: on Android, the release of the back (Escape) key asks the Android side to
// handle quitting. Placed by the scenes and templates that want it.
#include "engine/core/component.h"

namespace GameClient {

class NativeBackPress : public Engine::Behaviour {
 protected:
  void Update() override;
};

}  // namespace GameClient
