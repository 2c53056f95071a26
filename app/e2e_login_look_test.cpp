// How the account dialog's panels and the QR-code dialog look: every keyed text fits its box in
// every language, on a phone and on a desktop window.
#include <gtest/gtest.h>

#include "app/e2e_look_support.h"
#include "app/e2e_test_support.h"
#include "engine/render/render_device.h"
#include "engine/render/renderer.h"
#include "foundation/localization/language_enum.h"
#include "foundation/localization/text_helper.h"
#include "services/account/qr_code_dialog.h"
#include "services/account/zr_pass_ui.h"

namespace {

using E2E::ExpectTextsFit;
using E2E::Game;
using E2E::Height;
using UI::ZRPassUIType;
using ZyPlugin::Localization::LanguageEnum;
using ZyPlugin::Localization::LanguageName;

class LoginLook : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(LoginLook, EveryPanelsTextsFitInEveryLanguage) {
  auto [width, height] = GetParam();
  Game g(width, height);
  Engine::Renderer::SetDevice(Engine::CreateOffscreenDevice(width, height));  // measures the texts
  ASSERT_TRUE(g.Start());
  for (LanguageEnum lang : ZyPlugin::Localization::AllLanguages()) {
    if (lang == LanguageEnum::unkonwn) continue;
    Game::menu().ChangeLanguage(lang);
    g.world.Step();
    const std::string where = std::to_string(width) + "x" + std::to_string(height) + " " + LanguageName(lang);
    UI::ZRPassUI::Show("", nullptr, ZRPassUIType::Login, nullptr);
    g.world.Step();
    ExpectTextsFit(Game::Find("ZRPass"), where + " account dialog");
    // The version line and the rights notice under it, on the about page.
    auto* version = Game::Find("ZRPass", "node/About/Version")->GetComponent<Engine::Text>();
    EXPECT_LE(version->preferredHeight(), Height(*version)) << where << ": " << version->text;
    UI::QRCodeDialog::Show("https://example.test/user/my.html");
    g.world.Step();
    ExpectTextsFit(Game::Find("QRCodeDialog"), where + " QR dialog");
    Game::menu().BackTo(MainGameBoard::Group, true);
    g.world.Step(2);
  }
  Engine::Renderer::SetDevice(nullptr);
}

INSTANTIATE_TEST_SUITE_P(PhoneAndDesktop, LoginLook, ::testing::Values(std::pair{540, 960}, std::pair{1280, 720}),
                         [](const auto& info) { return std::to_string(info.param.first) + "x" + std::to_string(info.param.second); });

}  // namespace
