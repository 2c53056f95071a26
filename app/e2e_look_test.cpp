// How the difficulty menu and the boards look in every language, on a phone and on a desktop
// window: every keyed text fits its box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/e2e_look_support.h"
#include "app/e2e_test_support.h"
#include "engine/render/render_device.h"
#include "engine/render/renderer.h"
#include "foundation/localization/language_enum.h"
#include "foundation/localization/text_helper.h"
#include "foundation/localization/localized_util.h"
#include "ui/presentation/common_tip.h"
#include "ui/presentation/wait_tip.h"

namespace {

using E2E::ExpectTextsFit;
using E2E::Game;
using ZyPlugin::Localization::LanguageEnum;
using ZyPlugin::Localization::LanguageName;

// WCAG's relative luminance and contrast ratio.
float Luminance(Engine::Color c) {
  // Undoes the sRGB coding of one channel in 0..1, with a straight line near black and a power
  // curve above it, since luminance adds up light, not coded values. For example 0.5 becomes about
  // 0.214.
  auto lin = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}
// The lighter colour goes on top whichever argument it is, so text and background may be passed in
// either order. The 0.05 keeps the division finite for black: white on black gives 1.05 / 0.05 =
// 21, equal colours give 1.
float Contrast(Engine::Color a, Engine::Color b) {
  float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// The locked boards' two lines sit on the grey face, not on its lip (the lowest 16 units of the
// button), and read clearly against the face as drawn.
void ExpectLockedButtonsReadable(const std::string& where) {
  for (const char* button : {"BG/Button_Hard/False", "BG/Button_Expert/False"}) {
    auto* face = dynamic_cast<Engine::RectTransform*>(Game::Find("MainGameBoard", button)->transform());
    Engine::Vector3 f[4];
    face->GetWorldCorners(f);
    // Pixels per layout unit, from the face's left edge on the screen against its height in the
    // layout, so the 12 and 16 units below hold at both window sizes.
    float unit = (f[1].y - f[0].y) / face->rect().height;
    // World corners count y from the bottom and ReadPixel counts rows from the top, hence the
    // flip. The sample is taken 12 units in from the left edge, halfway up the face.
    Engine::Color32 px = Engine::Renderer::device().ReadPixel(int(f[0].x + 12 * unit), Engine::Screen::height() - int((f[0].y + f[1].y) / 2));
    Engine::Color drawn(px.r / 255.0f, px.g / 255.0f, px.b / 255.0f, 1);
    for (const char* line : {"Name", "Text_Lock"}) {
      Engine::GameObject* go = Game::Find("MainGameBoard", std::string(button) + "/" + line);
      Engine::Vector3 t[4];
      dynamic_cast<Engine::RectTransform*>(go->transform())->GetWorldCorners(t);
      // Half a pixel of slack is allowed for rounding at the lip, but none at the top edge.
      EXPECT_GE(t[0].y, f[0].y + 16 * unit - 0.5f) << where << " " << button << "/" << line << " reaches the lip";
      EXPECT_LE(t[1].y, f[1].y) << where << " " << button << "/" << line;
      // 4.5 is WCAG's AA minimum for text of normal size. The text's own colour is compared with
      // the face as it was drawn, so a tint on the face counts.
      EXPECT_GE(Contrast(go->GetComponent<Engine::Text>()->color, drawn), 4.5f) << where << " " << button << "/" << line;
    }
  }
}

class EndToEndLook : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(EndToEndLook, MenuAndBoardTextsFitInEveryLanguage) {
  auto [width, height] = GetParam();
  Game g(width, height);
  // Set after the Game is built and before Start. ExpectTextsFit needs measured heights above
  // zero, and ExpectLockedButtonsReadable reads its pixels from this same device.
  Engine::Renderer::SetDevice(Engine::CreateOffscreenDevice(width, height));  // measures the texts
  ASSERT_TRUE(g.Start());
  ExpectLockedButtonsReadable(std::to_string(width) + "x" + std::to_string(height));
  for (LanguageEnum lang : ZyPlugin::Localization::AllLanguages()) {
    if (lang == LanguageEnum::unkonwn) continue;
    Game::menu().ChangeLanguage(lang);
    g.world.Step();
    const std::string where = std::to_string(width) + "x" + std::to_string(height) + " " + LanguageName(lang);
    ExpectTextsFit(Game::Find("MainGameBoard"), where + " menu");
    g.Tap(Game::Find("MainGameBoard", "BG/Button_Easy"));
    ExpectTextsFit(Game::Find("GameBoard"), where + " board");
    // The next language needs the menu on top again, both to measure its texts and to tap the easy
    // button.
    Game::menu().BackTo(MainGameBoard::Group, true);
    g.world.Step(2);
  }
}

INSTANTIATE_TEST_SUITE_P(PhoneAndDesktop, EndToEndLook, ::testing::Values(std::pair{540, 960}, std::pair{1280, 720}),
                         [](const auto& info) { return std::to_string(info.param.first) + "x" + std::to_string(info.param.second); });

// The toast and the busy indicator take their language's text and font as every other label does,
// and follow a switch.
TEST(EndToEndTips, TheToastAndTheBusyIndicatorSpeakTheLanguage) {
  Game g;
  ASSERT_TRUE(g.Start());
  struct Case {
    LanguageEnum lang;
    const char* font;
  } cases[] = {{LanguageEnum::zh, "Fonts/FZCYJT"}, {LanguageEnum::zht, "Fonts/FZCYJT_TC"}, {LanguageEnum::de, "Fonts/Other"}};
  for (const Case& c : cases) {
    Game::menu().ChangeLanguage(c.lang);
    g.Tap(Game::Find("MainGameBoard", "BG/Button_Hard/False"));
    Engine::Text* toast = UI::CommonTip::Ins()->Content.get();
    // The expected words are looked up after the switch, so they are those of the case's language.
    EXPECT_EQ(toast->text, LocalizedUtil::ToLocalized("CommonTip_BackGround_Text")) << LanguageName(c.lang);
    EXPECT_EQ(toast->font->name(), c.font);
    UI::WaitTip::Show();
    g.world.StepSeconds(1.2f);
    auto* busy = UI::WaitTip::Ins()->transform()->Find("Text")->gameObject()->GetComponent<Engine::Text>();
    EXPECT_EQ(busy->text, LocalizedUtil::ToLocalized("WaitTip_Text_Wait")) << LanguageName(c.lang);
    // The check above would also pass if both sides held the same English words. None of the cases
    // is English, so this rules that out.
    EXPECT_NE(busy->text, "Please wait...");
    EXPECT_EQ(busy->font->name(), c.font);
    UI::WaitTip::Hide();
    // With the 1.2 seconds above, 3.2 seconds are stepped between one case's toast and the next
    // tap.
    g.world.StepSeconds(2.0f);
  }
}

}  // namespace
