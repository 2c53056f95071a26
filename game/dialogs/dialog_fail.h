#pragma once
// DialogFail: the defeat dialog, after the player turned the revive down. Back to Game plays the
// same board again, New Game returns to the difficulty menu; neither counts the game (giving up
// did), both ask for a paced interstitial. Its best-time text carries UIBestTime.
//   DialogFail::Show();
#include <functional>

#include "game/dialogs/dialog_support.h"
#include "engine/core/event.h"
#include "services/analytics/stat_event.h"
#include "ui/presentation/reverse_ui_events.h"

class DialogFail : public LeavingDialog {
 public:
  using OnReverseUIHandler = UI::OnReverseUIHandler;
  using OnFailResetGameHandler = std::function<void()>;
  static inline UI::ReverseUIEvent ReverseUIEvent;
  // The replay: the clock resets and the face turns normal.
  static inline Engine::Event<> ResetGameEvent;
  // The group of the last Show.
  static inline ZyUI::UIGroupPtr Group;

  static void Show();

  void OnBackToGame();
  void OnClickNewGame();

 private:
  UI::Action closeBack_ = [] {
    DialogSupport::Back();
    DialogSupport::ShowInterAds();
    GameClient::StatEvent::Ad_Is_fail_Reopen_Play.Trigger();
  };
};
