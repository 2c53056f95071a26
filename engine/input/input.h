#pragma once
// Input: what the player's keys, mouse, fingers and game pads do, one state per frame.
//   if (Input::GetKeyUp(KeyCode::Escape)) ...        went down / is held / went up this frame
//   float h = Input::GetAxis("Horizontal");          -1..1: arrows and A/D, the left stick, the d-pad
//   Vector3 p = Input::mousePosition();              pixels, origin bottom-left, y up
//   for (int i = 0; i < Input::touchCount(); ++i) { Touch t = Input::GetTouch(i); ... }
// Screen coordinates are the UI's: origin at the bottom-left corner, y up.
//
// Sources (the SDL back end, InputScript) hand InputEvents to Input::Queue; they take effect at
// the input step at the start of the next frame. A key, button or finger changes state at most
// once per frame: an event that would change it again waits for the next frame, so a press and
// release that arrive together still give one frame down and one frame up.
//
// On a desktop, mouse wheel turns with a Control key held become a two-finger pinch around the
// mouse: two touches begin, move apart or together as the wheel turns, and end when Control is
// released. Those touches carry `simulated`, and the UI's pointer handling leaves them out;
// such turns add nothing to mouseScrollDelta.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/key_code.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;  // movement since the previous frame
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
  bool simulated = false;  // made from Control + wheel
};

struct InputEvent {
  enum class Kind {
    KeyDown, KeyUp,
    Text,                 // typed text (UTF-8)
    MouseMove, MouseDown, MouseUp,
    Wheel,                // `position` holds the wheel delta (x, y); y > 0 away from the player
    TouchDown, TouchMove, TouchUp, TouchCancel,
    PadAxis,              // `axis` ("Horizontal", "Vertical") from a stick, `value` -1..1
  };
  Kind kind = Kind::KeyDown;
  KeyCode key = KeyCode::None;
  int button = 0;  // mouse: 0 left, 1 right, 2 middle
  int finger = 0;
  Vector2 position;
  std::string text;
  std::string axis;
  float value = 0;

  static InputEvent Key(KeyCode k, bool down) {
    InputEvent e;
    e.kind = down ? Kind::KeyDown : Kind::KeyUp;
    e.key = k;
    return e;
  }
};

class Input {
 public:
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKey();

  // "Horizontal" (left/right arrows, A/D, stick x) and "Vertical" (down/up arrows, S/W, stick y).
  // Keys move the smoothed value at 3 units per second towards their target and snap to 0 on a
  // reversal; a stick's value counts as it is once outside its dead zone. Unknown names give 0.
  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name);

  static Vector3 mousePosition();
  // A mouse has reported anything since start-up (headless runs without a mouse leave it false).
  static bool mousePresent();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mouseScrollDelta();

  static int touchCount();
  // An index out of range logs an error and gives an empty touch.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();

  // Text typed this frame: characters, "\b" for Backspace, "\n" for Return.
  static const std::string& inputString();

  // Takes effect at the next frame's input step.
  static void Queue(InputEvent e);
};

}  // namespace Engine
