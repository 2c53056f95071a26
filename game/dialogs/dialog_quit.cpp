/*
 * Shows the quit confirmation and keeps the back key alive after it. The shared state is
 * detectReturn in Utility, which Rearm sets from the close button and again from OnUIClose;
 * setting it twice changes nothing.
 */
#include "game/dialogs/dialog_quit.h"

#include "client/utility.h"
#include "engine/core/application.h"
#include "engine/core/registry.h"
#include "game/shell/mod_menu.h"

ENGINE_REGISTER(DialogQuit, "DialogQuit", ZyUI::UIBehaviour) {
  t.Method("OnClickQuit", &DialogQuit::OnClickQuit);
  t.Method("OnClickClose", &DialogQuit::OnClickClose);
}

namespace {

[[maybe_unused]] const bool kCloseRequest = UI::ReverseUIEvents::Add(10, DialogQuit::ReverseUIEvent);

}  // namespace

void DialogQuit::Show() {
  ModMenu* menu = ZyUI::UIMod<ModMenu>::Ins();
  if (menu) menu->Overlay({"UI/Panel", "UI/DialogQuit"});
}

void DialogQuit::OnUIClose() {
  UIBehaviour::OnUIClose();
  // Closed by its button or by anything else on the stack: the back key opens it again.
  Rearm();
}

void DialogQuit::Rearm() {
  if (GameClient::Utility* utility = GameClient::Utility::Ins()) utility->detectReturn = true;
}

void DialogQuit::OnClickQuit() { Engine::Application::Quit(); }

void DialogQuit::OnClickClose() {
  Rearm();
  Close(nullptr);
}

// A callback replaces the default close altogether and the stack is left to it. OnClickClose
// passes nullptr, which makes an empty function, and so takes the single step back.
void DialogQuit::Close(const std::function<void()>& cb) {
  if (cb) {
    cb();
    return;
  }
  if (ModMenu* menu = ZyUI::UIMod<ModMenu>::Ins()) menu->Back(true);
}
