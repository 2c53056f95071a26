#pragma once
// DialogRateUsInGame: the rate-us dialog that comes before the victory or the revive offer on
// every third counted game while rating is still allowed (the cells' rule). Later (offered after
// 3 s) and Rate both close it and then open the dialog it stood in for; Rate also stores that
// the player is not asked again.
//   DialogRateUsInGame::Show();
#include "engine/core/coroutine.h"
#include "engine/core/ref.h"
#include "game/dialogs/dialog_support.h"
#include "ui/presentation/reverse_ui_events.h"

namespace Engine {
class GameObject;
}

class DialogRateUsInGame : public LeavingDialog {
 public:
  using OnReverseUIHandler = UI::OnReverseUIHandler;
  static inline UI::ReverseUIEvent ReverseUIEvent;

  Engine::Ref<Engine::GameObject> Late;        // the Later button, shown after 3 s
  Engine::Ref<Engine::GameObject> Late_false;  // its stand-in until then

  static void Show();

  void OnClickLate();
  void OnClickRate();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine OfferLater();
  // Back to the board, then the dialog the rate-us stood in for.
  static void CloseAndGoOn();

  UI::Action close_ = &DialogRateUsInGame::CloseAndGoOn;
};
