#pragma once
// DialogStop: the pause dialog over a running game, opened by the board's stop button (which has
// stopped the clock). Back to Game continues the game, New Game returns to the difficulty menu;
// both count the game and ask for a paced interstitial.
//   DialogStop::Show();
#include <functional>

#include "game/dialogs/dialog_support.h"
#include "game/screens/board_dialogs.h"

class DialogStop : public LeavingDialog {
 public:
  using OnReverseUIHandler = UI::OnReverseUIHandler;
  using OnContinueGameTimeHandler = std::function<void()>;
  static inline Engine::Event<UI::Action>& ReverseUIEvent = UI::ReverseUIEvents::DialogStop;
  // The return to the game while the clock stands: the clock starts again.
  static inline Engine::Event<>& OnContinueGameTimeEvent = BoardDialogs::DialogStop_OnContinueGameTimeEvent;

  static void Show();

  void OnBackToGame();
  void OnClickNewGame();

 private:
  UI::Action closeBack_ = [] {
    DialogSupport::Stat("Ad_Is_Replay_Play");
    DialogSupport::Back();
    DialogSupport::ShowInterAds();
  };
};
