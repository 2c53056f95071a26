#pragma once
// The dialogs' close requests and the two dialog events the pop components hear.
// The dialogs belong to the game layer above this one, so their static events live here and
// each dialog class names its own:
//   class DialogStop : public ZyUI::UIBehaviour {
//    public:
//     using OnReverseUIHandler = UI::OnReverseUIHandler;
//     static inline Engine::Event<UI::Action>& ReverseUIEvent = UI::ReverseUIEvents::DialogStop;
//     void OnClickBack() {
//       if (ReverseUIEvent.HasListeners()) ReverseUIEvent.Invoke(closeBack_);  // no listener: stays open
//     }
//    private:
//     UI::Action closeBack_ = [] { ZyUI::UIMod<ModMenu>::Ins()->Back(true); };
//   };
//   static inline const GameClient::ClientEvent& TweenOnGameOver = UI::DialogEvents::TweenOnGameOver();
#include <array>
#include <functional>

#include "client/client_event.h"
#include "engine/core/event.h"

namespace UI {

using Action = std::function<void()>;
// A close-request listener: plays the closing transition, then runs `ac`, which really closes.
using OnReverseUIHandler = std::function<void(Action ac)>;

struct ReverseUIEvents {
  static inline Engine::Event<Action> DialogSettingMain;
  static inline Engine::Event<Action> DialogStop;
  static inline Engine::Event<Action> UIGuidance;
  static inline Engine::Event<Action> DialogRateUs;
  static inline Engine::Event<Action> DialogRateUsInGame;
  static inline Engine::Event<Action> DialogSetting;
  static inline Engine::Event<Action> DialogResurrection;
  static inline Engine::Event<Action> DialogFail;
  static inline Engine::Event<Action> Dialog_Victory;
  static inline Engine::Event<Action> DialogAgeTips;
  static inline Engine::Event<Action> DialogQuit;

  // In the order TweenOnUIShow subscribes to them.
  static std::array<Engine::Event<Action>*, 11> All() {
    return {&DialogSettingMain, &DialogStop,         &UIGuidance, &DialogRateUs,   &DialogRateUsInGame, &DialogSetting,
            &DialogResurrection, &DialogFail, &Dialog_Victory, &DialogAgeTips, &DialogQuit};
  }
};

struct DialogEvents {
  // DialogResurrection.TweenOnGameOver: raised right after the defeat dialog opened.
  static const GameClient::ClientEvent& TweenOnGameOver() {
    static GameClient::ClientEvent e;
    return e;
  }
  // DialogTip.OnTipShow: raised when the tip overlay opened.
  static const GameClient::ClientEvent& OnTipShow() {
    static GameClient::ClientEvent e;
    return e;
  }
};

}  // namespace UI
