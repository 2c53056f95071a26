#pragma once
// SdlInput: the SDL back end of Input, for the program's window loop (app/) and tests.
//   Engine::SdlInput input;                       // opens the game controllers (SDL game-controller API)
//   input.SetScreenSize(720, 1280);               // the drawing size events are mapped to
//   while (SDL_PollEvent(&e)) input.HandleEvent(e);
// Window coordinates (y down) become screen coordinates (y up); SDL fingers get small ids in
// the order they touch; the mouse events SDL makes up from touches are dropped.
#include <cstdint>
#include <map>
#include <vector>

union SDL_Event;

namespace Engine {

class SdlInput {
 public:
  SdlInput();
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  void SetScreenSize(int width, int height);
  // Queues what the event means for Input; false when it is not an input event.
  bool HandleEvent(const SDL_Event& e);

 private:
  bool HandlePad(const SDL_Event& e);
  bool HandleTouch(const SDL_Event& e);
  int FingerFor(int64_t sdlFinger, bool create);

  int width_ = 720;
  int height_ = 1280;
  std::map<int64_t, int> fingers_;
  std::map<int32_t, void*> pads_;  // joystick instance id -> SDL_GameController
};

}  // namespace Engine
