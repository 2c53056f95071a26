#pragma once
// ClientEvent: an in-process event handle. Its id comes from a process-wide counter that is
// never reset, so handles made before a restart stay valid after it.
//   static inline GameClient::ClientEvent OnMinesDown;
//   KeepWhileEnabled(OnMinesDown.Subscribe({this, &CountOfMines::MinesDown}));   // in OnEnable
//   OnMinesDown.Trigger({});                                  // listeners get (event, args)
// Every operation goes to the current host's event module and does nothing while there is none.
#include <any>
#include <vector>

#include "engine/core/event.h"

namespace GameClient {

class ClientEvent {
 public:
  using Args = std::vector<std::any>;
  using Listener = Engine::Listener<const ClientEvent&, const Args&>;

  // The last id handed out; the first handle gets 1.
  static inline int EvtID = 0;

  ClientEvent() : ID(++EvtID) {}
  ClientEvent(const ClientEvent&) = delete;
  ClientEvent& operator=(const ClientEvent&) = delete;

  const int ID;

  void Register(Listener listener) const;
  // Registers `listener` until the subscription goes; then removes its last registration.
  [[nodiscard]] Engine::Subscription Subscribe(Listener listener) const;
  void Remove(const Listener& listener) const;
  void RemoveAll() const;
  void Trigger(const Args& args) const;
};

}  // namespace GameClient
