#pragma once
// Dialog_Victory: the win dialog over the board. Back to Game plays the same board again, New
// Game returns to the difficulty menu; both count the game and ask for a paced interstitial.
// Its best-time text carries UIBestTime, which keeps the record.
//   Dialog_Victory::Show();
#include <functional>

#include "engine/core/ref.h"
#include "game/dialogs/dialog_support.h"
#include "engine/core/event.h"
#include "services/analytics/stat_event.h"
#include "ui/presentation/reverse_ui_events.h"

namespace Engine {
class Text;
}

class Dialog_Victory : public LeavingDialog {
 public:
  using OnReverseUIHandler = UI::OnReverseUIHandler;
  using OnWinResetGameHandler = std::function<void()>;
  static inline UI::ReverseUIEvent ReverseUIEvent;
  // The replay: the clock resets and the face turns normal.
  static inline Engine::Event<> OnWinResetGameEvent;
  // The group of the last Show.
  static inline ZyUI::UIGroupPtr Group;

  Engine::Ref<Engine::Text> BestTime;

  static void Show();

  void OnBackToGame();
  void OnClickNewGame();

 private:
  UI::Action closeBack_ = [] {
    DialogSupport::Back();
    DialogSupport::ShowInterAds();
    GameClient::StatEvent::Ad_Is_Win_Play.Trigger();
  };
};
