#pragma once
// DialogStop: the pause dialog over a running game, opened by the board's stop button (which has
// stopped the clock). Back to Game continues the game, New Game returns to the difficulty menu;
// both count the game and ask for a paced interstitial.
//   DialogStop::Show();
#include <functional>

#include "game/dialogs/dialog_support.h"
#include "engine/core/event.h"
#include "services/analytics/stat_event.h"
#include "ui/presentation/reverse_ui_events.h"

class DialogStop : public LeavingDialog {
 public:
  using OnReverseUIHandler = UI::OnReverseUIHandler;
  using OnContinueGameTimeHandler = std::function<void()>;
  static inline UI::ReverseUIEvent ReverseUIEvent;
  // The return to the game while the clock stands: the clock starts again.
  static inline Engine::Event<> OnContinueGameTimeEvent;

  static void Show();

  void OnBackToGame();
  void OnClickNewGame();

 private:
  UI::Action closeBack_ = [] {
    GameClient::StatEvent::Ad_Is_Replay_Play.Trigger();
    DialogSupport::Back();
    DialogSupport::ShowInterAds();
  };
};
