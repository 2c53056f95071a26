#pragma once
// What the game's dialogs share: the menu stack they open on, the board model, the game
// counter, the paced interstitial, and the base of the dialogs whose buttons leave them.
#include <any>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "ui/presentation/reverse_ui_events.h"
#include "ui/stack/ui_behaviour.h"
#include "ui/stack/ui_group.h"
#include "ui/stack/ui_mod.h"

class ModCell;

namespace DialogSupport {

// The menu and dialog stack, or null (with an error logged).
ZyUI::UIMod<>* Menu();
// Overlays "UI/Panel" and the dialog's template on the menu stack.
ZyUI::UIGroupPtr Overlay(const std::string& dialogTemplate);
// One step back, and back to the difficulty menu; both destroy what they close.
void Back();
void BackToMenu();
// Whether `instance` belongs to the top group of the menu stack.
bool IsOnTop(const Engine::GameObject* instance);

ModCell* Cell();
// One more finished game (MainGameBoard::GameCount).
void CountGame();
// "MainGameBoard.GameCount" followed by the count.
void LogGameCount();
// A paced interstitial; when it is done the pacing's interval clock runs again.
void ShowInterAds();

}  // namespace DialogSupport

// Base of the dialogs whose buttons leave them. A leaving press makes every later press of any
// of its buttons do nothing, so a double press while the dialog plays its closing animation
// neither counts the game twice nor closes a second level of the stack.
class LeavingDialog : public ZyUI::UIBehaviour {
 public:
  // A kept instance shown again starts afresh.
  void OnUISpawned() override { leaving_ = false; }

 protected:
  bool leaving() const { return leaving_; }
  // False when a press already left; else the dialog is leaving from now on.
  bool StartLeaving();
  // Raises the close request with `close` when it has listeners, and the dialog is leaving;
  // without listeners the dialog stays open and a later press repeats its steps.
  void RequestClose(Engine::Event<UI::Action>& request, const UI::Action& close);

 private:
  bool leaving_ = false;
};
