#pragma once
// FocusInputListener: the keys, pad buttons and axes of remotes, keyboards and game pads as ten
// navigation events, polled once a frame. It knows nothing of focus; the manager listens.
//   auto* in = FocusInputListener::Ins();
//   in->OnRight.Add([] { ... });          // right arrow released, or "Horizontal" reaching 0.1
//   in->OnPointerUp.Add([] { ... });      // OK released (at most one per 0.1 s of real time)
#include "engine/core/event.h"
#include "foundation/util/singleton.h"

namespace ZyPlugin::Focus {

class FocusInputListener : public Singleton<FocusInputListener> {
 public:
  static constexpr float PointerDownDelay = 0.1f;

  Engine::Event<> OnLeft, OnRight, OnUp, OnDown;
  Engine::Event<> OnPointerDown, OnPointerUp;
  // An OK release inside the debounce: the press is over, but it is no click.
  Engine::Event<> OnPointerUpIgnored;
  Engine::Event<> OnBackDown, OnBackUp, OnMenu, OnHome;

  float delayTime = 0;
  bool IsRight = false, IsLeft = false, IsUp = false, IsDown = false;

  static bool IsRightArrow();
  static bool IsLeftArrow();
  static bool IsUpArrow();
  static bool IsDownArrow();
  static bool IsPointerDown();
  static bool IsPointerUp();
  static bool IsBackDown();
  static bool IsBackUp();
  static bool IsMenuUp();
  static bool IsHomeUp();

 protected:
  void Update() override;
};

}  // namespace ZyPlugin::Focus
