/*
 * Checks when the interstitial pacing turns a request, a frame or a return to the app into an ad.
 * The tests set the inputs by hand: the safe-time clock, the interval clock, the static game count
 * and the board's running flag. They then ask for an ad directly or step the simulated world.
 * Results are read from the calls recorded on the desktop Android side, from the callbacks and
 * from the menu stack. The clocks live in the AdManager component but the game count is static, so
 * tests and table rows set their own starting values.
 */
#include "game/ads/ad_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/paths.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/preference_store.h"
#include "game/rules/mod_cell.h"
#include "services/ads/ads_module.h"
#include "game/ads/ads_test_support.h"

namespace GameClient {
namespace {

using ZyPlugin::Data::Json::JObject;

class AdManagerTest : public Testing::AdsTest {
 protected:
  // Start() comes first because Configure() goes through Client::Ins(). The values used throughout
  // are a safe time of 120 s, an interval of 240 s and level 3.
  AdManagerTest() {
    Start();
    Configure(120, 240, 3);
  }

  // The recorded calls add up over a whole test, so loops take this count before acting and
  // compare the difference.
  size_t Inters() const { return desktop.CallsOf(Testing::kShowInter).size(); }
  // Past the safe time, a board in play, nothing counted.
  void Playing() {
    pacing().safeTimer = 500;
    pacing().intervalTimer = 0;
    // Zero already satisfies the count rule, so a request straight after Playing() is due even
    // with the interval clock at 0.
    MainGameBoard::GameCount = 0;
    Host().Cell->isStartTime = true;
  }
  // A result dialog's request: its finish restarts the interval clock.
  void AskAfterGame() {
    // A shown ad clears isStartTime and only this finish sets it again, so the flag tells whether
    // the finish has run. The result is kept because null and non-null answers mean different
    // things.
    pacing().ShowInterAds("", nullptr, [this](const JObject::Ptr& r) {
      ++finishes;
      lastFinish = r;
      Host().Cell->isStartTime = true;
    });
  }

  int finishes = 0;
  JObject::Ptr lastFinish;
};

TEST_F(AdManagerTest, TheDueTestTheSafeTimeAndTheCountRule) {
  // NotDue sends nothing and does not call finish either. FinishNow is a due request inside the
  // safe time: finish(null) runs before the call returns. Shown sends the ad, and its finish
  // arrives in a later frame.
  enum Outcome { NotDue, FinishNow, Shown };
  struct Case {
    const char* name;
    float safeTimer;
    float intervalTimer;
    int gameCount;
    int level;
    Outcome outcome;
  };
  // A request is due when the interval clock is strictly above 240 or the count is a multiple of
  // the level: 6 of 3 is due, 4 of 3 is not. Level 0 must not divide: a count of 0 is due and a
  // count of 2 is not. The safe time is weighed only for a due request, so the third row gets no
  // finish.
  const std::vector<Case> cases = {
      {"safe time, due by count", 0, 0, 0, 3, FinishNow},
      {"safe time, due by time", 119.9f, 300, 1, 3, FinishNow},
      {"safe time, not due", 0, 0, 1, 3, NotDue},
      {"interval exactly at the threshold", 500, 240, 1, 3, NotDue},
      {"a hair above it", 500, 240.01f, 1, 3, Shown},
      {"three games of three", 500, 0, 3, 3, Shown},
      {"six games of three", 500, 0, 6, 3, Shown},
      {"one game of three", 500, 0, 1, 3, NotDue},
      {"two games of three", 500, 0, 2, 3, NotDue},
      {"four games of three", 500, 0, 4, 3, NotDue},
      {"level 1: every call", 500, 0, 5, 1, Shown},
      {"level 0 with no game counted", 500, 0, 0, 0, Shown},
      {"level 0 with two games", 500, 0, 2, 0, NotDue},
      {"right after a shown one", 500, 0, 0, 3, Shown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every input is set again for each row, because a shown ad resets the count and the interval
    // clock. The loop steps no frame, so a finish still pending from one row cannot reach the
    // next.
    Configure(120, 240, c.level);
    pacing().safeTimer = c.safeTimer;
    pacing().intervalTimer = c.intervalTimer;
    MainGameBoard::GameCount = c.gameCount;
    Host().Cell->isStartTime = true;
    size_t inters = Inters(), reports = desktop.CallsOf(Testing::kReportEvent).size();
    finishes = 0;
    // A non-null start value makes the null check below prove that finish was really called with
    // null.
    lastFinish = JObject::New();

    AskAfterGame();
    EXPECT_EQ(Inters() - inters, c.outcome == Shown ? 1u : 0u);
    EXPECT_EQ(finishes, c.outcome == FinishNow ? 1 : 0);
    if (c.outcome == FinishNow) {
      EXPECT_EQ(lastFinish, nullptr);
    }
    if (c.outcome == Shown) {
      ASSERT_EQ(desktop.CallsOf(Testing::kReportEvent).size(), reports + 1);
      auto report = desktop.CallsOf(Testing::kReportEvent).back();
      EXPECT_EQ(report.StringArg(1), "Ad_Is_Play");
      EXPECT_EQ(Testing::Entries(report), "Scenes=java.lang.String:Menu;");
      EXPECT_EQ(desktop.CallsOf(Testing::kShowInter).back().StringArg(0), "");
      // Both due rules start over with the request itself, without waiting for the ad to end.
      EXPECT_EQ(MainGameBoard::GameCount, 0);
      EXPECT_EQ(pacing().intervalTimer, 0);
      EXPECT_FALSE(Host().Cell->isStartTime) << "stopped until the caller's finish";
    } else {
      // A request that shows nothing must leave the count and both clocks' state alone, or asking
      // too early would postpone the next ad.
      EXPECT_EQ(desktop.CallsOf(Testing::kReportEvent).size(), reports);
      EXPECT_EQ(MainGameBoard::GameCount, c.gameCount);
      EXPECT_EQ(pacing().intervalTimer, c.intervalTimer);
      EXPECT_TRUE(Host().Cell->isStartTime);
    }
  }
}

TEST_F(AdManagerTest, TheIntervalClockRunsOnlyInPlayAfterTheSafeTimeAndWithoutAPendingVideo) {
  struct Case {
    const char* name;
    float safeTimer;
    bool isStartTime;
    bool isRewardAd;
    bool host;
    float safeGain, intervalGain;
  };
  // The row without a host has to stay last: it destroys the client that the other rows reach
  // through Host().
  const std::vector<Case> cases = {
      {"in play after the safe time", 500, true, false, true, 0, 1},
      {"no board in play", 500, false, false, true, 0, 0},
      {"a rewarded video pending", 500, true, true, true, 0, 0},
      {"during the safe time", 10, true, false, true, 1, 0},
      {"no client host", 10, true, false, false, 0, 0},
  };
  // Four frames of 0.25 s make exactly 1 s, and quarters add up without rounding in a float.
  world().SetDeltaTime(0.25f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pacing().safeTimer = c.safeTimer;
    pacing().intervalTimer = 0;
    pacing().isRewardAd = c.isRewardAd;
    Host().Cell->isStartTime = c.isStartTime;
    if (!c.host) {
      Host().Destroy();
      world().Step();  // gone at the end of the frame
      // Set again because the frame that removed the host may have moved the clock.
      pacing().safeTimer = c.safeTimer;
    }
    world().Step(4);
    EXPECT_FLOAT_EQ(pacing().safeTimer - c.safeTimer, c.safeGain);
    EXPECT_FLOAT_EQ(pacing().intervalTimer, c.intervalGain);
  }
}

TEST_F(AdManagerTest, TheSafeTimeIsConsumedOnceAndKeptInTheBufferedStore) {
  // Reads the file itself, since PlayerPrefs would also answer from memory. It looks for the key
  // only, not for its value.
  auto stored = [] {
    std::ifstream in(Engine::Paths::PlayerPrefsFile());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return text.find(AdManager::SafeTimeKey) != std::string::npos;
  };
  // Saving after the delete takes the key out of the file too, so a later hit can only come from
  // this test.
  Engine::PlayerPrefs::DeleteKey(AdManager::SafeTimeKey);
  ASSERT_TRUE(Engine::PlayerPrefs::Save());
  pacing().safeTimer = 0;
  Host().Cell->isStartTime = true;
  world().SetDeltaTime(0.25f);
  // Of the 121 s, the first 120 fill the safe time and the last four frames give the interval
  // clock its 1 s.
  world().StepSeconds(121);
  EXPECT_GE(Engine::PlayerPrefs::GetFloat(AdManager::SafeTimeKey), 120.0f);
  EXPECT_FLOAT_EQ(pacing().intervalTimer, 1.0f) << "the interval clock starts where the safe time ends";
  EXPECT_FALSE(pacing().InSafe());
  EXPECT_FALSE(stored()) << "frames write to memory, not to the disk";
  world().Pause(true);
  EXPECT_TRUE(stored()) << "a pause flushes the store";
  world().Pause(false);

  // The next start of the app reads it back and is past the safe time at once.
  Engine::Object::Destroy(pacing().gameObject());
  // The destroyed component goes at the end of a frame, so this step keeps the old and the new one
  // from overlapping.
  world().Step();
  Engine::GameObject::Create("AdManager")->AddComponent<AdManager>();
  world().Step();
  EXPECT_GE(pacing().safeTimer, 120.0f);
  EXPECT_FALSE(pacing().InSafe());
}

TEST_F(AdManagerTest, AQuitStoresTheSafeTimeOfTheLastSeconds) {
  const std::string file = Engine::Paths::PlayerPrefsFile();
  pacing().safeTimer = 0;
  world().SetDeltaTime(0.1f);
  world().StepSeconds(6.7f);
  // Repeated additions of 0.1 round in a float, so the value reached is kept for an exact
  // comparison; 6.5 only proves that the clock ran.
  const float played = pacing().safeTimer;
  ASSERT_GT(played, 6.5f);
  world().Quit();
  Engine::ResetEngine();  // the program's teardown after its last frame
  // A new store on the same file sees only what reached the disk.
  EXPECT_FLOAT_EQ(Engine::PreferenceStore(file).GetFloat(AdManager::SafeTimeKey), played);
}

TEST_F(AdManagerTest, AStoredSafeTimeBelowZeroStartsAtZero) {
  // Adding a frame's time to -3e38 does not change it, and NaN stays NaN through every addition,
  // so either value taken as it is would keep the safe time from ever ending.
  for (float stored : {-3e38f, -1.0f, std::nanf("")}) {
    Engine::Object::Destroy(pacing().gameObject());
    world().Step();
    // Written only after the old component is gone, because a running one stores its own timer
    // under the same key.
    Engine::PlayerPrefs::SetFloat(AdManager::SafeTimeKey, stored);
    Engine::GameObject::Create("AdManager")->AddComponent<AdManager>();
    world().Step(2);
    EXPECT_GT(pacing().safeTimer, 0.0f) << stored;
    EXPECT_LT(pacing().safeTimer, 1.0f) << stored;
  }
}

TEST_F(AdManagerTest, AShownInterstitialPausesTheAppWithoutChainingAnother) {
  Playing();
  MainGameBoard::GameCount = 3;
  AskAfterGame();
  ASSERT_EQ(Inters(), 1u);
  world().StepSeconds(0.1f);
  EXPECT_TRUE(Engine::Application::isPaused()) << "the stand-in shows the ad";
  world().StepSeconds(1.2f);
  EXPECT_FALSE(Engine::Application::isPaused());
  EXPECT_EQ(finishes, 1) << "the Android side's finish";
  ASSERT_NE(lastFinish, nullptr);
  EXPECT_TRUE(Host().Cell->isStartTime);
  // The shown ad set the count back to 0, which is due again, so only the short absence keeps a
  // second ad away.
  world().StepSeconds(1);
  EXPECT_EQ(TopPage(), "MainGameBoard") << "a short absence offers no second one";
  EXPECT_EQ(Inters(), 1u);
}

TEST_F(AdManagerTest, AReturnAfterALongAbsenceOffersAnInterstitialBehindTheRing) {
  struct Case {
    const char* name;
    double away;
    bool afterVideo;
    int gameCount;
    bool ring;
    bool shown;
  };
  // The absence decides about the ring and includes its limit: 240 s is enough, 239 s is not. The
  // due test comes after the ring, so a count of 1 gives a ring but no ad. A return from a
  // rewarded video skips both.
  const std::vector<Case> cases = {
      {"exactly the interval away", 240, false, 0, true, true},
      {"a second less", 239, false, 0, false, false},
      {"long away, but not due", 600, false, 1, true, false},
      {"back from a rewarded video", 10000, true, 0, false, false},
  };
  world().SetDeltaTime(0.05f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Needed for each row: the held ad never finishes, so isStartTime would stay false after a
    // shown one.
    Playing();
    MainGameBoard::GameCount = c.gameCount;
    pacing().isRewardAd = c.afterVideo;
    size_t inters = Inters();
    desktop.Hold(Testing::kShowInter);  // no pause of the stand-in's own
    world().log().Clear();

    world().Pause(true);
    EXPECT_TRUE(world().log().Contains("Application Pause True"));
    world().AdvanceRealtime(c.away);
    world().Pause(false);
    EXPECT_TRUE(world().log().Contains("Application Pause False"));
    EXPECT_EQ(TopPage(), c.ring ? "MainGameBoard | LoadingDialog" : "MainGameBoard");
    if (c.afterVideo) {
      EXPECT_FALSE(pacing().isRewardAd);
      EXPECT_EQ(pacing().pauseTimeStamp, 0);
    }
    size_t reports = desktop.CallsOf(Testing::kReportEvent).size();
    // Just longer than the 0.8 s the ring takes to fill.
    world().StepSeconds(0.85f);
    EXPECT_EQ(TopPage(), "MainGameBoard");
    EXPECT_EQ(Inters() - inters, c.shown ? 1u : 0u);
    // The return's event follows whatever the due test decided.
    EXPECT_EQ(ReportIds(reports), c.shown ? "Ad_Is_Play Ad_Is_Back_Play" : c.ring ? "Ad_Is_Back_Play" : "");
  }
}

TEST_F(AdManagerTest, ShowInterWaitsForTheIntervalAloneBehindTheRing) {
  Playing();
  std::vector<bool> done;
  // The count is 0 here, which would satisfy ShowInterAds, yet the answer is false at once: this
  // entry looks at the interval clock only.
  pacing().ShowInter([&done](bool shown) { done.push_back(shown); });
  EXPECT_EQ(done, std::vector<bool>{false});

  pacing().safeTimer = 0;  // the safe time does not hold it back
  // A count of 1 lets the check at the end tell an untouched count from one reset to 0.
  MainGameBoard::GameCount = 1;
  pacing().intervalTimer = 241;
  pacing().ShowInter([&done](bool shown) { done.push_back(shown); });
  EXPECT_EQ(TopPage(), "MainGameBoard | LoadingDialog");
  world().StepSeconds(0.85f);
  EXPECT_EQ(done, (std::vector<bool>{false, true}));
  EXPECT_EQ(Inters(), 1u);
  EXPECT_LT(pacing().intervalTimer, 1);
  EXPECT_EQ(MainGameBoard::GameCount, 1);
  EXPECT_EQ(ReportIds().find("Ad_Is_Play"), std::string::npos);
}

}  // namespace
}  // namespace GameClient
