#pragma once
// QRCodeDialog: a web address as a QR code over a dimming background, for TV boxes without a
// browser a player could use. Its close control closes its own group, wherever it stands.
//   UI::QRCodeDialog::Show("https://example.test/user/my.html?data=...");
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/raw_image.h"
#include "ui/stack/ui_behaviour.h"
#include "ui/stack/ui_group.h"

namespace UI {

class QRCodeDialog : public ZyUI::UIBehaviour {
 public:
  static constexpr const char* ITEM_NAME = "UI/QRCodeDialog";

  Engine::Ref<Engine::RawImage> imgQRCode;

  static void Show(const std::string& URL);

  void OnUIShowArgs(std::string url);
  // A text too long for a QR symbol leaves the image empty.
  void SetData(const std::string& URL);
  void DoClose();

 private:
  ZyUI::UIGroupPtr group_;
};

}  // namespace UI
