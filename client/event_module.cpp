/*
 * Keeps one listener list per event ID in a map. Registering creates the list when needed;
 * removing and triggering look it up and do nothing for an unknown ID.
 */
#include "client/event_module.h"

#include "client/module_factory.h"

GAMECLIENT_MODULE(GameClient::EventModule);

namespace GameClient {

void EventModule::Register(const ClientEvent& evt, ClientEvent::Listener listener) {
  // EndDispatch is used only when the entry is new; an existing entry keeps its listeners.
  evtMap.try_emplace(evt.ID, Engine::OnListenerThrow::EndDispatch).first->second.Add(std::move(listener));
}

void EventModule::Remove(const ClientEvent& evt, const ClientEvent::Listener& listener) {
  if (auto it = evtMap.find(evt.ID); it != evtMap.end()) it->second.Remove(listener);
}

void EventModule::RemoveAll(const ClientEvent& evt) { evtMap.erase(evt.ID); }

void EventModule::RemoveAll() { evtMap.clear(); }

void EventModule::Trigger(const ClientEvent& evt, const ClientEvent::Args& args) {
  if (auto it = evtMap.find(evt.ID); it != evtMap.end()) it->second.Invoke(evt, args);
}

void EventModule::Init(Db, Json, std::function<void()> cb) { cb(); }

}  // namespace GameClient
