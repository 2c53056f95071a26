// The house-ad dialog of a TV build as drawn, on a TV screen and on a phone, for both kinds of
// ad: the picture, a QR code that scans to the ad's address, and the back button after 3 s.
// With ZY_SCREENSHOT_DIR set, each state is also written there as a PNG.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <zbar.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/e2e_test_support.h"
#include "engine/platform/step_until.h"
#include "engine/render/render_device.h"
#include "engine/render/renderer.h"
#include "foundation/localization/language_enum.h"
#include "foundation/localization/text_helper.h"
#include "services/ads/ads_module.h"
#include "services/ads/zorv_ad_dialog.h"
#include "services/ads/zorv_ads_test_support.h"

namespace {

using E2E::Game;
using ZyPlugin::Localization::LanguageEnum;
using ZyPlugin::Localization::LanguageName;

// The QR symbol zbar reads in the frame just drawn; nothing when it finds none.
std::optional<std::string> ScanFrame() {
  std::string png;
  if (!Engine::Renderer::EncodeScreenshot(png)) return std::nullopt;
  // SDL reads from the string's own memory, so png has to stay alive during the load. The final 1
  // makes SDL_image close the stream, even on failure.
  SDL_Surface* raw = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
  if (!raw) return std::nullopt;
  // One fixed layout, whatever the PNG held: the bytes of a pixel are red, green, blue and alpha
  // in this order, as the loop below expects.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  // One byte per pixel with no gaps between the rows, the layout the scanner is given.
  std::vector<unsigned char> grey(size_t(s->w) * size_t(s->h));
  for (int y = 0; y < s->h; ++y) {
    // Rows of a surface may be padded, so the step from one to the next is pitch and not four
    // times the width.
    const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    // The weights 3, 6 and 1 add up to 10, so white stays 255, and pure red becomes 255 * 3 / 10 =
    // 76.
    for (int x = 0; x < s->w; ++x)
      grey[size_t(y) * s->w + x] = static_cast<unsigned char>((row[4 * x] * 3 + row[4 * x + 1] * 6 + row[4 * x + 2]) / 10);
  }
  zbar::ImageScanner scanner;
  // Switches all code types off before QR alone is switched on; in the other order the QR setting
  // would be undone.
  scanner.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
  scanner.set_config(zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
  // Y800 is plain 8-bit grey. The image refers to the vector's memory without copying it, so grey
  // must outlive the scan.
  zbar::Image image(unsigned(s->w), unsigned(s->h), "Y800", grey.data(), grey.size());
  SDL_FreeSurface(s);
  // The result is the number of symbols found, 0 for none and negative for an error; both of the
  // latter count as nothing read.
  if (scanner.scan(image) <= 0) return std::nullopt;
  return image.symbol_begin()->get_data();
}

TEST(EndToEndHouseAds, TheDialogShowsThePictureAScannableCodeAndTheBackButtonAfterThreeSeconds) {
  // Without the variable every check still runs; only the files aren't written.
  const char* dir = std::getenv("ZY_SCREENSHOT_DIR");
  if (dir) std::filesystem::create_directories(dir);
  for (auto [w, h] : {std::pair{1920, 1080}, std::pair{540, 960}}) {
    for (int type : {1, 2}) {
      SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " type " + std::to_string(type));
      Game g(w, h);
      GameClient::Testing::HouseAdService service;
      std::string url = "https://games.example/app/" + std::to_string(type);
      // The address ends in the ad's type, so a code drawn for the other kind of ad wouldn't
      // match.
      service.Ad(20 + type, type, url);
      Game::UseTVBuild();
      ASSERT_TRUE(g.Start());
      GameClient::AdsModule& ads = *GameClient::Client::Ins()->Ads;
      // The ad comes from the service some time after the start, and it has to be there before the
      // dialog is opened.
      ASSERT_TRUE(TestSupport::StepUntil(g.world, [&] { return ads.ZorvAdInfo() != nullptr; }));

      ads.ShowZorvAd(nullptr);
      ASSERT_EQ(Game::TopGroup(), "AlphaBGBlock ZorvAdDialog");
      // The dialog is on top at once, but its picture and code arrive later; a frame drawn before
      // both are there would have nothing to scan.
      ASSERT_TRUE(TestSupport::StepUntil(g.world, [] { return Game::Shown("ZorvAdDialog", "Content/Pic") &&
                                                               Game::Find("ZorvAdDialog")->GetComponent<UI::ZorvAdDialog>()->QRCode->texture; }));
      EXPECT_EQ(Game::Shown("ZorvAdDialog", "Content/Install"), type == 1);
      EXPECT_EQ(Game::Shown("ZorvAdDialog", "Content/View"), type == 2);
      EXPECT_FALSE(Game::Shown("ZorvAdDialog", "Content/BtnBack"));
      EXPECT_EQ(Game::TextOf("ZorvAdDialog", "Content/BtnReward/Text"), "Claim Reward");

      // Set only now, when frames are to be read, and at the size of the screen under test.
      Engine::Renderer::SetDevice(Engine::CreateOffscreenDevice(w, h));
      const std::string name = std::string(type == 1 ? "house_ad_install_" : "house_ad_view_") + std::to_string(w) +
                               "x" + std::to_string(h);
      // The frame is stepped even when no file is wanted, because ScanFrame reads what this step
      // has drawn. A name comes out as house_ad_install_1920x1080_back.png.
      auto shoot = [&](const std::string& when) {
        g.world.Step();
        if (dir) Engine::Renderer::SaveScreenshot((std::filesystem::path(dir) / (name + when + ".png")).string());
      };
      shoot("");
      EXPECT_EQ(ScanFrame(), url) << "the code on screen scans to the ad's address";
      // The whole delay is counted from here, so by its end it has certainly passed since the
      // dialog opened.
      g.world.StepSeconds(UI::ZorvAdDialog::BackButtonDelay);
      EXPECT_TRUE(Game::Shown("ZorvAdDialog", "Content/BtnBack"));
      shoot("_back");
      Engine::Renderer::SetDevice(nullptr);

      g.Tap(Game::Find("ZorvAdDialog", "Content/BtnBack"));
      g.world.StepSeconds(0.5f);
      EXPECT_EQ(Game::TopGroup(), "MainGameBoard");
      // The first request fetched the ad shown here, so a second one is due to the closing.
      EXPECT_TRUE(TestSupport::StepUntil(g.world, [&] { return service.Count(service.kGetAd) == 2; }))
          << "closing fetches the next ad";
    }
  }
}

// Every keyed text of the dialog fits its box in every language, the reward and back buttons
// and both hints included.
TEST(EndToEndHouseAds, TheDialogsTextsFitInEveryLanguage) {
  Game g(540, 960);
  GameClient::Testing::HouseAdService service;
  service.Ad(30, 1, "https://games.example/app");
  Game::UseTVBuild();
  // Set before Start, so that all texts are laid out with real measurements.
  Engine::Renderer::SetDevice(Engine::CreateOffscreenDevice(540, 960));  // measures the texts
  ASSERT_TRUE(g.Start());
  GameClient::AdsModule& ads = *GameClient::Client::Ins()->Ads;
  ASSERT_TRUE(TestSupport::StepUntil(g.world, [&] { return ads.ZorvAdInfo() != nullptr; }));
  ads.ShowZorvAd(nullptr);
  Engine::GameObject* dialog = Game::Find("ZorvAdDialog");
  ASSERT_NE(dialog, nullptr);
  for (LanguageEnum lang : ZyPlugin::Localization::AllLanguages()) {
    if (lang == LanguageEnum::unkonwn) continue;
    Game::menu().ChangeLanguage(lang);
    g.world.Step();
    // The true includes inactive objects: an ad of type 1 shows only one hint and no back button
    // at first, yet the hidden texts are measured too.
    for (auto* helper : dialog->GetComponentsInChildren<ZyLocalization::TextHelper>(true)) {
      // Puts the text of the current language in place before measuring, for hidden helpers as
      // well.
      helper->Refresh();
      auto* t = helper->GetComponent<Engine::Text>();
      auto rect = dynamic_cast<Engine::RectTransform*>(t->transform())->rect();
      // A text passes in one of two ways: on a single line within the width, or wrapped within the
      // height. One needing 280 in a box 300 wide passes by width alone, unless it holds a line
      // break.
      bool oneLine = t->preferredWidth() <= rect.width && t->text.find('\n') == std::string::npos;
      EXPECT_TRUE(oneLine || t->preferredHeight() <= rect.height)
          << LanguageName(lang) << " " << helper->Key << " needs " << t->preferredWidth() << " x "
          << t->preferredHeight() << " in " << rect.width << " x " << rect.height << ": " << t->text;
    }
  }
  Engine::Renderer::SetDevice(nullptr);
}

}  // namespace
