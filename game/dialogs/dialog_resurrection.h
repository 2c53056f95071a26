#pragma once
// DialogResurrection: the revive offer after a mine. Revive plays a rewarded video and, whatever
// its result, continues the same game (wrong flags become flags again, the clock goes on); No
// Thanks, offered only after 1.5 s, gives up: the mines show and the defeat dialog opens. Both
// close the offer directly and count the game.
// The offer is answered once: a second press of Revive asks for no second video, and the
// video's answer acts only while the offer is the top group of the menu stack (a repeated or
// late answer would otherwise close the board's page and count the game again).
//   DialogResurrection::Show();
#include "client/client_event.h"
#include "engine/core/component.h"
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "ui/presentation/reverse_ui_events.h"
#include "ui/presentation/tween_on_game_over.h"

namespace Engine {
class GameObject;
}

class DialogResurrection : public Engine::Behaviour {
 public:
  using OnReverseUIHandler = UI::OnReverseUIHandler;
  // Never raised: both buttons close the offer themselves.
  static inline UI::ReverseUIEvent ReverseUIEvent;
  // Raised right after the defeat dialog opened; its pop animation listens.
  static const GameClient::ClientEvent& TweenOnGameOver() { return ::TweenOnGameOver::GameOverEvent(); }

  // The No Thanks button, shown 1.5 s after the offer becomes active.
  Engine::Ref<Engine::GameObject> onThanks;

  static void Show();

  void OnClickAds();
  void OnClickNoThanks();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine OfferNoThanks();
  void OnVideoFinished();

  // Every close destroys the offer, so an instance answers one offer.
  bool asked_ = false;     // the video was asked for
  bool answered_ = false;  // revived or given up
};
