// How the account dialog's panels and the QR-code dialog look: every keyed text fits its box in
// every language, on a phone and on a desktop window.
#include <gtest/gtest.h>

#include "app/e2e_test_support.h"
#include "engine/render/render_device.h"
#include "engine/render/renderer.h"
#include "foundation/localization/language_enum.h"
#include "foundation/localization/text_helper.h"
#include "services/account/qr_code_dialog.h"
#include "services/account/zr_pass_ui.h"

namespace {

using E2E::Game;
using UI::ZRPassUIType;
using ZyPlugin::Localization::LanguageEnum;
using ZyPlugin::Localization::LanguageName;

float Width(const Engine::Text& t) { return dynamic_cast<Engine::RectTransform*>(t.transform())->rect().width; }
float Height(const Engine::Text& t) { return dynamic_cast<Engine::RectTransform*>(t.transform())->rect().height; }

void ExpectTextsFit(Engine::GameObject* root, const std::string& where) {
  ASSERT_NE(root, nullptr) << where;
  for (auto* helper : root->GetComponentsInChildren<ZyLocalization::TextHelper>(true)) {
    helper->Refresh();
    auto* t = helper->GetComponent<Engine::Text>();
    if (t->text.empty()) continue;
    ASSERT_GT(t->preferredHeight(), 0) << "texts are measured";
    bool oneLine = t->preferredWidth() <= Width(*t) && t->text.find('\n') == std::string::npos;
    bool fits = oneLine || t->preferredHeight() <= Height(*t);
    EXPECT_TRUE(fits) << where << " " << helper->Key << " needs " << t->preferredWidth() << " x " << t->preferredHeight()
                      << " in " << Width(*t) << " x " << Height(*t) << ": " << t->text;
  }
}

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
