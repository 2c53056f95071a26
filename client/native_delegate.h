#pragma once
// NativeDelegate: what the bridge module is waiting for from the Android side. One-shot
// callbacks by integer id (answered one frame after they arrive, then forgotten) and named
// events (handlers stay until removed; one that throws is logged and ends that event's dispatch).
//   int id = registry.WrapCallback([](const JObject::Ptr& answer) { ... });   // -1 for a null one
//   registry.RegisterEvent("IAP.Result", {this, &Shop::OnResult});
// Ids come from one counter for the whole process, so an answer to an id of an earlier
// registry (before a restart) never reaches a callback of this one.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/coroutine.h"
#include "foundation/json/json.h"

namespace GameClient {

// An answer of the Android side: its content parsed as a JSON object, or null when it is not one.
using NativeCallback = std::function<void(const ZyPlugin::Data::Json::JObject::Ptr&)>;
using NativeHandler = Engine::Listener<const ZyPlugin::Data::Json::JObject::Ptr&>;

class NativeDelegate {
 public:
  using JObject = ZyPlugin::Data::Json::JObject;

  // -1 for a null callback (nothing registered); otherwise the next id of the process.
  int WrapCallback(NativeCallback cb);
  // Takes the callback off at once and runs it on the host one frame later; an id that is not
  // waiting (never handed out, already answered, or of an earlier registry) is ignored.
  void OnCallback(int id, std::string_view content);
  // Runs the event's handlers at once, in registration order, all with one parsed payload.
  void OnEvent(const std::string& evt, std::string_view content);
  // The same handler twice runs twice.
  void RegisterEvent(const std::string& evt, NativeHandler cb);
  // Drops the last registration of the handler.
  void RemoveEvent(const std::string& evt, const NativeHandler& cb);

  static Engine::Routine OnDelayCallback(NativeCallback cb, std::string content);

  // The last id handed out in this process.
  static inline int cbID = 0;

  std::map<std::string, Engine::Event<const ZyPlugin::Data::Json::JObject::Ptr&>, std::less<>> evtList;
  std::map<int, NativeCallback> cbList;
};

}  // namespace GameClient
