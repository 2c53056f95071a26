#include "client/event_module.h"

#include <exception>

#include "client/module_factory.h"
#include "engine/core/debug.h"

GAMECLIENT_MODULE(GameClient::EventModule);

namespace GameClient {

void EventModule::Register(const ClientEvent& evt, ClientEvent::Listener listener) {
  evtMap[evt.ID].push_back(std::move(listener));
}

void EventModule::Remove(const ClientEvent& evt, const ClientEvent::Listener& listener) {
  if (auto it = evtMap.find(evt.ID); it != evtMap.end()) RemoveLast(it->second, listener);
}

void EventModule::RemoveAll(const ClientEvent& evt) { evtMap.erase(evt.ID); }

void EventModule::RemoveAll() { evtMap.clear(); }

void EventModule::Trigger(const ClientEvent& evt, const ClientEvent::Args& args) {
  auto it = evtMap.find(evt.ID);
  if (it == evtMap.end()) return;
  auto snapshot = it->second;
  for (const auto& listener : snapshot) {
    try {
      listener(evt, args);
    } catch (const std::exception& e) {
      Engine::Debug::LogException(e);
      return;
    } catch (...) {
      Engine::Debug::LogException("unknown exception in a client event listener");
      return;
    }
  }
}

void EventModule::Init(Db, Json, std::function<void()> cb) { cb(); }

}  // namespace GameClient
