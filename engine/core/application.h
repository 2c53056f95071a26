#pragma once
// Application: the process-level state the frame loop and its driver share.
//   Application::Quit()                 asks the driver to stop after this frame
//   Application::SetPaused(true)        OnApplicationPause(true) on active behaviours, then pauseEvent()
//   Application::NotifyQuit()           OnApplicationQuit on active behaviours, then quitEvent() (once)
//   Application::pauseEvent().Subscribe(...)  other layers (the preference store flushes here)
//   Application::SetTargetFrameRate(60) the driver paces real-time runs to it (-1: default)
//   Application::platform()             LinuxPlayer, or Android when switched for the back-key paths
#include "engine/core/event.h"

namespace Engine {

enum class RuntimePlatform { LinuxPlayer, Android };

class Application {
 public:
  static void Quit();
  static bool isQuitRequested();
  static void NotifyQuit();

  static void SetPaused(bool paused);
  static bool isPaused();

  // Raised after the behaviours have heard the callback.
  static Event<bool>& pauseEvent();
  static Event<>& quitEvent();

  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);

  static RuntimePlatform platform();
  static void SetPlatform(RuntimePlatform p);
  static bool isMobilePlatform() { return platform() == RuntimePlatform::Android; }
  static bool isEditor() { return false; }
};

}  // namespace Engine
