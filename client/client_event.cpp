/*
 * Forwards each operation of a handle to the event module of whichever host is current at that
 * moment, so the handle itself stores no listeners.
 */
#include "client/client_event.h"

#include "client/client.h"
#include "client/event_module.h"

namespace GameClient {
namespace {

EventModule* Bus() {
  Client* host = Client::Ins();
  return host ? host->Event : nullptr;
}

}  // namespace

void ClientEvent::Register(Listener listener) const {
  if (auto* bus = Bus()) bus->Register(*this, std::move(listener));
}

Engine::Subscription ClientEvent::Subscribe(Listener listener) const {
  Register(listener);
  // The closure keeps `this` and its own copy of the listener, so the handle must outlive the
  // subscription.
  return Engine::Subscription([this, listener = std::move(listener)] { Remove(listener); });
}

void ClientEvent::Remove(const Listener& listener) const {
  if (auto* bus = Bus()) bus->Remove(*this, listener);
}

void ClientEvent::RemoveAll() const {
  if (auto* bus = Bus()) bus->RemoveAll(*this);
}

void ClientEvent::Trigger(const Args& args) const {
  if (auto* bus = Bus()) bus->Trigger(*this, args);
}

}  // namespace GameClient
