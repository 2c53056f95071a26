/*
 * Turns polled key and axis state into events. Update first advances the debounce clock, then
 * passes the four directions through Edge with one latch apiece, and last raises the press,
 * release, menu and home events straight from that frame's key changes. The clock and the latches
 * are the state carried from frame to frame.
 */
#include "focus/focus_input_listener.h"

#include <algorithm>
#include <initializer_list>

#include "engine/core/registry.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

ENGINE_REGISTER(ZyPlugin::Focus::FocusInputListener, "FocusInputListener", Engine::Behaviour) {}

namespace ZyPlugin::Focus {

namespace {

using Engine::Input;
using Engine::KeyCode;

constexpr std::initializer_list<int> kOkKeys = {13, 10, 330, 332, 341};
constexpr std::initializer_list<int> kBackKeys = {27, 19, 331, 340};

bool AnyDown(std::initializer_list<int> keys) {
  return std::any_of(keys.begin(), keys.end(), [](int k) { return Input::GetKeyDown(static_cast<KeyCode>(k)); });
}
bool AnyUp(std::initializer_list<int> keys) {
  return std::any_of(keys.begin(), keys.end(), [](int k) { return Input::GetKeyUp(static_cast<KeyCode>(k)); });
}
double Axis(const char* name) { return static_cast<double>(Input::GetAxis(name)); }

// One direction: raised once when its condition starts to hold.
void Edge(bool condition, bool& latch, const Engine::Event<>& e) {
  // A held arrow moves its axis past 0.1 and sets the latch; the key-up frame then finds it still
  // set, so the whole press counts once. A single frame with the condition false re-arms it.
  if (!condition) {
    latch = false;
  } else if (!latch) {
    latch = true;
    e.Invoke();
  }
}

}  // namespace

bool FocusInputListener::IsRightArrow() { return Input::GetKeyUp(KeyCode::RightArrow) || Axis("Horizontal") >= 0.1; }
bool FocusInputListener::IsLeftArrow() { return Input::GetKeyUp(KeyCode::LeftArrow) || Axis("Horizontal") <= -0.1; }
bool FocusInputListener::IsUpArrow() { return Input::GetKeyUp(KeyCode::UpArrow) || Axis("Vertical") >= 0.1; }
bool FocusInputListener::IsDownArrow() { return Input::GetKeyUp(KeyCode::DownArrow) || Axis("Vertical") <= -0.1; }
bool FocusInputListener::IsPointerDown() { return AnyDown(kOkKeys); }
bool FocusInputListener::IsPointerUp() { return AnyUp(kOkKeys); }
bool FocusInputListener::IsBackDown() { return AnyDown(kBackKeys); }
bool FocusInputListener::IsBackUp() { return AnyUp(kBackKeys); }
bool FocusInputListener::IsMenuUp() { return Input::GetKeyUp(KeyCode::Menu) || Input::GetKeyUp(KeyCode::RightControl); }
bool FocusInputListener::IsHomeUp() { return Input::GetKeyUp(KeyCode::Home); }

void FocusInputListener::Update() {
  // The clock starts at 0, so an OK release in the first 0.1 s is ignored as well. Unscaled time
  // keeps it running while game time is slowed or stopped.
  delayTime = std::min(delayTime + Engine::Time::unscaledDeltaTime(), PointerDownDelay);
  Edge(IsRightArrow(), IsRight, OnRight);
  Edge(IsUpArrow(), IsUp, OnUp);
  Edge(IsLeftArrow(), IsLeft, OnLeft);
  Edge(IsDownArrow(), IsDown, OnDown);
  if (IsPointerDown()) OnPointerDown.Invoke();
  if (IsPointerUp()) {
    // An ignored release leaves the clock alone: after an accepted one at 0 s, one at 0.05 s is
    // ignored and one at 0.12 s counts.
    if (delayTime >= PointerDownDelay) {
      delayTime = 0;
      OnPointerUp.Invoke();
    } else {
      OnPointerUpIgnored.Invoke();
    }
  }
  if (IsBackDown()) OnBackDown.Invoke();
  if (IsBackUp()) OnBackUp.Invoke();
  if (IsMenuUp()) OnMenu.Invoke();
  if (IsHomeUp()) OnHome.Invoke();
}

}  // namespace ZyPlugin::Focus
