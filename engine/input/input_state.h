#pragma once
// Internal to engine/input: the state behind Input and its frame step.
#include <array>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "engine/input/input.h"

namespace Engine::Detail {

// Control + wheel as two fingers.
struct WheelPinch {
  bool active = false;
  float distance = 0;
  float pending = 0;  // wheel movement not yet applied (the fingers begin first)
  Vector2 centre;
};

struct AxisState {
  float smoothed = 0;
  float pad = 0;
};

class InputState {
 public:
  static InputState& Get();

  // The input step of a frame: clears this frame's edges, then applies queued events.
  void BeginFrame(float unscaledDelta);
  void Reset();

  std::set<int> held, down, up;
  Vector3 mouse;
  bool mousePresent = false;
  std::array<bool, 3> mouseHeld{}, mouseDown{}, mouseUp{};
  Vector2 scroll;
  std::vector<Touch> touches;
  std::string text;
  AxisState horizontal, vertical;
  std::deque<InputEvent> queue;

 private:
  struct Changed {
    std::set<int> keys, fingers;
    std::array<bool, 3> mouse{};
  };
  // False when the event must wait for the next frame.
  bool Apply(const InputEvent& e, Changed& changed);
  bool ApplyKey(const InputEvent& e, Changed& changed);
  bool ApplyTouch(const InputEvent& e, Changed& changed);
  void ApplyWheel(Vector2 delta);
  void EndPinch();
  void StepPinch();
  void StepAxis(AxisState& a, KeyCode negA, KeyCode negB, KeyCode posA, KeyCode posB, float dt);
  Touch* FindTouch(int finger);
  bool ControlHeld() const;

  WheelPinch pinch_;
};

// Pushes the running InputScript's events for this frame (input_script.cpp).
void FeedScriptedInput();
void ResetScriptedInput();

}  // namespace Engine::Detail
