// The developer test panels from the start scene with the --test-panels switch on, against the
// scripted desktop Android side; and without it, no panel.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "app/e2e_test_support.h"
#include "app/test_panels.h"
#include "engine/input/key_code.h"
#include "game/shell/main_board.h"
#include "services/ads/ads_module.h"

namespace {

using E2E::Game;

// The numbers under which the desktop bridge records its calls; Hold and CallsOf take them.
constexpr int kLogin = 11, kOrder = 13, kShowNative = 26, kHideNative = 27, kShowFloat = 28, kHideFloat = 29;
const std::string kLoginLine = "======>>>>>> [Login] <<<<<<====== Callback : ";
const std::string kOrderLine = "======>>>>>> [Order] <<<<<<====== Callback : ";

// Runs each test on its own Game, with the desktop bridge playing the Android side. The tests
// press panel buttons, then compare the log lines and the calls the bridge recorded.
class EndToEndPanels : public ::testing::Test {
 protected:
  // The bridge is shared by the whole process, so the shipped settings go back in for the tests
  // that follow, also when an assertion has ended the test early.
  ~EndToEndPanels() override {
    Native::Desktop::Ins().Install({std::string(ZY_SOURCE_DIR) + "/resources/native/desktop.json", nullptr});
  }

  // The shipped Android-side settings, changed by `edit`.
  void Settings(const std::function<void(nlohmann::json&)>& edit) {
    // The shipped file is only read. The edited copy goes into this Game's own streaming folder,
    // so no test sees another's changes.
    std::ifstream in(std::string(ZY_SOURCE_DIR) + "/resources/native/desktop.json");
    nlohmann::json doc = nlohmann::json::parse(in);
    edit(doc);
    const std::string file = std::string(g.streaming.path()) + "/desktop.json";
    // The unnamed stream closes at the end of this statement, so the file is complete before
    // Install gets its path.
    std::ofstream(file) << doc.dump();
    Native::Desktop::Ins().Install({file, nullptr});
  }
  // False means either that the start failed or that another panel is on top. The switch has to be
  // on before Start.
  bool StartWithPanels() {
    App::EnableTestPanels();
    if (!g.Start()) return false;
    g.world.Step(2);
    return g.TopGroup() == "MainBoard";
  }
  // Runs three frames after the tap, which gives an answer time to come back and be logged before
  // the test reads the log.
  void Press(const std::string& button) {
    g.Tap(Game::Find("MainBoard", "node/" + button));
    g.world.Step(3);
  }
  // Log lines that start with `prefix`.
  std::vector<std::string> Lines(const std::string& prefix) {
    std::vector<std::string> out;
    // rfind from position 0 can match only at the start, so a prefix quoted inside another message
    // is not counted.
    for (const Engine::LogEntry& e : g.world.log().Entries())
      if (e.message.rfind(prefix, 0) == 0) out.push_back(e.message);
    return out;
  }
  // Searches whole messages, unlike Lines, because a secret must not show up anywhere in the log.
  bool Logged(const std::string& text) {
    for (const Engine::LogEntry& e : g.world.log().Entries())
      if (e.message.find(text) != std::string::npos) return true;
    return false;
  }

  Game g;
};

TEST_F(EndToEndPanels, LoginAnswersAreLoggedMaskedOrAsFailed) {
  Settings([](nlohmann::json& doc) {
    doc["Answers"]["login"] = {{"Status", true}, {"type", "desktop"}, {"openid", "player-77"},
                               {"token", "tok-8f1c2e"}, {"profile", {{"name", "Ann"}, {"password", "pw-5"}}}};
  });
  ASSERT_TRUE(StartWithPanels()) << g.TopGroup();
  Press("Button_Login");
  ASSERT_EQ(Lines(kLoginLine).size(), 1u);
  // The keys come out sorted, with the capital S first, not in the order of the answer above. The
  // openid, the token and the password nested in the profile are masked, while type and name stay
  // readable.
  EXPECT_EQ(Lines(kLoginLine)[0],
            kLoginLine + R"({"Status":true,"openid":"***","profile":{"name":"Ann","password":"***"},"token":"***","type":"desktop"})");
  for (const char* secret : {"tok-8f1c2e", "player-77", "pw-5"}) EXPECT_FALSE(Logged(secret)) << secret;

  // No answer the app can read.
  Native::Desktop::Ins().Hold(kLogin);
  Press("Button_Login");
  // The list still holds the first login, so the waiting one is the last entry.
  auto held = Native::Desktop::Ins().CallsOf(kLogin);
  ASSERT_FALSE(held.empty());
  // Argument 1 of the recorded call is the number by which Answer finds the waiting request.
  Native::Desktop::Ins().Answer(held.back().IntArg(1), "");
  g.world.Step(3);
  ASSERT_EQ(Lines(kLoginLine).size(), 2u);
  EXPECT_EQ(Lines(kLoginLine)[1], kLoginLine + "Login Failed");
  EXPECT_TRUE(g.Errors().empty()) << g.Errors().front();
}

TEST_F(EndToEndPanels, OrderBuysTheFirstCoinProductOrLogsTheFailure) {
  ASSERT_TRUE(StartWithPanels());
  Press("Button_Order");
  g.world.Step(5);
  ASSERT_EQ(Lines(kOrderLine).size(), 1u);
  // What is logged is the bought product's payload, while the product's own name is looked for in
  // the call to the bridge below.
  EXPECT_EQ(Lines(kOrderLine)[0], kOrderLine + R"([{"type":"coin","count":100}])");
  auto orders = Native::Desktop::Ins().CallsOf(kOrder);
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_NE(orders[0].StringArg(0).find("coin_small"), std::string::npos) << orders[0].StringArg(0);

  Native::Desktop::Ins().Hold(kOrder);
  Press("Button_Order");
  // Fetched again because orders is a copy made before the second press.
  orders = Native::Desktop::Ins().CallsOf(kOrder);
  ASSERT_EQ(orders.size(), 2u);
  Native::Desktop::Ins().Answer(orders.back().IntArg(1), "");
  g.world.Step(5);
  ASSERT_EQ(Lines(kOrderLine).size(), 2u);
  EXPECT_EQ(Lines(kOrderLine)[1], kOrderLine + "Order Failed");
}

TEST_F(EndToEndPanels, WithoutACoinProductNothingIsBought) {
  ZyPlugin::Testing::TempDir res;
  res.Write("OfflineIAP.json",
            R"([{"id": 3, "name": "remove_ads", "payload": [{"type": "remove_ads", "count": 1}],)"
            R"( "info": {"name": "Remove Ads", "desc": "No ads", "type": 1, "ptype": 1},)"
            R"( "usPrice": 2.99, "cnPrice": 18, "order": 3, "googlePlayID": "remove_ads"}])");
  // The temporary folder goes in front of the default roots, so its product list, which has only
  // remove_ads, is the one the game loads. This has to happen before the start.
  auto roots = Engine::Resources::DefaultRoots();
  roots.insert(roots.begin(), res.path());
  Engine::Resources::SetRoots(roots);
  ASSERT_TRUE(StartWithPanels());
  Press("Button_Order");
  g.world.Step(5);
  // No order reaches the bridge and no callback line appears, not even the one for a failed order.
  EXPECT_TRUE(Native::Desktop::Ins().CallsOf(kOrder).empty());
  EXPECT_TRUE(Lines(kOrderLine).empty());
  // The roots are static and outlive this Game, so they are put back for later tests.
  Engine::Resources::SetRoots(Engine::Resources::DefaultRoots());
}

TEST_F(EndToEndPanels, AdButtonsReachTheBridge) {
  ASSERT_TRUE(StartWithPanels());
  Press("Button_InterAd");
  g.world.StepSeconds(1.5f);
  // Comparing the whole vector checks the text and also that the line was logged exactly once.
  EXPECT_EQ(Lines("======>>>>>> [Ad] <<<<<<====== Start Inter : "),
            std::vector<std::string>{R"(======>>>>>> [Ad] <<<<<<====== Start Inter : {"Status":true})"});
  EXPECT_EQ(Lines("======>>>>>> [Ad] <<<<<<====== Finish Inter : "),
            std::vector<std::string>{R"(======>>>>>> [Ad] <<<<<<====== Finish Inter : {"Status":true})"});
  Press("Button_RewardAd");
  g.world.StepSeconds(2);
  EXPECT_EQ(Lines("======>>>>>> [Ad] <<<<<<====== Start Video : ").size(), 1u);
  EXPECT_EQ(Lines("======>>>>>> [Ad] <<<<<<====== Finish Video : "),
            std::vector<std::string>{R"(======>>>>>> [Ad] <<<<<<====== Finish Video : {"Status":true})"});

  auto* board = Game::Find("MainBoard")->GetComponent<MainBoard>();
  auto& bridge = Native::Desktop::Ins();
  Press("Button_ShowNative");
  Press("Button_ShowFloat");
  ASSERT_EQ(bridge.CallsOf(kShowNative).size(), 1u);
  ASSERT_EQ(bridge.CallsOf(kShowFloat).size(), 1u);
  // (placement, the rectangle's place on the screen)
  EXPECT_EQ(bridge.CallsOf(kShowNative)[0].StringArg(0), "Native");
  // The expected place is computed from the board's own rectangle, so the test holds when the
  // layout changes.
  EXPECT_EQ(bridge.CallsOf(kShowNative)[0].StringArg(1), GameClient::AdsModule::GetCornerInfo(*board->nativeAd));
  EXPECT_EQ(bridge.CallsOf(kShowFloat)[0].StringArg(0), "Float");
  EXPECT_EQ(bridge.CallsOf(kShowFloat)[0].StringArg(1), GameClient::AdsModule::GetCornerInfo(*board->floatAd));
  // The two places must differ, or the checks above could not tell a mixed-up rectangle.
  EXPECT_NE(bridge.CallsOf(kShowNative)[0].StringArg(1), bridge.CallsOf(kShowFloat)[0].StringArg(1));
  Press("Button_HideNative");
  Press("Button_HideFloat");
  EXPECT_EQ(bridge.CallsOf(kHideNative).size(), 1u);
  EXPECT_EQ(bridge.CallsOf(kHideFloat).size(), 1u);

  // The banner buttons do nothing.
  const size_t calls = bridge.Calls().size();
  Press("Button_ShowBanner");
  Press("Button_HideBanner");
  // Counts calls of every number, so a banner button cannot reach the bridge under some other one.
  EXPECT_EQ(bridge.Calls().size(), calls);
  EXPECT_EQ(g.TopGroup(), "MainBoard");
}

TEST_F(EndToEndPanels, LocalizationAndBackReturnToTheDifficultyMenu) {
  ASSERT_TRUE(StartWithPanels());
  Press("Button_Localization");
  ASSERT_EQ(g.TopGroup(), "LocalizationBoard");
  EXPECT_EQ(g.TextOf("LocalizationBoard", "node/Text_Language"), "Current language: English");
  auto* loc = Game::Find("LocalizationBoard")->GetComponent<LocalizationBoard>();
  ASSERT_TRUE(loc->dynamicText);
  EXPECT_EQ(loc->dynamicText->text, "Best time: 01:25");
  g.Tap(Game::Find("LocalizationBoard", "Back"));
  g.world.Step(2);
  EXPECT_EQ(g.TopGroup(), "MainBoard");

  // Again in Chinese, left by the back key this time.
  Game::menu().ChangeLanguage(ZyPlugin::Localization::LanguageEnum::zh);
  Press("Button_Localization");
  EXPECT_EQ(g.TextOf("LocalizationBoard", "node/Text_Language"), "当前语言：简体中文");
  g.Play(Engine::InputScript().Key(0, Engine::KeyCode::Escape));
  EXPECT_EQ(g.TopGroup(), "MainBoard");

  g.Tap(Game::Find("MainBoard", "Back"));
  g.world.Step(2);
  EXPECT_EQ(g.TopGroup(), "MainGameBoard");
  // Thirty more frames give the panel time to open a second time, if anything still asks for it.
  g.world.Step(30);
  EXPECT_EQ(g.TopGroup(), "MainGameBoard") << "opened once";
  EXPECT_TRUE(g.Errors().empty()) << g.Errors().front();
}

TEST(EndToEndPanelsOff, WithoutTheSwitchNoPanelOpens) {
  Game g;
  ASSERT_TRUE(g.Start());
  // Waits well past the two frames after which StartWithPanels expects the panel, so a late one
  // would be noticed too.
  g.world.Step(30);
  EXPECT_EQ(g.TopGroup(), "MainGameBoard");
  EXPECT_EQ(Game::Find("MainBoard"), nullptr);
  EXPECT_FALSE(g.world.log().Contains("MainBoard"));
}

}  // namespace
