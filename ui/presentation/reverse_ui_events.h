#pragma once
// The dialogs' close requests. A dialog's close control does not close it: it raises its
// class's ReverseUIEvent with the action that really closes, and every active TweenOnUIShow
// plays its closing transition, then runs that action. Each dialog class owns its event and
// adds it here once, at its place in the order in which the transition subscribes:
//   class DialogStop : public ZyUI::UIBehaviour {
//    public:
//     static inline UI::ReverseUIEvent ReverseUIEvent;
//   };
//   [[maybe_unused]] const bool kCloseRequest = UI::ReverseUIEvents::Add(1, DialogStop::ReverseUIEvent);
#include <functional>
#include <vector>

#include "engine/core/event.h"

namespace UI {

using Action = std::function<void()>;
// A close-request listener: plays the closing transition, then runs `ac`, which really closes.
using OnReverseUIHandler = std::function<void(Action ac)>;
using ReverseUIEvent = Engine::Event<Action>;

struct ReverseUIEvents {
  // Adds `e` at `rank` (lower first; equal ranks in the order added). Returns true, so that a
  // dialog can add its event from a namespace-scope initialiser.
  static bool Add(int rank, ReverseUIEvent& e);
  // Every close request, in subscription order.
  static std::vector<ReverseUIEvent*> All();
};

}  // namespace UI
