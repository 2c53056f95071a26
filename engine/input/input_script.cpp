/*
 * Builds timelines of input events keyed by frame and plays one back through Input::Queue. The
 * builder methods all end in Add, which appends to that frame's list, so calls chain and the order
 * of calls is the order of events within a frame. Play copies the timeline into a single shared
 * playback slot, and FeedScriptedInput, meant to run once per frame, queues one frame's events and
 * advances the cursor. The slot empties itself once the last frame has been fed.
 */
#include "engine/input/input_script.h"

#include <algorithm>
#include <memory>

#include "engine/input/input_state.h"

namespace Engine {
namespace {

struct Playback {
  std::map<int, std::vector<InputEvent>> frames;
  int cursor = 0;
};

// One slot for the whole program; a null pointer means no script is running.
std::unique_ptr<Playback>& Running() {
  static std::unique_ptr<Playback> running;
  return running;
}

InputEvent Pointer(InputEvent::Kind kind, Vector2 p, int button = 0, int finger = 0) {
  InputEvent e;
  e.kind = kind;
  e.position = p;
  e.button = button;
  e.finger = finger;
  return e;
}

}  // namespace

namespace Detail {

void FeedScriptedInput() {
  auto& run = Running();
  if (!run) return;
  auto it = run->frames.find(run->cursor);
  if (it != run->frames.end())
    for (const InputEvent& e : it->second) Input::Queue(e);
  ++run->cursor;
  // The empty check must come first, as rbegin on an empty map can't be dereferenced. With a last
  // action at frame 5, the sixth call queues it, moves the cursor to 6 and ends playback, so
  // IsPlaying is already false while that frame's events take effect.
  if (run->frames.empty() || run->cursor > run->frames.rbegin()->first) run.reset();
}

void ResetScriptedInput() { Running().reset(); }

}  // namespace Detail

InputScript& InputScript::Add(int frame, InputEvent e) {
  // Negative frames land on frame 0, since the cursor starts there and would never reach them.
  frames_[std::max(frame, 0)].push_back(std::move(e));
  return *this;
}

InputScript& InputScript::KeyDown(int frame, KeyCode key) { return Add(frame, InputEvent::Key(key, true)); }
InputScript& InputScript::KeyUp(int frame, KeyCode key) { return Add(frame, InputEvent::Key(key, false)); }

InputScript& InputScript::Key(int frame, KeyCode key, int holdFrames) {
  // A hold of 0 or less still releases one frame later, so the release never shares a frame with
  // the press.
  return KeyDown(frame, key).KeyUp(frame + std::max(holdFrames, 1), key);
}

InputScript& InputScript::Type(int frame, std::string text) {
  InputEvent e;
  e.kind = InputEvent::Kind::Text;
  e.text = std::move(text);
  return Add(frame, std::move(e));
}

InputScript& InputScript::MouseMove(int frame, Vector2 p) { return Add(frame, Pointer(InputEvent::Kind::MouseMove, p)); }
InputScript& InputScript::MouseDown(int frame, Vector2 p, int button) {
  return Add(frame, Pointer(InputEvent::Kind::MouseDown, p, button));
}
InputScript& InputScript::MouseUp(int frame, Vector2 p, int button) {
  return Add(frame, Pointer(InputEvent::Kind::MouseUp, p, button));
}

InputScript& InputScript::Click(int frame, Vector2 p, int holdFrames, int button) {
  // The move is added first so the pointer is in place before the button goes down in the same
  // frame.
  return MouseMove(frame, p).MouseDown(frame, p, button).MouseUp(frame + std::max(holdFrames, 1), p, button);
}

InputScript& InputScript::Wheel(int frame, Vector2 delta) { return Add(frame, Pointer(InputEvent::Kind::Wheel, delta)); }

InputScript& InputScript::TouchDown(int frame, int finger, Vector2 p) {
  return Add(frame, Pointer(InputEvent::Kind::TouchDown, p, 0, finger));
}
InputScript& InputScript::TouchMove(int frame, int finger, Vector2 p) {
  return Add(frame, Pointer(InputEvent::Kind::TouchMove, p, 0, finger));
}
InputScript& InputScript::TouchUp(int frame, int finger, Vector2 p) {
  return Add(frame, Pointer(InputEvent::Kind::TouchUp, p, 0, finger));
}

InputScript& InputScript::Tap(int frame, Vector2 p, int holdFrames, int finger) {
  return TouchDown(frame, finger, p).TouchUp(frame + std::max(holdFrames, 1), finger, p);
}

InputScript& InputScript::Swipe(int frame, Vector2 from, Vector2 to, int frames, int finger) {
  frames = std::max(frames, 1);
  TouchDown(frame, finger, from);
  // With 4 frames from frame 0, the moves fall on frames 1 to 4 at 1/4, 1/2, 3/4 and all of the
  // way, and the finger lifts on frame 5.
  for (int i = 1; i <= frames; ++i) TouchMove(frame + i, finger, Vector2::Lerp(from, to, float(i) / frames));
  return TouchUp(frame + frames + 1, finger, to);
}

InputScript& InputScript::Pinch(int frame, Vector2 centre, float from, float to, int frames) {
  frames = std::max(frames, 1);
  // Side is -1 for the left finger and 1 for the right. Around x = 300 at distance 100 they sit at
  // x = 250 and 350.
  auto at = [centre](float d, int side) { return centre + Vector2(side * d / 2, 0); };
  TouchDown(frame, 0, at(from, -1)).TouchDown(frame, 1, at(from, 1));
  for (int i = 1; i <= frames; ++i) {
    float d = from + (to - from) * float(i) / frames;
    TouchMove(frame + i, 0, at(d, -1)).TouchMove(frame + i, 1, at(d, 1));
  }
  return TouchUp(frame + frames + 1, 0, at(to, -1)).TouchUp(frame + frames + 1, 1, at(to, 1));
}

InputScript& InputScript::PadAxis(int frame, std::string axis, float value) {
  InputEvent e;
  e.kind = InputEvent::Kind::PadAxis;
  e.axis = std::move(axis);
  e.value = value;
  return Add(frame, std::move(e));
}

int InputScript::length() const { return frames_.empty() ? 0 : frames_.rbegin()->first + 1; }

// Copying the frames lets a temporary InputScript be played, and later additions to the script
// don't reach the running playback.
void InputScript::Play() const { Running() = std::make_unique<Playback>(Playback{frames_, 0}); }
void InputScript::Stop() { Running().reset(); }
bool InputScript::IsPlaying() { return Running() != nullptr; }

}  // namespace Engine
