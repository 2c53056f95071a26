#pragma once
// InputScript: a timeline of input for tests and headless runs. Frames count from the first
// frame stepped after Play(): an action at frame 0 is seen by that frame's Update.
//
//   Engine::InputScript script;
//   script.Tap(0, {360, 640});                      // finger down at frame 0, up at frame 1
//   script.Tap(10, {100, 200}, 32);                 // held for 32 frames
//   script.Swipe(50, {200, 800}, {200, 400}, 10);   // down, ten moves, up at frame 60
//   script.Key(70, KeyCode::Escape);                // down at 70, up at 71
//   script.Play();
//   world.Step(80);
//
// Positions are screen pixels, origin bottom-left. Playing a script replaces the one running;
// an engine reset stops it. Events of one frame are queued in the order they were added.
#include <map>
#include <string>
#include <vector>

#include "engine/input/input.h"

namespace Engine {

class InputScript {
 public:
  InputScript& KeyDown(int frame, KeyCode key);
  InputScript& KeyUp(int frame, KeyCode key);
  // Down at `frame`, up `holdFrames` later.
  InputScript& Key(int frame, KeyCode key, int holdFrames = 1);
  InputScript& Type(int frame, std::string text);

  InputScript& MouseMove(int frame, Vector2 position);
  InputScript& MouseDown(int frame, Vector2 position, int button = 0);
  InputScript& MouseUp(int frame, Vector2 position, int button = 0);
  InputScript& Click(int frame, Vector2 position, int holdFrames = 1, int button = 0);
  InputScript& Wheel(int frame, Vector2 delta);

  InputScript& TouchDown(int frame, int finger, Vector2 position);
  InputScript& TouchMove(int frame, int finger, Vector2 position);
  InputScript& TouchUp(int frame, int finger, Vector2 position);
  InputScript& Tap(int frame, Vector2 position, int holdFrames = 1, int finger = 0);
  // Down at `frame` on `from`, one move per frame reaching `to` after `frames` moves, up on the
  // frame after the last move.
  InputScript& Swipe(int frame, Vector2 from, Vector2 to, int frames, int finger = 0);
  // Two fingers around `centre`, `from` apart, moving to `to` apart over `frames` frames, then lifted.
  InputScript& Pinch(int frame, Vector2 centre, float from, float to, int frames);

  InputScript& PadAxis(int frame, std::string axis, float value);

  // The frame after the last action.
  int length() const;

  void Play() const;
  static void Stop();
  static bool IsPlaying();

 private:
  InputScript& Add(int frame, InputEvent e);

  std::map<int, std::vector<InputEvent>> frames_;
};

}  // namespace Engine
