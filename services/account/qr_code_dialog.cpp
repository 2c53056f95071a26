#include "services/account/qr_code_dialog.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "foundation/util/qr_generator.h"
#include "ui/stack/ui_mod.h"

ENGINE_REGISTER(UI::QRCodeDialog, "QRCodeDialog", ZyUI::UIBehaviour) {
  t.Field("imgQRCode", &UI::QRCodeDialog::imgQRCode);
  t.Method("OnUIShowArgs", &UI::QRCodeDialog::OnUIShowArgs);
  t.Method("DoClose", &UI::QRCodeDialog::DoClose);
}

namespace UI {

void QRCodeDialog::Show(const std::string& URL) {
  ZyUI::UIMod<>* stack = ZyUI::UIMod<>::MenuStack();
  if (!stack) {
    Engine::Debug::LogError("QRCodeDialog: there is no menu stack");
    return;
  }
  ZyUI::UIGroupPtr group = stack->Overlay(std::vector<std::string>{"UI/AlphaBg", ITEM_NAME}, ZyUI::Args{URL});
  if (!group) return;
  for (const ZyUI::UIItem& item : group->Items)
    if (item.Instance)
      if (auto* dialog = item.Instance->GetComponent<QRCodeDialog>()) dialog->group_ = group;
}

void QRCodeDialog::OnUIShowArgs(std::string url) { SetData(url); }

void QRCodeDialog::SetData(const std::string& URL) {
  if (!imgQRCode) return;
  imgQRCode->texture = ZyPlugin::QR::QRGenerator::EncodeString(URL, Engine::Color::black(), Engine::Color::white());
}

void QRCodeDialog::DoClose() {
  // Taken first: closing destroys this dialog.
  ZyUI::UIGroupPtr group = std::move(group_);
  if (group && group->Stack) group->Stack->CloseGroup(group);
}

}  // namespace UI
