#pragma once
// State of the desktop Android side behind Desktop; used by the functions' behaviours only.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "native/desktop.h"
#include "native/desktop_settings.h"

namespace Native {

class DesktopCore {
 public:
  void Reset();
  void DefineClasses();
  void Record(const std::string& target, const std::string& method, int func, const Args& args);
  void Tick(double unscaledDeltaSeconds);
  // The frame hook and the engine-reset handler, once.
  void HookIntoEngine();

  // Work for a later Tick (at least the next one); dropped while a held function runs.
  void After(int frames, std::function<void()> fn);
  void AfterSeconds(double seconds, std::function<void()> fn);
  // Script answers are never held.
  void Scripted(int inFrames, std::function<void()> fn);

  void SendCallback(std::int32_t id, const std::string& content);
  void SendEvent(const std::string& evt, const std::string& content);
  void PauseApp(bool paused);
  void OpenUrl(const std::string& url);
  std::string HandshakeAnswer() const;

  struct Pending {
    int dueFrame;
    double dueTime;
    std::function<void()> fn;
  };

  Engine::Subscription frameHook;
  DesktopOptions options;
  DesktopSettings settings;
  DesktopStore store;
  std::string bridgeClass, callbackInterface;
  ObjectRef bridge;
  ObjectRef proxy;
  bool loaded = false;
  int frame = 0;
  double time = 0;
  std::vector<Pending> pending;
  std::vector<CallRecord> calls;
  std::set<int> refused, held;
  bool holding = false;
  std::string handshakeOverride;
  bool hasHandshakeOverride = false;
  std::int32_t bannerFinish = -1;
};

}  // namespace Native
