/*
 * Turns SDL events into InputEvents and hands them to Input::Queue. HandleEvent deals with
 * keyboard, text and mouse itself and passes the rest to HandleTouch and then HandlePad. Pointer
 * positions are converted from SDL's top-left origin to the engine's bottom-left one using the
 * size given to SetScreenSize, so that size must be current when events arrive. Two maps last
 * between events: open game pads by SDL instance id, and small finger ids by SDL finger id.
 */
#include "engine/input/sdl_input.h"

#include <SDL.h>

#include <set>

#include "engine/core/debug.h"
#include "engine/input/input.h"

namespace Engine {
namespace {

// Keys without a counterpart give None, which HandleEvent doesn't queue.
KeyCode MapKey(SDL_Keycode k) {
  // SDL's codes for letters and digits are their ASCII values, as in KeyCode, so a cast is enough.
  if ((k >= SDLK_a && k <= SDLK_z) || (k >= SDLK_0 && k <= SDLK_9)) return static_cast<KeyCode>(k);
  // Both enumerations number F1 to F12 consecutively, so the offset carries over: F3 is 282 + 2 =
  // 284.
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_PAUSE: return KeyCode::Pause;
    case SDLK_ESCAPE:
    // The system back key, such as Android's, acts as Escape.
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_KP_ENTER: return KeyCode::KeypadEnter;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_INSERT: return KeyCode::Insert;
    case SDLK_HOME:
    case SDLK_AC_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_MENU:
    case SDLK_APPLICATION: return KeyCode::Menu;
    default: return KeyCode::None;
  }
}

// Game-pad buttons as joystick buttons; the d-pad acts as the arrow keys, as a TV remote's does.
KeyCode MapPadButton(Uint8 b) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return KeyCode::JoystickButton0;
    case SDL_CONTROLLER_BUTTON_B: return KeyCode::JoystickButton1;
    case SDL_CONTROLLER_BUTTON_X: return KeyCode::JoystickButton2;
    case SDL_CONTROLLER_BUTTON_Y: return KeyCode::JoystickButton3;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return KeyCode::JoystickButton4;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return KeyCode::JoystickButton5;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return KeyCode::JoystickButton8;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return KeyCode::JoystickButton9;
    case SDL_CONTROLLER_BUTTON_BACK: return KeyCode::JoystickButton10;
    case SDL_CONTROLLER_BUTTON_START: return KeyCode::JoystickButton11;
    // These share their codes with the keyboard arrows, so the d-pad also drives the axes that
    // read the arrow keys.
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return KeyCode::UpArrow;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return KeyCode::DownArrow;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return KeyCode::LeftArrow;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return KeyCode::RightArrow;
    default: return KeyCode::None;
  }
}

// SDL numbers the middle button 2 and the right one 3, while Input uses 1 for right and 2 for
// middle. Other buttons give -1 and are dropped by the caller.
int MapMouseButton(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

// For a wheel event the position carries the scroll delta and must not be flipped like a point.
InputEvent PointerEvent(InputEvent::Kind kind, Vector2 p, int button = 0, int finger = 0) {
  InputEvent e;
  e.kind = kind;
  e.position = p;
  e.button = button;
  e.finger = finger;
  return e;
}

}  // namespace

SdlInput::SdlInput() {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    // Failure here costs only the game pads; keyboard, mouse and touch events are still handled.
    Debug::LogWarning(std::string("game controllers unavailable: ") + SDL_GetError());
    return;
  }
  // Attached pads arrive as SDL_CONTROLLERDEVICEADDED events once events are polled.
}

SdlInput::~SdlInput() {
  // Pads are closed while the subsystem is still up, before it is shut down below.
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(static_cast<SDL_GameController*>(pad));
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::SetScreenSize(int width, int height) {
  width_ = width;
  height_ = height;
}

// Returns true for event types handled here, even when the event is ignored and nothing is queued;
// false leaves the event to the caller.
bool SdlInput::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      KeyCode k = MapKey(e.key.keysym.sym);
      // Auto-repeat sends further key-down events for a key already held, which are no change of
      // state.
      if (k != KeyCode::None && !e.key.repeat) Input::Queue(InputEvent::Key(k, e.type == SDL_KEYDOWN));
      return true;
    }
    case SDL_TEXTINPUT: {
      InputEvent t;
      t.kind = InputEvent::Kind::Text;
      t.text = e.text.text;
      Input::Queue(std::move(t));
      return true;
    }
    case SDL_MOUSEMOTION:
      // SDL can also report touches as mouse events under this id. They are skipped because
      // HandleTouch already queues the finger itself. At height 720, an SDL y of 20 becomes 700.
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        Input::Queue(PointerEvent(InputEvent::Kind::MouseMove, Vector2(e.motion.x, height_ - e.motion.y)));
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      int b = MapMouseButton(e.button.button);
      if (e.button.which == SDL_TOUCH_MOUSEID || b < 0) return true;
      auto kind = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp;
      Input::Queue(PointerEvent(kind, Vector2(e.button.x, height_ - e.button.y), b));
      return true;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
      // With a flipped (natural) scrolling direction SDL reports the opposite sign, so this brings
      // y > 0 back to meaning away from the player.
      float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      Input::Queue(PointerEvent(InputEvent::Kind::Wheel, Vector2(e.wheel.preciseX * flip, e.wheel.preciseY * flip)));
      return true;
    }
    default:
      return HandleTouch(e) || HandlePad(e);
  }
}

bool SdlInput::HandleTouch(const SDL_Event& e) {
  if (e.type != SDL_FINGERDOWN && e.type != SDL_FINGERMOTION && e.type != SDL_FINGERUP) return false;
  // Only a finger going down may receive a new id. A move or lift of an unknown finger gives -1
  // and is swallowed.
  int finger = FingerFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
  if (finger < 0) return true;
  // SDL gives finger positions as fractions of the window. On a 1080 by 1920 screen, (0.5, 0.25)
  // becomes (540, 1440).
  Vector2 p(e.tfinger.x * width_, (1 - e.tfinger.y) * height_);
  auto kind = e.type == SDL_FINGERDOWN   ? InputEvent::Kind::TouchDown
              : e.type == SDL_FINGERUP   ? InputEvent::Kind::TouchUp
                                         : InputEvent::Kind::TouchMove;
  Input::Queue(PointerEvent(kind, p, 0, finger));
  // Erased only after the lift is queued with its id; from then on the next finger down may take
  // that id.
  if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
  return true;
}

// The smallest id no finger on the screen holds.
int SdlInput::FingerFor(int64_t sdlFinger, bool create) {
  auto it = fingers_.find(sdlFinger);
  if (it != fingers_.end()) return it->second;
  if (!create) return -1;
  std::set<int> taken;
  for (auto& [sdl, mine] : fingers_) taken.insert(mine);
  // With ids 0, 1 and 2 in use and 1 lifted, the next finger gets 1, so ids stay small however
  // large SDL's own are.
  int id = 0;
  while (taken.contains(id)) ++id;
  fingers_[sdlFinger] = id;
  return id;
}

bool SdlInput::HandlePad(const SDL_Event& e) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
        pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
      return true;
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = pads_.find(e.cdevice.which);
      if (it != pads_.end()) {
        SDL_GameControllerClose(static_cast<SDL_GameController*>(it->second));
        pads_.erase(it);
      }
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      KeyCode k = MapPadButton(e.cbutton.button);
      if (k != KeyCode::None) Input::Queue(InputEvent::Key(k, e.type == SDL_CONTROLLERBUTTONDOWN));
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      // Only the left stick feeds the axes; the right stick and the triggers are consumed without
      // effect.
      if (e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX && e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY) return true;
      InputEvent a;
      a.kind = InputEvent::Kind::PadAxis;
      bool x = e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX;
      a.axis = x ? "Horizontal" : "Vertical";
      // Pushing the stick halfway down reads about 16384 and gives Vertical about -0.5. Small
      // values are queued too, as the dead zone is applied by Input.
      a.value = (x ? 1.0f : -1.0f) * e.caxis.value / 32767.0f;  // the stick's y points down
      Input::Queue(std::move(a));
      return true;
    }
    default:
      return false;
  }
}

}  // namespace Engine
