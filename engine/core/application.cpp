/*
 * Passes quit and pause on to the game and stores a few process-wide settings. Quit only sets a
 * flag; NotifyQuit and SetPaused call the active behaviours first and raise the matching event
 * afterwards. The values share one ApplicationState, while the events live in their own statics
 * and keep their subscribers when that state is reset.
 */
#include "engine/core/application.h"

#include "engine/core/application_state.h"
#include "engine/core/guard.h"
#include "engine/core/world.h"

namespace Engine {
namespace Detail {

ApplicationState& ApplicationState::Get() {
  static ApplicationState s;
  return s;
}

}  // namespace Detail

using Detail::ApplicationState;

void Application::Quit() { ApplicationState::Get().quitRequested = true; }
bool Application::isQuitRequested() { return ApplicationState::Get().quitRequested; }

void Application::NotifyQuit() {
  ApplicationState& s = ApplicationState::Get();
  if (s.quitNotified) return;
  // Set before the callbacks, so a NotifyQuit made from one of them returns at once.
  s.quitNotified = true;
  Detail::World::Get().ForEachActiveBehaviour([](Behaviour* b) {
    // The guard is per behaviour, so one that throws does not keep the rest from hearing the call.
    GuardWith([&] { return "OnApplicationQuit of " + b->ToString(); }, [&] { Detail::World::CallQuit(b); });
  });
  quitEvent().Invoke();
}

void Application::SetPaused(bool paused) {
  ApplicationState& s = ApplicationState::Get();
  // Behaviours and subscribers hear changes only; repeating the current value does nothing.
  if (s.paused == paused) return;
  s.paused = paused;
  Detail::World::Get().ForEachActiveBehaviour([paused](Behaviour* b) {
    GuardWith([&] { return "OnApplicationPause of " + b->ToString(); }, [&] { Detail::World::CallPause(b, paused); });
  });
  pauseEvent().Invoke(paused);
}

bool Application::isPaused() { return ApplicationState::Get().paused; }

Event<bool>& Application::pauseEvent() {
  static Event<bool> e;
  return e;
}

Event<>& Application::quitEvent() {
  static Event<> e;
  return e;
}

int Application::targetFrameRate() { return ApplicationState::Get().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { ApplicationState::Get().targetFrameRate = fps; }
RuntimePlatform Application::platform() { return ApplicationState::Get().platform; }
void Application::SetPlatform(RuntimePlatform p) { ApplicationState::Get().platform = p; }

}  // namespace Engine
