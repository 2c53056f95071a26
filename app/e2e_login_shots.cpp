// Screenshots of the account dialog's panels and the QR-code dialog in a few languages, on a
// phone and a desktop window. scripts/screenshots.sh runs this.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/e2e_shots_support.h"
#include "foundation/localization/language_enum.h"
#include "services/account/qr_code_dialog.h"
#include "services/account/zr_pass_login.h"
#include "services/account/zr_pass_ui.h"

namespace {

using E2E::Game;
using E2E::Shoot;
using UI::ZRPassUIType;
using ZyPlugin::Localization::LanguageEnum;
using ZyPlugin::Localization::LanguageName;

// Writes a PNG of each account panel and of the QR-code dialog, for two window sizes and four
// languages. One dialog is opened per language and switched from panel to panel, then the QR
// dialog is opened on top. Going back to the menu at the end gives the next language a clean
// start. The file names carry panel, language and size, so no picture overwrites another of the
// same run.
TEST(LoginShots, PanelsAndQRCode) {
  const char* dir = std::getenv("ZY_SCREENSHOT_DIR");
  ASSERT_NE(dir, nullptr) << "set ZY_SCREENSHOT_DIR to the folder to write to";
  std::filesystem::create_directories(dir);
  for (auto [w, h] : {std::pair{540, 960}, std::pair{1280, 720}}) {
    Game g(w, h);
    ASSERT_TRUE(g.Start());
    // Config belongs to the client, so it can be changed only after Start has brought the client
    // up.
    GameClient::Client::Ins()->Config->SupportQRCode = true;
    const std::string size = "_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
    for (LanguageEnum lang : {LanguageEnum::en, LanguageEnum::ar, LanguageEnum::zh, LanguageEnum::ru}) {
      Game::menu().ChangeLanguage(lang);
      UI::ZRPassUI* d = nullptr;
      // The dialog is received through the callback, which has to run before Show returns, since d
      // is used right after it.
      UI::ZRPassUI::Show("", nullptr, ZRPassUIType::Login, [&](UI::ZRPassUI* u) { d = u; });
      ASSERT_TRUE(d);
      Shoot(g, "zrpass_login_" + LanguageName(lang) + size);
      d->ShowRegister();
      Shoot(g, "zrpass_register_" + LanguageName(lang) + size);
      d->ShowFindPassword();
      Shoot(g, "zrpass_findpassword_" + LanguageName(lang) + size);
      d->ShowUI(ZRPassUIType::BindCard);
      Shoot(g, "zrpass_bindcard_" + LanguageName(lang) + size);
      d->ShowUI(ZRPassUIType::About);
      Shoot(g, "zrpass_about_" + LanguageName(lang) + size);
      UI::QRCodeDialog::Show(GameClient::ZRPassLogin::FindPassword());
      Shoot(g, "qrcode_" + LanguageName(lang) + size);
      // Closes both dialogs; without it the next language would open its own above the old ones.
      Game::menu().BackTo(MainGameBoard::Group, true);
      g.world.Step(2);
    }
  }
}

}  // namespace
