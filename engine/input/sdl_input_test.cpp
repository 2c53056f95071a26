/*
 * Feeds hand-built SDL events straight to HandleEvent, with no window or SDL event queue, and
 * checks what Input reports once the TestWorld has stepped. The step between feeding and checking
 * matters, because HandleEvent only queues what an event means.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/test_world.h"
#include "engine/input/input.h"

namespace Engine {
namespace {

SDL_Event Key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

// SDL gives touch positions as fractions of the window, so the expected pixels depend on the size
// passed to SetScreenSize.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

TEST(SdlInput, KeysPadButtonsAndRepeats) {
  TestWorld world;
  SdlInput sdl;
  sdl.HandleEvent(Key(SDL_KEYDOWN, SDLK_ESCAPE));
  // A repeat sent for a held key must not disturb the first press.
  sdl.HandleEvent(Key(SDL_KEYDOWN, SDLK_ESCAPE, true));
  sdl.HandleEvent(Key(SDL_KEYDOWN, SDLK_RCTRL));
  SDL_Event pad{};
  pad.type = SDL_CONTROLLERBUTTONDOWN;
  pad.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
  sdl.HandleEvent(pad);
  pad.cbutton.button = SDL_CONTROLLER_BUTTON_B;
  sdl.HandleEvent(pad);
  world.Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::RightControl));
  EXPECT_TRUE(Input::GetKey(KeyCode::RightArrow));
  EXPECT_TRUE(Input::GetKey(KeyCode::JoystickButton1));
  sdl.HandleEvent(Key(SDL_KEYUP, SDLK_ESCAPE));
  world.Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
}

TEST(SdlInput, WindowCoordinatesBecomeScreenCoordinates) {
  TestWorld world;
  SdlInput sdl;
  sdl.SetScreenSize(400, 800);
  SDL_Event m{};
  m.type = SDL_MOUSEBUTTONDOWN;
  m.button.button = SDL_BUTTON_LEFT;
  // The y axis flips: 800 - 100 = 700.
  m.button.x = 10;
  m.button.y = 100;
  sdl.HandleEvent(m);
  SDL_Event fromTouch = m;
  fromTouch.type = SDL_MOUSEBUTTONUP;
  // This id marks a mouse event made from a touch. If it got through, the left button would count
  // as released in the last check of this block.
  fromTouch.button.which = SDL_TOUCH_MOUSEID;
  sdl.HandleEvent(fromTouch);
  sdl.HandleEvent(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f));
  sdl.HandleEvent(Finger(SDL_FINGERDOWN, 78, 0.5f, 0.5f));
  world.Step();
  EXPECT_EQ(Input::mousePosition(), Vector3(10, 700, 0));
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  // 0.25 * 400 = 100 across; 0.25 * 800 = 200 down from the top, so 600 up from the bottom.
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 600));
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  world.Step();
  EXPECT_TRUE(Input::GetMouseButton(0));  // the made-up release was dropped

  sdl.HandleEvent(Finger(SDL_FINGERUP, 77, 0.25f, 0.25f));
  world.Step();
  // Finger 78 still holds id 1, so finger 79 takes 0 but is listed after the older touch.
  sdl.HandleEvent(Finger(SDL_FINGERDOWN, 79, 0.1f, 0.1f));
  world.Step(2);
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 0);  // the freed id is used again
}

}  // namespace
}  // namespace Engine
