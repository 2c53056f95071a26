#pragma once
// MainBGManager: the menu background, dimmed while a screen covers the menu.
#include <vector>

#include "engine/core/ref.h"
#include "foundation/util/singleton.h"

namespace Engine {
class GameObject;
class Image;
}  // namespace Engine

class MainBGManager : public Singleton<MainBGManager> {
 public:
  Engine::Ref<Engine::Image> flower;
  Engine::Ref<Engine::Image> word;
  std::vector<Engine::Ref<Engine::GameObject>> hide;  // hidden while dimmed

  // flower and word at alpha 0.58, the hide objects hidden.
  void onMainBoardCover();
  // Opaque again, the hide objects shown.
  void onMainBoardResume();
};
