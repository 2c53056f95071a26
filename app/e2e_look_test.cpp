// How the difficulty menu and the boards look in every language, on a phone and on a desktop
// window: every keyed text fits its box.
#include <gtest/gtest.h>

#include "app/e2e_test_support.h"
#include "engine/render/render_device.h"
#include "engine/render/renderer.h"
#include "foundation/localization/language_enum.h"
#include "foundation/localization/text_helper.h"

namespace {

using E2E::Game;
using ZyPlugin::Localization::LanguageEnum;
using ZyPlugin::Localization::LanguageName;

float Width(const Engine::Text& t) { return dynamic_cast<Engine::RectTransform*>(t.transform())->rect().width; }
float Height(const Engine::Text& t) { return dynamic_cast<Engine::RectTransform*>(t.transform())->rect().height; }

// Every text of the instance that takes its words from a key, fitting its box.
void ExpectTextsFit(Engine::GameObject* root, const std::string& where) {
  ASSERT_NE(root, nullptr) << where;
  for (auto* helper : root->GetComponentsInChildren<ZyLocalization::TextHelper>(true)) {
    helper->Refresh();  // hidden objects, such as the open buttons of locked boards, are texted when shown
    auto* t = helper->GetComponent<Engine::Text>();
    if (t->text.empty()) continue;
    ASSERT_GT(t->preferredHeight(), 0) << "texts are measured";
    // One line always shows whole, however tall its script's line is. Lines are laid out in
    // pixels, so a box only just too small drops its last line at some screen sizes.
    bool oneLine = t->preferredWidth() <= Width(*t) && t->text.find('\n') == std::string::npos;
    bool fits = oneLine || t->preferredHeight() <= Height(*t);
    EXPECT_TRUE(fits) << where << " " << helper->Key << " needs " << t->preferredWidth() << " x " << t->preferredHeight()
                      << " in " << Width(*t) << " x " << Height(*t) << ": " << t->text;
  }
}

class EndToEndLook : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(EndToEndLook, MenuAndBoardTextsFitInEveryLanguage) {
  auto [width, height] = GetParam();
  Game g(width, height);
  Engine::Renderer::SetDevice(Engine::CreateOffscreenDevice(width, height));  // measures the texts
  ASSERT_TRUE(g.Start());
  for (LanguageEnum lang : ZyPlugin::Localization::AllLanguages()) {
    if (lang == LanguageEnum::unkonwn) continue;
    Game::menu().ChangeLanguage(lang);
    g.world.Step();
    const std::string where = std::to_string(width) + "x" + std::to_string(height) + " " + LanguageName(lang);
    ExpectTextsFit(Game::Find("MainGameBoard"), where + " menu");
    g.Tap(Game::Find("MainGameBoard", "BG/Button_Easy"));
    ExpectTextsFit(Game::Find("GameBoard"), where + " board");
    Game::menu().BackTo(MainGameBoard::Group, true);
    g.world.Step(2);
  }
}

INSTANTIATE_TEST_SUITE_P(PhoneAndDesktop, EndToEndLook, ::testing::Values(std::pair{540, 960}, std::pair{1280, 720}),
                         [](const auto& info) { return std::to_string(info.param.first) + "x" + std::to_string(info.param.second); });

}  // namespace
