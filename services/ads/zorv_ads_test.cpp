/*
 * Drives the TV house ads from the fetch through the dialog to the reward claim and the picture
 * cache, against a loopback HTTPS service. A test scripts the service's replies, starts a host and
 * steps frames until an answer, a dialog or a request shows up. The scripted replies, the held ad
 * and the dialog stack are shared state: showing a used ad, closing the dialog or winning a claim
 * fetches again, so the next reply has to be scripted before the step that triggers it. The last
 * test steers the clock instead and checks the hours in which ads stay hidden.
 */
#include "services/ads/zorv_ads.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/client_config.h"
#include "client/l_string.h"
#include "engine/platform/paths.h"
#include "services/ads/ads_module.h"
#include "services/ads/zorv_ad_dialog.h"
#include "services/ads/zorv_ads_test_support.h"
#include "services/analytics/service_test_support.h"
#include "ui/presentation/common_tip.h"
#include "ui/presentation/menu_scene_objects.h"
#include "ui/presentation/wait_tip.h"
#include "ui/stack/ui_mod.h"

namespace GameClient {
namespace {

using Testing::HouseAdService;
using Testing::JsonReply;
using TestSupport::Reply;
namespace fs = std::filesystem;

// Puts the menu's scene objects and the ad texts in place before a test body runs, so that
// dialogs, toasts and the busy indicator have somewhere to appear.
class ZorvAdsTest : public Testing::ServiceTest {
 protected:
  ZorvAdsTest() {
    UI::AddMenuSceneObjects();
    LString::Load_ZorvText();
  }

  // The host of a TV build, its first ad fetched.
  AdsModule& StartTV() {
    // The mode is switched on after the host has started, so Ready is called by hand to begin the
    // first fetch. The caller must have scripted an ad before, or the wait for ZorvAdInfo fails.
    Client& host = StartHost();
    host.Config->TVMode = true;
    host.Ads->Ready();
    EXPECT_NE(host.Ads->Zorv(), nullptr);
    EXPECT_TRUE(StepUntil([&] { return host.Ads->ZorvAdInfo() != nullptr; }));
    return *host.Ads;
  }
  // True once `n` more frames have run (a condition that lets answers land).
  bool Frames(int n) {
    // Written to stand last in a condition, as in `!answers.empty() && Frames(2)`: the short
    // circuit keeps the extra frames from running until the left side holds, and a wrong second
    // answer then has time to arrive.
    world().Step(n);
    return true;
  }
  // An empty result means no tip, a hidden tip or a tip without text; a tip under an inactive
  // parent counts as hidden.
  static std::string Toast() {
    auto* tip = UI::CommonTip::Ins();
    return tip && tip->Content && tip->gameObject()->activeInHierarchy() ? tip->Content->text : "";
  }
  static bool Busy() { return UI::WaitTip::Ins() && UI::WaitTip::Ins()->gameObject()->activeSelf(); }
  // Looks no further than the last group of the topmost page, so a dialog covered by another group
  // reads as nullptr, just like a closed one.
  static UI::ZorvAdDialog* OpenDialog() {
    ZyUI::UIMod<>* menu = ZyUI::UIMod<>::MenuStack();
    if (!menu || menu->Pages.empty()) return nullptr;
    for (const auto& item : menu->Pages.back()->Groups.back()->Items)
      if (auto* d = item.Instance ? item.Instance->GetComponent<UI::ZorvAdDialog>() : nullptr) return d;
    return nullptr;
  }

  // Constructed before the fixture's constructor body and any StartHost, so the service's base
  // address is already in the environment when the ads module asks for it.
  HouseAdService service;
};

// Runs one fetch per case through ShowZorvAd. A failure must end the busy indicator, show a toast
// and answer false exactly once; a success opens the dialog and leaves the answer pending.
TEST_F(ZorvAdsTest, AFetchFailsWithTheServicesWordsBehindTheBusyIndicatorAndAnswersOnce) {
  service.Ad(3, 1, "https://store.example/3");
  AdsModule& ads = StartTV();
  // The toast field has three meanings: nullopt expects the dialog, a text expects exactly that
  // toast, and an empty text expects some toast whose wording is left open.
  struct Case {
    const char* name;
    Reply reply;
    std::optional<std::string> toast;  // nullopt: the dialog opens
  } cases[] = {
      {"success", JsonReply(R"({"code":1,"msg":"","data":{"id":4,"type":2,"url":"u","img":""}})"), std::nullopt},
      {"refused", JsonReply(R"({"code":0,"msg":"no ads today"})"), "no ads today"},
      {"not JSON", Reply::Text("<html>portal</html>"), "返回值为空"},
      {"no code", JsonReply(R"({"msg":"x"})"), ""},
      {"status 500", JsonReply(R"({"code":1})", 500), ""},
      {"stall", Reply::Stall(), "TimeOut"},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without a held ad ShowZorvAd has to fetch; with the previous one still there it would open
    // the dialog at once and the scripted reply would go unused.
    ads.Zorv()->AdInfo.reset();
    service.server().On(HouseAdService::kGetAd, c.reply);
    std::vector<bool> answers;
    ads.ShowZorvAd([&](bool r) { answers.push_back(r); });
    EXPECT_TRUE(Busy());
    if (c.reply.action == Reply::Action::Stall) {
      ASSERT_TRUE(StepUntil([&] { return service.Count(HouseAdService::kGetAd) > 0; }));
      world().Step(5);
      EXPECT_TRUE(answers.empty()) << "no answer before the time-out";
      // Moves the engine's real-time clock past the whole limit in one step, so the stall case
      // ends without the test waiting for it.
      world().AdvanceRealtime(ZorvAds::kTimeOutSeconds);
    }
    ASSERT_TRUE(StepUntil([&] { return !Busy(); }));
    // The answer may be in by now; three more frames would bring out a second one.
    world().Step(3);
    if (!c.toast) {
      EXPECT_TRUE(answers.empty());
      ASSERT_NE(OpenDialog(), nullptr);
      EXPECT_EQ(OpenDialog()->info->ID, 4);
      // Has to come before the close, because closing fetches the next ad and would otherwise
      // receive ad 4 again.
      service.Ad(3, 1, "https://store.example/3");
      OpenDialog()->OnCloseClick();
      ASSERT_TRUE(StepUntil([&] { return ads.ZorvAdInfo() && ads.ZorvAdInfo()->ID == 3 && Frames(1); }))
          << "closing fetches the next ad";
      continue;
    }
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(OpenDialog(), nullptr);
    if (c.toast->empty()) EXPECT_FALSE(Toast().empty());
    else EXPECT_EQ(Toast(), *c.toast);
    service.server().On(HouseAdService::kGetAd, JsonReply("{}"));  // the stalled reply ends with the server
  }
}

// The receiver gets the reply's data member, not the whole envelope. Its exception is logged and
// must not be turned into a second, failing call, which the three extra frames would reveal.
TEST_F(ZorvAdsTest, RequestsGoOnlyToHttpsAndAThrowingReceiverIsAnsweredOnce) {
  StartHost();
  std::string url = ZorvAds::ApiURL("get_adv");
  EXPECT_EQ(url, service.server().Url(HouseAdService::kGetAd));
  service.server().On(HouseAdService::kGetAd, JsonReply(R"({"code":1,"data":{"a":1}})"));
  int calls = 0;
  ZorvAds::RequestAPI(Engine::WebForm{}, url, [&](bool ok, std::shared_ptr<ZyPlugin::Data::Json::JToken> data,
                                                  const std::string&) {
    ++calls;
    EXPECT_TRUE(ok);
    EXPECT_EQ(data->ToString(), R"({"a":1})");
    throw std::runtime_error("receiver broke");
  });
  ASSERT_TRUE(StepUntil([&] { return calls > 0 && Frames(3); }));
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(world().log().Contains("receiver broke"));

  TestSupport::TestServer plain;
  plain.On(HouseAdService::kGetAd, JsonReply(R"({"code":1,"data":{}})"));
  // Tells three outcomes apart: nullopt is no answer yet, an empty text is success and anything
  // else is the refusal's message. ASSERT_TRUE below therefore checks that an answer came, not
  // that it has words.
  std::optional<std::string> error;
  ZorvAds::RequestAPI(Engine::WebForm{}, plain.Url(HouseAdService::kGetAd),
                      [&](bool ok, auto, const std::string& e) { error = ok ? "" : e; });
  world().Step(3);
  ASSERT_TRUE(error);
  EXPECT_NE(*error, "");
  EXPECT_TRUE(plain.Requests().empty()) << "the device id never goes out in the clear";
}

TEST_F(ZorvAdsTest, TheFormsCarryTheAppAndDeviceAndARewardedAdIsFetchedAgain) {
  // The extra text is pasted inside the data object after img, so it needs its leading comma.
  service.Ad(5, 1, "https://store.example/5", R"(,"rewarded":true)");
  AdsModule& ads = StartTV();
  EXPECT_EQ(service.Count(HouseAdService::kGetAd), 1u) << "one ad fetched at start";
  std::string body = service.server().Requests(HouseAdService::kGetAd).front().body;
  EXPECT_EQ(body.rfind("app_id=", 0), 0u) << body;
  EXPECT_NE(body.find("&udid="), std::string::npos) << body;
  ASSERT_TRUE(ads.ZorvAdInfo());
  EXPECT_TRUE(ads.ZorvAdInfo()->IsRewarded);
  EXPECT_EQ(ads.ZorvAdInfo()->ToJson()->ToString(),
            R"({"id":5,"type":1,"url":"https://store.example/5","img":")" +
                service.server().Url(HouseAdService::kPicture) + R"(","rewarded":true})");

  // A different id and type make the second fetch recognisable: ad 5 is already rewarded, so
  // ShowZorvAd must skip it and open on ad 6, whose type 2 swaps the install button for the view
  // button.
  service.Ad(6, 2, "https://store.example/6");
  ads.ShowZorvAd(nullptr);
  EXPECT_EQ(OpenDialog(), nullptr) << "a rewarded ad is not shown again";
  ASSERT_TRUE(StepUntil([&] { return OpenDialog() != nullptr; }));
  EXPECT_EQ(service.Count(HouseAdService::kGetAd), 2u);
  EXPECT_EQ(OpenDialog()->info->ID, 6);
  EXPECT_FALSE(OpenDialog()->goInstall->activeSelf());
  EXPECT_TRUE(OpenDialog()->goView->activeSelf());
}

TEST_F(ZorvAdsTest, DialogShowWithoutAnAdDoesNothingAndOutsideTVNothingHappens) {
  Client& host = StartHost();
  // The null is the answer callback, not the ad; the host holds no ad because its TV mode was
  // never switched on.
  UI::ZorvAdDialog::Show(nullptr);
  host.Ads->ShowZorvAd([](bool) { ADD_FAILURE() << "no answer outside TV builds"; });
  world().Step(5);
  EXPECT_EQ(OpenDialog(), nullptr);
  EXPECT_FALSE(Busy());
  EXPECT_EQ(service.Count(HouseAdService::kGetAd), 0u);
  EXPECT_FALSE(host.Ads->IsZorvAdReady());
  EXPECT_EQ(host.Ads->ZorvAdInfo(), nullptr);
}

// Walks through three claims: one granted, one refused locally because the ad is already rewarded,
// and one the service accepts without granting the reward.
TEST_F(ZorvAdsTest, ARewardIsClaimedOnceAndAClaimWithoutRewardFailsButCounts) {
  service.Ad(8, 1, "https://store.example/8");
  AdsModule& ads = StartTV();
  std::vector<bool> answers;
  decltype(ads.ZorvAdInfo()) claimed;  // taken as the answer comes: the next ad may follow at once
  ads.ShowZorvAd([&](bool r) {
    answers.push_back(r);
    claimed = ads.ZorvAdInfo();
  });
  ASSERT_NE(OpenDialog(), nullptr);
  OpenDialog()->GetReward();
  ASSERT_TRUE(StepUntil([&] { return !answers.empty() && Frames(2); }));
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(OpenDialog(), nullptr) << "a granted claim closes the dialog";
  ASSERT_NE(claimed, nullptr);
  EXPECT_EQ(claimed->ID, 8);
  EXPECT_TRUE(claimed->IsRewarded);
  std::string body = service.server().Requests(HouseAdService::kReward).front().body;
  EXPECT_NE(body.find("&adv_id=8"), std::string::npos) << body;

  // The service still answers ad 8, so the id cannot tell the next ad from the claimed one. The
  // objects are compared instead, and holding `claimed` keeps its address from being reused.
  ASSERT_TRUE(StepUntil([&] { return ads.ZorvAdInfo() && ads.ZorvAdInfo() != claimed; })) << "the next ad";
  ads.ZorvAdInfo()->IsRewarded = true;  // the next ad was claimed elsewhere
  // Opens the dialog directly, since ShowZorvAd would fetch a new ad instead of showing a rewarded
  // one.
  UI::ZorvAdDialog::Show([&](bool r) { answers.push_back(r); });
  ASSERT_NE(OpenDialog(), nullptr);
  OpenDialog()->GetReward();
  world().Step(3);
  EXPECT_EQ(Toast(), "奖励已经领取过啦");
  // The refusal is decided on the device: still one request, and the callback stays unanswered
  // because the dialog remains open for another try.
  EXPECT_EQ(service.Count(HouseAdService::kReward), 1u);
  EXPECT_EQ(answers.size(), 1u);

  ads.ZorvAdInfo()->IsRewarded = false;
  // The code 1 accepts the claim, but the reward is the text "yes" and not a JSON true. The ad is
  // thus marked as rewarded while the player's answer is false.
  service.server().On(HouseAdService::kReward, JsonReply(R"({"code":1,"msg":"","data":{"reward":"yes"}})"));
  OpenDialog()->GetReward();
  ASSERT_TRUE(StepUntil([&] { return answers.size() == 2 && Frames(2); }));
  EXPECT_EQ(answers.back(), false);
  EXPECT_TRUE(ads.ZorvAdInfo()->IsRewarded) << "the service accepted the claim";
  EXPECT_NE(OpenDialog(), nullptr) << "a failed claim leaves the dialog open";
  EXPECT_NE(Toast(), "");
}

TEST_F(ZorvAdsTest, ALateClaimClosesOnlyItsOwnDialog) {
  service.Ad(9, 1, "https://store.example/9");
  AdsModule& ads = StartTV();
  // The reply is held back until Release, which leaves time to put another screen over the dialog
  // while its claim is under way.
  service.server().On(HouseAdService::kReward,
                      {.body = R"({"code":1,"msg":"","data":{"reward":true}})", .holdAfter = 0});
  std::vector<bool> answers;
  ads.ShowZorvAd([&](bool r) { answers.push_back(r); });
  ASSERT_NE(OpenDialog(), nullptr);
  OpenDialog()->GetReward();
  ASSERT_TRUE(StepUntil([&] { return service.Count(HouseAdService::kReward) == 1; }));
  ZyUI::UIMod<>* menu = ZyUI::UIMod<>::MenuStack();
  // Adds a second group above the dialog's on the same page. Closing simply the topmost group
  // would remove this one; afterwards one group must be left, and it must be `next`.
  ZyUI::UIGroupPtr next = menu->Overlay({"UI/Panel"});
  service.server().Release(HouseAdService::kReward);
  ASSERT_TRUE(StepUntil([&] { return !answers.empty() && Frames(2); }));
  EXPECT_EQ(answers, std::vector<bool>{true});
  ASSERT_FALSE(menu->Pages.empty());
  EXPECT_EQ(menu->Pages.back()->Groups.back(), next) << "the player's next screen stays";
  EXPECT_EQ(menu->Pages.back()->Groups.size(), 1u) << "the dialog's own group went";
}

// The first half loads the same picture through two ad objects and counts one download; the second
// half lets a slow picture arrive after its dialog has been reused for another ad.
TEST_F(ZorvAdsTest, ThePictureIsCachedAndALatePictureMissesAReopenedDialog) {
  service.Ad(11, 1, "https://store.example/11");
  AdsModule& ads = StartTV();
  auto first = ads.ZorvAdInfo();
  first->LoadADTextureAysnc(nullptr);
  ASSERT_TRUE(StepUntil([&] { return first->ADTexture != nullptr; }));
  EXPECT_EQ(first->ADTexture->width(), 320);
  ASSERT_NE(first->QRCodeTexture, nullptr);
  EXPECT_EQ(first->texturePath, Engine::Paths::persistentDataPath() + "/ADImages/11");
  EXPECT_TRUE(fs::is_directory(Engine::Paths::persistentDataPath() + "/ADImages"));

  ads.Zorv()->GetAd(nullptr);  // the same ad again: a new object
  // Both objects carry id 11, so a changed pointer is what shows that the second fetch has landed.
  ASSERT_TRUE(StepUntil([&] { return ads.ZorvAdInfo() != first && Frames(1); }));
  bool loaded = false;
  ads.ZorvAdInfo()->LoadADTextureAysnc([&] { loaded = true; });
  ASSERT_TRUE(StepUntil([&] { return loaded; }));
  EXPECT_NE(ads.ZorvAdInfo()->ADTexture, nullptr);
  EXPECT_EQ(service.Count(HouseAdService::kPicture), 1u) << "read from the cache";

  // Ad 12's picture hangs; the dialog closes and opens again on ad 13 before it lands.
  service.server().On("/late.png", {.body = Testing::MakePng(64, 36, 0, 0, 255), .holdAfter = 0});
  service.server().On(HouseAdService::kGetAd, JsonReply(R"({"code":1,"data":{"id":12,"type":1,"url":"a","img":")" +
                                                        service.server().Url("/late.png") + "\"}}"));
  ads.Zorv()->GetAd(nullptr);
  ASSERT_TRUE(StepUntil([&] { return ads.ZorvAdInfo()->ID == 12 && Frames(1); }));
  // Keeps ad 12 alive after ad 13 replaces it, so the test can see when the delayed picture has
  // really been decoded.
  auto late = ads.ZorvAdInfo();
  ads.ShowZorvAd(nullptr);
  UI::ZorvAdDialog* dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(StepUntil([&] { return service.Count("/late.png") == 1; }));
  // Scripted before Back, because closing the dialog fetches the next ad.
  service.Ad(13, 2, "b");
  ZyUI::UIMod<>::MenuStack()->Back(false);  // kept in the pool
  ASSERT_TRUE(StepUntil([&] { return ads.ZorvAdInfo()->ID == 13 && Frames(1); }));
  ads.ShowZorvAd(nullptr);
  ASSERT_EQ(OpenDialog(), dialog) << "the pooled instance again";
  ASSERT_TRUE(StepUntil([&] { return dialog->img->texture != nullptr; }));
  // The dialog instance is the same as for ad 12, so a late callback that checked just the
  // instance would overwrite this texture with the wrong picture.
  auto shown = dialog->img->texture;
  service.server().Release("/late.png");
  ASSERT_TRUE(StepUntil([&] { return late->ADTexture != nullptr && Frames(2); }));
  EXPECT_EQ(dialog->img->texture, shown);
  EXPECT_EQ(dialog->info->ID, 13);
}

TEST_F(ZorvAdsTest, APictureOverTheLimitOrNotAPictureCountsAsNone) {
  service.Ad(14, 1, "https://store.example/14");
  AdsModule& ads = StartTV();
  // The first body is a valid PNG followed by 9 << 20 = 9437184 zero bytes, so its size alone must
  // rule it out; the second is six bytes that do not make up a picture.
  for (std::string body : {Testing::MakePng(16, 16, 1, 2, 3) + std::string(9u << 20, '\0'), std::string("GIF89a")}) {
    service.server().On(HouseAdService::kPicture, {.body = body});
    auto ad = std::make_shared<ZorvAdInfo>(*ads.ZorvAdInfo()->ToJson());
    ad->ImageUrl = service.server().Url(HouseAdService::kPicture) + "?" + std::to_string(body.size());
    // The callback also runs after a failed load, so this says that the load has ended, not that
    // there is a texture.
    bool done = false;
    ad->LoadADTextureAysnc([&] { done = true; });
    ASSERT_TRUE(StepUntil([&] { return done; }));
    EXPECT_EQ(ad->ADTexture, nullptr);
    EXPECT_EQ(ad->QRCodeTexture, nullptr);
    EXPECT_TRUE(world().log().Contains("Download Texture Fail! Error:"));
  }
}

// 2024-03-04 is a Monday.
constexpr int64_t kMondayMidnightUtc = 1709510400;

TEST_F(ZorvAdsTest, TheHideWindowFollowsTheLocalWeekAndAMalformedOneShows) {
  // StartTV would wait for an ad, and none is scripted here: readiness has to follow from the mode
  // and the hide window without a fetched ad.
  Client& host = StartHost();
  host.Config->TVMode = true;
  host.Ads->Ready();
  world().clock().SetUtcOffset(-5 * 3600);
  // Local time is UTC-5, so local midnight is 05:00 UTC. The day (day + 6) % 7 counts from Monday:
  // Monday 1 gives 0 and Sunday 0 gives 6. For example, at(1, 10) is Monday 10:29:59 local,
  // 15:29:59 UTC.
  auto at = [&](int day, int hour) {  // day 0 Sunday ... 6 Saturday, local hours
    int daysFromMonday = (day + 6) % 7;
    world().clock().SetUnixSeconds(kMondayMidnightUtc + 5 * 3600 + daysFromMonday * 86400 + hour * 3600 + 1799);
    return host.Ads->IsZorvAdReady();
  };
  host.Config->AdHideTime = nullptr;
  EXPECT_TRUE(at(1, 10));
  // A window is [[first day, last day], [from hour, to hour]]. The last day is included and the
  // end hour is not: 9 to 18 hides 17 h but shows 18 h. Days may wrap, so [5,1] covers Friday to
  // Monday; hours do not, so [18,9] hides nothing.
  struct Window {
    const char* json;
    const char* hidden;  // for days 0..6 each, at 08, 09, 11, 12, 17, 18, 23 h: 'x' hidden
  } windows[] = {
      {"[[1,5],[9,18]]", ".......|.xxxx..|.xxxx..|.xxxx..|.xxxx..|.xxxx..|......."},
      {"[[5,1],[0,24]]", "xxxxxxx|xxxxxxx|.......|.......|.......|xxxxxxx|xxxxxxx"},
      {"[[3,3],[8,12]]", ".......|.......|.......|xxx....|.......|.......|......."},
      {"[[0,2],[0,24]]", "xxxxxxx|xxxxxxx|xxxxxxx|.......|.......|.......|......."},
      {"[[2,2],[18,9]]", ".......|.......|.......|.......|.......|.......|......."},
  };
  const int hours[] = {8, 9, 11, 12, 17, 18, 23};
  for (const Window& w : windows) {
    host.Config->AdHideTime = ZyPlugin::Data::Json::JToken::Parse(w.json)->AsArray();
    std::string seen;
    for (int day = 0; day < 7; ++day) {
      if (day) seen += '|';
      for (int hour : hours) seen += at(day, hour) ? '.' : 'x';
    }
    EXPECT_EQ(seen, w.hidden) << w.json;
  }
  // Monday 10 h falls inside windows such as [[1,7],[0,24]], so an ad that shows proves the whole
  // window was rejected, not cut down to its valid part.
  for (const char* bad : {"[[1],[9,18]]", R"([["1",5],[9,18]])", "[[1,5.5],[9,18]]", "[[1,7],[0,24]]",
                          "[[-1,3],[0,24]]", "[1,2]", "[]"}) {
    host.Config->AdHideTime = ZyPlugin::Data::Json::JToken::Parse(bad)->AsArray();
    EXPECT_TRUE(at(1, 10)) << bad;
    EXPECT_TRUE(world().log().Contains("is malformed")) << bad;
  }
}

}  // namespace
}  // namespace GameClient
