#include "services/ads/ads_module.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/localization/localization.h"
#include "game/ads/ads_test_support.h"
#include "ui/presentation/common_tip.h"

namespace GameClient {
namespace {

using ZyPlugin::Data::Json::JObject;

class AdsModuleTest : public Testing::AdsTest {
 protected:
  // The index of the first log entry holding `text`, or -1.
  int LogIndex(const std::string& text) {
    // Entries are in the order they were logged, so comparing two indices compares two moments.
    const auto& entries = world().log().Entries();
    for (size_t i = 0; i < entries.size(); ++i)
      if (entries[i].message.find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
  }
};

TEST_F(AdsModuleTest, TheStartContinuesBeforeAskingForTheAdNetworksAndTheMenuAsksForItsBanner) {
  Start();
  ASSERT_EQ(desktop.CallsOf(Testing::kInitAds).size(), 1u);
  // Rules out -1, which would stand for a missing entry, before the index is used for the order.
  EXPECT_GE(LogIndex("[Native] initAds"), 0);
  EXPECT_LT(LogIndex("[客户端]初始化完成"), LogIndex("[Native] initAds")) << "the whole start-up ran inside the continuation";

  auto banner = desktop.CallsOf(Testing::kShowBanner);
  ASSERT_EQ(banner.size(), 1u);
  EXPECT_EQ(banner[0].StringArg(0), "sd");
  // Arguments 1 and 2 are callback ids; a registered callback has an id of 0 or more.
  EXPECT_GE(banner[0].IntArg(1), 0);
  EXPECT_GE(banner[0].IntArg(2), 0);
  EXPECT_FALSE(banner[0].args.at(3).AsBool()) << "at the bottom";
}

TEST_F(AdsModuleTest, AReadyVideoFreezesTheIntervalClockAndAnswersThroughTwoRealCallbacks) {
  Start();
  std::vector<std::string> heard;
  // A null result is written as "null", so the list shows both how often the finish ran and with
  // what.
  Host().Ads->ShowVideo("revive", nullptr, [&heard](const JObject::Ptr& r) { heard.push_back(r ? r->ToString() : "null"); });
  EXPECT_EQ(desktop.CallsOf(Testing::kIsVideoReady).back().StringArg(0), "") << "readiness is asked without placement";
  auto video = desktop.CallsOf(Testing::kShowVideo);
  ASSERT_EQ(video.size(), 1u);
  EXPECT_EQ(video[0].StringArg(0), "revive");
  EXPECT_GE(video[0].IntArg(1), 0) << "a real start id though no onStart was given";
  EXPECT_GE(video[0].IntArg(2), 0);
  // Set before any frame passes, so the pause that the video causes already finds it.
  EXPECT_TRUE(pacing().isRewardAd);

  world().StepSeconds(0.1f);
  EXPECT_TRUE(Engine::Application::isPaused());
  EXPECT_TRUE(heard.empty());
  world().StepSeconds(1.6f);
  EXPECT_FALSE(Engine::Application::isPaused());
  EXPECT_EQ(heard, std::vector<std::string>{R"({"Status":true})"});
  EXPECT_FALSE(pacing().isRewardAd) << "the resume ended it";
  EXPECT_EQ(TopPage(), "MainGameBoard") << "no return interstitial after a video";
}

TEST_F(AdsModuleTest, NoReadyVideoShowsTheToastAndAnswersFalseBeforeReturning) {
  nlohmann::json patch = {{"Ads", {{"Video", {{"Ready", false}}}}}};
  std::ifstream in(std::string(ZY_SOURCE_DIR) + "/resources/native/desktop.json");
  nlohmann::json doc = nlohmann::json::parse(in);
  // The merge changes Ads.Video.Ready alone and keeps every other setting of the shipped file.
  doc.merge_patch(patch);
  std::string file = dir / "desktop.json";
  // The unnamed stream closes at the end of this statement, so the file is complete before
  // Install() is given its path.
  std::ofstream(file) << doc.dump();
  desktop.Install({file, nullptr});
  Start();

  std::vector<std::string> heard;
  Host().Ads->ShowVideo("", [&heard](const JObject::Ptr&) { heard.push_back("start"); },
                        [&heard](const JObject::Ptr& r) { heard.push_back(r->ToString()); });
  // No frame has been stepped, so the answer came inside ShowVideo(), and the absence of "start"
  // shows that onStart was not called.
  EXPECT_EQ(heard, std::vector<std::string>{R"({"Status":false})"});
  EXPECT_TRUE(desktop.CallsOf(Testing::kShowVideo).empty());
  EXPECT_FALSE(pacing().isRewardAd);
  world().Step();
  ASSERT_NE(UI::CommonTip::Ins(), nullptr);
  EXPECT_EQ(UI::CommonTip::Ins()->Content->text, "The video is not ready yet. Please try again later.");
}

TEST_F(AdsModuleTest, WithoutThePacingAVideoStillPlays) {
  Start();
  Engine::Object::Destroy(pacing().gameObject());
  // After this step pacing() would dereference null; the rest of the test must reach the video
  // through the host only.
  world().Step();
  bool finished = false;
  Host().Ads->ShowVideo("", nullptr, [&finished](const JObject::Ptr&) { finished = true; });
  world().StepSeconds(2);
  EXPECT_TRUE(finished);
}

TEST_F(AdsModuleTest, RectanglesGoAsScreenFractionsWithDotsInEveryLanguage) {
  Start();
  auto* canvasGo = Engine::GameObject::Create("Canvas");
  canvasGo->AddComponent<Engine::RectTransform>();
  canvasGo->AddComponent<Engine::Canvas>();
  // With zero offsets a rectangle coincides with its anchors, so the anchors are directly its
  // fractions of the canvas.
  auto make = [canvasGo](Engine::Vector2 min, Engine::Vector2 max) {
    auto* rt = Engine::GameObject::Create("Rect")->AddComponent<Engine::RectTransform>();
    rt->SetParent(canvasGo->transform(), false);
    rt->SetAnchorMin(min);
    rt->SetAnchorMax(max);
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 0});
    return rt;
  };
  auto* whole = make({0, 0}, {1, 1});
  auto* middle = make({0.25f, 0.5f}, {0.75f, 0.875f});
  // German writes decimals with a comma, which would show up if the numbers were formatted by
  // language.
  ZyPlugin::Localization::Localization::SetLanguage(ZyPlugin::Localization::LanguageEnum::de);
  EXPECT_EQ(AdsModule::GetCornerInfo(*whole), "0|0|1|1");
  // The order is left, top, width, height, with the top measured downwards while anchors count
  // upwards: 1 - 0.875 = 0.125, and the height is 0.875 - 0.5 = 0.375.
  EXPECT_EQ(AdsModule::GetCornerInfo(*middle), "0.25|0.125|0.5|0.375");

  Host().Ads->ShowNative(middle, "native");
  EXPECT_EQ(desktop.CallsOf(26).back().StringArg(1), "0.25|0.125|0.5|0.375");
  // The reference becomes null once the object is gone, which a plain pointer would not. ShowBox()
  // must then log an error and send nothing.
  Engine::Ref<Engine::RectTransform> gone = middle;
  Engine::Object::Destroy(middle->gameObject());
  world().Step();
  Host().Ads->ShowBox(gone, "box");
  EXPECT_TRUE(world().log().Contains(Engine::LogLevel::Error, "[AdModule]:ShowBox Rect is NULL"));
  EXPECT_TRUE(desktop.CallsOf(41).empty());
}

}  // namespace
}  // namespace GameClient
