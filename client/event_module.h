#pragma once
// EventModule: the in-process event bus, the host's second module (Client::Ins()->Event).
// Listeners of an event run in registration order over a snapshot, so a listener may register
// or remove listeners during a dispatch without changing that dispatch. A listener that throws
// is logged as an exception and ends that dispatch; Trigger still returns normally.
#include <map>

#include "client/base_module.h"
#include "client/client_event.h"
#include "engine/core/event.h"

namespace GameClient {

class EventModule : public BaseModule {
 public:
  // The same listener registered twice runs twice.
  void Register(const ClientEvent& evt, ClientEvent::Listener listener);
  // Drops the last registration of the listener; an emptied entry stays.
  void Remove(const ClientEvent& evt, const ClientEvent::Listener& listener);
  // Drops the event's entry with all its listeners.
  void RemoveAll(const ClientEvent& evt);
  void RemoveAll();
  void Trigger(const ClientEvent& evt, const ClientEvent::Args& args);

  void Init(Db db, Json json, std::function<void()> cb) override;
  void Ready() override {}
  void Destroy() override {}
  std::optional<std::string> ToJsonKey() override { return std::nullopt; }
  Json ToJsonValue() override { return nullptr; }

 private:
  std::map<int, Engine::Event<const ClientEvent&, const ClientEvent::Args&>> evtMap;
};

}  // namespace GameClient
