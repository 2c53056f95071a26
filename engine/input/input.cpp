/*
 * Turns a queue of input events into the state that Input's static functions report for the
 * current frame. A hook in the Input phase calls BeginFrame, which clears the one-frame data,
 * moves the simulated pinch, applies queued events and then steps the two smoothed axes. A key,
 * button or finger may change state only once per frame; the first event that would change it
 * again stays queued with everything behind it. Control plus the wheel is presented as two touches
 * moving apart or together.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/player_loop.h"
#include "engine/core/reset.h"
#include "engine/core/time.h"
#include "engine/input/input_state.h"

namespace Engine {
namespace Detail {
namespace {

// At 3 units per second an axis takes a third of a second to go from 0 to 1 or back.
constexpr float kAxisSpeed = 3;         // keys: sensitivity and gravity, units per second
// Pad values below this magnitude count as 0. Values above it are not rescaled, so output jumps
// from 0 to about 0.19.
constexpr float kStickDeadZone = 0.19f;
constexpr int kPinchFingerA = 1000;     // ids of the two wheel fingers
constexpr int kPinchFingerB = 1001;
constexpr float kPinchStartDistance = 200;
constexpr float kPinchPixelsPerNotch = 80;
// Keeps the two fingers from meeting or changing sides, however far the wheel is turned.
constexpr float kPinchMinDistance = 20;

// Scripted input is fed first, so whatever it queues is applied in the same frame. Unscaled time
// keeps the axes moving while the game's time scale is 0.
const Subscription g_inputHook = PlayerLoop::AddHook(Phase::Input, [] {
  FeedScriptedInput();
  InputState::Get().BeginFrame(Time::unscaledDeltaTime());
});

// The variable exists so that its initializer registers the handler during static initialization.
const bool g_resetRegistered = [] {
  AddResetHandler([] {
    InputState::Get().Reset();
    ResetScriptedInput();
  });
  return true;
}();

// Returns the target itself once it is within one step, so the value neither overshoots nor
// oscillates around it.
float MoveTowards(float v, float target, float step) {
  if (std::fabs(target - v) <= step) return target;
  return v + (target > v ? step : -step);
}

}  // namespace

InputState& InputState::Get() {
  static InputState state;
  return state;
}

// Assigning a fresh state also drops events still queued and any pinch in progress.
void InputState::Reset() {
  *this = InputState();
}

void InputState::BeginFrame(float dt) {
  down.clear();
  up.clear();
  mouseDown = {};
  mouseUp = {};
  scroll = {};
  text.clear();
  // A finished touch stays listed for the frame in which it ended and is removed here at the start
  // of the next.
  std::erase_if(touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  // Must run before the queue is read: fingers created by a wheel event below then show Began for
  // a full frame before they move.
  StepPinch();
  Changed changed;
  while (!queue.empty()) {
    // If a key's down and up arrive together, the down is applied now and the up waits for the
    // next frame, so GetKeyDown and GetKeyUp are each seen. Stopping at the first refused event,
    // rather than skipping it, keeps the order of events.
    if (!Apply(queue.front(), changed)) break;
    queue.pop_front();
  }
  // Stepped after the events, so a key pressed this frame already counts.
  StepAxis(horizontal, KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D, dt);
  StepAxis(vertical, KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W, dt);
}

// False means "not in this frame" and leaves the event queued. Events that are ignored return
// true, or they would block the queue.
bool InputState::Apply(const InputEvent& e, Changed& changed) {
  using K = InputEvent::Kind;
  switch (e.kind) {
    case K::KeyDown:
    case K::KeyUp:
      return ApplyKey(e, changed);
    case K::Text:
      text += e.text;
      return true;
    case K::MouseMove:
      mouse = {e.position.x, e.position.y, 0};
      mousePresent = true;
      return true;
    case K::MouseDown:
    case K::MouseUp: {
      if (e.button < 0 || e.button > 2) return true;
      // Tested before anything is written, so a refused event has no partial effect and can be
      // applied in full next frame.
      if (changed.mouse[e.button]) return false;
      bool press = e.kind == K::MouseDown;
      mouse = {e.position.x, e.position.y, 0};
      mousePresent = true;
      // The button is already in this state: the position is updated, but no press or release is
      // reported.
      if (mouseHeld[e.button] == press) return true;
      changed.mouse[e.button] = true;
      mouseHeld[e.button] = press;
      (press ? mouseDown : mouseUp)[e.button] = true;
      return true;
    }
    case K::Wheel:
      mousePresent = true;
      if (ControlHeld()) ApplyWheel(e.position);  // the pinch, and no scroll
      else scroll += e.position;
      return true;
    case K::PadAxis: {
      // For example, 0.1 becomes 0, 0.5 stays 0.5 and 1.4 becomes 1.
      float v = std::fabs(e.value) < kStickDeadZone ? 0 : std::clamp(e.value, -1.0f, 1.0f);
      if (e.axis == "Horizontal") horizontal.pad = v;
      else if (e.axis == "Vertical") vertical.pad = v;
      return true;
    }
    default:
      return ApplyTouch(e, changed);
  }
}

bool InputState::ApplyKey(const InputEvent& e, Changed& changed) {
  int k = static_cast<int>(e.key);
  bool press = e.kind == InputEvent::Kind::KeyDown;
  // A repeated down for a held key, or an up for a released one, is consumed without effect, so
  // auto-repeat does not raise GetKeyDown again.
  if (held.contains(k) == press) return true;
  if (changed.keys.contains(k)) return false;
  changed.keys.insert(k);
  if (press) {
    held.insert(k);
    down.insert(k);
    // Backspace and Enter are added as control characters, so readers of inputString see them in
    // order with the typed text.
    if (e.key == KeyCode::Backspace) text += '\b';
    if (e.key == KeyCode::Return || e.key == KeyCode::KeypadEnter) text += '\n';
  } else {
    held.erase(k);
    up.insert(k);
    // The key has already left held, so the pinch ends only when neither Control key is down.
    if ((e.key == KeyCode::LeftControl || e.key == KeyCode::RightControl) && !ControlHeld()) EndPinch();
  }
  return true;
}

bool InputState::ApplyTouch(const InputEvent& e, Changed& changed) {
  using K = InputEvent::Kind;
  Touch* t = FindTouch(e.finger);
  // A down event for a finger that is already touching is treated as a move, so no second touch
  // with the same id is added.
  if (e.kind == K::TouchMove || (e.kind == K::TouchDown && t && t->phase != TouchPhase::Ended)) {
    if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return true;
    // Several moves in one frame add up: from x = 10 to 14 and then 20, the delta is 10.
    t->deltaPosition += e.position - t->position;
    t->position = e.position;
    // A touch that began this frame keeps Began even if it also moved, so readers do not miss its
    // start.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
    return true;
  }
  // A quick tap therefore lasts at least two frames: Began in one, Ended in the next.
  if (changed.fingers.contains(e.finger)) return false;
  if (e.kind == K::TouchDown) {
    changed.fingers.insert(e.finger);
    touches.push_back({e.finger, e.position, {}, TouchPhase::Began, 1, false});
    return true;
  }
  if (!t) return true;
  changed.fingers.insert(e.finger);
  t->deltaPosition += e.position - t->position;
  t->position = e.position;
  t->phase = e.kind == K::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
  return true;
}

// The first notch puts two fingers 200 pixels apart around the mouse: at (400, 300) they start at
// (300, 300) and (500, 300). One notch up adds 80 pixels, so the next frame has them at (260, 300)
// and (540, 300). The centre stays fixed for the whole pinch, even if the mouse moves.
void InputState::ApplyWheel(Vector2 delta) {
  if (!pinch_.active) {
    pinch_ = {true, kPinchStartDistance, 0, Vector2(mouse)};
    Vector2 half(kPinchStartDistance / 2, 0);
    touches.push_back({kPinchFingerA, pinch_.centre - half, {}, TouchPhase::Began, 1, true});
    touches.push_back({kPinchFingerB, pinch_.centre + half, {}, TouchPhase::Began, 1, true});
  }
  pinch_.pending += delta.y * kPinchPixelsPerNotch;
}

// Moves the wheel fingers by what the wheel turned, one frame after they began.
void InputState::StepPinch() {
  // With nothing pending the fingers keep the Stationary phase that BeginFrame gave them.
  if (!pinch_.active || pinch_.pending == 0) return;
  pinch_.distance = std::max(kPinchMinDistance, pinch_.distance + pinch_.pending);
  pinch_.pending = 0;
  Vector2 half(pinch_.distance / 2, 0);
  for (Touch& t : touches) {
    if (!t.simulated) continue;
    Vector2 p = t.fingerId == kPinchFingerA ? pinch_.centre - half : pinch_.centre + half;
    t.deltaPosition = p - t.position;
    t.position = p;
    t.phase = TouchPhase::Moved;
  }
}

// Clearing pinch_ lets the next Control and wheel turn start a new pair; the old fingers show
// Ended until the next BeginFrame removes them.
void InputState::EndPinch() {
  if (!pinch_.active) return;
  pinch_ = {};
  for (Touch& t : touches)
    if (t.simulated) t.phase = TouchPhase::Ended;
}

void InputState::StepAxis(AxisState& a, KeyCode negA, KeyCode negB, KeyCode posA, KeyCode posB, float dt) {
  auto isHeld = [this](KeyCode k) { return held.contains(static_cast<int>(k)); };
  // Keys for opposite directions cancel out to 0, and two keys for the same direction count once.
  float target = (isHeld(posA) || isHeld(posB) ? 1.0f : 0.0f) - (isHeld(negA) || isHeld(negB) ? 1.0f : 0.0f);
  // Reversing direction drops the old value at once instead of letting it decay: at 0.8 with the
  // negative key held and dt = 0.1, the axis goes to 0 and then to -0.3.
  if (target != 0 && a.smoothed != 0 && (target > 0) != (a.smoothed > 0)) a.smoothed = 0;
  a.smoothed = MoveTowards(a.smoothed, target, kAxisSpeed * dt);
}

// Simulated fingers are passed over, so a real finger with the same id cannot take control of the
// pinch.
Touch* InputState::FindTouch(int finger) {
  for (Touch& t : touches)
    if (t.fingerId == finger && !t.simulated) return &t;
  return nullptr;
}

bool InputState::ControlHeld() const {
  return held.contains(static_cast<int>(KeyCode::LeftControl)) || held.contains(static_cast<int>(KeyCode::RightControl));
}

}  // namespace Detail

using Detail::InputState;

bool Input::GetKey(KeyCode key) { return InputState::Get().held.contains(static_cast<int>(key)); }
bool Input::GetKeyDown(KeyCode key) { return InputState::Get().down.contains(static_cast<int>(key)); }
bool Input::GetKeyUp(KeyCode key) { return InputState::Get().up.contains(static_cast<int>(key)); }
bool Input::anyKey() { return !InputState::Get().held.empty(); }

float Input::GetAxis(std::string_view name) {
  const InputState& s = InputState::Get();
  const Detail::AxisState* a = name == "Horizontal" ? &s.horizontal : name == "Vertical" ? &s.vertical : nullptr;
  if (!a) return 0;
  // The source with the larger magnitude wins; on a tie the keys do.
  return std::fabs(a->pad) > std::fabs(a->smoothed) ? a->pad : a->smoothed;
}

// Reads the keys without smoothing, so they give exactly -1, 0 or 1. The pad value has already had
// its dead zone and clamp applied when the event was read.
float Input::GetAxisRaw(std::string_view name) {
  const InputState& s = InputState::Get();
  auto key = [&s](KeyCode k) { return s.held.contains(static_cast<int>(k)) ? 1.0f : 0.0f; };
  float keys;
  float pad;
  if (name == "Horizontal") {
    keys = std::max(key(KeyCode::RightArrow), key(KeyCode::D)) - std::max(key(KeyCode::LeftArrow), key(KeyCode::A));
    pad = s.horizontal.pad;
  } else if (name == "Vertical") {
    keys = std::max(key(KeyCode::UpArrow), key(KeyCode::W)) - std::max(key(KeyCode::DownArrow), key(KeyCode::S));
    pad = s.vertical.pad;
  } else {
    return 0;
  }
  return std::fabs(pad) > std::fabs(keys) ? pad : keys;
}

Vector3 Input::mousePosition() { return InputState::Get().mouse; }
bool Input::mousePresent() { return InputState::Get().mousePresent; }

// The range test comes first, so a button number outside 0 to 2 reads as not pressed instead of
// indexing past the array.
bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && InputState::Get().mouseHeld[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && InputState::Get().mouseDown[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && InputState::Get().mouseUp[b]; }
Vector2 Input::mouseScrollDelta() { return InputState::Get().scroll; }

int Input::touchCount() { return static_cast<int>(InputState::Get().touches.size()); }

// Returns a copy, so the caller's touch does not change with later frames. A bad index logs an
// error and gives a default touch.
Touch Input::GetTouch(int index) {
  const auto& t = InputState::Get().touches;
  if (index < 0 || index >= static_cast<int>(t.size())) {
    Debug::LogError("Input.GetTouch: index " + std::to_string(index) + " out of range (" + std::to_string(t.size()) +
                    " touches)");
    return {};
  }
  return t[index];
}

// A reference to the live list: the next BeginFrame changes its contents, so copy it to keep a
// frame's touches.
const std::vector<Touch>& Input::touches() { return InputState::Get().touches; }
const std::string& Input::inputString() { return InputState::Get().text; }

// Only stores the event; the state that the getters read changes when a later BeginFrame applies
// it.
void Input::Queue(InputEvent e) { InputState::Get().queue.push_back(std::move(e)); }

}  // namespace Engine
